// The "switch" step: a pad becomes a pocket and a pocket a pad, a shaft a groove and a groove a
// shaft, in its place in the tree and under its name.
#include <dlfcn.h>

#include "RecipeSteps.h"

namespace pymrecipe {

extern const StepKind kPadStep, kPocketStep, kShaftStep, kGrooveStep;

namespace {

// The library's switch, found by symbol (the host reaches the library by interfaces and symbols).
using SwitchFunction = long (*)(ZOVISpecObject_var*, ZOVISpecObject_var*, unsigned char, int);
SwitchFunction LibrarySwitch() {
  static SwitchFunction f = reinterpret_cast<SwitchFunction>(dlsym(RTLD_DEFAULT, "ZOVPrtSwitchFeature"));
  return f;
}

// The kind a feature of iKind becomes, and whether it becomes the removing one; null when it has
// no opposite.
const StepKind* Opposite(const StepKind* iKind, bool& oToRemoval) {
  const std::pair<const StepKind*, const StepKind*> pairs[] = {{&kPadStep, &kPocketStep},
                                                               {&kShaftStep, &kGrooveStep}};
  for (const auto& p : pairs) {
    oToRemoval = iKind == p.first;
    if (iKind == p.first) return p.second;
    if (iKind == p.second) return p.first;
  }
  return nullptr;
}

void ParseSwitch(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = r.Name(j["switch"], "\"switch\"");
  auto known = ioContext.names.find(ioStep.name);
  if (known == ioContext.names.end()) r.Fail("unknown feature \"" + ioStep.name + "\"");
  bool toRemoval = false;
  const StepKind* to = Opposite(known->second.kind, toRemoval);
  if (!to)
    r.Fail("\"" + ioStep.name + "\" is a " + known->second.kind->name +
           ": only pads, pockets, shafts and grooves switch");
  known->second.kind = to;  // later steps set it as what it became
}

void RunSwitch(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  Entry* e = ioPart.FindEntry(iStep.name);
  if (!e || !e->feature) return;  // never made: its line tells why
  bool toRemoval = false;
  const StepKind* to = Opposite(e->kind, toRemoval);
  if (!to) return;
  // The new feature goes where the old one is: the part's current feature is the old one while it
  // is made, and the one it was afterwards (the new feature when that was the old one).
  ZOVIPrtPart_var part = ioPart.Part();
  ZOVISpecObject_var current = part ? part->GetCurrentFeature() : ZOVISpecObject_var();
  bool wasCurrent = current && current->IsEqual(e->feature.get());
  if (part) part->SetCurrentFeature(e->feature.get());
  ZOVISpecObject_var made;
  unsigned char flag = toRemoval ? 1 : 0;
  ZOVISpecObject_var old = e->feature;
  bool revolution = e->kind == &kShaftStep || e->kind == &kGrooveStep;
  SwitchFunction doSwitch = LibrarySwitch();
  long rc = doSwitch ? doSwitch(&old, &made, flag, revolution ? 1 : 0) : E_FAIL;
  if (part) part->SetCurrentFeature(wasCurrent ? made.get() : current.get());
  if (FAILED(rc) || !made) {
    e->ok = false;
    e->key = "SwitchFailed";
    e->message = std::string("the ") + to->name + " could not be made; the " + e->kind->name + " is kept";
    return;
  }
  e->feature = made;
  e->kind = to;
  e->measured = nullptr;
  ioPart.UpdateAll();
}

}  // namespace

extern const StepKind kSwitchStep{"switch", {}, &ParseSwitch, &RunSwitch};

}  // namespace pymrecipe
