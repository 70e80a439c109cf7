// A pad and a pocket: the prism of a 10 x 20 rectangle by 5, a 3 x 3 tool prism by 10, and the
// subtraction, through the platform's operators (with their journals, tags and cells) and through the
// same OpenCASCADE calls made directly. The platform should add less than 10% to the time.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <memory>

#include "ZOVDynBoolean.h"
#include "ZOVBenchShapes.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace {

using benchshapes::RectangleFace;
using benchshapes::RunAndTake;

// The factory and the two flat faces are made once, before the timed loop, so an iteration covers
// the two prisms, the subtraction and the clean-up.
void PlatformPadAndPocket(benchmark::State& state) {
  ZOVGeoFactory_var f;
  f.Attach(ZOVGeoFactory::Create());
  ZOVBody* pad = RectangleFace(f, 0, 0, 10, 20, 0);
  ZOVBody* pocket = RectangleFace(f, 2, 2, 5, 5, 2);
  ZOVMathDirection up(0, 0, 1);
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    ZOVBody* block = RunAndTake(ZOVCreateTopPrism(f, &td, pad, &up, 0.0, 5.0));
    // The pocket face lies at z = 2, so its prism spans z = 2 to 12 and passes the block's top at
    // z = 5; the cut is a blind pocket 3 deep, taking 27 from a volume of 1000.
    ZOVBody* tool = RunAndTake(ZOVCreateTopPrism(f, &td, pocket, &up, 0.0, 10.0));
    ZOVBody* result = RunAndTake(ZOVCreateDynBoolean(f, &td, ZOVBooleanRemoval, block, tool));
    benchmark::DoNotOptimize(result->GetNbCells(2));
    journal.RemoveAll();
    // The factory outlives the iteration, so bodies left in it would pile up from one pass to the
    // next; their removal counts in the measured time.
    f->Remove(result);
    f->Remove(tool);
    f->Remove(block);
  }
}
BENCHMARK(PlatformPadAndPocket)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

TopoDS_Face OccRectangle(double x0, double y0, double x1, double y1, double z) {
  // The last argument closes the polygon, so four corners are enough.
  BRepBuilderAPI_MakePolygon poly(gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z), Standard_True);
  return BRepBuilderAPI_MakeFace(poly.Wire(), Standard_True).Face();
}

void DirectPadAndPocket(benchmark::State& state) {
  TopoDS_Face pad = OccRectangle(0, 0, 10, 20, 0);
  TopoDS_Face pocket = OccRectangle(2, 2, 5, 5, 2);
  for (auto _ : state) {
    // The first flag copies the base face, so the prism does not share the face reused by later
    // iterations.
    BRepPrimAPI_MakePrism block(pad, gp_Vec(0, 0, 5), Standard_True, Standard_True);
    BRepPrimAPI_MakePrism tool(pocket, gp_Vec(0, 0, 10), Standard_True, Standard_True);
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape args, tools;
    args.Append(block.Shape());
    tools.Append(tool.Shape());
    cut.SetArguments(args);
    cut.SetTools(tools);
    cut.SetNonDestructive(Standard_True);
    cut.Build();
    TopTools_IndexedMapOfShape faces;
    // The map holds a shape once however often it is reached, so its extent is the number of
    // distinct faces.
    TopExp::MapShapes(cut.Shape(), TopAbs_FACE, faces);
    benchmark::DoNotOptimize(faces.Extent());
  }
}
BENCHMARK(DirectPadAndPocket)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
