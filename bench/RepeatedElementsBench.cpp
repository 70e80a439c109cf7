// Lists that used to grow the work out of proportion: a dress-up given one edge N times, a pad of
// an outline of N curves, and feature lists repeating one element N times.
//
//   ChamferRepeatedEdge/N   a chamfer of one edge of a 10 mm cube listed N times (N = 1, 300,
//                           3000), created and updated; the repeats are merged, so it stays near
//                           the single edge's time
//   FilletRepeatedEdge/N    the same with a fillet of radius 1
//   OutlinePad/N            a pad 1 high of a strip closed by N short lines along its bottom side
//                           (N = 1000, 4000), the sketch made and the pad updated (a face on one
//                           simple loop is not put through OpenCASCADE's validity check, whose cost
//                           grows with the square of its edges)
//   FilletRepeatedLimit/N   a fillet of radius 2 on the bottom front edge of a 100 x 60 x 40 block
//                           limited by the plane x = 30 given N times (N = 1, 1000, 4000)
//   AlignRepeatedFace/N     the block's top face aligned on the plane z = 60, listed N times
//   ShellRepeatedSkin/N     the block shelled 2 inside, its top removed, its side x = 100 a skin of
//                           5 listed N times
//   ChamferRepeatedHoldCurve/N  a chamfer of the block's top front edge held at 30 degrees by the
//                           bottom front edge, given N times
//   The lists are merged in one pass before anything is built, so the build stays near the
//   single element's time; what grows is the storing of the N entries (a shell keeps a skin
//   feature for each).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIChamfer.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIShell.h"
#include "ZOVLudDatumElements.h"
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

// A 100 x 60 x 40 block, made before the timing starts.
struct Block {
  Block() {
    block = part.Pad(part.RectangleSketch(0, 0, 100, 60), 40);
    padfix::UpdateFailure(block);
  }
  ZOVISpecObject_var Face(double x, double y, double z) { return ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(x, y, z), 2); }
  ZOVISpecObject_var Edge(double x, double y, double z) { return ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(x, y, z), 1); }
  ZOVISpecObject_var Plane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal) {
    return ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(part.Container()), part.Factory(), iOrigin, iNormal);
  }
  padfix::PadPart part;
  ZOVISpecObject_var block;
};

// Times iBuild (the feature made with its repeated list and updated) on a new block each time.
template <class Build>
void OnBlock(benchmark::State& state, const char* iWhat, const Build& iBuild) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Block>();
    state.ResumeTiming();
    Report(state, iBuild(*scene, (int)state.range(0)), iWhat);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}

void FilletRepeatedLimit(benchmark::State& state) {
  OnBlock(state, "fillet", [](Block& b, int n) {
    ZOVListValZOVISpecObject_var edges;
    edges.Append(b.Edge(50, 0, 0));
    ZOVISpecObject_var fillet = b.part.PartFactory()->CreateSolidFillet(&edges, 0, 2.0, ZOVISpecObject_var());
    ZOVIEdgeFillet_var edit(fillet.get());
    const ZOVISpecObject_var plane = b.Plane(ZOVMathPoint(30, 0, 0), ZOVMathVector(1, 0, 0));
    for (int i = 1; edit && i <= n; ++i) {
      edit->AddLimitingElement(plane);
      edit->SetLimitingElementOrientation(i, 1);
    }
    return fillet;
  });
}

void AlignRepeatedFace(benchmark::State& state) {
  OnBlock(state, "align", [](Block& b, int n) {
    ZOVISpecObject_var align = b.part.PartFactory()->CreateAlign(b.Plane(ZOVMathPoint(0, 0, 60), ZOVMathVector(0, 0, 1)), 1);
    ZOVIPrtAlign_var edit(align.get());
    const ZOVISpecObject_var top = b.Face(10, 10, 40);
    for (int i = 0; edit && i < n; ++i) edit->AddRemoveFace(top);
    return align;
  });
}

void ShellRepeatedSkin(benchmark::State& state) {
  OnBlock(state, "shell", [](Block& b, int n) {
    ZOVListValZOVISpecObject_var faces;
    faces.Append(b.Face(50, 30, 40));
    ZOVISpecObject_var shell = b.part.PartFactory()->CreateShell(&faces, 2.0, 0.0);
    ZOVIShell_var edit(shell.get());
    const ZOVISpecObject_var side = b.Face(100, 30, 20);
    for (int i = 0; edit && i < n; ++i) edit->AddShellSkin(side, 5.0, 0.0);
    return shell;
  });
}

void ChamferRepeatedHoldCurve(benchmark::State& state) {
  OnBlock(state, "chamfer", [](Block& b, int n) {
    ZOVListValZOVISpecObject_var edges;
    edges.Append(b.Edge(50, 0, 40));
    ZOVISpecObject_var chamfer = b.part.PartFactory()->CreateChamfer(&edges, 0, 0, 1.0, 1.0, 0, ZOVISpecObject_var(), 0);
    ZOVIChamfer_var edit(chamfer.get());
    const ZOVISpecObject_var hold = b.Edge(50, 0, 0);
    for (int i = 0; edit && i < n; ++i) edit->SetHoldCurve(hold);
    if (edit) {
      edit->SetMode(4);
      edit->SetSecondValue(30);
    }
    return chamfer;
  });
}

}  // namespace

BENCHMARK(ChamferRepeatedEdge)->Arg(1)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(FilletRepeatedEdge)->Arg(1)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(OutlinePad)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK(FilletRepeatedLimit)->Arg(1)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AlignRepeatedFace)->Arg(1)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ShellRepeatedSkin)->Arg(1)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ChamferRepeatedHoldCurve)->Arg(1)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
