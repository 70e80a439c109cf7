// Services asked of every feature of a body of N pads: the checker entries of each (its master
// feature), the order of each against the first one, and whether they move as one block; and the
// explosion of a row of N pads into copies; the N hold curves of a chamfer. Per feature (per
// instance, per curve) the time should stay about the same as N grows, apart from the position
// lookups among the body's children.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVIHixUERobotTransformationServices.h"
#include "ZOVIJubQelCheckerInfos.h"
#include "ZOVPadFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIChamfer.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVPrtHoldCurveServices.h"
#include "ZOVPrtMoveValidityServices.h"

namespace {

std::vector<ZOVISpecObject_var> Pads(padfix::PadPart& ioPart, int iCount) {
  std::vector<ZOVISpecObject_var> pads;
  for (int i = 0; i < iCount; ++i) pads.push_back(ioPart.Pad(ioPart.RectangleSketch(20.0 * i, 0, 10, 10), 5));
  return pads;
}

void PerFeature(benchmark::State& state, size_t iCount) {
  state.counters["per_feature"] = benchmark::Counter(static_cast<double>(iCount) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CheckerEntriesOfEveryFeature(benchmark::State& state) {
  padfix::PadPart part;
  std::vector<ZOVISpecObject_var> pads = Pads(part, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const ZOVISpecObject_var& p : pads) {
      ZOVListValZOVBaseUnknown_var entries;
      ZOVIJubQelCheckerInfos_var(p.get())->GetJubQelCheckerEntries(entries);
      benchmark::DoNotOptimize(entries.Size());
    }
  }
  PerFeature(state, pads.size());
}
BENCHMARK(CheckerEntriesOfEveryFeature)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void OrderOfEveryFeatureAfterTheFirst(benchmark::State& state) {
  padfix::PadPart part;
  std::vector<ZOVISpecObject_var> pads = Pads(part, static_cast<int>(state.range(0)));
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEHixUERobotTransformationServices");
  ZOVIHixUERobotTransformationServices_var services(made);
  if (made) made->Release();
  if (!services) {
    state.SkipWithError("no services");
    return;
  }
  for (auto _ : state) {
    for (const ZOVISpecObject_var& p : pads) {
      bool after = false;
      services->IsFeatureAfter(pads.front(), p, after);
      benchmark::DoNotOptimize(after);
    }
  }
  PerFeature(state, pads.size());
}
BENCHMARK(OrderOfEveryFeatureAfterTheFirst)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void MoveValidityOfEveryFeature(benchmark::State& state) {
  padfix::PadPart part;
  std::vector<ZOVISpecObject_var> pads = Pads(part, static_cast<int>(state.range(0)));
  ZOVListValZOVISpecObject_var inputs;
  for (const ZOVISpecObject_var& p : pads) inputs.Append(p);
  for (auto _ : state) benchmark::DoNotOptimize(ZOVPrtMoveValidityServices::CheckInputValidity(inputs, ZOVISpecObject_var()));
  PerFeature(state, pads.size());
}
BENCHMARK(MoveValidityOfEveryFeature)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// A row of N instances of a 10 x 10 pad exploded; the part is made again, untimed, for each run.
void ExplodeARowOfInstances(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto part = std::make_unique<padfix::PadPart>();
    ZOVISpecObject_var pad = part->Pad(part->RectangleSketch(0, 0, 10, 10), 5);
    ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part->Container()))
                               ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var xy;
    datum->GetPlaneElement(xy);
    ZOVISpecObject_var pattern = part->PartFactory()->CreateRectPatt(pad, xy, xy, true, true, count, 1, 20, 20, 1, 1, 0);
    ZOVISpecObject_var insertion = pattern;
    ZOVListValZOVISpecObject_var copies;
    state.ResumeTiming();
    if (FAILED(ZOVPrtExplodeServices::ExplodePattern(pattern, insertion, copies)) || copies.Size() != 2 * (count - 1)) {
      state.SkipWithError("explosion failed");
      return;
    }
    state.PauseTiming();
    copies = ZOVListValZOVISpecObject_var();
    pattern = insertion = xy = pad = ZOVISpecObject_var();
    datum = ZOVISketch_var();
    part.reset();
    state.ResumeTiming();
  }
  PerFeature(state, static_cast<size_t>(count));
}
BENCHMARK(ExplodeARowOfInstances)->Arg(25)->Arg(100)->Arg(400)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

// The hold curves of a chamfer on a block's top front edge, N of them alternating between an edge
// of the front face and one of the top face: their crossing edges and side, per hold curve.
void HoldCurveDataPerCurve(benchmark::State& state) {
  padfix::PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  block->Update(NULL_var);
  ZOVListValZOVISpecObject_var ribbon;
  ribbon.Append(ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(10, 0, 5), 1));
  ZOVISpecObject_var chamfer =
      part.PartFactory()->CreateChamfer(&ribbon, 0, 0, 2, 1, 0, ZOVISpecObject_var(), 0);
  if (!chamfer || chamfer->Update(NULL_var) != 0) {
    state.SkipWithError("no chamfer");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    ZOVIChamfer_var(chamfer.get())
        ->SetHoldCurve(ZOVMfCreateBRepNearPoint(block, i % 2 ? ZOVMathPoint(10, 10, 5) : ZOVMathPoint(10, 0, 0), 1));
  for (auto _ : state) {
    int face = 0;
    ZOVListPtrZOVEdge edges;
    GetHoldCurveData(chamfer, &ribbon, face, edges);
    benchmark::DoNotOptimize(edges.Size());
  }
  PerFeature(state, static_cast<size_t>(count));
}
BENCHMARK(HoldCurveDataPerCurve)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
