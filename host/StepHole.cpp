// The "hole" step: a hole on the face of the current result nearest a point, the point projected
// on it. Its type, diameter, depth limit, bottom and counterbore or countersink are given by name
// and value; omitted values keep the factory's. A "set" changes the same values.
#include <cmath>
#include <optional>

#include "RecipeSteps.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVPrtLimitTypes.h"

namespace pymrecipe {

namespace {

struct HoleParams {
  ZOVMathPoint face;
  std::optional<int> type, limit, bottom;
  std::optional<double> diameter, depth, bottomAngle, cbDiameter, cbDepth, csDiameter, csAngle;
};

const char* const kTypes[] = {"simple", "tapered", "counterbored", "countersunk", "counterdrilled"};
const char* const kBottoms[] = {"flat", "v", "trimmed"};
// The limit types a hole takes without a limiting element.
const int kLimits[] = {ZOVPrtLimitLength, ZOVPrtLimitUpToNext, ZOVPrtLimitUpToLast, ZOVPrtLimitUpThruNext};

template <size_t N>
int Choice(const StepReader& r, const json& j, const char* iKey, const char* const (&iNames)[N]) {
  std::string list;
  for (size_t i = 0; i < N; ++i) {
    if (j.is_string() && j.get<std::string>() == iNames[i]) return (int)i;
    list += (i ? ", " : "") + std::string(iNames[i]);
  }
  r.Fail(std::string("\"") + iKey + "\" must be one of " + list);
}

int LimitCode(const StepReader& r, const json& j) {
  const int code = j.is_string() ? ZOVPrtLimitTypeOfRecipeName(j.get<std::string>().c_str()) : ZOVPrtLimitNone;
  std::string list;
  for (int c : kLimits) {
    if (c == code) return c;
    list += (list.empty() ? "" : ", ") + std::string(ZOVPrtLimitTypeRecipeName(c));
  }
  r.Fail("\"limit\" must be one of " + list);
}

// A length within the modeller's extent, above zero (or zero when iZero).
double Length(const StepReader& r, const json& j, const char* iKey, bool iZero) {
  const std::string what = std::string("\"") + iKey + "\"";
  const double d = r.Coordinate(j, what);
  if (d < 0 || (!iZero && d == 0)) r.Fail(what + (iZero ? " must not be negative" : " must be positive"));
  return d;
}

// An angle in degrees strictly between 0 and 180.
double Angle(const StepReader& r, const json& j, const char* iKey) {
  const std::string what = std::string("\"") + iKey + "\"";
  const double a = r.Number(j, what);
  if (a <= 0 || a >= 180) r.Fail(what + " must lie between 0 and 180 degrees");
  return a;
}

void ReadHole(const StepReader& r, const json& j, HoleParams& p) {
  if (j.contains("type")) p.type = Choice(r, j["type"], "type", kTypes);
  if (j.contains("limit")) p.limit = LimitCode(r, j["limit"]);
  if (j.contains("bottom")) p.bottom = Choice(r, j["bottom"], "bottom", kBottoms);
  if (j.contains("diameter")) p.diameter = Length(r, j["diameter"], "diameter", false);
  if (j.contains("depth")) p.depth = Length(r, j["depth"], "depth", false);
  if (j.contains("bottom_angle")) p.bottomAngle = Angle(r, j["bottom_angle"], "bottom_angle");
  if (j.contains("cb_diameter")) p.cbDiameter = Length(r, j["cb_diameter"], "cb_diameter", false);
  if (j.contains("cb_depth")) p.cbDepth = Length(r, j["cb_depth"], "cb_depth", true);
  if (j.contains("cs_diameter")) p.csDiameter = Length(r, j["cs_diameter"], "cs_diameter", false);
  if (j.contains("cs_angle")) p.csAngle = Angle(r, j["cs_angle"], "cs_angle");
}

void ParseHole(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["hole"], "the feature's name", ioStep);
  HoleParams p;
  if (!j.contains("face")) r.Fail("\"face\" is required: a point [x, y, z] on the hole's face");
  p.face = r.Point3(j["face"], "\"face\" point");
  ReadHole(r, j, p);
  ioStep.data = std::move(p);
}

void ParseHoleSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  HoleParams p;
  ReadHole(r, j, p);
  ioStep.data = std::move(p);
}

// Sets the given values, the type first (it replaces the counterbore or countersink).
void ApplyHole(Entry& e, const HoleParams& p) {
  ZOVINewHole_var hole(e.feature.get());
  if (!hole) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVINewHole");
    return;
  }
  ZOVTry {
    if (p.type) PartSession::Refused(e, hole->SetType(*p.type), "type", *p.type);
    if (p.diameter) PartSession::Refused(e, hole->SetDiameter(*p.diameter), "diameter", *p.diameter);
    if (p.limit) PartSession::Refused(e, hole->SetLimit(*p.limit, NULL_var), "limit", *p.limit);
    if (p.bottom) PartSession::Refused(e, hole->SetBottomType(*p.bottom), "bottom", *p.bottom);
    if (p.depth || p.bottomAngle) {
      ZOVISpecObject_var limitObject;
      hole->GetLimit(limitObject);
      ZOVIHoleLimit_var limit(limitObject.get());
      if (!limit) {
        PartSession::Refused(e, E_FAIL, p.depth ? "depth" : "bottom_angle");
      } else {
        if (p.depth) PartSession::Refused(e, limit->SetLength(*p.depth), "depth", *p.depth);
        if (p.bottomAngle) PartSession::Refused(e, limit->SetBottomAngle(*p.bottomAngle), "bottom_angle", *p.bottomAngle);
      }
    }
    if (p.cbDiameter || p.cbDepth) {
      ZOVICounterBoredHole_var cb(e.feature.get());
      if (p.cbDiameter)
        PartSession::Refused(e, cb ? cb->SetCounterBoredDiameter(*p.cbDiameter) : E_FAIL, "cb_diameter", *p.cbDiameter);
      if (p.cbDepth) PartSession::Refused(e, cb ? cb->SetCounterBoredDepth(*p.cbDepth) : E_FAIL, "cb_depth", *p.cbDepth);
    }
    if (p.csDiameter || p.csAngle) {
      ZOVICounterSunkHole_var cs(e.feature.get());
      // A diameter given sizes the countersink by its angle and diameter.
      if (p.csDiameter && cs) cs->SetCounterSunkMode(2);
      if (p.csDiameter)
        PartSession::Refused(e, cs ? cs->SetCounterSunkDiameter(*p.csDiameter) : E_FAIL, "cs_diameter", *p.csDiameter);
      if (p.csAngle) PartSession::Refused(e, cs ? cs->SetCounterSunkAngle(*p.csAngle) : E_FAIL, "cs_angle", *p.csAngle);
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunHole(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const HoleParams& p = DataOf<HoleParams>(iStep);
  if (ioPart.FailsForWantOfASolid(iStep, {PlaneRef{PlaneRef::kFace, {}, {}, {}, p.face}})) return;
  // The face is chosen on the result before the hole joins the part.
  ZOVISpecObject_var support = ioPart.SelectFace(iStep, p.face, "\"face\" point").reference;
  Entry& e = ioPart.Add(iStep, iStep.name);
  const bool made = ioPart.MakeFeature(e, iStep, "hole", [&] {
    return ioPart.Factory()->CreateHole(p.face, support, NULL_var, 0);
  });
  if (!made) return;
  ApplyHole(e, p);
  ioPart.Update(e);
}

void SetHole(PartSession&, Entry& ioEntry, const Step& iStep) {
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ApplyHole(ioEntry, DataOf<HoleParams>(iStep));
}

const std::set<std::string> kHoleKeys = {"type",         "diameter",    "depth",    "limit",       "bottom",
                                         "bottom_angle", "cb_diameter", "cb_depth", "cs_diameter", "cs_angle"};

std::set<std::string> WithFace(std::set<std::string> iKeys) {
  iKeys.insert("face");
  return iKeys;
}

}  // namespace

extern const StepKind kHoleStep{"hole",    WithFace(kHoleKeys), &ParseHole, &RunHole, StepKind::kFeature,
                                kHoleKeys, &ParseHoleSet,       &SetHole};

}  // namespace pymrecipe
