// Update of a part made of a plate and N pads and pockets on it (N = 10, 100, 400), through the
// host's update road, against the same geometry made with OpenCASCADE calls directly.
//
// The plate is a pad of a square of side 10 * ceil(sqrt(N)) by 10. Feature k sits in cell k of a
// grid of 10 mm cells on the plate's top (z = 10): a 4 x 4 square on a sketch of its own, padded up
// by 5 for even k, pocketed down by 5 for odd k. Each feature combines its prism with the result of
// the feature before it, so the direct form runs the same prisms and the same chain of booleans.
//
//   UpdatePart/N            a new part updated from scratch (the N features and the plate)
//   ChangeFirstPadLength/N  the first pad's length changed (5 <-> 7), then the part updated again
//                           (the pad and every feature after it are rebuilt)
//   DirectOcc/N             the same geometry: one face, one prism and one boolean per feature
//   MultiPrismPart/N        the same geometry as a plate, one multi-pad of the N / 2 bosses and one
//                           multi-pocket of the N / 2 pockets (one domain and sketch each), updated
//                           from scratch
//   DirectOccMultiTool/N    the same geometry with one multi-tool fuse and one multi-tool cut
//   MultiPocketPart/N       the plate and one multi-pocket of one sketch of the N squares (one
//                           domain each, made by the part's feature factory), updated from scratch
//                           (N = 100, 400)
//   DirectOccMultiCut/N     the same geometry: the N prisms and one non-destructive multi-tool cut
//   NothingChanged/N        one more update of the updated part, nothing changed
//   DisjointPads/N          N pads of 4 x 4 squares on sketches of their own, apart from each other,
//                           updated from scratch (N = 100, 500)
//   DirectOccDisjointPads/N the same pads by a face, a prism and a fuse each
//   DirectOccDisjointFuse/N the same pads by one multi-tool fuse of their prisms
//
// The raise (a run of features whose tools lie apart made by one multi-tool boolean, the intermediate
// results made only when asked for), on the 200 x 200 x 10 plate with N round features of radius 2
// in 10 mm cells (cells of 200 / ceil(sqrt(N)) beyond 400), made by the part's factory and updated
// from scratch by one update of the last feature:
//   RaiseGrooves/N          N grooves of depth 5 (a disc of section 2 x 5 revolved about its cell's
//                           vertical axis, combined by the platform's boolean): the raise
//   SequentialGrooves/N     the same with the results made as they come (deferral off)
//   UpdatePockets/N         N pockets of depth 5, each combined by the platform's boolean: the raise
//   UpdatePocketsSequential/N  the same with deferral off
//
// The recipe form replays a part recipe the way the host runs it (each new feature updated as it
// comes, then the part once more, then one line per feature with its volume):
//   RecipePockets/N         a 200 x 200 x 10 plate, then N round pockets of radius 2 and depth 5, a
//                           sketch and a pocket each, in 10 mm cells of the plate's top (cells of
//                           200 / ceil(sqrt(N)) beyond 400 pockets)
//   DirectOccPockets/N      the same geometry by the same calls made in sequence: a face on the
//                           circle, a prism, a non-destructive cut per pocket
//   DirectOccRoundMultiCut/N  the same round prisms and one non-destructive multi-tool cut
//   RecipePockets/1000, DirectOccPockets/1000   the same, one iteration each
// "per_feature" is the time per feature rebuilt (N + 1 with the plate for the updates from scratch and
// the direct forms, N for the change); "peak_MB" the process's peak resident size during an update
// from scratch or a direct form of the pockets (Linux). At the end the ratios of CPU times are printed: each update
// to the direct form of the same N, the change to the update from scratch, 500 disjoint pads to 100.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <gp_Circ.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Face.hxx>

#include <malloc.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Recipe.h"
#include "ZOVIMultiPrism.h"
#include "ZOVIPrism.h"
#include "ZOVBenchGrid.h"
#include "ZOVBenchRatioReporter.h"
#include "ZOVDynBoolean.h"
#include "ZOVI2DProperties.h"
#include "ZOVIPrtFactory.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSketcherTypes.h"
#include "ZOVMultiPrismFixture.h"

namespace {

using benchgrid::kCell;
using benchgrid::kSquare;
using benchgrid::Side;
using benchgrid::Square;
const double kPlate = 10.0, kFeature = 5.0;

// With the first pad iFirst high.
double ExpectedVolume(int iN, double iFirst = kFeature) {
  double width = Side(iN) * kCell;
  int pads = (iN + 1) / 2, pockets = iN / 2;
  return width * width * kPlate + kSquare * kSquare * ((pads - pockets) * kFeature + (iN ? iFirst - kFeature : 0));
}

// Whether a volume misses the expected one by more than a millionth of it.
bool VolumeOff(double iVolume, double iExpected) { return std::fabs(iVolume - iExpected) > 1e-6 * iExpected; }

// Updates the part up to iLast; an error message, or "" when the result has the expected volume.
std::string UpdateAndCheck(const ZOVISpecObject_var& iLast, double iExpectedVolume) {
  padfix::Failure failure = padfix::UpdateFailure(iLast);
  if (!failure.key.empty()) return failure.key + ": " + failure.diagnostic;
  double volume = padfix::Volume(padfix::BodyOut(iLast));
  if (VolumeOff(volume, iExpectedVolume)) return "unexpected volume " + std::to_string(volume);
  return "";
}

// The part: the plate and its N features, made the way the part's feature factory makes them.
struct PlatePart {
  explicit PlatePart(int iN) : n(iN) {
    double width = Side(iN) * kCell;
    plate = part.Pad(part.RectangleSketch(0, 0, width, width), kPlate);
    last = plate;
    for (int k = 0; k < iN; ++k) {
      double s[4];
      Square(iN, k, s);
      ZOVISketch_var sketch = part.RectangleSketch(s[0], s[1], s[2], s[3], kPlate);
      last = k % 2 == 0 ? part.Pad(sketch, kFeature) : part.Pocket(sketch, kFeature);
      if (k == 0) firstPad = last;
    }
  }
  // Updates the part; an error message, or "" when the result is the expected solid.
  std::string Update(double iFirst = kFeature) { return UpdateAndCheck(last, ExpectedVolume(n, iFirst)); }

  int n;
  padfix::PadPart part;
  ZOVISpecObject_var plate, firstPad, last;
};

// The same part with the bosses in one multi-pad and the pockets in one multi-pocket.
struct MultiPlatePart {
  explicit MultiPlatePart(int iN) : n(iN) {
    double width = Side(iN) * kCell;
    plate = part.Pad(part.RectangleSketch(0, 0, width, width), kPlate);
    ZOVISpecObject_var pad, pocket;
    for (int k = 0; k < iN; ++k) {
      double s[4];
      Square(iN, k, s);
      ZOVISketch_var sketch = part.RectangleSketch(s[0], s[1], s[2], s[3], kPlate);
      ZOVISpecObject_var& feature = k % 2 == 0 ? pad : pocket;
      if (!feature) feature = part.MultiPrism(k % 2 == 0 ? strMultiPad : strMultiPocket, sketch);
      part.Domain(feature, sketch, kFeature);
    }
    last = pocket ? pocket : pad;
  }
  std::string Update() { return UpdateAndCheck(last, ExpectedVolume(n)); }

  int n;
  mprism::MultiPrismPart part;
  ZOVISpecObject_var plate, last;
};

// The plate and one multi-pocket, made by the factory, of a sketch of the N squares on its top.
struct MultiPocketPlatePart {
  explicit MultiPocketPlatePart(int iN) : n(iN) {
    double width = Side(iN) * kCell;
    part.Pad(part.RectangleSketch(0, 0, width, width), kPlate);
    ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, kPlate));
    for (int k = 0; k < iN; ++k) {
      double s[4];
      Square(iN, k, s);
      padfix::Rectangle(sketch, s[0], s[1], s[2], s[3]);
    }
    ZOVISpecObject_var(sketch.get())->Update(NULL_var);
    ZOVIPrtFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
    pocket = factory->CreateMultiPocket(ZOVISpecObject_var(sketch.get()));
    ZOVIMultiPrism_var domains(pocket.get());
    for (int i = 1; domains && i <= domains->GetNbDomains(); ++i) {
      ZOVISpecObject_var domain;
      domains->GetDomain(i, domain);
      mprism::MultiPrismPart::DomainLimit(domain, true)->SetLength(kFeature);
    }
  }
  std::string Update() {
    int domains = pocket ? ZOVIMultiPrism_var(pocket.get())->GetNbDomains() : 0;
    if (domains != n) return "expected " + std::to_string(n) + " domains, got " + std::to_string(domains);
    double width = Side(n) * kCell;
    return UpdateAndCheck(pocket, width * width * kPlate - n * kSquare * kSquare * kFeature);
  }

  int n;
  mprism::MultiPrismPart part;
  ZOVISpecObject_var pocket;
};

// Forgets the process's peak resident size (Linux), so that PeakMemoryMB gives the peak since; the
// memory freed before is handed back first, so that it does not count.
void ResetPeakMemory() {
  malloc_trim(0);
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// The process's peak resident size in MB since the last ResetPeakMemory (0 when unknown).
double PeakMemoryMB() {
  double kb = 0.0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
    std::fclose(f);
  }
  return kb / 1024.0;
}

// Runs a benchmark's loop and gives its peak memory as the counter "peak_MB".
template <class Loop>
void WithPeakMemory(benchmark::State& state, Loop iLoop) {
  ResetPeakMemory();
  iLoop();
  state.counters["peak_MB"] = PeakMemoryMB();
}

// The time per feature rebuilt, iRebuilt features an iteration.
void SetPerFeature(benchmark::State& state, int iRebuilt) {
  state.counters["per_feature"] =
      benchmark::Counter(iRebuilt, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A new part of N features (made and destroyed untimed) updated from scratch.
template <class Part>
void UpdateFromScratchLoop(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto plate = std::make_unique<Part>(n);
    state.ResumeTiming();
    std::string error = plate->Update();
    state.PauseTiming();
    plate.reset();
    state.ResumeTiming();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}

// A new part of N features updated from scratch, with its peak memory.
template <class Part>
void UpdateFromScratch(benchmark::State& state) {
  WithPeakMemory(state, [&] { UpdateFromScratchLoop<Part>(state); });
  SetPerFeature(state, (int)state.range(0) + 1);
}

void UpdatePart(benchmark::State& state) { UpdateFromScratch<PlatePart>(state); }

void ChangeFirstPadLength(benchmark::State& state) {
  const int n = (int)state.range(0);
  PlatePart plate(n);
  std::string error = plate.Update();
  if (!error.empty()) state.SkipWithError(error.c_str());
  ZOVIPrism_var first(plate.firstPad.get());
  double length = kFeature;
  for (auto _ : state) {
    if (!error.empty()) break;
    length = length == kFeature ? kFeature + 2 : kFeature;
    first->SetEndLength(length);
    error = plate.Update(length);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  SetPerFeature(state, n);  // the first pad and the features after it
}

TopoDS_Face Rectangle(double x0, double y0, double x1, double y1, double z) {
  BRepBuilderAPI_MakePolygon polygon(gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z),
                                     Standard_True);
  return BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face();
}

double OccVolume(const TopoDS_Shape& iShape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(iShape, props);
  return props.Mass();
}

void DirectOcc(benchmark::State& state) {
  const int n = (int)state.range(0);
  const double width = Side(n) * kCell;
  for (auto _ : state) {
    TopoDS_Shape result = BRepPrimAPI_MakePrism(Rectangle(0, 0, width, width, 0), gp_Vec(0, 0, kPlate)).Shape();
    for (int k = 0; k < n; ++k) {
      double s[4];
      Square(n, k, s);
      bool pad = k % 2 == 0;
      TopoDS_Shape tool =
          BRepPrimAPI_MakePrism(Rectangle(s[0], s[1], s[2], s[3], kPlate), gp_Vec(0, 0, pad ? kFeature : -kFeature))
              .Shape();
      if (pad)
        result = BRepAlgoAPI_Fuse(result, tool).Shape();
      else
        result = BRepAlgoAPI_Cut(result, tool).Shape();
    }
    if (VolumeOff(OccVolume(result), ExpectedVolume(n))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
  SetPerFeature(state, n + 1);
}

void MultiPrismPart(benchmark::State& state) { UpdateFromScratch<MultiPlatePart>(state); }

void MultiPocketPart(benchmark::State& state) { UpdateFromScratch<MultiPocketPlatePart>(state); }

void DirectOccMultiCut(benchmark::State& state) {
  const int n = (int)state.range(0);
  const double width = Side(n) * kCell;
  for (auto _ : state) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(BRepPrimAPI_MakePrism(Rectangle(0, 0, width, width, 0), gp_Vec(0, 0, kPlate)).Shape());
    for (int k = 0; k < n; ++k) {
      double s[4];
      Square(n, k, s);
      tools.Append(BRepPrimAPI_MakePrism(Rectangle(s[0], s[1], s[2], s[3], kPlate), gp_Vec(0, 0, -kFeature)).Shape());
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetNonDestructive(Standard_True);
    cut.Build();
    if (VolumeOff(OccVolume(cut.Shape()), width * width * kPlate - n * kSquare * kSquare * kFeature)) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
  SetPerFeature(state, n + 1);
}

void NothingChanged(benchmark::State& state) {
  const int n = (int)state.range(0);
  PlatePart plate(n);
  std::string error = plate.Update();
  int builds = padfix::BuildCount(plate.last);
  for (auto _ : state) {
    if (!error.empty()) break;
    padfix::Failure failure = padfix::UpdateFailure(plate.last);
    if (!failure.key.empty()) error = failure.key + ": " + failure.diagnostic;
  }
  // Nothing was rebuilt, the result is the same.
  if (error.empty() && padfix::BuildCount(plate.last) != builds) error = "the last feature was rebuilt";
  if (error.empty()) error = plate.Update();
  if (!error.empty()) state.SkipWithError(error.c_str());
  SetPerFeature(state, n + 1);
}

// N pads on squares in cells of 10 mm, none touching another.
struct DisjointPadsPart {
  explicit DisjointPadsPart(int iN) : n(iN) {
    for (int k = 0; k < iN; ++k) {
      double s[4];
      Square(iN, k, s);
      last = part.Pad(part.RectangleSketch(s[0], s[1], s[2], s[3]), kFeature);
    }
  }
  std::string Update() { return UpdateAndCheck(last, n * kSquare * kSquare * kFeature); }

  int n;
  padfix::PadPart part;
  ZOVISpecObject_var last;
};

void DisjointPads(benchmark::State& state) { UpdateFromScratch<DisjointPadsPart>(state); }

// The same pads by the raw calls: a face, a prism and a fuse with the result so far for each.
void DirectOccDisjointPads(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    TopoDS_Shape result;
    for (int k = 0; k < n; ++k) {
      double s[4];
      Square(n, k, s);
      TopoDS_Shape pad = BRepPrimAPI_MakePrism(Rectangle(s[0], s[1], s[2], s[3], 0), gp_Vec(0, 0, kFeature)).Shape();
      result = k == 0 ? pad : BRepAlgoAPI_Fuse(result, pad).Shape();
    }
    if (VolumeOff(OccVolume(result), n * kSquare * kSquare * kFeature)) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
  SetPerFeature(state, n);
}

// The same pads by one multi-tool fuse of their prisms (the first as argument, the others as tools).
void DirectOccDisjointFuse(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    TopTools_ListOfShape arguments, tools;
    for (int k = 0; k < n; ++k) {
      double s[4];
      Square(n, k, s);
      (k == 0 ? arguments : tools)
          .Append(BRepPrimAPI_MakePrism(Rectangle(s[0], s[1], s[2], s[3], 0), gp_Vec(0, 0, kFeature)).Shape());
    }
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.SetNonDestructive(Standard_True);
    fuse.Build();
    if (VolumeOff(OccVolume(fuse.Shape()), n * kSquare * kSquare * kFeature)) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
  SetPerFeature(state, n);
}

// --- the recipe form

const double kPocketPlate = 200.0, kPocketRadius = 2.0, kPocketDepth = 5.0;

// Centre of pocket k of N: cell k of a square grid on the plate, 20 cells a row (10 mm) up to 400
// pockets, ceil(sqrt(N)) a row beyond.
void PocketCentre(int iN, int iK, double& oX, double& oY) {
  const int row = std::max(20, (int)std::ceil(std::sqrt((double)iN)));
  const double cell = kPocketPlate / row;
  oX = (iK % row) * cell + cell / 2;
  oY = (iK / row) * cell + cell / 2;
}

double PocketsVolume(int iN) {
  return kPocketPlate * kPocketPlate * kPlate - iN * M_PI * kPocketRadius * kPocketRadius * kPocketDepth;
}

pymrecipe::Recipe PocketsRecipe(int iN) {
  using nlohmann::json;
  json steps = json::array();
  steps.push_back({{"sketch", "Plate sketch"},
                   {"plane", "XY"},
                   {"geometry", json::array({{{"rect", {{0, 0}, {kPocketPlate, kPocketPlate}}}}})}});
  steps.push_back({{"pad", "Plate"}, {"profile", "Plate sketch"}, {"length", kPlate}});
  json top = {{"origin", {0, 0, kPlate}}, {"normal", {0, 0, 1}}, {"xdir", {1, 0, 0}}};
  for (int k = 0; k < iN; ++k) {
    double x, y;
    PocketCentre(iN, k, x, y);
    const std::string sketch = "Sketch " + std::to_string(k + 1);
    steps.push_back({{"sketch", sketch},
                     {"plane", top},
                     {"geometry", json::array({{{"circle", {{"center", {x, y}}, {"radius", kPocketRadius}}}}})}});
    steps.push_back({{"pocket", "Pocket " + std::to_string(k + 1)}, {"profile", sketch}, {"depth", kPocketDepth}});
  }
  return pymrecipe::ParseRecipe(json{{"part", "Pockets"}, {"steps", steps}});
}

// The recipe replayed on a new part: every step, the final update and the feature lines.
struct PocketsRecipePart {
  explicit PocketsRecipePart(int iN) : n(iN), recipe(PocketsRecipe(iN)), runner(recipe) {}
  std::string Update() {
    runner.Run();
    std::vector<pymrecipe::FeatureReport> lines = runner.Report();
    const pymrecipe::FeatureReport& last = lines.back();
    if (!last.ok) return last.name + ": " + last.message;
    if (VolumeOff(last.volume, PocketsVolume(n))) return "unexpected volume " + std::to_string(last.volume);
    return "";
  }

  int n;
  pymrecipe::Recipe recipe;
  pymrecipe::RecipeRunner runner;
};

void RecipePockets(benchmark::State& state) { UpdateFromScratch<PocketsRecipePart>(state); }

// The plate and N round grooves or pockets on its top, one update of the last feature.
template <bool Grooves>
struct RoundFeaturesPart {
  explicit RoundFeaturesPart(int iN) : n(iN), before(ZOVPrtSwitch(ZOVSwitch_prt_no_both_mode_revol)) {
    ZOVSetPrtSwitch(ZOVSwitch_prt_no_both_mode_revol, 1);
    last = part.Pad(part.RectangleSketch(0, 0, kPocketPlate, kPocketPlate), kPlate);
    for (int k = 0; k < iN; ++k) {
      double x, y;
      PocketCentre(iN, k, x, y);
      last = Grooves ? Groove(x, y) : Pocket(x, y);
    }
  }
  ~RoundFeaturesPart() { ZOVSetPrtSwitch(ZOVSwitch_prt_no_both_mode_revol, before); }
  ZOVISpecObject_var Pocket(double x, double y) {
    ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, kPlate));
    padfix::Circle(sketch, x, y, kPocketRadius);
    return part.Pocket(sketch, kPocketDepth);
  }
  ZOVISpecObject_var Groove(double x, double y) {
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(x, y, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
    ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
    s->SetAxis(axis);
    padfix::Rectangle(s, 0, kPlate - kPocketDepth, kPocketRadius, kPlate);
    return part.PartFactory()->CreateGroove(ZOVISpecObject_var(s.get()));
  }
  std::string Update() { return UpdateAndCheck(last, PocketsVolume(n)); }

  int n;
  int before;
  padfix::PadPart part;
  ZOVISpecObject_var last;
};

// Results made on first access on (the default) or off, for a benchmark's life.
template <int On, class Part>
void WithDeferral(benchmark::State& state) {
  const int before = ZOVDynBoolean::GetDeferral();
  ZOVDynBoolean::SetDeferral(On);
  const long raised = ZOVDynBoolean::GetRaisedBooleanCount();
  UpdateFromScratch<Part>(state);
  state.counters["raised"] = benchmark::Counter(double(ZOVDynBoolean::GetRaisedBooleanCount() - raised),
                                                benchmark::Counter::kAvgIterations);
  ZOVDynBoolean::SetDeferral(before);
}

void RaiseGrooves(benchmark::State& state) { WithDeferral<1, RoundFeaturesPart<true>>(state); }
void SequentialGrooves(benchmark::State& state) { WithDeferral<0, RoundFeaturesPart<true>>(state); }
void UpdatePockets(benchmark::State& state) { WithDeferral<1, RoundFeaturesPart<false>>(state); }
void UpdatePocketsSequential(benchmark::State& state) { WithDeferral<0, RoundFeaturesPart<false>>(state); }

TopoDS_Face Disc(double x, double y, double r, double z) {
  gp_Circ circle(gp_Ax2(gp_Pnt(x, y, z), gp_Dir(0, 0, 1)), r);
  return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire(),
                                 Standard_True)
      .Face();
}

void DirectOccPocketsLoop(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    TopoDS_Shape result =
        BRepPrimAPI_MakePrism(Rectangle(0, 0, kPocketPlate, kPocketPlate, 0), gp_Vec(0, 0, kPlate)).Shape();
    for (int k = 0; k < n; ++k) {
      double x, y;
      PocketCentre(n, k, x, y);
      TopoDS_Shape tool =
          BRepPrimAPI_MakePrism(Disc(x, y, kPocketRadius, kPlate), gp_Vec(0, 0, -kPocketDepth)).Shape();
      TopTools_ListOfShape arguments, tools;
      arguments.Append(result);
      tools.Append(tool);
      BRepAlgoAPI_Cut cut;
      cut.SetArguments(arguments);
      cut.SetTools(tools);
      cut.SetNonDestructive(Standard_True);
      cut.Build();
      result = cut.Shape();
    }
    if (VolumeOff(OccVolume(result), PocketsVolume(n))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
}

void DirectOccPockets(benchmark::State& state) {
  WithPeakMemory(state, [&] { DirectOccPocketsLoop(state); });
  SetPerFeature(state, (int)state.range(0) + 1);
}

// The same round prisms and one non-destructive multi-tool cut of the plate.
void DirectOccRoundMultiCut(benchmark::State& state) {
  const int n = (int)state.range(0);
  for (auto _ : state) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(BRepPrimAPI_MakePrism(Rectangle(0, 0, kPocketPlate, kPocketPlate, 0), gp_Vec(0, 0, kPlate)).Shape());
    for (int k = 0; k < n; ++k) {
      double x, y;
      PocketCentre(n, k, x, y);
      tools.Append(BRepPrimAPI_MakePrism(Disc(x, y, kPocketRadius, kPlate), gp_Vec(0, 0, -kPocketDepth)).Shape());
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetNonDestructive(Standard_True);
    cut.Build();
    if (VolumeOff(OccVolume(cut.Shape()), PocketsVolume(n))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
  SetPerFeature(state, n + 1);
}

void DirectOccMultiTool(benchmark::State& state) {
  const int n = (int)state.range(0);
  const double width = Side(n) * kCell;
  for (auto _ : state) {
    TopoDS_Shape plate = BRepPrimAPI_MakePrism(Rectangle(0, 0, width, width, 0), gp_Vec(0, 0, kPlate)).Shape();
    TopTools_ListOfShape pads, pockets;
    for (int k = 0; k < n; ++k) {
      double s[4];
      Square(n, k, s);
      bool pad = k % 2 == 0;
      (pad ? pads : pockets)
          .Append(BRepPrimAPI_MakePrism(Rectangle(s[0], s[1], s[2], s[3], kPlate),
                                        gp_Vec(0, 0, pad ? kFeature : -kFeature))
                      .Shape());
    }
    TopTools_ListOfShape arguments;
    arguments.Append(plate);
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(pads);
    fuse.Build();
    TopTools_ListOfShape fused;
    fused.Append(fuse.Shape());
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(fused);
    cut.SetTools(pockets);
    cut.Build();
    if (VolumeOff(OccVolume(cut.Shape()), ExpectedVolume(n))) {
      state.SkipWithError("unexpected volume");
      break;
    }
  }
  SetPerFeature(state, n + 1);
}

BENCHMARK(UpdatePart)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ChangeFirstPadLength)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOcc)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(MultiPrismPart)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOccMultiTool)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(MultiPocketPart)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOccMultiCut)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// A fixed count: the part is made once per run, and a minimum time would run it again for more.
BENCHMARK(NothingChanged)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(DisjointPads)->Arg(100)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOccDisjointPads)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOccDisjointFuse)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RecipePockets)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOccPockets)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DirectOccRoundMultiCut)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RaiseGrooves)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SequentialGrooves)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(UpdatePockets)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(UpdatePocketsSequential)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// One iteration each: an update of a thousand pockets takes minutes.
BENCHMARK(RecipePockets)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DirectOccPockets)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ZOVBenchRatioReporter reporter({{"UpdatePart", "DirectOcc"},
                                  {"ChangeFirstPadLength", "DirectOcc"},
                                  {"MultiPrismPart", "DirectOccMultiTool"},
                                  {"MultiPrismPart", "DirectOcc"},
                                  {"MultiPocketPart", "DirectOccMultiCut"},
                                  {"ChangeFirstPadLength", "UpdatePart"},
                                  {"RecipePockets", "DirectOccPockets"},
                                  {"RecipePockets", "DirectOccRoundMultiCut"},
                                  {"DisjointPads", "DirectOccDisjointPads"},
                                  {"DisjointPads", "DirectOccDisjointFuse"},
                                  {"RaiseGrooves", "SequentialGrooves"},
                                  {"RaiseGrooves", "DirectOccMultiCut"},
                                  {"UpdatePockets", "UpdatePocketsSequential"}},
                                 {{"DisjointPads", "500", "100"}, {"DirectOccDisjointPads", "500", "100"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
