#ifndef ZOVPrtHoleThreadSymbol_h
#define ZOVPrtHoleThreadSymbol_h
// The section of a threaded hole's symbolic thread: the zone filled up to the thread diameter from
// where the counter part reaches that diameter down to the thread depth, with a 30 degree run-out
// to the drill diameter when the thread stops short of the hole's bottom. Points (r, z): r from
// the axis, z along the hole's direction from its origin moved by `shift`.
#include <utility>
#include <vector>

struct ZOVPrtThreadSymbolInput {
  int type = 0;    // 0 simple, 1 tapered, 2 counterbored, 3 countersunk, 4 counterdrilled
  int anchor = 0;  // 0 the diameter is the bottom's (tapered) or the counter part is on top, 1 the top's
  int mode = 0;    // 1 no run-out, 4 always the four-point section
  double threadDiameter = 0.0, threadDepth = 0.0, diameter = 0.0, depth = 0.0;
  double taperAngle = 0.0;  // degrees
  double counterBoredDepth = 0.0;
  int counterSunkMode = 0;  // 0 depth and angle, 1 depth and diameter, 2 angle and diameter
  double counterSunkDepth = 0.0, counterSunkAngle = 0.0, counterSunkDiameter = 0.0;
  double counterDrilledDiameter = 0.0, counterDrilledDepth = 0.0, counterDrilledAngle = 0.0;
  int counterDrilledSunk = 0;  // 1: a countersink of its own below the counterdrill
  double tolerance = 1e-3;
  bool startShortens = false;  // the thread's depth counts from the sketch plane, not from its raised start
  double tilt = 0.0;  // radians between the direction of a simple or tapered hole and its sketch's normal
};

struct ZOVPrtThreadSymbolSection {
  std::vector<std::pair<double, double>> points;  // closed by the last point back to the first
  double shift = 0.0;
  std::pair<double, double> endOnThread, endOnDrill;  // where the thread ends, on each radius
};

// False when the hole has no symbol: no thread, a thread no wider than the drill, or a counter
// part of no angle.
bool ZOVPrtComputeThreadSymbolSection(const ZOVPrtThreadSymbolInput& iIn, ZOVPrtThreadSymbolSection& oSection);

#endif
