// A segment's edges on a cylinder seen along a direction across its axis: by the projection operator,
// and by sweeping the segment into a band along the direction and intersecting it with the cylinder.
#include <benchmark/benchmark.h>

#include "ZOVBenchShapes.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopDirProjection.h"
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

void Projection(benchmark::State& state) {
  ZOVGeoFactory_var f;
  f.Attach(ZOVGeoFactory::Create());
  ZOVBody* cylinder = Cylinder(f);
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    ZOVBody* wire = Polyline(f, {ZOVMathPoint(2, -30, 5), ZOVMathPoint(2, -30, 15)}, false);
    ZOVBody* r = RunAndTake(ZOVCreateTopDirProjection(f, &td, wire, cylinder, ZOVMathVector(0, 1, 0)));
    benchmark::DoNotOptimize(r);
    f->Remove(r);
    f->Remove(wire);
  }
}

void Band(benchmark::State& state) {
  ZOVGeoFactory_var f;
  f.Attach(ZOVGeoFactory::Create());
  ZOVBody* cylinder = Cylinder(f);
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    ZOVBody* wire = Polyline(f, {ZOVMathPoint(2, -30, 5), ZOVMathPoint(2, -30, 15), ZOVMathPoint(2, 30, 15), ZOVMathPoint(2, 30, 5)}, true);
    ZOVBody* band = RunAndTake(ZOVCreateShellFromClosedWire(f, &td, wire, nullptr));
    ZOVBody* r = RunAndTake(ZOVCreateTopIntersect(f, &td, band, cylinder));
    benchmark::DoNotOptimize(r);
    for (ZOVBody* b : {r, band, wire}) f->Remove(b);
  }
}

}  // namespace

BENCHMARK(Projection)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Band)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
