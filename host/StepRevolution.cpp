// The "shaft" and "groove" steps: a sketch revolved about an axis between two angles or up to planes
// through the axis, full or thin, and what "set" changes on them.
#include <cmath>

#include "RecipeSteps.h"
#include "ZOVIGroove.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIShaft.h"
#include "ZOVPrtLimitTypes.h"

namespace pymrecipe {

extern const StepKind kShaftStep;

namespace {

// One limit of the revolution (kept in its limit sub-feature; the switch prt_revol_upto).
struct RevolLimit {
  std::optional<int> type;
  std::optional<PlaneRef> upTo;
  std::optional<double> offset;  // degrees beyond the element
};

// The limit types a revolution takes by name.
constexpr int kRevolLimitTypes[] = {ZOVPrtLimitLength, ZOVPrtLimitUpToPlane, ZOVPrtLimitUpToSurface};

// What later steps know of a shaft or groove: the types of its end and start limits.
struct RevolLimitTypes {
  int types[2] = {ZOVPrtLimitLength, ZOVPrtLimitLength};
};

// The parameters of a shaft or groove, at creation or in a "set" step; unset: left as it is.
struct RevolParams {
  std::string profile;                // at creation: the sketch revolved
  std::optional<double> angle, angle2;  // end and start angles (degrees)
  std::optional<bool> reverseAxis;
  RevolLimit limits[2];  // the end ("type", "up_to", "offset") and the start ("type2", ...)
  int limitTypes[2] = {ZOVPrtLimitLength, ZOVPrtLimitLength};  // once the step is done
  ThinKeys thinKeys;
  std::optional<ZOVMathPoint> axisEdge;  // the axis: the edge of the current result nearest the point
};

std::string RevolLimitTypeList() {
  std::string list;
  for (int code : kRevolLimitTypes) list += (list.empty() ? "" : ", ") + std::string(ZOVPrtLimitTypeRecipeName(code));
  return list;
}

// Reads the revolution parameters present (other keys are the caller's business).
void ReadRevol(const StepReader& r, const json& j, RevolParams& oParams) {
  for (const char* k : {"angle", "angle2"}) {
    if (!j.contains(k)) continue;
    const double a = r.Number(j[k], std::string("\"") + k + "\"");
    if (std::fabs(a) > 360.0) r.Fail(std::string("\"") + k + "\" must lie within [-360, 360] degrees");
    (k[5] ? oParams.angle2 : oParams.angle) = a;
  }
  if (j.contains("reverse_axis")) oParams.reverseAxis = r.Bool(j["reverse_axis"], "\"reverse_axis\"");
  for (int i = 0; i < 2; ++i) {
    const std::string suffix = i == 0 ? "" : "2";
    const std::string type = "type" + suffix, upTo = "up_to" + suffix, offset = "offset" + suffix;
    RevolLimit& l = oParams.limits[i];
    if (j.contains(type)) {
      const int code = j[type].is_string() ? ZOVPrtLimitTypeOfRecipeName(j[type].get<std::string>().c_str()) : -1;
      bool known = false;
      for (int c : kRevolLimitTypes) known = known || c == code;
      if (!known) r.Fail("\"" + type + "\" must be one of " + RevolLimitTypeList());
      l.type = code;
    }
    if (j.contains(upTo)) l.upTo = r.Plane(j[upTo], "\"" + upTo + "\"");
    if (j.contains(offset)) {
      l.offset = r.Number(j[offset], "\"" + offset + "\"");
      if (std::fabs(*l.offset) >= 360.0) r.Fail("\"" + offset + "\" must lie within (-360, 360) degrees");
    }
  }
  ReadThinKeys(r, j, oParams.thinKeys);
  if (j.contains("axis")) {
    const json& a = j["axis"];
    if (!a.is_object() || a.size() != 1 || !a.contains("edge"))
      r.Fail("\"axis\" must be an edge { \"edge\": [x, y, z] }");
    oParams.axisEdge = r.Point3(a["edge"], "\"axis\" edge point");
  }
}

// The limit types after the step (ioTypes: before it); an element needs a limit type that takes one.
void SettleRevolLimits(const StepReader& r, RevolParams& ioParams, RevolLimitTypes& ioTypes) {
  for (int i = 0; i < 2; ++i) {
    const RevolLimit& l = ioParams.limits[i];
    if (l.type) ioTypes.types[i] = *l.type;
    const std::string upTo = i == 0 ? "\"up_to\"" : "\"up_to2\"";
    if (l.upTo && ioTypes.types[i] == ZOVPrtLimitLength)
      r.Fail(upTo + " needs the type up_to_plane or up_to_surface (the limit's type is dimension)");
    if (l.upTo && ioTypes.types[i] == ZOVPrtLimitUpToSurface && l.upTo->kind != PlaneRef::kFace)
      r.Fail(upTo + " of an up_to_surface limit must be a face");
    ioParams.limitTypes[i] = ioTypes.types[i];
  }
}

void ParseRevol(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  RevolParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  ReadRevol(r, j, p);
  RevolLimitTypes types;
  SettleRevolLimits(r, p, types);
  ioContext.Own().state = types;
  ioStep.data = std::move(p);
}

void ParseRevolSet(ParseContext&, const StepReader& r, const json& j, ParseContext::Defined& ioTarget, Step& ioStep) {
  RevolParams p;
  ReadRevol(r, j, p);
  SettleRevolLimits(r, p, std::any_cast<RevolLimitTypes&>(ioTarget.state));
  ioStep.data = std::move(p);
}

ZOVIRevol_var RevolOf(const Entry& e) {
  if (e.kind == &kShaftStep) return ZOVIRevol_var(ZOVIShaft_var(e.feature.get()).get());
  return ZOVIRevol_var(ZOVIGroove_var(e.feature.get()).get());
}

// The references the step selects on the current result (before iBefore): limiting elements and
// the axis edge.
struct RevolSelections {
  ZOVISpecObject_var upTo[2];
  ZOVISpecObject_var axis;
};

RevolSelections Select(PartSession& ioPart, const Step& iStep, const RevolParams& p, const Entry* iBefore) {
  RevolSelections s;
  for (int i = 0; i < 2; ++i)
    if (p.limits[i].upTo)
      s.upTo[i] = ioPart.LimitElement(iStep, *p.limits[i].upTo, p.limitTypes[i] == ZOVPrtLimitUpToPlane,
                                      i == 0 ? "\"up_to\"" : "\"up_to2\"", iBefore);
  if (p.axisEdge) s.axis = ioPart.SelectEdge(iStep, *p.axisEdge, "\"axis\" edge point", iBefore);
  return s;
}

void ApplyRevol(Entry& e, const RevolParams& p, const RevolSelections& iSelected) {
  ZOVIRevol_var revol = RevolOf(e);
  if (!revol) {
    PartSession::SettingFailed(e, "NoInterface", e.kind == &kShaftStep ? "the feature answers no ZOVIShaft"
                                                                         : "the feature answers no ZOVIGroove");
    return;
  }
  e.setKey.clear();
  e.setMessage.clear();
  ZOVTry {
    if (iSelected.axis) PartSession::Refused(e, revol->SetAxisElement(iSelected.axis), "axis");
    const bool limitKeys = p.limits[0].type || p.limits[1].type || p.limits[0].offset || p.limits[1].offset;
    if (limitKeys && (!revol->GetEndLimit() || !revol->GetStartLimit()))
      PartSession::SettingFailed(e, "NoLimits", "the revolution keeps no limits (the switch prt_revol_upto is not set)");
    for (int i = 0; i < 2; ++i) {
      const RevolLimit& l = p.limits[i];
      const bool end = i == 0;
      if (l.type) PartSession::Refused(e, end ? revol->SetEndLimitType(*l.type) : revol->SetStartLimitType(*l.type),
                                       end ? "type" : "type2");
      if (iSelected.upTo[i])
        PartSession::Refused(e, end ? revol->SetEndLimitElement(iSelected.upTo[i])
                                    : revol->SetStartLimitElement(iSelected.upTo[i]),
                             end ? "up_to" : "up_to2");
      if (l.offset)
        PartSession::Refused(e, end ? revol->SetEndOffset(*l.offset) : revol->SetStartOffset(*l.offset),
                             end ? "offset" : "offset2", *l.offset);
    }
    if (p.angle) PartSession::Refused(e, revol->SetEndAngle(*p.angle), "angle", *p.angle);
    if (p.angle2) PartSession::Refused(e, revol->SetStartAngle(*p.angle2), "angle2", *p.angle2);
    if (p.reverseAxis && *p.reverseAxis != e.reversed) {
      ZOVIPrtAxis1_var axisFeature(revol->GetAxis().get());
      if (!PartSession::Refused(e, axisFeature ? axisFeature->Reverse() : E_FAIL, "reverse_axis"))
        e.reversed = *p.reverseAxis;
    }
    ApplyThinKeys(e, revol.get(), p.thinKeys);
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunRevol(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const RevolParams& p = DataOf<RevolParams>(iStep);
  const bool shaft = iStep.kind == &kShaftStep;
  if (ioPart.FailsForWantOfASolid(iStep, {p.limits[0].upTo, p.limits[1].upTo})) return;
  // Faces and edges are chosen on the result before the new feature joins the part.
  const RevolSelections selected = Select(ioPart, iStep, p, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtFactory_var& factory = ioPart.Factory();
  const bool made = ioPart.MakeOnProfile(e, iStep, p.profile, shaft ? "shaft" : "groove",
                                         [&](const ZOVISpecObject_var& iSketch) {
                                           return shaft ? factory->CreateShaft(iSketch) : factory->CreateGroove(iSketch);
                                         });
  if (!made) return;
  // The axis follows the sketch's own axis until the recipe says otherwise.
  ZOVIRevol_var revol = RevolOf(e);
  ZOVISketch_var sketch(revol ? revol->GetSketch().get() : nullptr);
  ZOVISpecObject_var axis;
  if (!selected.axis && sketch && SUCCEEDED(sketch->GetAxis(axis)) && axis) revol->SetAxisElement(axis);
  ApplyRevol(e, p, selected);
  ioPart.Update(e);
}

void SetRevol(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const RevolParams& p = DataOf<RevolParams>(iStep);
  // Faces and edges are chosen on the result entering the feature.
  ApplyRevol(ioEntry, p, Select(ioPart, iStep, p, &ioEntry));
}

const std::set<std::string> kRevolKeys = {"angle",  "angle2",  "reverse_axis", "type", "type2",         "up_to",
                                          "up_to2", "offset",  "offset2",      "thin", "neutral_fiber", "merge_ends",
                                          "axis"};

std::set<std::string> WithProfile(std::set<std::string> iKeys) {
  iKeys.insert("profile");
  return iKeys;
}

}  // namespace

extern const StepKind kShaftStep{"shaft", WithProfile(kRevolKeys), &ParseRevol, &RunRevol, StepKind::kFeature,
                                 kRevolKeys, &ParseRevolSet, &SetRevol};
extern const StepKind kGrooveStep{"groove", WithProfile(kRevolKeys), &ParseRevol, &RunRevol, StepKind::kFeature,
                                  kRevolKeys, &ParseRevolSet, &SetRevol};

}  // namespace pymrecipe
