// The "defeaturing" step: small features of the current body (fillets, chamfers, holes, drafts,
// logos) found by filters and removed. Each filter gives its default range ("min", "max"; a bound
// left out stays inactive) and its further values: a hole's "depth" range, a logo's "height" range, a
// draft's "wall" thickness and "pulling" direction (a face of the body before the defeaturing). A
// "set" replaces the filters.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtDefeaturingDraftSpecificFilter.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVMfPrtContainer.h"

namespace pymrecipe {

namespace {

// Turns a recipe's list of feature-removal filters into a defeaturing feature, or replaces the
// filters of one already made. Parsing checks the JSON and stores a DefeaturingParams in the
// step's data; the run and set functions later read it back through DataOf, so both sides must use
// the same type. Pulling faces are resolved to references first, then AddFilters creates each
// filter and sets its values. Both paths share ReadDefeaturing, SelectPulling and AddFilters, and
// differ in which result the faces are picked on.
struct Bounds {
  std::optional<double> min, max;
};
// One parsed filter. Which optional values can be set depends on the kind, since ReadDefeaturing
// refuses keys that do not belong to it.
struct FilterParams {
  // Points at a literal of kFilterKinds, so copies of the struct stay valid; null means that no
  // kind has matched yet.
  const char* type = nullptr;  // start-up of the filter
  Bounds range;
  std::optional<Bounds> further;  // depth (hole) or height (logo)
  std::optional<double> wall;     // draft
  std::optional<ZOVMathPoint> pulling;  // draft: a point of the face giving the direction
};
// Unset filters and an empty list differ: on a set, unset leaves the present filters alone, while
// an empty list removes them and adds none.
struct DefeaturingParams {
  std::optional<std::vector<FilterParams>> filters;
};

// Maps a recipe key to the type name given to CreateFilter. AddFilters compares that name again to
// choose between "Depth" and "Height", so a renamed or added type with a further range must be
// changed there too.
const struct {
  const char* key;
  const char* type;
  const char* further;  // the key of the further range, if any
} kFilterKinds[] = {
    {"fillet", "DefeaturingFilletFilter", nullptr}, {"chamfer", "DefeaturingChamferFilter", nullptr},
    {"hole", "DefeaturingHoleFilter", "depth"},     {"draft", "DefeaturingDraftFilter", nullptr},
    {"logo", "DefeaturingLogoFilter", "height"},
};

// iMore names the keys allowed beside "min" and "max"; they are only let through here and the
// caller reads them. It is taken by value because the two bounds are inserted into it. A hole
// passes {"depth"}, while the nested depth range passes an empty set and so accepts nothing but
// its bounds.
Bounds ReadBounds(const StepReader& r, const json& j, const std::string& iWhat, std::set<std::string> iMore) {
  if (!j.is_object()) r.Fail(iWhat + " must be an object { \"min\": number, \"max\": number }");
  iMore.insert({"min", "max"});
  r.OnlyKeys(j, iMore, iWhat);
  Bounds b;
  if (j.contains("min")) b.min = r.Coordinate(j["min"], iWhat + " \"min\"");
  if (j.contains("max")) b.max = r.Coordinate(j["max"], iWhat + " \"max\"");
  return b;
}

// Without "filters" p stays untouched, which the set relies on to change nothing.
void ReadDefeaturing(const StepReader& r, const json& j, DefeaturingParams& p) {
  if (!j.contains("filters")) return;
  const json& l = j["filters"];
  const char* form = "filters { \"fillet\" | \"chamfer\" | \"hole\" | \"draft\" | \"logo\": { \"min\", \"max\", ... } }";
  if (!l.is_array()) r.Fail(std::string("\"filters\" must be an array of ") + form);
  std::vector<FilterParams> filters;
  for (size_t i = 0; i < l.size(); ++i) {
    // Messages count elements from 1, so i = 0 is reported as "element 1".
    const std::string what = "\"filters\" element " + std::to_string(i + 1);
    // Exactly one key per element, so at most one row of kFilterKinds can match below and f is
    // filled once.
    if (!l[i].is_object() || l[i].size() != 1) r.Fail(what + " must be one of " + form);
    FilterParams f;
    for (const auto& kind : kFilterKinds) {
      if (!l[i].contains(kind.key)) continue;
      // The key is known to be present here; reading an absent key from a const json is not
      // allowed.
      const json& v = l[i][kind.key];
      const std::string inner = what + " \"" + kind.key + "\"";
      std::set<std::string> more;
      if (kind.further) more.insert(kind.further);
      if (std::string(kind.key) == "draft") more.insert({"wall", "pulling"});
      f.type = kind.type;
      // Runs before the further keys are looked up, as it checks that v is an object and holds
      // only the keys in more.
      f.range = ReadBounds(r, v, inner, more);
      if (kind.further && v.contains(kind.further))
        f.further = ReadBounds(r, v[kind.further], inner + " \"" + kind.further + "\"", {});
      if (v.contains("wall")) f.wall = r.Coordinate(v["wall"], inner + " \"wall\"");
      if (v.contains("pulling")) f.pulling = r.FacePoint(v["pulling"], inner + " \"pulling\"");
    }
    // Catches an element with one key that is no known kind: {"rib": {}} passes the size check but
    // leaves the type null.
    if (!f.type) r.Fail(what + " must be one of " + form);
    filters.push_back(f);
  }
  p.filters = filters;
}

void ParseDefeaturing(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["defeaturing"], "the feature's name", ioStep);
  DefeaturingParams p;
  ReadDefeaturing(r, j, p);
  ioStep.data = std::move(p);
}

void ParseDefeaturingSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  DefeaturingParams p;
  ReadDefeaturing(r, j, p);
  ioStep.data = std::move(p);
}

// The pulling faces of the filters (null where none is given), chosen on the result before iBefore.
std::vector<ZOVISpecObject_var> SelectPulling(PartSession& ioPart, const Step& iStep,
                                              const std::vector<FilterParams>& iFilters, const Entry* iBefore) {
  // Gets one entry per filter, null ones included, so that index i here matches index i of
  // iFilters in AddFilters.
  std::vector<ZOVISpecObject_var> faces;
  for (size_t i = 0; i < iFilters.size(); ++i) {
    const std::string what = "\"filters\" element " + std::to_string(i + 1) + " \"pulling\" face point";
    faces.push_back(iFilters[i].pulling ? ioPart.SelectFace(iStep, *iFilters[i].pulling, what, iBefore).reference
                                        : ZOVISpecObject_var());
  }
  return faces;
}

// The filters made on the defeaturing; a value refused fails the entry with the filter's name.
void AddFilters(Entry& e, const ZOVIPrtDefeaturing_var& iFeature, const std::vector<FilterParams>& iFilters,
                const std::vector<ZOVISpecObject_var>& iPulling) {
  for (size_t i = 0; i < iFilters.size(); ++i) {
    const FilterParams& f = iFilters[i];
    // The first refusal ends the work: later filters are not created, and those already made are
    // not taken back here.
    if (PartSession::Refused(e, iFeature->CreateFilter(f.type, 0), f.type)) return;
    ZOVIPrtDefeaturingFilter_var filter;
    // The new filter is fetched by the count taken after its creation, which relies on indices
    // starting at 1 and on the new filter being last: after the third creation, index 3.
    iFeature->GetFilter(iFeature->GetNumberOfFilters(), filter);
    ZOVIPrtDefeaturingFilterWithRange_var ranged(filter.get());
    if (!ranged) {
      PartSession::Failed(e, "NoInterface", std::string("the ") + f.type + " answers no ZOVIPrtDefeaturingFilterWithRange");
      return;
    }
    // Gives true when each bound is either absent or accepted. A null iRange means the filter's
    // main range, a name one of its further ranges.
    auto bounds = [&](const Bounds& iBounds, const ZOVUnicodeString* iRange, const char* iWhat) {
      // The maximum first: a minimum set first could be moved by the range's own rule.
      if (iBounds.max && PartSession::Refused(e, ranged->SetMaximumValue(*iBounds.max, iRange), iWhat, *iBounds.max))
        return false;
      return !(iBounds.min && PartSession::Refused(e, ranged->SetMinimumValue(*iBounds.min, iRange), iWhat, *iBounds.min));
    };
    if (!bounds(f.range, nullptr, f.type)) return;
    if (f.further) {
      // Only the hole and logo rows of kFilterKinds carry a further range, so whatever is not a
      // hole is a logo here.
      const ZOVUnicodeString name(std::string(f.type) == "DefeaturingHoleFilter" ? "Depth" : "Height");
      if (!bounds(*f.further, &name, f.type)) return;
    }
    if (f.wall) {
      const ZOVUnicodeString name("MaxWallThickness");
      if (PartSession::Refused(e, ranged->SetSingleParameterValue(*f.wall, &name), "wall", *f.wall)) return;
    }
    // A null entry marks a filter without a pulling face; the draft interface is asked for only
    // when there is one to set.
    if (i < iPulling.size() && iPulling[i]) {
      ZOVIPrtDefeaturingDraftSpecificFilter_var draft(filter.get());
      if (!draft) {
        PartSession::Failed(e, "NoInterface", "the draft filter answers no ZOVIPrtDefeaturingDraftSpecificFilter");
        return;
      }
      if (PartSession::Refused(e, draft->SetPullingDirection(iPulling[i]), "pulling")) return;
    }
  }
}

void RunDefeaturing(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const DefeaturingParams& p = DataOf<DefeaturingParams>(iStep);
  // Picked before Add puts this step's own entry into the part, so the faces come from the body as
  // it stood before the defeaturing.
  const std::vector<ZOVISpecObject_var> pulling =
      p.filters ? SelectPulling(ioPart, iStep, *p.filters, nullptr) : std::vector<ZOVISpecObject_var>();
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(ioPart.Container()));
  const bool made = ioPart.MakeFeature(e, iStep, "defeaturing", [&] {
    return factory ? factory->CreateDefeaturing(0) : ZOVISpecObject_var();
  });
  if (made) {
    ZOVIPrtDefeaturing_var feature(e.feature.get());
    if (!feature) {
      PartSession::Failed(e, "NoInterface", "the feature answers no ZOVIPrtDefeaturing");
      return;
    }
    // The filters go in before the update below, so the feature is first computed with them.
    if (p.filters) AddFilters(e, feature, *p.filters, pulling);
  }
  if (made) ioPart.Update(e);
}

void SetDefeaturing(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const DefeaturingParams& p = DataOf<DefeaturingParams>(iStep);
  ZOVIPrtDefeaturing_var feature(ioEntry.feature.get());
  if (!feature) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIPrtDefeaturing");
    return;
  }
  // Drops the outcome of an earlier set, so that what the entry reports belongs to this one.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ZOVTry {
    if (p.filters) {
      // Passing the entry picks faces on the result before this feature, where faces it removes
      // still exist. It comes before RemoveAllFilters, so an error thrown while picking leaves the
      // old filters in place.
      const std::vector<ZOVISpecObject_var> pulling = SelectPulling(ioPart, iStep, *p.filters, &ioEntry);
      feature->RemoveAllFilters();
      AddFilters(ioEntry, feature, *p.filters, pulling);
    }
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

}  // namespace

// A namespace-level const is local to its file by default; extern lets other files refer to the
// step.
extern const StepKind kDefeaturingStep{"defeaturing", {"filters"}, &ParseDefeaturing, &RunDefeaturing,
                                       StepKind::kFeature, {"filters"}, &ParseDefeaturingSet, &SetDefeaturing};

}  // namespace pymrecipe
