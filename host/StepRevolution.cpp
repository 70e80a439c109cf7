// The "shaft" and "groove" steps: a sketch revolved about its axis between two angles, and what
// "set" changes on them.
#include <cmath>

#include "RecipeSteps.h"
#include "ZOVIGroove.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIShaft.h"

namespace pymrecipe {

extern const StepKind kShaftStep;

namespace {

// The parameters of a shaft or groove, at creation or in a "set" step; unset: left as it is.
struct RevolParams {
  std::string profile;                // at creation: the sketch revolved
  std::optional<double> angle, angle2;  // end and start angles (degrees)
  std::optional<bool> reverseAxis;
};

// Reads the revolution parameters present (other keys are the caller's business).
void ReadRevol(const StepReader& r, const json& j, RevolParams& oParams) {
  for (const char* k : {"angle", "angle2"}) {
    if (!j.contains(k)) continue;
    const double a = r.Number(j[k], std::string("\"") + k + "\"");
    if (std::fabs(a) > 360.0) r.Fail(std::string("\"") + k + "\" must lie within [-360, 360] degrees");
    (k[5] ? oParams.angle2 : oParams.angle) = a;
  }
  if (j.contains("reverse_axis")) oParams.reverseAxis = r.Bool(j["reverse_axis"], "\"reverse_axis\"");
}

void ParseRevol(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  RevolParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  ReadRevol(r, j, p);
  ioStep.data = std::move(p);
}

void ParseRevolSet(ParseContext&, const StepReader& r, const json& j, ParseContext::Defined&, Step& ioStep) {
  RevolParams p;
  ReadRevol(r, j, p);
  ioStep.data = std::move(p);
}

ZOVIRevol_var RevolOf(const Entry& e) {
  if (e.kind == &kShaftStep) return ZOVIRevol_var(ZOVIShaft_var(e.feature.get()).get());
  return ZOVIRevol_var(ZOVIGroove_var(e.feature.get()).get());
}

void ApplyRevol(Entry& e, const RevolParams& p) {
  ZOVIRevol_var revol = RevolOf(e);
  if (!revol) {
    PartSession::SettingFailed(e, "NoInterface", e.kind == &kShaftStep ? "the feature answers no ZOVIShaft"
                                                                         : "the feature answers no ZOVIGroove");
    return;
  }
  e.setKey.clear();
  e.setMessage.clear();
  ZOVTry {
    if (p.angle) PartSession::Refused(e, revol->SetEndAngle(*p.angle), "angle", *p.angle);
    if (p.angle2) PartSession::Refused(e, revol->SetStartAngle(*p.angle2), "angle2", *p.angle2);
    if (p.reverseAxis && *p.reverseAxis != e.reversed) {
      ZOVIPrtAxis1_var axisFeature(revol->GetAxis().get());
      if (!PartSession::Refused(e, axisFeature ? axisFeature->Reverse() : E_FAIL, "reverse_axis"))
        e.reversed = *p.reverseAxis;
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunRevol(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const RevolParams& p = DataOf<RevolParams>(iStep);
  const bool shaft = iStep.kind == &kShaftStep;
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
  if (sketch && SUCCEEDED(sketch->GetAxis(axis)) && axis) revol->SetAxisElement(axis);
  ApplyRevol(e, p);
  ioPart.Update(e);
}

void SetRevol(PartSession&, Entry& ioEntry, const Step& iStep) { ApplyRevol(ioEntry, DataOf<RevolParams>(iStep)); }

const std::set<std::string> kRevolKeys = {"angle", "angle2", "reverse_axis"};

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
