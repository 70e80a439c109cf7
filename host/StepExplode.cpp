// The "explode" step: a rectangular or circular pattern of a pad, a pocket, a hole, a shaft, a
// groove, a rib, a slot or a stiffener becomes ordinary sketches and features in its place, one
// set per kept instance; the pattern goes.
#include <dlfcn.h>

#include "RecipeSteps.h"
#include "ZOVIGroove.h"
#include "ZOVIHole.h"
#include "ZOVIPocket.h"
#include "ZOVIRib.h"
#include "ZOVIShaft.h"
#include "ZOVISlot.h"
#include "ZOVIStiffener.h"
#include "ZOVISketch.h"

namespace pymrecipe {

extern const StepKind kRectPatternStep, kCircPatternStep, kSketchStep, kPadStep, kPocketStep, kHoleStep, kShaftStep,
    kGrooveStep, kRibStep, kSlotStep, kStiffenerStep;

namespace {

// The library's explosion, found by symbol.
using ExplodeFunction = long (*)(ZOVISpecObject_var*, ZOVISpecObject_var*, ZOVListValZOVISpecObject_var*, int);
ExplodeFunction LibraryExplode() {
  static ExplodeFunction f = reinterpret_cast<ExplodeFunction>(dlsym(RTLD_DEFAULT, "ZOVPrtExplodePattern"));
  return f;
}

template <class Itf>
bool Answers(const ZOVISpecObject_var& iCopy) {
  return static_cast<bool>(Itf(iCopy.get()));
}

// The kinds of item whose patterns explode, in the order messages name them, each with how a copy
// the explosion made is known as one of its features (the first row, the pad, takes any copy the
// others do not).
struct Explodable {
  const StepKind* kind;
  const char* plural;
  bool (*isCopy)(const ZOVISpecObject_var& iCopy);
};
const Explodable kExplodable[] = {
    {&kPadStep, "pads", nullptr},
    {&kPocketStep, "pockets", &Answers<ZOVIPocket_var>},
    {&kHoleStep, "holes", &Answers<ZOVIHole_var>},
    {&kShaftStep, "shafts", &Answers<ZOVIShaft_var>},
    {&kGrooveStep, "grooves", &Answers<ZOVIGroove_var>},
    {&kRibStep, "ribs", &Answers<ZOVIRib_var>},
    {&kSlotStep, "slots", &Answers<ZOVISlot_var>},
    {&kStiffenerStep, "stiffeners", &Answers<ZOVIStiffener_var>},
};

bool Explodes(const StepKind* iKind) {
  for (const Explodable& e : kExplodable)
    if (iKind == e.kind) return true;
  return false;
}

// "pads, pockets, ... and stiffeners"
std::string ExplodableKinds() {
  std::string names;
  const size_t n = sizeof(kExplodable) / sizeof(kExplodable[0]);
  for (size_t i = 0; i < n; ++i) names += (i == 0 ? "" : i + 1 == n ? " and " : ", ") + std::string(kExplodable[i].plural);
  return names;
}

// The kind of a copy the explosion made.
const StepKind* KindOfCopy(const ZOVISpecObject_var& iCopy) {
  if (ZOVISketch_var(iCopy.get())) return &kSketchStep;
  for (const Explodable& e : kExplodable)
    if (e.isCopy && e.isCopy(iCopy)) return e.kind;
  return kExplodable[0].kind;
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
      if (!Explodes(kind))
        r.Fail("\"" + ioStep.name + "\" patterns a " + kind->name +
               ": only patterns of " + ExplodableKinds() + " explode");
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
    const StepKind* kind = KindOfCopy(copy);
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
