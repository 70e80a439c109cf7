// The "set" step, which changes parameters of a feature made before (what its kind's row allows),
// and the "update" step, which updates what is out of date.
#include "RecipeSteps.h"

namespace pymrecipe {

namespace {

// A "set": the values its target's row read, and "active", which every feature takes.
struct SetData {
  std::any params;
  std::optional<bool> active;
};

void ParseSet(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  const json& body = j["set"];
  if (!body.is_object()) r.Fail("\"set\" must be an object naming a \"feature\" and its new parameters");
  if (!body.contains("feature")) r.Fail("missing \"feature\"");
  ioStep.name = r.Name(body["feature"], "\"feature\"");
  auto known = ioContext.names.find(ioStep.name);
  if (known == ioContext.names.end()) r.Fail("unknown feature \"" + ioStep.name + "\"");
  const StepKind& kind = *known->second.kind;
  if (kind.role != StepKind::kFeature)
    r.Fail("\"" + ioStep.name + "\" is a " + kind.name + ": its parameters cannot be set");
  std::set<std::string> allowed = kind.setKeys;
  allowed.insert("feature");
  allowed.insert("active");
  r.OnlyKeys(body, allowed, "\"set\" of a " + std::string(kind.name));
  if (body.size() < 2) r.Fail("nothing to change on \"" + ioStep.name + "\"");
  SetData d;
  if (body.contains("active")) d.active = r.Bool(body["active"], "\"active\"");
  // The target's row reads its values into a step of its own, kept as the set's.
  if (kind.parseSet && body.size() > (d.active ? 2u : 1u)) {
    Step target = ioStep;
    kind.parseSet(ioContext, r, body, known->second, target);
    d.params = std::move(target.data);
  }
  ioStep.data = std::move(d);
}

void RunSet(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  Entry* e = ioPart.FindEntry(iStep.name);
  if (!e || !e->feature) return;  // never made: its line tells why
  const SetData& d = DataOf<SetData>(iStep);
  if (d.params.has_value()) {
    Step target = iStep;
    target.data = d.params;
    e->kind->applySet(ioPart, *e, target);
  }
  if (d.active) ioPart.SetActive(*e, *d.active);
}

void ParseUpdate(ParseContext&, const StepReader& r, const json& j, Step&) {
  if (!j["update"].is_boolean() || !j["update"].get<bool>()) r.Fail("\"update\" must be true");
}

void RunUpdate(PartSession& ioPart, RecipeRunner&, const Step&) { ioPart.UpdateAll(); }

}  // namespace

extern const StepKind kSetStep{"set", {}, &ParseSet, &RunSet};
extern const StepKind kUpdateStep{"update", {}, &ParseUpdate, &RunUpdate};

}  // namespace pymrecipe
