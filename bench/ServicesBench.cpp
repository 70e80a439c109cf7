// Services asked of every feature of a body of N pads: the checker entries of each (its master
// feature), and the order of each against the first one. Per feature the time should stay about the
// same as N grows, apart from the position lookups among the body's children.
#include <benchmark/benchmark.h>

#include <vector>

#include "ZOVDictionary.h"
#include "ZOVIHixUERobotTransformationServices.h"
#include "ZOVIJubQelCheckerInfos.h"
#include "ZOVPadFixture.h"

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

}  // namespace

BENCHMARK_MAIN();
