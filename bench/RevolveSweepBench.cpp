// The revolution and the sweep: a 10 x 10 section turned a quarter about Z, and a disc of radius 2
// swept along 20, a quarter turn of radius 10 and 20, through the platform's operators (with their
// journals, tags and cells) and through the same OpenCASCADE calls made directly. And a rib whose
// disc, drawn away, is moved to the start of each of N wires of 20 (the rib's whole build) against
// N pipe shells of the disc placed there and one fuse of them.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <GProp_GProps.hxx>
#include <BRepGProp.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <memory>

#include "ZOVIPrtSweep.h"
#include "ZOVIRib.h"
#include "ZOVOccAccess.h"
#include "ZOVPadFixture.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopRevol.h"
#include "ZOVTopSweep.h"

namespace {

// Times a platform operation against the same geometry built with direct OpenCASCADE calls, in
// three pairs: revolution, sweep and multi-wire rib. The shape builders and size constants are
// shared, so both sides of a pair work on equal dimensions. Inputs of the revolution and sweep are
// made once before the timed loop, while each iteration builds a new result. The rib pair also
// compares the volume with the analytic one, so a wrong solid is reported as an error instead of a
// time.
TopoDS_Face Section() {
  BRepBuilderAPI_MakePolygon p(gp_Pnt(20, 0, 0), gp_Pnt(30, 0, 0), gp_Pnt(30, 0, 10), gp_Pnt(20, 0, 10), Standard_True);
  return BRepBuilderAPI_MakeFace(p.Wire(), Standard_True).Face();
}

// The arc is centred on (20, 10) and passes through its 45 degree point, about (27.07, 2.93). It
// leaves along +X and arrives along +Y, so both straight edges meet it tangentially and the spine
// has no corner.
TopoDS_Wire Path() {
  BRepBuilderAPI_MakeWire w;
  w.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0)).Edge());
  w.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Pnt(20, 0, 0), gp_Pnt(20 + 10 * M_SQRT1_2, 10 - 10 * M_SQRT1_2, 0),
                                                   gp_Pnt(30, 10, 0)).Value())
            .Edge());
  w.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(30, 10, 0), gp_Pnt(30, 30, 0)).Edge());
  return w.Wire();
}

// The normal is +X, the direction in which the path leaves the origin, so the disc already stands
// square to the spine's start.
TopoDS_Wire Disc() {
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2)).Edge()).Wire();
}

void PlatformRevolution(benchmark::State& state) {
  ZOVGeoFactory_var f;
  f.Attach(ZOVGeoFactory::Create());
  ZOVBody* profile = ZOVOccCreateBody(f, Section());
  const ZOVMathAxis axis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    // Angles are in degrees here; 0 to 90 matches the M_PI / 2 of the direct form.
    std::unique_ptr<ZOVTopRevol> op(ZOVCreateTopRevol(f, &td, profile, axis, 0.0, 90.0));
    op->Run();
    ZOVBody* result = op->GetResult();
    benchmark::DoNotOptimize(result->GetNbCells(2));
    // The operator was given td, which points at the journal, so it goes before the journal is
    // emptied. Removing the result keeps bodies from piling up in the factory across iterations;
    // this cleanup is part of the measured time.
    op.reset();
    journal.RemoveAll();
    f->Remove(result);
  }
}
BENCHMARK(PlatformRevolution)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void OccRevolution(benchmark::State& state) {
  const TopoDS_Face face = Section();
  for (auto _ : state) {
    // The last argument asks for a copy of the face, so the one shared by the iterations is not
    // built into the result.
    BRepPrimAPI_MakeRevol mr(face, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2, Standard_True);
    mr.Build();
    benchmark::DoNotOptimize(mr.Shape().IsNull());
  }
}
BENCHMARK(OccRevolution)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void PlatformSweep(benchmark::State& state) {
  ZOVGeoFactory_var f;
  f.Attach(ZOVGeoFactory::Create());
  ZOVBody* profile = ZOVOccCreateBody(f, BRepBuilderAPI_MakeFace(Disc(), Standard_True).Face());
  ZOVBody* path = ZOVOccCreateBody(f, Path());
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVTopSweep> op(ZOVCreateTopSweep(f, &td, profile, path));
    op->Run();
    ZOVBody* result = op->GetResult();
    benchmark::DoNotOptimize(result->GetNbCells(2));
    op.reset();
    journal.RemoveAll();
    f->Remove(result);
  }
}
BENCHMARK(PlatformSweep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void OccSweep(benchmark::State& state) {
  const TopoDS_Wire spine = Path(), section = Disc();
  for (auto _ : state) {
    BRepOffsetAPI_MakePipeShell mk(spine);
    mk.SetMode(Standard_False);
    // Neither contact nor correction is requested: the section is swept from where it was drawn.
    mk.Add(section, Standard_False, Standard_False);
    mk.Build();
    // Build gives only the swept shell; MakeSolid closes its ends and must follow it.
    mk.MakeSolid();
    benchmark::DoNotOptimize(mk.Shape().IsNull());
  }
}
BENCHMARK(OccSweep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// N parallel wires of 20 along X, 5 apart, staggered by 10: the sweeps of radius 2 do not meet.
constexpr double kWire = 20, kStep = 5, kRadius = 2;
// Neighbouring wires overlap in X (0 to 20 against 10 to 30), but 5 between axes less two radii of
// 2 leaves a gap of 1.
double WireY(int k) { return kStep * k; }
double WireX(int k) { return (k % 2) ? 10 : 0; }

void MovedRib(benchmark::State& state) {
  const int n = (int)state.range(0);
  padfix::PadPart part;
  ZOVISketch_var away = part.Sketch(ZOVMathPoint(100, 100, 100));
  padfix::Circle(away, 0, 0, kRadius);
  ZOVISketch_var path = part.Sketch();
  for (int k = 0; k < n; ++k) padfix::Line(path, WireX(k), WireY(k), WireX(k) + kWire, WireY(k));
  ZOVISpecObject_var rib = part.PartFactory()->CreateRib(ZOVISpecObject_var(away.get()), ZOVISpecObject_var(path.get()));
  ZOVISweep_var(ZOVIRib_var(rib.get()).get())->SetDirection(ZOVMathVector(0, 0, 1));
  ZOVIPrtSweep_var(rib.get())->SetMoveProfileToPath(true);
  // Disjoint tubes simply add up: for n = 10, 10 * pi * 4 * 20 is about 2513. One lost tube shifts
  // the total by 2% even at n = 50, well beyond the 0.1% tolerance.
  const double expected = n * M_PI * kRadius * kRadius * kWire;
  const padfix::Failure failure = padfix::UpdateFailure(rib);
  if (!failure.key.empty() || std::fabs(padfix::Volume(padfix::BodyOut(rib)) - expected) > 1e-3 * expected)
    state.SkipWithError(("rib: " + failure.key).c_str());
  for (auto _ : state) {
    // Marks only the rib as out of date, so that the next update has it to rebuild; the sketches
    // are left alone.
    rib->SetUpToDate(0);
    if (!padfix::UpdateFailure(rib).key.empty()) {
      state.SkipWithError("rib");
      break;
    }
  }
}
BENCHMARK(MovedRib)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void OccMovedRib(benchmark::State& state) {
  const int n = (int)state.range(0);
  const double expected = n * M_PI * kRadius * kRadius * kWire;
  double volume = 0;
  for (auto _ : state) {
    // The first solid becomes the argument and the others the tools, giving one fuse for all n
    // instead of n - 1 successive ones.
    TopTools_ListOfShape args, tools;
    for (int k = 0; k < n; ++k) {
      const gp_Pnt start(WireX(k), WireY(k), 0);
      const TopoDS_Wire spine =
          BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(start, gp_Pnt(WireX(k) + kWire, WireY(k), 0)).Edge()).Wire();
      const TopoDS_Wire disc =
          BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(start, gp_Dir(1, 0, 0)), kRadius)).Edge()).Wire();
      BRepOffsetAPI_MakePipeShell mk(spine);
      // Fixes the binormal to Z, the same direction the rib is given.
      mk.SetMode(gp_Dir(0, 0, 1));
      mk.Add(disc, Standard_False, Standard_False);
      mk.Build();
      mk.MakeSolid();
      (k ? tools : args).Append(mk.Shape());
    }
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(args);
    fuse.SetTools(tools);
    fuse.Build();
    // Measured until a nonzero volume is found, normally in the first iteration only, so later
    // ones time just the construction and the fuse.
    if (volume == 0) {
      GProp_GProps props;
      BRepGProp::VolumeProperties(fuse.Shape(), props);
      volume = props.Mass();
    }
  }
  if (std::fabs(volume - expected) > 1e-3 * expected) state.SkipWithError("fuse");
}
BENCHMARK(OccMovedRib)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
