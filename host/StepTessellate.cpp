// The "tessellate" step: a polyhedral copy of what a feature receives (or of a body's result, or
// of a surface feature itself), placed in the tree by the library.
#include <dlfcn.h>

#include "RecipeSteps.h"
#include "ZOVMfPrtContainer.h"

namespace pymrecipe {

namespace {

// Copies a feature or a body as a polyhedral object through a library function found by symbol at
// run time. Parsing settles which kind of source is named and rejects the wrong kinds; running
// fetches that source from the body map or the entry list, calls the library and stores the object
// it hands back. A missing source, a missing symbol and a failed call all end as a "NotCreated"
// failure on the step's entry.
struct TessellateParams {
  std::string feature;
  bool inBody = false, surfaceSet = false;
};

using TessellateFunction = long (*)(ZOVIContainer_var*, ZOVISpecObject_var*, unsigned char, unsigned char,
                                    ZOVISpecObject_var*);
TessellateFunction LibraryTessellate() {
  // The lookup runs once and its result is kept, a null one included; RunTessellate turns null
  // into E_FAIL instead of calling it.
  static TessellateFunction f = reinterpret_cast<TessellateFunction>(dlsym(RTLD_DEFAULT, "ZOVPrtTessellateFeature"));
  return f;
}

void ParseTessellate(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  TessellateParams p;
  if (!j.contains("feature")) r.Fail("\"tessellate\" needs the \"feature\" it copies");
  if (j.contains("in_body")) p.inBody = r.Bool(j["in_body"], "\"in_body\"");
  if (j.contains("surface_set")) p.surfaceSet = r.Bool(j["surface_set"], "\"surface_set\"");
  if (p.inBody && p.surfaceSet) r.Fail("\"in_body\" and \"surface_set\" do not go together");
  // Bodies are looked up by role, other sources by name with the role checked afterwards, so that
  // a body named without "in_body" gets a message telling which key to add.
  if (p.inBody) {
    p.feature = ioContext.Named(r, j["feature"], "\"feature\"", StepKind::kBody, "body");
  } else {
    p.feature = r.Name(j["feature"], "\"feature\"");
    const ParseContext::Defined* known = ioContext.Find(p.feature);
    if (!known) r.Fail("unknown feature \"" + p.feature + "\"");
    if (known->kind->role == StepKind::kBody) r.Fail("\"feature\" \"" + p.feature + "\" is a body: give \"in_body\": true");
    if (known->kind->role == StepKind::kSketch) r.Fail("\"feature\" \"" + p.feature + "\" is a sketch");
  }
  // The new name is defined after the source is looked up, so a step cannot take itself as its
  // source: "T" copying a not yet defined "T" fails as unknown.
  ioStep.name = ioContext.Define(r, j["tessellate"], "the feature's name", ioStep);
  ioStep.data = std::move(p);
}

void RunTessellate(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const TessellateParams& p = DataOf<TessellateParams>(iStep);
  ZOVISpecObject_var source;
  if (p.inBody) {
    auto it = ioPart.Bodies().find(p.feature);
    if (it != ioPart.Bodies().end()) source = it->second;
  } else if (const Entry* e = ioPart.Find(p.feature)) {
    source = e->feature;
  }
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!source) {
    PartSession::Failed(e, "NotCreated", "\"" + p.feature + "\" was not made");
    return;
  }
  ZOVIContainer_var container(static_cast<ZOVIContainer*>(ioPart.Container()));
  TessellateFunction tessellate = LibraryTessellate();
  ZOVISpecObject_var made;
  long rc = tessellate ? tessellate(&container, &source, p.inBody ? 1 : 0, p.surfaceSet ? 1 : 0, &made) : E_FAIL;
  // Both tests are needed: a success code without an object also counts as failure.
  if (FAILED(rc) || !made) {
    PartSession::Failed(e, "NotCreated", "the library made no tessellation");
    return;
  }
  // MakeFeature is not used here, so the step names the object and stores it in the entry itself
  // before the update.
  made->SetName(iStep.name);
  e.feature = made;
  ioPart.Update(e);
  ioPart.UpdateAll();
}

}  // namespace

extern const StepKind kTessellateStep{"tessellate", {"feature", "in_body", "surface_set"}, &ParseTessellate,
                                      &RunTessellate, StepKind::kFeature};

}  // namespace pymrecipe
