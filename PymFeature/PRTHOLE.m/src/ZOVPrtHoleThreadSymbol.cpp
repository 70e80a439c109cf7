// The section of a threaded hole's symbolic thread.
#include "ZOVPrtHoleThreadSymbol.h"

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
}

bool ZOVPrtComputeThreadSymbolSection(const ZOVPrtThreadSymbolInput& iIn, ZOVPrtThreadSymbolSection& oSection) {
  // Reset before the first test, so a false return leaves the section at its defaults, without
  // points.
  oSection = ZOVPrtThreadSymbolSection();
  const double Dt = iIn.threadDiameter, Dh = iIn.diameter, Ll = iIn.depth;
  double Lt = iIn.threadDepth;
  if (Dt == 0.0 || Lt == 0.0 || Dh >= Dt) return false;

  // A hole tilted on its sketch: the thread starts higher, where its radius meets the sketch plane.
  const double h = iIn.type == 1 ? iIn.taperAngle * kPi / 360.0 : 0.0, s = h < 0.0 ? -1.0 : 1.0, th = std::tan(h);
  // The taper angle is that of the full cone, so 60 gives h = 30 degrees. With anchor 0 the
  // diameter holds at the bottom: a hole 10 deep with Dt 10 starts at radius 5 + 0.577 * 10 =
  // 10.77.
  double r0 = iIn.anchor == 0 ? Dt / 2.0 + s * th * Ll : Dt / 2.0, c = 0.0;
  if (iIn.tilt != 0.0 && iIn.type == 0) {
    c = std::fabs(std::tan(iIn.tilt) * Dt / 2.0);
  } else if (iIn.tilt != 0.0 && iIn.type == 1) {
    const double g = kPi - iIn.tilt;
    c = std::fabs(std::sin(g) * r0 * std::cos(h) / std::cos(g + h));
    r0 += s * th * c;
  }
  if (iIn.startShortens) Lt -= c;

  // Where the counter part reaches the thread diameter, and how deep the counter part is.
  double z0 = 0.0, counter = 0.0;
  switch (iIn.type) {
    case 2:
      counter = iIn.counterBoredDepth;
      if (iIn.anchor == 0) oSection.shift = iIn.counterBoredDepth;
      break;
    case 3: {
      double beta = iIn.counterSunkAngle * kPi / 360.0, d = iIn.counterSunkDepth;
      if (iIn.counterSunkMode == 1) {
        if (d == 0.0) return false;
        beta = std::atan((iIn.counterSunkDiameter - Dh) / (2.0 * d));
      } else if (iIn.counterSunkMode == 2) {
        if (std::tan(beta) == 0.0) return false;
        d = (iIn.counterSunkDiameter - Dh) / (2.0 * std::tan(beta));
      } else if (iIn.counterSunkMode != 0) {
        return false;
      }
      if (std::tan(beta) == 0.0) return false;
      // The cone narrows with depth: with d 5, beta 45 degrees, Dt 12 and Dh 10 it is as wide as
      // the thread at depth 5 - 2 / 2 = 4.
      z0 = d - (Dt - Dh) / (2.0 * std::tan(beta));
      break;
    }
    case 4: {
      const double t = 2.0 * std::tan(iIn.counterDrilledAngle * kPi / 360.0);
      if (t == 0.0) return false;
      // Dh cancels out, which leaves (counter diameter - Dt) / t: 20, 12 and a cone of 90 degrees
      // give 8 / 2 = 4.
      const double w = (iIn.counterDrilledDiameter - Dh) / t - (Dt - Dh) / t;
      if (iIn.anchor == 1) {
        z0 = w;
        counter = iIn.counterDrilledDepth;
      } else if (iIn.counterDrilledSunk == 1) {
        oSection.shift = iIn.counterDrilledDepth;
        counter = iIn.counterDrilledDepth;
      } else {
        z0 = w + iIn.counterDrilledDepth;
      }
      break;
    }
    default:
      break;
  }

  z0 -= c;

  // The thread ends flat, without a run-out, when it stops at the hole's bottom within tolerance,
  // counter part deducted or not, or when mode 4 asks for it.
  const bool four = std::fabs(Lt - Ll) <= iIn.tolerance || std::fabs(Lt - (Ll - counter)) <= iIn.tolerance || iIn.mode == 4;
  auto clamp = [&](double iLr) { return iLr > Ll && Ll > Lt ? Ll : iLr; };
  auto& p = oSection.points;
  if (iIn.type != 1) {
    oSection.endOnThread = {Dt / 2.0, Lt};
    oSection.endOnDrill = {Dh / 2.0, Lt};
    if (four) {
      p = {{Dt / 2.0, z0}, {Dt / 2.0, Lt}, {0.0, Lt}, {0.0, z0}};
    } else {
      // The run-out closes from thread to drill at 30 degrees to the axis, so Dt 12 and Dh 10 end
      // it 1.73 below Lt. Mode 1 makes it a flat step at Lt.
      const double Lr = clamp(iIn.mode == 1 ? Lt : Lt + std::sqrt(3.0) * (Dt - Dh) / 2.0);
      p = {{Dt / 2.0, z0}, {Dt / 2.0, Lt}, {Dh / 2.0, Lr}, {0.0, Lr}, {0.0, z0}};
    }
    return true;
  }

  // Tapered: the radius follows the taper, given at the bottom (anchor 0) or at the top (1).
  auto radiusAtThreadEnd = [&](double iDiameter) {
    return iIn.anchor == 0 ? iDiameter / 2.0 + s * th * std::fabs(Ll - Lt) : iDiameter / 2.0 - s * th * std::fabs(Lt);
  };
  const double rt = radiusAtThreadEnd(Dt);
  oSection.endOnThread = {rt, Lt};
  if (four) {
    oSection.endOnDrill = {rt, Lt};
    p = {{r0, z0}, {rt, Lt}, {0.0, Lt}, {0.0, z0}};
    return true;
  }
  const double rta = std::fabs(rt), rd = std::fabs(radiusAtThreadEnd(Dh)), rho = std::fabs(rd - rta);
  // As h nears 0 both forms tend to 1.73 * rho, the run-out of a straight hole.
  const double u = s > 0.0 ? std::sin(kPi / 3.0 - h) * rho * std::cos(h) / std::sin(kPi / 6.0)
                           : std::cos(kPi / 6.0 - h) * rho * std::cos(h) / std::cos(kPi / 3.0);
  const double Lr = iIn.mode == 1 ? Lt : Lt + u;
  const double r3 = s > 0.0 ? rta - (rho + u * th) : rta - (rho - u * th);
  oSection.endOnDrill = {rd, Lt};
  p = {{r0, z0}, {rta, Lt}, {r3, Lr}, {0.0, clamp(Lr)}, {0.0, 0.0}};
  return true;
}
