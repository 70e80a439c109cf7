// The "remove_face" step: faces (or, under the switch prt_removeedge, edges) taken out of the current
// body and the shape closed around them, kept faces bounding the faces removed with them (a kept face
// alone removes what lies inside its inner loops), limited faces with their support and orientation,
// and the keep-edges option. A "set" replaces the lists given and changes the option.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIRemoveFace.h"

namespace pymrecipe {

namespace {

struct Pick {
  ZOVMathPoint point;
  bool edge = false;
};
struct LimitedParams {
  ZOVMathPoint face, support;
  int orientation = 1;
};
struct RemoveFaceParams {
  std::optional<std::vector<Pick>> remove, keep;
  std::optional<std::vector<LimitedParams>> limited;
  std::optional<bool> keepEdges;
};
// What the entry keeps: the references it holds.
struct RemoveFaceState {
  std::vector<ZOVISpecObject_var> remove, keep;
};

std::vector<Pick> ReadPicks(const StepReader& r, const json& j, const char* iKey, bool iEdges) {
  const json& l = j[iKey];
  const std::string form = iEdges ? "faces or edges { \"face\": [x, y, z] } or { \"edge\": [x, y, z] }"
                                  : "faces { \"face\": [x, y, z] }";
  if (!l.is_array()) r.Fail(std::string("\"") + iKey + "\" must be an array of " + form);
  std::vector<Pick> picks;
  for (size_t i = 0; i < l.size(); ++i) {
    const std::string what = std::string("\"") + iKey + "\" element " + std::to_string(i + 1);
    const json& o = l[i];
    if (!o.is_object() || o.size() != 1 || !(o.contains("face") || (iEdges && o.contains("edge"))))
      r.Fail(what + " must be one of " + form);
    Pick p;
    p.edge = o.contains("edge");
    p.point = r.Point3(p.edge ? o["edge"] : o["face"], what + (p.edge ? " edge point" : " face point"));
    picks.push_back(p);
  }
  return picks;
}

void ReadRemoveFace(const StepReader& r, const json& j, RemoveFaceParams& p) {
  if (j.contains("remove")) p.remove = ReadPicks(r, j, "remove", true);
  if (j.contains("keep")) p.keep = ReadPicks(r, j, "keep", false);
  if (j.contains("limited")) {
    const json& l = j["limited"];
    const char* form = "{ \"face\": [x, y, z], \"support\": { \"face\": [x, y, z] }, \"orientation\": 1 or -1 }";
    if (!l.is_array()) r.Fail(std::string("\"limited\" must be an array of ") + form);
    std::vector<LimitedParams> limited;
    for (size_t i = 0; i < l.size(); ++i) {
      const std::string what = "\"limited\" element " + std::to_string(i + 1);
      if (!l[i].is_object() || !l[i].contains("face") || !l[i].contains("support")) r.Fail(what + " must be " + form);
      r.OnlyKeys(l[i], {"face", "support", "orientation"}, what);
      LimitedParams lp;
      lp.face = r.Point3(l[i]["face"], what + " face point");
      lp.support = r.FacePoint(l[i]["support"], what + " \"support\"");
      if (l[i].contains("orientation")) {
        const json& o = l[i]["orientation"];
        if (!o.is_number_integer() || (o.get<int>() != 1 && o.get<int>() != -1))
          r.Fail(what + " \"orientation\" must be 1 or -1");
        lp.orientation = o.get<int>();
      }
      limited.push_back(lp);
    }
    p.limited = limited;
  }
  if (j.contains("keep_edges")) p.keepEdges = r.Bool(j["keep_edges"], "\"keep_edges\"");
}

void ParseRemoveFace(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["remove_face"], "the feature's name", ioStep);
  RemoveFaceParams p;
  ReadRemoveFace(r, j, p);
  ioStep.data = std::move(p);
}

void ParseRemoveFaceSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  RemoveFaceParams p;
  ReadRemoveFace(r, j, p);
  ioStep.data = std::move(p);
}

std::vector<ZOVISpecObject_var> Select(PartSession& ioPart, const Step& iStep, const std::vector<Pick>& iPicks,
                                       const char* iKey, const Entry* iBefore) {
  std::vector<ZOVISpecObject_var> refs;
  for (size_t i = 0; i < iPicks.size(); ++i) {
    const std::string what = std::string("\"") + iKey + "\" element " + std::to_string(i + 1);
    refs.push_back(iPicks[i].edge ? ioPart.SelectEdge(iStep, iPicks[i].point, what + " edge point", iBefore)
                                  : ioPart.SelectFace(iStep, iPicks[i].point, what + " face point", iBefore).reference);
  }
  return refs;
}

// The limited faces' faces and supports, selected in pairs.
std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>> SelectLimited(PartSession& ioPart, const Step& iStep,
                                                                            const std::vector<LimitedParams>& iLimited,
                                                                            const Entry* iBefore) {
  std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>> pairs;
  for (size_t i = 0; i < iLimited.size(); ++i) {
    const std::string what = "\"limited\" element " + std::to_string(i + 1);
    pairs.emplace_back(ioPart.SelectFace(iStep, iLimited[i].face, what + " face point", iBefore).reference,
                       ioPart.SelectFace(iStep, iLimited[i].support, what + " support face point", iBefore).reference);
  }
  return pairs;
}

void AddLimited(const ZOVIRemoveFace_var& iFeature, const std::vector<LimitedParams>& iLimited,
                const std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>>& iPairs) {
  for (size_t i = 0; i < iPairs.size(); ++i)
    iFeature->SetLimitedFace(0, iPairs[i].first, iPairs[i].second, iLimited[i].orientation);
}

void RunRemoveFace(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const RemoveFaceParams& p = DataOf<RemoveFaceParams>(iStep);
  RemoveFaceState state;
  // Faces and edges are chosen on the result before the feature joins the part.
  if (p.remove) state.remove = Select(ioPart, iStep, *p.remove, "remove", nullptr);
  if (p.keep) state.keep = Select(ioPart, iStep, *p.keep, "keep", nullptr);
  std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>> limited;
  if (p.limited) limited = SelectLimited(ioPart, iStep, *p.limited, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVListValZOVISpecObject_var keep, remove;
  for (const ZOVISpecObject_var& f : state.keep) keep.Append(f);
  for (const ZOVISpecObject_var& f : state.remove) remove.Append(f);
  const bool made = ioPart.MakeFeature(e, iStep, "remove face",
                                       [&] { return ioPart.Factory()->CreateRemoveFaceFeature(&keep, &remove); });
  if (made) {
    ZOVIRemoveFace_var feature(e.feature.get());
    if (!feature) {
      PartSession::Failed(e, "NoInterface", "the feature answers no ZOVIRemoveFace");
      return;
    }
    if (p.limited) AddLimited(feature, *p.limited, limited);
    if (p.keepEdges) PartSession::Refused(e, feature->SetKeepEdges(*p.keepEdges ? 1 : 0), "keep_edges");
  }
  e.state = std::move(state);
  if (made) ioPart.Update(e);
}

void SetRemoveFace(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const RemoveFaceParams& p = DataOf<RemoveFaceParams>(iStep);
  RemoveFaceState& state = std::any_cast<RemoveFaceState&>(ioEntry.state);
  ZOVIRemoveFace_var feature(ioEntry.feature.get());
  if (!feature) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIRemoveFace");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  std::vector<ZOVISpecObject_var> remove, keep;
  std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>> limited;
  if (p.remove) remove = Select(ioPart, iStep, *p.remove, "remove", &ioEntry);
  if (p.keep) keep = Select(ioPart, iStep, *p.keep, "keep", &ioEntry);
  if (p.limited) limited = SelectLimited(ioPart, iStep, *p.limited, &ioEntry);
  ZOVTry {
    if (p.remove) {
      for (const ZOVISpecObject_var& f : state.remove) feature->RemoveRemoveFace(f);
      for (const ZOVISpecObject_var& f : remove) feature->AddRemoveFace(f);
      state.remove = remove;
    }
    if (p.keep) {
      for (const ZOVISpecObject_var& f : state.keep) feature->RemoveKeepFace(f);
      for (const ZOVISpecObject_var& f : keep) feature->AddKeepFace(f);
      state.keep = keep;
    }
    if (p.limited) {
      int count = 0;
      while (SUCCEEDED(feature->GetNumberOfLimitedFaces(count)) && count > 0 && SUCCEEDED(feature->RemoveLimitedFace(count)))
        continue;
      AddLimited(feature, *p.limited, limited);
    }
    if (p.keepEdges) PartSession::Refused(ioEntry, feature->SetKeepEdges(*p.keepEdges ? 1 : 0), "keep_edges");
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kRemoveFaceStep{"remove_face",
                                      {"remove", "keep", "limited", "keep_edges"},
                                      &ParseRemoveFace,
                                      &RunRemoveFace,
                                      StepKind::kFeature,
                                      {"remove", "keep", "limited", "keep_edges"},
                                      &ParseRemoveFaceSet,
                                      &SetRemoveFace};

}  // namespace pymrecipe
