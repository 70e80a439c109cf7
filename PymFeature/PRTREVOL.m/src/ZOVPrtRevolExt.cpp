// ZOVIPrtRevol on every shaft and groove: the axis as a line, the checks of the revolution build,
// the values remembered on the part, and the upgrade of a revolution stored before thin solids.
#include <cmath>
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVCrvEval.h"
#include "ZOVI2DCurve.h"
#include "ZOVI2DDirection.h"
#include "ZOVI2DLine.h"
#include "ZOVIGroove.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfLine.h"
#include "ZOVIPrtAngularLimit.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtRevDirAxis.h"
#include "ZOVIPrtRevol.h"
#include "ZOVIPrtSketch.h"
#include "ZOVIRevol.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtThinServices.h"
#include "ZOVReportConnexityError.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopology.h"

// Answers questions about the axis, profile and limits of a shaft or groove, and remembers some of
// its values for later features. Operations query the revolution anew from the extended object;
// the tolerance services are the only state kept. The axis line comes from the axis element, else
// from the sketch's own axis, through the helpers below, and a reversed sense is applied last. The
// thin-solid operations hand over to shared services. The end angle and the groove's end limit
// type are saved and restored under matching keys.
class ZOVPrtRevolExt : public virtual ZOVIPrtRevol {
  ZOVDeclareClass;

 public:
  ZOVPrtRevolExt() { _tolerances.SetObject(this); }
  ~ZOVPrtRevolExt() override = default;

  ZOVIPrtRevol_OPS(ZOV_DECLARE_OVERRIDE)

 private:
  ZOVIRevol_var Revol() { return ZOVIRevol_var(GetImpl()); }
  ZOVIShape_var Shape() { return ZOVIShape_var(GetImpl()); }
  double LengthTolerance() const { return _tolerances.GetToleranceForLengthes(2); }
  ZOVIPrtAngularLimit_var EndLimit() {
    ZOVIRevol_var revol = Revol();
    return ZOVIPrtAngularLimit_var(revol ? revol->GetEndLimit().get() : nullptr);
  }

  ZOVToleranceServices _tolerances;
};

ZOVImplementClass(ZOVPrtRevolExt, BOAImplementation, ZOVIPrtRevol, "Revol");
ZOVImplementBOA(ZOVIPrtRevol, ZOVPrtRevolExt);

namespace {

const char kUpToRecordKey[] = "PartRevolUpto_WofVersion";

// A vector of squared length 1 as it is, a zero vector (1, 0, 0), any other divided by its length.
ZOVMathVector Unit(const ZOVMathVector& iV) {
  const double n2 = iV.SquareNorm();
  // The exact test hands a unit vector back without a division that could change its last digits.
  // For (3, 4, 0) the squared length is 25 and the result (0.6, 0.8, 0). Two coincident points
  // give a zero vector, which becomes the X direction instead of a division by zero.
  if (n2 == 1.0) return iV;
  if (n2 == 0.0) return ZOVMathVector(1, 0, 0);
  return iV / std::sqrt(n2);
}

// The two extremities of the first wire of the element's first body, in the wire's order.
bool WireExtremities(ZOVBaseUnknown* iElement, ZOVMathPoint& oFirst, ZOVMathPoint& oSecond) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iElement, "ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() > 0 ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!body || body->GetNbDomains() < 1) return false;
  ZOVWire* wire = dynamic_cast<ZOVWire*>(body->GetDomain(1));
  const int n = wire ? wire->GetNbEdges() : 0;
  if (n < 1) return false;
  short o1 = 1, o2 = 1;
  ZOVEdge* first = wire->GetEdge(1, &o1);
  ZOVEdge* last = wire->GetEdge(n, &o2);
  // An edge of negative orientation is run from its vertex 1 to its vertex 0, so the wire starts
  // at vertex 1 of a reversed first edge and ends at vertex 0 of a reversed last one. A wire of
  // one reversed edge gives vertex 1, then vertex 0.
  ZOVVertex* v1 = first ? first->GetVertex(o1 < 0 ? 1 : 0) : nullptr;
  ZOVVertex* v2 = last ? last->GetVertex(o2 < 0 ? 0 : 1) : nullptr;
  if (!v1 || !v2) return false;
  oFirst = v1->GetMathPoint();
  oSecond = v2->GetMathPoint();
  return true;
}

// The sketch's own axis as a line: a 2D curve from its start to its end point on the sketch's plane, or
// a 2D direction through its point along the direction mapped onto the plane. False without sketch,
// axis or plane.
bool SketchAxisLine(const ZOVISpecObject_var& iSketch, ZOVMathLine& oLine) {
  ZOVISketch_var sketch(iSketch.get());
  ZOVIPrtSketch_var prtSketch(iSketch.get());
  ZOVISpecObject_var axis;
  if (!sketch || !prtSketch || FAILED(sketch->GetAxis(axis)) || !axis) return false;
  ZOVMathPlane plane;
  if (FAILED(prtSketch->GetMathPlane(plane))) return false;
  double s1[2] = {0, 0}, s2[2] = {0, 0};
  ZOVI2DCurve_var curve(axis.get());
  if (curve && SUCCEEDED(curve->GetEndPoints(s1, s2))) {
    const ZOVMathPoint p1 = plane.EvalPoint(s1[0], s1[1]);
    oLine = ZOVMathLine(p1, Unit(plane.EvalPoint(s2[0], s2[1]) - p1));
    return true;
  }
  ZOVI2DDirection_var direction(axis.get());
  if (!direction || FAILED(direction->GetDirectionData(s1, s2))) return false;
  const ZOVMathPoint origin = plane.EvalPoint(s1[0], s1[1]);
  // Mapping the tip and subtracting the mapped origin leaves only the direction: a direction (0,
  // 2) at point (1, 1) uses the plane points (1, 3) and (1, 1), and Unit takes the length out.
  oLine = ZOVMathLine(origin, Unit(plane.EvalPoint(s1[0] + s2[0], s1[1] + s2[1]) - origin));
  return true;
}

// The element as a line geometry: a line itself, or, for an element that is no mechanical line, the
// straight edge it selects (a B-rep reference) or its geometry's line; or a line of a sketch (the host
// hands a sketch's axis line as the axis element).
bool ElementLine(ZOVBaseUnknown* iElement, ZOVMathLine& oLine) {
  // A mechanical line that is not itself a line geometry skips this branch, so GetAxisLine can
  // pass it on to MechanicalLine; only the sketch-line test below can still accept it here.
  if (ZOVLine_var(iElement) || !ZOVIMfLine_var(iElement))
    if (ZOVLine_var line = ZOVPrtGetElementLine(iElement)) {
      oLine = line->GetMathLine();
      return true;
    }
  return ZOVI2DLine_var(iElement) && ZOVPrtGetElementMathLine(iElement, oLine);
}

// A mechanical line element's line: its geometry's when that is a line, else the point and first
// derivative of its first body's first edge curve at the start of the curve's limits.
ZOVMathLine MechanicalLine(ZOVBaseUnknown* iElement) {
  // These values stand when the element gives neither a line nor a first edge with a curve: the
  // result is then the X axis through the origin, with no error raised.
  ZOVMathPoint origin(0, 0, 0);
  ZOVMathVector direction(1, 0, 0);
  ZOVIMfGeom_var geom(iElement);
  ZOVBaseUnknown_var geometry = geom ? geom->GetBodyResult() : ZOVBaseUnknown_var();
  if (auto* line = dynamic_cast<ZOVLine*>(geometry.get())) return line->GetMathLine();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iElement, "ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() > 0 ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  auto* edge = body && body->GetNbCells(1) > 0 ? dynamic_cast<ZOVEdge*>(body->GetCell(1, 1)) : nullptr;
  ZOVEdgeCurve* curve = edge ? edge->GetCurve() : nullptr;
  if (curve) {
    ZOVCrvLimits limits;
    curve->GetLimits(limits);
    ZOVCrvParam at;
    limits.GetStartParam(at);
    ZOVCrvEvalLocal eval;
    eval.Eval(curve, at, ZOVCrvEvalCommand::EvalUpToFirstDerivative);
    eval.GetPoint(origin);
    eval.GetFirstDeriv(direction);
  }
  return ZOVMathLine(origin, direction);
}

}  // namespace

int ZOVPrtRevolExt::IsAxisDefined() {
  ZOVIRevol_var revol = Revol();
  if (!revol) return 0;
  ZOVISketch_var sketch(revol->GetSketch().get());
  ZOVISpecObject_var own;
  // The sketch's own axis is enough for a yes and is asked first, although GetAxisLine prefers the
  // axis element when both exist.
  if (sketch && SUCCEEDED(sketch->GetAxis(own)) && own) return 1;
  ZOVISpecObject_var element = revol->GetAxisElement();
  if (!element) return 0;
  if (ZOVLine_var(element.get())) return 1;
  // The first edge the element gives, when it lies on a line.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> edges;
  ZOVTry {
    edges.reset(ZOVPrtListElementGeometries(element.get(), ZOVEdge::ClassName()));
  }
  ZOVCatch(ZOVReportConnexityError, err) {
    // A connexity error leaves the edge list empty; it is discarded and the remaining tests
    // decide. Errors of other kinds are not caught here.
    err->Flush();
  }
  ZOVEndTry;
  auto* edge = edges && edges->Size() > 0 ? dynamic_cast<ZOVEdge*>((*edges)[1].get()) : nullptr;
  if (edge && dynamic_cast<ZOVLine*>(edge->GetCurve())) return 1;
  if (ZOVIMfLine_var(element.get())) return 1;
  ZOVMathLine line;
  return ElementLine(element.get(), line) ? 1 : 0;
}

ZOVMathLine ZOVPrtRevolExt::GetAxisLine() {
  ZOVMathLine line;
  ZOVIRevol_var revol = Revol();
  if (!revol) return line;
  ZOVISpecObject_var element = revol->GetAxisElement();
  if (element && ElementLine(element.get(), line)) {
    const int level = ZOVMfAlgoConfigServices::GetLevel(GetImpl(), ModifRevol1);
    ZOVMathPoint p1, p2;
    // At level 1 and from level 3 on, the line runs from the first to the last point of the
    // element's wire, so its origin and sense follow the wire. At other levels, or when no wire is
    // found, the line found above stays.
    if ((level == 1 || level >= 3) && WireExtremities(element.get(), p1, p2)) line = ZOVMathLine(p1, Unit(p2 - p1));
  } else if (element && ZOVIMfLine_var(element.get())) {
    line = MechanicalLine(element.get());
  } else if (!SketchAxisLine(revol->GetSketch(), line)) {
    line = ZOVMathLine();
  }
  ZOVIPrtRevDirAxis_var sense(GetImpl());
  // The reversal comes after all the sources, so it applies to each of them alike; the origin
  // stays where it was.
  if (sense && !sense->IsAxisNotReversed()) line = ZOVMathLine(line.GetOrigin(), -line.GetDirection());
  return line;
}

bool ZOVPrtRevolExt::IsParallelToProfilePlane(const ZOVMathLine& iLine) {
  ZOVIRevol_var revol = Revol();
  if (!revol) return false;
  ZOVMathPlane plane;
  ZOVIPrtProfile_var profile(revol->GetProfile().get());
  if (profile) {
    ZOVMathPlane found;
    if (SUCCEEDED(profile->GetSketchMathPlane(found))) plane = found;
  }
  // A line is parallel to the plane when it is perpendicular to the plane's normal. Only
  // directions are compared, so a line parallel to the plane but away from it also passes.
  return _tolerances.AreDirectionsOrthogonal(plane.GetNormal(), iLine.GetDirection(), 1) != 0;
}

void ZOVPrtRevolExt::SaveThinThicknesses() { ZOVPrtSaveThinOf(Revol(), strRevol, LengthTolerance()); }

void ZOVPrtRevolExt::RestoreThinThicknesses() { ZOVPrtRestoreThinOf(Revol(), strRevol, LengthTolerance()); }

void ZOVPrtRevolExt::CreateThinParameters() { ZOVPrtCreateThinOf(Revol(), GetImpl()); }

HRESULT ZOVPrtRevolExt::CheckThinThickness() { return ZOVPrtCheckThinOf(Revol(), LengthTolerance()); }

HRESULT ZOVPrtRevolExt::IsProfileASurface() { return GetProfileSurface() ? S_OK : E_FAIL; }

ZOVISpecObject_var ZOVPrtRevolExt::GetProfileSurface() {
  ZOVIRevol_var revol = Revol();
  ZOVISpecObject_var element = ZOVPrtFirstProfileElement(revol ? revol->GetProfile() : ZOVISpecObject_var());
  return ZOVPrtIsSurfaceElement(element.get()) ? element : ZOVISpecObject_var();
}

HRESULT ZOVPrtRevolExt::CheckProfileDomains() {
  ZOVIRevol_var revol = Revol();
  ZOVIPrtProfile_var profile(revol ? revol->GetProfile().get() : nullptr);
  ZOVBody_var body;
  // Without a profile or body there is nothing to count and the answer is S_OK; a body of two or
  // more domains is refused.
  if (!profile || FAILED(profile->GetBody(0, body)) || !body) return S_OK;
  return body->GetNbDomains() >= 2 ? E_FAIL : S_OK;
}

bool ZOVPrtRevolExt::IsAxisNotNormalToPlane(const ZOVMathPlane& iPlane) {
  ZOVIRevol_var revol = Revol();
  if (!revol) return true;
  ZOVIPrtAxis1_var axis(revol->GetAxis().get());
  ZOVMathVector direction;
  axis->GetDirection(direction);
  return _tolerances.AreDirectionsEqual(iPlane.GetNormal(), Unit(direction), 1) == 0;
}

int ZOVPrtRevolExt::GetLimitOfElement(const ZOVBaseUnknown_var& iElement) {
  ZOVIRevol_var revol = Revol();
  if (!revol || !iElement) return 0;
  const ZOVISpecObject_var limits[2] = {revol->GetEndLimit(), revol->GetStartLimit()};
  for (int i = 0; i < 2; ++i) {
    ZOVIPrtAngularLimit_var limit(limits[i].get());
    ZOVIVogParm_var angle;
    if (limit) limit->GetAngleParm(angle);
    // The match is on the angle parameter object, not on its value: 1 stands for the end limit, 2
    // for the start limit and 0 for neither.
    if (angle && ZOVBaseUnknown_var(angle.get()) == iElement) return i + 1;
  }
  return 0;
}

void ZOVPrtRevolExt::SaveEndOffset() {
  ZOVIRevol_var revol = Revol();
  ZOVIShape_var shape = Shape();
  // The key is built from the offset name, but the value stored is the end angle.
  if (revol && shape) shape->SetDoubleAttribute(ZOVPrtPartDefaultName(strRevol, strEndLimit, strOffset), revol->GetEndAngle());
}

void ZOVPrtRevolExt::RestoreEndOffset() {
  ZOVIShape_var shape = Shape();
  if (!Revol() || !shape) return;
  double angle = 0.0;
  shape->GetDoubleAttribute(ZOVPrtPartDefaultName(strRevol, strEndLimit, strOffset), angle);
  // 0.0 is taken as nothing remembered, so the limit keeps its angle; an end angle saved as 0 is
  // not brought back either.
  if (angle == 0.0) return;
  if (ZOVIPrtAngularLimit_var limit = EndLimit()) limit->SetAngle(angle);
}

void ZOVPrtRevolExt::SaveEndLimitType() {
  ZOVIGroove_var groove(GetImpl());
  ZOVIShape_var shape = Shape();
  if (groove && shape)
    shape->SetIntegerAttribute(ZOVPrtPartDefaultName(strGroove, strEndLimit, strType), groove->GetEndLimitType());
}

void ZOVPrtRevolExt::RestoreEndLimitType() {
  ZOVIGroove_var groove(GetImpl());
  ZOVIShape_var shape = Shape();
  if (!groove || !shape) return;
  int type = 0;
  shape->GetIntegerAttribute(ZOVPrtPartDefaultName(strGroove, strEndLimit, strType), type);
  if (ZOVIPrtAngularLimit_var limit = EndLimit()) limit->SetLimitType(type);
}

HRESULT ZOVPrtRevolExt::HasLimits() {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!Revol() || !access) return S_OK;
  auto empty = [&](ZOVISpecAttrKey* iKey) { return access->HasAttribute(iKey) && !access->TestAttributeValue(iKey); };
  // E_FAIL needs both attributes present and empty. A feature that lacks them altogether answers
  // S_OK, so S_OK alone does not prove that limits are held.
  return empty(ZOVKeySetPym::GetKeyRevolEndLimit()) && empty(ZOVKeySetPym::GetKeyRevolStartLimit()) ? E_FAIL : S_OK;
}

int ZOVPrtRevolExt::IsUpToLevelGranted(int iLevel) {
  if (!ZOVPrtRecordServices::IsInRecordMode()) return 1;
  // In record mode level 2 is recorded on each call, before the question is asked and whatever
  // level is asked for. Out of record mode the answer is 1 for any level.
  ZOVPrtRecordServices::SetRecordLevel(kUpToRecordKey, 2);
  return ZOVPrtRecordServices::IsLevelGranted(kUpToRecordKey, iLevel) ? 1 : 0;
}
