// A skin sewn onto a solid in place of faces: cells of one volume maker, chosen by side.
#include "ZOVDynTrimSew.h"

#include <algorithm>
#include <numeric>

#include <BOPAlgo_MakerVolume.hxx>
#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_History.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <IntTools_Context.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

// A point inside a face and the face's normal there (along its orientation).
bool PointAndNormal(const TopoDS_Face& iFace, const Handle(IntTools_Context) & iContext, gp_Pnt& oPoint, gp_Vec& oNormal) {
  gp_Pnt2d uv;
  // A non-zero return means that no inner point was found. Callers then skip the face, so a sliver
  // face cannot give a wrong side.
  if (BOPTools_AlgoTools3D::PointInFace(iFace, oPoint, uv, iContext) != 0) return false;
  gp_Pnt p;
  BRepGProp_Face(iFace).Normal(uv.X(), uv.Y(), p, oNormal);
  if (oNormal.Magnitude() < gp::Resolution()) return false;
  oNormal.Normalize();
  return true;
}

// The normal of a face at a point lying on its surface.
bool NormalAt(const TopoDS_Face& iFace, const gp_Pnt& iPoint, gp_Vec& oNormal) {
  // The point is projected on the face's whole surface, not its trimmed part. That suffices
  // because callers pass a point of a piece that came from this face, and only the direction there
  // is wanted.
  GeomAPI_ProjectPointOnSurf projection(iPoint, BRep_Tool::Surface(iFace));
  if (!projection.IsDone() || projection.NbPoints() == 0) return false;
  double u, v;
  projection.LowerDistanceParameters(u, v);
  gp_Pnt p;
  BRepGProp_Face(iFace).Normal(u, v, p, oNormal);
  if (oNormal.Magnitude() < gp::Resolution()) return false;
  oNormal.Normalize();
  return true;
}

// Oriented faces of a shape, found by their index in a map.
struct FaceSet {
  // The map and the vector grow together: index i of the map is entry i - 1 of the vector. The map
  // ignores orientation, while the vector keeps the one the face had when first added, which is
  // what the side tests need.
  TopTools_IndexedMapOfShape map;
  std::vector<TopoDS_Face> oriented;
  void Add(const TopoDS_Shape& iFace) {
    if (map.Contains(iFace)) return;
    map.Add(iFace);
    oriented.push_back(TopoDS::Face(iFace));
  }
  const TopoDS_Face* Find(const TopoDS_Shape& iFace) const {
    const int i = map.FindIndex(iFace);
    // The pointer leads into the vector, so a later Add may invalidate it; the sets are filled
    // before their faces are looked up.
    return i > 0 ? &oriented[i - 1] : nullptr;
  }
};

// One volume made by the modeller, with what its faces tell about it: whether it lies in the
// solid, whether it touches a face to replace from outside, and its side of the skin.
struct Cell {
  TopoDS_Shape solid;
  TopTools_IndexedMapOfShape faces;
  bool inside = false, againstReplaced = false;
  int vote = 0;  // +1 along the skin's normal, -1 against, 2 both
};

// Finds the representative of a group and shortens the path on the way. With 3 pointing to 2, 2 to
// 1 and 1 to 0, a call for 3 makes 3 point to 1 and returns 0.
int Root(std::vector<int>& ioParent, int i) {
  while (ioParent[i] != i) i = ioParent[i] = ioParent[ioParent[i]];
  return i;
}


// The planes of the faces around those replaced, as wide as the solid and the skin together (size
// about the centre); oCurved when a face around them is not planar.
std::vector<TopoDS_Shape> ExtensionPlanes(const TopoDS_Shape& solid, const FaceSet& replaced, const gp_Pnt& centre,
                                          double size, bool& oCurved) {
  std::vector<TopoDS_Shape> planes;
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  // A neighbour shares an edge with a replaced face and is not replaced itself. The map takes it
  // once, even if it shares several edges, so no plane is made twice for the same face.
  TopTools_IndexedMapOfShape neighbours;
  for (const TopoDS_Face& f : replaced.oriented)
    for (TopExp_Explorer ex(f, TopAbs_EDGE); ex.More(); ex.Next())
      for (TopTools_ListIteratorOfListOfShape it(facesOfEdges.FindFromKey(ex.Current())); it.More(); it.Next())
        if (!replaced.map.Contains(it.Value())) neighbours.Add(it.Value());
  bool curved = false;
  for (int i = 1; i <= neighbours.Extent(); ++i) {
    BRepAdaptor_Surface surface(TopoDS::Face(neighbours(i)));
    if (surface.GetType() != GeomAbs_Plane) {
      curved = true;
      continue;
    }
    gp_Pln plane = surface.Plane();
    double u, v;
    // The centre is expressed in the plane's own coordinates, so that the rectangle made next lies
    // around the two shapes and not around the plane's origin.
    ElSLib::Parameters(plane, centre, u, v);
    planes.push_back(BRepBuilderAPI_MakeFace(plane, u - size, u + size, v - size, v + size).Face());
  }
  oCurved = curved;
  return planes;
}

// Where the faces of the volumes come from.
struct SplitOrigins {
  explicit SplitOrigins(const BOPAlgo_MakerVolume& iMaker) : maker(iMaker) {}
  const BOPAlgo_MakerVolume& maker;
  // An empty list that Of can return by reference for a face without origins; as a member it lives
  // as long as the object.
  const TopTools_ListOfShape none;
  const TopTools_ListOfShape& Of(const TopoDS_Shape& iFace) const {
    const TopTools_ListOfShape* origins = maker.Origins().Seek(iFace);
    return origins ? *origins : none;
  }
  // The first origin of a face in a set (the face itself when it was not split).
  const TopoDS_Face* In(const TopoDS_Shape& iFace, const FaceSet& iSet) const {
    // A face the modeller left unsplit is in the set itself, so it is tried before the list of
    // origins.
    if (const TopoDS_Face* f = iSet.Find(iFace)) return f;
    for (TopTools_ListIteratorOfListOfShape it(Of(iFace)); it.More(); it.Next())
      if (const TopoDS_Face* f = iSet.Find(it.Value())) return f;
    return nullptr;
  }
};

// The volumes inside the solid, or against a face to replace, with the side of the skin they lie on.
std::vector<Cell> ClassifyCells(const BOPAlgo_MakerVolume& maker, const Handle(IntTools_Context)& context,
                                const SplitOrigins& origins, const TopoDS_Shape& solid, const FaceSet& bodyFaces,
                                const FaceSet& skinFaces, const FaceSet& replaced, double tol, double size) {
  std::vector<Cell> cells;
  for (TopExp_Explorer ex(maker.Shape(), TopAbs_SOLID); ex.More(); ex.Next()) {
    Cell c;
    c.solid = ex.Current();
    TopExp::MapShapes(c.solid, TopAbs_FACE, c.faces);
    bool placed = false;
    gp_Pnt probe;
    gp_Vec probeNormal;
    bool probed = false;
    for (TopExp_Explorer fx(c.solid, TopAbs_FACE); fx.More(); fx.Next()) {
      const TopoDS_Face& piece = TopoDS::Face(fx.Current());
      gp_Pnt p;
      gp_Vec n;
      if (!PointAndNormal(piece, context, p, n)) continue;
      // The first usable point is remembered for the classification after the loop, in case no
      // face of the cell comes from the solid.
      if (!probed) probe = p, probeNormal = n, probed = true;
      gp_Vec m;
      if (const TopoDS_Face* onBody = origins.In(piece, bodyFaces)) {
        if (NormalAt(*onBody, p, m)) {
          // The cell's outward normal agreeing with the solid's means that both have their
          // material on the same side of the face, so the cell is inside; opposite normals put it
          // outside. The first such face settles it.
          const bool sameSide = n.Dot(m) > 0;
          if (!placed) c.inside = sameSide, placed = true;
          // An outside cell against a face to replace is noted because it may be added to the
          // result, filling the space between that face and the skin.
          if (!sameSide && replaced.map.Contains(*onBody)) c.againstReplaced = true;
        }
      }
      // This is tested even if the face was found on the solid, since a piece where skin and solid
      // coincide comes from both.
      if (const TopoDS_Face* onSkin = origins.In(piece, skinFaces)) {
        if (NormalAt(*onSkin, p, m)) {
          // The cell's material lies against its outward normal.
          const int side = -n.Dot(m) > 0 ? 1 : -1;
          // Votes that agree keep their value and differing ones become 2, which no later vote
          // changes: 1 then 1 stays 1, 1 then -1 gives 2.
          c.vote = c.vote == 0 || c.vote == side ? side : 2;
        }
      }
    }
    // A cell bounded by skin and extension planes alone has no face of the solid to judge by. A
    // point a little inside it is classified instead: with a tolerance of 0.001 and a size of 200
    // the step is the larger of 0.1 and 0.02, so 0.1.
    if (!placed && probed) {
      BRepClass3d_SolidClassifier classifier(solid, probe.Translated(-probeNormal * std::max(100 * tol, 1e-4 * size)), tol);
      c.inside = classifier.State() == TopAbs_IN;
    }
    // Cells outside the solid that touch no face to replace are dropped here, so they neither vote
    // nor link other cells.
    if (c.inside || c.againstReplaced) cells.push_back(c);
  }
  return cells;
}

// The cells kept: on the oriented side of the skin, or inside the solid where the skin does not
// reach; oCut when the skin parts any of them.
std::vector<TopoDS_Shape> KeptCells(const std::vector<Cell>& cells, const SplitOrigins& origins, const FaceSet& skinFaces,
                                    int orientation, bool& oCut) {
  // Cells meeting through a face that is no skin lie on one side of the skin.
  std::vector<int> parent(cells.size());
  // Every cell starts as a group of its own.
  std::iota(parent.begin(), parent.end(), 0);
  NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> owner;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    for (int k = 1; k <= cells[i].faces.Extent(); ++k) {
      const TopoDS_Shape& f = cells[i].faces(k);
      // Skin faces must not link cells, or the two sides of the skin would fall into one group.
      if (origins.In(f, skinFaces)) continue;
      // The first cell seen with a face owns it, and the next cell with that face joins the
      // owner's group. Cells without a skin face thereby get a side from their neighbours.
      if (const int* j = owner.Seek(f))
        parent[Root(parent, i)] = Root(parent, *j);
      else
        owner.Bind(f, i);
    }
  // Votes are gathered at the group's root, which is final only after all the joining above; hence
  // a second pass.
  std::vector<int> vote(cells.size(), 0);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    int& v = vote[Root(parent, i)];
    if (cells[i].vote != 0) v = v == 0 || v == cells[i].vote ? cells[i].vote : 2;
  }
  std::vector<TopoDS_Shape> kept;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const int v = vote[Root(parent, i)];
    // A group with both votes can be walked from one side of the skin to the other without
    // crossing it, so the skin does not part the material.
    if (v == 2) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SewSkinDoesNotCut, "the skin ends inside the solid"));
    if (v != 0) oCut = true;
    // On the wanted side outside cells are kept as well, which is how material is added. A group
    // the skin never touches has no side, and just its inside cells stay.
    if (v == orientation || (v == 0 && cells[i].inside)) kept.push_back(cells[i].solid);
  }
  return kept;
}

// No face to replace may bound the kept cells.
void CheckReplacedFacesGone(const std::vector<TopoDS_Shape>& kept, const SplitOrigins& origins, const FaceSet& replaced) {
  // Counts how many kept cells use each face. A face used twice lies between two of them and
  // disappears in the union; one used once is on the boundary of the result, where a replaced face
  // is refused.
  NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> uses;
  for (const TopoDS_Shape& k : kept) {
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(k, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
      if (int* n = uses.ChangeSeek(faces(i)))
        ++*n;
      else
        uses.Bind(faces(i), 1);
    }
  }
  for (NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher>::Iterator it(uses); it.More(); it.Next())
    if (it.Value() == 1 && origins.In(it.Key(), replaced))
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::TrimSewFaceToReplaceInResult));
}

// Shared by all operators of the process: the settings of the latest sew-skin run and the number
// of such operators created.
ZOVDynTrimSew::SewSkinRun gLastSewSkin;
long gSewSkins = 0;

}  // namespace

ZOVDynTrimSew::SewSkinRun ZOVDynTrimSew::GetLastSewSkinRun() { return gLastSewSkin; }
long ZOVDynTrimSew::GetSewSkinCount() { return gSewSkins; }

ZOVDynTrimSew::ZOVDynTrimSew(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynTrimSew::~ZOVDynTrimSew() = default;

void ZOVDynTrimSew::SetInputs(const ZOVListPtrZOVCell& iFaces, ZOVBody* iBody, ZOVCell*, ZOVBody* iSkin, ZOVCell*,
                              short iOrientation) {
  _faces.clear();
  for (ZOVCell* c : iFaces)
    if (c) _faces.push_back(ZOVCell_var(c));
  // A null body keeps the one given at construction, whereas the skin is replaced even by null,
  // which makes Run throw.
  if (iBody) _body = iBody;
  _skin = iSkin;
  // Any value becomes 1 or -1, zero counting as 1, so that it can be compared directly with the
  // votes of the cells.
  _orientation = iOrientation < 0 ? -1 : 1;
}

void ZOVDynTrimSew::SetSecondFaces(const ZOVListPtrZOVCell& iFaces) {
  _second.clear();
  for (ZOVCell* c : iFaces)
    if (c) _second.push_back(ZOVCell_var(c));
}

void ZOVDynTrimSew::RunOperator() {
  _cells = 0;
  // Recorded before the input checks, so the settings of a run that throws are available too.
  if (_sewSkin) gLastSewSkin = {_deviationSet, _deviation, _journaling, _orientation, _simplify};
  if (!_body || !_skin) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no body or no skin"));
  const TopoDS_Shape& solid = ZOVOccShape(_body);
  const TopoDS_Shape& skin = ZOVOccShape(_skin);
  if (!TopExp_Explorer(solid, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  if (!TopExp_Explorer(skin, TopAbs_FACE).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no skin"));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);

  FaceSet bodyFaces, skinFaces, replaced;
  // Faces are taken by exploring the solid, so they carry the orientation they have in it; the
  // inside test relies on that.
  for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next()) bodyFaces.Add(ex.Current());
  for (TopExp_Explorer ex(skin, TopAbs_FACE); ex.More(); ex.Next()) skinFaces.Add(ex.Current());
  for (const ZOVCell_var& f : _faces) {
    const TopoDS_Face* face = bodyFaces.Find(ZOVOccShape(f.get()));
    if (f->GetDimension() != 2 || !face) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "a face to replace is not a face of the solid"));
    // The solid's own oriented face goes into the set, not the shape of the cell that was passed
    // in.
    replaced.Add(*face);
  }

  // The planes of the faces around those replaced, as wide as the solid and the skin together.
  Bnd_Box box;
  BRepBndLib::Add(solid, box);
  BRepBndLib::Add(skin, box);
  // Twice the diagonal of the common box, plus 1 so that it stays positive: a diagonal of 13 gives
  // 27. Measured both ways from the centre, this carries each plane past both shapes.
  const double size = 2.0 * std::sqrt(box.SquareExtent()) + 1.0;
  const gp_Pnt centre((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2.0);
  std::vector<TopoDS_Shape> planes;
  if (_extend && !_faces.empty()) {
    bool curved = false;
    planes = ExtensionPlanes(solid, replaced, centre, size, curved);
    if (curved) RecordUnhonoured("extension of non-planar faces around the faces to replace");
  }

  BOPAlgo_MakerVolume maker;
  TopTools_ListOfShape arguments;
  // The solid and the skin are one argument each: the modeller intersects faces of different
  // arguments only.
  arguments.Append(solid);
  arguments.Append(skin);
  for (const TopoDS_Shape& p : planes) arguments.Append(p);
  maker.SetArguments(arguments);
  // The arguments still have to be intersected with each other, as they were not split beforehand.
  // The non-destructive setting below keeps the modeller from altering shapes that the input
  // bodies still use.
  maker.SetIntersect(Standard_True);
  maker.SetAvoidInternalShapes(Standard_True);
  maker.SetNonDestructive(Standard_True);
  if (_deviation > 0) maker.SetFuzzyValue(_deviation);
  maker.Perform();
  if (maker.HasErrors()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "volumes of the sewing"));

  Handle(IntTools_Context) context = maker.Context();
  // Holds a reference to the maker and reads its origins on demand, so the maker must outlive it.
  const SplitOrigins origins(maker);

  std::vector<Cell> cells = ClassifyCells(maker, context, origins, solid, bodyFaces, skinFaces, replaced, tol, size);
  _cells = static_cast<int>(cells.size());

  bool cut = false;
  std::vector<TopoDS_Shape> kept = KeptCells(cells, origins, skinFaces, _orientation, cut);
  // Tested before the empty case, so a skin that misses the solid is reported as such and not as
  // an empty result.
  if (!cut) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SewSkinDoesNotCut, "the skin does not meet the solid"));
  if (kept.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult, "nothing on the side kept"));

  CheckReplacedFacesGone(kept, origins, replaced);

  // The kept cells united, faces of one surface merged.
  TopoDS_Shape result;
  // Both tools are declared outside the branches because the journal reads their history after the
  // result is made.
  BRepAlgoAPI_Fuse fuse;
  ShapeUpgrade_UnifySameDomain unify;
  if (kept.size() > 1) {
    result = ZOVOccUniteCells(kept, fuse, _simplify, "union of the sewing");
  } else if (_simplify) {
    unify.Initialize(kept.front(), Standard_True, Standard_True, Standard_False);
    unify.Build();
    result = unify.Shape();
  } else {
    result = kept.front();
  }
  if (!BRepCheck_Analyzer(result).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "sewing"));
  ZOVBody* body = ZOVOccCreateBody(GetFactory(), result);
  SetResult(body);

  // The result is already set at this point; without a journal only the tracing of cells is left
  // out.
  ZOVRoxJournalList* journal = GetJournal();
  if (!journal) return;
  ZOVOccHistory history;
  ZOVListPtrZOVBody bodies;
  bodies.Append(_body.get());
  bodies.Append(_skin.get());
  // The history is built in the order of the work: first from the input bodies to the volumes,
  // then from the volumes to the result. The branches below must match those that made the result.
  ZOVOccHistoryOfSplit(history, bodies, maker);
  if (kept.size() > 1) {
    history.Step(result, fuse);
  } else if (_simplify) {
    Handle(BRepTools_History) steps = unify.History();
    history.Step(result, [&](const TopoDS_Shape& iShape, TopTools_ListOfShape& oImages) {
      if (!steps.IsNull()) oImages = steps->Modified(iShape);
    });
  } else {
    // A single cell taken as it is has no further changes to report, so the step gets no images.
    history.Step(result, [](const TopoDS_Shape&, TopTools_ListOfShape&) {});
  }
  ZOVOccWriteJournal(journal, body, bodies, history);
}

ZOVDynTrimSew* ZOVCreateDynTrimSew(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDynTrimSew(iFactory, iTopData, iBody);
}

ZOVDynTrimSew* ZOVCreateSewSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin) {
  if (!iFactory || !iBody || !iSkin) return nullptr;
  ZOVDynTrimSew* sew = new ZOVDynTrimSew(iFactory, iTopData, iBody);
  // With no faces to replace, no extension planes are made, and the check on replaced faces has
  // nothing to find.
  sew->SetInputs(ZOVListPtrZOVCell(), iBody, nullptr, iSkin, nullptr, 1);
  sew->_sewSkin = true;
  ++gSewSkins;
  return sew;
}

void ZOVDynTrimSew::GetFreeEdges(ZOVListPtrZOVCell& oEdges, std::vector<double>& oValues) const {
  if (!_skin || !_body) return;
  const TopoDS_Shape& skin = ZOVOccShape(_skin);
  const TopoDS_Shape& solid = ZOVOccShape(_body);
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  TopExp::MapShapesAndAncestors(skin, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  for (int i = 1; i <= _skin->GetNbCells(1); ++i) {
    ZOVCell* edge = _skin->GetCell(1, i);
    const int k = facesOfEdges.FindIndex(ZOVOccShape(edge));
    if (k == 0) continue;
    TopTools_IndexedMapOfShape faces;
    for (TopTools_ListIteratorOfListOfShape it(facesOfEdges(k)); it.More(); it.Next()) faces.Add(it.Value());
    // An edge with two or more different faces lies inside the skin; one with a single face is on
    // its border.
    if (faces.Extent() != 1) continue;
    BRepExtrema_DistShapeShape distance(ZOVOccShape(edge), solid);
    const double d = distance.IsDone() && distance.NbSolution() ? distance.Value() : -1.0;
    oEdges.Append(edge);
    // Edges and values are appended in pairs, so the same position in both lists belongs together.
    // With a tolerance of 0.001, a distance of 0.0004 is given as it is, while 0.02 or a failed
    // measurement gives -1.
    oValues.push_back(d < 0 || d > tol ? -1.0 : d);
  }
}
