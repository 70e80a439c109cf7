// The "solid_combine" step: the common volume of two sketches, each extruded along its own
// direction (default its sketch's normal), added to the solid.
#include "RecipeSteps.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVISolidCombine.h"

namespace pymrecipe {

namespace {

// Index 0 holds "profile" and "direction", index 1 "profile2" and "direction2". An empty direction
// leaves the one the created feature already has.
struct SolidCombineParams {
  std::string profiles[2];
  std::optional<ZOVMathVector> directions[2];
};

// The second sketch goes through Named with the kSketch category, so its name is resolved while
// parsing; whether that sketch was really made is known only in RunSolidCombine.
void ParseSolidCombine(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  SolidCombineParams p;
  p.profiles[0] = ioContext.Profile(r, j, ioStep);
  if (!j.contains("profile2")) r.Fail("missing \"profile2\" (the second sketch)");
  p.profiles[1] = ioContext.Named(r, j["profile2"], "\"profile2\"", StepKind::kSketch, "sketch");
  for (int k = 0; k < 2; ++k) {
    const char* key = k == 0 ? "direction" : "direction2";
    if (j.contains(key)) p.directions[k] = r.Vector3(j[key], std::string("\"") + key + "\"");
  }
  ioStep.data = std::move(p);
}

// The entry is added before anything can fail, so each failure below has a place to be recorded.
void RunSolidCombine(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const SolidCombineParams& p = DataOf<SolidCombineParams>(iStep);
  Entry& e = ioPart.Add(iStep, iStep.name);
  const Entry* second = ioPart.Find(p.profiles[1]);
  // MakeOnProfile is given only the first sketch, so the second is checked here. If it has an
  // entry but failed, its own key is passed on; with no entry the key is "NoProfile".
  if (!second || !second->feature || !second->ok) {
    PartSession::Failed(e, second ? second->key : "NoProfile", "its sketch " + p.profiles[1] + " was not made");
    return;
  }
  ZOVIPrtFactory_var& factory = ioPart.Factory();
  const bool made = ioPart.MakeOnProfile(e, iStep, p.profiles[0], "solid combine", [&](const ZOVISpecObject_var& iSketch) {
    return factory->CreateSolidCombine(iSketch, second->feature);
  });
  if (!made) return;
  ZOVISolidCombine_var combine(e.feature.get());
  if (!combine) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVISolidCombine");
    return;
  }
  ZOVTry {
    for (int k = 0; k < 2; ++k) {
      if (!p.directions[k]) continue;
      ZOVISpecObject_var direction;
      k == 0 ? combine->GetFirstComponentDirection(direction) : combine->GetSecondComponentDirection(direction);
      ZOVIPrtAxis1_var axis(direction.get());
      // A direction without a ZOVIPrtAxis1 counts as E_FAIL and so takes the same path as a
      // refused SetDirection, under the key the user wrote.
      PartSession::Refused(e, axis ? axis->SetDirection(*p.directions[k]) : E_FAIL, k == 0 ? "direction" : "direction2");
    }
  }
  // An error here is recorded as a failed setting of an existing feature, and the update still
  // follows.
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
  ioPart.Update(e);
}

}  // namespace

extern const StepKind kSolidCombineStep{"solid_combine", {"profile", "profile2", "direction", "direction2"},
                                        &ParseSolidCombine, &RunSolidCombine, StepKind::kFeature};

}  // namespace pymrecipe
