// The revolution: profile faces (or one open wire closed along the axis) turned about an axis, the open
// ends extended along the axis and the whole relimited by the axial limits.
#include "ZOVTopRevol.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>

#include "ZOVDirBodyExtremum.h"
#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {
typedef ZOVOccHistory::Origin Origin;
unsigned long g_revolRuns = 0;
ZOVListVal<ZOVUnicodeString> g_lastUnhonoured;

Origin MakeOrigin(const TopoDS_Shape& iSource, int iInfo) {
  Origin o;
  o.source = iSource;
  o.info = iInfo;
  o.created = true;
  return o;
}

// What the revolution works on: derived shapes of the profile and where they come from.
struct Context {
  ZOVBody* profile = nullptr;
  double tol = 1e-3;
  gp_Pnt O;
  gp_Dir A;
  ZOVOccHistory prep;  // derived profile shapes -> profile cells (with the info they give)
  std::vector<TopoDS_Shape> axisShapes;  // the closure along the axis: sweeps nothing
  double Axial(const gp_Pnt& p) const { return gp_Vec(O, p) * gp_Vec(A); }
  double Radial(const gp_Pnt& p) const {
    gp_Vec v(O, p);
    return (v - gp_Vec(A) * (v * gp_Vec(A))).Magnitude();
  }
  gp_Pnt OnAxis(double t) const { return O.Translated(gp_Vec(A) * t); }
};

// Origins of a shape of the swept faces: the profile cells it stands for, with iInfo unless the
// preparation gave one of its own.
std::vector<Origin> OriginsOf(Context& c, const TopoDS_Shape& t, int iInfo, bool iKeepPrepInfo) {
  std::vector<Origin> v;
  for (const TopoDS_Shape& a : c.axisShapes)
    if (a.IsSame(t)) return v;
  if (const std::vector<Origin>* o = c.prep.Find(t)) {
    for (const Origin& x : *o) v.push_back(MakeOrigin(x.source, iKeepPrepInfo && x.info ? x.info : iInfo));
  } else if (ZOVOccFindCell(c.profile, t)) {
    v.push_back(MakeOrigin(t, iInfo));
  }
  return v;
}

// An open end of the profile, extended along the axis on its side.
struct OpenEnd {
  bool present = false;
  TopoDS_Vertex vertex;
};

// A big planar face of the plane, centred where the axis meets it.
TopoDS_Shape PlaneTool(const gp_Pln& p, const Context& c, double half) {
  gp_Dir n = p.Axis().Direction();
  double cn = gp_Vec(c.A) * gp_Vec(n);
  gp_Pnt at = c.OnAxis(gp_Vec(c.O, p.Location()) * gp_Vec(n) / cn);
  gp_Pln q(gp_Ax3(at, n, p.XAxis().Direction()));
  return BRepBuilderAPI_MakeFace(q, -half, half, -half, half).Face();
}
}  // namespace

ZOVTopRevol::ZOVTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, const ZOVMathAxis& iAxis,
                         double iFirstAngle, double iSecondAngle)
    : ZOVTopExtrude(iFactory, iTopData, iProfile), _axis(iAxis), _angles{iFirstAngle, iSecondAngle} {}

ZOVTopRevol* ZOVCreateTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, const ZOVMathAxis& iAxis,
                               double iFirstAngle, double iSecondAngle) {
  if (!iFactory || !iProfile) return nullptr;
  return new ZOVTopRevol(iFactory, iTopData, iProfile, iAxis, iFirstAngle, iSecondAngle);
}

unsigned long ZOVTopRevol::GetRunCount() { return g_revolRuns; }
ZOVListVal<ZOVUnicodeString> ZOVTopRevol::GetLastUnhonouredOptions() { return g_lastUnhonoured; }

void ZOVTopRevol::SetAngularLimit(int iIndex, const ZOVTopLimit& iLimit) {
  if (iIndex < 0 || iIndex > 1) return;
  AssignLimit(_angular[iIndex], iLimit);
}

namespace {

// The plane of an angular limit's element: a plane geometry, else the first planar face of its cells,
// of a cell geometry or of a body. False when the element gives no plane.
bool LimitPlane(ZOVGeometry* iGeometry, const ZOVListVal<ZOVCell_var>& iCells, ZOVBody* iBody, gp_Pln& oPlane) {
  auto firstPlanar = [&](const TopoDS_Shape& sh) {
    for (TopExp_Explorer ex(sh, TopAbs_FACE); ex.More(); ex.Next()) {
      BRepAdaptor_Surface a(TopoDS::Face(ex.Current()), Standard_False);
      if (a.GetType() != GeomAbs_Plane) return false;
      oPlane = a.Plane();
      return true;
    }
    return false;
  };
  for (const ZOVCell_var& cell : iCells)
    if (cell) return firstPlanar(ZOVOccShape(cell.get()));
  if (ZOVPlane* p = dynamic_cast<ZOVPlane*>(iGeometry)) {
    oPlane = ZOVOccPln(p->GetMathPlane());
    return true;
  }
  if (ZOVCell* cell = dynamic_cast<ZOVCell*>(iGeometry)) return firstPlanar(ZOVOccShape(cell));
  ZOVBody* b = dynamic_cast<ZOVBody*>(iGeometry);
  if (!b) b = iBody;
  return b && firstPlanar(ZOVOccShape(b));
}

// The angle (degrees, in (-180, 180]) from iFrom to iTo about the axis direction.
double AngleAbout(const gp_Vec& iFrom, const gp_Vec& iTo, const gp_Dir& iAxis) {
  return std::atan2((iFrom ^ iTo) * gp_Vec(iAxis), iFrom * iTo) * 180.0 / M_PI;
}

}  // namespace

double ZOVTopRevol::GivenAngle(int iIndex) const {
  const Limit& l = _angular[iIndex];
  return l.mode == 0 && l.orientation ? -_angles[iIndex] : _angles[iIndex];
}

void ZOVTopRevol::ResolveAngularLimits(double oAngles[2]) {
  oAngles[0] = GivenAngle(0);
  oAngles[1] = GivenAngle(1);
  if (_angular[0].mode == 0 && _angular[1].mode == 0) return;
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  const gp_Pnt O = ZOVOccPnt(_axis.GetOrigin());
  const gp_Dir A = ZOVOccDir(_axis.GetThirdDirection());
  // The profile's own half-plane: from the axis to the middle of its box.
  Bnd_Box box;
  BRepBndLib::Add(ZOVOccShape(_profile), box);
  if (box.IsVoid()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  gp_Vec w(O, gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2));
  const gp_Vec radial = w - gp_Vec(A) * (w * gp_Vec(A));
  if (radial.Magnitude() <= tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenEndsAmbiguous));
  for (int k = 0; k < 2; ++k) {
    const Limit& l = _angular[k];
    if (l.mode == 0) continue;
    gp_Pln pl;
    if (l.mode != ZOVTopLimitUpToElement || !LimitPlane(l.geometry.get(), l.cells, l.body.get(), pl)) {
      RecordUnhonoured(ZOVUnicodeString(k == 0 ? "Angular limit 0" : "Angular limit 1") +
                       ": only a plane through the axis is taken");
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit, "an angular limit must be a plane through the axis"));
    }
    const gp_Dir n = pl.Axis().Direction();
    if (std::fabs(gp_Vec(n) * gp_Vec(A)) > 1e-9 || pl.Distance(O) > tol)
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit, "the limiting plane does not hold the axis"));
    // The plane's two halves lie 180 degrees apart: the first met turning forward (second angle) or
    // backward (first angle) from the profile.
    const double a = AngleAbout(radial, gp_Vec(n) ^ gp_Vec(A), A);
    double turn = std::fmod(k == 1 ? a : -a, 180.0);
    if (turn < 0.0) turn += 180.0;
    if (turn < 1e-9) turn = 180.0;
    oAngles[k] = k == 1 ? turn + l.extent : -(turn + l.extent);
  }
}

ZOVListPtr<ZOVError>* ZOVTopRevol::GetListOfInputErrors() const {
  auto* list = new ZOVListPtr<ZOVError>;
  if (!_profile || ZOVOccShape(_profile).IsNull() || !TopExp_Explorer(ZOVOccShape(_profile), TopAbs_EDGE).More())
    list->Append(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
  if (_angular[0].mode == 0 && _angular[1].mode == 0 && GivenAngle(1) - GivenAngle(0) <= 1e-9)
    list->Append(ZOVNewTopOpInError(ZOVTopErrors::EmptyRevolution));
  if (_axis.GetThirdDirection().SquareNorm() < 0.5) list->Append(ZOVNewTopOpInError(ZOVTopErrors::NullDirection));
  AppendLimitErrors(*list);
  if (list->Size() == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

double ZOVTopRevol::GetExtent(const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection) const {
  if (!GetResult()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVDirBodyExtremumCoord ex(GetFactory(), GetSoftwareConfiguration(), GetResult(), iDirection, iOrigin, ZOVMax);
  ex.Run();
  if (ex.GetResult()) GetFactory()->Remove(ex.GetResult());
  return ex.GetValue();
}

namespace {
// The tools of a side an open end reaches.
struct Side {
  int mode = 0;
  std::vector<TopoDS_Shape> tools;
  // Shapes of the tools and the input cells they stand for (the new cap faces come from them).
  std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> sources;
};

// A planar limit of a side, made into a tool once the reach is known.
struct SidePlane {
  int side;
  gp_Pln plane;
  TopoDS_Shape source;  // the planar face it comes from, if any
};
}  // namespace

// One run of the revolution: what its steps build up, from the profile's faces to the result.
struct ZOVTopRevol::RunSteps {
  explicit RunSteps(ZOVTopRevol& iOperator) : op(iOperator) {}
  ZOVTopRevol& op;
  double angles[2] = {0.0, 0.0};
  Context c;
  gp_Ax1 ax1;
  TopoDS_Shape prof;
  double span = 0.0;
  bool full = false;
  std::vector<TopoDS_Shape> faces;
  TopoDS_Wire open;
  OpenEnd ends[2];  // by side: 0 toward +axis, 1 toward -axis
  gp_Pln openPlane;
  double rMax = 0.0;
  Bnd_Box profBox;
  Side sides[2];
  ZOVListPtrZOVBody inputs;
  double reach = 0.0;
  std::vector<SidePlane> planes;  // made into tools once the size is known
  double far = 0.0;
  std::vector<std::pair<TopoDS_Shape, int>> capEdges;  // far edges and the side they end
  ZOVOccHistory h;
  std::vector<Origin> capOrigins[2];
  TopoDS_Shape current;
  bool relimited = false;

  // The angles and the axis.
  void Start();
  void CollectFaces();
  void FindOpenEnds();
  void GatherSideTools();
  // The tools of side k from its limit.
  void SideLimit(int k);
  // The reach grows to the box's extent along the axis.
  void ReachBox(const Bnd_Box& b);
  void CloseOpenWire();
  void TurnFaces();
  void Relimit();
  void RelimitSide(int k);
  // Unification, checks, the result body and its journal.
  void Finish();
  // The surface mode's whole run: the profile's edges swept into a skin.
  void TurnEdges();
};

void ZOVTopRevol::RunOperator() {
  ++g_revolRuns;
  StartRun();
  RunSteps run(*this);
  run.Start();
  if (_surface) {
    run.TurnEdges();
    g_lastUnhonoured = GetUnhonouredOptions();
    return;
  }
  run.CollectFaces();
  run.FindOpenEnds();
  run.GatherSideTools();
  run.CloseOpenWire();
  run.TurnFaces();
  run.Relimit();
  run.Finish();
  g_lastUnhonoured = GetUnhonouredOptions();
}

void ZOVTopRevol::RunSteps::Start() {
  op.ResolveAngularLimits(angles);
  op._computed[0] = angles[0];
  op._computed[1] = angles[1];
  if (angles[1] - angles[0] <= 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyRevolution));
  c.profile = op._profile;
  c.tol = ZOVToleranceServices(op.GetFactory()).GetToleranceForLengthes(2);
  c.O = ZOVOccPnt(op._axis.GetOrigin());
  c.A = ZOVOccDir(op._axis.GetThirdDirection());
  ax1 = gp_Ax1(c.O, c.A);
  prof = ZOVOccShape(op._profile);
  span = angles[1] - angles[0];
  full = span >= 360.0 - 1e-9;
}

void ZOVTopRevol::RunSteps::CollectFaces() {
  // The faces to turn; an open wire gets its closure along the axis (built once its reach is known).
  for (TopExp_Explorer ex(prof, TopAbs_FACE); ex.More(); ex.Next()) faces.push_back(ex.Current());
  if (op._thin && !faces.empty()) op.RecordUnhonoured("ThinSolidMode on a face profile: the faces are revolved as they are");
  if (op._thin && faces.empty()) {
    std::vector<TopoDS_Shape> wires;
    ZOVOccCollectWires(prof, wires);
    for (const TopoDS_Shape& w : wires) {
      // The wire's plane is the one through the axis and its point furthest from the axis.
      gp_Vec radial;
      for (TopExp_Explorer ex(w, TopAbs_EDGE); ex.More(); ex.Next()) {
        double f, l;
        Handle(Geom_Curve) g = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f, l);
        for (int i = 0; !g.IsNull() && i <= 8; ++i) {
          gp_Vec v(c.O, g->Value(f + (l - f) * i / 8));
          gp_Vec r = v - gp_Vec(c.A) * (v * gp_Vec(c.A));
          if (r.Magnitude() > radial.Magnitude()) radial = r;
        }
      }
      if (radial.Magnitude() <= c.tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenEndsAmbiguous));
      const gp_Dir normal(gp_Vec(c.A).Crossed(radial));
      faces.push_back(ZOVOccThinFace(op._profile, c.tol, normal, c.prep, TopoDS::Wire(w), op._thickness[0], op._thickness[1]));
    }
    ZOVOccFuseThinBands(op._profile, c.tol, c.prep, faces);
  }
  if (faces.empty()) {
    std::vector<TopoDS_Shape> wires, closed;
    ZOVOccCollectWires(prof, wires);
    for (const TopoDS_Shape& w : wires) {
      TopoDS_Vertex a, b;
      TopExp::Vertices(TopoDS::Wire(w), a, b);
      if (!a.IsNull() && a.IsSame(b)) {
        closed.push_back(w);
      } else if (open.IsNull() && closed.empty()) {
        open = TopoDS::Wire(w);
      } else {
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotClosed));
      }
    }
    if (!open.IsNull() && wires.size() > 1) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotClosed));
    if (!closed.empty()) {
      ZOVOccFacesOfPlanarWires(closed, c.tol, faces, c.prep);
    }
  }
  if (faces.empty() && open.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
}

void ZOVTopRevol::RunSteps::FindOpenEnds() {
  // The open wire's ends and plane (the plane through the axis and the wire).
  BRepBndLib::Add(prof, profBox);
  {
    double x0, y0, z0, x1, y1, z1;
    profBox.Get(x0, y0, z0, x1, y1, z1);
    for (int i = 0; i < 8; ++i) rMax = std::max(rMax, c.Radial(gp_Pnt(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0)));
  }
  if (!open.IsNull()) {
    TopoDS_Vertex v[2];
    TopExp::Vertices(open, v[0], v[1]);
    gp_Pnt p[2] = {BRep_Tool::Pnt(v[0]), BRep_Tool::Pnt(v[1])};
    bool onAxis[2] = {c.Radial(p[0]) <= c.tol, c.Radial(p[1]) <= c.tol};
    // The plane through the axis and the wire's point furthest from it.
    gp_Vec radial;
    double best = 0.0;
    auto furthest = [&](const gp_Pnt& q) {
      gp_Vec w(c.O, q);
      gp_Vec r = w - gp_Vec(c.A) * (w * gp_Vec(c.A));
      if (r.Magnitude() > best) {
        best = r.Magnitude();
        radial = r;
      }
    };
    for (TopExp_Explorer ex(open, TopAbs_VERTEX); ex.More(); ex.Next())
      furthest(BRep_Tool::Pnt(TopoDS::Vertex(ex.Current())));
    // A wire whose vertices all lie on the axis (an arc from the axis back to it): its curves' points.
    for (TopExp_Explorer ex(open, TopAbs_EDGE); best <= c.tol && ex.More(); ex.Next()) {
      double f, l;
      Handle(Geom_Curve) g = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f, l);
      if (!g.IsNull())
        for (int i = 1; i < 8; ++i) furthest(g->Value(f + (l - f) * i / 8));
    }
    if (best <= c.tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenEndsAmbiguous));
    openPlane = gp_Pln(gp_Ax3(c.O, gp_Dir(gp_Vec(c.A).Crossed(radial)), gp_Dir(radial)));
    for (TopExp_Explorer ex(open, TopAbs_EDGE); ex.More(); ex.Next()) {
      double f, l;
      Handle(Geom_Curve) g = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f, l);
      if (g.IsNull()) continue;
      for (int i = 0; i <= 8; ++i)
        if (openPlane.Distance(g->Value(f + (l - f) * i / 8)) > c.tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenEndsAmbiguous));
    }
    double t[2] = {c.Axial(p[0]), c.Axial(p[1])};
    for (int i = 0; i < 2; ++i) {
      if (onAxis[i]) continue;
      if (std::fabs(t[i] - t[1 - i]) <= c.tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenEndsAmbiguous));
      OpenEnd& e = ends[t[i] > t[1 - i] ? 0 : 1];
      e.present = true;
      e.vertex = v[i];
    }
  }
}

void ZOVTopRevol::RunSteps::GatherSideTools() {
  // The tools of the sides an open end reaches, and how far the extensions must go.
  inputs.Append(op._profile);
  ReachBox(profBox);
  for (int k = 0; k < 2; ++k) SideLimit(k);
  for (const SidePlane& kp : planes) {
    gp_Dir n = kp.plane.Axis().Direction();
    double cn = std::fabs(gp_Vec(c.A) * gp_Vec(n));
    if (cn < 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    double tAt = gp_Vec(c.O, kp.plane.Location()) * gp_Vec(n) / (gp_Vec(c.A) * gp_Vec(n));
    reach = std::max(reach, std::fabs(tAt) + rMax * std::sqrt(std::max(0.0, 1.0 - cn * cn)) / cn);
  }
  const double margin = 0.1 * reach + 100.0 * c.tol + 1.0;
  far = reach + margin;
  for (const SidePlane& kp : planes) {
    TopoDS_Shape tool = PlaneTool(kp.plane, c, (far + rMax) * 2.0 + 10.0);
    sides[kp.side].tools.push_back(tool);
    if (!kp.source.IsNull()) sides[kp.side].sources.push_back({tool, kp.source});
  }
}

void ZOVTopRevol::RunSteps::SideLimit(int k) {
  const Limit& l = op._limits[k];
  Side& s = sides[k];
  s.mode = l.mode;
  if (!ends[k].present) {
    if (l.mode != 0) op.RecordUnhonoured(ZOVUnicodeString(k == 0 ? "Limit 0" : "Limit 1") + ": no open end of the profile reaches it");
    return;
  }
  const gp_Vec sv = k == 0 ? gp_Vec(c.A) : -gp_Vec(c.A);
  if (l.mode == 0) {
    planes.push_back({k, gp_Pln(c.O.Translated(sv * l.extent), gp_Dir(sv)), TopoDS_Shape()});
    return;
  }
  if (l.mode >= 2) {
    ZOVBody* solid = l.body ? l.body.get() : op._operand.get();
    if (!inputs.Locate(solid)) inputs.Append(solid);
    if (l.extent != 0.0 || l.hasOffset) {
      ZOVUnicodeString v;
      v.BuildFromNum(l.extent, "%g");
      op.RecordUnhonoured(ZOVUnicodeString("Offset on a current-solid limit ") + v);
    }
    // The solids' boxes are kept by the factory: a body drilled many times is boxed once.
    Bnd_Box b;
    for (TopExp_Explorer ex(ZOVOccShape(solid), TopAbs_SOLID); ex.More(); ex.Next()) b.Add(ZOVOccSolidBox(op.GetFactory(), ex.Current()));
    if (b.IsVoid()) BRepBndLib::Add(ZOVOccShape(solid), b);
    ReachBox(b);
    if (l.mode != 4) {
      s.tools.push_back(ZOVOccShape(solid));
      for (TopExp_Explorer ex(ZOVOccShape(solid), TopAbs_FACE); ex.More(); ex.Next())
        s.sources.push_back({ex.Current(), ex.Current()});
    }
    return;
  }
  // Up to an element.
  std::vector<std::pair<gp_Pln, TopoDS_Shape>> pls;
  std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> others;  // (tool face, the face it comes from)
  auto addFaces = [&](const TopoDS_Shape& sh) {
    for (TopExp_Explorer ex(sh, TopAbs_FACE); ex.More(); ex.Next()) {
      BRepAdaptor_Surface a(TopoDS::Face(ex.Current()), Standard_False);
      if (a.GetType() == GeomAbs_Plane) {
        pls.push_back({a.Plane(), ex.Current()});
      } else {
        others.push_back({ex.Current(), ex.Current()});
      }
    }
  };
  auto addBody = [&](ZOVBody* b) {
    if (b && !inputs.Locate(b)) inputs.Append(b);
  };
  if (l.cells.Size()) {
    for (const ZOVCell_var& cell : l.cells) {
      addBody(cell->GetBody());
      addFaces(ZOVOccShape(cell));
    }
  } else if (ZOVPlane* p = dynamic_cast<ZOVPlane*>(l.geometry.get())) {
    pls.push_back({ZOVOccPln(p->GetMathPlane()), TopoDS_Shape()});
  } else if (ZOVSurface* sf = dynamic_cast<ZOVSurface*>(l.geometry.get())) {
    TopoDS_Face f = ZOVOccFaceOfSurface(sf, nullptr, c.tol);
    if (f.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    others.push_back({f, TopoDS_Shape()});
  } else if (ZOVCell* cell = dynamic_cast<ZOVCell*>(l.geometry.get())) {
    addBody(cell->GetBody());
    addFaces(ZOVOccShape(cell));
  } else {
    ZOVBody* b = dynamic_cast<ZOVBody*>(l.geometry.get());
    if (!b) b = l.body;
    if (b) {
      addBody(b);
      addFaces(ZOVOccShape(b));
    }
  }
  if (pls.empty() && others.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
  for (auto& p : pls) {
    gp_Vec n(p.first.Axis().Direction());
    if (n * sv < 0.0) n.Reverse();
    p.first.Translate(n * l.extent);
    planes.push_back({k, p.first, p.second});
  }
  if (l.extent != 0.0 && !others.empty()) {
    ZOVUnicodeString v;
    v.BuildFromNum(l.extent, "%g");
    op.RecordUnhonoured(ZOVUnicodeString("Offset of a non-planar limit applied as a translation ") + v);
    gp_Trsf tr;
    tr.SetTranslation(sv * l.extent);
    for (auto& f : others) f.first = BRepBuilderAPI_Transform(f.first, tr, Standard_True).Shape();
  }
  for (const auto& f : others) {
    Bnd_Box b;
    BRepBndLib::Add(f.first, b);
    ReachBox(b);
    s.tools.push_back(f.first);
    if (!f.second.IsNull()) s.sources.push_back(f);
  }
}

void ZOVTopRevol::RunSteps::ReachBox(const Bnd_Box& b) {
  if (b.IsVoid()) return;
  double x0, y0, z0, x1, y1, z1;
  b.Get(x0, y0, z0, x1, y1, z1);
  for (int i = 0; i < 8; ++i) reach = std::max(reach, std::fabs(c.Axial(gp_Pnt(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0))));
}

void ZOVTopRevol::RunSteps::CloseOpenWire() {
  // The open wire closed along the axis: its ends extended to the far reach, then the axis.
  if (!open.IsNull()) {
    TopoDS_Vertex v[2];
    TopExp::Vertices(open, v[0], v[1]);
    // From the last vertex round to the first: its extension and far edge, the axis, the first
    // vertex's far edge and extension. An end on the axis is its own foot.
    auto extend = [&](const TopoDS_Vertex& end, int side, bool outward, std::vector<TopoDS_Edge>& oEdges) {
      gp_Pnt p = BRep_Tool::Pnt(end);
      double tFar = side == 0 ? far : -far;
      TopoDS_Vertex fv = BRepBuilderAPI_MakeVertex(p.Translated(gp_Vec(c.A) * (tFar - c.Axial(p)))).Vertex();
      TopoDS_Vertex foot = BRepBuilderAPI_MakeVertex(c.OnAxis(tFar)).Vertex();
      TopoDS_Edge ext = outward ? BRepBuilderAPI_MakeEdge(end, fv).Edge() : BRepBuilderAPI_MakeEdge(fv, end).Edge();
      TopoDS_Edge cap = outward ? BRepBuilderAPI_MakeEdge(fv, foot).Edge() : BRepBuilderAPI_MakeEdge(foot, fv).Edge();
      c.prep.Add(ext, end, ZOVRoxInfoLateral, true);
      c.prep.Add(fv, end, ZOVRoxInfoLateral, true);
      c.prep.Add(cap, end, side == 0 ? ZOVRoxInfoStart : ZOVRoxInfoEnd, true);
      capEdges.push_back({cap, side});
      c.axisShapes.push_back(foot);
      oEdges = outward ? std::vector<TopoDS_Edge>{ext, cap} : std::vector<TopoDS_Edge>{cap, ext};
      return foot;
    };
    auto sideOf = [&](const TopoDS_Vertex& x) {
      for (int k = 0; k < 2; ++k)
        if (ends[k].present && ends[k].vertex.IsSame(x)) return k;
      return -1;
    };
    std::vector<TopoDS_Edge> afterLast, beforeFirst;
    int lastSide = sideOf(v[1]), firstSide = sideOf(v[0]);
    TopoDS_Vertex axisFrom = lastSide >= 0 ? extend(v[1], lastSide, true, afterLast) : v[1];
    TopoDS_Vertex axisTo = firstSide >= 0 ? extend(v[0], firstSide, false, beforeFirst) : v[0];
    BRepBuilderAPI_MakeWire mw(open);
    for (const TopoDS_Edge& e : afterLast) mw.Add(e);
    if (BRep_Tool::Pnt(axisFrom).Distance(BRep_Tool::Pnt(axisTo)) > c.tol) {
      TopoDS_Edge axisEdge = BRepBuilderAPI_MakeEdge(axisFrom, axisTo).Edge();
      c.axisShapes.push_back(axisEdge);
      mw.Add(axisEdge);
    }
    for (const TopoDS_Edge& e : beforeFirst) mw.Add(e);
    if (!mw.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "closure of the open profile"));
    BRepBuilderAPI_MakeFace mf(openPlane, mw.Wire(), Standard_True);
    if (!mf.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "face of the open profile"));
    TopoDS_Shape f = mf.Face();
    for (TopExp_Explorer ex(open, TopAbs_EDGE); ex.More(); ex.Next()) c.prep.Add(f, ex.Current(), ZOVRoxInfoFace, true);
    faces.push_back(f);
  }
}

// Whether the face, in a plane holding the axis, lies on both sides of the axis.
static bool CrossesAxis(const TopoDS_Face& iFace, const gp_Pnt& iO, const gp_Dir& iA, double iTol) {
  BRepAdaptor_Surface s(iFace, Standard_False);
  if (s.GetType() != GeomAbs_Plane) return false;
  const gp_Dir n = s.Plane().Axis().Direction();
  if (std::fabs(n * iA) > 1e-9) return false;
  const gp_Vec across = gp_Vec(iA).Crossed(gp_Vec(n));
  double low = 0.0, high = 0.0;
  for (TopExp_Explorer ex(iFace, TopAbs_EDGE); ex.More(); ex.Next()) {
    double f, l;
    Handle(Geom_Curve) g = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f, l);
    for (int i = 0; !g.IsNull() && i <= 16; ++i) {
      const double d = gp_Vec(iO, g->Value(f + (l - f) * i / 16)) * across;
      low = std::min(low, d);
      high = std::max(high, d);
    }
  }
  return low < -iTol && high > iTol;
}

void ZOVTopRevol::RunSteps::TurnFaces() {
  // A profile on both sides of the axis would turn into a solid that meets itself.
  for (const TopoDS_Shape& f : faces)
    if (CrossesAxis(TopoDS::Face(f), c.O, c.A, c.tol)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::AxisProfileIntersection));
  // Turn each face.
  std::vector<TopoDS_Shape> solids;
  const double a0 = angles[0] * M_PI / 180.0;
  const double a = full ? 2.0 * M_PI : span * M_PI / 180.0;
  for (const auto& ce : capEdges)
    for (const Origin& o : OriginsOf(c, ce.first, 0, true)) capOrigins[ce.second].push_back(o);
  for (const TopoDS_Shape& f : faces) {
    std::unique_ptr<BRepBuilderAPI_Transform> mover;
    TopoDS_Shape ft = f;
    if (a0 != 0.0) {
      gp_Trsf t;
      t.SetRotation(ax1, a0);
      mover.reset(new BRepBuilderAPI_Transform(f, t, Standard_False));
      ft = mover->Shape();
    }
    BRepPrimAPI_MakeRevol mr(ft, ax1, a, Standard_True);
    mr.Build();
    if (!mr.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "revolution"));
    solids.push_back(mr.Shape());
    const TopTools_IndexedMapOfShape subs = ZOVOccFaceAndBorders(f);
    for (int i = 1; i <= subs.Extent(); ++i) {
      const TopoDS_Shape& t = subs(i);
      TopoDS_Shape tm = mover ? mover->ModifiedShape(t) : t;
      bool isFace = t.ShapeType() == TopAbs_FACE;
      std::vector<Origin> swept = OriginsOf(c, t, isFace ? ZOVRoxInfoNone : ZOVRoxInfoLateral, !isFace);
      const TopTools_ListOfShape& gen = mr.Generated(tm);
      for (TopTools_ListIteratorOfListOfShape it(gen); it.More(); it.Next()) h.Add(it.Value(), swept);
      if (full) {
        // The seam: the profile's edges and vertices in place.
        if (!isFace) h.Add(mr.FirstShape(tm), OriginsOf(c, t, ZOVRoxInfoLateral, false));
      } else {
        h.Add(mr.FirstShape(tm), OriginsOf(c, t, ZOVRoxInfoStart, false));
        h.Add(mr.LastShape(tm), OriginsOf(c, t, ZOVRoxInfoEnd, false));
      }
    }
  }
  current = ZOVOccGather(solids);
}

void ZOVTopRevol::RunSteps::Relimit() {
  // Relimitation, side by side: split by the side's tools, remove what lies beyond.
  for (int k = 0; k < 2; ++k) RelimitSide(k);
}

void ZOVTopRevol::RunSteps::RelimitSide(int k) {
  Side& s = sides[k];
  if (!ends[k].present || s.tools.empty()) return;
  relimited = true;
  const int farInfo = k == 0 ? ZOVRoxInfoStart : ZOVRoxInfoEnd;
  const int otherInfo = k == 0 ? ZOVRoxInfoEnd : ZOVRoxInfoStart;
  BRepAlgoAPI_Splitter sp;
  ZOVOccSplitBy(sp, current, ZOVOccToolsNear(current, s.tools, 10.0 * c.tol));
  if (sp.HasErrors() || !sp.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "relimitation"));
  TopoDS_Shape split = sp.Shape();
  // The far caps of this side and of the other, as faces of the split.
  TopTools_IndexedMapOfShape farFaces, otherFaces;
  for (TopExp_Explorer ex(current, TopAbs_FACE); ex.More(); ex.Next()) {
    const std::vector<Origin>* o = h.Find(ex.Current());
    if (!o) continue;
    // Only the caps of the extensions count (the start and end faces of a partial turn do not).
    auto isCapOf = [&](int side, int info) {
      for (const Origin& x : *o)
        for (const Origin& y : capOrigins[side])
          if (x.info == info && x.source.IsSame(y.source)) return true;
      return false;
    };
    auto add = [&](TopTools_IndexedMapOfShape& into) {
      const TopTools_ListOfShape& m = sp.Modified(ex.Current());
      if (m.IsEmpty()) {
        into.Add(ex.Current());
      } else {
        for (TopTools_ListIteratorOfListOfShape it(m); it.More(); it.Next()) into.Add(it.Value());
      }
    };
    if (isCapOf(k, farInfo)) add(farFaces);
    if (isCapOf(1 - k, otherInfo)) add(otherFaces);
  }
  std::vector<TopoDS_Shape> pieces;
  for (TopExp_Explorer ex(split, TopAbs_SOLID); ex.More(); ex.Next()) pieces.push_back(ex.Current());
  TopTools_IndexedDataMapOfShapeListOfShape faceSolids;
  TopExp::MapShapesAndAncestors(split, TopAbs_FACE, TopAbs_SOLID, faceSolids);
  auto hasAny = [](const TopoDS_Shape& piece, const TopTools_IndexedMapOfShape& m) {
    for (TopExp_Explorer fx(piece, TopAbs_FACE); fx.More(); fx.Next())
      if (m.Contains(fx.Current())) return true;
    return false;
  };
  auto indexOf = [&](const TopoDS_Shape& sol) {
    for (size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].IsSame(sol)) return (int)i;
    return -1;
  };
  std::vector<bool> removed(pieces.size(), false);
  std::deque<int> queue;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (hasAny(pieces[i], farFaces)) {
      removed[i] = true;
      queue.push_back((int)i);
    }
  // The piece that holds the axis origin: just past it on this side, else just before it (an
  // origin on the solid's skin, the side leaving the solid).
  const gp_Vec sv = k == 0 ? gp_Vec(c.A) : -gp_Vec(c.A);
  int p0 = -1;
  for (double e : {10.0 * c.tol, -10.0 * c.tol}) {
    gp_Pnt ref = c.O.Translated(sv * e);
    for (size_t i = 0; i < pieces.size() && p0 < 0; ++i) {
      if (removed[i]) continue;
      BRepClass3d_SolidClassifier cl(pieces[i], ref, c.tol);
      if (cl.State() == TopAbs_IN) p0 = (int)i;
    }
    if (p0 >= 0) break;
  }
  if (s.mode == 2 && p0 < 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
  if (s.mode != 3 && p0 >= 0) {
    // Everything beyond the first crossing: the pieces reached from the far cap without passing p0.
    while (!queue.empty()) {
      int i = queue.front();
      queue.pop_front();
      for (TopExp_Explorer fx(pieces[i], TopAbs_FACE); fx.More(); fx.Next()) {
        const TopTools_ListOfShape* sols = faceSolids.Seek(fx.Current());
        if (!sols) continue;
        for (TopTools_ListIteratorOfListOfShape it(*sols); it.More(); it.Next()) {
          int j = indexOf(it.Value());
          if (j < 0 || j == p0 || removed[j]) continue;
          removed[j] = true;
          queue.push_back(j);
        }
      }
    }
  }
  std::vector<TopoDS_Shape> kept;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!removed[i]) {
      kept.push_back(pieces[i]);
    } else if (hasAny(pieces[i], otherFaces)) {
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
    }
  }
  if (kept.empty() || kept.size() == pieces.size()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
  TopoDS_Shape next = ZOVOccGather(kept);
  h.Step(next, sp);
  // Faces the limit made: this side's cap, from the open end and the limiting cells.
  for (const TopoDS_Shape& f : h.FacesWithoutOrigins(next)) {
    std::vector<Origin> o = capOrigins[k];
    for (const auto& ts : s.sources) {
      bool from = ts.first.IsSame(f);
      for (TopTools_ListIteratorOfListOfShape it(sp.Modified(ts.first)); it.More() && !from; it.Next()) from = it.Value().IsSame(f);
      if (from) o.push_back(MakeOrigin(ts.second, farInfo));
    }
    h.Add(f, o);
  }
  h.AddMissing(next, capOrigins[k]);
  // Kept pieces that touch are one solid again.
  if (kept.size() > 1) next = ZOVOccFusePieces(kept, h, "relimitation");
  current = next;
}

void ZOVTopRevol::RunSteps::Finish() {
  if (relimited || !open.IsNull()) {
    // Faces of one surface that the closure or the limits cut apart are one face again.
    ShapeUpgrade_UnifySameDomain u(current, Standard_True, Standard_True, Standard_False);
    u.Build();
    Handle(BRepTools_History) uh = u.History();
    TopoDS_Shape unified = u.Shape();
    h.Step(unified, [&](const TopoDS_Shape& x, TopTools_ListOfShape& out) {
      if (uh.IsNull()) return;
      for (TopTools_ListIteratorOfListOfShape it(uh->Modified(x)); it.More(); it.Next()) out.Append(it.Value());
    });
    current = unified;
  }
  // The modeller's revolution of the checked profile faces is valid as made; what the closure of an
  // open profile, the limits and the unification built is checked.
  if ((relimited || !open.IsNull()) && !BRepCheck_Analyzer(current).IsValid())
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "revolution"));
  if (!TopExp_Explorer(current, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));

  ZOVOccMarkSolidsSound(op.GetFactory(), current);
  ZOVBody* revol = ZOVOccCreateBody(op.GetFactory(), current);
  op.CombineWithOperand(revol);
  op.SetResult(revol);
  ZOVOccWriteJournal(op.GetJournal(), revol, inputs, h);
}

void ZOVTopRevol::RunSteps::TurnEdges() {
  inputs.Append(op._profile);
  const double a0 = angles[0] * M_PI / 180.0;
  const double a = full ? 2.0 * M_PI : span * M_PI / 180.0;
  TopoDS_Compound edges;
  BRep_Builder b;
  b.MakeCompound(edges);
  int count = 0;
  for (TopExp_Explorer ex(prof, TopAbs_EDGE); ex.More(); ex.Next(), ++count) b.Add(edges, ex.Current());
  if (count == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
  std::unique_ptr<BRepBuilderAPI_Transform> mover;
  TopoDS_Shape turned = edges;
  if (a0 != 0.0) {
    gp_Trsf t;
    t.SetRotation(ax1, a0);
    mover.reset(new BRepBuilderAPI_Transform(edges, t, Standard_False));
    turned = mover->Shape();
  }
  BRepPrimAPI_MakeRevol mr(turned, ax1, a, Standard_True);
  mr.Build();
  if (!mr.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "revolution"));
  TopoDS_Compound skin;
  b.MakeCompound(skin);
  int faces = 0;
  for (TopExp_Explorer ex(edges, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Shape tm = mover ? mover->ModifiedShape(ex.Current()) : ex.Current();
    std::vector<Origin> swept = OriginsOf(c, ex.Current(), ZOVRoxInfoLateral, true);
    for (TopTools_ListIteratorOfListOfShape it(mr.Generated(tm)); it.More(); it.Next()) {
      if (it.Value().ShapeType() != TopAbs_FACE) continue;
      b.Add(skin, it.Value());
      h.Add(it.Value(), swept);
      ++faces;
    }
  }
  // An edge on the axis sweeps nothing.
  if (faces == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  ZOVBody* revol = ZOVOccCreateBody(op.GetFactory(), skin);
  op.SetResult(revol);
  ZOVOccWriteJournal(op.GetJournal(), revol, inputs, h);
}
