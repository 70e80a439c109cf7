// A solid hollowed to a wall, with openings and faces of their own thickness.
#include "ZOVShellOperatorPlus.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Precision.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include <cmath>
#include <functional>
#include <utility>

#include "ZOVFace.h"
#include "ZOVOccOffsetShape.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

using FaceValues = std::vector<std::pair<TopoDS_Face, double>>;

// The modeller's thick-solid and offset-shape builders run step by step, so that faces get values
// of their own before the computation (their history is the builders').
class ThickSolid : public BRepOffsetAPI_MakeThickSolid {
 public:
  // Returns false when the offset does not finish; Done() is then not reached, so Shape() on this
  // builder raises instead of handing out a null result.
  bool Make(const TopoDS_Shape& iShape, double iOffset, double iTol, const std::vector<TopoDS_Face>& iClosing,
            const FaceValues& iValues) {
    // Initialize drops the faces and values of an earlier set-up, so the openings and the per-face
    // values have to follow it and come before MakeThickSolid. GeomAbs_Intersection extends
    // neighbouring offset faces until they meet, which keeps sharp edges sharp where an arc join
    // would round them.
    myOffsetShape.Initialize(iShape, iOffset, iTol, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Intersection);
    for (const TopoDS_Face& f : iClosing) myOffsetShape.AddFace(f);
    for (const auto& v : iValues) myOffsetShape.SetOffsetOnFace(v.first, v.second);
    myOffsetShape.MakeThickSolid();
    if (!myOffsetShape.IsDone()) return false;
    // The base class gives out myShape only once Done() is called; both are set here because its
    // own one-call build is bypassed.
    myShape = myOffsetShape.Shape();
    Done();
    return true;
  }
};

using OffsetShape = ZOVOccOffsetShape;

// The image of a face through an offset: the face of the offset shape it was modified into, else
// the one on its surface (a face offset by 0), else the face itself.
TopoDS_Face ImageOf(BRepBuilderAPI_MakeShape& iStep, const TopoDS_Face& iFace) {
  // RunOperator uses this to carry openings and special faces from the body to the offset solid,
  // and both journal paths use it to find which face came from which.
  const TopoDS_Shape& result = iStep.Shape();
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(result, TopAbs_FACE, faces);
  // An image counts only if it is a face of the final result: the history can also name edges, or
  // faces that were dropped later in the build.
  for (const TopTools_ListOfShape* images : {&iStep.Modified(iFace), &iStep.Generated(iFace)})
    for (TopTools_ListIteratorOfListOfShape it(*images); it.More(); it.Next())
      if (it.Value().ShapeType() == TopAbs_FACE && faces.Contains(it.Value())) return TopoDS::Face(it.Value());
  // The map compares with IsSame, so a face kept with the opposite orientation is found as well.
  if (faces.Contains(iFace)) return iFace;
  // A face the offset remade in place: the one through the face's centre of area.
  GProp_GProps props;
  BRepGProp::SurfaceProperties(iFace, props);
  const TopoDS_Vertex centre = BRepBuilderAPI_MakeVertex(props.CentreOfMass());
  // Only faces closer than ten times the confusion distance qualify, and the nearest of them wins;
  // at equal distance the first in the map is kept.
  double best = Precision::Confusion() * 10;
  // With no face near enough the input face itself comes back. Callers test that with IsSame to
  // tell that no image was found.
  TopoDS_Face image = iFace;
  for (int i = 1; i <= faces.Extent(); ++i) {
    BRepExtrema_DistShapeShape distance(centre, faces(i));
    if (distance.IsDone() && distance.Value() < best) {
      best = distance.Value();
      image = TopoDS::Face(faces(i));
    }
  }
  return image;
}

// The radius of a cylindrical or spherical face once moved by the offset along its normal; a large
// value for faces of other kinds.
double RadiusAfterOffset(const TopoDS_Face& iFace, double iOffset) {
  // The offset is signed along the face normal. A boss of radius 5 moved by -2 gives 5 - 2 = 3,
  // and by -6 gives -1, past its axis. In a hole of radius 5 the normal points to the axis, so +5
  // gives 0 and -2 gives 7.
  BRepAdaptor_Surface surface(iFace);
  gp_Pnt p;
  gp_Vec n;
  // Without a middle point and normal the side cannot be told, so the face counts as offsetable
  // and is left to the modeller.
  if (!ZOVOccFaceMiddle(iFace, p, n)) return Precision::Infinite();
  double radius = 0.0;
  gp_Vec radial;
  if (surface.GetType() == GeomAbs_Cylinder) {
    const gp_Cylinder c = surface.Cylinder();
    const gp_Ax1 axis = c.Axis();
    const gp_Vec along(axis.Direction());
    const gp_Vec fromAxis(axis.Location(), p);
    // Taking away the part along the axis leaves the perpendicular from the axis to the point.
    // With the axis along Z through the origin, the point (3,4,7) gives (3,4,0). Only the
    // direction of this vector matters; the radius comes from the surface.
    radial = fromAxis - along * fromAxis.Dot(along);
    radius = c.Radius();
  } else if (surface.GetType() == GeomAbs_Sphere) {
    const gp_Sphere sphere = surface.Sphere();
    radial = gp_Vec(sphere.Location(), p);
    radius = sphere.Radius();
  } else {
    return Precision::Infinite();
  }
  // Convex where the normal points away from the axis or centre.
  return radial.Dot(n) > 0 ? radius + iOffset : radius - iOffset;
}

}  // namespace

ZOVShellOperatorPlus::ZOVShellOperatorPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, double iFirst,
                                           double iSecond)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _first(iFirst), _second(iSecond) {}

ZOVShellOperatorPlus::~ZOVShellOperatorPlus() = default;

void ZOVShellOperatorPlus::AppendOpening(const ZOVListPtrZOVFace& iFaces) {
  // Null entries are skipped. Whether a face belongs to the body is found out only in RunOperator,
  // where faceOf looks it up.
  for (ZOVFace* f : iFaces)
    if (f) _openings.push_back(ZOVCell_var(static_cast<ZOVCell*>(f)));
}
// This and the other option setters change nothing in the computation; they only record a request
// that the run will not follow. Zero asks for what the run does anyway, so it leaves no record.
void ZOVShellOperatorPlus::SetOpeningFacesPropagation(unsigned char iPropagate) {
  if (iPropagate) RecordUnhonoured("OpeningFacesPropagation: the openings are the faces given");
}
void ZOVShellOperatorPlus::SetSpecialOffsetFacesPropagation(unsigned char iPropagate) {
  if (iPropagate) RecordUnhonoured("SpecialOffsetFacesPropagation: the special offsets hold for the faces given");
}
void ZOVShellOperatorPlus::AppendSpecialOffset(const ZOVListPtrZOVFace& iFaces, double iFirst, double iSecond) {
  Special s{{}, iFirst, iSecond};
  for (ZOVFace* f : iFaces)
    if (f) s.faces.push_back(ZOVCell_var(static_cast<ZOVCell*>(f)));
  // The group is kept even when no face is left in it, and its two values then still take part in
  // the thickness check and in the choice between one and two steps.
  _specials.push_back(std::move(s));
}
void ZOVShellOperatorPlus::SetOffsetMixte(unsigned char iMixte) {
  if (iMixte) RecordUnhonoured("OffsetMixte: exact offsets");
}
void ZOVShellOperatorPlus::SetDeviationMode(unsigned char iMode) {
  if (iMode) RecordUnhonoured("DeviationMode: exact offsets");
}
void ZOVShellOperatorPlus::SetDeviationAllowed(double) { RecordUnhonoured("DeviationAllowed: exact offsets"); }
// The test is the reverse of the other setters: here it is zero that asks for something the run
// does not do.
void ZOVShellOperatorPlus::SetConstantThickness(unsigned char iConstant) {
  if (!iConstant) RecordUnhonoured("ConstantThickness=0: the thickness is constant");
}
void ZOVShellOperatorPlus::SetLocalRegularization(unsigned char) { RecordUnhonoured("LocalRegularization: none"); }
void ZOVShellOperatorPlus::SetMandatoryFacesToRemove(const ZOVListPtrZOVFace& iFaces, short iSide) {
  if (iFaces.Size())
    RecordUnhonoured(iSide == 0 ? "MandatoryFacesToRemove (inside): every face is offset"
                                : "MandatoryFacesToRemove (outside): every face is offset");
}
void ZOVShellOperatorPlus::SetSimplificationLevel(short iLevel) {
  if (iLevel) RecordUnhonoured("SimplificationLevel: the faces are kept as the modeller makes them");
}
void ZOVShellOperatorPlus::GetFacesToIgnore(ZOVListPtrZOVFace& ioFaces, short iSide) const {
  // Any other side leaves the caller's list as it is, and keeps the index within the two arrays.
  if (iSide != 0 && iSide != 1) return;
  for (const ZOVCell_var& c : _ignored[iSide])
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c.get())) ioFaces.Append(f);
}

void ZOVShellOperatorPlus::RunOperator() {
  const TopoDS_Shape& s = ZOVOccSolidToOffset(_body);
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  auto faceOf = [&](const ZOVCell_var& c) { return ZOVOccFaceToOffset(_body, c); };
  // The values of every face: the special offsets, the default ones elsewhere.
  struct Values {
    TopoDS_Face face;
    double first, second;
  };
  std::vector<Values> specials;
  // A side counts as moved when any value on it is non-zero, whatever its sign. First 1 and second
  // 3 therefore set both flags: the solid goes out by 3 and is hollowed by 1 - 3 = -2.
  bool inside = _first != 0.0, outside = _second != 0.0;
  // As the two values differ by more than the tolerance, they cannot both be zero, so at least one
  // of the two flags is set from here on.
  if (std::abs(_second - _first) <= tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness));
  for (const Special& sp : _specials) {
    if (std::abs(sp.second - sp.first) <= tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "special offset"));
    for (const ZOVCell_var& c : sp.faces) specials.push_back({faceOf(c), sp.first, sp.second});
    // One special face moving the other way is enough for two steps: default -2 and 0 with a
    // special of -2 and 1 sets both flags.
    inside = inside || sp.first != 0.0;
    outside = outside || sp.second != 0.0;
  }
  std::vector<TopoDS_Face> openings;
  for (const ZOVCell_var& c : _openings) openings.push_back(faceOf(c));

  // Rounds the wall would turn inside out, side by side.
  _ignored[0].clear();
  _ignored[1].clear();
  // Cells are numbered from 1. The loop runs through the whole body before throwing, so the caller
  // gets all the offending faces at once and not just the first.
  for (int i = 1; i <= _body->GetNbCells(2); ++i) {
    ZOVCell* cell = _body->GetCell(2, i);
    const TopoDS_Face f = faceOf(ZOVCell_var(cell));
    bool opening = false;
    for (const TopoDS_Face& o : openings) opening = opening || o.IsSame(f);
    // An opening is removed, so its radius does not limit the wall.
    if (opening) continue;
    // Index 0 is the first value and 1 the second, the same numbering as iSide in
    // GetFacesToIgnore. A face given in several special groups takes the values of the last one.
    double offsets[2] = {_first, _second};
    for (const Values& v : specials)
      if (v.face.IsSame(f)) offsets[0] = v.first, offsets[1] = v.second;
    // A zero offset leaves the face where it is and needs no test. A boss of radius 2 with a first
    // value of -3 ends at -1 and is listed on side 0; a hole of radius 2 with a second value of 3
    // ends at -1 on side 1.
    for (int side = 0; side < 2; ++side)
      if (offsets[side] != 0.0 && RadiusAfterOffset(f, offsets[side]) <= tol) _ignored[side].push_back(ZOVCell_var(cell));
  }
  if (!_ignored[0].empty() || !_ignored[1].empty())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ShellFaceNotOffsetable));

  // A closed cavity without opening: the solid between the outer and the inner offsets.
  if (openings.empty()) {
    RunClosed(s, tol, _first, _second, [&](bool iOuter, FaceValues& oValues) {
      for (const Values& v : specials) oValues.push_back({v.face, iOuter ? v.second : v.first});
    });
    return;
  }
  // One offset when every face moves one way; otherwise the solid offset outwards (the openings
  // staying), then hollowed.
  OffsetShape first;
  // Both builders live to the end of the method because the journal reads their histories after
  // the shapes are made.
  ThickSolid thick;
  TopoDS_Shape base = s;
  FaceValues values;
  double wall = 0.0;
  if (inside && outside) {
    FaceValues out;
    for (const Values& v : specials) out.push_back({v.face, v.second});
    // Held at 0, the openings stay in their planes, so the outer offset does not lengthen the
    // solid where it will be open.
    for (const TopoDS_Face& f : openings) out.push_back({f, 0.0});
    if (!first.Make(s, _second, tol, out)) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "outer offset"));
    base = first.Shape();
    // The hollowing works on the offset solid and knows only its faces, so the openings are
    // replaced by their images; the special faces get the same treatment below.
    for (TopoDS_Face& f : openings) f = ImageOf(first, f);
    // Values are now measured back from the outer face: first -1 and second 2 give -3, which
    // brings the inner side to 2 - 3 = -1 from the original face. The default wall follows the
    // same sum.
    for (const Values& v : specials) values.push_back({ImageOf(first, v.face), v.first - v.second});
    wall = _first - _second;
  } else {
    // Only one side moves here, so the other value is 0 for every face and the remaining one is
    // the whole thickness.
    for (const Values& v : specials) values.push_back({v.face, inside ? v.first : v.second});
    wall = inside ? _first : _second;
  }
  bool made = false;
  // The modeller can raise an exception as well as report failure; both end in the same
  // ModellerFailure.
  try {
    made = thick.Make(base, wall, tol, openings, values);
  } catch (const Standard_Failure&) {
    made = false;
  }
  if (!made) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thick solid"));
  const TopoDS_Shape& r = thick.Shape();
  ZOVBody* result = Checked(s, r, tol, !outside);
  if (!(inside && outside)) {
    // With a single step the builder's history already runs from the body's faces to the result.
    ZOVOccJournalFromMakeShape(GetJournal(), result, {_body.get()}, thick, ZOVRoxInfoNone);
    return;
  }
  // Two steps: the cells of the body through the outer offset, then through the hollowing.
  ZOVOccHistory h;
  // The history must first hold the way from the body to the offset solid, since the hollowing
  // only knows the faces of that solid. Faces for which no other image was found get no entry.
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    TopoDS_Face image = ImageOf(first, f);
    if (!image.IsSame(f)) h.Add(image, f, ZOVRoxInfoNone, false);
  }
  h.Step(r, thick);
  // Faces the hollowing generated, and which the history does not know yet, take over the origins
  // of the offset-solid face they came from, so they lead back to the body.
  for (TopExp_Explorer ex(base, TopAbs_FACE); ex.More(); ex.Next())
    for (TopTools_ListIteratorOfListOfShape it(thick.Generated(ex.Current())); it.More(); it.Next())
      if (!h.Find(it.Value())) {
        const auto* origins = h.Find(ex.Current());
        if (origins) h.Add(it.Value(), *origins);
      }
  h.AddMissing(r, {});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVBody* ZOVShellOperatorPlus::Checked(const TopoDS_Shape& iInput, const TopoDS_Shape& iResult, double iTol,
                                       bool iWithin) {
  if (iResult.IsNull() || !TopExp_Explorer(iResult, TopAbs_SOLID).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  if (!BRepCheck_Analyzer(iResult).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "thick solid"));
  // A wall turned inside out passes the checks of shape: the material must be there, and a wall
  // within the solid must hold less of it than the solid.
  auto volumeOf = [](const TopoDS_Shape& iShape) {
    // The mass at unit density is the volume, signed by orientation: a solid turned inside out
    // comes out negative.
    GProp_GProps props;
    BRepGProp::VolumeProperties(iShape, props);
    return props.Mass();
  };
  // A cube of side 10 opened on one face with a first value of -1 has a cavity of 8 x 8 x 9 = 576
  // and a wall of 1000 - 576 = 424, which passes as less than 1000. The negated comparison also
  // refuses a volume that is not a number.
  const double volume = volumeOf(iResult);
  if (!(volume > iTol) || (iWithin && volume >= volumeOf(iInput)))
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "wall too thick"));
  // The body is created and set as the result only after all checks, so a refused shape never
  // becomes the result.
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), iResult);
  SetResult(result);
  return result;
}

void ZOVShellOperatorPlus::RunClosed(const TopoDS_Shape& iSolid, double iTol, double iFirst, double iSecond,
                                     const std::function<void(bool, std::vector<std::pair<TopoDS_Face, double>>&)>& iValues) {
  OffsetShape outerOp, innerOp;
  auto offset = [&](bool iOuter, OffsetShape& ioOp) -> TopoDS_Shape {
    FaceValues values;
    iValues(iOuter, values);
    const double d = iOuter ? iSecond : iFirst;
    // A side where nothing moves returns the input solid itself, which the IsSame tests of the
    // journal rely on. A default of 0 with one non-zero special value still needs the offset.
    bool moves = d != 0.0;
    for (const auto& v : values) moves = moves || v.second != 0.0;
    if (!moves) return iSolid;
    if (!ioOp.Make(iSolid, d, iTol, values))
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, iOuter ? "outer offset" : "inner offset"));
    return ioOp.Shape();
  };
  const TopoDS_Shape outer = offset(true, outerOp), inner = offset(false, innerOp);
  TopExp_Explorer outerShell(outer, TopAbs_SHELL), innerShell(inner, TopAbs_SHELL);
  if (!outerShell.More() || !innerShell.More()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "offset"));
  BRep_Builder builder;
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, outerShell.Current());
  // Reversed, the inner shell's normals point into the cavity, away from the material. For a cube
  // of side 10 and a wall of 1 inwards the volume is then 1000 - 512 = 488; unreversed, the cavity
  // would be added.
  builder.Add(solid, innerShell.Current().Reversed());
  ZOVBody* result = Checked(iSolid, solid, iTol, iSecond == 0.0);
  // Outer faces modified from the body's faces, inner faces created from them.
  ZOVOccHistory h;
  for (TopExp_Explorer ex(iSolid, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    // A side that did not move still has the body's own faces, so there is no change to enter for
    // it, and its builder never ran.
    if (!outer.IsSame(iSolid)) h.Add(ImageOf(outerOp, f), f, ZOVRoxInfoNone, false);
    if (!inner.IsSame(iSolid)) h.Add(ImageOf(innerOp, f), f, ZOVRoxInfoNone, true);
  }
  h.AddMissing(solid, {});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVShellOperatorPlus* ZOVCreateShellOperatorPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                 double iFirst, double iSecond) {
  // Only the factory and the body are tested here; thickness, openings and special offsets are
  // judged when the operator runs.
  if (!iFactory || !iBody) return nullptr;
  return new ZOVShellOperatorPlus(iFactory, iTopData, iBody, iFirst, iSecond);
}
