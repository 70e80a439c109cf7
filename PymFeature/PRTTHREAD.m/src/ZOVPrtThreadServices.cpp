// The revolved bodies of threaded zones.
#include "ZOVPrtThreadServices.h"

#include <cmath>
#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVMathPlane.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopThreadVolume.h"

ZOVPrtThreadServices::~ZOVPrtThreadServices() = default;

void ZOVPrtThreadServices::ComputeProfile(double iLength, double iD6, double iD7, double iSupportLength, int iBuildFlag,
                                          double iTolerance, double oPoints[5][2], int& oCount) {
  const double r6 = iD6 / 2.0, r7 = iD7 / 2.0, L = iLength, L8 = iSupportLength;
  const bool runOut = iBuildFlag != 4 && std::fabs(L) < std::fabs(L8) && std::fabs(L - L8) > iTolerance;
  auto set = [&](int i, double u, double v) {
    oPoints[i][0] = u;
    oPoints[i][1] = v;
  };
  set(0, r6, 0.0);
  set(1, r6, L);
  if (runOut) {
    double end = iBuildFlag == 1 ? L : L + std::fabs(r6 - r7) * std::sqrt(3.0);
    if (end - L8 > iTolerance && L8 + iTolerance > L) end = L8;
    set(2, r7, end);
    if (iBuildFlag == 2) {
      set(3, r7, 0.0);
      oCount = 4;
    } else {
      set(3, 0.0, end);
      set(4, 0.0, 0.0);
      oCount = 5;
    }
    return;
  }
  if (iBuildFlag == 2) {
    set(2, r7, L);
    set(3, r7, 0.0);
  } else {
    set(2, 0.0, L);
    set(3, 0.0, 0.0);
  }
  oCount = 4;
}

ZOVBody_var ZOVPrtThreadServices::CreateProfileAndRevol(ZOVGeoFactory* iFactory, const ZOVMathVector& iAxis,
                                                        const ZOVMathPoint& iOrigin, const ZOVMathDirection& iRadial,
                                                        double iLength, double iD6, double iD7, double iSupportLength,
                                                        int iBuildFlag, ZOVMathPoint* oThreadEnd,
                                                        ZOVMathPoint* oSupportEnd) {
  if (!iFactory) return ZOVBody_var();
  ZOVMathVector v = iAxis;
  if (v.Normalize() != 0) v = ZOVMathVector(1.0, 0.0, 0.0);
  // The radial direction made perpendicular to the axis.
  ZOVMathVector u = ZOVMathVector(iRadial) - (ZOVMathVector(iRadial) * v) * v;
  if (u.Normalize() != 0) u = ZOVMathPlane(iOrigin, v).GetFirstDirection();
  const double tol = ZOVToleranceServices(iFactory).GetToleranceForLengthes(2);
  double points[5][2];
  int count = 0;
  ComputeProfile(iLength, iD6, iD7, iSupportLength, iBuildFlag, tol, points, count);
  auto at = [&](int i) { return iOrigin + points[i][0] * u + points[i][1] * v; };
  if (oThreadEnd) *oThreadEnd = at(1);
  if (oSupportEnd) *oSupportEnd = iOrigin + (iD7 / 2.0) * u + iLength * v;

  std::vector<std::pair<double, double>> corners;
  for (int i = 0; i < count; ++i) corners.emplace_back(points[i][0], points[i][1]);
  try {
    std::unique_ptr<ZOVTopThreadVolume> volume(
        ZOVCreateTopThreadVolume(iFactory, nullptr, ZOVMathAxis(iOrigin, u, v ^ u, v), corners));
    if (!volume) return ZOVBody_var();
    volume->Run();
    return ZOVBody_var(volume->GetResult());
  } catch (ZOVError* e) {
    e->Flush();
    return ZOVBody_var();
  }
}
