// Faces of a solid offset, each by its own value.
#include "ZOVVebbThickPlus.h"

#include <algorithm>
#include <cmath>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_Solid.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp_Face.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "ZOVFace.h"
#include "ZOVOccOffsetShape.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

// The offset solid, or a null shape when the modeller cannot offset the faces. The modeller may give
// the closed shell of the solid only: the solid is made of it.
TopoDS_Shape Offset(ZOVOccOffsetShape& ioOp, const TopoDS_Shape& iSolid, double iTol,
                    const ZOVOccOffsetShape::FaceValues& iValues) {
  try {
    if (!ioOp.Make(iSolid, 0.0, iTol, iValues)) return TopoDS_Shape();
    TopoDS_Shape r = ioOp.Shape();
    if (!TopExp_Explorer(r, TopAbs_SOLID).More()) {
      BRep_Builder builder;
      TopoDS_Solid solid;
      builder.MakeSolid(solid);
      bool any = false;
      for (TopExp_Explorer ex(r, TopAbs_SHELL); ex.More(); ex.Next()) {
        if (!BRep_Tool::IsClosed(ex.Current())) return TopoDS_Shape();
        builder.Add(solid, ex.Current());
        any = true;
      }
      if (!any) return TopoDS_Shape();
      BRepLib::OrientClosedSolid(solid);
      r = solid;
    }
    return BRepCheck_Analyzer(r).IsValid() ? r : TopoDS_Shape();
  } catch (const Standard_Failure&) {
    return TopoDS_Shape();
  }
}

// How far the solid reaches behind the face, along the face's inward normal at its middle (at
// most: the corners of the solid's bounding box).
double DepthBehind(const TopoDS_Shape& iSolid, const TopoDS_Face& iFace) {
  gp_Pnt p;
  gp_Vec n;
  if (!ZOVOccFaceMiddle(iFace, p, n)) return RealLast();
  Bnd_Box box;
  BRepBndLib::Add(iSolid, box);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  double depth = 0.0;
  for (double x : {x0, x1})
    for (double y : {y0, y1})
      for (double z : {z0, z1}) depth = std::max(depth, gp_Vec(gp_Pnt(x, y, z), p).Dot(n));
  return depth;
}

// The faces of a result with their bounding boxes.
struct ResultFaces {
  std::vector<TopoDS_Face> faces;
  std::vector<Bnd_Box> boxes;
  explicit ResultFaces(const TopoDS_Shape& iResult) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(iResult, TopAbs_FACE, map);
    for (int i = 1; i <= map.Extent(); ++i) {
      faces.push_back(TopoDS::Face(map(i)));
      boxes.emplace_back();
      BRepBndLib::Add(map(i), boxes.back());
    }
  }
};

// The face of the result that a face of the solid became when moved by iOffset: the one through the
// face's middle moved along its normal, facing the same way (on the same plane first, for planes).
// The faces whose boxes hold that point are tried first.
TopoDS_Shape ImageOf(const ResultFaces& iResult, const TopoDS_Face& iFace, double iOffset, double iTol) {
  gp_Pnt p;
  gp_Vec n;
  if (!ZOVOccFaceMiddle(iFace, p, n)) return TopoDS_Shape();
  p.Translate(n * iOffset);
  const bool planar = BRepAdaptor_Surface(iFace, Standard_False).GetType() == GeomAbs_Plane;
  const TopoDS_Vertex point = BRepBuilderAPI_MakeVertex(p);
  const double near = 10 * iTol;
  TopoDS_Shape best;
  double bestDistance = RealLast();
  auto scan = [&](bool iBoxed) {
    for (size_t i = 0; i < iResult.faces.size(); ++i) {
      if (iBoxed) {
        Bnd_Box box = iResult.boxes[i];
        box.Enlarge(near);
        if (box.IsOut(p)) continue;
      }
      const TopoDS_Face& r = iResult.faces[i];
      if (planar) {
        BRepAdaptor_Surface surface(r, Standard_False);
        if (surface.GetType() != GeomAbs_Plane) continue;
        gp_Pnt q;
        gp_Vec m;
        if (!ZOVOccFaceMiddle(r, q, m) || m.Dot(n) < 1.0 - 1e-9 || std::abs(gp_Vec(q, p).Dot(m)) > near) continue;
      }
      BRepExtrema_DistShapeShape distance(point, r);
      if (distance.IsDone() && distance.Value() < bestDistance) bestDistance = distance.Value(), best = r;
    }
  };
  scan(true);
  if (bestDistance > near && planar) scan(false);
  return bestDistance <= (planar ? RealLast() : near) ? best : TopoDS_Shape();
}

double VolumeOf(const TopoDS_Shape& iShape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(iShape, props);
  return props.Mass();
}

}  // namespace

ZOVIVebbThickPlus::ZOVIVebbThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVIVebbThickPlus::~ZOVIVebbThickPlus() = default;

void ZOVIVebbThickPlus::AppendOffsetFaces(const ZOVListPtrZOVFace& iFaces, double iOffset) {
  for (ZOVFace* f : iFaces)
    if (f) _offsets.emplace_back(ZOVCell_var(static_cast<ZOVCell*>(f)), iOffset);
}
void ZOVIVebbThickPlus::SetNonOffsetFaces(const ZOVListPtrZOVFace& iFaces, int) {
  _fixed.clear();
  for (ZOVFace* f : iFaces)
    if (f) _fixed.push_back(ZOVCell_var(static_cast<ZOVCell*>(f)));
}
void ZOVIVebbThickPlus::SetOffsetMixte(unsigned char iMixte, unsigned char iSecond) {
  if (iMixte || iSecond) RecordUnhonoured("OffsetMixte: exact offsets");
}
void ZOVIVebbThickPlus::SetDeviationMode(unsigned char iMode) {
  if (iMode) RecordUnhonoured("DeviationMode: exact offsets");
}
void ZOVIVebbThickPlus::SetDeviationAllowed(double) { RecordUnhonoured("DeviationAllowed: exact offsets"); }
void ZOVIVebbThickPlus::SetLocalRegularization(unsigned char) { RecordUnhonoured("LocalRegularization: none"); }
void ZOVIVebbThickPlus::SetNoAssembleMode(int iMode) {
  if (iMode) RecordUnhonoured("NoAssembleMode: the result is one solid");
}
void ZOVIVebbThickPlus::SetTangencyPropagationOff() {}
void ZOVIVebbThickPlus::SetTangencyPropagationOn() {
  RecordUnhonoured("TangencyPropagation: only the faces given move");
}
void ZOVIVebbThickPlus::GetNonOffsetableFaces(ZOVListPtrZOVFace& ioFaces) const {
  for (const ZOVCell_var& c : _nonOffsetable)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c.get())) ioFaces.Append(f);
}

void ZOVIVebbThickPlus::RunOperator() {
  _nonOffsetable.clear();
  const TopoDS_Shape& s = ZOVOccSolidToOffset(_body);
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  auto faceOf = [&](const ZOVCell_var& c) { return ZOVOccFaceToOffset(_body, c); };
  std::vector<TopoDS_Face> fixed;
  for (const ZOVCell_var& c : _fixed) fixed.push_back(faceOf(c));
  auto isFixed = [&](const TopoDS_Face& f) {
    for (const TopoDS_Face& g : fixed)
      if (g.IsSame(f)) return true;
    return false;
  };
  // A face given twice takes its last offset; an offset within the tolerance moves nothing.
  ZOVOccOffsetShape::FaceValues values;
  std::vector<ZOVCell_var> cells;
  for (const auto& o : _offsets) {
    const TopoDS_Face f = faceOf(o.first);
    if (isFixed(f)) continue;
    bool found = false;
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i].first.IsSame(f)) values[i].second = o.second, found = true;
    if (!found) values.push_back({f, o.second}), cells.push_back(o.first);
  }
  ZOVOccOffsetShape::FaceValues moving;
  std::vector<ZOVCell_var> movingCells;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!std::isfinite(values[i].second)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "offset"));
    if (std::abs(values[i].second) > tol) moving.push_back(values[i]), movingCells.push_back(cells[i]);
  }
  // A face moved into the material as far as the solid reaches leaves nothing (and the modeller
  // cannot be given it).
  for (const auto& v : moving)
    if (v.second < 0.0 && -v.second >= DepthBehind(s, v.first) - tol)
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult, "offset through the solid"));
  ZOVOccOffsetShape op;
  if (moving.empty()) {
    // Nothing moves: the body's shape as it is, every cell unchanged.
    SetResult(ZOVOccCreateBody(GetFactory(), s));
    return;
  }
  const TopoDS_Shape r = Offset(op, s, tol, moving);
  if (r.IsNull()) {
    for (size_t i = 0; i < moving.size(); ++i) {
      ZOVOccOffsetShape alone;
      if (Offset(alone, s, tol, {moving[i]}).IsNull()) _nonOffsetable.push_back(movingCells[i]);
    }
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "offset"));
  }
  if (!(VolumeOf(r) > tol)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), r);
  SetResult(result);
  // The modeller keeps no history of the faces it offsets: each face of the solid is followed to its
  // image by its moved middle.
  const ResultFaces resultFaces(r);
  ZOVOccHistory h;
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    double offset = 0.0;
    for (const auto& v : moving)
      if (v.first.IsSame(f)) offset = v.second;
    const TopoDS_Shape image = ImageOf(resultFaces, f, offset, tol);
    if (!image.IsNull() && !h.Find(image)) h.Add(image, f, ZOVRoxInfoNone, false);
  }
  h.AddMissing(r, {});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVIVebbThickPlus* ZOVVebbCreateThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVIVebbThickPlus(iFactory, iTopData, iBody);
}
