// N blind holes (N = 10, 100, 400) in a plate, against the same revolutions and cuts made with
// OpenCASCADE directly.
//
// The plate is a pad of a square of side 10 * ceil(sqrt(N)) by 10. Hole k, of diameter 4 and
// depth 5 with a flat bottom, is drilled into the top face at the centre of cell k of a grid of
// 10 mm cells; each hole is a feature of its own, made by the part's feature factory.
//
//   UpdateHoles/N     every hole out of date, then the part updated: N revolutions of the holes'
//                     profiles, each cut from the result before it, journals and naming
//   UnchangedHoles/N  an update of the part while everything is up to date
// (per_hole: the time of an update divided by N)
//   DirectHoles/N     N BRepPrimAPI_MakeRevol of the same profile, each cut from the plate by
//                     BRepAlgoAPI_Cut in turn
//   DirectKeptHoles/N the same cuts leaving their operands untouched (non-destructive), as a
//                     modeller that keeps each feature's result must run them: the floor of an update
// At the end the ratio of each update to its direct form of the same N is printed.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax1.hxx>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVBenchGrid.h"
#include "ZOVBenchRatioReporter.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVPadFixture.h"

namespace {

using benchgrid::kCell;
using benchgrid::Side;
const double kPlate = 10.0, kRadius = 2.0, kDepth = 5.0, kPi = 3.14159265358979323846;

double Expected(int iN) {
  const double width = Side(iN) * kCell;
  return width * width * kPlate - iN * kPi * kRadius * kRadius * kDepth;
}
bool VolumeOff(double iVolume, double iExpected) { return std::fabs(iVolume - iExpected) > 1e-6 * iExpected; }
// The centre of cell k.
void Centre(int iN, int iK, double& x, double& y) {
  x = (iK % Side(iN)) * kCell + kCell / 2;
  y = (iK / Side(iN)) * kCell + kCell / 2;
}

struct HoleScene : padfix::PadPart {
  explicit HoleScene(int iN) : n(iN) {
    const double width = Side(iN) * kCell;
    plate = Pad(RectangleSketch(0, 0, width, width), kPlate);
    plate->Update(NULL_var);
    for (int k = 0; k < iN; ++k) {
      double x = 0, y = 0;
      Centre(iN, k, x, y);
      ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(plate, ZOVMathPoint(x, y, kPlate), 2);
      ZOVISpecObject_var hole = PartFactory()->CreateHole(ZOVMathPoint(x, y, kPlate), face, NULL_var, 0);
      ZOVINewHole_var itf(hole.get());
      itf->SetType(0);
      itf->SetDiameter(2 * kRadius);
      itf->SetBottomType(0);
      itf->SetThreadType(0);
      itf->SetLimit(0, NULL_var);
      ZOVISpecObject_var limit;
      itf->GetLimit(limit);
      ZOVIHoleLimit_var(limit.get())->SetLength(kDepth);
      holes.push_back(hole);
    }
  }
  // Updates the last hole (and all before it); "" when the result has the expected volume.
  std::string Update(bool iAllOutOfDate) {
    if (iAllOutOfDate)
      for (auto& h : holes) h->SetUpToDate(0);
    padfix::Failure failure = padfix::UpdateFailure(holes.back());
    if (!failure.key.empty()) return failure.key + ": " + failure.diagnostic;
    const double volume = padfix::Volume(padfix::BodyOut(holes.back()));
    return VolumeOff(volume, Expected(n)) ? "unexpected volume " + std::to_string(volume) : "";
  }

  int n;
  ZOVISpecObject_var plate;
  std::vector<ZOVISpecObject_var> holes;
};

void Run(benchmark::State& state, bool iAllOutOfDate) {
  HoleScene scene((int)state.range(0));
  std::string error = scene.Update(true);
  if (!error.empty()) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    if (!scene.Update(iAllOutOfDate).empty()) {
      state.SkipWithError("update failed");
      break;
    }
  }
  // The time of one hole's share of an update.
  state.counters["per_hole"] =
      benchmark::Counter((double)state.range(0), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void UpdateHoles(benchmark::State& state) { Run(state, true); }
void UnchangedHoles(benchmark::State& state) { Run(state, false); }

TopoDS_Face Rectangle(double x0, double y0, double x1, double y1, double z) {
  BRepBuilderAPI_MakePolygon p(gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z), Standard_True);
  return BRepBuilderAPI_MakeFace(p.Wire(), Standard_True).Face();
}

void Direct(benchmark::State& state, bool iKeepOperands) {
  const int n = (int)state.range(0);
  const double width = Side(n) * kCell;
  const TopoDS_Shape plate = BRepPrimAPI_MakePrism(Rectangle(0, 0, width, width, 0), gp_Vec(0, 0, kPlate)).Shape();
  for (auto _ : state) {
    TopoDS_Shape result = plate;
    for (int k = 0; k < n; ++k) {
      double x = 0, y = 0;
      Centre(n, k, x, y);
      // The profile in the plane y = const through the axis: depth along -z, radius along +x.
      BRepBuilderAPI_MakePolygon p(gp_Pnt(x, y, kPlate - kDepth), gp_Pnt(x + kRadius, y, kPlate - kDepth),
                                   gp_Pnt(x + kRadius, y, kPlate), gp_Pnt(x, y, kPlate), Standard_True);
      const TopoDS_Face profile = BRepBuilderAPI_MakeFace(p.Wire(), Standard_True).Face();
      const TopoDS_Shape tool =
          BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp_Pnt(x, y, kPlate), gp_Dir(0, 0, -1)), 2 * kPi).Shape();
      BRepAlgoAPI_Cut cut;
      TopTools_ListOfShape arguments, tools;
      arguments.Append(result);
      tools.Append(tool);
      cut.SetArguments(arguments);
      cut.SetTools(tools);
      cut.SetNonDestructive(iKeepOperands);
      cut.Build();
      result = cut.Shape();
    }
    GProp_GProps props;
    BRepGProp::VolumeProperties(result, props);
    if (VolumeOff(props.Mass(), Expected(n))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
}

void DirectHoles(benchmark::State& state) { Direct(state, false); }
void DirectKeptHoles(benchmark::State& state) { Direct(state, true); }

BENCHMARK(UpdateHoles)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectHoles)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectKeptHoles)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(UnchangedHoles)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ZOVBenchRatioReporter reporter({{"UpdateHoles", "DirectHoles"}, {"UpdateHoles", "DirectKeptHoles"}, {"DirectKeptHoles", "DirectHoles"},
                                  {"UnchangedHoles", "DirectHoles"}}, {});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
