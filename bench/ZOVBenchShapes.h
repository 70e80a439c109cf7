// Shapes the benchmarks make through the platform's operators: an operator run and its result
// taken, and a rectangular face.
#ifndef ZOVBenchShapes_h
#define ZOVBenchShapes_h
#include <memory>

#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"

namespace benchshapes {

template <class Op>
ZOVBody* RunAndTake(Op* op) {
  std::unique_ptr<Op> keep(op);
  op->Run();
  return op->GetResult();
}

inline ZOVBody* RectangleFace(ZOVGeoFactory* f, double x0, double y0, double x1, double y1, double z) {
  ZOVListPtrZOVCurve curves;
  ZOVMathPoint p[4] = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  for (int i = 0; i < 4; ++i) curves.Append(f->CreateLine(p[i], p[(i + 1) % 4]));
  ZOVBody* wire = RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  return RunAndTake(ZOVCreateShellFromClosedWire(f, nullptr, wire, nullptr));
}

}  // namespace benchshapes

#endif
