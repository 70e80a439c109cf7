// Extrusion domains of a multi-pad on a sketch of N squares (N = 10, 50, 200): one domain per
// region, each a wire-edge propagation over the region's four edges.
//
//   CreateMultiPad/N   the factory's creation: the regions found and N new domains made
//   KeepDomains/N      the domains brought in step again with nothing changed: every region
//                      matched with its domain, none made or removed
//   UpdateMultiPad/N   the multi-pad built (N prisms 5 high, fused) after its domains are made
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "ZOVIPrtFactory.h"
#include "ZOVIPrtMultiPrism.h"
#include "ZOVMultiPrismFixture.h"

namespace {

const double kCell = 10.0, kSquare = 4.0, kHeight = 5.0;

// A part with a sketch of N squares in a grid of 10 mm cells, built.
struct SquaresPart {
  explicit SquaresPart(int iN) {
    sketch = part.Sketch();
    int side = (int)std::ceil(std::sqrt((double)iN));
    for (int k = 0; k < iN; ++k) {
      double x = (k % side) * kCell, y = (k / side) * kCell;
      padfix::Rectangle(sketch, x, y, x + kSquare, y + kSquare);
    }
    ZOVISpecObject_var(sketch.get())->Update(NULL_var);
  }
  ZOVISpecObject_var CreateMultiPad() {
    ZOVIPrtFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
    return factory->CreateMultiPad(ZOVISpecObject_var(sketch.get()));
  }
  mprism::MultiPrismPart part;
  ZOVISketch_var sketch;
};

bool Check(benchmark::State& state, const ZOVISpecObject_var& iPad, int iN) {
  int domains = iPad ? ZOVIMultiPrism_var(iPad.get())->GetNbDomains() : 0;
  if (domains == iN) return true;
  state.SkipWithError(("expected " + std::to_string(iN) + " domains, got " + std::to_string(domains)).c_str());
  return false;
}

void CreateMultiPad(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    SquaresPart part(n);
    state.ResumeTiming();
    ZOVISpecObject_var pad = part.CreateMultiPad();
    state.PauseTiming();
    if (!Check(state, pad, n)) break;
    state.ResumeTiming();
  }
}

void KeepDomains(benchmark::State& state) {
  const int n = (int)state.range(0);
  SquaresPart part(n);
  ZOVISpecObject_var pad = part.CreateMultiPad();
  if (!Check(state, pad, n)) return;
  ZOVIPrtMultiPrism_var services(pad.get());
  for (auto _ : state) {
    int domains = 0, removed = 0, added = 0;
    services->UpdateDomains(domains, removed, added);
    if (domains != n || removed || added) {
      state.SkipWithError("the domains changed");
      break;
    }
  }
}

void UpdateMultiPad(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    SquaresPart part(n);
    ZOVISpecObject_var pad = part.CreateMultiPad();
    if (!Check(state, pad, n)) break;
    for (int i = 1; i <= n; ++i) {
      ZOVISpecObject_var domain;
      ZOVIMultiPrism_var(pad.get())->GetDomain(i, domain);
      mprism::MultiPrismPart::DomainLimit(domain, true)->SetLength(kHeight);
    }
    state.ResumeTiming();
    padfix::Failure failure = padfix::UpdateFailure(pad);
    state.PauseTiming();
    double volume = padfix::Volume(padfix::BodyOut(pad));
    if (!failure.key.empty() || std::fabs(volume - n * kSquare * kSquare * kHeight) > 1e-6 * volume) {
      state.SkipWithError(("the multi-pad did not build: " + failure.key + " " + failure.diagnostic).c_str());
      break;
    }
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(CreateMultiPad)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(KeepDomains)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateMultiPad)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
