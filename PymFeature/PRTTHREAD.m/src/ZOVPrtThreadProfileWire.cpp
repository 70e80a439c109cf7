// Profiles of symbolic threads: polygons joined by the older wire operator, filled on their plane.
#include "ZOVPrtThreadProfileWire.h"

#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVGeoParams.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"

// Builds profile geometry in two stages: point lists or point pairs become line curves and then a
// wire body, and a wire body plus a plane becomes a filled face. Each operator is held in a
// unique_ptr and its result is fetched after Run, before the operator is destroyed at scope end.
// Curves and intermediate bodies are handed back beside the final result, so the caller can reach
// everything that was created. A null factory gives an empty result.
ZOVBody_var ZOVPrtThreadProfileWire::MakeClosed(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                const std::vector<ZOVMathPoint>& iPoints, int iSetting,
                                                std::vector<ZOVCurve*>& oLines) {
  oLines.clear();
  ZOVBody_var wire;
  if (!iFactory || iPoints.size() < 2) return wire;
  // The modulo closes the loop: with four points, i = 3 joins point 3 to point 0. Callers should
  // therefore not repeat the first point at the end, which would add a zero-length line.
  for (size_t i = 0; i < iPoints.size(); ++i)
    oLines.push_back(iFactory->CreateLine(iPoints[i], iPoints[(i + 1) % iPoints.size()]));
  std::unique_ptr<ZOVTopOldWire> op(
      ZOVCreateTopOldWire(iFactory, iTopData, (int)oLines.size(), oLines.data(), nullptr, nullptr));
  // On this return oLines still holds the created curves, so an empty wire does not imply an empty
  // list.
  if (!op) return wire;
  if (iSetting) op->SetTolerantJunction();
  op->Run();
  wire = op->GetResult();
  return wire;
}

// Single-line, open counterpart of MakeClosed; oLine is reset first, so it is null when the
// factory is missing.
ZOVBody_var ZOVPrtThreadProfileWire::MakeSegment(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathPoint& iFrom,
                                                 const ZOVMathPoint& iTo, ZOVCurve*& oLine) {
  oLine = nullptr;
  ZOVBody_var wire;
  if (!iFactory) return wire;
  oLine = iFactory->CreateLine(iFrom, iTo);
  ZOVCurve* curves[1] = {oLine};
  std::unique_ptr<ZOVTopOldWire> op(ZOVCreateTopOldWire(iFactory, iTopData, 1, curves, nullptr, nullptr));
  if (!op) return wire;
  op->Run();
  wire = op->GetResult();
  return wire;
}

ZOVPrtThreadProfileWire::Filling ZOVPrtThreadProfileWire::FillOnPlane(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                      const ZOVMathPlane& iPlane, ZOVBody* iWire,
                                                                      ZOVGeoFactory* iPlaneFactory) {
  Filling made;
  if (!iFactory || !iWire) return made;
  // Only the plane can go into the separate factory; the skin, laid-down wire and face operators
  // all use iFactory.
  made.plane = (iPlaneFactory ? iPlaneFactory : iFactory)->CreatePlane(iPlane);
  ZOVSurLimits limits;
  made.plane->GetLimits(limits);
  {
    std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(iFactory, iTopData, made.plane, limits));
    skin->Run();
    made.skin = skin->GetResult();
  }
  // The fill uses the laid-down wire when there is one, and otherwise falls back to the wire as
  // passed in.
  ZOVBody* wire = iWire;
  if (made.skin) {
    std::unique_ptr<ZOVTopLayDown> layDown(ZOVCreateTopLayDown(iFactory, iTopData, iWire, made.skin));
    layDown->Run();
    made.laidDown = layDown->GetResult();
    if (made.laidDown) wire = made.laidDown;
  }
  std::unique_ptr<ZOVShellFromClosedWire> fill(ZOVCreateShellFromClosedWire(iFactory, iTopData, wire, made.plane));
  fill->Run();
  made.face = fill->GetResult();
  return made;
}
