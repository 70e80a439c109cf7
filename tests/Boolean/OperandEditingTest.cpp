// Editing the operands of a boolean: the tool replaced, swapped or re-taken, with the bodies'
// display and the part's redraw kept in step.
#include "BooleanFixture.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIRedrawEvent.h"

using boolfix::BooleanPart;
using boolfix::Scene;

namespace {

int ShowState(const ZOVISpecObject_var& iBody) { return ZOVIMechanicalVisu_var(iBody.get())->GetShowState(); }
int Redraws(const ZOVISpecObject_var& iObject) { return ZOVIRedrawEvent_var(iObject.get())->GetNbRedraws(); }

// An add of PartBody with Body.2, and a third body (a cube apart from both) to replace the tool.
struct Replacement : Scene {
  ZOVISpecObject_var op, other;
  explicit Replacement(bool iFunctional) {
    TwoCubes();
    op = Make(strAdd, _bodyB);
    other = Body("Body.3");
    Cube(20);
    if (iFunctional) {
      ZOVISpecObject_var specification = Part()->CreateTool("FunctionalSpecification");
      ZOVIMechanicalFeature_var(other.get())->ChangeMechanicalFather(specification.get());
    }
    Current(MainBody());
    EXPECT_EQ("", Update(op));
  }
};

}  // namespace

// The new tool takes the old one's place in the list: the old body is shown again, the new one is
// hidden when it is taken (not under a functional specification), the part is redrawn and the
// operation combines the new tool.
TEST_F(BooleanPart, ReplacingTheToolShowsTheOldBodyAndTakesTheNew) {
  struct Case {
    const char* name;
    bool functional;
    std::function<HRESULT(Replacement&)> replace;
    int newShown;
  };
  auto setTool = [](Replacement& r) { return ZOVIPrtBooleanOperation_var(r.op.get())->SetTool(r.other); };
  const Case cases[] = {
      {"SetTool", false, setTool, 0},
      {"SetTool, a tool of a functional specification", true, setTool, 1},
      {"SetToolAndTake, taken",
       false,
       [](Replacement& r) { return ZOVIBooleanOperation_var(r.op.get())->SetToolAndTake(r.other, 1); },
       0},
      {"SetToolAndTake, not taken",
       false,
       [](Replacement& r) { return ZOVIBooleanOperation_var(r.op.get())->SetToolAndTake(r.other, 0); },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replacement r(c.functional);
    EXPECT_EQ(0, ShowState(r._bodyB));
    int redraws = Redraws(r.Part());
    EXPECT_EQ(S_OK, c.replace(r));
    EXPECT_TRUE(ZOVIPrtBooleanOperation_var(r.op.get())->GetTool() == r.other);
    EXPECT_EQ(1, ShowState(r._bodyB));
    EXPECT_EQ(c.newShown, ShowState(r.other));
    EXPECT_EQ(redraws + 1, Redraws(r.Part()));
    ASSERT_EQ("", Scene::Update(r.op));
    EXPECT_NEAR(2000, Scene::VolumeOf(r.op), 1e-6);
  }
}

TEST_F(BooleanPart, EditingRefusalsChangeNothing) {
  Replacement r(false);
  ZOVIPrtBooleanOperation_var op(r.op.get());
  ZOVIBooleanOperation_var boolean(r.op.get());
  EXPECT_EQ(E_FAIL, op->SetTool(NULL_var));
  EXPECT_EQ(E_FAIL, op->SetTool(r.MainBody()));
  EXPECT_EQ(E_FAIL, boolean->SetToolAndTake(ZOVBaseUnknown_var(), 1));
  EXPECT_EQ(E_FAIL, boolean->SetToolAndTake(r.MainBody(), 1));
  EXPECT_EQ(E_FAIL, op->SwapOperands());  // bodies, no volumes
  EXPECT_EQ(E_FAIL, boolean->NotifyToolReplaced(ZOVBaseUnknown_var()));
  EXPECT_TRUE(op->GetTool() == r._bodyB);
  EXPECT_EQ(0, ShowState(r._bodyB));
  ASSERT_EQ("", Scene::Update(r.op));
  EXPECT_NEAR(1875, Scene::VolumeOf(r.op), 1e-6);
}

// A tool replaced elsewhere: the list stays, the current tool is released and taken again (hidden)
// and the operation's body and the part are redrawn.
TEST_F(BooleanPart, NotifyToolReplacedRetakesTheCurrentTool) {
  Replacement r(false);
  ZOVIMechanicalVisu_var(r._bodyB.get())->SetShowState(1);
  int bodyRedraws = Redraws(r.MainBody()), partRedraws = Redraws(r.Part());
  EXPECT_EQ(S_OK, ZOVIBooleanOperation_var(r.op.get())->NotifyToolReplaced(r.other));
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(r.op.get())->GetTool() == r._bodyB);
  EXPECT_EQ(0, ShowState(r._bodyB));
  EXPECT_EQ(1, ShowState(r.other));
  EXPECT_EQ(bodyRedraws + 1, Redraws(r.MainBody()));
  EXPECT_EQ(partRedraws + 1, Redraws(r.Part()));
}
