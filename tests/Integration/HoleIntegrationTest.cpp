// The hole's limit children in the tree, and its top limit following the body it is moved to.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVKeySetPym.h"

using namespace holefix;

namespace {

// Checks on real holes which children a limit shows and how the top limit's type reacts when the
// hole changes body. The first test asks the limit about its own length parameter, a foreign
// feature and a null object. The second takes one hole to a removing body, back again and then to
// no body, reading the limit type and the father after each move. Both build their own part, so no
// state passes between them.
TEST(HoleLimitChildren, TheLimitsParametersAreHiddenAndOtherChildrenShown) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVISpecObject_var limit;
  H(hole)->GetLimit(limit);
  ZOVISpecVisibleChild_var visible(limit.get());
  ASSERT_TRUE(visible != NULL_var);
  ZOVISpecAttrAccess_var access(limit.get());
  ZOVBaseUnknown_var length(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleLimitLength()).get());
  ASSERT_TRUE(length != NULL_var);
  int code = 7;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, length, code));
  EXPECT_EQ(0, code);
  code = 7;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(part.block.get()), code));
  EXPECT_EQ(1, code);
  code = 7;
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
  EXPECT_EQ(7, code);
}

// The whole sequence runs once for each of the two interfaces that can change the father, each
// time on a new part, and both must give the same results.
TEST(HoleMove, TheTopLimitFollowsThePolarityOfTheNewBody) {
  for (bool mmiForm : {false, true}) {
    SCOPED_TRACE(mmiForm ? "through ZOVIMmiMechanicalFeature" : "through ZOVIMechanicalFeature");
    auto move = [&](const ZOVISpecObject_var& iHole, const ZOVISpecObject_var& iBody) {
      if (mmiForm)
        return ZOVIMmiMechanicalFeature_var(iHole.get())->ChangeMechanicalFather(ZOVIMmiMechanicalFeature_var(iBody.get()));
      return ZOVIMechanicalFeature_var(iHole.get())->ChangeMechanicalFather(iBody.get());
    };
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
    // The original body is kept before the first move, since afterwards the hole's father is the
    // other one.
    ZOVISpecObject_var main = hole->GetFather();
    ZOVIPrtSimpleLimit_var top(Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit()).get());
    // The type starts at a known 1, so the 3 read after the first move can only come from that
    // move.
    top->SetLimitType(1);
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
    ZOVISpecObject_var removing = ZOVIPrtPart_var(container->GetPart().get())->CreateTool("MechanicalTool");
    ASSERT_TRUE(removing != NULL_var);
    // A new tool body adds material by default, so it must be made a removing one before the hole
    // goes in.
    ASSERT_EQ(S_OK, ZOVIMechanicalTool_var(removing.get())->SetPolarity("PrtRemove"));
    // Into a removing body: the top limit goes up to the last.
    ASSERT_EQ(S_OK, move(hole, removing));
    EXPECT_TRUE(hole->GetFather()->IsEqual(removing.get()));
    EXPECT_EQ(3, top->GetLimitType());
    // Back into the adding body that holds the block: the plain top again.
    ASSERT_EQ(S_OK, move(hole, main));
    EXPECT_TRUE(hole->GetFather()->IsEqual(main.get()));
    EXPECT_EQ(1, top->GetLimitType());
    // A refused move changes nothing.
    top->SetLimitType(3);
    // The limit was set to 3 by hand while the last move had left 1, so a refused move that still
    // adjusted the limit would show here.
    EXPECT_FALSE(SUCCEEDED(move(hole, ZOVISpecObject_var())));
    EXPECT_EQ(3, top->GetLimitType());
    EXPECT_TRUE(hole->GetFather()->IsEqual(main.get()));
  }
}

}  // namespace
