#include "ZOVPrtManipulationHandleServices.h"

#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVIEdgeFillet.h"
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
