// The hole type adapters' common road: the hole's dimensions read, the type's points wrapped with
// the bottom apex and the top closure, the profile wire written.
#include "ZOVPrtHoleAdapterExt.h"

#include <algorithm>
#include <cmath>

#include "ZOVI2DCurve.h"
#include "ZOVI2DGeomReport.h"
#include "ZOVI2DPoint.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVI2DWire.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIModelEvents.h"
#include "ZOVModelNotification.h"
#include "ZOVIPrtHole.h"
#include "ZOVISketchFactory.h"
#include "ZOVSkmRestrictedServices.h"
#include "ZOVToleranceServices.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISketch.h"
#include "ZOVIVogCheck.h"
#include "ZOVMsgCatalog.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleParms.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVSoftwareConfiguration.h"

// Collects a hole's diameter, depth, bottom and end data, has ComputePoints turn them into profile
// points, and writes the profile as a wire or as sketch lines. BuildProfile drives this: it adds
// the bottom apex and the closing point on the axis, then uses DrawSketchProfile for modification
// levels below 101 and GetOrCreateProfile with SetPoints from 101 on. Both routes take their frame
// from SketchAxes and keep the profile under one key of the hole, so a later build finds it again.
// The remaining methods work on the hole's type object: its parameters, its integers and the
// checks attached to it as children.
ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt(ZOVPrtHoleExt* iHole) : _hole(iHole) {}
ZOVPrtHoleAdapterExt::~ZOVPrtHoleAdapterExt() = default;

// The result is a null handle when the hole has no such attribute or no value in it, so callers
// test whatever they derive from it.
ZOVISpecObject_var ZOVPrtHoleAdapterExt::TypeObject() const {
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleTypeObject();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
  return access->GetSpecObject(key);
}

ZOVIVogParm_var ZOVPrtHoleAdapterExt::TypeParm(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey) const {
  return ZOVPrtHoleParm(TypeObject().get(), iKey, iNewKey);
}

double ZOVPrtHoleAdapterExt::Stored(const ZOVIVogParm_var& iParm) { return ZOVPrtHoleStored(iParm); }

// A null parameter, or one without stored access, counts as success, so S_OK does not prove that a
// value was written.
HRESULT ZOVPrtHoleAdapterExt::Valuate(const ZOVIVogParm_var& iParm, double iValue) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValuateStored(iValue) : S_OK;
}

double ZOVPrtHoleAdapterExt::TanOfHalf(double iAngle) {
  const double pi = std::acos(-1.0);
  // The angle is in radians and strictly between 0 and pi: BuildProfile divides by the tangent,
  // which is 0 at angle 0 and has no finite value at pi. The negated test rejects NaN too. An
  // angle of pi/2 gives tan(pi/4) = 1.
  if (!(iAngle > 0.0 && iAngle < pi)) ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp10"));
  return std::tan(iAngle / 2.0);
}

// A missing type object, a missing attribute and a stored zero all read as 0.
int ZOVPrtHoleAdapterExt::TypeInteger(ZOVISpecAttrKey* iKey) const {
  ZOVISpecAttrAccess_var access(TypeObject().get());
  int value = 0;
  if (access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey)) access->GetIntegerValue(iKey, value);
  return value;
}

HRESULT ZOVPrtHoleAdapterExt::SetTypeInteger(ZOVISpecAttrKey* iKey, int iValue) {
  ZOVISpecAttrAccess_var access(TypeObject().get());
  return access ? access->SetInteger(iKey, iValue) : E_FAIL;
}

// Each check pairs the type's own parameter with the hole's depth or diameter. An entry lacking
// either parameter is skipped, which lowers the number of relations SwitchCheck later counts.
HRESULT ZOVPrtHoleAdapterExt::MakeChecks(const std::vector<Check>& iChecks) {
  ZOVISpecObject_var spec(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVIZarnInternalFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVISpecObject_var type = TypeObject();
  ZOVIDescendants_var children(type.get());
  if (!factory || !children) return S_OK;
  ZOVIVogParm_var diameter, depth;
  _hole->GetDiameter(diameter);
  ZOVISpecObject_var limitObject;
  _hole->GetLimit(limitObject);
  // Without a limit the depth stays null, and the loop passes over the checks that need it.
  if (ZOVIHoleLimit_var limit = ZOVIHoleLimit_var(limitObject.get())) limit->GetLengthParm(depth);
  for (const Check& c : iChecks) {
    const ZOVIVogParm_var& a2 = c.depth ? depth : diameter;
    if (!c.a1 || !a2) continue;
    ZOVListValZOVIVogParm_var parms;
    parms.Append(c.a1);
    parms.Append(a2);
    ZOVIVogRelation_var check;
    factory->CreateCheck(check, "", "c", "f", parms, c.body, c.publishedByHole ? spec.get() : nullptr, ZOVVog::False);
    if (!check) continue;
    if (ZOVIVogCheck_var severity = ZOVIVogCheck_var(check.get())) severity->SetSeverity(2);
    if (ZOVIAllowUserInfo_var info = ZOVIAllowUserInfo_var(check.get()))
      info->SetComment(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", c.key, ZOVListVal<ZOVUnicodeString>(), c.text));
    check->Activate();
    // SwitchCheck looks for checks among the type object's direct children, so a check must be
    // added here to be switched later.
    children->AddChild(ZOVISpecObject_var(check.get()));
  }
  return S_OK;
}

// Position counts from 1 and must lie between 1 and iCount; the count test then keeps the index in
// range. With iExactly and iCount 3, a type object holding 4 relations is left untouched and S_OK
// comes back.
HRESULT ZOVPrtHoleAdapterExt::SwitchCheck(int iPosition, int iCount, bool iExactly, int iOn) {
  ZOVIDescendants_var children(TypeObject().get());
  if (!children) return S_OK;
  ZOVListValZOVISpecObject_var all;
  children->GetDirectChildren("", all);
  std::vector<ZOVIVogRelation_var> checks;
  // The child list is indexed from 1 and the vector from 0. Children that are not relations are
  // dropped, so they do not shift the positions.
  for (int i = 1; i <= all.Size(); ++i)
    if (ZOVIVogRelation_var relation = ZOVIVogRelation_var(all[i].get())) checks.push_back(relation);
  if (iExactly ? (int)checks.size() != iCount : (int)checks.size() < iCount) return S_OK;
  ZOVIVogRelation_var check = checks[iPosition - 1];
  const bool active = check->IsActivated() == ZOVVog::True;
  if (iOn && !active) return check->Activate();
  if (!iOn && active) return check->Deactivate();
  return S_OK;
}

namespace {

// The access handle is dereferenced untested, so callers check it first.
ZOVISpecObject_var StoredProfile(const ZOVISpecAttrAccess_var& iAccess) {
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleProfile();
  return iAccess->HasAttribute(key) && iAccess->TestAttributeValue(key) ? iAccess->GetSpecObject(key) : ZOVISpecObject_var();
}

// A new profile becomes the hole's: the hole its mechanical father, announced to the hole's model
// events, stored under the profile key (with attribute access).
void StoreProfile(ZOVBaseUnknown* iHole, const ZOVISpecObject_var& iProfile) {
  ZOVISpecObject_var hole(iHole);
  if (ZOVIMechanicalFeature_var mechanical{iProfile.get()}) mechanical->ChangeMechanicalFather(hole.get());
  // Listeners are told before the key is set below, so StoreProfile has not yet stored the new
  // profile while they run.
  if (ZOVIModelEvents_var events{iHole}) {
    ZOVCreate created(iProfile.get(), iHole);
    events->Dispatch(created);
  }
  if (ZOVISpecAttrAccess_var access{iHole})
    access->SetSpecObject(ZOVKeySetPym::GetKeyHoleProfile(), iProfile.get(), 0, 0);
}

}  // namespace

// Zeros go in first so that the outputs are defined even when the hole lacks the interface; the
// zero axis then makes ProfileFrame return false.
void ZOVPrtHoleAdapterExt::SketchAxes(ZOVMathPoint& oOrigin, ZOVMathDirection& oDirection, ZOVMathVector& oFirstAxis) const {
  oOrigin = ZOVMathPoint(0.0, 0.0, 0.0);
  oDirection = ZOVMathDirection(0.0, 0.0, 0.0);
  oFirstAxis = ZOVMathVector(0.0, 0.0, 0.0);
  if (ZOVIPrtHole_var priv{static_cast<ZOVBaseUnknown*>(_hole)}) priv->GetOriginAndSketchAxes(oOrigin, oDirection, oFirstAxis);
}

bool ZOVPrtHoleAdapterExt::ProfileFrame(ZOVMathPoint& oOrigin, ZOVMathVector& oDirection, ZOVMathVector& oSecond) const {
  ZOVMathDirection direction;
  ZOVMathVector axis;
  SketchAxes(oOrigin, direction, axis);
  oDirection = ZOVMathVector(direction);
  const ZOVMathVector n = oDirection ^ axis;
  const double norm = n.Norm();
  if (!(norm > 0.0)) return false;
  // The double cross product keeps the part of the axis that is perpendicular to the direction, at
  // unit length. Direction (0,0,1) with axis (1,0,1) gives n = (0,1,0) and a second vector of
  // (1,0,0). Parallel vectors have a zero product and were turned away above, with oSecond
  // unwritten.
  oSecond = (n / norm) ^ oDirection;
  return true;
}

void ZOVPrtHoleAdapterExt::GetOrCreateProfile(ZOVISpecObject_var& ioProfile) {
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(_hole));
  // The frame: the hole's origin, its direction and the first axis of its sketch.
  ZOVMathPoint origin;
  ZOVMathDirection direction;
  ZOVMathVector axis;
  SketchAxes(origin, direction, axis);
  double frame[3][3];
  origin.GetCoord(frame[0]);
  ZOVMathVector(direction).GetCoord(frame[1]);
  axis.GetCoord(frame[2]);

  // A stored profile takes precedence over the one passed in, which is kept only when nothing is
  // stored.
  if (access)
    if (ZOVISpecObject_var stored = StoredProfile(access)) ioProfile = stored;
  if (ioProfile) {
    // An existing wire only has its plane moved to the current frame; its points are left for the
    // caller to set.
    if (ZOVI2DWire_var wire{ioProfile.get()}) wire->SetPlane(frame[0], frame[1], frame[2]);
    return;
  }
  ZOVISpecObject_var spec(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVIPrtPrivateFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
  if (!factory) return;
  ioProfile = factory->CreateSkt2DWire(frame[0], frame[1], frame[2], 0);
  if (ioProfile) StoreProfile(static_cast<ZOVBaseUnknown*>(_hole), ioProfile);
}

void ZOVPrtHoleAdapterExt::UpdateSketchProfile(ZOVISpecObject_var& ioProfile, int& oExisted,
                                               std::vector<int>& oReportFlags, std::vector<ZOVRawCollint>& oReportLists) {
  oExisted = 0;
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVISpecObject_var spec(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVMathPoint origin;
  ZOVMathDirection direction;
  ZOVMathVector axis;
  SketchAxes(origin, direction, axis);
  ZOVISketchFactory_var sketches(spec ? spec->GetFeatContainer().get() : nullptr);
  if (ZOVISpecObject_var old = access ? StoredProfile(access) : ZOVISpecObject_var()) {
    oExisted = 1;
    ioProfile = old;
    ZOVISketch_var sketch(old.get());
    // A stored profile that is not a sketch is handed back as it is, with the report vectors not
    // filled.
    if (!sketch) return;
    {
      // The destructor closes the edition at the end of the block, also when a call in between
      // throws.
      struct Edition {
        ZOVISketch* sketch;
        ~Edition() {
          if (sketch->IsEditionOpen()) sketch->CloseEdition(0, 0);
        }
      } edition{sketch.get()};
      sketch->OpenEdition(0);
      ZOVListValZOVI2DWFGeometry_var curves;
      if (ZOVIPrtHole_var priv = ZOVIPrtHole_var(static_cast<ZOVBaseUnknown*>(_hole))) priv->GetProfileCurves(curves);
      // There are at least six slots: 2 curves give 6, 8 curves give 9.
      const size_t slots = (size_t)std::max(curves.Size(), 5) + 1;
      oReportFlags.assign(slots, 0);
      oReportLists.assign(slots, ZOVRawCollint());
      // Reports must be recorded while the old curves exist, since the next call deletes them;
      // DrawSketchProfile puts them on the new lines.
      _hole->RecordProfileReports(curves, oReportLists, oReportFlags);
      _hole->DeleteProfileElements(curves);
    }
    // The axis is set after the inner block, when the edition has been closed.
    sketch->SetAbsoluteAxis(origin, ZOVMathVector(direction), axis);
    return;
  }
  ZOVISketch_var made = sketches ? sketches->CreateSketch(origin, ZOVMathVector(direction), axis, 0) : ZOVISketch_var();
  if (!made) return;
  ioProfile = ZOVISpecObject_var(made.get());
  StoreProfile(static_cast<ZOVBaseUnknown*>(_hole), ioProfile);
}

void ZOVPrtHoleAdapterExt::DrawSketchProfile(ZOVISpecObject_var& oProfile, const std::vector<double>& iPoints) {
  int existed = 0;
  std::vector<int> flags;
  std::vector<ZOVRawCollint> lists;
  UpdateSketchProfile(oProfile, existed, flags, lists);
  ZOVISketch_var sketch(oProfile.get());
  ZOVI2DWFFactory_var draw(oProfile.get());
  if (!sketch || !draw) return;
  ZOVSkmRestrictedServices::KeepCurveOrientations(sketch);
  // Leaving the function by return or exception closes an open edition and allows logging again.
  struct Bracket {
    ZOVISketch* sketch;
    ~Bracket() {
      if (sketch->IsEditionOpen()) sketch->CloseEdition(0, 0);
      ZOVIExecLogEnv::LogAuthorized();
    }
  } bracket{sketch.get()};
  ZOVIExecLogEnv::LogForbidden();
  sketch->OpenEdition(0);
  // One chain of lines, each from the end point of the one before.
  const double threshold = ZOVToleranceServices(static_cast<ZOVBaseUnknown*>(_hole)).GetToleranceForDistances();
  ZOVI2DPoint_var end;
  size_t made = 0;
  // The points are flat coordinate pairs, so 8 numbers make 4 points and up to 3 lines; fewer than
  // 4 numbers draw nothing.
  for (size_t i = 0; i + 3 < iPoints.size(); i += 2) {
    const double* from = &iPoints[i];
    const double* to = &iPoints[i + 2];
    // Steps within the tolerance in both coordinates draw no line and do not advance the report
    // index.
    if (std::fabs(from[0] - to[0]) <= threshold && std::fabs(from[1] - to[1]) <= threshold) continue;
    ZOVISpecObject_var line = draw->CreateLine(from, to);
    ZOVI2DCurve_var curve(line.get());
    if (!curve) continue;
    // Sharing the previous line's end point joins the chain; the first line has none to share.
    if (end) curve->SetStartPoint(end, 0);
    curve->GetEndPoint(end);
    if (existed && made < flags.size() && flags[made])
      if (ZOVI2DGeomReport_var report = ZOVI2DGeomReport_var(line.get())) report->SetReport(lists[made]);
    ++made;
  }
  sketch->CloseEdition(0, 0);
}

void ZOVPrtHoleAdapterExt::BuildProfile(ZOVISpecObject_var& oProfile) {
  oProfile = NULL_var;
  const double pi = std::acos(-1.0);
  ZOVPrtHoleProfileInputs in;
  ZOVISpecObject_var limitObject;
  _hole->GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  ZOVIPrtHole_var priv(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVISpecObject_var endElement;
  // With -1 as the starting value, a hole without the private interface gets no closing point
  // below.
  in.endType = -1;
  if (priv) priv->GetEndLimitElement(in.endType, endElement);
  _hole->GetBottomType(in.bottomType);
  _hole->GetAnchorType(in.anchor);
  double diameter = 0.0;
  _hole->GetDiameter(diameter);
  in.r = diameter / 2.0;
  if (limit) {
    in.limitType = limit->GetLimitType();
    in.depth = limit->GetLength();
    double angle = 0.0;
    // The limit gives degrees and the profile needs radians: 120 becomes about 2.094.
    if (in.bottomType == 1 && limit->GetBottomAngle(angle) == S_OK) in.bottomAngle = angle * pi / 180.0;
  }
  // Without a configuration the level stays 0, which selects the sketch route.
  int level = 0, store = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(_hole), &store)) {
    level = config->GetModificationLevel(ModifHoleRelimit);
    config->Release();
  }
  // No command is logged while the profile is remade.
  struct Unlogged {
    Unlogged() { ZOVIExecLogEnv::LogForbidden(); }
    ~Unlogged() { ZOVIExecLogEnv::LogAuthorized(); }
  } unlogged;
  // A current hole whose stored profile is still a sketch cannot take the profile wire.
  if (level >= 101 && store == 1 && priv && ZOVIUpdateError_var(static_cast<ZOVBaseUnknown*>(_hole))) {
    ZOVISpecObject_var old;
    priv->GetHoleProfile(old);
    if (ZOVISketch_var(old.get())) ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp26"));
  }
  // Older holes compute the depth up to an element only when they did so when they were made.
  const bool oldUpTo = priv && priv->GetOldUpToFlag();
  const bool onElement = in.limitType == ZOVPrtLimitUpToPlane || in.limitType == ZOVPrtLimitUpToSurface;
  if ((level >= 3 || oldUpTo) && onElement && in.bottomType != 2) {
    double depth = in.depth;
    // If the computation fails, upTo is false, the limit's own length stays as depth and no apex
    // is added.
    in.upTo = SUCCEEDED(priv ? priv->ComputeUpToDepth(in.limitType, in.bottomType, depth)
                             : _hole->ComputeUpToDepth(in.limitType, in.bottomType, depth));
    if (in.upTo) in.depth = depth;
  }
  // This also runs for non-length limits that skipped the block above.
  if (in.limitType != ZOVPrtLimitLength) CorrectUpToDepth(in);

  in.legacy = level < 101;
  std::vector<double> points;
  ComputePoints(in, points);
  const bool apex = in.bottomType != 2 && (in.limitType == ZOVPrtLimitLength || (onElement && in.upTo));
  std::vector<double> profile;
  if (apex && points.size() >= 2) {
    // For a pointed bottom the apex lies radius / tan(half angle) beyond the first point. With a
    // first point of (20, 5) and 120 degrees, v = 5 / 1.732 = 2.89 and the apex is (22.89, 0).
    // Otherwise v is 0 and the apex is (20, 0).
    const double v = in.bottomType == 1 ? points[1] / TanOfHalf(in.bottomAngle) : 0.0;
    profile = {points[0] + v, 0.0};
  }
  profile.insert(profile.end(), points.begin(), points.end());
  // End type 0 drops the last point straight to the axis: (0, 5) is followed by (0, 0).
  if (in.endType == 0 && points.size() >= 2) {
    profile.push_back(points[points.size() - 2]);
    profile.push_back(0.0);
  }

  if (in.legacy) {
    DrawSketchProfile(oProfile, profile);
    return;
  }
  GetOrCreateProfile(oProfile);
  ZOVI2DWire_var wire(oProfile.get());
  // SetPoints takes a number of points, not of coordinates, and is called only with two points or
  // more.
  if (wire && profile.size() >= 4) wire->SetPoints((int)profile.size() / 2, profile.data(), apex ? 0 : 1);
}
