// The component body of N taps (N = 10, 100, 400), against one OpenCASCADE multi-tool fuse of the
// same solids.
//
// The plate is a pad of a square of side 10 * ceil(sqrt(N)) by 10. Hole k, of diameter 4.2 and
// depth 5 with a flat bottom, is drilled at the centre of cell k of a grid of 10 mm cells and
// tapped M5 to its end; each hole and tap is a feature of its own, made by the part's factory.
//
//   ComponentBody/N  the thread volumes of the N taps (each a revolution of the annulus between
//                    4.2 and 5 over 5 mm) united in one multi-tool union
//   DirectFuse/N     N BRepPrimAPI_MakeRevol of the same annulus, fused by one BRepAlgoAPI_Fuse
//                    (the first as argument, the others as tools)
// At the end the ratio of the component body to its direct form of the same N is printed.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax1.hxx>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVBenchGrid.h"
#include "ZOVBenchRatioReporter.h"
#include "ZOVHoleFixture.h"
#include "ZOVIThread.h"
#include "ZOVPrtThreadGeometry.h"

namespace {

using benchgrid::kCell;
using benchgrid::Side;
const double kPlate = 10.0, kHole = 2.1, kTap = 2.5, kDepth = 5.0, kPi = 3.14159265358979323846;

double Expected(int iN) { return iN * kPi * (kTap * kTap - kHole * kHole) * kDepth; }
bool VolumeOff(double iVolume, double iExpected) { return std::fabs(iVolume - iExpected) > 1e-6 * iExpected; }
void Centre(int iN, int iK, double& x, double& y) {
  x = (iK % Side(iN)) * kCell + kCell / 2;
  y = (iK / Side(iN)) * kCell + kCell / 2;
}

struct TapScene : holefix::HolePart {
  explicit TapScene(int iN) : holefix::HolePart(Side(iN) * kCell, kPlate) {
    for (int k = 0; k < iN && error.empty(); ++k) {
      double x = 0, y = 0;
      Centre(iN, k, x, y);
      ZOVISpecObject_var hole = Hole(x, y, 0, 2 * kHole, kDepth);
      error = holefix::UpdateKey(hole);
      if (!error.empty()) break;
      ZOVISpecObject_var thread =
          PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(x + kHole, y, kPlate - 1), 2),
                                      ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(x + 4, y + 4, kPlate), 2));
      ZOVIThread_var t(thread.get());
      if (!t) {
        error = "no thread made";
        break;
      }
      t->SetDiameter(2 * kTap);
      t->SetBottomType(1);
      error = holefix::UpdateKey(thread);
      threads.Append(thread);
    }
  }
  std::string error;
  ZOVListValZOVISpecObject_var threads;
};

void ComponentBody(benchmark::State& state) {
  const int n = (int)state.range(0);
  TapScene scene(n);
  if (!scene.error.empty()) state.SkipWithError(scene.error.c_str());
  for (auto _ : state) {
    ZOVBody_var body = ZOVPrtThreadGeometry::ComputeComponentBody(scene.Factory(), scene.threads);
    if (!body || VolumeOff(padfix::Volume(body.get()), Expected(n))) {
      state.SkipWithError("unexpected component body");
      break;
    }
  }
}

void DirectFuse(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    TopTools_ListOfShape arguments, tools;
    for (int k = 0; k < n; ++k) {
      double x = 0, y = 0;
      Centre(n, k, x, y);
      BRepBuilderAPI_MakePolygon p(gp_Pnt(x + kHole, y, kPlate - kDepth), gp_Pnt(x + kTap, y, kPlate - kDepth),
                                   gp_Pnt(x + kTap, y, kPlate), gp_Pnt(x + kHole, y, kPlate), Standard_True);
      const TopoDS_Face profile = BRepBuilderAPI_MakeFace(p.Wire(), Standard_True).Face();
      const TopoDS_Shape solid =
          BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp_Pnt(x, y, kPlate), gp_Dir(0, 0, -1)), 2 * kPi).Shape();
      (k == 0 ? arguments : tools).Append(solid);
    }
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.Build();
    GProp_GProps props;
    BRepGProp::VolumeProperties(fuse.Shape(), props);
    if (VolumeOff(props.Mass(), Expected(n))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
}

BENCHMARK(ComponentBody)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectFuse)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ZOVBenchRatioReporter reporter({{"ComponentBody", "DirectFuse"}}, {});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
