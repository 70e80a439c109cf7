#include "ZOVPrtManipulationHandleServices.h"

#include <algorithm>
#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVIEdgeFillet.h"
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
#include "ZOVTopRibbonHomotopy.h"

namespace {

ZOVGeoFactory* GeometryOf(const ZOVISpecObject_var& iFeature, ZOVIPrtContainer_var* oContainer = nullptr) {
  if (!iFeature) return nullptr;
  ZOVIPrtContainer_var container(iFeature->GetFeatContainer().get());
  if (oContainer) *oContainer = container;
  return container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr;
}

double SquareDistance(const ZOVMathPoint& a, const ZOVMathPoint& b) {
  double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY(), dz = a.GetZ() - b.GetZ();
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

HRESULT ComputeCharacteristicPointOfAnEdge(const ZOVCell_var& iCell, ZOVMathPoint& oMiddle, ZOVMathPoint& oStart,
                                           ZOVMathPoint& oEnd) {
  if (!iCell || iCell->GetDimension() != 1 || !iCell->IsATypeOf(ZOVEdgeType)) return E_FAIL;
  const ZOVEdge* edge = static_cast<const ZOVEdge*>(iCell.get());
  ZOVCrvParam first, last;
  edge->GetVerticesParams(first, last);
  ZOVVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  if (start && end) {
    oStart = start->GetMathPoint();
    oEnd = end->GetMathPoint();
  }
  ZOVCrvParam middle;
  middle.SetParam(0.5, first, last);
  oMiddle = edge->EvalPoint(middle);
  return S_OK;
}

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
  ZOVRoxJournalList journal;
  ZOVTopData data(configuration, &journal);
  ZOVTry {
    ZOVConstantFilletTool tool(configuration, iRadius);
    if (iBody && ZOVVebbTopTools::IsARoxExactTopology(iBody.get()) &&
        ZOVVebbTopTools::IsARoxExactTopology(iEdge.get())) {
      std::unique_ptr<ZOVTopRibbonHomotopy> ribbon(
          ZOVTopCreateRibbonHomotopy(geometry, &data, iBody.get(), iEdge.get(), middle, &tool));
      if (ribbon) {
        ribbon->Run();
        // The section's boundary holds the ball's arc.
        if (ZOVBody* section = ribbon->GetResult()) {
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
  oDirection = ZOVMathVector(centre.GetX() - middle.GetX(), centre.GetY() - middle.GetY(), centre.GetZ() - middle.GetZ());
  return S_OK;
}

HRESULT RetrieveManipulationDirectionForEdgeFillet(const ZOVISpecObject_var& iFillet, const ZOVFace_var& iFace,
                                                   ZOVMathVector& oDirection, ZOVMathPoint& oPoint) {
  ZOVIEdgeFillet_var fillet(iFillet.get());
  ZOVIPrtContainer_var container;
  if (!fillet || !iFace || !GeometryOf(iFillet, &container)) return E_FAIL;
  const double radius = fillet->GetRadius();
  ZOVIShapeInOutAccess_var inOut(iFillet.get());
  ZOVBody_var body(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  ZOVMathPoint inside;
  if (!body || FAILED(iFace->GetInnerPoint(inside))) return E_FAIL;

  ZOVEdge* nearest = nullptr;
  double best = 0.0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(fillet->GetObjectsToFillet());
  for (int i = 1; objects && i <= objects->Size(); ++i) {
    std::unique_ptr<ZOVListPtrZOVEdge> chain(GetPropagation(container, (*objects)[i], ZOVPrtFilletPropagation(0), body, 0,
                                                            iFillet));
    for (int k = 1; chain && k <= chain->Size(); ++k) {
      ZOVMathPoint middle, start, end;
      if (FAILED(ComputeCharacteristicPointOfAnEdge(ZOVCell_var((*chain)[k]), middle, start, end))) continue;
      double d = SquareDistance(middle, inside);
      if (!nearest || d < best) {
        nearest = (*chain)[k];
        best = d;
      }
    }
  }
  if (!nearest) return E_FAIL;
  return ComputeArrowOriginDirection(iFillet, body, ZOVEdge_var(nearest), radius, oPoint, oDirection);
}

HRESULT ComputeFaceFilletEdgeProjection(const ZOVISpecObject_var& iFillet, const ZOVEdge_var& iEdge,
                                        const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVEdge& oEdges) {
  if (!ZOVIFaceFillet_var(iFillet.get()) || !iEdge) return E_FAIL;
  for (int i = 1; i <= iFaces.Size(); ++i) {
    if (!iFaces[i]) continue;
    ZOVListPtrZOVCell border;
    iFaces[i]->GetBorderCells(border);
    if (border.Locate(iEdge.get())) oEdges.Append(iEdge.get());
  }
  return S_OK;
}

HRESULT ComputeFaceFilletProjectedPoint(const ZOVISpecObject_var& iFillet, const ZOVMathPoint& iPoint,
                                        const ZOVListPtrZOVEdge& iEdges, ZOVMathPoint& oPoint) {
  ZOVGeoFactory* geometry = GeometryOf(iFillet);
  if (!geometry) return E_FAIL;
  ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFillet.get());
  bool found = false;
  for (int i = 1; i <= iEdges.Size(); ++i) {
    ZOVEdge* edge = iEdges[i];
    ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve) continue;
    ZOVCrvParam first, last;
    edge->GetVerticesParams(first, last);
    const double low = std::min(first.GetParam(), last.GetParam()), high = std::max(first.GetParam(), last.GetParam());
    ZOVTry {
      ZOVProjectionPtCrv projection(geometry, configuration, iPoint, curve);
      projection.Run();
      for (int k = 1; k <= projection.GetNumberOfPoints(); ++k) {
        ZOVCrvParam t;
        ZOVPoint* foot = projection.GetPoint(k);
        if (SUCCEEDED(projection.GetParam(k, t)) && foot && t.GetParam() >= low && t.GetParam() <= high) {
          oPoint = foot->GetMathPoint();
          found = true;
        }
        if (foot) geometry->Remove(foot);
      }
    }
    ZOVCatch(ZOVError, err) { err->Flush(); }
    ZOVEndTry;
  }
  if (configuration) configuration->Release();
  return found ? S_OK : E_FAIL;
}

namespace {

// The faces a support reference names on the fillet's result, each once; empty when it names none.
void FacesOfSupport(const ZOVIMfBRep_var& iSupport, const ZOVISpecObject_var& iFillet, ZOVListPtrZOVCell& ioFaces) {
  if (!iSupport) return;
  ZOVListPtrZOVCell* cells = nullptr;
  ZOVTry { cells = iSupport->GetCells(iFillet); }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  std::unique_ptr<ZOVListPtrZOVCell> owned(cells);
  // The decoded cells come with a reference of their own; the result's body keeps them.
  for (int i = 1; cells && i <= cells->Size(); ++i) {
    ZOVCell* cell = (*cells)[i];
    if (!cell) continue;
    if (cell->GetDimension() == 2 && !ioFaces.Locate(cell)) ioFaces.Append(cell);
    cell->Release();
  }
}

}  // namespace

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
  const double length2 = ab * ab, s = length2 > 0.0 ? (ap * ab) / length2 : 0.0;
  const ZOVMathPoint q(a.GetX() + s * ab.GetX(), a.GetY() + s * ab.GetY(), a.GetZ() + s * ab.GetZ());
  oPoint = q;
  oDirection = ZOVMathVector(q.GetX() - p.GetX(), q.GetY() - p.GetY(), q.GetZ() - p.GetZ());
  return S_OK;
}
