// Volumes divided at their concave edges between planar faces.
#include "ZOVAutoPartitioning.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <cmath>

#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

// The outward normal of a planar face of a solid.
gp_Dir OutwardNormal(const TopoDS_Face& iFace, const gp_Pln& iPlane) {
  gp_Dir n = iPlane.Axis().Direction();
  if (iFace.Orientation() == TopAbs_REVERSED) n.Reverse();
  return n;
}

// The planes of the planar faces along the solid's concave edges, each once.
std::vector<gp_Pln> CuttingPlanes(const TopoDS_Shape& iSolid, double iTol) {
  std::vector<gp_Pln> planes;
  Bnd_Box box;
  BRepBndLib::Add(iSolid, box);
  // The probe step grows with the solid: at least 100 tolerances, so that the classifier does not
  // find the point on the boundary, and otherwise a ten-thousandth of the box's diagonal. With a
  // tolerance of 0.001 and a diagonal of 5000 it is 0.5, not 0.1.
  const double step = std::max(100 * iTol, 1e-4 * std::sqrt(box.SquareExtent()));
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge;
  TopExp::MapShapesAndAncestors(iSolid, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
  BRepClass3d_SolidClassifier inside(iSolid);
  auto add = [&](const gp_Pln& iPlane) {
    // IsParallel also accepts opposite directions, so two faces lying in one plane but facing
    // opposite ways give one cutting plane.
    for (const gp_Pln& p : planes)
      if (p.Axis().Direction().IsParallel(iPlane.Axis().Direction(), 1e-9) && p.Distance(iPlane.Location()) <= iTol)
        return;
    planes.push_back(iPlane);
  };
  for (int i = 1; i <= facesOfEdge.Extent(); ++i) {
    const TopTools_ListOfShape& faces = facesOfEdge(i);
    // The test below compares one pair of normals, so an edge on an open border or shared by more
    // than two faces is passed over.
    if (faces.Extent() != 2) continue;
    const TopoDS_Face f1 = TopoDS::Face(faces.First()), f2 = TopoDS::Face(faces.Last());
    BRepAdaptor_Surface s1(f1), s2(f2);
    if (s1.GetType() != GeomAbs_Plane || s2.GetType() != GeomAbs_Plane) continue;
    const gp_Dir n1 = OutwardNormal(f1, s1.Plane()), n2 = OutwardNormal(f2, s2.Plane());
    // Parallel normals have no fold to judge, and equal ones would make the difference below a
    // null vector, which Normalized cannot take.
    if (n1.IsParallel(n2, 1e-9)) continue;
    // Concave: material lies beyond each face's plane near the edge.
    const TopoDS_Edge& e = TopoDS::Edge(facesOfEdge.FindKey(i));
    double a, b;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(e, a, b);
    // A degenerated edge has no 3D curve, hence no middle point to probe from.
    if (curve.IsNull()) continue;
    const gp_Pnt middle = curve->Value(0.5 * (a + b));
    // The difference of the normals leads behind one face and in front of the other. In an L
    // filling x < 1 or z < 1, the inner edge at (1, 1) has normals (1, 0) and (0, 1), so the probe
    // goes along (-1, 1), to x < 1, which is material. At a box's outer edge the same step ends in
    // front of a face, outside. Swapping the faces gives the opposite direction and the same
    // answer.
    const gp_Vec beyond = gp_Vec(n2) - gp_Vec(n1);
    inside.Perform(middle.Translated(beyond.Normalized() * step), iTol);
    if (inside.State() != TopAbs_IN) continue;
    add(s1.Plane());
    add(s2.Plane());
  }
  return planes;
}

}  // namespace

ZOVAutoPartitioning::ZOVAutoPartitioning(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                         const ZOVListPtrZOVCell& iVolumes)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {
  // Null entries are dropped; if nothing remains, no solid is chosen and RunOperator ends with
  // EmptyResult.
  for (ZOVCell* c : iVolumes)
    if (c) _volumes.emplace_back(c);
}

ZOVAutoPartitioning::~ZOVAutoPartitioning() = default;

void ZOVAutoPartitioning::RunOperator() {
  _pieces = 0;
  const TopoDS_Shape& s = ZOVOccShape(_body);
  if (!TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  // Each volume is checked before any geometry is built, so one wrong volume stops the whole run.
  for (const ZOVCell_var& v : _volumes)
    if (v->GetDimension() != 3 || !_body->ContainsCell(v)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "volume"));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  Bnd_Box box;
  BRepBndLib::Add(s, box);
  box.Enlarge(std::max(1.0, 0.1 * std::sqrt(box.SquareExtent())));
  // Half the side of the square cutting faces, measured from each plane's own origin. A 30 by 40
  // by 120 body has a diagonal of 130, so the box grows by 13 on each side to 56 by 66 by 146, and
  // size is about 170.
  const double size = std::sqrt(box.SquareExtent());

  TopTools_ListOfShape arguments, tools;
  std::vector<TopoDS_Shape> whole;
  for (TopExp_Explorer ex(s, TopAbs_SOLID); ex.More(); ex.Next()) {
    bool chosen = false;
    // IsSame compares the underlying shape and its location but not the orientation, so a volume
    // matches its solid even when the two are oriented differently.
    for (const ZOVCell_var& v : _volumes) chosen = chosen || ZOVOccShape(v.get()).IsSame(ex.Current());
    std::vector<gp_Pln> planes = chosen ? CuttingPlanes(ex.Current(), tol) : std::vector<gp_Pln>();
    // Solids not chosen, and chosen ones without a planar concave edge, stay out of the splitter's
    // arguments, so no cutting face divides them. They rejoin the result below.
    if (planes.empty()) {
      whole.push_back(ex.Current());
      continue;
    }
    arguments.Append(ex.Current());
    for (const gp_Pln& p : planes) tools.Append(BRepBuilderAPI_MakeFace(p, -size, size, -size, size).Face());
  }
  if (arguments.IsEmpty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult, "no concave edge to divide at"));
  BRepAlgoAPI_Splitter splitter;
  splitter.SetArguments(arguments);
  splitter.SetTools(tools);
  splitter.Build();
  if (!splitter.IsDone() || splitter.HasErrors()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "partition"));
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // Only solids are taken from the splitter's shape. An L cut by both planes of its inner edge
  // gives three, and one more solid kept whole brings _pieces to four.
  for (TopExp_Explorer ex(splitter.Shape(), TopAbs_SOLID); ex.More(); ex.Next(), ++_pieces) builder.Add(compound, ex.Current());
  for (const TopoDS_Shape& w : whole) builder.Add(compound, w), ++_pieces;
  // Checked before the body is created, so an invalid compound never becomes the operator's
  // result.
  if (!BRepCheck_Analyzer(compound).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "partition"));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), compound);
  SetResult(result);
  ZOVOccJournalFromMakeShape(GetJournal(), result, {_body.get()}, splitter, ZOVRoxInfoNone);
}

ZOVAutoPartitioning* ZOVVebbCreatelsoAutoPartitioningOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                       const ZOVListPtrZOVCell& iVolumes) {
  if (!iFactory || !iBody || iVolumes.Size() == 0) return nullptr;
  return new ZOVAutoPartitioning(iFactory, iTopData, iBody, iVolumes);
}
