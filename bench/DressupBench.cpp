// One chamfer of the 4N vertical edges of N bosses on a plate (N = 4, 25, 100), and one draft of
// the 4N sides of the bosses about the plate's top face, rebuilt after a value changes.
//
// The plate is a pad of a square of side 10 * ceil(sqrt(N)) by 10; the bosses, 4 x 4 squares in the
// cells of a 10 mm grid, 5 high, are one multi-pad. Every iteration the chamfer alternates its first
// length between 1 and 1.2, the draft its angle between 3 and 5 degrees, and is updated (its rebuild
// alone: the plate and bosses stay up to date).
//
//   ChamferLength/N   the first length changed, then the chamfer updated
//   DraftAngle/N      the angle changed, then the draft updated
#include <benchmark/benchmark.h>

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVIChamfer.h"
#include "ZOVIPrtDraft.h"
#include "ZOVMultiPrismFixture.h"

namespace {

const double kCell = 10.0, kSquare = 4.0, kPlate = 10.0, kBoss = 5.0;

int Side(int iN) { return (int)std::ceil(std::sqrt((double)iN)); }

struct BossPart {
  explicit BossPart(int iN) {
    double width = Side(iN) * kCell;
    part.Pad(part.RectangleSketch(0, 0, width, width), kPlate);
    double margin = (kCell - kSquare) / 2;
    for (int k = 0; k < iN; ++k) {
      double x = (k % Side(iN)) * kCell + margin, y = (k / Side(iN)) * kCell + margin;
      ZOVISketch_var sketch = part.RectangleSketch(x, y, x + kSquare, y + kSquare, kPlate);
      if (!bosses) bosses = part.MultiPrism(strMultiPad, sketch);
      part.Domain(bosses, sketch, kBoss);
    }
    padfix::UpdateFailure(bosses);
    for (int k = 0; k < iN; ++k) {
      double x = (k % Side(iN)) * kCell + margin, y = (k / Side(iN)) * kCell + margin;
      const double h = kPlate + kBoss / 2, c = kSquare / 2;
      for (double dx : {0.0, kSquare})
        for (double dy : {0.0, kSquare})
          edges.Append(ZOVMfCreateBRepNearPoint(bosses, ZOVMathPoint(x + dx, y + dy, h), 1));
      for (const ZOVMathPoint& p : {ZOVMathPoint(x + c, y, h), ZOVMathPoint(x + kSquare, y + c, h),
                                    ZOVMathPoint(x + c, y + kSquare, h), ZOVMathPoint(x, y + c, h)})
        sides.Append(ZOVMfCreateBRepNearPoint(bosses, p, 2));
    }
    top = ZOVMfCreateBRepNearPoint(bosses, ZOVMathPoint(kCell * 0.05, kCell * 0.05, kPlate), 2);
  }
  mprism::MultiPrismPart part;
  ZOVISpecObject_var bosses, top;
  ZOVListValZOVISpecObject_var edges, sides;
};

void ChamferLength(benchmark::State& state) {
  BossPart part((int)state.range(0));
  ZOVISpecObject_var chamfer = part.part.PartFactory()->CreateChamfer(&part.edges, 0, 0, 1.0, 1.0, 0, ZOVISpecObject_var(), 0);
  int k = 0;
  for (auto _ : state) {
    ZOVIChamfer_var(chamfer.get())->SetFirstValue(k++ % 2 ? 1.0 : 1.2);
    const std::string key = padfix::UpdateFailure(chamfer).key;
    if (!key.empty()) {
      state.SkipWithError(("chamfer not made: " + key).c_str());
      break;
    }
  }
}

void DraftAngle(benchmark::State& state) {
  BossPart part((int)state.range(0));
  const double up[3] = {0, 0, 1};
  ZOVISpecObject_var draft = part.part.PartFactory()->CreateDraft(&part.sides, 0, ZOVISpecObject_var(), 0,
                                                                  ZOVISpecObject_var(), up, part.top, 0, 3.0, 0);
  int k = 0;
  for (auto _ : state) {
    ZOVIPrtDraft_var(draft.get())->SetAngle(k++ % 2 ? 3.0 : 5.0, 1);
    const std::string key = padfix::UpdateFailure(draft).key;
    if (!key.empty()) {
      state.SkipWithError(("draft not made: " + key).c_str());
      break;
    }
  }
}

}  // namespace

BENCHMARK(ChamferLength)->Arg(4)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(DraftAngle)->Arg(4)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);

BENCHMARK_MAIN();
