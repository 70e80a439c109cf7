// One edge fillet of the 4N vertical edges of N bosses on a plate (N = 4, 25, 100), against one
// BRepFilletAPI_MakeFillet of the same edges on the same body.
//
// The plate is a pad of a square of side 10 * ceil(sqrt(N)) by 10; the bosses, 4 x 4 squares in the
// cells of a 10 mm grid, 5 high, are one multi-pad. Every iteration the fillet alternates its radius
// between 1 and 1.2 and is updated (its rebuild alone: the plate and bosses stay up to date).
//
//   FilletBuild/N     a new fillet created and updated on a new part (the part made untimed)
//   FilletRadius/N    the radius changed, then the fillet updated
//   DirectOcc/N       the modeller alone: one BRepFilletAPI_MakeFillet of the 4N edges
// Each feature form also reports "ratio", its time over the direct form's, measured in its own run.
#include <benchmark/benchmark.h>

#include <BRepFilletAPI_MakeFillet.hxx>
#include <TopoDS.hxx>

#include <chrono>
#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVMultiPrismFixture.h"
#include "ZOVOccAccess.h"

namespace {

const double kCell = 10.0, kSquare = 4.0, kPlate = 10.0, kBoss = 5.0;

int Side(int iN) { return (int)std::ceil(std::sqrt((double)iN)); }

struct BossPart {
  explicit BossPart(int iN) : n(iN) {
    double width = Side(iN) * kCell;
    part.Pad(part.RectangleSketch(0, 0, width, width), kPlate);
    double margin = (kCell - kSquare) / 2;
    for (int k = 0; k < iN; ++k) {
      double x = (k % Side(iN)) * kCell + margin, y = (k / Side(iN)) * kCell + margin;
      ZOVISketch_var sketch = part.RectangleSketch(x, y, x + kSquare, y + kSquare, kPlate);
      if (!bosses) bosses = part.MultiPrism(strMultiPad, sketch);
      part.Domain(bosses, sketch, kBoss);
      for (double dx : {0.0, kSquare})
        for (double dy : {0.0, kSquare}) corners.push_back({x + dx, y + dy});
    }
    padfix::UpdateFailure(bosses);
    for (const auto& c : corners)
      edges.Append(ZOVMfCreateBRepNearPoint(bosses, ZOVMathPoint(c[0], c[1], kPlate + kBoss / 2), 1));
  }
  ZOVISpecObject_var Fillet(double iRadius) {
    return part.PartFactory()->CreateSolidFillet(&edges, 0, iRadius, ZOVISpecObject_var());
  }
  // The removed volume of the rounds, with a margin for the corners' own faces.
  bool Rounded(const ZOVISpecObject_var& iFillet, double iRadius) {
    double removed = 4.0 * n * kBoss * iRadius * iRadius * (1 - M_PI / 4);
    double volume = padfix::Volume(padfix::BodyOut(iFillet));
    double full = padfix::Volume(padfix::BodyOut(bosses));
    return std::fabs(full - removed - volume) < 1e-3 * full;
  }
  double DirectSeconds(double iRadius) {
    auto start = std::chrono::steady_clock::now();
    BRepFilletAPI_MakeFillet fillet(ZOVOccShape(padfix::BodyOut(bosses)));
    ZOVBody* body = padfix::BodyOut(bosses);
    for (const auto& c : corners) {
      ZOVCell* e = ZOVMfFindNearestCell(body, ZOVMathPoint(c[0], c[1], kPlate + kBoss / 2), 1);
      fillet.Add(iRadius, TopoDS::Edge(ZOVOccShape(e)));
    }
    fillet.Build();
    if (!fillet.IsDone()) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  int n;
  mprism::MultiPrismPart part;
  ZOVISpecObject_var bosses;
  std::vector<std::vector<double>> corners;
  ZOVListValZOVISpecObject_var edges;
};

// The feature's time over the direct form's, the direct form timed once after the run.
void SetRatio(benchmark::State& state, BossPart& iPart, double iFeatureSeconds) {
  double direct = iPart.DirectSeconds(1.0);
  if (direct > 0 && state.iterations() > 0) state.counters["ratio"] = iFeatureSeconds / state.iterations() / direct;
}

void FilletBuild(benchmark::State& state) {
  double seconds = 0;
  std::unique_ptr<BossPart> part;
  for (auto _ : state) {
    state.PauseTiming();
    part = std::make_unique<BossPart>((int)state.range(0));
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    ZOVISpecObject_var fillet = part->Fillet(1.0);
    std::string key = padfix::UpdateFailure(fillet).key;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!key.empty() || !part->Rounded(fillet, 1.0)) {
      state.SkipWithError(("fillet not made: " + key).c_str());
      break;
    }
  }
  if (part) SetRatio(state, *part, seconds);
}

void FilletRadius(benchmark::State& state) {
  BossPart part((int)state.range(0));
  ZOVISpecObject_var fillet = part.Fillet(1.0);
  padfix::UpdateFailure(fillet);
  double radius = 1.0, seconds = 0;
  for (auto _ : state) {
    radius = radius == 1.0 ? 1.2 : 1.0;
    auto start = std::chrono::steady_clock::now();
    ZOVIEdgeFillet_var(fillet.get())->SetRadius(radius);
    std::string key = padfix::UpdateFailure(fillet).key;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!key.empty() || !part.Rounded(fillet, radius)) {
      state.SkipWithError(("fillet not made: " + key).c_str());
      break;
    }
  }
  SetRatio(state, part, seconds);
}

void DirectOcc(benchmark::State& state) {
  BossPart part((int)state.range(0));
  for (auto _ : state)
    if (part.DirectSeconds(1.0) < 0) {
      state.SkipWithError("fillet not made");
      break;
    }
}

}  // namespace

BENCHMARK(FilletBuild)->Arg(4)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FilletRadius)->Arg(4)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOcc)->Arg(4)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
