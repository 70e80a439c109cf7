// The prism: profile faces (or thickened wires) swept along a direction between two limits, trimmed
// by limiting elements or the current solid, optionally combined with an operand body.
#include "ZOVTopPrism.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Message_Report.hxx>
#include <Precision.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {
typedef ZOVOccHistory::Origin Origin;

ZOVUnicodeString Text(const char* iName, double iValue) {
  ZOVUnicodeString v;
  v.BuildFromNum(iValue, "%g");
  return ZOVUnicodeString(iName) + " " + v;
}

bool IsPlanarFace(const TopoDS_Shape& f, gp_Pln& oPlane) {
  BRepAdaptor_Surface s(TopoDS::Face(f), Standard_False);
  if (s.GetType() != GeomAbs_Plane) return false;
  oPlane = s.Plane();
  return true;
}

// Signed area of a closed wire seen along the plane's normal (positive: counter-clockwise).
double SignedArea(const TopoDS_Wire& w, const gp_Pln& pl) {
  double a = 0.0;
  gp_Pnt2d prev;
  bool first = true;
  gp_Pnt2d start;
  for (BRepTools_WireExplorer ex(w); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = ex.Current();
    double f, l;
    Handle(Geom_Curve) c = BRep_Tool::Curve(e, f, l);
    if (c.IsNull()) continue;
    bool rev = e.Orientation() == TopAbs_REVERSED;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
      double t = rev ? l + (f - l) * i / n : f + (l - f) * i / n;
      double u, v;
      ElSLib::Parameters(pl, c->Value(t), u, v);
      gp_Pnt2d p(u, v);
      if (first) {
        start = p;
        first = false;
      } else {
        a += prev.X() * p.Y() - p.X() * prev.Y();
      }
      prev = p;
    }
  }
  if (!first) a += prev.X() * start.Y() - start.X() * prev.Y();
  return 0.5 * a;
}

// The closed wire running counter-clockwise seen along the plane's normal.
TopoDS_Wire CounterClockwise(const TopoDS_Wire& w, const gp_Pln& pl) {
  return SignedArea(w, pl) < 0.0 ? TopoDS::Wire(w.Reversed()) : w;
}

TopoDS_Wire FirstWire(const TopoDS_Shape& s) {
  TopExp_Explorer ex(s, TopAbs_WIRE);
  return ex.More() ? TopoDS::Wire(ex.Current()) : TopoDS_Wire();
}

std::string ReportText(BRepAlgoAPI_Splitter& op) {
  std::ostringstream s;
  if (!op.GetReport().IsNull()) op.GetReport()->Dump(s);
  std::string t = s.str();
  for (char& c : t)
    if (c == '\n') c = ' ';
  return t.empty() ? "split" : t;
}
}  // namespace

// --- options ---

ZOVTopExtrude::ZOVTopExtrude(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile)
    : ZOVTopOperator(iFactory, iTopData), _profile(iProfile) {}

ZOVTopExtrude::~ZOVTopExtrude() { delete _booleanJournal; }

void ZOVTopExtrude::SetRelimitationMode(int iMode, int) {
  RecordUnhonoured(Text("RelimitationMode", iMode) + ": one relimitation algorithm");
}

void ZOVTopExtrude::SetThinSolidMode(int iThin, int iNeutralFiber, double iThickness1, double iThickness2,
                                     ZOVListPtrZOVDomain* iDomains) {
  _thin = iThin != 0;
  _neutralFiber = iNeutralFiber;
  _thickness[0] = iThickness1;
  _thickness[1] = iThickness2;
  if (iDomains && iDomains->Size()) RecordUnhonoured("ThinSolidMode domain list: every wire is thickened");
}

void ZOVTopExtrude::SetOldShapeRequested(int iOn) {
  if (iOn) RecordUnhonoured("OldShapeRequested: one algorithm");
}

void ZOVTopExtrude::SetFreezeMode(int iMode) { RecordUnhonoured(Text("FreezeMode", iMode)); }

void ZOVTopExtrude::UnsetCheckTopoTwist(int iOn) {
  if (iOn) RecordUnhonoured("UnsetCheckTopoTwist");
}

void ZOVTopExtrude::SetOperandBody(ZOVBody* iBody) { _operand = iBody; }

void ZOVTopExtrude::SetLimit(int iIndex, const ZOVTopLimit& iLimit) {
  if (iIndex < 0 || iIndex > 1) return;
  AssignLimit(_limits[iIndex], iLimit);
}

void ZOVTopExtrude::AssignLimit(Limit& l, const ZOVTopLimit& iLimit) {
  l.mode = iLimit.mode;
  l.extent = iLimit.extent;
  l.geometry = iLimit.cells ? nullptr : iLimit.geometry;
  l.cells.RemoveAll();
  if (iLimit.cells)
    for (ZOVCell* c : *iLimit.cells)
      if (c) l.cells.Append(c);
  l.body = iLimit.body;
  l.supportType = iLimit.supportType;
  l.hasOffset = iLimit.hasOffset;
}

ZOVListPtr<ZOVError>* ZOVTopExtrude::GetListOfInputErrors() const {
  auto* list = new ZOVListPtr<ZOVError>;
  double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  if (!_profile || ZOVOccShape(_profile).IsNull() || !TopExp_Explorer(ZOVOccShape(_profile), TopAbs_EDGE).More())
    list->Append(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
  // A thin wall is t1 + t2 wide (a negative thickness moves its side across the wire).
  if (_thin && !(_thickness[0] + _thickness[1] > tol))
    list->Append(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness));
  if (_limits[0].mode == 0 && _limits[1].mode == 0 && _limits[0].extent + _limits[1].extent <= tol)
    list->Append(ZOVNewTopOpInError(ZOVTopErrors::EmptyPrism));
  AppendLimitErrors(*list);
  if (list->Size() == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

void ZOVTopExtrude::AppendLimitErrors(ZOVListPtr<ZOVError>& ioList) const {
  for (const Limit& l : _limits) {
    if (l.mode < 0 || l.mode > 4) ioList.Append(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    if (l.mode == 1 && !l.geometry && l.cells.Size() == 0 && !l.body) ioList.Append(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    if (l.mode >= 2 && l.mode <= 4 && !l.body && !_operand) ioList.Append(ZOVNewTopOpInError(ZOVTopErrors::NoCurrentSolid));
  }
}

void ZOVTopExtrude::StartRun() {
  delete _booleanJournal;
  _booleanJournal = nullptr;
  _booleanResult = nullptr;
  _invariant = false;
  if (ZOVListPtr<ZOVError>* errors = GetListOfInputErrors()) {
    ZOVError* first = (*errors)[1];
    for (int i = 2; i <= errors->Size(); ++i) (*errors)[i]->Flush();
    delete errors;
    ZOVThrow(first);
  }
}

ZOVRoxJournalList* ZOVTopExtrude::GetBooleanJournal() {
  ZOVRoxJournalList* j = _booleanJournal;
  _booleanJournal = nullptr;
  return j;
}

void ZOVTopExtrude::CombineWithOperand(ZOVBody* iTool) {
  ZOVDynBooleanType type = _booleanType;
  if (_outer == -1) {
    if (type == ZOVBooleanRemoval && _booleanFlag && _operand)
      type = ZOVBooleanIntersection;
    else
      RecordUnhonoured("Outer -1 without the operator's removal");
  }
  if (_booleanFlag && !_operand) RecordUnhonoured("BooleanFlag without an operand body");
  if (_reversePolarity) RecordUnhonoured("ReversePolarity: the body's polarity applies when it is combined");
  if (!_booleanFlag || !_operand) return;
  ZOVRoxJournalList* bj = new ZOVRoxJournalList(GetSoftwareConfiguration());
  ZOVTopData td(GetSoftwareConfiguration(), bj);
  ZOVListPtrZOVBody tools;
  tools.Append(iTool);
  ZOVDynBoolean b(GetFactory(), &td, type, _operand, tools);
  try {
    b.Run();
  } catch (...) {
    delete bj;
    GetFactory()->Remove(iTool);
    throw;
  }
  _booleanResult = b.GetResult();
  _booleanJournal = bj;
  _invariant = b.IsResultInvariant() != 0;
}

// --- the prism ---

ZOVTopPrism::ZOVTopPrism(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, const ZOVMathDirection& iDirection,
                         double iStartExtent, double iEndExtent)
    : ZOVTopExtrude(iFactory, iTopData, iProfile), _direction(iDirection) {
  _limits[0].extent = iStartExtent;
  _limits[1].extent = iEndExtent;
}

ZOVTopPrism* ZOVCreateTopPrism(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                               const ZOVMathDirection* iDirection, double iStartExtent, double iEndExtent) {
  if (!iFactory || !iProfile || !iDirection) return nullptr;
  return new ZOVTopPrism(iFactory, iTopData, iProfile, *iDirection, iStartExtent, iEndExtent);
}

namespace {

struct Context {
  ZOVBody* profile;
  double tol;
  gp_Dir dir;
  ZOVOccHistory prep;  // derived profile shapes -> profile cells
};

// Profile cells a shape of the extruded faces stands for.
std::vector<TopoDS_Shape> SourcesOf(Context& c, const TopoDS_Shape& t) {
  std::vector<TopoDS_Shape> v;
  if (const std::vector<Origin>* o = c.prep.Find(t)) {
    for (const Origin& x : *o) v.push_back(x.source);
  } else if (ZOVOccFindCell(c.profile, t)) {
    v.push_back(t);
  }
  return v;
}

TopoDS_Wire OffsetWire(const TopoDS_Face& iBase, double iDistance, bool iOpen, Context& c, const TopoDS_Shape& iWire) {
  BRepOffsetAPI_MakeOffset mo(iBase, GeomAbs_Intersection, iOpen ? Standard_True : Standard_False);
  mo.Perform(iDistance);
  TopoDS_Wire w = mo.IsDone() ? FirstWire(mo.Shape()) : TopoDS_Wire();
  if (w.IsNull()) {
    ZOVUnicodeString t;
    t.BuildFromNum(std::fabs(iDistance), "%g");
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, t.ConvertToChar()));
  }
  TopTools_IndexedMapOfShape inW;
  TopExp::MapShapes(w, inW);
  for (TopExp_Explorer ex(iWire, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopTools_ListOfShape& g = mo.Generated(ex.Current());
    for (TopTools_ListIteratorOfListOfShape it(g); it.More(); it.Next())
      if (inW.Contains(it.Value()))
        for (const TopoDS_Shape& s : SourcesOf(c, ex.Current())) c.prep.Add(it.Value(), s, ZOVRoxInfoLateral, true);
  }
  return w;
}

// Whether the offset wire lies on the right of the wire's travel, seen along the plane's normal.
bool OnTheRight(const TopoDS_Wire& iWire, const TopoDS_Wire& iOffset, const gp_Pln& iPlane) {
  BRepTools_WireExplorer first(iWire);
  BRepAdaptor_Curve curve(first.Current());
  const bool reversed = first.Current().Orientation() == TopAbs_REVERSED;
  gp_Pnt p;
  gp_Vec t;
  curve.D1(reversed ? curve.LastParameter() : curve.FirstParameter(), p, t);
  if (reversed) t.Reverse();
  TopoDS_Vertex o0, o1;
  TopExp::Vertices(iOffset, o0, o1);
  if (o0.IsNull()) return true;
  const gp_Vec toOffset(p, BRep_Tool::Pnt(o0));
  return (t ^ toOffset).Dot(gp_Vec(iPlane.Axis().Direction())) < 0.0;
}

// An open wire cannot be thickened towards the centre of one of its arcs by the arc's radius or
// more: the offset arc would turn inside out.
void CheckOpenArcs(const TopoDS_Wire& iWire, const gp_Pln& iPlane, double iRight, double iLeft) {
  for (BRepTools_WireExplorer ex(iWire); ex.More(); ex.Next()) {
    BRepAdaptor_Curve curve(ex.Current());
    if (curve.GetType() != GeomAbs_Circle) continue;
    const gp_Circ circle = curve.Circle();
    const double mid = 0.5 * (curve.FirstParameter() + curve.LastParameter());
    gp_Pnt p;
    gp_Vec t;
    curve.D1(mid, p, t);
    if (ex.Current().Orientation() == TopAbs_REVERSED) t.Reverse();
    const bool centreOnLeft = (t ^ gp_Vec(p, circle.Location())).Dot(gp_Vec(iPlane.Axis().Direction())) > 0.0;
    const double towardsCentre = centreOnLeft ? iLeft : iRight;
    if (towardsCentre >= circle.Radius() - Precision::Confusion()) {
      ZOVUnicodeString text;
      text.BuildFromNum(towardsCentre, "%g");
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, text.ConvertToChar()));
    }
  }
}

double PlanarArea(const TopoDS_Shape& iFace) {
  GProp_GProps g;
  BRepGProp::SurfaceProperties(iFace, g);
  return std::fabs(g.Mass());
}

// The inner offset of a closed wire by a thickness of half its width or more collapses: the
// modeller then gives a wire of no area, or one that leaves the wire's own face. Both are refused.
void CheckInnerOffset(const TopoDS_Face& iBase, const TopoDS_Face& iInner, double iThickness, double iTolerance) {
  const double baseArea = PlanarArea(iBase), innerArea = PlanarArea(iInner);
  bool collapsed = !BRepCheck_Analyzer(iInner).IsValid() || innerArea <= iTolerance * iTolerance * 100.0 ||
                   innerArea >= baseArea;
  for (TopExp_Explorer ex(iInner, TopAbs_VERTEX); ex.More() && !collapsed; ex.Next()) {
    BRepClass_FaceClassifier inBase(iBase, BRep_Tool::Pnt(TopoDS::Vertex(ex.Current())), iTolerance);
    collapsed = inBase.State() != TopAbs_IN;
  }
  if (!collapsed) return;
  ZOVUnicodeString text;
  text.BuildFromNum(iThickness, "%g");
  ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, text.ConvertToChar()));
}

// A thin face around a wire: thickness 1 on the right of its travel, thickness 2 on its left; a
// negative thickness moves its side across the wire.
TopoDS_Shape ThinFace(Context& c, const TopoDS_Wire& w, double t1, double t2) {
  gp_Pln pl;
  std::vector<TopoDS_Shape> one{w};
  if (!ZOVOccWiresPlane(one, nullptr, c.tol, pl)) {
    // A straight wire: the plane through it that the direction crosses best.
    TopExp_Explorer ex(w, TopAbs_EDGE);
    double f, l;
    Handle(Geom_Curve) g = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f, l);
    Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(g);
    if (line.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotPlanar));
    gp_Vec u(line->Position().Direction());
    gp_Vec n = gp_Vec(c.dir) - u * (gp_Vec(c.dir) * u);
    if (n.Magnitude() < 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DirectionInProfilePlane));
    pl = gp_Pln(g->Value(f), gp_Dir(n));
  }
  if (pl.Axis().Direction().Dot(c.dir) < 0.0) pl = gp_Pln(gp_Ax3(pl.Location(), pl.Axis().Direction().Reversed(), pl.XAxis().Direction()));
  if (std::fabs(pl.Axis().Direction().Dot(c.dir)) < 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DirectionInProfilePlane));
  TopoDS_Vertex v0, v1;
  TopExp::Vertices(w, v0, v1);
  bool closed = !v0.IsNull() && v0.IsSame(v1);
  const bool ccw = closed && SignedArea(w, pl) > 0.0;
  // The face a closed wire bounds lies on the plane the wire runs counter-clockwise on, so that the
  // modeller's offsets go outwards for positive distances whatever way the wire runs (a single closed
  // edge is not turned round by the modeller).
  const gp_Pln basePlane = closed && !ccw ? gp_Pln(gp_Ax3(pl.Location(), pl.Axis().Direction().Reversed(), pl.XAxis().Direction())) : pl;
  BRepBuilderAPI_MakeFace baseMaker(basePlane, w, Standard_True);
  if (!baseMaker.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "face on the thin wire"));
  TopoDS_Face base = baseMaker.Face();
  TopoDS_Face face;
  if (closed) {
    // A negative thickness moves that side across the wire: the wall then lies wholly on the other.
    double outside = ccw ? t1 : t2, inside = ccw ? t2 : t1;
    TopoDS_Wire outer = CounterClockwise(outside != 0.0 ? OffsetWire(base, outside, false, c, w) : w, pl);
    TopoDS_Wire inner = CounterClockwise(inside != 0.0 ? OffsetWire(base, -inside, false, c, w) : w, pl);
    BRepBuilderAPI_MakeFace outerFace(pl, outer, Standard_True);
    BRepBuilderAPI_MakeFace innerFace(pl, inner, Standard_True);
    if (!outerFace.IsDone() || !innerFace.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thin face"));
    if (inside > 0.0) CheckInnerOffset(base, innerFace.Face(), inside, c.tol);
    BRepBuilderAPI_MakeFace mf(outerFace.Face());
    mf.Add(TopoDS::Wire(BRepTools::OuterWire(innerFace.Face()).Reversed()));
    face = mf.Face();
  } else {
    CheckOpenArcs(w, pl, t1, t2);
    // The band's sides lie at the distances t1 and -t2 to the right of the travel (a negative
    // thickness moves its side across the wire). The offset's side for an open wire depends on how
    // the modeller orients the wire's face: the sign that goes to the right is found from the first
    // offset made.
    const double toRight = t1, toLeft = -t2;
    const double first = toRight != 0.0 ? toRight : toLeft;
    double rightSign = 1.0;
    TopoDS_Wire probe = first != 0.0 ? OffsetWire(base, first, true, c, w) : w;
    if (first != 0.0 && OnTheRight(w, probe, pl) != (first > 0.0)) {
      rightSign = -1.0;
      probe = OffsetWire(base, -first, true, c, w);
    }
    TopoDS_Wire right = toRight == 0.0 ? w : toRight == first ? probe : OffsetWire(base, rightSign * toRight, true, c, w);
    TopoDS_Wire left = toLeft == 0.0 ? w : toLeft == first && toRight == 0.0 ? probe : OffsetWire(base, rightSign * toLeft, true, c, w);
    TopoDS_Vertex r0, r1, l0, l1;
    TopExp::Vertices(right, r0, r1);
    TopExp::Vertices(left, l0, l1);
    if (r0.IsNull() || l0.IsNull()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thin wire ends"));
    BRepBuilderAPI_MakeWire mw;
    for (BRepTools_WireExplorer ex(right); ex.More(); ex.Next()) mw.Add(ex.Current());
    TopoDS_Edge endWall = BRepBuilderAPI_MakeEdge(r1, l1).Edge();
    mw.Add(endWall);
    std::vector<TopoDS_Edge> back;
    for (BRepTools_WireExplorer ex(left); ex.More(); ex.Next()) back.push_back(ex.Current());
    for (auto it = back.rbegin(); it != back.rend(); ++it) mw.Add(TopoDS::Edge(it->Reversed()));
    TopoDS_Edge startWall = BRepBuilderAPI_MakeEdge(l0, r0).Edge();
    mw.Add(startWall);
    if (!mw.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thin contour"));
    BRepBuilderAPI_MakeFace mf(pl, mw.Wire(), Standard_True);
    if (!mf.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thin face"));
    face = mf.Face();
    // The walls closing the wire come from the wire's ends (edges of mw may have been rebuilt).
    TopTools_IndexedMapOfShape inFace;
    TopExp::MapShapes(face, TopAbs_EDGE, inFace);
    TopoDS_Vertex w0, w1;
    TopExp::Vertices(w, w0, w1);
    for (int i = 1; i <= inFace.Extent(); ++i) {
      const TopoDS_Shape& e = inFace(i);
      if (c.prep.Find(e) || ZOVOccFindCell(c.profile, e)) continue;
      TopoDS_Vertex a, b;
      TopExp::Vertices(TopoDS::Edge(e), a, b);
      gp_Pnt m = BRep_Tool::Pnt(a).Translated(0.5 * gp_Vec(BRep_Tool::Pnt(a), BRep_Tool::Pnt(b)));
      const TopoDS_Vertex& end = m.Distance(BRep_Tool::Pnt(w0)) <= m.Distance(BRep_Tool::Pnt(w1)) ? w0 : w1;
      for (const TopoDS_Shape& s : SourcesOf(c, end)) c.prep.Add(e, s, ZOVRoxInfoLateral, true);
    }
  }
  // The thin face and what it holds come from the wire's edges when nothing more precise is known.
  std::vector<TopoDS_Shape> wireSources;
  for (TopExp_Explorer ex(w, TopAbs_EDGE); ex.More(); ex.Next())
    for (const TopoDS_Shape& s : SourcesOf(c, ex.Current())) wireSources.push_back(s);
  for (const TopoDS_Shape& s : wireSources) c.prep.Add(face, s, ZOVRoxInfoFace, true);
  for (TopAbs_ShapeEnum t : {TopAbs_EDGE, TopAbs_VERTEX}) {
    TopTools_IndexedMapOfShape m;
    TopExp::MapShapes(face, t, m);
    for (int i = 1; i <= m.Extent(); ++i)
      if (!c.prep.Find(m(i)) && !ZOVOccFindCell(c.profile, m(i)))
        for (const TopoDS_Shape& s : wireSources) c.prep.Add(m(i), s, ZOVRoxInfoLateral, true);
  }
  return face;
}

}  // namespace

namespace {

// Thin bands that overlap (wires crossing or meeting one another) made one region: the bands fused
// in their plane, the pieces of one plane merged again, the origins stepped through both. Bands
// whose boxes lie apart, or that lie in more than one plane, are kept as they are.
void FuseOverlappingBands(Context& c, std::vector<TopoDS_Shape>& ioFaces) {
  if (ioFaces.size() < 2) return;
  gp_Pln first;
  if (!IsPlanarFace(ioFaces[0], first)) return;
  for (const TopoDS_Shape& f : ioFaces) {
    gp_Pln p;
    if (!IsPlanarFace(f, p) || !p.Axis().IsParallel(first.Axis(), 1e-9) || first.Distance(p.Location()) > c.tol) return;
  }
  std::vector<Bnd_Box> boxes(ioFaces.size());
  for (size_t i = 0; i < ioFaces.size(); ++i) BRepBndLib::Add(ioFaces[i], boxes[i]);
  bool overlap = false;
  for (size_t i = 0; i < boxes.size() && !overlap; ++i)
    for (size_t j = i + 1; j < boxes.size() && !overlap; ++j) overlap = !boxes[i].IsOut(boxes[j]);
  if (!overlap) return;
  // Profile cells a band holds as they are get an origin of their own, so that their pieces keep it.
  for (const TopoDS_Shape& f : ioFaces)
    for (TopAbs_ShapeEnum t : {TopAbs_EDGE, TopAbs_VERTEX}) {
      TopTools_IndexedMapOfShape m;
      TopExp::MapShapes(f, t, m);
      for (int i = 1; i <= m.Extent(); ++i)
        if (!c.prep.Find(m(i)) && ZOVOccFindCell(c.profile, m(i))) c.prep.Add(m(i), m(i), ZOVRoxInfoLateral, false);
    }
  const TopoDS_Shape fused = ZOVOccFusePieces(ioFaces, c.prep, "thin bands");
  ShapeUpgrade_UnifySameDomain unify(fused, Standard_True, Standard_True, Standard_False);
  unify.Build();
  const TopoDS_Shape merged = unify.Shape();
  Handle(BRepTools_History) uh = unify.History();
  c.prep.Step(merged, [&](const TopoDS_Shape& x, TopTools_ListOfShape& out) {
    if (uh.IsNull()) return;
    for (TopTools_ListIteratorOfListOfShape it(uh->Modified(x)); it.More(); it.Next()) out.Append(it.Value());
  });
  ioFaces.clear();
  for (TopExp_Explorer ex(merged, TopAbs_FACE); ex.More(); ex.Next()) ioFaces.push_back(ex.Current());
  if (ioFaces.empty()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thin bands"));
}

}  // namespace

TopoDS_Shape ZOVOccThinFace(ZOVBody* iProfile, double iTolerance, const gp_Dir& iNormal, ZOVOccHistory& ioPrep,
                            const TopoDS_Wire& iWire, double iThickness1, double iThickness2) {
  Context c{iProfile, iTolerance, iNormal, ioPrep};
  TopoDS_Shape face = ThinFace(c, iWire, iThickness1, iThickness2);
  ioPrep = c.prep;
  return face;
}

void ZOVOccFuseThinBands(ZOVBody* iProfile, double iTolerance, ZOVOccHistory& ioPrep, std::vector<TopoDS_Shape>& ioFaces) {
  Context c{iProfile, iTolerance, gp_Dir(0, 0, 1), ioPrep};
  FuseOverlappingBands(c, ioFaces);
  ioPrep = c.prep;
}

namespace {

// One side of the prism: how far it goes and what trims it.
struct Side {
  int mode = 0;
  double extent = 0.0;
  bool trim = false;
  std::vector<TopoDS_Shape> tools;      // splitting shapes
  std::vector<TopoDS_Shape> toolCells;  // input cells the tools come from
};

double Reach(const gp_Pnt& O, const gp_Vec& s, const Bnd_Box& box) {
  if (box.IsVoid()) return 0.0;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  double best = -1e300;
  for (int i = 0; i < 8; ++i) {
    gp_Pnt p(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
    best = std::max(best, gp_Vec(O, p) * s);
  }
  return best;
}

// Parameters along s where lines from the box's corners meet a plane.
double ReachPlane(const Bnd_Box& box, const gp_Vec& s, const gp_Pln& pl) {
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  gp_Dir n = pl.Axis().Direction();
  double sn = s * gp_Vec(n);
  double best = -1e300;
  for (int i = 0; i < 8; ++i) {
    gp_Pnt p(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
    if (std::fabs(sn) < 1e-12) continue;
    best = std::max(best, gp_Vec(p, pl.Location()) * gp_Vec(n) / sn);
  }
  return best;
}

TopoDS_Shape BigPlaneFace(const gp_Pln& pl, const gp_Pnt& center, double half) {
  gp_Pln p(gp_Ax3(ElSLib::Value(0, 0, pl).Translated(gp_Vec(pl.Location(), center) -
                                                     gp_Vec(pl.Axis().Direction()) * (gp_Vec(pl.Location(), center) * gp_Vec(pl.Axis().Direction()))),
                  pl.Axis().Direction(), pl.XAxis().Direction()));
  return BRepBuilderAPI_MakeFace(p, -half, half, -half, half).Face();
}


// The face an open planar wire closes against a solid: in the plane of the wire normal to N, the
// region outside the solid bounded by the wire (its ends extended along their tangents) on the side
// N x tangent (iSide 1) or its opposite (iSide 0), the tangent taken at the middle of the middle edge.
TopoDS_Shape CloseOpenWire(Context& c, const TopoDS_Wire& iWire, const TopoDS_Shape& iSolid, int iSide) {
  std::vector<TopoDS_Edge> edges;
  for (BRepTools_WireExplorer ex(iWire); ex.More(); ex.Next()) edges.push_back(ex.Current());
  if (edges.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
  // Point and travel of an edge at a ratio of its run.
  auto at = [](const TopoDS_Edge& e, double r, gp_Pnt& p, gp_Vec& t) {
    BRepAdaptor_Curve a(e);
    const bool rev = e.Orientation() == TopAbs_REVERSED;
    const double f = a.FirstParameter(), l = a.LastParameter();
    a.D1(rev ? l + (f - l) * r : f + (l - f) * r, p, t);
    if (rev) t.Reverse();
  };
  gp_Pnt p0, mid, p1;
  gp_Vec t0, tm, t1;
  at(edges.front(), 0.0, p0, t0);
  at(edges[(edges.size() + 1) / 2 - 1], 0.5, mid, tm);
  at(edges.back(), 1.0, p1, t1);
  // The plane: through the wire, normal to N when the wire lies so, else the wire's own plane.
  gp_Pln plane(p0, c.dir);
  Bnd_Box wireBox;
  BRepBndLib::Add(iWire, wireBox);
  bool inPlane = true;
  for (const TopoDS_Edge& e : edges)
    for (double r : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      gp_Pnt p;
      gp_Vec t;
      at(e, r, p, t);
      inPlane = inPlane && plane.Distance(p) <= c.tol;
    }
  if (!inPlane) {
    std::vector<TopoDS_Shape> w{iWire};
    if (!ZOVOccWiresPlane(w, nullptr, c.tol, plane)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotPlanar));
    if (std::fabs(plane.Axis().Direction().Dot(c.dir)) < std::sin(1e-6))
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DirectionInProfilePlane));
    if (plane.Axis().Direction().Dot(c.dir) < 0.0) plane.SetAxis(plane.Axis().Reversed());
  }
  const gp_Dir n = plane.Axis().Direction();
  if (tm.Magnitude() <= gp::Resolution()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenWireNotClosed));
  gp_Vec side = gp_Vec(n).Crossed(tm);
  if (side.Magnitude() <= gp::Resolution()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenWireNotClosed));
  side.Normalize();
  if (iSide == 0) side.Reverse();

  // A square of the plane holding the wire and the solid, split by the extended wire, less the solid.
  Bnd_Box all = wireBox;
  BRepBndLib::Add(iSolid, all);
  const double size = std::sqrt(all.SquareExtent()) * 2.0 + 10.0;
  gp_Pnt centre((wireBox.CornerMin().XYZ() + wireBox.CornerMax().XYZ()) * 0.5);
  gp_Pln square(gp_Ax3(centre.Translated(-gp_Vec(n) * (gp_Vec(plane.Location(), centre) * gp_Vec(n))), n));
  TopoDS_Face sheet = BRepBuilderAPI_MakeFace(square, -size, size, -size, size).Face();
  TopTools_ListOfShape tools;
  for (const TopoDS_Edge& e : edges) tools.Append(e);
  auto extend = [&](const gp_Pnt& p, const gp_Vec& t) {
    gp_Vec inPlaneT = t - gp_Vec(n) * (t * gp_Vec(n));
    if (inPlaneT.Magnitude() <= gp::Resolution()) return;
    tools.Append(BRepBuilderAPI_MakeEdge(p, p.Translated(inPlaneT.Normalized() * size * 2.0)).Edge());
  };
  extend(p0, -t0);
  extend(p1, t1);
  BRepAlgoAPI_Splitter split;
  TopTools_ListOfShape args;
  args.Append(sheet);
  split.SetArguments(args);
  split.SetTools(tools);
  split.Build();
  if (split.HasErrors() || !split.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, ReportText(split).c_str()));
  BRepAlgoAPI_Cut cut(split.Shape(), iSolid);
  if (cut.HasErrors() || !cut.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "open profile"));

  // The piece just beside the wire's middle on the material side; it must not reach the square's rim.
  const double step = std::max(100.0 * c.tol, 1e-4 * std::sqrt(wireBox.SquareExtent()));
  const gp_Pnt probe = mid.Translated(side * step);
  TopoDS_Face face;
  for (TopExp_Explorer ex(cut.Shape(), TopAbs_FACE); ex.More() && face.IsNull(); ex.Next()) {
    BRepClass_FaceClassifier in(TopoDS::Face(ex.Current()), probe, c.tol);
    if (in.State() == TopAbs_IN) face = TopoDS::Face(ex.Current());
  }
  if (face.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenWireNotClosed));
  Bnd_Box faceBox;
  BRepBndLib::Add(face, faceBox);
  if (std::sqrt(faceBox.SquareExtent()) > size) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenWireNotClosed));

  // Origins: the pieces of the wire's edges come from them, the rest of the face from the whole wire.
  TopTools_IndexedMapOfShape faceSubs;
  TopExp::MapShapes(face, faceSubs);
  std::vector<Origin> whole;
  for (const TopoDS_Edge& e : edges)
    for (const TopoDS_Shape& s : SourcesOf(c, e)) whole.push_back(Origin{s, ZOVRoxInfoNone, true});
  for (const TopoDS_Edge& e : edges) {
    TopTools_ListOfShape pieces = split.Modified(e);
    if (pieces.IsEmpty()) pieces.Append(e);
    for (TopTools_ListIteratorOfListOfShape it(pieces); it.More(); it.Next()) {
      TopTools_ListOfShape images = cut.Modified(it.Value());
      if (images.IsEmpty()) images.Append(it.Value());
      for (TopTools_ListIteratorOfListOfShape im(images); im.More(); im.Next())
        if (faceSubs.Contains(im.Value()))
          for (const TopoDS_Shape& s : SourcesOf(c, e)) c.prep.Add(im.Value(), s, ZOVRoxInfoLateral, true);
    }
  }
  for (int i = 1; i <= faceSubs.Extent(); ++i)
    if (!c.prep.Find(faceSubs(i)) && !ZOVOccFindCell(c.profile, faceSubs(i))) c.prep.Add(faceSubs(i), whole);
  return face;
}

}  // namespace

namespace {
unsigned long g_prismRuns = 0;
}  // namespace

unsigned long ZOVTopPrism::GetRunCount() { return g_prismRuns; }

// One run of the prism: what its steps build up, from the profile's faces to the result.
struct ZOVTopPrism::RunSteps {
  explicit RunSteps(ZOVTopPrism& iOperator) : op(iOperator) {}
  ZOVTopPrism& op;
  Context c;
  TopoDS_Shape prof;
  std::vector<TopoDS_Shape> faces;  // the faces to sweep
  gp_Pln profPlane;
  bool planar = false;
  Bnd_Box profBox;
  gp_Pnt O;
  Side sides[2];
  ZOVListPtrZOVBody inputs;
  Bnd_Box all;  // what the sides' tools and solids span
  ZOVOccHistory h;
  std::vector<Origin> capOrigins[2];
  TopoDS_Shape current;

  // The context of the profile and direction.
  void Start();
  void CollectFaces();
  void FindProfilePlane();
  void GatherSides();
  // The tools or the length of side k from its limit.
  void SideLimit(int k);
  void SweepFaces();
  void Trim();
  void TrimSide(int k);
  // The result body, the boolean made by the operator itself, the journal.
  void Finish();
};

void ZOVTopPrism::RunOperator() {
  ++g_prismRuns;
  StartRun();
  RunSteps run(*this);
  try {
    run.Start();
    run.CollectFaces();
    run.FindProfilePlane();
    run.GatherSides();
    run.SweepFaces();
    run.Trim();
    run.Finish();
  } catch (ZOVTopOpInError* e) {
    // An input error not located otherwise is located on the profile.
    const ZOVListPtrZOVRoxDiagnosis* diagnoses = e->GetDiagnosisList();
    if (diagnoses->Size() && _profile) {
      ZOVListPtrZOVBody bodies;
      ZOVListPtrZOVCell cells;
      (*diagnoses)[1]->GetLocation(bodies);
      (*diagnoses)[1]->GetLocation(cells);
      if (!bodies.Size() && !cells.Size()) (*diagnoses)[1]->AddLocation(_profile.get());
    }
    throw;
  }
}

void ZOVTopPrism::RunSteps::Start() {
  c.profile = op._profile;
  c.tol = ZOVToleranceServices(op.GetFactory()).GetToleranceForLengthes(2);
  c.dir = ZOVOccDir(op._direction);
  prof = ZOVOccShape(op._profile);
}

void ZOVTopPrism::RunSteps::CollectFaces() {
  // The faces to sweep.
  std::vector<TopoDS_Shape> profFaces;
  for (TopExp_Explorer ex(prof, TopAbs_FACE); ex.More(); ex.Next()) profFaces.push_back(ex.Current());
  if (op._thin) {
    std::vector<TopoDS_Shape> wires;
    if (!profFaces.empty()) {
      for (const TopoDS_Shape& f : profFaces)
        for (TopExp_Explorer ex(f, TopAbs_WIRE); ex.More(); ex.Next()) wires.push_back(ex.Current());
    } else {
      ZOVOccCollectWires(prof, wires);
    }
    if (wires.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
    for (const TopoDS_Shape& w : wires) faces.push_back(ThinFace(c, TopoDS::Wire(w), op._thickness[0], op._thickness[1]));
    FuseOverlappingBands(c, faces);
  } else if (!profFaces.empty()) {
    faces = profFaces;
  } else {
    std::vector<TopoDS_Shape> wires;
    ZOVOccCollectWires(prof, wires);
    if (wires.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));
    bool open = false;
    for (const TopoDS_Shape& w : wires) {
      TopoDS_Vertex a, b;
      TopExp::Vertices(TopoDS::Wire(w), a, b);
      open = open || a.IsNull() || !a.IsSame(b);
    }
    if (open) {
      // One open wire closed against the current solid (the operand, else a limit's body).
      ZOVBody* solid = op._operand ? op._operand.get() : (op._limits[1].body ? op._limits[1].body.get() : op._limits[0].body.get());
      if (!op._openWire || wires.size() != 1) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::OpenWireNeedsThin));
      if (!solid) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NoCurrentSolid));
      faces.push_back(CloseOpenWire(c, TopoDS::Wire(wires[0]), ZOVOccShape(solid), op._side));
    } else {
      ZOVOccFacesOfPlanarWires(wires, c.tol, faces, c.prep);
    }
  }
}

void ZOVTopPrism::RunSteps::FindProfilePlane() {
  // The profile's plane when it has one, and the direction against it.
  planar = !faces.empty();
  for (size_t i = 0; i < faces.size(); ++i) {
    gp_Pln p;
    if (!IsPlanarFace(faces[i], p)) {
      planar = false;
      continue;
    }
    if (std::fabs(p.Axis().Direction().Dot(c.dir)) < std::sin(1e-6)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::DirectionInProfilePlane));
    if (i == 0) {
      profPlane = p;
    } else if (!p.Axis().IsParallel(profPlane.Axis(), 1e-9) || profPlane.Distance(p.Location()) > c.tol) {
      planar = false;
    }
  }
  for (const TopoDS_Shape& f : faces) BRepBndLib::Add(f, profBox);
  O = planar ? profPlane.Location() : gp_Pnt((profBox.CornerMin().XYZ() + profBox.CornerMax().XYZ()) * 0.5);
  if (planar) O = ElSLib::Value(0, 0, profPlane);
}

void ZOVTopPrism::RunSteps::GatherSides() {
  // The sides.
  inputs.Append(op._profile);
  all = profBox;
  for (int k = 0; k < 2; ++k) SideLimit(k);
  // Lengths of the sides that a trim or the current solid ends.
  double margin = std::sqrt(all.IsVoid() ? 1.0 : all.SquareExtent()) * 0.1 + 100.0 * c.tol + 1.0;
  for (int k = 0; k < 2; ++k) {
    Side& s = sides[k];
    if (s.mode == 0 || (s.mode == 1 && !s.trim)) continue;
    gp_Vec sv = k == 0 ? -gp_Vec(c.dir) : gp_Vec(c.dir);
    s.extent = std::max(Reach(O, sv, all), 0.0) + margin;
  }
  if (sides[0].extent + sides[1].extent <= c.tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyPrism));
}

void ZOVTopPrism::RunSteps::SideLimit(int k) {
  const Limit& l = op._limits[k];
  Side& s = sides[k];
  s.mode = l.mode;
  gp_Vec sv = k == 0 ? -gp_Vec(c.dir) : gp_Vec(c.dir);
  if (l.mode == 0) {
    s.extent = l.extent;
    return;
  }
  if (l.mode >= 2) {
    ZOVBody* solid = l.body ? l.body.get() : op._operand.get();
    if (!inputs.Locate(solid)) inputs.Append(solid);
    if (l.extent != 0.0 || l.hasOffset) op.RecordUnhonoured(Text("Offset on a current-solid limit", l.extent));
    BRepBndLib::Add(ZOVOccShape(solid), all);
    if (l.mode != 4) {
      s.trim = true;
      s.tools.push_back(ZOVOccShape(solid));
    }
    return;
  }
  // Up to an element: planes, surfaces, faces.
  std::vector<gp_Pln> planes;
  std::vector<TopoDS_Shape> others;
  auto addFace = [&](const TopoDS_Shape& f) {
    gp_Pln p;
    if (IsPlanarFace(f, p)) {
      planes.push_back(p);
    } else {
      others.push_back(f);
    }
    s.toolCells.push_back(f);
  };
  if (l.cells.Size()) {
    for (const ZOVCell_var& cell : l.cells) {
      if (ZOVBody* b = cell->GetBody())
        if (!inputs.Locate(b)) inputs.Append(b);
      for (TopExp_Explorer ex(ZOVOccShape(cell), TopAbs_FACE); ex.More(); ex.Next()) addFace(ex.Current());
    }
  } else if (ZOVPlane* p = dynamic_cast<ZOVPlane*>(l.geometry.get())) {
    planes.push_back(ZOVOccPln(p->GetMathPlane()));
  } else if (ZOVSurface* sf = dynamic_cast<ZOVSurface*>(l.geometry.get())) {
    TopoDS_Face f = ZOVOccFaceOfSurface(sf, nullptr, c.tol);
    if (f.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    others.push_back(f);
  } else {
    ZOVBody* b = dynamic_cast<ZOVBody*>(l.geometry.get());
    ZOVCell* cell = dynamic_cast<ZOVCell*>(l.geometry.get());
    if (!b && !cell) b = l.body;
    if (cell) {
      if (!inputs.Locate(cell->GetBody())) inputs.Append(cell->GetBody());
      for (TopExp_Explorer ex(ZOVOccShape(cell), TopAbs_FACE); ex.More(); ex.Next()) addFace(ex.Current());
    } else if (b) {
      if (!inputs.Locate(b)) inputs.Append(b);
      for (TopExp_Explorer ex(ZOVOccShape(b), TopAbs_FACE); ex.More(); ex.Next()) addFace(ex.Current());
    }
  }
  if (planes.empty() && others.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
  // Offsets: planes move along their normal, other faces along the side's direction.
  for (gp_Pln& p : planes) {
    gp_Vec n(p.Axis().Direction());
    if (n * sv < 0.0) n.Reverse();
    p.Translate(n * l.extent);
  }
  if (l.extent != 0.0 && !others.empty()) {
    op.RecordUnhonoured(Text("Offset of a non-planar limit applied as a translation", l.extent));
    gp_Trsf t;
    t.SetTranslation(sv.Normalized() * l.extent);
    for (TopoDS_Shape& f : others) f = BRepBuilderAPI_Transform(f, t, Standard_True).Shape();
  }
  // A single plane parallel to a planar profile: an exact length.
  if (planar && others.empty() && planes.size() == 1 && planes[0].Axis().IsParallel(profPlane.Axis(), 1e-9)) {
    const gp_Pln& p = planes[0];
    double sn = sv * gp_Vec(p.Axis().Direction());
    if (std::fabs(sn) < 1e-12) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    s.extent = gp_Vec(O, p.Location()) * gp_Vec(p.Axis().Direction()) / sn;
    return;
  }
  s.trim = true;
  for (const gp_Pln& p : planes) {
    if (std::fabs(sv * gp_Vec(p.Axis().Direction())) < 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::BadLimit));
    Bnd_Box hits = profBox;
    double reach = ReachPlane(profBox, sv, p);
    gp_Pnt far = O.Translated(sv.Normalized() * std::max(reach, 0.0));
    hits.Add(far);
    hits.Add(ElSLib::Value(0, 0, p));
    all.Add(far);
    double half = std::sqrt(std::max(hits.SquareExtent(), 1.0)) * 2.0 + 10.0;
    s.tools.push_back(BigPlaneFace(p, far, half));
  }
  for (const TopoDS_Shape& f : others) {
    BRepBndLib::Add(f, all);
    s.tools.push_back(f);
  }
}

void ZOVTopPrism::RunSteps::SweepFaces() {
  // Sweep each face.
  std::vector<TopoDS_Shape> solids;
  gp_Vec sweep = gp_Vec(c.dir) * (sides[0].extent + sides[1].extent);
  for (const TopoDS_Shape& f : faces) {
    std::unique_ptr<BRepBuilderAPI_Transform> mover;
    TopoDS_Shape ft = f;
    if (sides[0].extent != 0.0) {
      gp_Trsf t;
      t.SetTranslation(-gp_Vec(c.dir) * sides[0].extent);
      mover.reset(new BRepBuilderAPI_Transform(f, t, Standard_False));
      ft = mover->Shape();
    }
    BRepPrimAPI_MakePrism mp(ft, sweep, Standard_True, Standard_True);
    mp.Build();
    if (!mp.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "prism"));
    ZOVOccStorePlanePCurves(mp.Shape());
    solids.push_back(mp.Shape());
    const TopTools_IndexedMapOfShape subs = ZOVOccFaceAndBorders(f);
    for (int i = 1; i <= subs.Extent(); ++i) {
      const TopoDS_Shape& t = subs(i);
      TopoDS_Shape tm = mover ? mover->ModifiedShape(t) : t;
      std::vector<TopoDS_Shape> src = SourcesOf(c, t);
      int lateral = t.ShapeType() == TopAbs_FACE ? ZOVRoxInfoNone : ZOVRoxInfoLateral;
      const TopTools_ListOfShape& gen = mp.Generated(tm);
      for (TopTools_ListIteratorOfListOfShape it(gen); it.More(); it.Next())
        for (const TopoDS_Shape& s : src) h.Add(it.Value(), s, lateral, true);
      TopoDS_Shape first = mp.FirstShape(tm), last = mp.LastShape(tm);
      for (const TopoDS_Shape& s : src) {
        h.Add(first, s, ZOVRoxInfoStart, true);
        h.Add(last, s, ZOVRoxInfoEnd, true);
        if (t.ShapeType() == TopAbs_FACE) {
          Origin o;
          o.source = s;
          o.created = true;
          o.info = ZOVRoxInfoStart;
          capOrigins[0].push_back(o);
          o.info = ZOVRoxInfoEnd;
          capOrigins[1].push_back(o);
        }
      }
    }
  }
  current = ZOVOccGather(solids);
}

void ZOVTopPrism::RunSteps::Trim() {
  // Trims: the start side, then the end side.
  for (int k = 0; k < 2; ++k) TrimSide(k);
}

void ZOVTopPrism::RunSteps::TrimSide(int k) {
  Side& s = sides[k];
  if (!s.trim) return;
  int nearInfo = k == 0 ? ZOVRoxInfoEnd : ZOVRoxInfoStart;
  int farInfo = k == 0 ? ZOVRoxInfoStart : ZOVRoxInfoEnd;
  BRepAlgoAPI_Splitter sp;
  ZOVOccSplitBy(sp, current, ZOVOccToolsNear(current, s.tools, 10.0 * c.tol));
  if (sp.HasErrors() || !sp.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, ReportText(sp).c_str()));
  TopoDS_Shape split = sp.Shape();
  TopTools_IndexedMapOfShape nearFaces, farFaces;
  auto classify = [&](const TopoDS_Shape& f, int info, TopTools_IndexedMapOfShape& into) {
    const std::vector<Origin>* o = h.Find(f);
    if (!o) return;
    bool has = false;
    for (const Origin& x : *o) has = has || x.info == info;
    if (!has) return;
    const TopTools_ListOfShape& m = sp.Modified(f);
    if (m.IsEmpty()) {
      into.Add(f);
    } else {
      for (TopTools_ListIteratorOfListOfShape it(m); it.More(); it.Next()) into.Add(it.Value());
    }
  };
  for (TopExp_Explorer ex(current, TopAbs_FACE); ex.More(); ex.Next()) {
    classify(ex.Current(), nearInfo, nearFaces);
    classify(ex.Current(), farInfo, farFaces);
  }
  std::vector<TopoDS_Shape> kept;
  for (TopExp_Explorer ex(split, TopAbs_SOLID); ex.More(); ex.Next()) {
    bool hasNear = false, hasFar = false;
    for (TopExp_Explorer fx(ex.Current(), TopAbs_FACE); fx.More(); fx.Next()) {
      hasNear = hasNear || nearFaces.Contains(fx.Current());
      hasFar = hasFar || farFaces.Contains(fx.Current());
    }
    bool keep = s.mode == 3 ? !hasFar : hasNear;
    if (keep && s.mode != 3 && hasFar) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
    // Up to the last face, a part of the profile that meets no face would add nothing: a removal
    // may leave it out (it removes nothing there), anything else does not reach its limit.
    if (s.mode == 3 && hasNear && hasFar && op._booleanType != ZOVBooleanRemoval)
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
    if (keep) kept.push_back(ex.Current());
  }
  if (kept.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LimitNotReached));
  TopoDS_Shape next = ZOVOccGather(kept);
  h.Step(next, sp);
  // Faces the limit made: the side's cap, on the limiting cells they come from.
  for (const TopoDS_Shape& f : h.FacesWithoutOrigins(next)) {
    std::vector<Origin> o = capOrigins[k];
    for (size_t t = 0; t < s.tools.size(); ++t) {
      std::vector<TopoDS_Shape> toolFaces;
      for (TopExp_Explorer fx(s.tools[t], TopAbs_FACE); fx.More(); fx.Next()) toolFaces.push_back(fx.Current());
      for (const TopoDS_Shape& tf : toolFaces) {
        bool from = false;
        for (TopTools_ListIteratorOfListOfShape it(sp.Modified(tf)); it.More() && !from; it.Next()) from = it.Value().IsSame(f);
        if (!from && !tf.IsSame(f)) continue;
        Origin x;
        x.source = tf;
        x.created = true;
        x.info = k == 0 ? ZOVRoxInfoStart : ZOVRoxInfoEnd;
        o.push_back(x);
      }
    }
    h.Add(f, o);
  }
  h.AddMissing(next, capOrigins[k]);
  current = next;
}

void ZOVTopPrism::RunSteps::Finish() {
  ZOVOccMarkSolidsSound(op.GetFactory(), current);
  ZOVBody* prism = ZOVOccCreateBody(op.GetFactory(), current);

  // The boolean made by the operator itself.
  op.CombineWithOperand(prism);
  op.SetResult(prism);
  ZOVOccWriteJournal(op.GetJournal(), prism, inputs, h);
}
