// The "multipad" and "multipocket" steps: each region of a sketch extruded by its own length, and
// what "set" changes on them.
#include "RecipeSteps.h"
#include "ZOVIMultiPad.h"
#include "ZOVIMultiPocket.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtLimit.h"

namespace pymrecipe {

// Declared ahead because the code shared by both steps tells a pad from a pocket by comparing kind
// addresses with this object, which is defined at the end.
extern const StepKind kMultiPadStep;

namespace {

// An unset optional means the key was absent, so a set leaves that value of the feature as it is.
struct MultiParams {
  std::string profile;  // at creation: the sketch extruded
  std::optional<std::vector<double>> lengths;  // one per region
  std::optional<bool> reverse;
  std::optional<ZOVMathVector> direction;
};

// Serves creation and set alike, so no key is required here; ParseMulti itself insists on
// "lengths".
void ReadMulti(const StepReader& r, const json& j, MultiParams& oParams) {
  if (j.contains("lengths")) {
    const json& l = j["lengths"];
    if (!l.is_array() || l.empty()) r.Fail("\"lengths\" must be a non-empty array of numbers");
    std::vector<double> v;
    for (const json& x : l) v.push_back(r.Number(x, "a length"));
    oParams.lengths = v;
  }
  if (j.contains("reverse")) oParams.reverse = r.Bool(j["reverse"], "\"reverse\"");
  if (j.contains("direction")) oParams.direction = r.Vector3(j["direction"], "\"direction\"");
}

void ParseMulti(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  MultiParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  ReadMulti(r, j, p);
  if (!p.lengths) r.Fail("missing \"lengths\" (one per region of the sketch)");
  ioStep.data = std::move(p);
}

// The profile stays empty: "set" changes no sketch, and kMultiKeys does not list that key.
void ParseMultiSet(ParseContext&, const StepReader& r, const json& j, ParseContext::Defined&, Step& ioStep) {
  MultiParams p;
  ReadMulti(r, j, p);
  ioStep.data = std::move(p);
}

void ApplyMulti(const Step& iStep, Entry& e, const MultiParams& p) {
  // The entry's kind decides, not the step's, because SetMulti comes here with the step of the
  // "set".
  const bool pad = e.kind == &kMultiPadStep;
  ZOVIMultiPrism_var multi;
  if (pad)
    multi = ZOVIMultiPrism_var(ZOVIMultiPad_var(e.feature.get()).get());
  else
    multi = ZOVIMultiPrism_var(ZOVIMultiPocket_var(e.feature.get()).get());
  if (!multi) {
    PartSession::SettingFailed(e, "NoInterface",
                               "the feature answers no " + std::string(pad ? "ZOVIMultiPad" : "ZOVIMultiPocket"));
    return;
  }
  // What an earlier setting reported is dropped before this one can report anything.
  e.setKey.clear();
  e.setMessage.clear();
  if (p.lengths) {
    const int domains = multi->GetNbDomains();
    if (domains == 0) {
      PartSession::SettingFailed(e, "NoDomains", "the feature made no extrusion domain for the regions of its sketch");
      return;
    }
    // The counts must agree before any length is written: 3 lengths on a sketch of 2 regions fail
    // the step with both numbers in the message.
    if (domains != static_cast<int>(p.lengths->size()))
      PartSession::Fail(iStep, std::to_string(p.lengths->size()) + " lengths for the " + std::to_string(domains) +
                                   " regions of " + e.name + "'s sketch");
  }
  ZOVTry {
    for (size_t i = 0; p.lengths && i < p.lengths->size(); ++i) {
      ZOVISpecObject_var domain, limit;
      // Domains are numbered from 1, so lengths[0] goes to domain 1.
      multi->GetDomain(static_cast<int>(i) + 1, domain);
      ZOVIPrtExtrusionDomain_var region(domain.get());
      // A missing region leaves the limit null, and the test on the end limit below then reports
      // both cases.
      if (region) region->GetEndLimit(limit);
      ZOVIPrtLimit_var end(limit.get());
      if (!end) {
        PartSession::SettingFailed(e, "NoLimit", "region " + std::to_string(i + 1) + " has no end limit");
        return;
      }
      PartSession::Refused(e, end->SetLength((*p.lengths)[i]), "lengths", (*p.lengths)[i]);
    }
    if (p.direction) PartSession::Refused(e, multi->SetDirection(ZOVMathDirection(*p.direction)), "direction");
    if (p.reverse && *p.reverse != e.reversed) {
      // Reverse flips the current side, so it is called only when the wanted state differs from
      // the recorded one: asking for true twice flips once. A refused flip leaves the record
      // unchanged.
      if (!PartSession::Refused(e, multi->Reverse(), "reverse")) e.reversed = *p.reverse;
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunMulti(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const MultiParams& p = DataOf<MultiParams>(iStep);
  const bool pad = iStep.kind == &kMultiPadStep;
  // The entry is added before the creation, which reports its outcome on it.
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtFactory_var& factory = ioPart.Factory();
  const bool made = ioPart.MakeOnProfile(e, iStep, p.profile, pad ? "multi-pad" : "multi-pocket",
                                         [&](const ZOVISpecObject_var& iSketch) {
                                           return pad ? factory->CreateMultiPad(iSketch)
                                                      : factory->CreateMultiPocket(iSketch);
                                         });
  if (!made) return;
  // The creation takes only the sketch; lengths, direction and side are written afterwards, and
  // the update must follow them.
  ApplyMulti(iStep, e, p);
  ioPart.Update(e);
}

void SetMulti(PartSession&, Entry& ioEntry, const Step& iStep) { ApplyMulti(iStep, ioEntry, DataOf<MultiParams>(iStep)); }

// These sets must stay above the two kinds: objects of one file are initialised in order, and the
// kinds read them while being built.
const std::set<std::string> kMultiKeys = {"lengths", "reverse", "direction"};
const std::set<std::string> kMultiStepKeys = {"lengths", "reverse", "direction", "profile"};

}  // namespace

// The name is also the JSON key under which ParseMulti finds the feature's name.
extern const StepKind kMultiPadStep{"multipad", kMultiStepKeys, &ParseMulti, &RunMulti, StepKind::kFeature,
                                    kMultiKeys, &ParseMultiSet, &SetMulti};
extern const StepKind kMultiPocketStep{"multipocket", kMultiStepKeys, &ParseMulti, &RunMulti, StepKind::kFeature,
                                       kMultiKeys, &ParseMultiSet, &SetMulti};

}  // namespace pymrecipe
