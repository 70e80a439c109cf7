// Lists that used to grow the work out of proportion: a dress-up given one edge N times, and a pad
// of an outline of N curves.
//
//   ChamferRepeatedEdge/N   a chamfer of one edge of a 10 mm cube listed N times (N = 1, 300,
//                           3000), created and updated; the repeats are merged, so it stays near
//                           the single edge's time
//   FilletRepeatedEdge/N    the same with a fillet of radius 1
//   OutlinePad/N            a pad 1 high of a strip closed by N short lines along its bottom side
//                           (N = 1000, 4000), the sketch made and the pad updated (a face on one
//                           simple loop is not put through OpenCASCADE's validity check, whose cost
//                           grows with the square of its edges)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVPadFixture.h"

namespace {

// A cube and its top front edge selected N times anew.
struct RepeatedEdge {
  explicit RepeatedEdge(int iN) {
    cube = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
    padfix::UpdateFailure(cube);
    for (int i = 0; i < iN; ++i) edges.Append(ZOVMfCreateBRepNearPoint(cube, ZOVMathPoint(5, 0, 10), 1));
  }
  padfix::PadPart part;
  ZOVISpecObject_var cube;
  ZOVListValZOVISpecObject_var edges;
};

void Report(benchmark::State& state, const ZOVISpecObject_var& iFeature, const char* iWhat) {
  const std::string key = iFeature ? padfix::UpdateFailure(iFeature).key : std::string("not created");
  if (!key.empty()) state.SkipWithError((std::string(iWhat) + " not made: " + key).c_str());
}

void ChamferRepeatedEdge(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<RepeatedEdge>((int)state.range(0));
    state.ResumeTiming();
    ZOVISpecObject_var chamfer =
        scene->part.PartFactory()->CreateChamfer(&scene->edges, 0, 0, 1.0, 1.0, 0, ZOVISpecObject_var(), 0);
    Report(state, chamfer, "chamfer");
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}

void FilletRepeatedEdge(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<RepeatedEdge>((int)state.range(0));
    state.ResumeTiming();
    ZOVISpecObject_var fillet = scene->part.PartFactory()->CreateSolidFillet(&scene->edges, 0, 1.0, ZOVISpecObject_var());
    Report(state, fillet, "fillet");
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}

void OutlinePad(benchmark::State& state) {
  const int n = (int)state.range(0);
  const double step = 0.01, length = n * step;
  for (auto _ : state) {
    padfix::PadPart part;
    ZOVISketch_var sketch = part.Sketch();
    for (int i = 0; i < n; ++i) padfix::Line(sketch, i * step, 0, (i + 1) * step, 0);
    padfix::Line(sketch, length, 0, length, 5);
    padfix::Line(sketch, length, 5, 0, 5);
    padfix::Line(sketch, 0, 5, 0, 0);
    Report(state, part.Pad(sketch, 1), "pad");
  }
}

}  // namespace

BENCHMARK(ChamferRepeatedEdge)->Arg(1)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(FilletRepeatedEdge)->Arg(1)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(OutlinePad)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
