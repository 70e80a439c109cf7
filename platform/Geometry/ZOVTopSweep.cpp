// The sweep: profile faces (or thickened wires) moved along a path wire by the modeller's pipe shell,
// holes removed, optionally combined with an operand body.
#include "ZOVTopSweep.h"

#include <cmath>
#include <vector>

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <GeomLProp_CLProps.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Geom_Plane.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {
typedef ZOVOccHistory::Origin Origin;
unsigned long g_sweepRuns = 0;
ZOVListVal<ZOVUnicodeString> g_lastUnhonoured;

TopoDS_Wire FirstWireOf(const TopoDS_Shape& iShape) {
  std::vector<TopoDS_Shape> wires;
  ZOVOccCollectWires(iShape, wires);
  return wires.empty() ? TopoDS_Wire() : TopoDS::Wire(wires.front());
}

// What the sweep works on: the profile's derived shapes and where they come from.
struct Context {
  ZOVBody* profile = nullptr;
  double tol = 1e-3;
  bool checkTwist = true;
  ZOVOccHistory prep;  // derived profile shapes -> profile cells
  ZOVOccHistory h;     // result shapes -> profile cells

  std::vector<Origin> OriginsOf(const TopoDS_Shape& t, int iInfo) {
    std::vector<Origin> v;
    if (const std::vector<Origin>* o = prep.Find(t)) {
      for (const Origin& x : *o) v.push_back({x.source, iInfo, true});
    } else if (ZOVOccFindCell(profile, t)) {
      v.push_back({t, iInfo, true});
    }
    return v;
  }
};

// Whether the section, moved along the spine, turns over itself: some point of the section lies
// farther from the spine than the radius of curvature of the spine somewhere along it. The modeller
// makes such a pipe without complaint, a solid that overlaps itself.
bool TurnsOverItself(const TopoDS_Wire& iSpine, const TopoDS_Wire& iSection) {
  TopoDS_Vertex start, end;
  TopExp::Vertices(iSpine, start, end);
  if (start.IsNull()) return false;
  const gp_Pnt origin = BRep_Tool::Pnt(start);
  double reach = 0.0;
  const int n = 16;
  for (TopExp_Explorer ex(iSection, TopAbs_EDGE); ex.More(); ex.Next()) {
    BRepAdaptor_Curve a(TopoDS::Edge(ex.Current()));
    for (int i = 0; i <= n; ++i)
      reach = std::max(reach, origin.Distance(a.Value(a.FirstParameter() + (a.LastParameter() - a.FirstParameter()) * i / n)));
  }
  double curvature = 0.0;
  for (BRepTools_WireExplorer ex(iSpine); ex.More(); ex.Next()) {
    double f, l;
    Handle(Geom_Curve) g = BRep_Tool::Curve(ex.Current(), f, l);
    if (g.IsNull()) continue;
    GeomLProp_CLProps props(g, 2, Precision::Confusion());
    for (int i = 0; i <= n; ++i) {
      props.SetParameter(f + (l - f) * i / n);
      if (props.IsTangentDefined()) curvature = std::max(curvature, props.Curvature());
    }
  }
  return reach * curvature >= 1.0;
}

// Whether the solid is turned inside out: the face bounded by the section at the path's start has
// its outward normal along the path's start tangent. Found by classifying the point at infinity
// when that face is no plane.
bool FacesForward(const TopoDS_Shape& iSolid, const TopoDS_Wire& iSpine, const TopoDS_Shape& iSection, double iTol) {
  TopExp_Explorer sectionEdge(iSection, TopAbs_EDGE);
  BRepAdaptor_CompCurve path(iSpine);
  gp_Pnt p0;
  gp_Vec t0;
  path.D1(path.FirstParameter(), p0, t0);
  for (TopExp_Explorer ex(iSolid, TopAbs_FACE); sectionEdge.More() && ex.More() && t0.Magnitude() > 0; ex.Next()) {
    const TopoDS_Face face = TopoDS::Face(ex.Current());
    Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    if (plane.IsNull() || plane->Pln().Distance(p0) > iTol) continue;
    bool bounded = false;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More() && !bounded; e.Next()) bounded = e.Current().IsSame(sectionEdge.Current());
    if (!bounded) continue;
    gp_Dir outward = plane->Pln().Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED) outward.Reverse();
    return outward.Dot(gp_Dir(t0)) > 0;
  }
  BRepClass3d_SolidClassifier outside(iSolid);
  outside.PerformInfinitePoint(iTol);
  return outside.State() == TopAbs_IN;
}

// One section wire moved along the spine into a solid; its lateral cells come from the wire's edges
// and vertices, its caps from iCap (the section's face).
TopoDS_Shape Pipe(Context& c, const TopoDS_Wire& iSpine, const TopoDS_Wire& iSection, const gp_Dir* iBinormal,
                  const TopoDS_Shape& iCap) {
  TopoDS_Shape solid, firstSection;
  if (c.checkTwist && TurnsOverItself(iSpine, iSection)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SweepTwisted));
  try {
    BRepOffsetAPI_MakePipeShell mk(iSpine);
    if (iBinormal)
      mk.SetMode(*iBinormal);
    else
      mk.SetMode(Standard_False);  // Frenet's trihedron, corrected where the curvature vanishes
    mk.Add(iSection, Standard_False, Standard_False);
    mk.Build();
    if (!mk.IsDone() || !mk.MakeSolid()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SweepTwisted));
    solid = mk.Shape();
    firstSection = mk.FirstShape();
    for (TopExp_Explorer ex(iSection, TopAbs_EDGE); ex.More(); ex.Next())
      for (TopTools_ListIteratorOfListOfShape it(mk.Generated(ex.Current())); it.More(); it.Next())
        c.h.Add(it.Value(), c.OriginsOf(ex.Current(), ZOVRoxInfoLateral));
    for (TopExp_Explorer ex(iSection, TopAbs_VERTEX); ex.More(); ex.Next())
      for (TopTools_ListIteratorOfListOfShape it(mk.Generated(ex.Current())); it.More(); it.Next())
        c.h.Add(it.Value(), c.OriginsOf(ex.Current(), ZOVRoxInfoLateral));
  } catch (Standard_Failure&) {
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SweepTwisted));
  }
  // The pipe's shells are checked closed and consistently oriented (its geometry is the modeller's
  // own), and its inside made the solid's: the cap on the section at the path's start faces back
  // along the path.
  if (solid.IsNull() || (c.checkTwist && !ZOVOccIsClosedSolid(solid))) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SweepTwisted));
  if (FacesForward(solid, iSpine, firstSection, c.tol)) solid.Reverse();
  // A path that folds back makes a pipe through itself, left inside out where it folds.
  if (c.checkTwist && !(ZOVOccVolume(solid) > 0.0)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SweepTwisted));
  // The caps: the faces without origins, at the path's start or end.
  TopoDS_Vertex v0, v1;
  TopExp::Vertices(iSpine, v0, v1);
  const gp_Pnt p0 = BRep_Tool::Pnt(v0), p1 = BRep_Tool::Pnt(v1);
  std::vector<Origin> start = c.OriginsOf(iCap, ZOVRoxInfoStart), end = c.OriginsOf(iCap, ZOVRoxInfoEnd);
  if (start.empty())
    for (TopExp_Explorer ex(iSection, TopAbs_EDGE); ex.More(); ex.Next()) {
      for (const Origin& o : c.OriginsOf(ex.Current(), ZOVRoxInfoStart)) start.push_back(o);
      for (const Origin& o : c.OriginsOf(ex.Current(), ZOVRoxInfoEnd)) end.push_back(o);
    }
  for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next()) {
    if (c.h.Find(ex.Current())) continue;
    Bnd_Box b;
    BRepBndLib::Add(ex.Current(), b);
    double x0, y0, z0, x1, y1, z1;
    b.Get(x0, y0, z0, x1, y1, z1);
    const gp_Pnt m((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    c.h.Add(ex.Current(), m.Distance(p0) <= m.Distance(p1) ? start : end);
  }
  c.h.AddMissing(solid, c.OriginsOf(iCap, ZOVRoxInfoNone));
  return solid;
}

// Whether some face of the piece comes from a section of the sweep (iInfo: its start or its end).
bool HoldsSection(const TopoDS_Shape& iPiece, const TopTools_IndexedMapOfShape& iSectionFaces) {
  for (TopExp_Explorer ex(iPiece, TopAbs_FACE); ex.More(); ex.Next())
    if (iSectionFaces.Contains(ex.Current())) return true;
  return false;
}

// The sweep cut back by the current solid: split by it, the pieces that hold the kept section (the
// start for an end limit, the end for a start limit) are kept, united when they touch. The faces the
// split made on the solid's faces come from them.
TopoDS_Shape Relimit(Context& c, const TopoDS_Shape& iSweep, const TopoDS_Shape& iSolid, int iKeptInfo) {
  const int otherInfo = iKeptInfo == ZOVRoxInfoStart ? ZOVRoxInfoEnd : ZOVRoxInfoStart;
  BRepAlgoAPI_Splitter sp;
  TopTools_ListOfShape args, tools;
  args.Append(iSweep);
  tools.Append(iSolid);
  sp.SetArguments(args);
  sp.SetTools(tools);
  sp.SetNonDestructive(Standard_True);
  sp.Build();
  if (sp.HasErrors() || !sp.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "relimitation of the sweep"));
  const TopoDS_Shape split = sp.Shape();
  TopTools_IndexedMapOfShape kept, other;
  for (TopExp_Explorer ex(iSweep, TopAbs_FACE); ex.More(); ex.Next()) {
    const std::vector<Origin>* o = c.h.Find(ex.Current());
    if (!o) continue;
    for (const Origin& x : *o) {
      if (x.info != iKeptInfo && x.info != otherInfo) continue;
      TopTools_IndexedMapOfShape& into = x.info == iKeptInfo ? kept : other;
      const TopTools_ListOfShape& m = sp.Modified(ex.Current());
      if (m.IsEmpty()) into.Add(ex.Current());
      for (TopTools_ListIteratorOfListOfShape it(m); it.More(); it.Next()) into.Add(it.Value());
    }
  }
  std::vector<TopoDS_Shape> pieces;
  int total = 0;
  for (TopExp_Explorer ex(split, TopAbs_SOLID); ex.More(); ex.Next(), ++total)
    if (HoldsSection(ex.Current(), kept)) {
      // A kept piece that reaches the other section crosses no face of the solid.
      if (HoldsSection(ex.Current(), other)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
      pieces.push_back(ex.Current());
    }
  if (pieces.empty() || (int)pieces.size() == total) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
  TopoDS_Shape next = ZOVOccGather(pieces);
  c.h.Step(next, sp);
  std::vector<Origin> limiting;
  for (TopExp_Explorer ex(next, TopAbs_FACE); ex.More(); ex.Next()) {
    if (c.h.Find(ex.Current())) continue;
    std::vector<Origin> o;
    for (TopExp_Explorer tf(iSolid, TopAbs_FACE); tf.More(); tf.Next()) {
      bool from = tf.Current().IsSame(ex.Current());
      for (TopTools_ListIteratorOfListOfShape it(sp.Modified(tf.Current())); it.More() && !from; it.Next())
        from = it.Value().IsSame(ex.Current());
      if (from) o.push_back({tf.Current(), otherInfo, true});
    }
    limiting.insert(limiting.end(), o.begin(), o.end());
    c.h.Add(ex.Current(), o);
  }
  c.h.AddMissing(next, limiting);
  return ZOVOccFusePieces(pieces, c.h, "relimitation of the sweep");
}

}  // namespace

ZOVTopSweep::ZOVTopSweep(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, ZOVBody* iPath)
    : ZOVTopExtrude(iFactory, iTopData, iProfile), _path(iPath), _pulling(0, 0, 0) {}

ZOVTopSweep* ZOVCreateTopSweep(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, ZOVBody* iPath) {
  if (!iFactory || !iProfile || !iPath) return nullptr;
  return new ZOVTopSweep(iFactory, iTopData, iProfile, iPath);
}

unsigned long ZOVTopSweep::GetRunCount() { return g_sweepRuns; }
ZOVListVal<ZOVUnicodeString> ZOVTopSweep::GetLastUnhonouredOptions() { return g_lastUnhonoured; }

void ZOVTopSweep::UnsetCheckTopoTwist(int iOn) { _checkTwist = !iOn; }

void ZOVTopSweep::SetTwistReduction(int iOn, double iOffset) {
  if (!iOn) return;
  ZOVUnicodeString v;
  v.BuildFromNum(iOffset, "%g");
  RecordUnhonoured(ZOVUnicodeString("TwistReduction, offset ") + v + ": one pipe algorithm");
}

void ZOVTopSweep::SetFirstLevelSwitch(int iOn) {
  if (iOn) RecordUnhonoured("FirstLevelSwitch: one pipe algorithm");
}

void ZOVTopSweep::SetSecondLevelSwitch(int iValue) {
  if (iValue) RecordUnhonoured("SecondLevelSwitch: one pipe algorithm");
}

void ZOVTopSweep::SetLevel6Setting() { RecordUnhonoured("Level6Setting: one pipe algorithm"); }

void ZOVTopSweep::SetPullingDirection(const ZOVMathVector& iDirection) { _pulling = iDirection; }
void ZOVTopSweep::SetReferenceSurface(ZOVBody* iSurface) { _reference = iSurface; }

ZOVListPtr<ZOVError>* ZOVTopSweep::GetListOfInputErrors() const {
  auto* list = new ZOVListPtr<ZOVError>;
  if (!_profile || ZOVOccShape(_profile).IsNull() || !TopExp_Explorer(ZOVOccShape(_profile), TopAbs_EDGE).More())
    list->Append(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
  if (!_path || FirstWireOf(ZOVOccShape(_path)).IsNull()) list->Append(ZOVNewTopOpInError(ZOVTopErrors::EmptyPath));
  AppendLimitErrors(*list);
  if (list->Size() == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

void ZOVTopSweep::RunOperator() {
  ++g_sweepRuns;
  StartRun();
  // Only the limits up to next are applied; with both, the end limit.
  bool relimit[2] = {false, false};
  for (int k = 0; k < 2; ++k) {
    relimit[k] = _limits[k].mode == 2 && (k == 1 || _limits[1].mode != 2);
    if (_limits[k].mode != 0 && !relimit[k])
      RecordUnhonoured(ZOVUnicodeString(k == 0 ? "Limit 0" : "Limit 1") +
                       (_limits[k].mode == 2 ? ": up to next beside the end limit up to next, not applied"
                                             : ": only up to next limits the sweep"));
  }
  Context c;
  c.profile = _profile;
  c.checkTwist = _checkTwist;
  c.tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  const TopoDS_Shape& prof = ZOVOccShape(_profile);
  const TopoDS_Wire spine = FirstWireOf(ZOVOccShape(_path));
  if (spine.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyPath));
  gp_Dir binormal;
  bool pulled = _pulling.SquareNorm() > 0.0;
  if (pulled) binormal = ZOVOccDir(_pulling);
  if (!pulled && _reference) {
    TopExp_Explorer face(ZOVOccShape(_reference), TopAbs_FACE);
    Handle(Geom_Plane) plane = face.More() ? Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(face.Current())))
                                           : Handle(Geom_Plane)();
    // Only a plane that the path runs along gives a binormal across it.
    BRepAdaptor_CompCurve path(spine);
    gp_Pnt p0;
    gp_Vec t0;
    path.D1(path.FirstParameter(), p0, t0);
    if (!plane.IsNull() && t0.Magnitude() > 0 && std::fabs(gp_Dir(t0).Dot(plane->Pln().Axis().Direction())) < 1e-6) {
      binormal = plane->Pln().Axis().Direction();
      pulled = true;
    } else {
      RecordUnhonoured("ReferenceSurface: not a plane along the path, Frenet's trihedron kept");
    }
  }

  // 1. The faces to sweep.
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer ex(prof, TopAbs_FACE); ex.More(); ex.Next()) faces.push_back(ex.Current());
  if (_thin && !faces.empty()) RecordUnhonoured("ThinSolidMode on a face profile: the faces are swept as they are");
  if (faces.empty()) {
    std::vector<TopoDS_Shape> wires;
    ZOVOccCollectWires(prof, wires);
    if (_thin) {
      // A straight wire lies in the plane that also holds the path's first tangent.
      BRepAdaptor_CompCurve path(spine);
      gp_Pnt p;
      gp_Vec t;
      path.D1(path.FirstParameter(), p, t);
      if (t.Magnitude() < 1e-12) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyPath));
      for (const TopoDS_Shape& w : wires) {
        TopoDS_Vertex a, b;
        TopExp::Vertices(TopoDS::Wire(w), a, b);
        if (_openWire && (a.IsNull() || !a.IsSame(b)))
          RecordUnhonoured("OpenWireMode on a thin open wire: its ends are not merged with the solid");
        faces.push_back(ZOVOccThinFace(_profile, c.tol, gp_Dir(t), c.prep, TopoDS::Wire(w), _thickness[0], _thickness[1]));
      }
      ZOVOccFuseThinBands(_profile, c.tol, c.prep, faces);
    } else {
      for (const TopoDS_Shape& w : wires) {
        TopoDS_Vertex a, b;
        TopExp::Vertices(TopoDS::Wire(w), a, b);
        if (a.IsNull() || !a.IsSame(b)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenWireNeedsThin));
      }
      ZOVOccFacesOfPlanarWires(wires, c.tol, faces, c.prep);
    }
  }
  if (faces.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));

  // 2. Each face: its outer wire swept, its holes swept and removed in one cut.
  std::vector<TopoDS_Shape> solids;
  for (const TopoDS_Shape& f : faces) {
    const TopoDS_Face face = TopoDS::Face(f);
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    TopoDS_Shape solid = Pipe(c, spine, outer, pulled ? &binormal : nullptr, f);
    TopTools_ListOfShape holes;
    for (TopExp_Explorer ex(face, TopAbs_WIRE); ex.More(); ex.Next())
      if (!ex.Current().IsSame(outer)) holes.Append(Pipe(c, spine, TopoDS::Wire(ex.Current()), pulled ? &binormal : nullptr, f));
    if (!holes.IsEmpty()) {
      TopTools_ListOfShape args;
      args.Append(solid);
      BRepAlgoAPI_Cut cut;
      cut.SetArguments(args);
      cut.SetTools(holes);
      cut.Build();
      if (cut.HasErrors() || !cut.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "holes of the sweep"));
      c.h.Step(cut.Shape(), cut);
      solid = cut.Shape();
      // Each pipe was checked when made; what the cut of the holes made is checked again.
      if (!BRepCheck_Analyzer(solid).IsValid()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SweepTwisted));
    }
    solids.push_back(solid);
  }
  TopoDS_Shape current = ZOVOccGather(solids);

  // 3. The limits: cut back by the current solid.
  ZOVListPtrZOVBody inputs;
  inputs.Append(_profile);
  inputs.Append(_path);
  for (int k = 0; k < 2; ++k) {
    if (!relimit[k]) continue;
    const Limit& l = _limits[k];
    ZOVBody* solid = l.body ? l.body.get() : _operand.get();
    if (l.extent != 0.0 || l.hasOffset) {
      ZOVUnicodeString v;
      v.BuildFromNum(l.extent, "%g");
      RecordUnhonoured(ZOVUnicodeString("Offset on a current-solid limit ") + v);
    }
    try {
      current = Relimit(c, current, ZOVOccShape(solid), k == 1 ? ZOVRoxInfoStart : ZOVRoxInfoEnd);
    } catch (Standard_Failure& f) {
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
    }
    if (!inputs.Locate(solid)) inputs.Append(solid);
  }

  ZOVBody* sweep = ZOVOccCreateBody(GetFactory(), current);
  CombineWithOperand(sweep);
  SetResult(sweep);
  ZOVOccWriteJournal(GetJournal(), sweep, inputs, c.h);
  g_lastUnhonoured = GetUnhonouredOptions();
}
