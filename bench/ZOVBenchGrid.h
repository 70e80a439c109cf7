// The grid the plate benchmarks place their N features on: 10 mm cells in rows of ceil(sqrt(N)),
// a 4 x 4 square centred in each.
#ifndef ZOVBenchGrid_h
#define ZOVBenchGrid_h

#include <cmath>

namespace benchgrid {

const double kCell = 10.0, kSquare = 4.0;

// Cells a row (and rows).
inline int Side(int iN) { return (int)std::ceil(std::sqrt((double)iN)); }

// Cell k's square: (x0, y0, x1, y1).
inline void Square(int iN, int iK, double oSquare[4]) {
  int side = Side(iN);
  double x = (iK % side) * kCell, y = (iK / side) * kCell, margin = (kCell - kSquare) / 2;
  oSquare[0] = x + margin;
  oSquare[1] = y + margin;
  oSquare[2] = x + margin + kSquare;
  oSquare[3] = y + margin + kSquare;
}

}  // namespace benchgrid

#endif
