// Advanced chamfer operator: ribbons of edges bevelled in one modeller run.
#include "ZOVDynAdvancedChamfer.h"

#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <ElCLib.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Lin.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZOVOccTopTools.h"

namespace {
ZOVDynAdvancedChamfer::RunFailure sRunFailure = nullptr;
int sInputRefused = 0;
ZOVDynAdvancedChamfer::RunObserver sRunObserver = nullptr;
const double kDegree = M_PI / 180.0;

// One bevelled edge: its support face and the two legs or the length and angle (radians).
struct Bevel {
  TopoDS_Edge edge;
  TopoDS_Face face;
  bool byAngle = false;
  double first = 0.0, second = 0.0;
  // Held by a hold edge: the chamfer reaches it, so the bevel is cut as a prism along the edge.
  bool held = false;
  gp_Vec towardHold;
};

[[noreturn]] void BadRibbon(const char* iWhy) { ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ChamferBadRibbon, iWhy)); }

// Two faces meeting smoothly along an edge: on one surface, or at least tangent-continuous.
bool SmoothAcross(const TopoDS_Edge& iEdge, const TopoDS_Face& iA, const TopoDS_Face& iB) {
  if (iA.IsSame(iB)) return false;
  TopLoc_Location la, lb;
  if (BRep_Tool::Surface(iA, la) == BRep_Tool::Surface(iB, lb) && la.IsEqual(lb)) return true;
  return BRep_Tool::Continuity(iEdge, iA, iB) >= GeomAbs_G1;
}

// The ribbon's face that bounds the edge; else the face along it nearest to the ribbon's faces through
// smooth edges of the solid (the ribbon's face continued by its tangent faces); else the first face of
// the solid along it.
TopoDS_Face SupportFace(const ZOVDynChamferRibbon& iRibbon, const TopoDS_Shape& iSolid, const TopTools_ListOfShape& iAround) {
  std::vector<TopoDS_Face> reached;
  for (ZOVFace* f : iRibbon.GetFaces()) {
    if (!f) continue;
    for (const TopoDS_Shape& a : iAround)
      if (a.IsSame(ZOVOccShape(f))) return TopoDS::Face(a);
    if (ZOVOccShape(f).ShapeType() == TopAbs_FACE) reached.push_back(TopoDS::Face(ZOVOccShape(f)));
  }
  // A face of an earlier shape of the part: the face along the edge on its surface.
  for (const TopoDS_Face& f : reached)
    for (const TopoDS_Shape& a : iAround)
      if (ZOVOccSameSurface(TopoDS::Face(a), f)) return TopoDS::Face(a);
  if (!reached.empty()) {
    TopTools_IndexedDataMapOfShapeListOfShape faceEdges, edgeFaces;
    TopExp::MapShapesAndAncestors(iSolid, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    auto known = [&](const TopoDS_Shape& iFace) {
      return std::any_of(reached.begin(), reached.end(), [&](const TopoDS_Face& r) { return r.IsSame(iFace); });
    };
    for (size_t k = 0; k < reached.size(); ++k) {
      const TopoDS_Face current = reached[k];
      for (TopExp_Explorer x(current, TopAbs_EDGE); x.More(); x.Next()) {
        const TopoDS_Edge& e = TopoDS::Edge(x.Current());
        if (!edgeFaces.Contains(e)) continue;
        for (const TopoDS_Shape& next : edgeFaces.FindFromKey(e)) {
          if (known(next) || !SmoothAcross(e, current, TopoDS::Face(next))) continue;
          for (const TopoDS_Shape& a : iAround)
            if (a.IsSame(next)) return TopoDS::Face(a);
          reached.push_back(TopoDS::Face(next));
        }
      }
    }
  }
  return TopoDS::Face(iAround.First());
}

// An edge that is none of the face's (a curve laid down on it): its ends and middle on the face, which
// is planar.
bool LiesOn(const TopoDS_Edge& iEdge, const TopoDS_Face& iFace) {
  BRepAdaptor_Curve curve(iEdge);
  const double tolerance = std::max(BRep_Tool::Tolerance(iFace), BRep_Tool::Tolerance(iEdge)) + Precision::Confusion();
  const gp_Pln plane = BRepAdaptor_Surface(iFace).Plane();
  for (double k : {0.0, 0.5, 1.0}) {
    const gp_Pnt p = curve.Value(curve.FirstParameter() + k * (curve.LastParameter() - curve.FirstParameter()));
    if (plane.Distance(p) > tolerance) return false;
    BRepClass_FaceClassifier classifier(iFace, p, tolerance);
    if (classifier.State() != TopAbs_IN && classifier.State() != TopAbs_ON) return false;
  }
  return true;
}

// The distance from the edge to the hold edge lying on the planar support face, the same all along
// the edge; a hold edge at a varying distance or on a curved face is beyond this modeller's chamfer.
double HoldDistance(const ZOVDynChamferRibbon& iRibbon, const TopoDS_Edge& iEdge, const TopoDS_Face& iFace,
                    gp_Vec& oToward) {
  BRepAdaptor_Surface surface(iFace);
  if (surface.GetType() != GeomAbs_Plane)
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "a hold edge on a curved face"));
  BRepAdaptor_Curve edge(iEdge);
  for (ZOVEdge* h : iRibbon.GetHoldEdges()) {
    if (!h) continue;
    const TopoDS_Edge& hold = TopoDS::Edge(ZOVOccShape(h));
    bool onFace = false;
    for (TopExp_Explorer x(iFace, TopAbs_EDGE); x.More() && !onFace; x.Next()) onFace = x.Current().IsSame(hold);
    if (!onFace && !LiesOn(hold, iFace)) continue;
    BRepAdaptor_Curve curve(hold);
    if (curve.GetType() != GeomAbs_Line) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "a hold edge that is no line"));
    // Both lie in the face's plane: the distance to the hold edge's line is the one on the face.
    const gp_Lin line = curve.Line();
    double distance = -1.0;
    for (int k = 0; k <= 4; ++k) {
      const double d = line.Distance(edge.Value(edge.FirstParameter() + (edge.LastParameter() - edge.FirstParameter()) * k / 4.0));
      if (distance < 0.0) distance = d;
      else if (std::fabs(d - distance) > 1e-6 * std::max(1.0, distance))
        ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "a hold edge at a varying distance"));
    }
    if (!(distance > 0.0)) BadRibbon("a hold edge on the chamfered edge");
    const gp_Pnt from = edge.Value(edge.FirstParameter());
    oToward = gp_Vec(from, ElCLib::Value(ElCLib::Parameter(line, from), line));
    oToward.Normalize();
    return distance;
  }
  BadRibbon("no hold edge lies on the support face");
}

Bevel BevelOf(const ZOVDynChamferRibbon& iRibbon, const TopoDS_Shape& iSolid, const TopoDS_Edge& iEdge,
              const TopTools_ListOfShape& iAround) {
  Bevel b;
  b.edge = iEdge;
  b.face = SupportFace(iRibbon, iSolid, iAround);
  const double v1 = iRibbon.GetFirstValue(), v2 = iRibbon.GetSecondValue();
  switch (iRibbon.GetType()) {
    case ZOVDynChamferTwoLengths:
      if (!(v1 > 0.0) || !(v2 > 0.0)) BadRibbon("a length is not above 0");
      b.first = v1;
      b.second = v2;
      break;
    case ZOVDynChamferLengthAngle:
      if (!(v1 > 0.0) || !(v2 > 0.0 && v2 < 90.0)) BadRibbon("the length or the angle is out of range");
      b.byAngle = true;
      b.first = v1;
      b.second = v2 * kDegree;
      break;
    case ZOVDynChamferChordalAngle: {
      if (!(v1 > 0.0) || !(v2 > 0.0 && v2 < 90.0)) BadRibbon("the chordal length or the angle is out of range");
      const double theta = ZOVOccDihedralAngle(iSolid, iEdge), angle = v2 * kDegree;
      if (!(theta > 0.0) || !(theta + angle < M_PI)) BadRibbon("the chord does not close with the faces");
      b.first = v1 * std::sin(theta + angle) / std::sin(theta);
      b.second = v1 * std::sin(angle) / std::sin(theta);
      break;
    }
    case ZOVDynChamferHoldLength:
    case ZOVDynChamferHoldAngle: {
      // The hold edge gives the distance on the support face; with a length (type 9) as second leg,
      // with the angle (type 8) against that face.
      if (iRibbon.GetHoldEdges().Size() == 0) BadRibbon("hold edges are missing");
      const double held = HoldDistance(iRibbon, iEdge, b.face, b.towardHold);
      b.held = true;
      if (iRibbon.GetType() == ZOVDynChamferHoldLength) {
        if (!(v1 > 0.0 && v1 < 90.0)) BadRibbon("the angle is out of range");
        b.byAngle = true;
        b.first = held;
        b.second = v1 * kDegree;
      } else {
        if (!(v1 > 0.0)) BadRibbon("a length is not above 0");
        b.first = held;
        b.second = v1;
      }
      break;
    }
    default:
      BadRibbon("unknown chamfer type");
  }
  return b;
}

// The material a held bevel removes: the triangle of the edge, the hold edge's line on the support face
// and the second leg on the other face, swept along the straight edge.
TopoDS_Shape HeldPrism(const TopoDS_Shape& iSolid, const Bevel& iBevel, const TopoDS_Face& iOther) {
  BRepAdaptor_Curve edge(iBevel.edge);
  if (edge.GetType() != GeomAbs_Line || BRepAdaptor_Surface(iOther).GetType() != GeomAbs_Plane)
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "a held bevel of an edge that is no line between planes"));
  const double theta = ZOVOccDihedralAngle(iSolid, iBevel.edge);
  if (!(theta > 0.0 && theta < M_PI)) BadRibbon("the faces along the edge have no angle");
  const gp_Pnt p0 = edge.Value(edge.FirstParameter()), end = edge.Value(edge.LastParameter());
  const gp_Vec along(p0, end);
  // Into the other face: across the edge, at the interior angle from the way to the hold edge.
  gp_Vec across = gp_Vec(along).Normalized().Crossed(iBevel.towardHold);
  // The other face leaves the support face into the material, against the support's outer normal.
  gp_Vec outward(BRepAdaptor_Surface(iBevel.face).Plane().Axis().Direction());
  if (iBevel.face.Orientation() == TopAbs_REVERSED) outward.Reverse();
  if (across.Dot(outward) > 0.0) across.Reverse();
  const gp_Vec into = iBevel.towardHold * std::cos(theta) + across * std::sin(theta);
  const double second = iBevel.byAngle ? iBevel.first * std::sin(iBevel.second) / std::sin(theta + iBevel.second) : iBevel.second;
  if (iBevel.byAngle && !(theta + iBevel.second < M_PI)) BadRibbon("the chamfer face does not meet the other face");
  BRepBuilderAPI_MakePolygon triangle(p0, p0.Translated(iBevel.towardHold * iBevel.first), p0.Translated(into * second), true);
  BRepBuilderAPI_MakeFace face(triangle.Wire(), true);
  if (!face.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "the bevel's section"));
  return BRepPrimAPI_MakePrism(face.Face(), along).Shape();
}

// The bevel's legs on its support face and on the other face along the edge; an angle gives the
// second leg by the triangle it closes with the faces at their dihedral angle.
bool Legs(const Bevel& iBevel, const TopoDS_Shape& iSolid, double& oOnSupport, double& oOnOther) {
  oOnSupport = iBevel.first;
  oOnOther = iBevel.second;
  if (!iBevel.byAngle) return true;
  const double theta = ZOVOccDihedralAngle(iSolid, iBevel.edge);
  if (!(theta > 0.0) || !(theta + iBevel.second < M_PI)) return false;
  oOnOther = iBevel.first * std::sin(iBevel.second) / std::sin(theta + iBevel.second);
  return true;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b))); }

// Two requests for one edge cut the same bevel: the same values on the same face, or the same legs
// measured from either face (a face-wise selection reaches each edge once from each side).
bool SameBevel(const Bevel& a, const Bevel& b, const TopoDS_Shape& iSolid) {
  if (a.held || b.held) return a.held == b.held && a.face.IsSame(b.face) && Near(a.first, b.first) && Near(a.second, b.second);
  if (a.face.IsSame(b.face) && a.byAngle == b.byAngle && Near(a.first, b.first) && Near(a.second, b.second)) return true;
  double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  if (!Legs(a, iSolid, a1, a2) || !Legs(b, iSolid, b1, b2)) return false;
  return a.face.IsSame(b.face) ? Near(a1, b1) && Near(a2, b2) : Near(a1, b2) && Near(a2, b1);
}
}  // namespace

void ZOVDynAdvancedChamfer::SetRunFailureForTests(RunFailure iFailure) { sRunFailure = iFailure; }
void ZOVDynAdvancedChamfer::SetInputRefusedForTests(int iRefused) { sInputRefused = iRefused; }
void ZOVDynAdvancedChamfer::SetRunObserverForTests(RunObserver iObserver) { sRunObserver = iObserver; }

ZOVDynAdvancedChamfer::ZOVDynAdvancedChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynAdvancedChamfer::~ZOVDynAdvancedChamfer() = default;

void ZOVDynAdvancedChamfer::Append(ZOVDynChamferRibbon* iRibbon) {
  if (iRibbon) _ribbons.Append(iRibbon);
}

void ZOVDynAdvancedChamfer::RecordSettings() {
  if (_continuity) RecordUnhonoured("ContinuityLevel=" + ZOVUnicodeString(std::to_string(_continuity).c_str()));
  if (_cornerCap) RecordUnhonoured("CornerCap: corners are left as the modeller closes them");
  bool minimal = false, segmentation = false, relimitation = false, maximum = false;
  for (ZOVDynChamferRibbon* r : _ribbons) {
    minimal |= r->GetPropagation() == ZOVPropagationMinimal;
    segmentation |= r->GetSegmentationMode() != 0;
    relimitation |= r->GetRelimitationMode() != 0;
    maximum |= r->GetMaxOption() >= 0;
  }
  if (minimal) RecordUnhonoured("Propagation=0 (minimal): the tangent chain is chamfered");
  if (segmentation) RecordUnhonoured("SegmentationMode");
  if (relimitation) RecordUnhonoured("RelimitationMode");
  if (maximum) RecordUnhonoured("MaxOption");
}

void ZOVDynAdvancedChamfer::RunOperator() {
  if (sRunObserver) sRunObserver(*this);
  if (sRunFailure) ZOVThrow(sRunFailure());
  if (!_body || _ribbons.Size() == 0) BadRibbon("no ribbon");
  RecordSettings();
  const TopoDS_Shape solid = ZOVOccSolidToModify(_body);
  TopTools_IndexedDataMapOfShapeListOfShape around;
  TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, around);
  std::vector<Bevel> bevels;
  ZOVListPtrZOVCell located;
  bool bevelledAway = false;
  for (ZOVDynChamferRibbon* ribbon : _ribbons) {
    if (ribbon->GetEdges().Size() == 0) BadRibbon("a ribbon without edge");
    for (ZOVEdge* given : ribbon->GetEdges()) {
      if (!given) BadRibbon("an edge is no edge of the body");
      // An edge of an earlier body of the part: what is left of it, nothing when it is bevelled away.
      std::vector<TopoDS_Edge> pieces;
      const bool ofBody = _body->ContainsCell(given) && around.Contains(ZOVOccShape(given));
      if (ofBody) pieces.push_back(TopoDS::Edge(ZOVOccShape(given)));
      else if (given->GetBody() && given->GetBody() != _body.get() && _earlierEdges)
        pieces = ZOVOccEdgePiecesAlong(solid, TopoDS::Edge(ZOVOccShape(given)));
      else
        BadRibbon("an edge is no edge of the body");
      if (pieces.empty()) bevelledAway = true;
      for (const TopoDS_Edge& edge : pieces) {
      ZOVEdge* e = ofBody ? given : dynamic_cast<ZOVEdge*>(ZOVOccFindCell(_body, edge));
      if (!e) BadRibbon("an edge is no edge of the body");
      const TopTools_ListOfShape& faces = around.FindFromKey(edge);
      Bevel b = BevelOf(*ribbon, solid, edge, faces);
      located.Append(e);
      // A smooth edge has no corner to bevel.
      if (faces.Extent() != 2 ||
          BRep_Tool::Continuity(edge, TopoDS::Face(faces.First()), TopoDS::Face(faces.Last())) >= GeomAbs_G1) {
        ZOVTopOpInError* error = ZOVNewTopOpInError(ZOVTopErrors::ChamferNotMade, "the edge is not sharp");
        (*error->GetDiagnosisList())[1]->AddLocation(e);
        ZOVThrow(error);
      }
      bool known = false;
      for (const Bevel& given : bevels) {
        if (!given.edge.IsSame(edge)) continue;
        known = true;
        if (!SameBevel(given, b, solid)) BadRibbon("an edge is given twice with conflicting values");
      }
      if (!known) bevels.push_back(b);
      }
    }
  }
  // Every edge bevelled away already: the body as it is.
  if (bevels.empty() && bevelledAway) {
    SetResult(_body.get());
    return;
  }
  std::string message;
  int status = 0;
  ZOVBody* result = nullptr;
  size_t held = 0;
  for (const Bevel& b : bevels) held += b.held ? 1 : 0;
  if (held && held != bevels.size()) BadRibbon("held and plain bevels in one run");
  try {
    std::unique_ptr<BRepBuilderAPI_MakeShape> op;
    if (held) {
      BRep_Builder builder;
      TopoDS_Compound tools;
      builder.MakeCompound(tools);
      for (const Bevel& b : bevels) {
        const TopTools_ListOfShape& faces = around.FindFromKey(b.edge);
        const TopoDS_Face& other = TopoDS::Face(faces.First().IsSame(b.face) ? faces.Last() : faces.First());
        builder.Add(tools, HeldPrism(solid, b, other));
      }
      op = std::make_unique<BRepAlgoAPI_Cut>(solid, tools);
    } else {
      auto chamfer = std::make_unique<BRepFilletAPI_MakeChamfer>(solid);
      for (const Bevel& b : bevels) {
        if (b.byAngle) chamfer->AddDA(b.first, b.second, b.edge, b.face);
        else chamfer->Add(b.first, b.second, b.edge, b.face);
      }
      chamfer->Build();
      op = std::move(chamfer);
    }
    if (!op->IsDone()) {
      status = held ? 2 : 1;
      message = held ? "the held bevels are not cut" : "the lengths do not fit a contour";
    } else if (ZOVOccStoreModifiedSolid(GetFactory(), _body, *op, GetJournal(), result)) {
      status = 3;
      message = "chamfer";
    }
  } catch (const Standard_Failure& f) {
    status = 2;
    message = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
  }
  if (status == 1) {
    ZOVTopOpInError* error = ZOVNewTopOpInError(ZOVTopErrors::ChamferNotMade, message.c_str());
    for (ZOVCell* c : located) (*error->GetDiagnosisList())[1]->AddLocation(c);
    ZOVThrow(error);
  }
  if (status == 3) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, message.c_str()));
  if (status) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, message.c_str()));
  SetResult(result);
}

ZOVDynAdvancedChamfer* ZOVCreateDynAdvancedChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody || sInputRefused || ZOVVebbTopTools::IsARoxExactTopology(iBody) != 1) return nullptr;
  return new ZOVDynAdvancedChamfer(iFactory, iTopData, iBody);
}
