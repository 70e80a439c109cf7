// The "paint" step: a feature's semantic parameters copied onto other features of its type through
// their painters, as the host's painting command does: the source is asked whether it may be
// painted from, each target whether it may receive, each accepted target paints, then the part
// updates. A line per target says "painted" or "refused".
#include <cctype>

#include "ZOVError.h"
#include "RecipeSteps.h"
#include "ZOVISemanticPainter.h"

namespace pymrecipe {

namespace {

struct PaintParams {
  std::string from;
  std::vector<std::string> to;
  std::optional<std::vector<std::string>> names;  // unset: what the source offers
};

bool IsAttributeName(const std::string& iName) {
  if (iName.empty() || !(std::isalpha((unsigned char)iName[0]) || iName[0] == '_')) return false;
  for (char c : iName)
    if (!(std::isalnum((unsigned char)c) || c == '_')) return false;
  return true;
}

void ParsePaint(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  const json& p = j["paint"];
  if (!p.is_object()) r.Fail("\"paint\" must be an object with \"from\" and \"to\"");
  r.OnlyKeys(p, {"from", "to", "names"}, "\"paint\"");
  if (!p.contains("from") || !p.contains("to")) r.Fail("\"paint\" needs \"from\" and \"to\"");
  PaintParams params;
  params.from = ioContext.Named(r, p["from"], "\"from\"", StepKind::kFeature, "feature");
  const json& to = p["to"];
  if (!to.is_array() || to.empty()) r.Fail("\"to\" must be a non-empty array of feature names");
  for (size_t i = 0; i < to.size(); ++i)
    params.to.push_back(ioContext.Named(r, to[i], "\"to\" element " + std::to_string(i + 1), StepKind::kFeature, "feature"));
  if (p.contains("names")) {
    const json& names = p["names"];
    if (!names.is_array()) r.Fail("\"names\" must be an array of attribute names");
    params.names.emplace();
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string what = "\"names\" element " + std::to_string(i + 1);
      const std::string name = r.Name(names[i], what);
      if (!IsAttributeName(name)) r.Fail(what + " must be an attribute name (letters, digits, _)");
      params.names->push_back(name);
    }
  }
  ioStep.data = std::move(params);
}

void RunPaint(PartSession& ioPart, RecipeRunner& ioRunner, const Step& iStep) {
  const PaintParams& p = DataOf<PaintParams>(iStep);
  const Entry* from = ioPart.Find(p.from);
  ZOVISemanticPainter_var source(from && from->feature ? from->feature.get() : nullptr);
  const std::string head = "paint " + p.from + " -> ";
  if (!source || !source->IsValidSourceFeature()) {
    for (const std::string& to : p.to) ioRunner.AddCheckLine(head + to + " refused (no source)", true);
    return;
  }
  ZOVListValZOVUnicodeString names;
  if (p.names)
    for (const std::string& n : *p.names) names.Append(ZOVUnicodeString(n));
  else
    names = source->GetPaintableAttributes();
  for (const std::string& name : p.to) {
    const Entry* to = ioPart.Find(name);
    ZOVISpecObject_var target(to ? to->feature : ZOVISpecObject_var());
    ZOVISemanticPainter_var painter(target.get());
    if (!painter || !source->IsValidTargetFeature(target)) {
      ioRunner.AddCheckLine(head + name + " refused", true);
      continue;
    }
    // A painter may refuse a value of the source by raising an error (a draft's angle asked of a
    // feature that is no draft): the line tells it and the run goes on.
    try {
      painter->Paint(from->feature, names);
    } catch (ZOVError* e) {
      const std::string key = e->GetNLSMessageId() ? e->GetNLSMessageId() : "";
      e->Flush();
      ioRunner.AddCheckLine(head + name + " refused (" + key + ")", true);
      continue;
    }
    ioRunner.AddCheckLine(head + name + " painted", true);
  }
  ioPart.UpdateAll();
}

}  // namespace

extern const StepKind kPaintStep{"paint", {}, &ParsePaint, &RunPaint};

}  // namespace pymrecipe
