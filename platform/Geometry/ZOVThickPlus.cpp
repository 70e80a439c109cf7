// A volume between two offsets of a skin.
#include <memory>
#include <utility>

#include <TopoDS.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <TopExp_Explorer.hxx>

#include "ZOVOccOffsetShape.h"
#include "ZOVOccTopTools.h"
#include "ZOVThickPlus.h"
#include "ZOVToleranceServices.h"

ZOVThickPlus::ZOVThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iOffset1, double iOffset2)
    : ZOVTopOperator(iFactory, iTopData), _skin(iSkin), _offsets{iOffset1, iOffset2} {}

ZOVThickPlus::~ZOVThickPlus() = default;

void ZOVThickPlus::SetFreezeMode(int iMode) {
  if (iMode) RecordUnhonoured("FreezeMode: one algorithm");
}
void ZOVThickPlus::SetSharpBorderMode(int iMode) {
  if (iMode) RecordUnhonoured("SharpBorderMode: one algorithm");
}
void ZOVThickPlus::SetMixedOffset(int iMode1, int iMode2) {
  if (iMode1 || iMode2) RecordUnhonoured("MixedOffset: one algorithm");
}
// Whether the face belongs to the skin is not checked here but in RunOperator, so a foreign face
// is stored first and recorded as not honoured at run time.
void ZOVThickPlus::SetOffsets(ZOVCell* iFace, double iOffset1, double iOffset2) {
  if (!iFace || iFace->GetDimension() != 2) {
    RecordUnhonoured("Offsets of a cell that is no face");
    return;
  }
  // At most one entry per face is kept, compared by cell, so a second call replaces the values in
  // place.
  for (FaceOffsets& f : _faceOffsets)
    if (f.face == iFace) {
      f.offsets[0] = iOffset1, f.offsets[1] = iOffset2;
      return;
    }
  _faceOffsets.push_back({ZOVCell_var(iFace), {iOffset1, iOffset2}});
}

void ZOVThickPlus::RunOperator() {
  const TopoDS_Shape& s = ZOVOccShape(_skin);
  // The order decides the error: a body without faces gives NullInput before the test for solids
  // is reached.
  if (!TopExp_Explorer(s, TopAbs_FACE).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  if (TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotASolid));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  // Either offset may be negative as long as the sum exceeds the tolerance: 3 and -1 give a
  // thickness of 2, lying from 1 to 3 along the normals.
  const double thickness = _offsets[0] + _offsets[1];
  if (thickness <= tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness));
  // The faces of offsets of their own, as faces of the skin.
  std::vector<std::pair<TopoDS_Face, const FaceOffsets*>> own;
  bool moved = _offsets[1] != 0.0;
  for (const FaceOffsets& f : _faceOffsets) {
    const TopoDS_Shape& face = ZOVOccShape(f.face.get());
    // Looks the face up in the skin itself, so that what is stored carries the skin's own
    // orientation, which IsSame ignores.
    TopExp_Explorer ex(s, TopAbs_FACE);
    while (ex.More() && !ex.Current().IsSame(face)) ex.Next();
    if (!ex.More()) {
      RecordUnhonoured("Offsets of a face not in the skin");
      continue;
    }
    // A face's own pair must be thick enough by itself: 2 and -2 fail even when the general
    // offsets are fine.
    if (f.offsets[0] + f.offsets[1] <= tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "face"));
    // Keeps a pointer into _faceOffsets, so that vector must not grow or shrink during the run.
    own.emplace_back(TopoDS::Face(ex.Current()), &f);
    moved = moved || f.offsets[1] != 0.0;
  }
  // Faces of offsets of their own meet their neighbours by intersection.
  const GeomAbs_JoinType join = own.empty() ? GeomAbs_Arc : GeomAbs_Intersection;
  // The skin moved back by the second offset, then thickened along its normals by the sum.
  std::unique_ptr<ZOVOccOffsetShape> back;
  TopoDS_Shape base = s;
  // With offsets 3 and 1 the skin is moved to -1 and thickened by 4, ending at 3. A face with its
  // own 5 and 2 moves to -2 and is thickened by 7, ending at 5. When every second offset is zero
  // this step is skipped and the skin itself is the base.
  if (moved) {
    ZOVOccOffsetShape::FaceValues values;
    for (const auto& f : own) values.emplace_back(f.first, -f.second->offsets[1]);
    back.reset(new ZOVOccOffsetShape);
    if (!back->Make(s, -_offsets[1], tol, values, join)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "offset"));
    base = back->Shape();
  }
  // The face of the moved skin that a face of the skin became: its image when the offset lists it
  // among the faces of its result, else the face through the face's middle moved by its offset.
  TopTools_IndexedMapOfShape baseFaces;
  TopExp::MapShapes(base, TopAbs_FACE, baseFaces);
  auto onBase = [&](const TopoDS_Shape& iFace) -> TopoDS_Shape {
    if (!back) return iFace;
    // An image is accepted only if it is a face of the moved skin, since the lists may name other
    // shapes.
    for (const TopTools_ListOfShape* images : {&back->Modified(iFace), &back->Generated(iFace)})
      for (TopTools_ListIteratorOfListOfShape it(*images); it.More(); it.Next())
        if (baseFaces.Contains(it.Value())) return it.Value();
    // The face's own second offset replaces the general one, because that is the distance this
    // face was moved by.
    double against = _offsets[1];
    for (const auto& f : own)
      if (f.first.IsSame(iFace)) against = f.second->offsets[1];
    gp_Pnt p;
    gp_Vec n;
    if (!ZOVOccFaceMiddle(TopoDS::Face(iFace), p, n)) return iFace;
    // Minus sign because the second offset runs against the normal: with 1, the test point lies
    // one unit behind the face's middle.
    const TopoDS_Shape moved = BRepBuilderAPI_MakeVertex(p.Translated(-against * n.Normalized())).Vertex();
    for (int i = 1; i <= baseFaces.Extent(); ++i) {
      BRepExtrema_DistShapeShape distance(moved, baseFaces(i));
      // The first face within ten tolerances wins. The distance is to the bounded face, so a face
      // merely lying in the same plane further away does not match.
      if (distance.IsDone() && distance.NbSolution() && distance.Value() <= 10 * tol) return baseFaces(i);
    }
    return iFace;
  };
  BRepOffset_MakeOffset thick;
  thick.Initialize(base, thickness, tol, BRepOffset_Skin, Standard_False, Standard_False, join, Standard_True);
  // Must come after Initialize, which clears face offsets, and before MakeOffsetShape, which uses
  // them. The faces have to be those of the base, hence onBase. The value is the face's full
  // thickness, as its second offset was already spent on the move.
  for (const auto& f : own) thick.SetOffsetOnFace(TopoDS::Face(onBase(f.first)), f.second->offsets[0] + f.second->offsets[1]);
  thick.MakeOffsetShape();
  // A finished computation can still yield only a shell, so a solid is required as well.
  if (!thick.IsDone() || !TopExp_Explorer(thick.Shape(), TopAbs_SOLID).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "thickening"));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), thick.Shape());
  SetResult(result);
  // Faces of the volume from the skin's faces they offset.
  ZOVOccHistory h;
  // Walks the original skin, so history names its faces as parents even though the volume was
  // generated from the moved ones.
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Shape f = onBase(ex.Current());
    for (TopTools_ListIteratorOfListOfShape it(thick.Generated(f)); it.More(); it.Next()) h.Add(it.Value(), ex.Current(), ZOVRoxInfoNone, true);
    // When the skin was not moved, its own faces bound the volume on one side, so each is also
    // recorded as coming from itself.
    if (!back) h.Add(f, ex.Current(), ZOVRoxInfoNone, true);
  }
  h.AddMissing(thick.Shape(), {});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_skin);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVThickPlus* ZOVCreateThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iOffset1, double iOffset2) {
  if (!iFactory || !iSkin) return nullptr;
  return new ZOVThickPlus(iFactory, iTopData, iSkin, iOffset1, iOffset2);
}
