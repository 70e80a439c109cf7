// The "scaling" step: the current body scaled by "ratio" about a reference point, or stretched by it
// along the normal of a reference plane; the "reference" is a datum's name or a face { "face": P }
// (a planar face gives its plane). A "set" changes the ratio.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIScaling.h"

namespace pymrecipe {

namespace {

struct ScalingParams {
  ElementRef reference;
  std::optional<double> ratio;
};

void ReadRatio(const StepReader& r, const json& j, ScalingParams& p) {
  if (!j.contains("ratio")) return;
  p.ratio = r.Coordinate(j["ratio"], "\"ratio\"");
  if (*p.ratio == 0.0) r.Fail("\"ratio\" must not be 0");
}

void ParseScaling(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["scaling"], "the feature's name", ioStep);
  ScalingParams p;
  p.reference = ioContext.Element(r, j, "reference");
  if (!j.contains("ratio")) r.Fail("missing \"ratio\"");
  ReadRatio(r, j, p);
  ioStep.data = p;
}

void ParseScalingSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  ScalingParams p;
  ReadRatio(r, j, p);
  ioStep.data = p;
}

void RunScaling(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ScalingParams& p = DataOf<ScalingParams>(iStep);
  ZOVISpecObject_var reference = ioPart.SelectElement(iStep, p.reference, "reference");
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!reference) {
    PartSession::Failed(e, "NoElement", "its reference " + p.reference.name + " was not made");
    return;
  }
  if (ioPart.MakeFeature(e, iStep, "scaling", [&] { return ioPart.Factory()->CreateScaling(reference, *p.ratio); }))
    ioPart.Update(e);
}

void SetScaling(PartSession&, Entry& ioEntry, const Step& iStep) {
  const ScalingParams& p = DataOf<ScalingParams>(iStep);
  ZOVIScaling_var scaling(ioEntry.feature.get());
  if (!scaling) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIScaling");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  if (p.ratio) scaling->SetFactor(*p.ratio);
}

}  // namespace

extern const StepKind kScalingStep{"scaling", {"reference", "ratio"}, &ParseScaling, &RunScaling,
                                   StepKind::kFeature, {"ratio"}, &ParseScalingSet, &SetScaling};

}  // namespace pymrecipe
