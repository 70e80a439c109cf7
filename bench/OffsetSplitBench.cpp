// Offsets and splits of a 200 x 200 x 10 plate with 100 pockets (5 x 5, 3 deep): the thickness of its
// bottom face by 2, its split by the plane z = 5 (the lower side kept, or both as a partition of its
// volume) and its shell 1 inside open at the bottom, through the platform's operators (with their
// journals, tags and cells) and through the same OpenCASCADE calls made directly. The platform should take at most 1.3 times as long.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <gp_Pln.hxx>

#include <algorithm>

#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVDynBoolean.h"
#include "ZOVDynSplit.h"
#include "ZOVDynTrimSew.h"
#include "ZOVBenchShapes.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVShellOperatorPlus.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"
#include "ZOVVebbThickPlus.h"

namespace {

// The pockets sit at 10 + 20 * i in both directions, so the last one (i = 9) spans 190 to 195 and
// leaves 5 to the edge of the plate; an eleventh per row would start at 210, off the plate.
constexpr int kPockets = 10;  // per row

using benchshapes::RectangleFace;
using benchshapes::RunAndTake;

// The plate and its pockets, in one boolean of all the tools.
struct PlatformPlate {
  ZOVGeoFactory_var f;
  ZOVBody* plate = nullptr;
  ZOVBody* splitter = nullptr;
  PlatformPlate() {
    f.Attach(ZOVGeoFactory::Create());
    ZOVMathDirection up(0, 0, 1);
    ZOVBody* block = RunAndTake(ZOVCreateTopPrism(f, nullptr, RectangleFace(f, 0, 0, 200, 200, 0), &up, 0.0, 10.0));
    ZOVListPtrZOVBody tools;
    // Each tool starts at z = 7 and rises 5 to z = 12, 2 above the plate's top at z = 10. The
    // pocket is therefore 3 deep, and no tool face lies in the plane of the top face.
    for (int i = 0; i < kPockets; ++i)
      for (int j = 0; j < kPockets; ++j)
        tools.Append(RunAndTake(ZOVCreateTopPrism(f, nullptr, RectangleFace(f, 10 + 20 * i, 10 + 20 * j, 15 + 20 * i, 15 + 20 * j, 7),
                                                  &up, 0.0, 5.0)));
    plate = RunAndTake(ZOVCreateDynBoolean(f, nullptr, ZOVBooleanRemoval, block, tools));
    // The cutting face overhangs the plate by 10 on every side, so it crosses the whole section.
    // At z = 5 it passes 2 below the pocket floors and meets only the four outer sides.
    splitter = RectangleFace(f, -10, -10, 210, 210, 5);
  }
  // Looks among the cells of dimension 2; the cast gives null if the cell found is not a face. The
  // callers pass (100, 100, 0), the middle of the bottom face.
  ZOVFace* FaceNear(double x, double y, double z) {
    return dynamic_cast<ZOVFace*>(ZOVMfFindNearestCell(plate, ZOVMathPoint(x, y, z), 2));
  }
};

// Repeats PlatformPlate's dimensions with direct calls, so both sides of each comparison work on
// the same geometry. A size changed in one struct has to be changed in the other.
struct DirectPlate {
  TopoDS_Shape plate, splitter;
  TopoDS_Face top, bottom;
  static TopoDS_Face Rectangle(double x0, double y0, double x1, double y1, double z) {
    BRepBuilderAPI_MakePolygon poly(gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z), Standard_True);
    return BRepBuilderAPI_MakeFace(poly.Wire(), Standard_True).Face();
  }
  DirectPlate() {
    BRepPrimAPI_MakePrism block(Rectangle(0, 0, 200, 200, 0), gp_Vec(0, 0, 10));
    TopTools_ListOfShape args, tools;
    args.Append(block.Shape());
    for (int i = 0; i < kPockets; ++i)
      for (int j = 0; j < kPockets; ++j)
        tools.Append(BRepPrimAPI_MakePrism(Rectangle(10 + 20 * i, 10 + 20 * j, 15 + 20 * i, 15 + 20 * j, 7), gp_Vec(0, 0, 5)).Shape());
    // The list form takes the 100 tools in one boolean, as the platform's plate does, instead of
    // 100 cuts in sequence.
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(args);
    cut.SetTools(tools);
    cut.Build();
    plate = cut.Shape();
    splitter = Rectangle(-10, -10, 210, 210, 5);
    // The two faces are recognised by their vertices, which is enough because every face is planar
    // with straight edges. The bottom alone has all its vertices at z = 0. Pocket floors lie at z
    // = 7 and walls reach down to 7 or 0, so only the top face passes zmin > 9.99.
    for (TopExp_Explorer ex(plate, TopAbs_FACE); ex.More(); ex.Next()) {
      Bnd_Box box;
      TopTools_IndexedMapOfShape vertices;
      TopExp::MapShapes(ex.Current(), TopAbs_VERTEX, vertices);
      double zmin = 1e9, zmax = -1e9, xmax = -1e9;
      for (int k = 1; k <= vertices.Extent(); ++k) {
        gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices(k)));
        zmin = std::min(zmin, p.Z()), zmax = std::max(zmax, p.Z()), xmax = std::max(xmax, p.X());
      }
      if (zmin > 9.99 && xmax > 199.9) top = TopoDS::Face(ex.Current());
      if (zmax < 0.01) bottom = TopoDS::Face(ex.Current());
    }
  }
};

// Derives from the OpenCASCADE builder to reach its protected myOffsetShape, which accepts an
// offset for a single face.
class ThickOffset : public BRepOffsetAPI_MakeOffsetShape {
 public:
  void Make(const TopoDS_Shape& iShape, const TopoDS_Face& iFace, double iOffset) {
    // The general offset of 0 leaves the other faces where they are. It has to come before
    // SetOffsetOnFace, since initializing resets the algorithm, and the face's own value must be
    // set before the shape is made.
    myOffsetShape.Initialize(iShape, 0.0, 1e-7, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Intersection);
    myOffsetShape.SetOffsetOnFace(iFace, iOffset);
    myOffsetShape.MakeOffsetShape();
    myShape = myOffsetShape.Shape();
    // Marks the builder as done, so that Shape() hands out the myShape stored just above.
    Done();
  }
};

void PlatformThickness(benchmark::State& state) {
  PlatformPlate p;
  ZOVListPtrZOVFace bottom;
  bottom.Append(p.FaceNear(100, 100, 0));
  for (auto _ : state) {
    // The journal and its data are new for each iteration, so entries do not pile up from one run
    // to the next; the plate is built once, outside the timed loop.
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVIVebbThickPlus> thick(ZOVVebbCreateThickPlus(p.f, &td, p.plate));
    thick->AppendOffsetFaces(bottom, 2.0);
    thick->Run();
    benchmark::DoNotOptimize(thick->GetResult()->GetNbCells(2));
    // Takes the result out of the factory, which would otherwise grow with each iteration. The
    // face count has to be read before this.
    p.f->Remove(thick->GetResult());
  }
}
BENCHMARK(PlatformThickness)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void DirectThickness(benchmark::State& state) {
  DirectPlate p;
  for (auto _ : state) {
    ThickOffset offset;
    // A positive offset moves the face outwards: the bottom goes from z = 0 to z = -2 and the
    // plate becomes 12 thick.
    offset.Make(p.plate, p.bottom, 2.0);
    TopTools_IndexedMapOfShape faces;
    // The map holds a shared face once, so its extent is the counterpart of GetNbCells(2) in the
    // platform form.
    TopExp::MapShapes(offset.Shape(), TopAbs_FACE, faces);
    benchmark::DoNotOptimize(faces.Extent());
  }
}
BENCHMARK(DirectThickness)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void PlatformSplit(benchmark::State& state) {
  PlatformPlate p;
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    ZOVBody* result = RunAndTake(ZOVCreateDynSplit(p.f, &td, p.plate, p.splitter, 1));
    benchmark::DoNotOptimize(result->GetNbCells(2));
    p.f->Remove(result);
  }
}
BENCHMARK(PlatformSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void DirectSplit(benchmark::State& state) {
  DirectPlate p;
  for (auto _ : state) {
    // The splitter keeps the pieces of the arguments on both sides of the tool, here z from 0 to 5
    // and from 5 to 10.
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape args, tools;
    args.Append(p.plate);
    tools.Append(p.splitter);
    splitter.SetArguments(args);
    splitter.SetTools(tools);
    splitter.Build();
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(splitter.Shape(), TopAbs_FACE, faces);
    benchmark::DoNotOptimize(faces.Extent());
  }
}
BENCHMARK(DirectSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The partition of the plate's one volume by the same plane, every piece kept (compare with
// DirectSplit).
void PlatformPartitionVolume(benchmark::State& state) {
  PlatformPlate p;
  ZOVListPtrZOVCell volumes;
  // The pockets do not go through the plate, so it stays in one piece and its first cell of
  // dimension 3 is the whole volume.
  volumes.Append(p.plate->GetCell(3, 1));
  ZOVListPtrZOVBody skins;
  skins.Append(p.splitter);
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    ZOVBody* result = RunAndTake(ZOVVebbCreateDisconnectOneCellOnly(p.f, &td, p.plate, volumes, skins));
    benchmark::DoNotOptimize(result->GetNbCells(2));
    p.f->Remove(result);
  }
}
BENCHMARK(PlatformPartitionVolume)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The sew-skin form cuts the plate by the same plane (compare with DirectSplit).
void PlatformSewSkin(benchmark::State& state) {
  PlatformPlate p;
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    ZOVDynTrimSew* sew = ZOVCreateSewSkin(p.f, &td, p.plate, p.splitter);
    // The orientation is set before the operator is handed to RunAndTake, which runs it.
    sew->SetOrientation(0);
    ZOVBody* result = RunAndTake(sew);
    benchmark::DoNotOptimize(result->GetNbCells(2));
    p.f->Remove(result);
  }
}
BENCHMARK(PlatformSewSkin)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void PlatformShell(benchmark::State& state) {
  PlatformPlate p;
  ZOVListPtrZOVFace bottom;
  bottom.Append(p.FaceNear(100, 100, 0));
  for (auto _ : state) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVShellOperatorPlus> shell(ZOVCreateShellOperatorPlus(p.f, &td, p.plate, -1.0, 0.0));
    shell->AppendOpening(bottom);
    shell->Run();
    benchmark::DoNotOptimize(shell->GetResult()->GetNbCells(2));
    p.f->Remove(shell->GetResult());
  }
}
BENCHMARK(PlatformShell)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void DirectShell(benchmark::State& state) {
  DirectPlate p;
  for (auto _ : state) {
    BRepOffsetAPI_MakeThickSolid thick;
    TopTools_ListOfShape closing;
    closing.Append(p.bottom);
    // The negative offset puts the walls inside the plate, and the closing face is left open. With
    // walls of 1, the cavity reaches z = 9 under the top but only z = 6 under a pocket, and spans
    // x = 16 to 29 between two pockets.
    thick.MakeThickSolidByJoin(p.plate, closing, -1.0, 1e-7, BRepOffset_Skin, Standard_False, Standard_False,
                               GeomAbs_Intersection);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(thick.Shape(), TopAbs_FACE, faces);
    benchmark::DoNotOptimize(faces.Extent());
  }
}
BENCHMARK(DirectShell)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
