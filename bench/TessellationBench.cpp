// Polyhedral copies of a cylinder r 50 h 50 at finer and finer sags: the copy's triangles are sewn
// one by one, so the time per triangle should stay about the same as their number grows.
#include <benchmark/benchmark.h>

#include "ZOVPadFixture.h"
#include "ZOVPolyhedralServices.h"

namespace {

void PolyhedralCopyOfACylinder(benchmark::State& state) {
  padfix::PadPart part;
  ZOVISketch_var s = part.Sketch();
  padfix::Circle(s, 0, 0, 50);
  ZOVISpecObject_var pad = part.Pad(s, 50);
  if (pad->Update(NULL_var) != 0) {
    state.SkipWithError("the pad failed");
    return;
  }
  ZOVBody* body = padfix::BodyOut(pad);
  const double sag = state.range(0) / 1000.0;
  int triangles = 0;
  for (auto _ : state) {
    ZOVBody* copy = ZOVCreatePolyhedralCopy(part.Factory(), body, sag, 20.0);
    if (!copy) {
      state.SkipWithError("no copy");
      return;
    }
    triangles = copy->GetNbCells(2);
    part.Factory()->Remove(copy);
  }
  state.counters["triangles"] = triangles;
  state.counters["per_triangle"] =
      benchmark::Counter(static_cast<double>(triangles) * state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Sags in micrometres.
BENCHMARK(PolyhedralCopyOfACylinder)->Arg(1000)->Arg(250)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
