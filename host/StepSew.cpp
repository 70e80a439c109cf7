// The "sew_surface" and "align" steps: the current body closed by the skin of an element (a datum's
// name or a face { "face": P } of the current result; "surface" for a sew surface, "element" for an
// align) in place of "faces" (face points of the current result; the planar faces around them are
// extended to the skin), or cut by it when no face is given; the material on "side" 0 (where the
// skin's normal points) or 1 kept. An align replaces each face in turn. A "set" changes the side.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIPrtSewing.h"
#include "ZOVISewing.h"

namespace pymrecipe {

extern const StepKind kSewSurfaceStep;

namespace {

struct SewParams {
  ElementRef element;
  std::vector<ZOVMathPoint> faces;
  std::optional<int> side;
};

void ReadSide(const StepReader& r, const json& j, SewParams& p) {
  if (!j.contains("side")) return;
  const double side = r.Number(j["side"], "\"side\"");
  if (side != 0 && side != 1) r.Fail("\"side\" must be 0 or 1");
  p.side = static_cast<int>(side);
}

void ParseSew(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  const bool sew = ioStep.kind == &kSewSurfaceStep;
  ioStep.name = ioContext.Define(r, j[sew ? "sew_surface" : "align"], "the feature's name", ioStep);
  SewParams p;
  p.element = ioContext.Element(r, j, sew ? "surface" : "element");
  if (j.contains("faces")) p.faces = r.FacePoints(j["faces"], "faces");
  MergeRepeats(p.faces, PointKey);
  if (!sew && p.faces.empty()) r.Fail("an align needs \"faces\" to align");
  ReadSide(r, j, p);
  ioStep.data = std::move(p);
}

void ParseSewSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  SewParams p;
  ReadSide(r, j, p);
  ioStep.data = std::move(p);
}

void RunSew(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const SewParams& p = DataOf<SewParams>(iStep);
  const bool sew = iStep.kind == &kSewSurfaceStep;
  const char* role = sew ? "surface" : "element";
  ZOVISpecObject_var element = ioPart.SelectElement(iStep, p.element, role);
  // Faces are chosen on the result before the feature joins the part.
  std::vector<ZOVISpecObject_var> faces = ioPart.SelectFaces(iStep, p.faces, "faces");
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!element) {
    PartSession::Failed(e, "NoElement", std::string("its ") + role + " " + p.element.name + " was not made");
    return;
  }
  const bool made = ioPart.MakeFeature(e, iStep, iStep.kind->name, [&] {
    ZOVISpecObject_var feature = sew ? ioPart.Factory()->CreateSewSurface(element, p.side.value_or(0))
                                     : ioPart.Factory()->CreateAlign(element, p.side.value_or(0));
    for (const ZOVISpecObject_var& f : faces) {
      if (ZOVIPrtSewing_var s = ZOVIPrtSewing_var(feature.get())) s->AddRemoveFace(f);
      if (ZOVIPrtAlign_var a = ZOVIPrtAlign_var(feature.get())) a->AddRemoveFace(f);
    }
    return feature;
  });
  if (made) ioPart.Update(e);
}

void SetSew(PartSession&, Entry& ioEntry, const Step& iStep) {
  const SewParams& p = DataOf<SewParams>(iStep);
  ZOVISewing_var sewing(ioEntry.feature.get());
  ZOVIPrtAlign_var align(ioEntry.feature.get());
  if (!sewing && !align) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVISewing or ZOVIPrtAlign");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  if (!p.side) return;
  if (sewing) sewing->SetSplitType(*p.side);
  if (align) align->SetSplitType(*p.side);
}

}  // namespace

extern const StepKind kSewSurfaceStep{"sew_surface", {"surface", "faces", "side"}, &ParseSew, &RunSew,
                                      StepKind::kFeature, {"side"}, &ParseSewSet, &SetSew};
extern const StepKind kAlignStep{"align", {"element", "faces", "side"}, &ParseSew, &RunSew,
                                 StepKind::kFeature, {"side"}, &ParseSewSet, &SetSew};

}  // namespace pymrecipe
