/*
 * Turns the positions of a fillet into bodies with orientation signs, and places shape features in
 * the tree. BuildLimitingBodies feeds BuildFilletRibbonBodies one element at a time; that method
 * locates the element, then builds a fillet section, a plane skin or an element body. What the
 * positions share travels in a RibbonRun, while what one position finds stays in its
 * RibbonPosition. Signs and radii are worked out by finding the located edge again among the
 * fillet's references. InsertIntoValidTool is independent of this: it chooses a receiving set and
 * then adds the feature to it.
 */
#include "ZOVPrtShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVGeoFactory.h"
#include "ZOVGmoInsertProceduralView.h"
#include "ZOVPointOnCurveSearch.h"
#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVILudPoint.h"
#include "ZOVILudPointOnCurve.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVITritangentFillet.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVPrtSetServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVTopRibbonHomotopy.h"
#include "ZOVTopLayDown.h"
#include "ZOVVebbDistanceMinTopo.h"

// One implementation serves all the listed feature types, so the methods query for the narrower
// interfaces at run time. A null ZOVIEdgeFillet handle is therefore an ordinary case that selects
// another path.
ZOVImplementClassExtending(ZOVPrtShapeUtilities, BOAImplementation, ZOVIShapeUtilities, "Draft", "Fillet",
                           "CloseSurface", "ThickSurface", "BooleanOperation", "LudDraft", "Shell", "CircPattern",
                           "RectPattern", "UserPattern", "SewSurface", "AutoFillet", "Thickness", "AutoDraft",
                           "RemoveFace", "Chamfer", "Defeaturing", "Align", "Split");
ZOVImplementBOA(ZOVIShapeUtilities, ZOVPrtShapeUtilities);

ZOVPrtShapeUtilities::ZOVPrtShapeUtilities() = default;
ZOVPrtShapeUtilities::~ZOVPrtShapeUtilities() = default;

namespace {

const char kSourceFile[] = "PymFeature/PRTSHAPE.m/src/ZOVPrtShapeUtilities";

// Raises an input error of class E, stamped with the caller's line. Control does not come back
// from Raise, so callers put no return after it and the code below a call can rely on the tested
// condition.
template <class E>
[[noreturn]] void ThrowInput(const char* iKey, int iLine) {
  ZOVError* error = new E(iKey);
  error->SetFileLine(kSourceFile, iLine);
  error->Raise();
  __builtin_unreachable();
}

// Releases what a position made when the block ends (normally or by an error).
struct PositionData {
  ZOVRoxJournalList* journal = nullptr;  // owned
  std::unique_ptr<ZOVTopData> topData;
  std::unique_ptr<ZOVFilletTool> tool;
  std::unique_ptr<ZOVTopOperator> op;
  explicit PositionData(ZOVSoftwareConfiguration* iConfiguration) {
    // The journal has to exist first, because the topological data is constructed on it.
    journal = new ZOVRoxJournalList(iConfiguration);
    topData.reset(new ZOVTopData(iConfiguration, journal));
  }
  ~PositionData() {
    // Teardown runs against the order of construction: the operator was given the tool and the
    // topological data, and the data was given the journal. The resets must be explicit, since a
    // destructor's body runs before its members are destroyed and the journal would otherwise be
    // deleted while the data still exists.
    op.reset();
    tool.reset();
    topData.reset();
    delete journal;
  }
  // Runs the operator when one was made: its result, else null.
  ZOVBody* RunOperator() {
    if (!op) return nullptr;
    op->Run();
    return op->GetResult();
  }
};

// The first body of an element (its objects of the class ZOVBody), or null; no reference kept.
ZOVBody* FirstBody(ZOVBaseUnknown* iElement) {
  ZOVISpecObject_var spec(iElement);
  if (!spec) return nullptr;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec->GetImplementationValue("ZOVBody"));
  // The platform's lists count from 1. The test of the list pointer comes first, so an element
  // that hands out no list gives null rather than a call on a null pointer.
  for (int i = 1; bodies && i <= bodies->Size(); ++i)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>((*bodies)[i].get())) return b;
  return nullptr;
}

// The cells of a B-rep reference (one reference each, released with the list).
struct CellList {
  ZOVListPtrZOVCell cells;
  ~CellList() {
    for (ZOVCell* c : cells)
      if (c) c->Release();
  }
  // Compares with IsSameCell, so a match does not depend on the two pointers being equal. A null
  // cell is never held, which lets a failed support search end as "not found".
  bool Holds(const ZOVCell* iCell) const {
    if (!iCell) return false;
    for (ZOVCell* c : cells)
      if (c && c->IsSameCell(iCell)) return true;
    return false;
  }
};

void ListBRepCells(ZOVBaseUnknown* iReference, CellList& ioCells) {
  // An element without the B-rep interface adds nothing, so callers see an empty list and not an
  // error.
  ZOVIMfBRep_var brep(iReference);
  if (brep) brep->ListCells(NULL_var, ioCells.cells);
}

void ListIntersectionEdgeCells(ZOVBaseUnknown* iReference, CellList& ioCells) {
  ZOVIMfIntersectionEdge_var intersection(iReference);
  if (!intersection) return;
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  // The call hands out edges and orientations together; matching needs the edges alone, so the
  // orientations are dropped.
  intersection->GetIntersectionEdgesOriented(edges, orientations, NULL_var);
  for (ZOVEdge* e : edges) ioCells.cells.Append(e);  // the reference moves to the cell list
}

// The returned face is borrowed from ioHolder and has no reference of its own. The caller must
// keep the holder alive for as long as it uses the face.
ZOVFace* FirstFaceOf(const ZOVISpecObject_var& iReference, CellList& ioHolder) {
  ListBRepCells(iReference, ioHolder);
  for (ZOVCell* c : ioHolder.cells)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) return f;
  return nullptr;
}

// The point of a zero-dimension result or a face vertex.
bool PointOfZeroDim(ZOVBaseUnknown* iElement, ZOVMathPoint& oPoint) {
  ZOVIMfFvertex_var vertexRef(iElement);
  if (vertexRef) {
    ZOVListPtrZOVVertex vertices;
    vertexRef->GetVertices(NULL_var, vertices);
    bool found = false;
    // The loop goes on after the first point is found, because each vertex in the list carries a
    // reference that has to be released.
    for (ZOVVertex* v : vertices) {
      if (v && !found) {
        oPoint = v->GetMathPoint();
        found = true;
      }
      if (v) v->Release();
    }
    return found;
  }
  ZOVBody* body = FirstBody(iElement);
  // Without a face vertex interface the point comes from the first cell of dimension 0 in the
  // element's body. When there is none, the result is false and oPoint keeps its value.
  ZOVCell* cell = body ? body->GetCell(0, 1) : nullptr;
  ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(cell);
  if (!vertex) return false;
  oPoint = vertex->GetMathPoint();
  return true;
}

bool IsVolume(ZOVBaseUnknown* iObject) {
  ZOVIMf3DBehavior2_var behavior(iObject);
  return behavior && SUCCEEDED(behavior->IsAVolume());
}

bool IsShape(ZOVBaseUnknown* iObject) {
  // The answer is an HRESULT, where success is S_OK, that is zero; testing it as a bool would turn
  // the result around. An object without the interface counts as no shape.
  ZOVIMf3DBehavior_var behavior(iObject);
  return behavior && SUCCEEDED(behavior->IsAShape());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fillet ribbon bodies

namespace {

// What every position of a ribbon run reads: the feature, its factory and the body it applies to.
struct RibbonRun {
  // The reference members are bound to locals of BuildFilletRibbonBodies, and bodyIn is a raw
  // pointer to an object held there, so a run must not outlive that call.
  ZOVPrtShapeUtilities& utilities;
  ZOVBaseUnknown* feature;
  ZOVISpecObject_var& spec;
  ZOVGeoFactory_var& factory;
  ZOVBody* bodyIn;
  const ZOVIEdgeFillet_var& edgeFillet;
  const ZOVIPrtEdgeFillet_var& prtEdgeFillet;
  ZOVSoftwareConfiguration* configuration;
  int mode;
  bool faceVertexMet = false;  // a face vertex position was met (kept across positions)
};

// Where one position lies: its point, its edge and the cells decoded for it.
struct RibbonPosition {
  // Starts as 1, or -1 from the caller's mark, and each later step multiplies it by a further sign
  // instead of replacing it.
  short orientation = 1;
  ZOVMathPoint point;
  bool hasPoint = false;
  ZOVEdge* edge = nullptr;
  // The edge above may be one of these cells, so the list has to live as long as the edge is used:
  // until the position goes out of scope at the end of its turn in the loop.
  CellList supportHolder;
};

// A point on an edge; false when the edge's reference is no longer valid.
bool LocatePointOnEdge(const RibbonRun& iRun, const ZOVIMfPointOnEdge_var& iPointOnEdge, RibbonPosition& ioAt) {
  // Validity is checked before the point is asked for, so a stale reference never reaches
  // GetPointOnEdge. An edge reference without the B-rep interface does not count as invalid.
  ZOVIMfBRep_var brep(iPointOnEdge->GetEdgeReference().get());
  if (brep && !brep->IsValid(NULL_var)) return false;
  double parameter = 0.0;
  if (SUCCEEDED(iPointOnEdge->GetPointOnEdge(ioAt.point, ioAt.edge, parameter))) ioAt.hasPoint = true;
  // Mode 0 leaves the sign as the mark gave it. In the other modes a mark of -1 on an edge
  // oriented -1 gives 1.
  if (iRun.mode != 0 && ioAt.edge) {
    short onEdge = 1;
    iPointOnEdge->GetOrientationOnEdge(ioAt.edge, onEdge);
    ioAt.orientation = static_cast<short>(ioAt.orientation * onEdge);
  }
  return true;
}

// The support cell of a point on a curve in mode 2 and above: the fillet's own, or the curve's nearest.
bool FindEditSupportCell(const RibbonRun& iRun, const ZOVISpecObject_var& iPosition,
                         const ZOVILudPointOnCurve_var& iOnCurve, ZOVCell*& oSupport) {
  bool found = false;
  PositionData data(iRun.configuration);
  if (iRun.prtEdgeFillet) {
    // Success alone is not enough: the cell must also be there, since the caller goes on to cast
    // it to an edge.
    found = SUCCEEDED(iRun.prtEdgeFillet->GetSupportCell(iPosition, oSupport, data.topData.get())) && oSupport;
  } else {
    // A platform error in this search is flushed, so it ends as "no support found" and does not
    // stop the whole run. The found flag is set last and therefore stays false when anything
    // before it raises.
    ZOVTry {
      ZOVISpecObject_var curve = iOnCurve ? iOnCurve->GetCurve() : ZOVISpecObject_var();
      ZOVIMfBRep_var curveRef(curve.get());
      ZOVBody* curveBody = curveRef->GetBRepBody(NULL_var);
      ZOVIGeometricalElement_var pointElement(iPosition.get());
      ZOVBaseUnknown_var pointResult = pointElement->GetBodyResult();
      std::unique_ptr<ZOVVebbDistanceMinTopo> distance(ZOVVebbCreateDistanceMinTopo(
          iRun.factory, iRun.configuration, curveBody, dynamic_cast<ZOVBody*>(pointResult.get()), 1));
      if (distance) {
        distance->Run();
        oSupport = distance->GetNearestCell(1);
      }
      found = oSupport != nullptr;
    }
    ZOVCatch(ZOVError, error) { error->Flush(); }
    ZOVEndTry;
  }
  return found;
}

// A point of the part: its geometry, and the edge of the curve it lies on.
void LocateLudPoint(RibbonRun& ioRun, const ZOVISpecObject_var& iPosition, const ZOVILudPoint_var& iLudPoint,
                    RibbonPosition& ioAt) {
  ZOVILudPointOnCurve_var onCurve(iPosition.get());
  // Below mode 2 the support is searched from the curve that carries the point, so a point without
  // a curve is refused here; the call of GetCurve further down relies on that. From mode 2 on, a
  // null curve handle is accepted.
  if (!onCurve && ioRun.mode < 2) ThrowInput<ZOVPrtCloseInputError>("PrtCloseInp1", __LINE__);
  ZOVPoint_var geometry = iLudPoint->GetPointGeometry();
  ioAt.point = geometry->GetMathPoint();
  ioAt.hasPoint = true;
  ZOVCell* support = nullptr;
  bool found = false;
  if (ioRun.mode < 2) {
    ZOVISpecObject_var selection = onCurve->GetCurve();
    ZOVISpecObject_var noFeature;
    found = SUCCEEDED(GetSupportCell(ioRun.factory, selection, geometry, support, noFeature, nullptr)) && support;
    if (support) ioAt.supportHolder.cells.Append(support);  // handed out with a reference
  } else {
    found = FindEditSupportCell(ioRun, iPosition, onCurve, support);
  }
  ZOVISpecObject_var filletEdge;
  if (ioRun.edgeFillet) {
    // For a null support the lookup returns null, so on an edge fillet a failed support search
    // also ends in this input error.
    filletEdge = ioRun.utilities.FindFilletEdgeOfCell(ioRun.spec, support);
    if (!filletEdge) ThrowInput<ZOVPrtCloseInputError>("PrtFilletInp27", __LINE__);
  }
  // A support that is not an edge leaves the edge null, and BuildRibbonSection then has no edge to
  // build on.
  if (found) ioAt.edge = dynamic_cast<ZOVEdge*>(support);
  if (ioRun.mode != 0 && ioAt.edge)
    ioAt.orientation = ioRun.utilities.ComputeEdgeOrientation(ioAt.orientation, ioAt.edge, filletEdge);
}

// A zero-dimension result or a face vertex: its point, and the fillet's support edge.
void LocateZeroDim(RibbonRun& ioRun, const ZOVISpecObject_var& iPosition, RibbonPosition& ioAt) {
  // Set once and kept for the later positions of the run. It lets BuildRibbonSection make a
  // three-face section where no support edge was found. BuildLimitingBodies starts a new run for
  // each element, so there the flag reaches no further than one element.
  if (ZOVIMfFvertex_var(iPosition.get())) ioRun.faceVertexMet = true;
  ioAt.hasPoint = PointOfZeroDim(iPosition, ioAt.point);
  ZOVCell* support = nullptr;
  if (ioRun.prtEdgeFillet) {
    PositionData data(ioRun.configuration);
    // The pointer is reset on failure, so whatever the call may have written to it is not used as
    // a support.
    if (FAILED(ioRun.prtEdgeFillet->GetSupportCell(iPosition, support, data.topData.get()))) support = nullptr;
  }
  ZOVISpecObject_var filletEdge;
  if (ioRun.edgeFillet) {
    filletEdge = ioRun.utilities.FindFilletEdgeOfCell(ioRun.spec, support);
    // A tritangent fillet is allowed to have no matching edge, since its section can come from its
    // three support faces. For any other edge fillet a missing match is an input error.
    if (!filletEdge && !ZOVITritangentFillet_var(ioRun.feature))
      ThrowInput<ZOVPrtCloseInputError>("PrtFilletInp27", __LINE__);
  }
  ioAt.edge = dynamic_cast<ZOVEdge*>(support);
  if (ioRun.mode != 0 && ioAt.edge)
    ioAt.orientation = ioRun.utilities.ComputeEdgeOrientation(ioAt.orientation, ioAt.edge, filletEdge);
}

// The fillet's tool; for a tritangent fillet also the first face of each of its three supports.
void MakeFilletTool(const RibbonRun& iRun, ZOVEdge* iEdge, PositionData& ioData, CellList (&ioFaceHolders)[3],
                    ZOVFace* (&oFaces)[3]) {
  if (iRun.edgeFillet) {
    double value = 0.0;
    // Type 0 takes the single radius of the feature. Any other type carries radius points, and the
    // value is chosen among them for this particular edge.
    if (iRun.edgeFillet->GetFilletType() == 0) {
      value = iRun.edgeFillet->GetRadius();
    } else {
      std::unique_ptr<ZOVListValZOVISpecObject_var> points(iRun.edgeFillet->GetRadiusPoints());
      value = iRun.utilities.ComputeRibbonParameter(iRun.spec, iRun.spec, iEdge, points.get());
    }
    // Stays 0 when the feature lacks the part fillet interface, which selects the constant tool.
    int chordal = 0;
    if (iRun.prtEdgeFillet) iRun.prtEdgeFillet->GetChordalMode(&chordal);
    if (chordal == 1)
      ioData.tool.reset(new ZOVChordalFilletTool(iRun.configuration, value));
    else
      ioData.tool.reset(new ZOVConstantFilletTool(iRun.configuration, value));
  } else {
    ZOVITritangentFillet_var tritangent(iRun.feature);
    ZOVISpecObject_var supports[3];
    if (tritangent) tritangent->GetSupports(supports[0], supports[1], supports[2]);
    // The faces are borrowed from the holders passed in. If the tritangent interface is missing,
    // the supports are null and all three faces stay null, so the caller takes the path for a
    // single edge.
    for (int k = 0; k < 3; ++k) oFaces[k] = FirstFaceOf(supports[k], ioFaceHolders[k]);
    ioData.tool.reset(new ZOVTritangentFilletTool(iRun.configuration));
  }
}

// The fillet's cross-section at a located position, split by the limiting disc on a surface fillet.
ZOVBody* BuildRibbonSection(const RibbonRun& iRun, RibbonPosition& ioAt) {
  ZOVBody* positionBody = nullptr;
  PositionData data(iRun.configuration);
  // Declared here and not in MakeFilletTool, because the faces must keep their references until
  // the operator has run.
  CellList faceHolders[3];
  ZOVFace* faces[3] = {nullptr, nullptr, nullptr};
  MakeFilletTool(iRun, ioAt.edge, data, faceHolders, faces);
  bool threeFaces = faces[0] && faces[1] && faces[2];
  // Three faces and a point still need either a support edge or a face vertex met in the run.
  // Without three faces, both the point and the edge are required. In the remaining cases no
  // operator is made.
  if (ioAt.hasPoint && threeFaces) {
    if (ioAt.edge || iRun.faceVertexMet)
      data.op.reset(ZOVTopCreateRibbonHomotopy(iRun.factory, data.topData.get(), iRun.bodyIn, faces[0], faces[1],
                                               faces[2], nullptr, ioAt.point, data.tool.get()));
  } else if (ioAt.hasPoint && ioAt.edge) {
    data.op.reset(ZOVTopCreateRibbonHomotopy(iRun.factory, data.topData.get(), iRun.bodyIn, ioAt.edge, ioAt.point,
                                             data.tool.get()));
  }
  // A null result here is not raised as an error. It goes back to the loop over the positions,
  // which appends nothing for it, and BuildLimitingBodies then reports the missing body as E_FAIL.
  positionBody = data.RunOperator();
  if (!threeFaces && IsShape(iRun.feature) && !IsVolume(iRun.feature) && positionBody) {
    ZOVBody* ribbon = positionBody;
    positionBody = GetSplitLimitingDisc(iRun.factory, iRun.configuration, iRun.bodyIn, ribbon, iRun.spec, ioAt.point,
                                        nullptr);
    // The uncut ribbon is the input of the split, so it can be removed from the factory only
    // afterwards. If the split gives null, the position has no body at all.
    iRun.factory->Remove(ribbon);
  }
  return positionBody;
}

// A skin of a planar reference surface; the orientation takes the face's in its shell.
ZOVBody* BuildPlaneSkin(const RibbonRun& iRun, const ZOVISpecObject_var& iPosition,
                        const ZOVIMfRsur_var& iReferenceSurface, short& ioOrientation) {
  ZOVBody* positionBody = nullptr;
  CellList faceHolder;
  ZOVFace* face = FirstFaceOf(iPosition, faceHolder);
  short surfaceOrientation = 1;
  ZOVSurface* surface = face ? face->GetSurface(&surfaceOrientation) : nullptr;
  // The cast also fails on a null surface, so a position without a face ends here too. The code
  // below uses the face and the surface without further tests because of this.
  if (!dynamic_cast<ZOVPlane*>(surface)) ThrowInput<ZOVPrtCloseInputError>("PrtCloseInp1", __LINE__);
  // The orientation in its shell of the reference face, or, for a plane of an axis system, of its
  // body's first face.
  short shellOrientation = 1;
  ZOVBody* elementBody = iReferenceSurface->GetBRepBody(NULL_var);
  ZOVFace* orientedFace = face;
  ZOVIMfBRep_var brep(iPosition.get());
  ZOVISpecObject_var selecting = brep ? brep->GetSelectingFeature() : ZOVISpecObject_var();
  // The count of cells of dimension 2 is tested before the first one is asked for, so a body
  // without faces keeps the position's own face.
  if (elementBody && ZOVIMf3DAxisSystem_var(selecting.get()) && elementBody->GetNbCells(2))
    orientedFace = dynamic_cast<ZOVFace*>(elementBody->GetCell(2, 1));
  // Without a body the shell orientation stays 1, which leaves the product at the end unchanged.
  if (elementBody) ZOVTopTools::GetShell(elementBody, orientedFace, shellOrientation);
  // The plane through three points of the face, whose own limits bound the skin on the face's surface.
  ZOVSurLimits faceLimits;
  face->GetLimits(faceLimits);
  // The three local parameters must not lie on one line, or the two directions given to the plane
  // would be parallel. From the first point the steps are (-0.4, 0.3) and (0.3, 0.4), which are
  // independent.
  const ZOVMathPoint p1 = surface->EvalPoint(faceLimits.GetLocalParam(0.5, 0.5));
  const ZOVMathPoint p2 = surface->EvalPoint(faceLimits.GetLocalParam(0.1, 0.8));
  const ZOVMathPoint p3 = surface->EvalPoint(faceLimits.GetLocalParam(0.8, 0.9));
  ZOVPlane* plane = iRun.factory->CreatePlane(ZOVMathPlane(p1, p2 - p1, p3 - p1));
  ZOVSurLimits skinLimits;
  if (plane) plane->GetLimits(skinLimits);
  PositionData data(iRun.configuration);
  std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(iRun.factory, data.topData.get(), surface, skinLimits));
  if (skin) {
    skin->Run();
    skin->RemoveAllWarning();
    positionBody = skin->GetResult();
  }
  // The plane only supplies limits for the skin, so it is removed from the factory once the skin
  // has run, whether or not a skin came out.
  if (plane) iRun.factory->Remove(plane);
  // With a shell sign of -1, a surface sign of -1 and an incoming sign of -1, the result is -1.
  // Mode 0 leaves the surface sign out, so the same input gives 1. Without a skin the orientation
  // is not touched.
  if (positionBody)
    ioOrientation = static_cast<short>(shellOrientation * (iRun.mode != 0 ? surfaceOrientation : 1) * ioOrientation);
  return positionBody;
}

// Any other element: its first body, as it is in a mode other than 0, else assembled into a new body.
ZOVBody* BuildElementBody(const RibbonRun& iRun, const ZOVISpecObject_var& iPosition) {
  ZOVBody* positionBody = nullptr;
  ZOVBody* first = FirstBody(iPosition);
  // Here the caller gets the element's own body and not a new one, so changing or removing it
  // would change the element itself. Only mode 0 yields a body made for this run.
  if (first && iRun.mode != 0) {
    positionBody = first;
  } else if (first) {
    PositionData data(iRun.configuration);
    ZOVListPtrZOVBody one;
    one.Append(first);
    data.op.reset(ZOVCreateTopAssemble(iRun.factory, data.topData.get(), one));
    positionBody = data.RunOperator();
  }
  return positionBody;
}

}  // namespace

// Appends at most one body for each position, in order. Null positions and positions without a
// result add nothing, so the third body need not belong to the third position. With
// iOrientationFlag set, one orientation is appended along with each body, which keeps those two
// lists in step. The output lists are not cleared first.
HRESULT ZOVPrtShapeUtilities::BuildFilletRibbonBodies(ZOVListValZOVISpecObject_var& iPositions,
                                                      ZOVRawCollint& iOrientationMarks,
                                                      ZOVSoftwareConfiguration* iConfiguration, int iOrientationFlag,
                                                      ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations,
                                                      int iMode) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVISpecObject_var spec(feature);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVBaseUnknown_var geometric = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory_var factory(dynamic_cast<ZOVGeoFactory*>(geometric.get()));
  ZOVIShapeInOutAccess_var inOut(feature);
  ZOVBaseUnknown_var bodyInObject = inOut ? inOut->GetBodyInOnCurrentContext() : ZOVBaseUnknown_var();
  ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(bodyInObject.get());
  ZOVIEdgeFillet_var edgeFillet(feature);
  ZOVIPrtEdgeFillet_var prtEdgeFillet(feature);
  RibbonRun run{*this, feature, spec, factory, bodyIn, edgeFillet, prtEdgeFillet, iConfiguration, iMode};

  // The invalid edge is only noted inside the guarded block and raised after it, so this error
  // does not pass through the handler below.
  bool invalidEdge = false;
  ZOVTry {
    if (iPositions.Size() != iOrientationMarks.Size() || !iConfiguration) return E_FAIL;
    for (int i = 1; i <= iPositions.Size(); ++i) {
      ZOVISpecObject_var position = iPositions[i];
      if (!position) continue;
      RibbonPosition at;
      // The marks act as flags: any nonzero value gives -1 and zero gives 1. Without
      // iOrientationFlag they are ignored.
      if (iOrientationFlag) at.orientation = iOrientationMarks[i] ? -1 : 1;
      ZOVBody* positionBody = nullptr;

      ZOVIMfPointOnEdge_var pointOnEdge(position.get());
      ZOVILudPoint_var ludPoint(position.get());
      ZOVIMfRsur_var referenceSurface(position.get());
      bool zeroDim = ZOVIMfZeroDimResult_var(position.get()) || ZOVIMfFvertex_var(position.get());
      // The tests have an order: an element that answers to several of these interfaces is treated
      // as the first that matches. The same order decides below, where the point types come before
      // the reference surface.
      if (pointOnEdge) {
        if (!LocatePointOnEdge(run, pointOnEdge, at)) {
          invalidEdge = true;
          break;
        }
      } else if (ludPoint) {
        LocateLudPoint(run, position, ludPoint, at);
      } else if (zeroDim) {
        LocateZeroDim(run, position, at);
      }

      if (pointOnEdge || ludPoint || zeroDim)
        positionBody = BuildRibbonSection(run, at);
      else if (referenceSurface)
        positionBody = BuildPlaneSkin(run, position, referenceSurface, at.orientation);
      else
        positionBody = BuildElementBody(run, position);

      if (positionBody) {
        ioBodies.Append(positionBody);
        if (iOrientationFlag) ioOrientations.Append(at.orientation);
      }
    }
  }
  ZOVCatch(ZOVTopObInError, error) {
    // Only this one error becomes a return code; others of the class are raised again. Bodies
    // appended for earlier positions stay in ioBodies, so a caller that gets E_FAIL may find a
    // partly filled list.
    if (error->GetId() != ZOVTopRibbonOffSection) ZOVRethrow;
    error->Flush();
    return E_FAIL;
  }
  ZOVEndTry;
  if (invalidEdge) ThrowInput<ZOVPrtFilletInputError>("PrtFilletInp42", __LINE__);
  return S_OK;
}

// Calls the ribbon build once for each element so that an element without a body can be detected,
// which one call for the whole list would hide. Null elements are skipped and are no failure.
HRESULT ZOVPrtShapeUtilities::BuildLimitingBodies(ZOVListValZOVISpecObject_var& iElements, ZOVRawCollint& iOrientations,
                                                  ZOVSoftwareConfiguration* iConfiguration, int iOrientationFlag,
                                                  ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations, int iMode,
                                                  ZOVTopData*, ZOVListPtrZOVBody*) {
  if (iElements.Size() != iOrientations.Size() || !iConfiguration) return E_FAIL;
  for (int i = 1; i <= iElements.Size(); ++i) {
    if (!iElements[i]) continue;
    ZOVListValZOVISpecObject_var element;
    element.Append(iElements[i]);
    ZOVRawCollint orientation;
    orientation.Append(iOrientations[i]);
    // The count is taken before the call, because the list may already hold bodies. With 2 before
    // and still 2 after, the element gave nothing and the method fails.
    const int before = ioBodies.Size();
    if (FAILED(BuildFilletRibbonBodies(element, orientation, iConfiguration, iOrientationFlag, ioBodies, ioOrientations,
                                       iMode)) ||
        ioBodies.Size() == before)
      return E_FAIL;
  }
  return S_OK;
}

// Multiplies the given sign by the sign of the edge, taken from the reference's chain of edges
// when there is one, else from the edge's own curve. A given -1 with a chain orientation of -1
// gives 1.
short ZOVPrtShapeUtilities::ComputeEdgeOrientation(short iOrientation, ZOVEdge* iEdge,
                                                   const ZOVISpecObject_var& iReference) {
  short own = -1;
  if (iEdge) iEdge->GetCurve(&own);
  ZOVISpecObject_var brep;
  ZOVIMfIntersectionEdge_var intersection(iReference.get());
  if (intersection) {
    // An intersection edge of type 0 leaves the B-rep null, so the edge's own sign decides. The
    // other types go through their initial B-rep.
    int type = 2;
    intersection->GetIntersectionEdgeType(type);
    if (type != 0) brep = intersection->GetInitialBRep();
  } else if (ZOVIMfRedge_var(iReference.get())) {
    brep = iReference;
  }
  ZOVIMfRedge_var edgeRef(brep.get());
  if (!edgeRef) return static_cast<short>(iOrientation * own);
  // The orientation of the edge in the reference's chain of edges.
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  edgeRef->GetEdges(NULL_var, edges, &orientations);
  // An empty chain says nothing about direction, so the given sign is returned unchanged.
  if (edges.Size() == 0) return iOrientation;
  short inChain = 1;
  // There is no early exit on a match, since each edge of the list must be released. An edge that
  // is not in the chain keeps the sign 1.
  for (int k = 1; k <= edges.Size(); ++k) {
    ZOVEdge* e = edges[k];
    if (e && iEdge && e->IsSameCell(iEdge) && k <= orientations.Size()) inChain = orientations[k] < 0 ? -1 : 1;
    if (e) e->Release();
  }
  return static_cast<short>(iOrientation * inChain);
}

// Returns the largest radius among the points that lie on iEdge, or the largest of all the points
// when none does. Radii 2, 5 and 8 with only the first two on the edge give 5; with none on the
// edge they give 8. A null list gives 0.
double ZOVPrtShapeUtilities::ComputeRibbonParameter(const ZOVISpecObject_var& iFeature,
                                                    const ZOVISpecObject_var& iFillet, ZOVEdge* iEdge,
                                                    ZOVListValZOVISpecObject_var* iPoints) {
  if (!iPoints) return 0.0;
  ZOVIEdgeFillet_var edgeFillet(iFillet.get());
  ZOVIContainer_var container = iFeature ? iFeature->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVBaseUnknown_var geometric = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());

  double all = 0.0, onEdge = 0.0;
  for (int i = 1; i <= iPoints->Size(); ++i) {
    ZOVISpecObject_var point = (*iPoints)[i];
    double radius = edgeFillet ? edgeFillet->GetRadiusValueAtPoint(point) : 0.0;
    all = std::max(all, radius);
    // The radius has already gone into the overall maximum, so leaving here skips only the test
    // against the edge.
    if (!edgeFillet || !iEdge || !point) continue;
    bool lies = false;
    ZOVIMfPointOnEdge_var pointOnEdge(point.get());
    ZOVILudPointOnCurve_var onCurve(point.get());
    if (pointOnEdge || onCurve) {
      CellList cells;
      ListBRepCells(pointOnEdge ? pointOnEdge->GetEdgeReference().get() : onCurve->GetCurve().get(), cells);
      lies = cells.Holds(iEdge);
    } else if (ZOVIMfZeroDimResult_var(point.get())) {
      ZOVMathPoint p;
      if (factory && PointOfZeroDim(point, p)) {
        ZOVListPtrZOVEdge* edges = nullptr;
        std::unique_ptr<ZOVListPtrZOVEdge> own;
        ZOVSoftwareConfiguration* stored = ZOVMfAlgoConfigServices::GetConfiguration(iFeature);
        int level = stored ? stored->GetModificationLevel(ModifFillet1) : 0;
        // From level 20 on, the point may project onto any edge propagated from iEdge; below that,
        // onto iEdge alone. Either way the list ends up in own, which deletes it.
        if (level >= 20) {
          GetEdgesInPropagation(iFillet, ZOVEdge_var(iEdge), edges);
          own.reset(edges);
        } else {
          own.reset(new ZOVListPtrZOVEdge);
          own->Append(iEdge);
        }
        lies = SearchProjection(factory, stored, p, *own) != 0;
        // The configuration is fetched anew for each such point, so its reference is given back
        // within the same turn.
        if (stored) stored->Release();
      }
    } else {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> planes(point->GetImplementationValue("ZOVPlane"));
      ZOVPlane* plane = planes && planes->Size() ? dynamic_cast<ZOVPlane*>((*planes)[1].get()) : nullptr;
      // A point of another kind is tested through its first plane: it counts for the edge when
      // that plane meets the edge. Without a plane it does not.
      lies = plane && SearchIntersection(factory, nullptr, plane, iEdge) != 0;
    }
    if (lies) onEdge = std::max(onEdge, radius);
  }
  double tolerance = 0.0;
  if (edgeFillet) {
    ZOVToleranceServices services(iFillet.get());
    tolerance = services.GetToleranceForLengthes(2);
  }
  // When no point lies on the edge, onEdge is still 0 and falls below a positive tolerance, so the
  // overall maximum is returned. Without an edge fillet all three values are 0, and so is the
  // result.
  return onEdge < tolerance ? all : onEdge;
}

// Returns the first edge of the fillet whose cells include iCell. Null covers three cases alike:
// the feature is no edge fillet, the cell is null, or no edge matches.
ZOVISpecObject_var ZOVPrtShapeUtilities::FindFilletEdgeOfCell(const ZOVISpecObject_var& iFillet, ZOVCell* iCell) {
  ZOVIEdgeFillet_var edgeFillet(iFillet.get());
  if (!edgeFillet || !iCell) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var edges;
  edgeFillet->GetEdges(edges);
  for (int i = 1; i <= edges.Size(); ++i) {
    // A new list for each edge keeps the cells of one edge from matching for the next, and
    // releases them at the end of the turn.
    CellList cells;
    if (ZOVIMfRedge_var(edges[i].get()))
      ListBRepCells(edges[i], cells);
    else if (ZOVIMfIntersectionEdge_var(edges[i].get()))
      ListIntersectionEdgeCells(edges[i], cells);
    else
      continue;
    if (cells.Holds(iCell)) return edges[i];
  }
  return ZOVISpecObject_var();
}

// ---------------------------------------------------------------------------------------------
// Previous body, insertion

HRESULT ZOVPrtShapeUtilities::SetPreviousBody(const ZOVBaseUnknown_var& iFirst, const ZOVBaseUnknown_var& iSecond,
                                              int iCheck) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVBaseUnknown_var body;
  // The second object is read only when the first is null. A first object that yields no body does
  // not fall back to the second, and the feature then keeps the input body it had.
  if (iFirst) {
    ZOVIGeometricalElement_var element(iFirst.get());
    if (element) body = element->GetBodyResult();
    if (body && iCheck) {
      ZOVIShape_var shape(feature);
      // An incompatible input is not reported: the method returns S_OK and leaves the input body
      // alone, so the caller cannot tell from the code whether it was set.
      if (shape && !shape->IsInputCompatible(iFirst)) return S_OK;
    }
  } else {
    body = iSecond;
  }
  if (body) {
    ZOVIShapeFeatureBodyPro_var pro(feature);
    if (pro) pro->SetBodyIN(body);
  }
  return S_OK;
}

// Picks a place in one of three ways. A solid reference in mode 0 goes to the procedural view. A
// shape reference looks for a set around the current feature and also becomes the input body.
// Without a reference, modes 1 and 4 ask for a valid set, and the other modes use the procedural
// view.
HRESULT ZOVPrtShapeUtilities::InsertIntoValidTool(const ZOVBaseUnknown_var& iReference, int iMode) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVISpecObject_var spec(feature);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVISpecObject_var current = part ? part->GetCurrentFeature() : ZOVISpecObject_var();
  ZOVIPrtManagement_var management(part.get());
  ZOVIPrtProceduralView_var view(feature);

  // A candidate that is the part's own body or the part itself gives way to the current set.
  auto replaceReserved = [&](ZOVISpecObject_var& ioCandidate) {
    // Without a part there is nothing to compare with, so the candidate is kept.
    if (!part || !ioCandidate) return;
    ZOVISpecObject_var mainTool = part->GetMainTool();
    if (ioCandidate == mainTool || ioCandidate->IsEqual(part))
      ioCandidate = ZOVGmoInsertProceduralView::GetCurrentLudTool(container, 1, 1, 1);
  };
  auto makeCurrent = [&]() {
    if (management) management->SetCurrentFeature(spec);
  };

  if (iReference) {
    ZOVIMf3DBehavior_var behavior(iReference.get());
    if (!behavior) return E_FAIL;
    if (SUCCEEDED(behavior->IsASolid()) && iMode == 0) {
      if (view) view->InsertInProceduralView(ZOVISpecObject_var());
      return S_OK;
    }
    if (FAILED(behavior->IsAShape())) return E_FAIL;

    // The search widens step by step: the current feature if it is a set, then its father, then
    // the father of the reference. A private set is exchanged for its first public father.
    ZOVISpecObject_var candidate = ZOVPrtSetServices::AsSet(current);
    if (candidate && ZOVMecModServices::IsPrivateLudTool(candidate))
      candidate = ZOVMfGraphServices::GetFirstPublicToolFather(current);
    if (!candidate && current) candidate = ZOVPrtSetServices::AsSet(current->GetFather());
    if (!candidate) {
      ZOVISpecObject_var referenceSpec(iReference.get());
      if (referenceSpec) candidate = ZOVPrtSetServices::AsSet(referenceSpec->GetFather());
    }
    replaceReserved(candidate);

    int kind = 1, position = 0;
    bool hybrid = false;
    if (candidate) {
      kind = ZOVPrtSetServices::KindOf(candidate);
      hybrid = ZOVPrtSetServices::IsHybridBody(candidate);
      // Both refusals come before AddChild, so the tree is still unchanged when they return
      // E_FAIL.
      if (hybrid && iMode == 4) return E_FAIL;
      if (hybrid && IsVolume(iReference)) return E_FAIL;
      if (kind == 1 || hybrid) {
        ZOVIDescendants_var children(candidate.get());
        // Read before the feature is added. A result of 0 means that the current feature is not a
        // child of this set, or that there is none.
        position = (children && current) ? children->GetPosition(current) : 0;
      }
    } else {
      // With no set found anywhere, a new one is created and made the current tool of the part,
      // before the feature is added to it.
      candidate = ZOVGmoInsertProceduralView::CreateLudTool(container, 0, ZOVUnicodeString(), 0);
      if (!candidate) return E_FAIL;
      if (part) part->SetCurrentTool(candidate);
      kind = ZOVPrtSetServices::KindOf(candidate);
    }

    // A set that cannot take children receives nothing: the failure is reported.
    ZOVIDescendants_var children(candidate.get());
    if (!children || FAILED(children->AddChild(spec))) return E_FAIL;
    if (kind == 1 || hybrid) {
      // The feature goes right behind the current one: a current position of 3 puts it at 4. With
      // position 0 it stays where AddChild left it.
      if (position) children->SetPosition(spec, position + 1);
      makeCurrent();
    }
    // The input body is set only once the set has taken the feature, so a refused insertion leaves
    // the input as it was.
    ZOVIShapeFeatureBodyPro_var pro(feature);
    if (pro) pro->SetBodyIN(iReference);
    return S_OK;
  }

  if (iMode == 1 || iMode == 4) {
    ZOVISpecObject_var candidate = ZOVGmoInsertProceduralView::GetValidToolForInsertion(feature, 1, ZOVISpecObject_var());
    if (candidate && ZOVMecModServices::IsPrivateLudTool(candidate))
      candidate = ZOVMfGraphServices::GetFirstPublicToolFather(candidate);
    replaceReserved(candidate);
    // No set takes the feature: it goes into the procedural view at the current position, as in
    // any other mode, rather than staying out of the tree.
    if (!candidate) return view ? view->InsertInProceduralView(ZOVISpecObject_var()) : E_FAIL;
    int kind = ZOVPrtSetServices::KindOf(candidate);
    bool hybrid = ZOVPrtSetServices::IsHybridBody(candidate);
    if (hybrid && iMode == 4) return E_FAIL;
    ZOVIDescendants_var children(candidate.get());
    if (!children || FAILED(children->AddChild(spec))) return E_FAIL;
    if (kind == 1 || hybrid) {
      int position = current ? children->GetPosition(current) : 0;
      // AddChild has already run, so the feature itself is in the count. With 5 children the
      // position becomes 4 and the feature goes to 5, the end. If it is the only child, the
      // position is 0 and nothing is moved.
      if (!position) position = children->GetChildrenCount() - 1;  // the count before the feature came
      if (position > 0) children->SetPosition(spec, position + 1);
      makeCurrent();
    }
    return S_OK;
  }

  if (view) view->InsertInProceduralView(ZOVISpecObject_var());
  return S_OK;
}

// Only an input in a hybrid body or in a set of kind 1 is really checked, by
// ValidateInsertInShapeBody. A solid feature, a missing input or an input in no such set passes
// with S_OK.
HRESULT ZOVPrtShapeUtilities::ValidateInsertion() {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVIMf3DBehavior_var behavior(feature);
  if (behavior && SUCCEEDED(behavior->IsASolid())) return S_OK;
  ZOVIShapeInOutAccess_var inOut(feature);
  ZOVISpecAttribute_var attribute = inOut ? inOut->GetAttributeInOnCurrentContext() : ZOVISpecAttribute_var();
  ZOVBaseUnknown_var input = attribute && attribute->HasValue() ? attribute->GetObject(0) : ZOVBaseUnknown_var();
  if (!input) return S_OK;
  ZOVISlaveGeometry_var slave(input.get());
  ZOVISpecObject_var master;
  // A slave input is replaced by its master before the set is looked up, so the father examined
  // below is the master's. The check at the end also receives the master.
  if (slave && slave->IsSlave(master) && master) input = ZOVBaseUnknown_var(master.get());
  ZOVISpecObject_var set = ZOVPrtSetServices::AsSet(input);
  // The input may itself be a set; only if it is not does its father count. No search goes higher
  // than that.
  if (!set) {
    ZOVISpecObject_var inputSpec(input.get());
    if (inputSpec) set = ZOVPrtSetServices::AsSet(inputSpec->GetFather());
  }
  if (set && (ZOVPrtSetServices::IsHybridBody(set) || ZOVPrtSetServices::KindOf(set) == 1))
    return ZOVMecModServices::ValidateInsertInShapeBody(feature, input, nullptr);
  return S_OK;
}
