// A plate with N small holes (N = 10, 100, 400) defeatured by one hole filter, against one
// BRepAlgoAPI_Defeaturing of the same faces on the same body.
//
// The plate is a pad of a sketch holding a rectangle of 10 x 5 mm cells and a hole of radius 1 in
// each cell, 5 thick.
//
//   OperatorRun/N   the defeaturing operator with one hole filter (d up to 3) run on the plate
//   FeatureUpdate/N the defeaturing feature updated after its filter's maximum changed (3, then 3.5)
//   DirectOcc/N     the modeller alone: one BRepAlgoAPI_Defeaturing of the N hole faces
// The first two forms also report "ratio", their time over the direct form's, measured in their run.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Defeaturing.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <chrono>
#include <cmath>
#include <memory>

#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVOccAccess.h"
#include "ZOVPadFixture.h"
#include "ZOVTopData.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {

const double kCell = 5.0, kRadius = 1.0, kThickness = 5.0;

struct HolePlate {
  explicit HolePlate(int iN) : n(iN) {
    const int columns = (int)std::ceil(std::sqrt((double)iN));
    const int rows = (iN + columns - 1) / columns;
    ZOVISketch_var s = part.Sketch();
    padfix::Rectangle(s, 0, 0, columns * kCell, rows * kCell);
    for (int k = 0; k < iN; ++k)
      padfix::Circle(s, (k % columns + 0.5) * kCell, (k / columns + 0.5) * kCell, kRadius);
    pad = part.Pad(s, kThickness);
    padfix::UpdateFailure(pad);
    full = columns * kCell * rows * kCell * kThickness;
  }
  ZOVBody* Body() const { return padfix::BodyOut(pad); }
  bool Filled(ZOVBody* iBody) const { return iBody && std::fabs(padfix::Volume(iBody) - full) < 1e-6 * full; }
  double DirectSeconds() const {
    const TopoDS_Shape& shape = ZOVOccShape(Body());
    TopTools_ListOfShape holes;
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next())
      if (BRepAdaptor_Surface(TopoDS::Face(ex.Current())).GetType() == GeomAbs_Cylinder) holes.Append(ex.Current());
    auto start = std::chrono::steady_clock::now();
    BRepAlgoAPI_Defeaturing algo;
    algo.SetShape(shape);
    algo.AddFacesToRemove(holes);
    algo.SetRunParallel(Standard_False);
    algo.Build();
    if (!algo.IsDone() || algo.HasErrors()) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  int n;
  padfix::PadPart part;
  ZOVISpecObject_var pad;
  double full = 0;
};

void SetRatio(benchmark::State& state, const HolePlate& iPlate, double iSeconds) {
  double direct = iPlate.DirectSeconds();
  if (direct > 0 && state.iterations() > 0) state.counters["ratio"] = iSeconds / state.iterations() / direct;
}

void OperatorRun(benchmark::State& state) {
  HolePlate plate((int)state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    ZOVTopData topData;
    ZOVVebbDefeatureRunOptions options;
    options.SetHoleSwitches(true, true);
    ZOVIVebbDefeatureOpe op(plate.part.Factory(), &topData, plate.Body(), &options);
    auto* filter = ZOVVebbCreateDefeatureHoleSelectionFilter();
    filter->SetRadiusRange(0, 1.5);
    op.AddSelectionFilter(filter);
    op.Run();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!plate.Filled(op.GetResult())) {
      state.SkipWithError("holes not removed");
      break;
    }
  }
  SetRatio(state, plate, seconds);
}

void FeatureUpdate(benchmark::State& state) {
  HolePlate plate((int)state.range(0));
  ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(plate.part.Container()));
  ZOVISpecObject_var d = factory->CreateDefeaturing(0);
  ZOVIPrtDefeaturing_var edit(d.get());
  edit->CreateFilter("DefeaturingHoleFilter", 0);
  ZOVIPrtDefeaturingFilter_var f;
  edit->GetFilter(1, f);
  ZOVIPrtDefeaturingFilterWithRange_var ranged(f.get());
  double max = 3.0, seconds = 0;
  for (auto _ : state) {
    max = max == 3.0 ? 3.5 : 3.0;
    auto start = std::chrono::steady_clock::now();
    ranged->SetMaximumValue(max, nullptr);
    std::string key = padfix::UpdateFailure(d).key;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!key.empty() || !plate.Filled(padfix::BodyOut(d))) {
      state.SkipWithError(("holes not removed: " + key).c_str());
      break;
    }
  }
  SetRatio(state, plate, seconds);
}

void DirectOcc(benchmark::State& state) {
  HolePlate plate((int)state.range(0));
  for (auto _ : state)
    if (plate.DirectSeconds() < 0) {
      state.SkipWithError("holes not removed");
      break;
    }
}

}  // namespace

BENCHMARK(OperatorRun)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(FeatureUpdate)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(DirectOcc)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_MAIN();
