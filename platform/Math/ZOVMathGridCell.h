// Index of the grid cell holding a coordinate, for hashing points into cells of a given size.
// Coordinates far beyond any model (or not numbers) fall into the outermost cells instead of
// overflowing the index: a cell is only a candidate filter, the distance test stays exact.
#ifndef ZOVMathGridCell_h
#define ZOVMathGridCell_h

#include <cmath>

inline long long ZOVMathGridCell(double iCoordinate, double iCellSize) {
  constexpr double kOutermost = 4.0e18;  // below 2^63, with room for neighbour offsets
  const double c = std::floor(iCoordinate / iCellSize);
  if (!(c == c)) return 0;
  if (c > kOutermost) return static_cast<long long>(kOutermost);
  if (c < -kOutermost) return -static_cast<long long>(kOutermost);
  return static_cast<long long>(c);
}

#endif
