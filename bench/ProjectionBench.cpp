// A segment's edges on a cylinder seen along a direction across its axis: by the projection operator,
// and by sweeping the segment into a band along the direction and intersecting it with the cylinder.
#include <benchmark/benchmark.h>

#include <vector>

#include "ZOVBenchShapes.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopProject.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopRevol.h"

namespace {

using benchshapes::RunAndTake;

ZOVBody* Polyline(ZOVGeoFactory* f, const std::vector<ZOVMathPoint>& pts, bool closed) {
  ZOVListPtrZOVCurve curves;
  for (size_t i = 0; i + (closed ? 0 : 1) < pts.size(); ++i) curves.Append(f->CreateLine(pts[i], pts[(i + 1) % pts.size()]));
  return RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
}

// Solid cylinder of radius 5 about z, 20 high.
ZOVBody* Cylinder(ZOVGeoFactory* f) {
  ZOVBody* section = Polyline(f, {ZOVMathPoint(0, 0, 0), ZOVMathPoint(5, 0, 0), ZOVMathPoint(5, 0, 20), ZOVMathPoint(0, 0, 20)}, true);
  const ZOVMathAxis axis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  return RunAndTake(ZOVCreateTopRevol(f, nullptr, section, axis, 0.0, 360.0));
}

// Runs iMake (the segment's edges on the cylinder, in bodies to remove) once per iteration.
template <class Make>
void Measure(benchmark::State& state, Make iMake) {
  ZOVGeoFactory_var f;
  f.Attach(ZOVGeoFactory::Create());
  ZOVBody* cylinder = Cylinder(f);
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    for (ZOVBody* b : iMake(f.get(), &td, cylinder)) {
      benchmark::DoNotOptimize(b);
      f->Remove(b);
    }
  }
}

void Projection(benchmark::State& state) {
  Measure(state, [](ZOVGeoFactory* f, ZOVTopData* td, ZOVBody* cylinder) {
    ZOVBody* wire = Polyline(f, {ZOVMathPoint(2, -30, 5), ZOVMathPoint(2, -30, 15)}, false);
    ZOVBody* r = RunAndTake(ZOVCreateTopProject(f, td, wire, cylinder, ZOVMathVector(0, 1, 0)));
    return std::vector<ZOVBody*>{r, wire};
  });
}

void Band(benchmark::State& state) {
  Measure(state, [](ZOVGeoFactory* f, ZOVTopData* td, ZOVBody* cylinder) {
    ZOVBody* wire = Polyline(
        f, {ZOVMathPoint(2, -30, 5), ZOVMathPoint(2, -30, 15), ZOVMathPoint(2, 30, 15), ZOVMathPoint(2, 30, 5)}, true);
    ZOVBody* band = RunAndTake(ZOVCreateShellFromClosedWire(f, td, wire, nullptr));
    ZOVBody* r = RunAndTake(ZOVCreateTopIntersect(f, td, band, cylinder));
    return std::vector<ZOVBody*>{r, band, wire};
  });
}

}  // namespace

BENCHMARK(Projection)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Band)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
