/*
 * Computes the origin and direction of the arrow for edge fillets, face-face fillets and chamfers,
 * and classifies a selected face or feature. For an edge fillet the edge nearest the face is found
 * by propagation, then a ribbon section around its middle gives the centre to point at. For a
 * face-face fillet the border edges are sorted by the support they lie on, and a point of the
 * round is projected onto both groups. For a chamfer the two adjacent faces are identified and
 * their normals returned. Nothing is kept between calls: geometry and configuration are fetched
 * from the feature each time, and temporary geometry is removed before returning.
 */
#include "ZOVPrtManipulationHandleServices.h"

#include <algorithm>
#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVBrpScope.h"
#include "ZOVIChamfer.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFillet.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVPrtMoveServices.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVProjection.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVRoxJournalList.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopRibbonHomotopy.h"

namespace {

// Goes from the feature to its container and on to the geometric container, and gives null when a
// link is missing or of another type. oContainer is filled even if no geometry is found, so the
// return value is the one to test. The factory comes back as a plain pointer without a reference
// of its own.
ZOVGeoFactory* GeometryOf(const ZOVISpecObject_var& iFeature, ZOVIPrtContainer_var* oContainer = nullptr) {
  if (!iFeature) return nullptr;
  ZOVIPrtContainer_var container(iFeature->GetFeatContainer().get());
  if (oContainer) *oContainer = container;
  return container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr;
}

// The square root is left out because the result only ranks candidates. Points (0,0,0) and (1,2,2)
// give 9, not 3, so compare it with other squared distances and not with a length tolerance.
double SquareDistance(const ZOVMathPoint& a, const ZOVMathPoint& b) {
  double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY(), dz = a.GetZ() - b.GetZ();
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// The middle is taken halfway in parameter, not in length, so on an unevenly parametrised curve it
// is not the point at half the length. Anything but an edge is refused with E_FAIL before an
// output is written.
HRESULT ComputeCharacteristicPointOfAnEdge(const ZOVCell_var& iCell, ZOVMathPoint& oMiddle, ZOVMathPoint& oStart,
                                           ZOVMathPoint& oEnd) {
  if (!iCell || iCell->GetDimension() != 1 || !iCell->IsATypeOf(ZOVEdgeType)) return E_FAIL;
  // The static cast relies on the type test just above; keep the two together.
  const ZOVEdge* edge = static_cast<const ZOVEdge*>(iCell.get());
  ZOVCrvParam first, last;
  edge->GetVerticesParams(first, last);
  ZOVVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  // A closed edge has one vertex: its ends stay unset.
  if (start && end && !start->IsSameCell(end)) {
    oStart = start->GetMathPoint();
    oEnd = end->GetMathPoint();
  }
  ZOVCrvParam middle;
  middle.SetParam(0.5, first, last);
  oMiddle = edge->EvalPoint(middle);
  return S_OK;
}

// The origin is the middle of the edge, and the direction runs from there to the centre of the arc
// that a ball of iRadius leaves in the ribbon's section.
HRESULT ComputeArrowOriginDirection(const ZOVISpecObject_var& iFeature, const ZOVBody_var& iBody,
                                    const ZOVEdge_var& iEdge, double iRadius, ZOVMathPoint& oOrigin,
                                    ZOVMathVector& oDirection) {
  ZOVGeoFactory* geometry = GeometryOf(iFeature);
  if (!geometry) return E_FAIL;
  ZOVMathPoint middle, start, end;
  HRESULT rc = ComputeCharacteristicPointOfAnEdge(ZOVCell_var(iEdge.get()), middle, start, end);
  if (FAILED(rc)) return rc;
  ZOVMathPoint centre(0, 0, 0);
  ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFeature.get());
  // Declared before data, which keeps its address, so that it is destroyed after data.
  ZOVRoxJournalList journal;
  ZOVTopData data(configuration, &journal);
  // Declared outside the try block and ahead of the ribbon, which works on the raw pointer: the
  // ribbon is destroyed first.
  std::unique_ptr<ZOVConstantFilletTool> tool;
  ZOVTry {
    tool.reset(ZOVVebbCreateConstantFilletTool(configuration, iRadius));
    if (iBody && ZOVVebbTopTools::IsARoxExactTopology(iBody.get()) &&
        ZOVVebbTopTools::IsARoxExactTopology(iEdge.get())) {
      std::unique_ptr<ZOVTopRibbonHomotopy> ribbon(
          ZOVVebbCreateRibbonHomotopy(geometry, &data, iBody.get(), iEdge.get(), middle, tool.get()));
      if (ribbon) {
        ribbon->Run();
        // The section's boundary holds the ball's arc.
        if (ZOVBody* section = ribbon->GetResult()) {
          // Cells are numbered from 1 with the upper bound included. The search stops at the first
          // edge carried by a circle.
          for (int i = 1; i <= section->GetNbCells(1); ++i) {
            ZOVCell* cell = section->GetCell(1, i);
            ZOVCurve* curve = cell->IsATypeOf(ZOVEdgeType) ? static_cast<ZOVEdge*>(cell)->GetCurve() : nullptr;
            if (curve && curve->IsATypeOf(ZOVCircleType)) {
              centre = static_cast<ZOVCircle*>(curve)->GetCenter();
              break;
            }
          }
        }
      }
    }
  }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  if (configuration) configuration->Release();
  oOrigin = middle;
  // The vector is not normalised: its length is the distance from the edge to the centre. With the
  // middle at (10,0,0) and the centre at (7,3,0) it is (-3,3,0).
  oDirection = ZOVMathVector(centre.GetX() - middle.GetX(), centre.GetY() - middle.GetY(), centre.GetZ() - middle.GetZ());
  return S_OK;
}

// A fillet can round many edges, so the one to use is the edge whose middle lies nearest to a
// point inside iFace. That edge alone is passed on to ComputeArrowOriginDirection, together with
// the fillet's radius.
HRESULT RetrieveManipulationDirectionForEdgeFillet(const ZOVISpecObject_var& iFillet, const ZOVFace_var& iFace,
                                                   ZOVMathVector& oDirection, ZOVMathPoint& oPoint) {
  ZOVIEdgeFillet_var fillet(iFillet.get());
  ZOVIPrtContainer_var container;
  if (!fillet || !iFace || !GeometryOf(iFillet, &container)) return E_FAIL;
  const double radius = fillet->GetRadius();
  ZOVIShapeInOutAccess_var inOut(iFillet.get());
  // Propagation and the ribbon both work on this same body, so an edge found by the first is valid
  // input for the second.
  ZOVBody_var body(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  ZOVMathPoint inside;
  if (!body || FAILED(iFace->GetInnerPoint(inside))) return E_FAIL;

  ZOVEdge* nearest = nullptr;
  double best = 0.0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(fillet->GetObjectsToFillet());
  for (int i = 1; objects && i <= objects->Size(); ++i) {
    // One selected object can expand into several edges. The list is freed at each turn while
    // nearest is used after the loops, so the edges have to outlive the list.
    std::unique_ptr<ZOVListPtrZOVEdge> chain(GetPropagation(container, (*objects)[i], ZOVPrtFilletPropagation(0), body, 0,
                                                            iFillet));
    for (int k = 1; chain && k <= chain->Size(); ++k) {
      ZOVMathPoint middle, start, end;
      // An edge without a middle is passed over and does not end the search.
      if (FAILED(ComputeCharacteristicPointOfAnEdge(ZOVCell_var((*chain)[k]), middle, start, end))) continue;
      double d = SquareDistance(middle, inside);
      // The test on nearest lets the first candidate in, since no distance is below the initial
      // 0.0. The strict comparison keeps the earlier edge on a tie: distances 9, 4, 4 select the
      // second.
      if (!nearest || d < best) {
        nearest = (*chain)[k];
        best = d;
      }
    }
  }
  if (!nearest) return E_FAIL;
  return ComputeArrowOriginDirection(iFillet, body, ZOVEdge_var(nearest), radius, oPoint, oDirection);
}

// Tests whether an edge lies on the given faces by projecting its curve onto each face's surface.
// Edges are appended to oEdges without clearing it, so a caller can collect over several calls.
// S_OK means only that the test was made, not that an edge was added.
HRESULT ComputeFaceFilletEdgeProjection(const ZOVISpecObject_var& iFillet, const ZOVEdge_var& iEdge,
                                        const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVEdge& oEdges) {
  ZOVGeoFactory* geometry = GeometryOf(iFillet);
  ZOVCurve* curve = iEdge ? iEdge->GetCurve() : nullptr;
  if (!ZOVIFaceFillet_var(iFillet.get()) || !geometry || !curve) return E_FAIL;
  ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFillet.get());
  const double tolerance = ZOVToleranceServices(geometry).GetTolerance();
  for (int i = 1; i <= iFaces.Size(); ++i) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(iFaces[i]);
    ZOVSurface* surface = face ? face->GetSurface() : nullptr;
    if (!surface) continue;
    // Each close p-curve solution lists the edge once more.
    ZOVTry {
      std::unique_ptr<ZOVProjectionCrvSur> projection(ZOVCreateProjection(geometry, configuration, curve, surface));
      projection->Run();
      for (int k = 1; k <= projection->GetNumberOfSolutions(); ++k) {
        ZOVGeometry* solution = projection->GetSolution(k);
        // A curve can have a projection on a surface that is far from it, so the distance decides
        // whether the edge touches that surface.
        if (solution && solution->IsATypeOf(ZOVPCurveType) && projection->GetDistance(k) < tolerance)
          oEdges.Append(iEdge.get());
        // Solutions live in the geometry and serve only for the test; the list receives the
        // original edge. Without the removal each call would leave curves behind.
        if (solution) geometry->Remove(solution);
      }
    }
    // An error on one face is dropped here, so the remaining faces are still tried and the
    // configuration is still released.
    ZOVCatch(ZOVError, err) { err->Flush(); }
    ZOVEndTry;
  }
  if (configuration) configuration->Release();
  return S_OK;
}

// Projects the point onto the curves of the edges and accepts a foot only within the edge's own
// limits, as the curve may extend beyond them. If no foot is accepted the result is E_FAIL and
// oPoint is unchanged.
HRESULT ComputeFaceFilletProjectedPoint(const ZOVISpecObject_var& iFillet, const ZOVMathPoint& iPoint,
                                        const ZOVListPtrZOVEdge& iEdges, ZOVMathPoint& oPoint) {
  ZOVGeoFactory* geometry = GeometryOf(iFillet);
  if (!geometry) return E_FAIL;
  ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFillet.get());
  // A temporary point of the geometry, removed at the end.
  ZOVPoint* point = geometry->CreateCartesianPoint(iPoint);
  bool found = false;
  for (int i = 1; i <= iEdges.Size(); ++i) {
    ZOVEdge* edge = iEdges[i];
    ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve) continue;
    ZOVCrvParam first, last;
    edge->GetVerticesParams(first, last);
    // The first parameter may be the larger one. Limits 5 and 2 become low 2 and high 5, so a foot
    // at 5 is accepted and one at 6 is rejected.
    const double low = std::min(first.GetParam(), last.GetParam()), high = std::max(first.GetParam(), last.GetParam());
    ZOVTry {
      std::unique_ptr<ZOVProjectionPtCrv> projection(ZOVCreateProjection(geometry, configuration, point, curve));
      projection->Run();
      for (int k = 1; k <= projection->GetNumberOfPoints(); ++k) {
        ZOVCrvParam t;
        ZOVPoint* foot = projection->GetPoint(k);
        if (SUCCEEDED(projection->GetParam(k, t)) && t.GetParam() >= low && t.GetParam() <= high) {
          oPoint = curve->EvalPoint(t);
          found = true;
        }
        // The foot is removed whether accepted or not, since oPoint holds coordinates evaluated
        // from the curve.
        if (foot) geometry->Remove(foot);
      }
    }
    ZOVCatch(ZOVError, err) { err->Flush(); }
    ZOVEndTry;
  }
  geometry->Remove(point);
  if (configuration) configuration->Release();
  return found ? S_OK : E_FAIL;
}

namespace {

// The faces a support reference names on the fillet's result, each once; empty when it names none.
void FacesOfSupport(const ZOVIMfBRep_var& iSupport, const ZOVISpecObject_var& iFillet, ZOVListPtrZOVCell& ioFaces) {
  if (!iSupport) return;
  ZOVListPtrZOVCell* cells = nullptr;
  // If decoding throws, cells stays null and the support simply adds no face; the caller notices
  // by the empty list.
  ZOVTry { cells = iSupport->GetCells(iFillet); }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  std::unique_ptr<ZOVListPtrZOVCell> owned(cells);
  // The decoded cells come with a reference of their own; the result's body keeps them.
  for (int i = 1; cells && i <= cells->Size(); ++i) {
    ZOVCell* cell = (*cells)[i];
    if (!cell) continue;
    // Locate keeps out a face that is already listed, which would otherwise be projected on twice.
    if (cell->GetDimension() == 2 && !ioFaces.Locate(cell)) ioFaces.Append(cell);
    cell->Release();
  }
}

}  // namespace

// Takes a point P on the round, finds its feet A and B on the edges shared with the two supports,
// and drops P onto the chord AB. The arrow starts at that foot and its direction is the vector
// from P to it. E_FAIL is returned when a support names no face or when one side gives no foot.
HRESULT RetrieveManipulationDirectionForFaceFaceFillet(const ZOVISpecObject_var& iFillet, const ZOVFace_var& iFace,
                                                       ZOVMathVector& oDirection, ZOVMathPoint& oPoint) {
  ZOVIFaceFillet_var fillet(iFillet.get());
  if (!fillet || !iFace) return E_FAIL;
  ZOVListPtrZOVCell border, first, second;
  iFace->GetBorderCells(border);
  FacesOfSupport(fillet->GetFace1(), iFillet, first);
  FacesOfSupport(fillet->GetFace2(), iFillet, second);
  if (!first.Size() || !second.Size()) return E_FAIL;
  ZOVListPtrZOVEdge onFirst, onSecond;
  // Each border edge is tried against both supports. The return codes are not needed: an edge on
  // neither support adds nothing, and a side left empty makes the point projection below fail.
  for (int i = 1; i <= border.Size(); ++i) {
    ZOVCell* cell = border[i];
    if (!cell || !cell->IsATypeOf(ZOVEdgeType)) continue;
    ZOVEdge_var edge(static_cast<ZOVEdge*>(cell));
    ComputeFaceFilletEdgeProjection(iFillet, edge, first, onFirst);
    ComputeFaceFilletEdgeProjection(iFillet, edge, second, onSecond);
  }
  // The reference point: the middle of the round's parameter box (a band of its surface between
  // the contact lines, so the point halfway across the round).
  ZOVSurLimits limits;
  iFace->GetLimits(limits);
  const ZOVMathPoint p = iFace->EvalPoint(limits.GetLocalParam(0.5, 0.5));
  ZOVMathPoint a, b;
  if (FAILED(ComputeFaceFilletProjectedPoint(iFillet, p, onFirst, a)) ||
      FAILED(ComputeFaceFilletProjectedPoint(iFillet, p, onSecond, b)))
    return E_FAIL;
  // The foot of P on the chord AB (A itself when A and B coincide).
  const ZOVMathVector ab(b.GetX() - a.GetX(), b.GetY() - a.GetY(), b.GetZ() - a.GetZ());
  const ZOVMathVector ap(p.GetX() - a.GetX(), p.GetY() - a.GetY(), p.GetZ() - a.GetZ());
  // The product of two vectors is the scalar product. With A (0,0,0), B (4,0,0) and P (2,0,1),
  // length2 is 16 and s is 8/16 = 0.5, so Q is (2,0,0) and the direction (0,0,-1). The test on
  // length2 prevents a division by zero.
  const double length2 = ab * ab, s = length2 > 0.0 ? (ap * ab) / length2 : 0.0;
  const ZOVMathPoint q(a.GetX() + s * ab.GetX(), a.GetY() + s * ab.GetY(), a.GetZ() + s * ab.GetZ());
  oPoint = q;
  oDirection = ZOVMathVector(q.GetX() - p.GetX(), q.GetY() - p.GetY(), q.GetZ() - p.GetZ());
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Chamfer directions and what a selection is

namespace {
// The faces of the selected element's cells: a face itself, the faces beside an edge in its body.
std::vector<ZOVCell_var> SelectedFaces(ZOVIBRepAccess* iSelected) {
  std::vector<ZOVCell_var> out;
  ZOVListPtrZOVCell cells;  // one reference each
  iSelected->GetCells(cells);
  for (ZOVCell* c : cells) {
    if (!c) continue;
    ZOVListPtrZOVCell faces;
    if (c->GetDimension() == 2) faces.Append(c);
    else if (c->GetDimension() == 1) c->GetBoundedCells(faces);
    // The faces are put into smart handles before c is released, which matters when c is itself
    // the face. A face beside two selected edges is listed twice, without effect on the lookup by
    // tag.
    for (ZOVCell* f : faces) out.emplace_back(f);
    c->Release();
  }
  return out;
}

// Faces are compared by persistent tag and not by address, so two cell objects with the same tag
// count as the same face. A null iFace gives false.
bool Selected(const std::vector<ZOVCell_var>& iFaces, const ZOVCell* iFace) {
  for (const ZOVCell_var& f : iFaces)
    if (iFace && f->GetPersistentTag() == iFace->GetPersistentTag()) return true;
  return false;
}

// The face's oriented normal at a parameter inside it.
bool NormalInside(ZOVCell* iFace, ZOVMathVector& oNormal) {
  ZOVFace* face = dynamic_cast<ZOVFace*>(iFace);
  ZOVMathPoint p;
  ZOVSurParam uv;
  if (!face || FAILED(face->GetInnerPoint(p, &uv))) return false;
  ZOVMathDirection n = face->EvalNormal(uv, 1);
  oNormal = ZOVMathVector(n.GetX(), n.GetY(), n.GetZ());
  return true;
}
}  // namespace

// Looks for the two faces a and b that the chamfer joins, using the selection to decide which
// chamfer element is meant, and returns their normals. The search ends with the first element that
// yields both.
HRESULT RetrieveChamferParameterDirection(const ZOVISpecObject_var& iChamfer, ZOVIBRepAccess* iSelected,
                                          ZOVMathVector& oFirst, ZOVMathVector& oSecond) {
  ZOVIChamfer_var chamfer(iChamfer.get());
  if (!chamfer || !iSelected) return E_FAIL;
  ZOVISpecObject_var feature = iChamfer;
  const std::vector<ZOVCell_var> selected = SelectedFaces(iSelected);
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(chamfer->GetChamferEdges());
  ZOVCell_var a, b;
  for (int k = 1; elements && k <= elements->Size() && !(a && b); ++k) {
    ZOVISpecObject_var element = (*elements)[k];
    // An element that answers to both interfaces supplies face a itself, its last one; b is then
    // the first selected face with a different tag.
    if (ZOVIMfBRep_var(element.get()) && ZOVIMfRsur_var(element.get())) {
      ZOVListValZOVISpecObject_var one;
      one.Append(element);
      ZOVListPtrZOVCell faces;
      GetFacesFromListOfSpecs(&one, faces);
      if (!faces.Size()) continue;
      a = faces[faces.Size()];
      // Cleared together with each new a, so that the pair comes from a single element.
      b = nullptr;
      for (const ZOVCell_var& f : selected)
        if (f->GetPersistentTag() != a->GetPersistentTag()) {
          b = f;
          break;
        }
    } else {
      ZOVListPtrZOVCell side1 = GetFaces(feature, element, 1);
      ZOVListPtrZOVCell side2 = GetFaces(feature, element, 2);
      int count = 0;
      // Each match adds 1. One selected face on each side gives 2 and the element is taken; a
      // single match gives 1 and the next element is tried.
      for (ZOVCell* f : side1) count += Selected(selected, f);
      for (ZOVCell* f : side2) count += Selected(selected, f);
      if (count >= 2 && side1.Size() && side2.Size()) {
        a = side1[1];
        b = side2[1];
      }
    }
  }
  ZOVMathVector na, nb;
  if (!a || !b || !NormalInside(a, na) || !NormalInside(b, nb)) return E_FAIL;
  const int orientation = chamfer->GetReferenceFace();
  // The reference face decides which normal comes first. With na (0,0,1) and nb (1,0,0), value 0
  // gives oFirst (1,0,0) and value 1 gives oFirst (0,0,1).
  if (orientation == 0) {
    oFirst = nb;
    oSecond = na;
  } else if (orientation == 1) {
    oFirst = na;
    oSecond = nb;
  }
  return S_OK;
}

// Sets oAnswer to 1 when the selected face descends from one of the fillet's limiting elements,
// otherwise to 0. On E_FAIL oAnswer is not written, so check the return code first.
HRESULT CheckSelectedFaceBelongToPartingElement(const ZOVISpecObject_var& iFillet, ZOVIBRepAccess* iSelected,
                                                int& oAnswer) {
  ZOVIFillet_var fillet(iFillet.get());
  if (!fillet) return E_FAIL;
  ZOVBrpNode node;
  if (FAILED(RetrieveNodeOfFaceInFeature(iFillet, iSelected, node))) return E_FAIL;
  oAnswer = 0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(fillet->GetLimitingElements());
  for (int k = 1; limits && k <= limits->Size() && !oAnswer; ++k) {
    ZOVISpecObject_var element = (*limits)[k];
    // A face reference stands for the feature whose result it selects.
    if (ZOVIMfBRepFeature_var brep = ZOVIMfBRepFeature_var(element.get())) element = brep->GetSelectingFeature();
    ZOVBrpScope* scope = ZOVMfGNServices::GetScope(element.get());
    // A non-empty ancestor list for the node in this element's scope means that the face comes
    // from the element; the loop then stops.
    if (scope && !scope->GetAncestors(node).empty()) oAnswer = 1;
  }
  return S_OK;
}

// The context is 4 for a volume, 1 for another shape and 0 for neither. The volume test comes
// first, so a feature that passes both tests gives 4.
HRESULT RetrieveContextOfSelectedObject(const ZOVIBRepAccess_var& iSelected, ZOVISpecObject_var& oFeature,
                                        int& oContext) {
  oContext = 0;
  oFeature = iSelected ? iSelected->GetFeature() : ZOVISpecObject_var();
  ZOVIMf3DBehavior2_var volume(oFeature.get());
  ZOVIMf3DBehavior_var behavior(oFeature.get());
  if (volume && SUCCEEDED(volume->IsAVolume()))
    oContext = 4;
  else if (behavior && SUCCEEDED(behavior->IsAShape()))
    oContext = 1;
  return S_OK;
}
