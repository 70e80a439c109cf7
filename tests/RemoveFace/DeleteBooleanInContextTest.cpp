// A boolean operation taken out of the tree with its tool body put back under a target, and a
// feature moved into a new body; a move that cannot be completed leaves the tree as it was.
#include <gtest/gtest.h>

#include "ZOVDictionary.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtDeleteBooleanInContext.h"
#include "ZOVIPrtPart.h"
#include "ZOVMechModNames.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPadFixture.h"

namespace {

// Cube A (10^3 at the origin) in PartBody; cube B (10^3 at 5) in Body.2, added to PartBody.
struct AddedBody {
  AddedBody() {
    a = Cube(0);
    tool = Part()->CreateTool(MfTool);
    Part()->SetCurrentTool(tool);
    b = Cube(5);
    Part()->SetCurrentTool(Part()->GetMainTool());
    operation = ZOVIPrtBooleanFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                    ->CreateAdd(Part()->GetMainTool(), tool, 0);
    EXPECT_TRUE(operation != NULL_var);
    EXPECT_EQ("", padfix::UpdateFailure(operation).key);
    ZOVBaseUnknown_var made(ZOVDictionary::CreateByName("ZOVPrtDeleteBooleanInContextExt"));
    service = ZOVIPrtDeleteBooleanInContext_var(made.get());
    EXPECT_TRUE(service != NULL_var);
  }
  ZOVISpecObject_var Cube(double o) { return part.Pad(part.RectangleSketch(o, o, o + 10, o + 10, o), 10); }
  ZOVIPrtPart_var Part() { return ZOVIPrtPart_var(part.Container()->GetPart().get()); }
  ZOVISpecObject_var Root() { return part.Container()->GetPart(); }
  double MainVolume() {
    ZOVISpecObject_var main = Part()->GetMainTool();
    ZOVIDescendants_var children(main.get());
    ZOVISpecObject_var last = children->GetChildAt(children->GetChildrenCount());
    EXPECT_EQ("", padfix::UpdateFailure(last).key);
    return padfix::Volume(padfix::BodyOut(last));
  }

  padfix::PadPart part;
  ZOVISpecObject_var a, b, tool, operation;
  ZOVIPrtDeleteBooleanInContext_var service;
};

TEST(DeleteBooleanInContext, TheToolGoesBackUnderTheTargetAndTheOperationGoes) {
  const struct Case {
    const char* name;
    bool intoBody;  // else under the part, which the ordering check refuses
    HRESULT status;
  } cases[] = {{"under a body", true, 0}, {"under the part", false, E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddedBody s;
    EXPECT_NEAR(2000 - 125, s.MainVolume(), 1e-6);
    ZOVISpecObject_var target = c.intoBody ? s.Part()->CreateTool(MfTool) : s.Root();
    s.Cube(30);  // a feature of the target, or of PartBody
    ZOVIDescendants_var targetChildren(target.get());
    EXPECT_EQ(c.status, s.service->RemoveBooleanInContext(s.tool, target, s.operation, 0));
    // The move and the deletion are done either way; only the order check differs.
    EXPECT_EQ(target.get(), s.tool->GetFather().get());
    EXPECT_EQ(1, targetChildren->GetPosition(s.tool.get()));
    EXPECT_TRUE(s.operation->GetFather() == NULL_var);
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(s.b)), 1e-6);
    if (c.intoBody) {
      EXPECT_NEAR(2000, s.MainVolume(), 1e-6);  // A and the cube at 30, B no longer added
    }
  }
}

TEST(DeleteBooleanInContext, NullArgumentsAndAMoveThatCannotBeDoneChangeNothing) {
  AddedBody s;
  ZOVISpecObject_var root = s.Root();
  ZOVISpecObject_var father = s.tool->GetFather();
  const int position = ZOVIDescendants_var(father.get())->GetPosition(s.tool.get());
  const struct Case {
    const char* name;
    ZOVISpecObject_var tool, target, operation;
    int position;
    HRESULT status;
  } cases[] = {
      {"no tool", ZOVISpecObject_var(), root, s.operation, 1, 0},
      {"no target", s.tool, ZOVISpecObject_var(), s.operation, 1, 0},
      {"no operation", s.tool, root, ZOVISpecObject_var(), 1, 0},
      {"the tool under itself", s.tool, s.tool, s.operation, 1, E_FAIL},
      {"a position past the target's children", s.tool, root, s.operation, 99, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.status, s.service->RemoveBooleanInContext(c.tool, c.target, c.operation, c.position));
    EXPECT_EQ(father.get(), s.tool->GetFather().get());
    EXPECT_EQ(position, ZOVIDescendants_var(father.get())->GetPosition(s.tool.get()));
    EXPECT_TRUE(s.operation->GetFather() != NULL_var);
    EXPECT_NEAR(2000 - 125, s.MainVolume(), 1e-6);
  }
}

TEST(DeleteBooleanInContext, WithoutOrderingServicesTheRemovalStillAnswers0) {
  AddedBody s;
  ZOVMmiImplementServicesAccess::SetTestUnavailable(1);
  const HRESULT status = s.service->RemoveBooleanInContext(s.tool, s.Root(), s.operation, 1);
  ZOVMmiImplementServicesAccess::SetTestUnavailable(0);
  EXPECT_EQ(0, status);
  EXPECT_TRUE(s.operation->GetFather() == NULL_var);
}

TEST(DeleteBooleanInContext, AFeatureMovesIntoANewBody) {
  AddedBody s;
  ZOVListValZOVISpecObject_var before;
  s.Part()->ListTools(before);
  ZOVISpecObject_var root = s.Root();
  EXPECT_EQ(0, s.service->MoveIntoNewBody(root.get(), nullptr, s.b, 1));
  ZOVListValZOVISpecObject_var after;
  s.Part()->ListTools(after);
  EXPECT_EQ(before.Size() + 1, after.Size());
  ZOVISpecObject_var body = s.b->GetFather();
  ASSERT_TRUE(body != NULL_var);
  EXPECT_NE(s.tool.get(), body.get());
  EXPECT_EQ(root.get(), body->GetFather().get());
  EXPECT_EQ(E_FAIL, s.service->MoveIntoNewBody(s.b.get(), nullptr, s.a, 1));  // no root factory
}

}  // namespace
