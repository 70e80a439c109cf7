// The "explode" step: a rectangular or circular pattern of a pad, a pocket, a hole, a shaft or a
// groove becomes ordinary sketches and features in its place, one set per kept instance; the
// pattern goes.
#include <dlfcn.h>

#include "RecipeSteps.h"
#include "ZOVIGroove.h"
#include "ZOVIHole.h"
#include "ZOVIPocket.h"
#include "ZOVIShaft.h"
#include "ZOVISketch.h"

namespace pymrecipe {

extern const StepKind kRectPatternStep, kCircPatternStep, kSketchStep, kPadStep, kPocketStep, kHoleStep, kShaftStep,
    kGrooveStep;

namespace {

// The library's explosion, found by symbol.
using ExplodeFunction = long (*)(ZOVISpecObject_var*, ZOVISpecObject_var*, ZOVListValZOVISpecObject_var*, int);
ExplodeFunction LibraryExplode() {
  static ExplodeFunction f = reinterpret_cast<ExplodeFunction>(dlsym(RTLD_DEFAULT, "ZOVPrtExplodePattern"));
  return f;
}

struct ExplodeData {
  std::string item;  // the pattern's item as the recipe named it
};

void ParseExplode(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = r.Name(j["explode"], "\"explode\"");
  auto known = ioContext.names.find(ioStep.name);
  if (known == ioContext.names.end()) r.Fail("unknown feature \"" + ioStep.name + "\"");
  if (known->second.kind != &kRectPatternStep && known->second.kind != &kCircPatternStep)
    r.Fail("\"" + ioStep.name + "\" is a " + known->second.kind->name + ": only patterns explode");
  if (const auto* kinds = std::any_cast<PatternedKinds>(&known->second.state))
    for (const StepKind* kind : *kinds)
      if (kind != &kPadStep && kind != &kPocketStep && kind != &kHoleStep && kind != &kShaftStep && kind != &kGrooveStep)
        r.Fail("\"" + ioStep.name + "\" patterns a " + kind->name +
               ": only patterns of pads, pockets, holes, shafts and grooves explode");
  ioContext.names.erase(known);  // the pattern is gone once exploded; its name stays taken
}

void RunExplode(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  Entry* e = ioPart.FindEntry(iStep.name);
  if (!e || !e->feature) return;  // never made: its line tells why
  ExplodeFunction explode = LibraryExplode();
  ZOVISpecObject_var pattern = e->feature, insertion = e->feature;
  ZOVListValZOVISpecObject_var copies;
  long rc = E_FAIL;
  ZOVTry { rc = explode ? explode(&pattern, &insertion, &copies, 1) : E_FAIL; }
  ZOVCatch(ZOVError, err) {
    const std::string key = err->GetNLSMessageId();
    // Kept through the part's later updates.
    PartSession::SettingFailed(*e, key, "the pattern cannot be exploded (" + key + "); it is kept");
    PartSession::Failed(*e, e->setKey, e->setMessage);
    err->Flush();
    return;
  }
  ZOVEndTry;
  // The copies under their own names: sketches, and features of the item's kind.
  for (int k = 1; k <= copies.Size(); ++k) {
    const ZOVISpecObject_var& copy = copies[k];
    if (!copy) continue;
    const StepKind* kind = ZOVISketch_var(copy.get())  ? &kSketchStep
                           : ZOVIPocket_var(copy.get()) ? &kPocketStep
                           : ZOVIHole_var(copy.get())   ? &kHoleStep
                           : ZOVIShaft_var(copy.get())  ? &kShaftStep
                           : ZOVIGroove_var(copy.get()) ? &kGrooveStep
                                                        : &kPadStep;
    Entry& c = ioPart.Add(iStep, copy->GetName().ConvertToChar());
    c.kind = kind;
    c.feature = copy;
    c.copyOf = iStep.index;
  }
  if (FAILED(rc)) {
    PartSession::SettingFailed(*e, "ExplodeFailed", "the pattern could not be exploded; it is kept");
    PartSession::Failed(*e, e->setKey, e->setMessage);
    return;
  }
  e->feature = nullptr;
  e->measured = nullptr;
  ioPart.UpdateAll();
}

}  // namespace

extern const StepKind kExplodeStep{"explode", {}, &ParseExplode, &RunExplode};

}  // namespace pymrecipe
