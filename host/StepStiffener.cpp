// The "stiffener" step: a web from an open sketch, closed against the solid. "mode" "from_side" (the
// thickness along the sketch's normal, the sketch closed against the solid on the side the solid
// lies) or "from_top" (the sketch extruded along its normal down to the solid, the thickness across
// it; the depth direction taken from where the solid lies); "thickness", "thickness2" (the second
// thin thickness from the top), "symmetric", "reverse_depth". "set" takes the same keys.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVIStiffener.h"

namespace pymrecipe {

namespace {

struct StiffenerParams {
  std::string profile;
  std::optional<int> mode;
  std::optional<double> thickness, thickness2;
  std::optional<bool> symmetric, reverseDepth;
};

void ReadStiffener(const StepReader& r, const json& j, StiffenerParams& p) {
  if (j.contains("mode")) {
    const std::string mode = r.Name(j["mode"], "\"mode\"");
    if (mode != "from_side" && mode != "from_top") r.Fail("\"mode\" must be \"from_side\" or \"from_top\"");
    p.mode = mode == "from_top" ? 1 : 0;
  }
  if (j.contains("thickness")) p.thickness = r.Coordinate(j["thickness"], "\"thickness\"");
  if (j.contains("thickness2")) p.thickness2 = r.Coordinate(j["thickness2"], "\"thickness2\"");
  if (j.contains("symmetric")) p.symmetric = r.Bool(j["symmetric"], "\"symmetric\"");
  if (j.contains("reverse_depth")) p.reverseDepth = r.Bool(j["reverse_depth"], "\"reverse_depth\"");
}

void ParseStiffener(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  StiffenerParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  ReadStiffener(r, j, p);
  ioStep.data = std::move(p);
}

void ParseStiffenerSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  StiffenerParams p;
  ReadStiffener(r, j, p);
  ioStep.data = std::move(p);
}

// The values given, onto the feature; a refused one is told by the next update.
void ApplyStiffener(Entry& e, const StiffenerParams& p) {
  ZOVIStiffener_var stiffener(e.feature.get());
  ZOVIPrtStiffener_var prtStiffener(e.feature.get());
  if (!stiffener || !prtStiffener) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVIStiffener");
    return;
  }
  ZOVTry {
    if (p.thickness) PartSession::Refused(e, stiffener->SetThickness(*p.thickness), "thickness", *p.thickness);
    if (p.thickness2) PartSession::Refused(e, stiffener->SetThicknessTop(*p.thickness2), "thickness2", *p.thickness2);
    if (p.symmetric) PartSession::Refused(e, stiffener->SetSym(*p.symmetric ? 1 : 0), "symmetric");
    if (p.mode) {
      PartSession::Refused(e, stiffener->SetStiffenerMode(*p.mode), "mode");
      if (*p.mode == 1) prtStiffener->UpdateDepthDirectionFromBody();
    }
    if (p.reverseDepth && *p.reverseDepth) {
      const int depth = stiffener->GetDepthDirection();
      PartSession::Refused(e, stiffener->SetDepthDirection(depth < 0 ? 1 : -1), "reverse_depth");
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunStiffener(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const StiffenerParams& p = DataOf<StiffenerParams>(iStep);
  Entry& e = ioPart.Add(iStep, iStep.name);
  const bool made = ioPart.MakeOnProfile(e, iStep, p.profile, "stiffener", [&](const ZOVISpecObject_var& iSketch) {
    return ioPart.Factory()->CreateStiffener(iSketch);
  });
  if (!made) return;
  ApplyStiffener(e, p);
  ioPart.Update(e);
}

void SetStiffener(PartSession&, Entry& ioEntry, const Step& iStep) {
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ApplyStiffener(ioEntry, DataOf<StiffenerParams>(iStep));
}

const std::set<std::string> kStiffenerKeys = {"thickness", "thickness2", "mode", "symmetric", "reverse_depth"};

std::set<std::string> WithProfile(std::set<std::string> iKeys) {
  iKeys.insert("profile");
  return iKeys;
}

}  // namespace

extern const StepKind kStiffenerStep{"stiffener",       WithProfile(kStiffenerKeys), &ParseStiffener, &RunStiffener,
                                     StepKind::kFeature, kStiffenerKeys,             &ParseStiffenerSet,
                                     &SetStiffener};

}  // namespace pymrecipe
