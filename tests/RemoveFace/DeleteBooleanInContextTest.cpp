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

TEST(DeleteBooleanInContext, NullArgumentsChangeNothing) {
  AddedBody s;
  ZOVISpecObject_var root = s.Root();
  ZOVISpecObject_var father = s.tool->GetFather();
  const int position = ZOVIDescendants_var(father.get())->GetPosition(s.tool.get());
  const struct Case {
    const char* name;
    ZOVISpecObject_var tool, target, operation;
  } cases[] = {
      {"no tool", ZOVISpecObject_var(), root, s.operation},
      {"no target", s.tool, ZOVISpecObject_var(), s.operation},
      {"no operation", s.tool, root, ZOVISpecObject_var()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(0, s.service->RemoveBooleanInContext(c.tool, c.target, c.operation, 1));
    EXPECT_EQ(father.get(), s.tool->GetFather().get());
    EXPECT_EQ(position, ZOVIDescendants_var(father.get())->GetPosition(s.tool.get()));
    EXPECT_TRUE(s.operation->GetFather() != NULL_var);
    EXPECT_NEAR(2000 - 125, s.MainVolume(), 1e-6);
  }
}

// A move the tree refuses leaves the tool where it stands; the operation is deleted all the same and
// only the ordering of the target decides the answer.
TEST(DeleteBooleanInContext, ARefusedMoveStillDeletesTheOperation) {
  const struct Case {
    const char* name;
    bool underItself;  // else under the part, past its children
    int position;
    HRESULT status;
  } cases[] = {{"the tool under itself", true, 1, 0}, {"a position past the part's children", false, 99, E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddedBody s;
    ZOVISpecObject_var father = s.tool->GetFather();
    ZOVISpecObject_var target = c.underItself ? s.tool : s.Root();
    EXPECT_EQ(c.status, s.service->RemoveBooleanInContext(s.tool, target, s.operation, c.position));
    EXPECT_EQ(father.get(), s.tool->GetFather().get());
    EXPECT_TRUE(s.operation->GetFather() == NULL_var);
    EXPECT_NEAR(1000, s.MainVolume(), 1e-6);  // A alone: B no longer added
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(s.b)), 1e-6);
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

// The new body comes from the container's root factory, at the position less one among the part's
// children (1 or less: last); an object that is no root factory answers E_FAIL.
TEST(DeleteBooleanInContext, AFeatureMovesIntoANewBody) {
  const struct Case {
    const char* name;
    int position;
    int expected;  // the new body's place among the part's children; 0: last
  } cases[] = {{"last", 1, 0}, {"first", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddedBody s;
    ZOVListValZOVISpecObject_var before;
    s.Part()->ListTools(before);
    ZOVISpecObject_var root = s.Root();
    ZOVBaseUnknown_var container(static_cast<ZOVIContainer*>(s.part.Container()));
    EXPECT_EQ(0, s.service->MoveIntoNewBody(container.get(), nullptr, s.b, c.position));
    ZOVListValZOVISpecObject_var after;
    s.Part()->ListTools(after);
    EXPECT_EQ(before.Size() + 1, after.Size());
    ZOVISpecObject_var body = s.b->GetFather();
    ASSERT_TRUE(body != NULL_var);
    EXPECT_NE(s.tool.get(), body.get());
    EXPECT_EQ(root.get(), body->GetFather().get());
    ZOVIDescendants_var children(root.get());
    EXPECT_EQ(c.expected ? c.expected : children->GetChildrenCount(), children->GetPosition(body.get()));
    // No root factory: the part itself, or a feature.
    EXPECT_EQ(E_FAIL, s.service->MoveIntoNewBody(root.get(), nullptr, s.a, 1));
    EXPECT_EQ(E_FAIL, s.service->MoveIntoNewBody(s.b.get(), nullptr, s.a, 1));
  }
}

}  // namespace
