// Add and remove of a body of N bosses (one multi-pad, N = 10, 100, 400) on a plate, against one
// OpenCASCADE fuse or cut of the same shapes made directly.
//
// The plate is a pad of a square of side 10 * ceil(sqrt(N)) by 10 in the main body. Boss k sits in
// cell k of a grid of 10 mm cells: a 4 x 4 square padded from z = 10 up to 15 for the add, from
// z = 5 up to 15 for the remove (it cuts a blind hole of depth 5 into the plate). The bosses are
// one multi-pad in a second body, consumed by the add or the remove.
//
//   BuildAdd/N, BuildRemove/N   the boolean feature's build alone (the plate and the bosses up to
//                               date): operands, operator, journal, naming of the result
//   DirectFuse/N, DirectCut/N   one BRepAlgoAPI fuse or cut of the plate with the N bosses
// At the end the ratio of each build to its direct form of the same N is printed.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVBenchGrid.h"
#include "ZOVBenchRatioReporter.h"
#include "ZOVMultiPrismFixture.h"
#include "ZOVPrtBooleanNames.h"

namespace {

using benchgrid::kCell;
using benchgrid::kSquare;
using benchgrid::Side;
using benchgrid::Square;
const double kPlate = 10.0;

double Expected(int iN, bool iAdd) {
  double width = Side(iN) * kCell;
  return width * width * kPlate + (iAdd ? 1 : -1) * iN * kSquare * kSquare * 5.0;
}

bool VolumeOff(double iVolume, double iExpected) { return std::fabs(iVolume - iExpected) > 1e-6 * iExpected; }

// The plate in the main body, the bosses in a second body, and the boolean of the two.
struct BooleanScene {
  BooleanScene(int iN, bool iAdd) : n(iN), add(iAdd) {
    double width = Side(iN) * kCell;
    plate = part.Pad(part.RectangleSketch(0, 0, width, width), kPlate);
    ZOVIPrtPart_var prtPart(part.Container()->GetPart().get());
    ZOVISpecObject_var mainBody = prtPart->GetMainTool();
    bosses = prtPart->CreateTool(MfTool);
    prtPart->SetCurrentTool(bosses);
    double z = add ? kPlate : kPlate - 5.0;
    ZOVISpecObject_var pad;
    for (int k = 0; k < iN; ++k) {
      double s[4];
      Square(iN, k, s);
      ZOVISketch_var sketch = part.RectangleSketch(s[0], s[1], s[2], s[3], z);
      if (!pad) pad = part.MultiPrism(strMultiPad, sketch);
      part.Domain(pad, sketch, add ? 5.0 : 10.0);
    }
    prtPart->SetCurrentTool(mainBody);
    ZOVIPrtBooleanFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
    operation = add ? factory->CreateAdd(mainBody, bosses, 0) : factory->CreateRemove(mainBody, bosses, 0);
  }
  // Builds the operation again (its operands up to date); "" when the result has the expected volume.
  std::string Build() {
    operation->SetUpToDate(0);
    padfix::Failure failure = padfix::UpdateFailure(operation);
    if (!failure.key.empty()) return failure.key + ": " + failure.diagnostic;
    double volume = padfix::Volume(padfix::BodyOut(operation));
    return VolumeOff(volume, Expected(n, add)) ? "unexpected volume " + std::to_string(volume) : "";
  }

  int n;
  bool add;
  mprism::MultiPrismPart part;
  ZOVISpecObject_var plate, bosses, operation;
};

void BuildBoolean(benchmark::State& state, bool iAdd) {
  BooleanScene scene((int)state.range(0), iAdd);
  std::string error = scene.Build();
  if (!error.empty()) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    if (!scene.Build().empty()) {
      state.SkipWithError("build failed");
      break;
    }
  }
}
void BuildAdd(benchmark::State& state) { BuildBoolean(state, true); }
void BuildRemove(benchmark::State& state) { BuildBoolean(state, false); }

TopoDS_Face Rectangle(double x0, double y0, double x1, double y1, double z) {
  BRepBuilderAPI_MakePolygon p(gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z), Standard_True);
  return BRepBuilderAPI_MakeFace(p.Wire(), Standard_True).Face();
}

void Direct(benchmark::State& state, bool iAdd) {
  const int n = (int)state.range(0);
  const double width = Side(n) * kCell;
  TopoDS_Shape plate = BRepPrimAPI_MakePrism(Rectangle(0, 0, width, width, 0), gp_Vec(0, 0, kPlate)).Shape();
  BRep_Builder builder;
  TopoDS_Compound bosses;
  builder.MakeCompound(bosses);
  for (int k = 0; k < n; ++k) {
    double s[4];
    Square(n, k, s);
    double z = iAdd ? kPlate : kPlate - 5.0;
    builder.Add(bosses, BRepPrimAPI_MakePrism(Rectangle(s[0], s[1], s[2], s[3], z), gp_Vec(0, 0, iAdd ? 5.0 : 10.0)).Shape());
  }
  for (auto _ : state) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(plate);
    tools.Append(bosses);
    BRepAlgoAPI_Fuse fuse;
    BRepAlgoAPI_Cut cut;
    BRepAlgoAPI_BooleanOperation& op = iAdd ? static_cast<BRepAlgoAPI_BooleanOperation&>(fuse) : cut;
    op.SetArguments(arguments);
    op.SetTools(tools);
    op.SetNonDestructive(Standard_True);
    op.Build();
    GProp_GProps props;
    BRepGProp::VolumeProperties(op.Shape(), props);
    if (VolumeOff(props.Mass(), Expected(n, iAdd))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
}
void DirectFuse(benchmark::State& state) { Direct(state, true); }
void DirectCut(benchmark::State& state) { Direct(state, false); }

BENCHMARK(BuildAdd)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectFuse)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BuildRemove)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectCut)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ZOVBenchRatioReporter reporter({{"BuildAdd", "DirectFuse"}, {"BuildRemove", "DirectCut"}}, {});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
