// Replication of a pocket on a plate: N = 25, 100, 400 round pockets of radius 2 and depth 5 on a
// plate of 200 x 200 x 10, one per cell of a grid of ceil(sqrt(N)) cells a row.
//
//   TopPattern/N       the pattern operator: the item pocket tool, N transformations and instance
//                      records, the plate as solid (one boolean, journal with the instances' records)
//   InstanceRoad/N     the engine's instance road: N moved copies of the tool (transformation
//                      operator, new instances, each with its record) gathered in one body, then
//                      one boolean of the plate with it
//   DirectCut/N        one BRepAlgoAPI_Cut of the plate with the N located tools, made directly
//   SequentialCuts/N   N booleans one after the other (what the pattern must not do)
//   RectPattern/N      a rectangular pattern feature of a pocket on a padded plate, made by the
//                      factory, updated after each change of its angle (0 and a full turn)
//   RectPatternByInstances/N  the same pattern stamped below NewPolarity1 level 2: built instance by
//                      instance
// At the end the ratio of each form to the direct cut for the same N is printed, and the ratio of
// the pattern operator's time for 400 to its time for 100.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <memory>
#include <vector>

#include "ZOVBenchRatioReporter.h"
#include "ZOVDynBoolean.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVDynTransformation.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPattern.h"
#include "ZOVTopPrism.h"

namespace {

const double kPlate = 200.0, kThickness = 10.0, kRadius = 2.0, kDepth = 5.0;
const double kPi = 3.14159265358979323846;

int Side(int iN) { return (int)std::ceil(std::sqrt((double)iN)); }

// Centre of cell k.
void Centre(int iN, int iK, double& oX, double& oY) {
  const double cell = kPlate / Side(iN);
  oX = (iK % Side(iN) + 0.5) * cell;
  oY = (iK / Side(iN) + 0.5) * cell;
}

double Expected(int iN) { return kPlate * kPlate * kThickness - iN * kPi * kRadius * kRadius * kDepth; }
bool VolumeOff(double iVolume, int iN) { return std::fabs(iVolume - Expected(iN)) > 1e-6 * Expected(iN); }

ZOVBody* Take(ZOVTopOperator* iOperator) {
  std::unique_ptr<ZOVTopOperator> keep(iOperator);
  iOperator->Run();
  return iOperator->GetResult();
}

// A prism of a face on a closed wire of curves, from z0 up by iHeight.
ZOVBody* Prism(ZOVGeoFactory* iFactory, const ZOVListPtrZOVCurve& iCurves, double iHeight) {
  ZOVListPtrZOVBody wires;
  wires.Append(Take(ZOVCreateTopWire(iFactory, nullptr, iCurves)));
  ZOVBody* face = Take(ZOVCreateShellFromClosedWire(iFactory, nullptr, wires, ZOVListPtrZOVSurface()));
  ZOVMathDirection up(0, 0, 1);
  return Take(ZOVCreateTopPrism(iFactory, nullptr, face, &up, 0.0, iHeight));
}

// The plate, the pocket tool at the origin (from the pocket's bottom up through the top) and the
// N translations to the cells' centres, made through the platform.
struct Scene {
  explicit Scene(int iN) : n(iN) {
    factory.Attach(ZOVGeoFactory::Create());
    ZOVListPtrZOVCurve square;
    ZOVMathPoint c[4] = {{0, 0, 0}, {kPlate, 0, 0}, {kPlate, kPlate, 0}, {0, kPlate, 0}};
    for (int i = 0; i < 4; ++i) square.Append(factory->CreateLine(c[i], c[(i + 1) % 4]));
    plate = Prism(factory, square, kThickness);
    ZOVListPtrZOVCurve circle;
    circle.Append(factory->CreateCircle(
        ZOVMathAxis(ZOVMathPoint(0, 0, kThickness - kDepth), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)), kRadius));
    tool = Prism(factory, circle, kDepth + 1.0);
    for (int k = 0; k < iN; ++k) {
      double x, y;
      Centre(iN, k, x, y);
      moves.emplace_back(new ZOVMathTransformation(ZOVMathVector(x, y, 0)));
      transformations.Append(moves.back().get());
      records.emplace_back(new ZOVReportMergeInfo(k % Side(iN), k / Side(iN)));
      infos.Append(records.back().get());
    }
  }
  int n;
  ZOVGeoFactory_var factory;
  ZOVBody* plate = nullptr;
  ZOVBody* tool = nullptr;
  std::vector<std::unique_ptr<ZOVMathTransformation>> moves;
  std::vector<std::unique_ptr<ZOVRoxJournalInfo>> records;
  ZOVListPtrZOVMathTransformation transformations;
  ZOVListPtrZOVRoxJournalInfo infos;
};

bool Check(benchmark::State& state, ZOVBody* iResult, int iN) {
  if (iResult && !VolumeOff(ZOVDynMassProperties3D(iResult).GetVolume(), iN)) return true;
  state.SkipWithError("unexpected volume");
  return false;
}

void TopPattern(benchmark::State& state) {
  Scene scene((int)state.range(0));
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData topData(nullptr, &journal);
    ZOVBody* result = Take(ZOVCreateTopPattern(scene.factory, &topData, ZOVBooleanRemoval, scene.tool, nullptr, scene.plate,
                                               scene.transformations, &scene.infos));
    if (!Check(state, result, scene.n)) break;
  }
}

// A copy of the tool moved by the transformation, as a new instance beside it.
ZOVBody* MovedCopy(const Scene& iScene, ZOVTopData* iTopData, const ZOVMathTransformation& iMove) {
  ZOVDynTransformation* move = ZOVCreateDynTransformation(iScene.factory, iTopData, iScene.tool);
  move->SetMode(1);
  move->SetTransformation(iMove);
  return Take(move);
}

void InstanceRoad(benchmark::State& state) {
  Scene scene((int)state.range(0));
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData topData(nullptr, &journal);
    ZOVBody_var copies = ZOVPrtPatternBase::BuildShapeGeneric(scene.factory, &topData, scene.tool, scene.transformations,
                                                          scene.infos, {});
    ZOVBody* result = Take(ZOVCreateDynBoolean(scene.factory, &topData, ZOVBooleanRemoval, scene.plate, copies.get()));
    if (!Check(state, result, scene.n)) break;
  }
}

void SequentialCuts(benchmark::State& state) {
  Scene scene((int)state.range(0));
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData topData(nullptr, &journal);
    ZOVBody* result = scene.plate;
    for (ZOVMathTransformation* t : scene.transformations)
      result = Take(ZOVCreateDynBoolean(scene.factory, &topData, ZOVBooleanRemoval, result, MovedCopy(scene, &topData, *t)));
    if (!Check(state, result, scene.n)) break;
  }
}

void DirectCut(benchmark::State& state) {
  const int n = (int)state.range(0);
  TopoDS_Shape plate = BRepPrimAPI_MakeBox(kPlate, kPlate, kThickness).Shape();
  TopoDS_Shape tool =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, kThickness - kDepth), gp_Dir(0, 0, 1)), kRadius, kDepth + 1.0).Shape();
  for (auto _ : state) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(plate);
    for (int k = 0; k < n; ++k) {
      double x, y;
      Centre(n, k, x, y);
      gp_Trsf t;
      t.SetTranslation(gp_Vec(x, y, 0));
      tools.Append(tool.Moved(TopLoc_Location(t)));
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetNonDestructive(Standard_True);
    cut.Build();
    GProp_GProps props;
    BRepGProp::VolumeProperties(cut.Shape(), props);
    if (VolumeOff(props.Mass(), n)) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
}

// The plate padded, a pocket in the first cell and its pattern over the grid's cells.
struct PatternScene : padfix::PadPart {
  explicit PatternScene(int iN) : n(iN) {
    Pad(RectangleSketch(0, 0, kPlate, kPlate), kThickness);
    double x, y;
    Centre(iN, 0, x, y);
    ZOVISketch_var round = Sketch(ZOVMathPoint(0, 0, kThickness));
    padfix::Circle(round, x, y, kRadius);
    ZOVISpecObject_var pocket = Pocket(round, kDepth);
    ZOVISketchFactory_var sketches(static_cast<ZOVIContainer*>(Container()));
    datum = sketches->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var plane;
    datum->GetPlaneElement(plane);
    const double cell = kPlate / Side(iN);
    pattern = PartFactory()->CreateRectPatt(pocket, plane, plane, true, true, Side(iN), Side(iN), cell, cell, 1, 1, 0);
    ZOVIRectPatt_var(pattern.get())->GetAngleXYParm(angle);
  }
  int n;
  ZOVISketch_var datum;
  ZOVISpecObject_var pattern, angle;
};

void RectPattern(benchmark::State& state) {
  PatternScene scene((int)state.range(0));
  int turn = 0;
  for (auto _ : state) {
    ZOVIParmAsStored_var(scene.angle.get())->ValuateStored(360.0 * (turn++ % 2));
    if (scene.pattern->Update(NULL_var) != 0 || !Check(state, padfix::BodyOut(scene.pattern), scene.n)) break;
  }
}

void RectPatternByInstances(benchmark::State& state) {
  PatternScene scene((int)state.range(0));
  gridfix::SetLevel(scene.pattern, 1);
  int turn = 0;
  for (auto _ : state) {
    ZOVIParmAsStored_var(scene.angle.get())->ValuateStored(360.0 * (turn++ % 2));
    if (scene.pattern->Update(NULL_var) != 0 || !Check(state, padfix::BodyOut(scene.pattern), scene.n)) break;
  }
}

// The same pattern with design intent: each copy of the pocket rebuilt at its place.
void RectPatternRebuilt(benchmark::State& state) {
  PatternScene scene((int)state.range(0));
  ZOVIPrtPattern_var(scene.pattern.get())->SetDesignIntent(1);
  int turn = 0;
  for (auto _ : state) {
    ZOVIParmAsStored_var(scene.angle.get())->ValuateStored(360.0 * (turn++ % 2));
    if (scene.pattern->Update(NULL_var) != 0 || !Check(state, padfix::BodyOut(scene.pattern), scene.n)) break;
  }
}

BENCHMARK(RectPatternRebuilt)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RectPatternByInstances)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RectPattern)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(TopPattern)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(InstanceRoad)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectCut)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SequentialCuts)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ZOVBenchRatioReporter reporter(
      {{"TopPattern", "DirectCut"}, {"InstanceRoad", "DirectCut"}, {"SequentialCuts", "DirectCut"},
       {"RectPattern", "DirectCut"}, {"RectPatternByInstances", "DirectCut"}},
      {{"TopPattern", "400", "100"}, {"InstanceRoad", "400", "100"}, {"DirectCut", "400", "100"},
       {"RectPattern", "400", "100"}, {"RectPatternByInstances", "400", "100"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
