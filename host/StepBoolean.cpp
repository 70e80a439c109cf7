// The boolean steps between bodies: "add", "remove", "intersect" and "assemble" of a tool body
// into the current body, made by the part's boolean factory at the end of the current body.
#include "RecipeSteps.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVMfPrtContainer.h"

namespace pymrecipe {

extern const StepKind kAddStep, kRemoveStep, kIntersectStep, kAssembleStep;

namespace {

struct BooleanData {
  std::string tool;  // the body operated with
};

void ParseBoolean(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  if (!j.contains("tool")) r.Fail("missing \"tool\" (the body to operate with)");
  BooleanData d;
  d.tool = ioContext.Named(r, j["tool"], "\"tool\"", StepKind::kBody, "body");
  ioStep.data = d;
}

void RunBoolean(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const BooleanData& d = DataOf<BooleanData>(iStep);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtBooleanFactory_var factory(static_cast<ZOVIContainer*>(ioPart.Container()));
  if (!factory) {
    PartSession::Failed(e, "NoInterface", "the part offers no boolean factory (ZOVIPrtBooleanFactory)");
    return;
  }
  // The first operand is the current body, the boolean made in context 0 (within a body).
  ZOVISpecObject_var first = ioPart.Bodies()[ioPart.CurrentBody()], tool = ioPart.Bodies()[d.tool];
  const int context = 0;
  const bool made = ioPart.MakeFeature(e, iStep, "boolean operation", [&] {
    if (iStep.kind == &kAddStep) return factory->CreateAdd(first, tool, context);
    if (iStep.kind == &kRemoveStep) return factory->CreateRemove(first, tool, context);
    if (iStep.kind == &kIntersectStep) return factory->CreateIntersect(first, tool, context);
    return factory->CreateAssembleOperation(first, tool, context);
  });
  if (made) ioPart.Update(e);
}

}  // namespace

extern const StepKind kAddStep{"add", {"tool"}, &ParseBoolean, &RunBoolean, StepKind::kFeature};
extern const StepKind kRemoveStep{"remove", {"tool"}, &ParseBoolean, &RunBoolean, StepKind::kFeature};
extern const StepKind kIntersectStep{"intersect", {"tool"}, &ParseBoolean, &RunBoolean, StepKind::kFeature};
extern const StepKind kAssembleStep{"assemble", {"tool"}, &ParseBoolean, &RunBoolean, StepKind::kFeature};

}  // namespace pymrecipe
