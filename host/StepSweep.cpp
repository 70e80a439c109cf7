// The "rib" and "slot" steps: a sketch swept along a center curve (another sketch), full or thin,
// the profile kept where it is drawn or moved to the start of each wire of the path, and what
// "set" changes on them.
#include "RecipeSteps.h"
#include "ZOVIPrtSweep.h"
#include "ZOVIRib.h"
#include "ZOVISlot.h"
#include "ZOVPrtStartUpNames.h"

namespace pymrecipe {

extern const StepKind kRibStep;

namespace {

// The parameters of a rib or slot, at creation or in a "set" step; unset: left as it is.
struct SweepParams {
  std::string profile, centerCurve;  // at creation: the sketch swept and the sketch it follows
  ThinKeys thinKeys;
  std::optional<ZOVMathVector> direction;  // the pulling direction kept as the section's binormal
  std::optional<ZOVMathPoint> support;     // a point of the face of the body before the sweep
  // The profile moved to the path: its plane across each wire's start, its y axis along the anchor
  // (the direction, or the support's normal), each flag reversing what its name says.
  std::optional<bool> moveToPath, reverseAnchor, reverseProfileNormal;
  // The limits, [0] "type" (the end) and [1] "type2" (the start): 0 none, 1 up to the next face.
  std::optional<int> limitTypes[2];
};

const char* const kSweepLimitNames[] = {"none", "up_to_next"};

void ReadSweep(const StepReader& r, const json& j, SweepParams& oParams) {
  ReadThinKeys(r, j, oParams.thinKeys);
  if (j.contains("direction")) oParams.direction = r.Vector3(j["direction"], "\"direction\"");
  if (j.contains("support")) oParams.support = r.FacePoint(j["support"], "\"support\"");
  const std::pair<const char*, std::optional<bool>*> flags[] = {{"move_profile_to_path", &oParams.moveToPath},
                                                                {"reverse_anchor", &oParams.reverseAnchor},
                                                                {"reverse_profile_normal", &oParams.reverseProfileNormal}};
  for (const auto& f : flags)
    if (j.contains(f.first)) *f.second = r.Bool(j[f.first], std::string("\"") + f.first + "\"");
  const char* limitKeys[2] = {"type", "type2"};
  for (int k = 0; k < 2; ++k) {
    if (!j.contains(limitKeys[k])) continue;
    const json& v = j[limitKeys[k]];
    for (int code = 0; code < 2 && !oParams.limitTypes[k]; ++code)
      if (v.is_string() && v.get<std::string>() == kSweepLimitNames[code]) oParams.limitTypes[k] = code;
    if (!oParams.limitTypes[k]) r.Fail(std::string("\"") + limitKeys[k] + "\" must be one of none, up_to_next");
  }
}

// The flag set to the value asked for (the sweep only inverts it).
HRESULT SetFlag(ZOVIPrtSweep* iSweep, HRESULT (ZOVIPrtSweep::*iGet)(bool&), HRESULT (ZOVIPrtSweep::*iInvert)(),
                bool iValue) {
  bool current = false;
  HRESULT rc = (iSweep->*iGet)(current);
  return FAILED(rc) || current == iValue ? rc : (iSweep->*iInvert)();
}

void ParseSweep(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  SweepParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  if (!j.contains("center_curve")) r.Fail("missing \"center_curve\" (the sketch swept along)");
  p.centerCurve = ioContext.Named(r, j["center_curve"], "\"center_curve\"", StepKind::kSketch, "sketch");
  ReadSweep(r, j, p);
  ioStep.data = std::move(p);
}

void ParseSweepSet(ParseContext&, const StepReader& r, const json& j, ParseContext::Defined&, Step& ioStep) {
  SweepParams p;
  ReadSweep(r, j, p);
  ioStep.data = std::move(p);
}

ZOVISweep_var SweepOf(const Entry& e) {
  if (e.kind == &kRibStep) return ZOVISweep_var(ZOVIRib_var(e.feature.get()).get());
  return ZOVISweep_var(ZOVISlot_var(e.feature.get()).get());
}

void ApplySweep(PartSession& ioPart, Entry& e, const Step& iStep, const SweepParams& p) {
  ZOVISweep_var sweep = SweepOf(e);
  if (!sweep) {
    PartSession::SettingFailed(e, "NoInterface", e.kind == &kRibStep ? "the feature answers no ZOVIRib"
                                                                       : "the feature answers no ZOVISlot");
    return;
  }
  e.setKey.clear();
  e.setMessage.clear();
  ZOVTry {
    ApplyThinKeys(e, sweep.get(), p.thinKeys);
    if (p.direction) PartSession::Refused(e, sweep->SetDirection(*p.direction), "direction");
    if (p.support)
      PartSession::Refused(e, sweep->SetSupport(ioPart.SelectFace(iStep, *p.support, "\"support\" face point", &e).reference),
                           "support");
    for (int k = 0; k < 2; ++k)
      if (p.limitTypes[k])
        PartSession::Refused(e, sweep->SetLimitType(k == 0 ? 1 : 2, *p.limitTypes[k] == 0 ? strNone : strUpToNext),
                             k == 0 ? "type" : "type2");
    ZOVIPrtSweep_var services(sweep.get());
    if (services && p.moveToPath) PartSession::Refused(e, services->SetMoveProfileToPath(*p.moveToPath), "move_profile_to_path");
    if (services && p.reverseAnchor)
      PartSession::Refused(e, SetFlag(services.get(), &ZOVIPrtSweep::GetAnchorDirReversed, &ZOVIPrtSweep::InvertAnchorDirection,
                                      *p.reverseAnchor), "reverse_anchor");
    if (services && p.reverseProfileNormal)
      PartSession::Refused(e, SetFlag(services.get(), &ZOVIPrtSweep::GetProfileNormalReversed,
                                      &ZOVIPrtSweep::InvertProfileNormal, *p.reverseProfileNormal),
                           "reverse_profile_normal");
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunSweep(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const SweepParams& p = DataOf<SweepParams>(iStep);
  const bool rib = iStep.kind == &kRibStep;
  Entry& e = ioPart.Add(iStep, iStep.name);
  const Entry* curve = ioPart.Find(p.centerCurve);
  if (!curve || !curve->feature || !curve->ok) {
    PartSession::Failed(e, curve ? curve->key : "NoProfile", "its center curve " + p.centerCurve + " was not made");
    return;
  }
  ZOVIPrtFactory_var& factory = ioPart.Factory();
  const bool made = ioPart.MakeOnProfile(e, iStep, p.profile, rib ? "rib" : "slot", [&](const ZOVISpecObject_var& iSketch) {
    return rib ? factory->CreateRib(iSketch, curve->feature) : factory->CreateSlot(iSketch, curve->feature);
  });
  if (!made) return;
  ApplySweep(ioPart, e, iStep, p);
  ioPart.Update(e);
}

void SetSweep(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  ApplySweep(ioPart, ioEntry, iStep, DataOf<SweepParams>(iStep));
}

const std::set<std::string> kSweepKeys = {"thin",    "neutral_fiber",        "merge_ends",     "direction",
                                          "support", "move_profile_to_path", "reverse_anchor", "reverse_profile_normal",
                                          "type",    "type2"};

std::set<std::string> WithInputs(std::set<std::string> iKeys) {
  iKeys.insert("profile");
  iKeys.insert("center_curve");
  return iKeys;
}

}  // namespace

extern const StepKind kRibStep{"rib", WithInputs(kSweepKeys), &ParseSweep, &RunSweep, StepKind::kFeature,
                               kSweepKeys, &ParseSweepSet, &SetSweep};
extern const StepKind kSlotStep{"slot", WithInputs(kSweepKeys), &ParseSweep, &RunSweep, StepKind::kFeature,
                                kSweepKeys, &ParseSweepSet, &SetSweep};

}  // namespace pymrecipe
