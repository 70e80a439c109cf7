// The "body" step, a new body of the part made current, and the "current_body" step, which makes
// a body current again: features go to the end of the current body.
#include "RecipeSteps.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVMechModNames.h"

namespace pymrecipe {

namespace {

struct BodyData {
  bool remove = false;  // "polarity": "remove"
};

void ParseBody(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["body"], "the body's name", ioStep);
  BodyData d;
  if (j.contains("polarity")) {
    const json& p = j["polarity"];
    if (!p.is_string() || (p.get<std::string>() != "add" && p.get<std::string>() != "remove"))
      r.Fail("\"polarity\" must be \"add\" or \"remove\"");
    d.remove = p.get<std::string>() == "remove";
  }
  ioStep.data = d;
}

// Makes the body current in the part and in the session.
void MakeCurrent(PartSession& ioPart, const Step& iStep, const std::string& iBody) {
  ZOVIPrtPart_var part = ioPart.Part();
  const ZOVISpecObject_var& body = ioPart.Bodies()[iBody];
  if (!part || !body || FAILED(part->SetCurrentTool(body.get())))
    PartSession::Fail(iStep, "the body \"" + iBody + "\" cannot be made current");
  ioPart.SetCurrentBody(iBody);
}

void RunBody(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  ZOVIPrtPart_var part = ioPart.Part();
  ZOVISpecObject_var body = part ? part->CreateTool(MfTool) : ZOVISpecObject_var();
  ZOVIMechanicalTool_var tool(body.get());
  if (!tool) PartSession::Fail(iStep, "the part made no body");
  body->SetName(iStep.name);
  if (FAILED(tool->SetPolarity(DataOf<BodyData>(iStep).remove ? PrtRemove : PrtAdd)))
    PartSession::Fail(iStep, "the body refused its polarity");
  ioPart.Bodies()[iStep.name] = body;
  MakeCurrent(ioPart, iStep, iStep.name);
}

void ParseCurrentBody(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Named(r, j["current_body"], "\"current_body\"", StepKind::kBody, "body");
}

void RunCurrentBody(PartSession& ioPart, RecipeRunner&, const Step& iStep) { MakeCurrent(ioPart, iStep, iStep.name); }

}  // namespace

extern const StepKind kBodyStep{"body", {"polarity"}, &ParseBody, &RunBody, StepKind::kBody};
extern const StepKind kCurrentBodyStep{"current_body", {}, &ParseCurrentBody, &RunCurrentBody};

}  // namespace pymrecipe
