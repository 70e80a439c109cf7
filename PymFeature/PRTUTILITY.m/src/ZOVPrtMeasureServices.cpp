// Geometric measure and limiting services.
#include "ZOVPrtMeasureServices.h"

#include <memory>

#include "ZOVCrvEval.h"
#include "ZOVDirBodyExtremum.h"
#include "ZOVDistanceMin.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVElementarySurface.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShape.h"
#include "ZOVISpecObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopData.h"
#include "ZOVTopSkin.h"
#include "ZOVTopSplitShell.h"

namespace {
// Returns the first body among the object's implementation values. oHasList separates an object
// without a list from one whose list holds no body, as both return null. The result is a handle
// because the list is destroyed on return.
ZOVBody_var FirstBody(const ZOVISpecObject_var& iObject, bool& oHasList) {
  oHasList = false;
  if (!iObject) return NULL_var;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> l(iObject->GetImplementationValue("ZOVBody"));
  if (!l) return NULL_var;
  oHasList = true;
  for (const ZOVBaseUnknown_var& o : *l)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(o.get())) return b;
  return NULL_var;
}

// The factory is returned as a plain pointer, and oHold carries the reference to the container
// behind it. The caller has to keep oHold alive for as long as it uses the factory.
ZOVGeoFactory* FactoryOfFeature(const ZOVBaseUnknown_var& iFeature, ZOVBaseUnknown_var& oHold) {
  ZOVISpecObject_var feature(iFeature);
  if (!feature) return nullptr;
  ZOVIPrtContainer_var container(feature->GetFeatContainer());
  if (!container) return nullptr;
  oHold = container->GetGeometricContainer();
  return oHold ? dynamic_cast<ZOVGeoFactory*>(oHold->GetImpl()) : nullptr;
}

// Accepts cylinders and cones only, and leaves both outputs unchanged for other surfaces. The
// scale is the distance between the two axial values: -2 and 5 give 7. Pass null for oScale when
// only the axis matters.
bool AxisOf(ZOVSurface* iSurface, ZOVMathAxis& oAxis, double* oScale) {
  if (!iSurface || !(iSurface->IsATypeOf(ZOVCylinderType) || iSurface->IsATypeOf(ZOVConeType))) return false;
  ZOVElementarySurface* e = dynamic_cast<ZOVElementarySurface*>(iSurface);
  if (!e) return false;
  oAxis = e->GetAxis();
  double a = 0.0, b = 0.0;
  if (ZOVCylinder* c = dynamic_cast<ZOVCylinder*>(e))
    c->GetAxialValues(a, b);
  else if (ZOVCone* k = dynamic_cast<ZOVCone*>(e))
    k->GetAxialValues(a, b);
  if (oScale) *oScale = b - a;
  return true;
}

double Area(const ZOVBody* iBody) { return iBody ? ZOVDynMassProperties3D(iBody).GetWetArea() : 0.0; }
}  // namespace

// Uses the first body of the feature. Errors thrown on the way are caught and turned into E_FAIL,
// and oCenter is written only once the operator exists.
HRESULT ComputeGravityCenter(ZOVISpecObject_var& iFeature, ZOVMathPoint& oCenter) {
  if (!iFeature) return E_FAIL;
  HRESULT status = S_OK;
  // Declared ahead of the objects built on it, so it lets go of the configuration only after the
  // deletes at the end.
  ZOVPrtConfigurationHolder config;
  // These pointers are declared outside the try block and start as null, so the cleanup below
  // works however far the construction got.
  ZOVRoxJournalList* journal = nullptr;
  ZOVTopData* topData = nullptr;
  ZOVDynMassProperties3D* op = nullptr;
  ZOVTry {
    bool hasList = false;
    ZOVBody_var body = FirstBody(iFeature, hasList);
    if (!body) {
      status = E_FAIL;
    } else {
      config.Adopt(ZOVMfAlgoConfigServices::GetConfiguration(iFeature));
      journal = new ZOVRoxJournalList(config);
      topData = new ZOVTopData(config, journal);
      op = ZOVDynCreateMassProperties3D(topData, body);
      if (op)
        oCenter = op->GetCenterOfGravity();
      else
        status = E_FAIL;
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    status = E_FAIL;
  }
  ZOVEndTry;
  // Deleted in reverse order of creation, because the operator was built on topData and topData on
  // the journal.
  delete op;
  delete topData;
  delete journal;
  return status;
}

// Gives the plain mean of the edges' end points, not a centre of mass: length has no weight, and a
// vertex counts once for each edge that uses it. Edges (0,0,0)-(2,0,0) and (2,0,0)-(2,2,0) sum to
// (6,2,0), divided by 4 that is (1.5,0.5,0).
ZOVMathPoint GetBodyCG(const ZOVBody_var& iBody, ZOVISpecObject_var&) {
  if (!iBody) return ZOVMathPoint(0, 0, 0);
  ZOVListPtrZOVCell edges;
  iBody->GetAllCells(edges, 1);
  double x = 0, y = 0, z = 0;
  int counted = 0;
  for (ZOVCell* c : edges) {
    ZOVVertex *a = nullptr, *b = nullptr;
    static_cast<ZOVEdge*>(c)->GetVertices(a, b);
    ZOVSoftAssert(a && b, "GetBodyCG: edge without its two vertices");
    // A skipped edge is left out of the sums and of counted alike, so the divisor 2 * counted
    // stays equal to the number of points added.
    if (!a || !b) continue;
    ZOVMathPoint pa = a->GetMathPoint(), pb = b->GetMathPoint();
    x += pa.GetX() + pb.GetX();
    y += pa.GetY() + pb.GetY();
    z += pa.GetZ() + pb.GetZ();
    ++counted;
  }
  if (counted) return ZOVMathPoint(x / (2 * counted), y / (2 * counted), z / (2 * counted));
  // A body of vertices without edges is represented by its first vertex.
  if (edges.Size() == 0 && iBody->GetNbCells(0) > 0) return static_cast<ZOVVertex*>(iBody->GetCell(0, 1))->GetMathPoint();
  return ZOVMathPoint(0, 0, 0);
}

// Measures how far the faces extend along the axis of the first cylinder or cone among them. The
// faces are joined into a temporary body whose lowest and highest coordinates along that axis are
// subtracted. The early returns leave oHeight unchanged, so the caller should initialise it.
void GetFaceHeight(ZOVListPtrZOVFace& iFaces, ZOVBaseUnknown_var& iFeature, double& oHeight) {
  if (!iFaces.Size()) return;
  ZOVMathAxis axis;
  ZOVMathVector direction(0, 0, 0);
  ZOVMathPoint origin(0, 0, 0);
  // Only one face sets the axis, but all the faces go into the body and count for the height.
  for (ZOVFace* f : iFaces)
    if (f && AxisOf(f->GetSurface(), axis, nullptr)) {
      direction = axis.GetThirdDirection();
      origin = axis.GetOrigin();
      break;
    }
  // Has to stay in scope until the last use of factory.
  ZOVBaseUnknown_var hold;
  ZOVGeoFactory* factory = FactoryOfFeature(iFeature, hold);
  if (!factory) return;
  ZOVListPtrZOVCell cells;
  for (ZOVFace* f : iFaces) cells.Append(f);
  // Declared outside the block because it outlives the operator that makes it: it belongs to the
  // factory and is removed at the end.
  ZOVBody* body = nullptr;
  {
    std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(factory, nullptr, cells));
    ZOVTry {
      skin->Run();
      body = skin->GetResult();
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  if (!body) return;
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  ZOVTopData topData(config);
  double values[2] = {0.0, 0.0};
  // The first pass finds the minimum and the second the maximum. Only the value is wanted, so the
  // geometry each operator creates is removed at once.
  for (int m = 0; m <= 1; ++m) {
    std::unique_ptr<ZOVDirBodyExtremumCoord> op(
        ZOVCreateDirBodyExtremumCoord(factory, &topData, body, direction, origin, m == 0 ? ZOVMin : ZOVMax));
    ZOVTry {
      op->Run();
      values[m] = op->GetValue();
      if (op->GetResult()) factory->Remove(op->GetResult());
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  // The origin shifts both values equally and drops out here: -2 and 8 give 10, as do 0 and 10.
  oHeight = values[1] - values[0];
  factory->Remove(body);
}

// Resolves the access to its faces and passes them to the other overload. The faces list borrows
// its pointers from cells, so the references are released only after the computation, including
// those of cells that are not faces.
void GetFaceHeight(const ZOVBaseUnknown_var& iFaceAccess, ZOVBaseUnknown_var& iFeature, double& oHeight) {
  ZOVIBRepAccess_var access(iFaceAccess);
  if (!access) return;
  ZOVListPtrZOVCell cells;
  access->GetCells(cells);
  ZOVListPtrZOVFace faces;
  for (ZOVCell* c : cells)
    if (c->GetDimension() == 2) faces.Append(static_cast<ZOVFace*>(c));
  GetFaceHeight(faces, iFeature, oHeight);
  for (ZOVCell* c : cells) c->Release();
}

// Works all or nothing: one face that is null or without an axis undoes what this call added. Null
// or empty input also gives E_FAIL. On success the new lines are heap objects left to the caller.
HRESULT GetListAxisLines(ZOVListPtrZOVFace* iFaces, ZOVListPtrZOVMathLine* oLines) {
  if (!oLines) return E_FAIL;
  HRESULT status = E_FAIL;
  // Marks where this call's lines begin. With 3 lines on entry it is 4; if two were added before a
  // failure, positions 5 and 4 are deleted and the first 3 survive.
  int first = oLines->Size() + 1;
  if (iFaces)
    for (ZOVFace* f : *iFaces) {
      ZOVMathAxis axis;
      double scale = 0.0;
      if (!f || !AxisOf(f->GetSurface(), axis, &scale)) {
        status = E_FAIL;
        break;
      }
      ZOVMathLine* line = new ZOVMathLine(axis.GetOrigin(), axis.GetThirdDirection());
      line->SetLineScale(scale);
      oLines->Append(line);
      status = S_OK;
    }
  if (FAILED(status)) {
    while (oLines->Size() >= first) {
      delete (*oLines)[oLines->Size()];
      oLines->RemovePosition(oLines->Size());
    }
  }
  return status;
}

// Reads the plane under the first edge of the first wire, through the first p-curve of its curve.
// The other edges are not examined. oPlane is null when a link of that chain is missing or the
// surface is not a plane.
void GetGeomPlaneForProfile(ZOVISpecObject_var& iProfile, ZOVPlane_var& oPlane) {
  oPlane = NULL_var;
  bool hasList = false;
  ZOVBody_var body = FirstBody(iProfile, hasList);
  if (!body) return;
  ZOVWire* wire = nullptr;
  // The first wire domain: a body of faces gives no plane.
  for (int d = 1; d <= body->GetNbDomains() && !wire; ++d) {
    ZOVDomain* domain = body->GetDomain(d);
    wire = dynamic_cast<ZOVWire*>(domain);
  }
  ZOVEdge* edge = wire ? wire->GetEdge(1) : nullptr;
  ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
  ZOVPCurve* onSurface = curve ? curve->GetPCurve(1) : nullptr;
  if (onSurface) oPlane = dynamic_cast<ZOVPlane*>(onSurface->GetSurface());
}

int TestPlanarResult(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return 0;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> objects;
  // If the query throws, objects stays null and the answer is 0.
  ZOVTry { objects.reset(iFeature->GetImplementationValue("ZOVGeometry")); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  if (!objects) return 0;
  // The faces of the geometry, bodies standing for their faces.
  std::vector<ZOVFace*> faces;
  for (const ZOVBaseUnknown_var& o : *objects) {
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(o.get())) faces.push_back(f);
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(o.get()))
      for (int i = 1; i <= b->GetNbCells(2); ++i) faces.push_back(static_cast<ZOVFace*>(b->GetCell(2, i)));
  }
  bool havePlane = false, lastPassed = false;
  ZOVMathPlane reference;
  for (ZOVFace* f : faces) {
    lastPassed = false;
    ZOVPlane* plane = dynamic_cast<ZOVPlane*>(f->GetSurface());
    if (!plane) continue;
    ZOVMathPlane p = plane->GetMathPlane();
    // The first plane met becomes the reference for the later ones, and a plane that differs from
    // it ends the test with 0.
    if (!havePlane) {
      reference = p;
      havePlane = true;
    } else {
      ZOVMathLine line;
      if (reference.Intersect(p, line) != 1) return 0;  // 1: the same plane
    }
    lastPassed = true;
  }
  return lastPassed ? 1 : 0;
}

// Looks for the support's edge that passes through iPoint and, on request, gives the direction
// along it. When no edge is close enough the result is still S_OK and oCell is unchanged, so the
// caller should set oCell to null beforehand and test it. A cell that is returned carries a
// reference for the caller to release.
HRESULT GetSupportCell(ZOVGeoFactory_var& iFactory, ZOVISpecObject_var& iSupport, ZOVPoint_var& iPoint, ZOVCell*& oCell,
                       ZOVISpecObject_var& iFeature, ZOVMathDirection* oDirection) {
  if (!iSupport || !iFactory || !iPoint) return E_FAIL;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iFeature));
  double tolerance = ZOVToleranceServices(iFactory.get()).GetToleranceForLengthes(2);
  ZOVIMfBRep_var brep(iSupport);
  if (!brep) return S_OK;
  ZOVListPtrZOVCell cells;
  brep->ListCells(NULL_var, cells);
  ZOVCell* chosen = nullptr;
  std::unique_ptr<ZOVDistanceMinPtCrv> op;
  // Has to run on each way out once the cells are listed, as each holds a reference. The point is
  // removed first because it can be reached only through op.
  auto cleanUp = [&] {
    if (op && op->GetPoint()) iFactory->Remove(op->GetPoint());
    op.reset();
    for (ZOVCell* c : cells) c->Release();
  };
  for (ZOVCell* c : cells) {
    ZOVEdge* e = dynamic_cast<ZOVEdge*>(c);
    ZOVCurve* curve = e ? e->GetCurve() : nullptr;
    if (!curve) continue;
    ZOVCrvParam a, b;
    e->GetVerticesParams(a, b);
    // Restricts the distance to the stretch of curve the edge uses; otherwise a point on the curve
    // beyond the edge would match.
    ZOVCrvLimits limits(a.GetParam(), b.GetParam());
    std::unique_ptr<ZOVDistanceMinPtCrv> candidate(ZOVCreateDistanceMin(iFactory, config, iPoint, curve, &limits, 1));
    candidate->Run();
    if (candidate->GetDistance() <= tolerance) {
      chosen = c;
      // The matching operator is kept, as it is asked for the parameter later. A rejected one has
      // its point removed straight away.
      op = std::move(candidate);
      break;
    }
    iFactory->Remove(candidate->GetPoint());
  }
  if (!chosen) {
    cleanUp();
    return S_OK;
  }
  // Taken before cleanUp releases the list's references, so that the cell stays held for the
  // caller.
  chosen->AddRef();
  oCell = chosen;
  ZOVMathVector derivative(1, 0, 0);
  ZOVCrvParam param;
  ZOVCurve* curve = nullptr;
  bool onCurve = op->GetPointOnCurve(param, curve) && curve;
  if (onCurve) {
    ZOVCrvEvalLocal eval;
    eval.Eval(curve, param, ZOVCrvEvalCommand::EvalFirstDerivative);
    eval.GetFirstDeriv(derivative);
  }
  if (oDirection && onCurve) {
    ZOVISpecObject_var support = iSupport;
    // For an edge fillet the support is replaced by the fillet's own edge reference that contains
    // the chosen edge, so the checks below look at that reference's body. If none contains it,
    // iSupport is used.
    if (ZOVIEdgeFillet_var fillet = ZOVIEdgeFillet_var(iFeature)) {
      ZOVListValZOVISpecObject_var edges;
      fillet->GetEdges(edges);
      for (const ZOVISpecObject_var& s : edges) {
        ZOVIMfBRep_var r(s);
        ZOVListPtrZOVCell listed;
        if (r) r->ListCells(NULL_var, listed);
        bool holds = false;
        // Runs through to the end even after a match, since each listed cell has to be released.
        for (ZOVCell* l : listed) {
          holds = holds || l->IsSameCell(chosen);
          l->Release();
        }
        if (holds) {
          support = s;
          break;
        }
      }
    }
    ZOVIMfBRep_var supportRef(support);
    ZOVBody* body = supportRef ? supportRef->GetBRepBody(NULL_var) : nullptr;
    ZOVDomain* domain = body && body->GetNbDomains() == 1 ? body->GetDomain(1) : nullptr;
    // The direction is taken only from a body with one domain of at most one cell. The cleanup
    // comes before the throw because the lambda does not run by itself.
    if (!domain || domain->GetNbCells() > 1) {
      cleanUp();
      ZOVThrow(new ZOVPrtCloseInputError("PrtCloseInp1"));
    }
    short orientation = 1;
    if (ZOVWire* wire = dynamic_cast<ZOVWire*>(domain))
      for (int i = 1; i <= wire->GetNbEdges(); ++i) {
        short o = 1;
        if (wire->GetEdge(i, &o) && wire->GetEdge(i)->IsSameCell(chosen)) orientation = o;
      }
    // The derivative follows the curve, and the orientation turns it to follow the wire. A
    // derivative (0,3,0) with orientation -1 gives (0,-3,0), normalised to (0,-1,0). If
    // normalising fails, the X direction is used.
    ZOVMathVector d = derivative * (double)orientation;
    if (d.Normalize() != 0) d = ZOVMathVector(1, 0, 0);
    *oDirection = ZOVMathDirection(d);
  }
  cleanUp();
  return S_OK;
}

// Splits the shell once for each side of the cutting body, reduces each result to the domains at
// iPoint, and returns the one with the smaller area. The returned body stays in the factory for
// the caller, and the other is removed.
ZOVBody* GetSplitLimitingDisc(ZOVGeoFactory_var& iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iShell,
                              ZOVBody* iCuttingBody, ZOVISpecObject_var& iFeature, ZOVMathPoint& iPoint,
                              ZOVRoxJournalList* ioJournal) {
  if (!iFactory) return nullptr;
  // Each side records into its own journal, so only the history of the side that is returned
  // reaches ioJournal.
  ZOVRoxJournalList* journals[2] = {new ZOVRoxJournalList(iConfiguration), new ZOVRoxJournalList(iConfiguration)};
  ZOVBody* sides[2] = {nullptr, nullptr};
  for (int s = 0; s < 2; ++s) {
    ZOVTopData topData(iConfiguration, journals[s]);
    std::unique_ptr<ZOVTopSplitShell> op(ZOVCreateTopSplitShell(iFactory, &topData, iShell, iCuttingBody, s + 1, 1));
    ZOVTry {
      if (op) {
        op->Run();
        sides[s] = op->GetResult();
      }
    }
    // An error on one side is dropped and leaves its entry null; the other side is still computed.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  double tolerance = 0.0;
  if (ZOVIShape_var shape = ZOVIShape_var(iFeature)) tolerance = ZOVToleranceServices(shape.get()).GetToleranceForLengthes(2);
  // Each side keeps the domains that touch the point.
  for (ZOVBody*& side : sides) {
    if (!side || side->GetNbCells(2) <= 1) continue;
    ZOVListPtrZOVCell kept;
    bool removed = false;
    for (int d = 1; d <= side->GetNbDomains(); ++d) {
      ZOVDomain* domain = side->GetDomain(d);
      ZOVListPtrZOVCell domainFaces, firstFace, edges;
      domain->GetCells(domainFaces);
      // A domain is judged by its first face: one end vertex of that face's edges within tolerance
      // of the point is enough to keep it whole.
      if (domainFaces.Size()) firstFace.Append(domainFaces[1]);
      GetEdgesFromListOfFaces(firstFace, edges);
      bool touches = false;
      for (ZOVCell* e : edges) {
        ZOVVertex *a = nullptr, *b = nullptr;
        static_cast<ZOVEdge*>(e)->GetVertices(a, b);
        for (ZOVVertex* v : {a, b})
          touches = touches || (v && v->GetMathPoint().DistanceTo(iPoint) < tolerance);
      }
      if (touches)
        kept.Append(domainFaces);
      else
        removed = true;
    }
    // With all domains kept the body is used as it is and no new skin is built.
    if (!removed) continue;
    ZOVBody* smaller = nullptr;
    if (kept.Size()) {
      std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(iFactory, nullptr, kept));
      skin->Run();
      smaller = skin->GetResult();
    }
    // The old body goes only after the new skin has been built, because the kept cells come from
    // it. If no domain touched the point, the side becomes null.
    iFactory->Remove(side);
    side = smaller;
  }
  // With this switch on, both sides are reported as locations of an error instead of one being
  // returned. They stay in the factory because the diagnosis refers to them, while the journals
  // are deleted as nobody receives them.
  if (ZOVPrtSwitch("draft_visu_error")) {
    ZOVTopOpInError* error = new ZOVTopOpInError(0x23, "TopOpInNotLyingOn", nullptr);
    ZOVRoxDiagnosis* diagnosis = error->AddDiagnosis(new ZOVRoxDiagnosis("TopOpInHybOpInvalidPosition_ERR_6605"));
    for (ZOVBody* side : sides) diagnosis->AddLocation(side);
    delete journals[0];
    delete journals[1];
    ZOVThrow(error);
  }
  // Areas 12 and 5 choose index 1, and equal areas keep index 0. The other side is then 1 -
  // chosen.
  int chosen = Area(sides[1]) < Area(sides[0]) ? 1 : 0;
  // An inserted journal passes to ioJournal and must not be deleted here; without a receiver it is
  // freed.
  if (ioJournal)
    ioJournal->InsertJournal(journals[chosen]);
  else
    delete journals[chosen];
  if (sides[1 - chosen]) iFactory->Remove(sides[1 - chosen]);
  delete journals[1 - chosen];
  return sides[chosen];
}
