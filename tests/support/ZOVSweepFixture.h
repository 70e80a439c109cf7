// The bent path and the start section the rib tests sweep along: 20 along X, a quarter turn of
// radius 10, 20 along Y, from the origin; the section sketch in the plane x = 0 (u along Y, v along Z).
// A slot along the top of a plate.
#ifndef ZOVSweepFixture_h
#define ZOVSweepFixture_h
#include "ZOVIRib.h"
#include "ZOVISlot.h"
#include "ZOVISweep.h"
#include "ZOVPadFixture.h"

namespace sweepfix {

constexpr double kPi = 3.14159265358979323846;
const double kPathLength = 40 + 5 * kPi;

inline ZOVISketch_var Path(padfix::PadPart& iPart) {
  ZOVISketch_var s = iPart.Sketch();
  padfix::Line(s, 0, 0, 20, 0);
  double c[2] = {20, 10};
  padfix::Draw(s)->CreateCircle(c, 10, -90, 0);
  padfix::Line(s, 30, 10, 30, 30);
  return s;
}

inline ZOVISketch_var Section(padfix::PadPart& iPart) {
  return iPart.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
}

inline ZOVISweep_var Rib(padfix::PadPart& iPart, const ZOVISpecObject_var& iSection, const ZOVISpecObject_var& iPath) {
  ZOVISpecObject_var f = iPart.PartFactory()->CreateRib(iSection, iPath);
  return ZOVISweep_var(ZOVIRib_var(f.get()).get());
}

// A slot of a disc of radius 4 about y = 30, z = 20 (the top of a plate 20 thick), drawn at x = 10,
// along the path.
inline ZOVISweep_var TopSlot(padfix::PadPart& iPart, const ZOVISketch_var& iPath) {
  ZOVISketch_var section = iPart.Sketch(ZOVMathPoint(10, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(section, 30, 20, 4);
  ZOVISpecObject_var f = iPart.PartFactory()->CreateSlot(ZOVISpecObject_var(section.get()), ZOVISpecObject_var(iPath.get()));
  return ZOVISweep_var(ZOVISlot_var(f.get()).get());
}

}  // namespace sweepfix

#endif
