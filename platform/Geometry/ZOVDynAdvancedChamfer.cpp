// Advanced chamfer operator: ribbons of edges bevelled in one modeller run.
#include "ZOVDynAdvancedChamfer.h"

#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVOccTopTools.h"

namespace {
ZOVDynAdvancedChamfer::RunFailure sRunFailure = nullptr;
int sInputRefused = 0;
const double kDegree = M_PI / 180.0;

// One bevelled edge: its support face and the two legs or the length and angle (radians).
struct Bevel {
  TopoDS_Edge edge;
  TopoDS_Face face;
  bool byAngle = false;
  double first = 0.0, second = 0.0;
};

[[noreturn]] void BadRibbon(const char* iWhy) { ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ChamferBadRibbon, iWhy)); }

// The ribbon's face that bounds the edge, else the first face of the solid along it.
TopoDS_Face SupportFace(const ZOVDynChamferRibbon& iRibbon, const TopTools_ListOfShape& iAround) {
  for (ZOVFace* f : iRibbon.GetFaces())
    for (const TopoDS_Shape& a : iAround)
      if (f && a.IsSame(ZOVOccShape(f))) return TopoDS::Face(a);
  return TopoDS::Face(iAround.First());
}

Bevel BevelOf(const ZOVDynChamferRibbon& iRibbon, const TopoDS_Shape& iSolid, const TopoDS_Edge& iEdge,
              const TopTools_ListOfShape& iAround) {
  Bevel b;
  b.edge = iEdge;
  b.face = SupportFace(iRibbon, iAround);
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
    default:
      BadRibbon("hold edges are not supported");
  }
  return b;
}

bool SameBevel(const Bevel& a, const Bevel& b) {
  return a.byAngle == b.byAngle && std::fabs(a.first - b.first) < 1e-9 && std::fabs(a.second - b.second) < 1e-9 &&
         a.face.IsSame(b.face);
}
}  // namespace

void ZOVDynAdvancedChamfer::SetRunFailureForTests(RunFailure iFailure) { sRunFailure = iFailure; }
void ZOVDynAdvancedChamfer::SetInputRefusedForTests(int iRefused) { sInputRefused = iRefused; }

ZOVDynAdvancedChamfer::ZOVDynAdvancedChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynAdvancedChamfer::~ZOVDynAdvancedChamfer() = default;

void ZOVDynAdvancedChamfer::Append(ZOVDynChamferRibbon* iRibbon) {
  if (iRibbon) _ribbons.Append(iRibbon);
}

void ZOVDynAdvancedChamfer::RecordSettings() {
  if (_continuity) RecordUnhonoured("ContinuityLevel=" + ZOVUnicodeString(std::to_string(_continuity).c_str()));
  if (_cornerCap) RecordUnhonoured("CornerCap: corners are left as the modeller closes them");
  bool minimal = false, hold = false, segmentation = false, relimitation = false, maximum = false;
  for (ZOVDynChamferRibbon* r : _ribbons) {
    minimal |= r->GetPropagation() == ZOVPropagationMinimal;
    hold |= r->GetType() == ZOVDynChamferHoldLength || r->GetType() == ZOVDynChamferHoldAngle;
    segmentation |= r->GetSegmentationMode() != 0;
    relimitation |= r->GetRelimitationMode() != 0;
    maximum |= r->GetMaxOption() >= 0;
  }
  if (minimal) RecordUnhonoured("Propagation=0 (minimal): the tangent chain is chamfered");
  if (hold) RecordUnhonoured("Type 8/9: hold edges");
  if (segmentation) RecordUnhonoured("SegmentationMode");
  if (relimitation) RecordUnhonoured("RelimitationMode");
  if (maximum) RecordUnhonoured("MaxOption");
}

void ZOVDynAdvancedChamfer::RunOperator() {
  if (sRunFailure) ZOVThrow(sRunFailure());
  if (!_body || _ribbons.Size() == 0) BadRibbon("no ribbon");
  RecordSettings();
  const TopoDS_Shape solid = ZOVOccSolidToModify(_body);
  TopTools_IndexedDataMapOfShapeListOfShape around;
  TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, around);
  std::vector<Bevel> bevels;
  ZOVListPtrZOVCell located;
  for (ZOVDynChamferRibbon* ribbon : _ribbons) {
    if (ribbon->GetEdges().Size() == 0) BadRibbon("a ribbon without edge");
    for (ZOVEdge* e : ribbon->GetEdges()) {
      if (!e || !_body->ContainsCell(e) || !around.Contains(ZOVOccShape(e))) BadRibbon("an edge is no edge of the body");
      const TopoDS_Edge& edge = TopoDS::Edge(ZOVOccShape(e));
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
        if (!SameBevel(given, b)) BadRibbon("an edge is given twice with other values");
      }
      if (!known) bevels.push_back(b);
    }
  }
  std::string message;
  int status = 0;
  ZOVBody* result = nullptr;
  try {
    BRepFilletAPI_MakeChamfer chamfer(solid);
    for (const Bevel& b : bevels) {
      if (b.byAngle) chamfer.AddDA(b.first, b.second, b.edge, b.face);
      else chamfer.Add(b.first, b.second, b.edge, b.face);
    }
    chamfer.Build();
    if (!chamfer.IsDone()) {
      status = 1;
      message = "the lengths do not fit a contour";
    } else if (ZOVOccStoreModifiedSolid(GetFactory(), _body, chamfer, GetJournal(), result)) {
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
