// How a pattern describes its result to the host: solid, shape or volume and input type by its
// context, the naming scope of its result, and its polarity, sketches and axis.
#include <gtest/gtest.h>

#include <string>

#include "ZOVBrpScope.h"
#include "ZOVIDescendants.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVMechModNames.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

using BehaviourPart = pattfix::PocketBar;

// Each pattern goes through all five cases in table order, so the answers must follow the context
// it has at that moment, not the one it was created with. The input type is not simply the
// opposite of the solid answer: context 4 is no solid, yet gives 1 like the solids, and only
// context 1 gives 0.
TEST(PatternBehaviour, ContextGivesSolidShapeVolumeAndInputType) {
  const struct {
    int context;  // -1: never set
    HRESULT solid, shape, volume;
    int type;
  } cases[] = {
      {-1, S_OK, E_FAIL, E_FAIL, 1}, {0, S_OK, E_FAIL, E_FAIL, 1}, {2, S_OK, E_FAIL, E_FAIL, 1},
      {1, E_FAIL, S_OK, E_FAIL, 0},  {4, E_FAIL, S_OK, S_OK, 1},
  };
  BehaviourPart part;
  for (const ZOVISpecObject_var& pattern : {part.Rect(), part.Circ(), part.User()}) {
    ASSERT_TRUE(pattern);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(pattern->GetType().ConvertToChar()) + " context " + std::to_string(c.context));
      // The -1 case leaves the pattern as created, so it has to stay first in the table: after one
      // ModifyContext the same pattern carries a set context into every later case.
      if (c.context >= 0) {
        ASSERT_EQ(S_OK, ZOVIPrtPattern_var(pattern.get())->ModifyContext(c.context));
      }
      ZOVIMf3DBehavior_var behaviour(pattern.get());
      ZOVIMf3DBehavior2_var behaviour2(pattern.get());
      ZOVIInputDescription_var description(pattern.get());
      ASSERT_TRUE(behaviour && behaviour2 && description);
      EXPECT_EQ(c.solid, behaviour->IsASolid());
      EXPECT_EQ(c.shape, behaviour->IsAShape());
      EXPECT_EQ(c.volume, behaviour2->IsAVolume());
      // Starts at a value no case expects, so a call that answers S_OK without writing the type
      // still fails.
      int type = -1;
      EXPECT_EQ(S_OK, description->GetFeatureType(type));
      EXPECT_EQ(c.type, type);
    }
  }
}

// The scope is compared by pointer: the element must hand out the very object the result report
// holds, null while the result feature is inactive, and the same object again afterwards, with no
// update in between.
TEST(PatternBehaviour, ScopeIsThatOfTheResultUntilTheResultIsDeactivated) {
  BehaviourPart part;
  ZOVISpecObject_var pattern = part.Rect();
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  ZOVIGeometricalElement_var element(pattern.get());
  ASSERT_TRUE(element);
  ZOVBrpScope* scope = element->GetScope();
  ASSERT_NE(nullptr, scope);
  EXPECT_EQ(ZOVMfGNServices::GetScope(pattern.get(), MfResultReport), scope);
  ASSERT_NE(0, ZOVIPrtPatternObj_var(pattern.get())->CheckPatternMode());
  // The result is a feature of its own, held by the pattern under this key. It is this feature
  // that gets deactivated, not the pattern, so the pattern is still there to be asked for its
  // scope.
  ZOVISpecObject_var resultOut =
      ZOVISpecAttrAccess_var(pattern.get())->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(), 0);
  ZOVIMechanicalProperties_var activity(resultOut.get());
  ASSERT_TRUE(activity);
  activity->Deactivate();
  EXPECT_EQ(nullptr, element->GetScope());
  activity->Activate();
  EXPECT_EQ(scope, element->GetScope());
}

// A feature without the properties interface gives "-", so a comparison fails with a readable text
// instead of calling through a null handle.
std::string Polarity(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  return properties ? properties->GetPolarity().ConvertToChar() : "-";
}

TEST(PatternProperties, PolarityOfWhatItReplicates) {
  BehaviourPart part;
  ZOVISpecObject_var pockets = part.Rect();
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 20, 5, 25, 10), 5);
  ZOVISpecObject_var bosses = part.Grid(boss, 2, 1, 10, 0);
  ZOVISpecObject_var ofPockets = part.Grid(pockets, 2, 1, 30, 0);
  EXPECT_EQ(PrtRemove, Polarity(pockets));
  EXPECT_EQ(PrtAdd, Polarity(bosses));
  EXPECT_EQ(PrtRemove, Polarity(ofPockets)) << "a pattern of a pattern takes the inner item's";
  EXPECT_EQ(PrtRemove, Polarity(part.Circ()));
  EXPECT_EQ(PrtRemove, Polarity(part.User()));
  // A pattern of surfaces adds, whatever its item.
  for (int context : {1, 4}) {
    // This changes the pockets pattern for good, so it comes after the checks that need its
    // removing polarity, including the one on the pattern built from it.
    ZOVIPrtPattern_var(pockets.get())->ModifyContext(context);
    EXPECT_EQ(PrtAdd, Polarity(pockets)) << context;
  }
}

TEST(PatternProperties, SketchesLastFirstAndTheItemsAxis) {
  BehaviourPart part;
  ZOVISpecObject_var pattern = part.Rect();
  ZOVISpecObject_var s1(part.RectangleSketch(0, 0, 1, 1).get()), s2(part.RectangleSketch(0, 0, 2, 2).get());
  ZOVIDescendants_var(pattern.get())->AddChild(s1.get());
  ZOVIDescendants_var(pattern.get())->AddChild(s2.get());
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  EXPECT_EQ(S_OK, ZOVIShapeFeatureProperties_var(pattern.get())->GiveMeYourFavoriteSketches(sketches));
  ASSERT_EQ(2, sketches.Size());
  // The list counts from 1 and runs against the order of insertion: s1 was added first and s2
  // second, so s2 is expected at 1 and s1 at 2.
  EXPECT_TRUE(sketches[1]->IsEqual(s2.get()));
  EXPECT_TRUE(sketches[2]->IsEqual(s1.get()));
  ZOVIShapeFeaturePropertiesPro_var pro(pattern.get());
  EXPECT_EQ(-1, pro->HasAnAxis());
  ZOVBaseUnknown_var axis, itemAxis;
  // The expected answer is asked of the pocket itself, so the check holds whether or not the item
  // has an axis. Without an argument the call gives -1, as checked above.
  EXPECT_EQ(ZOVIShapeFeaturePropertiesPro_var(part.pocket.get())->HasAnAxis(itemAxis), pro->HasAnAxis(axis));
}

}  // namespace
