// The "fillet" step: edges, and faces' edges, of the current body rounded at one radius along
// their tangent chains (or only as given: "minimal"), kept edges left sharp. A "set" changes the
// radius and the propagation, adds and removes objects and adds kept edges. Points select on the
// fillet's input.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIEdgeFillet.h"

namespace pymrecipe {

namespace {

struct FilletParams {
  std::optional<double> radius;
  std::optional<int> propagation;  // 0 tangency, 1 minimal
  std::optional<std::vector<Pick>> objects, add, remove, keep;
};

void ReadFillet(const StepReader& r, const json& j, FilletParams& p) {
  if (j.contains("radius")) {
    p.radius = r.Coordinate(j["radius"], "\"radius\"");
    if (*p.radius <= 0) r.Fail("\"radius\" must be above 0");
  }
  if (j.contains("propagation")) {
    const json& v = j["propagation"];
    if (v == "tangency") p.propagation = 0;
    else if (v == "minimal") p.propagation = 1;
    else r.Fail("\"propagation\" must be \"tangency\" or \"minimal\"");
  }
  if (j.contains("objects")) p.objects = ReadPicks(r, j["objects"], "objects", true);
  if (j.contains("add")) p.add = ReadPicks(r, j["add"], "add", true);
  if (j.contains("remove")) p.remove = ReadPicks(r, j["remove"], "remove", true);
  if (j.contains("keep")) p.keep = ReadPicks(r, j["keep"], "keep", false);
}

void ParseFillet(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["fillet"], "the feature's name", ioStep);
  FilletParams p;
  ReadFillet(r, j, p);
  if (!p.radius) r.Fail("\"radius\" is missing");
  ioStep.data = std::move(p);
}

void ParseFilletSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  FilletParams p;
  ReadFillet(r, j, p);
  ioStep.data = std::move(p);
}

void RunFillet(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const FilletParams& p = DataOf<FilletParams>(iStep);
  // Objects are chosen on the result before the fillet joins the part.
  ZOVListValZOVISpecObject_var objects = SelectPicks(ioPart, iStep, p.objects, "objects", nullptr);
  ZOVListValZOVISpecObject_var keep = SelectPicks(ioPart, iStep, p.keep, "keep", nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  const bool made = ioPart.MakeFeature(e, iStep, "fillet", [&] {
    return ioPart.Factory()->CreateSolidFillet(&objects, p.propagation.value_or(0), *p.radius, p.keep ? &keep : nullptr,
                                               ZOVISpecObject_var());
  });
  if (made) ioPart.Update(e);
}

void SetFillet(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const FilletParams& p = DataOf<FilletParams>(iStep);
  ZOVIEdgeFillet_var fillet(ioEntry.feature.get());
  if (!fillet) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIEdgeFillet");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ZOVListValZOVISpecObject_var add = SelectPicks(ioPart, iStep, p.add, "add", &ioEntry);
  ZOVListValZOVISpecObject_var remove = SelectPicks(ioPart, iStep, p.remove, "remove", &ioEntry);
  ZOVListValZOVISpecObject_var keep = SelectPicks(ioPart, iStep, p.keep, "keep", &ioEntry);
  ZOVTry {
    if (p.remove && remove.Size()) fillet->RemoveEdges(remove);
    if (p.add && add.Size()) fillet->AddObjectsToFillet(add);
    if (p.keep && keep.Size()) fillet->AddKeepEdges(keep);
    if (p.radius) PartSession::Refused(ioEntry, fillet->SetRadius(*p.radius), "radius", *p.radius);
    if (p.propagation) PartSession::Refused(ioEntry, fillet->SetPropagation(*p.propagation), "propagation");
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kFilletStep{"fillet",
                                  {"objects", "radius", "propagation", "keep"},
                                  &ParseFillet,
                                  &RunFillet,
                                  StepKind::kFeature,
                                  {"radius", "propagation", "add", "remove", "keep"},
                                  &ParseFilletSet,
                                  &SetFillet};

}  // namespace pymrecipe
