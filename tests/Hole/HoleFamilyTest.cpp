// The hole's family members: its shape-feature properties and which of its children may move.
#include <gtest/gtest.h>

#include "ZOVIMfBRep.h"
#include "ZOVIMmiReorderableChild.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

// Entries are compared by base object, so two handles on different interfaces of one object still
// match. The list counts from 1 and its null entries are skipped, but iObject itself is
// dereferenced and must not be null.
bool Holds(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iObject) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] && iList[i]->GetBaseObject() == iObject->GetBaseObject()) return true;
  return false;
}

TEST(HoleFamily, PropertiesListTheBRepsTheHoleIsBuiltOn) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIShapeFeatureProperties_var properties(hole.get());
  ASSERT_TRUE(properties != NULL_var);
  EXPECT_EQ(ZOVUnicodeString("PrtRemove"), properties->GetPolarity());
  ZOVIShapeFeaturePropertiesPro_var pro(hole.get());
  ASSERT_TRUE(pro != NULL_var);
  ZOVBaseUnknown_var axis;
  // Both overloads have to answer 1. The axis handed back by the second is not examined further.
  EXPECT_EQ(1, pro->HasAnAxis());
  EXPECT_EQ(1, pro->HasAnAxis(axis));

  // Blind: only the top limit's element when the top limit is the support.
  ZOVIPrtSimpleLimit_var top(Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit()).get());
  ASSERT_TRUE(top != NULL_var);
  // The expected count is worked out from the limit as it was created: 1 if its type is 3 and its
  // element is a BRep, otherwise 0. The test therefore holds whichever top limit the fixture's
  // hole starts with.
  const int onSupport = top->GetLimitType() == 3 && ZOVIMfBRep_var(top->GetLimitInit().get()) ? 1 : 0;
  // The list is asked of the adapter class, hence the cast from the interface pointer. The raw
  // pointer stays in use to the end of the test, so properties has to stay in scope with it.
  ZOVPrtAdapterShapeFeatureProperties* values = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, values);
  EXPECT_EQ(onSupport, values->GiveMeYourBRepSpecifications().Size());

  // Up to the block's bottom face: that face too, the hole's depth 10.
  ZOVISpecObject_var bottom = part.Face(5, 5, 0);
  ASSERT_TRUE(ZOVIMfBRep_var(bottom.get()) != NULL_var);
  ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, bottom));
  ZOVISpecObject_var limit;
  H(hole)->GetLimit(limit);
  // The same adapter is asked again after SetLimit, so the longer list shows that it reads the
  // hole's present limits and not a list kept from the first call.
  ZOVListValZOVISpecObject_var upTo = values->GiveMeYourBRepSpecifications();
  EXPECT_EQ(onSupport + 1, upTo.Size());
  // The element looked for is the one the limit itself holds, read back through GetLimitInit, not
  // the local bottom.
  EXPECT_TRUE(Holds(upTo, ZOVIHoleLimit_var(limit.get())->GetLimitInit()));
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  // Diameter 4 gives radius 2, and the limit now runs from the top at 10 to the bottom face at 0:
  // 4 * 10 * pi, twice what the original depth of 5 would remove. The volume depends on the update
  // just above.
  EXPECT_NEAR(40 * kPi, Removed(part, hole), 1e-6);
}

TEST(HoleFamily, ThePositionSketchStaysWithTheHole) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIMmiReorderableChild_var reorder(hole.get());
  ASSERT_TRUE(reorder != NULL_var);
  ZOVIVogParm_var diameter;
  H(hole)->GetDiameter(diameter);
  // Of the three children only the sketch must answer 0; the diameter parameter and the start
  // limit answer 1.
  const struct {
    ZOVISpecObject_var child;
    int answer;
  } cases[] = {{Under(hole, ZOVKeySetPym::GetKeyHoleSketch()), 0},
               {ZOVISpecObject_var(diameter.get()), 1},
               {Under(hole, ZOVKeySetPym::GetKeyHoleStartLimit()), 1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.child != NULL_var);
    SCOPED_TRACE(c.child->GetType().str());
    // Starting from -1, which is neither expected answer, makes a call that returns S_OK without
    // writing its result fail.
    int answer = -1;
    EXPECT_EQ(S_OK, reorder->IsChildReorderable(c.child, answer));
    EXPECT_EQ(c.answer, answer);
  }
}

}  // namespace

#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtHole.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// The top limit follows the body: the support (3) where the body removes material, a plain start (1)
// where it adds; below level 2 a removing body's hole starts unlimited (0).
TEST(HoleFamily, TheTopLimitFollowsThePolarityOfTheBody) {
  // Type 2 is kept at both levels in an adding body. Type 0 is kept at level 3 whatever the
  // polarity, yet at level 1 an adding body turns it into 1. A removing body turns 1 into 3 at
  // level 3, and both 1 and 3 into 0 at level 1.
  const struct {
    int level;
    bool removing;
    int before, after;
  } cases[] = {{3, false, 3, 1}, {3, false, 0, 0}, {3, false, 2, 2}, {3, true, 1, 3}, {3, true, 0, 0},
               {1, true, 1, 0},  {1, true, 3, 0},  {1, false, 0, 1}, {1, false, 3, 1}, {1, false, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.removing ? " removing " : " adding ") + std::to_string(c.before));
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
    ZOVIMechanicalTool_var body(hole->GetFather().get());
    ASSERT_TRUE(body != NULL_var);
    ASSERT_EQ(S_OK, body->SetPolarity(c.removing ? "PrtRemove" : "PrtAdd"));
    SetRelimitLevel(hole, c.level);
    ZOVIPrtSimpleLimit_var top(Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit()).get());
    // The starting type is written after the polarity and the level, so UpdateEndLimitType meets
    // exactly the row's before value, whatever those two calls did to the limit.
    top->SetLimitType(c.before);
    ZOVIPrtHole_var priv(hole.get());
    EXPECT_EQ(S_OK, priv->UpdateEndLimitType());
    int type = -1;
    ZOVISpecObject_var element;
    // The result is read through the hole's private interface although it was set on the limit, so
    // both have to agree on the same stored type.
    priv->GetEndLimitElement(type, element);
    EXPECT_EQ(c.after, type);
  }
  // The first type of a top limit is a plain start.
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtSimpleLimit_var top(Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit()).get());
  // 0 is written first so that the 1 expected below can only come from InitEndLimitType.
  top->SetLimitType(0);
  ZOVIPrtHole_var(hole.get())->InitEndLimitType();
  EXPECT_EQ(1, top->GetLimitType());
}

// Put back in its body, a hole's top limit takes the type the body's polarity gives; the hole stays
// in the tree and builds.
TEST(HoleFamily, AHoleInsertedInABodyTakesTheTopLimitOfItsPolarity) {
  const struct {
    bool removing;
    int before, after;
  } cases[] = {{true, 1, 3}, {false, 3, 1}, {false, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.removing ? "removing " : "adding ") + std::to_string(c.before));
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
    // The body is taken from the hole's father before the extraction, because the insertion
    // further down needs it as its target.
    ZOVIMechanicalTool_var body(hole->GetFather().get());
    ASSERT_TRUE(body != NULL_var);
    ZOVIPrtSimpleLimit_var top(Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit()).get());
    top->SetLimitType(c.before);
    ASSERT_EQ(S_OK, body->SetPolarity(c.removing ? "PrtRemove" : "PrtAdd"));
    ZOVIPrtProceduralView_var view(hole.get());
    ASSERT_TRUE(view != NULL_var);
    ASSERT_EQ(S_OK, view->ExtractFromProceduralView());
    // Neither the new polarity nor the extraction may touch the type. Only the insertion below
    // changes it, as in the first row: still 1 here, then 3 once the hole is back in a removing
    // body.
    EXPECT_EQ(c.before, top->GetLimitType());
    EXPECT_EQ(S_OK, view->InsertInProceduralView(ZOVISpecObject_var(body.get())));
    EXPECT_EQ(c.after, top->GetLimitType());
    EXPECT_TRUE(hole->GetFather()->IsEqual(body.get()));
  }
}

// Put back in its body, the hole names its position sketch after itself; a sketch the body holds
// directly has no feature to be named after.
TEST(HoleFamily, AHoleInsertedInABodyBecomesItsSketchsAutoNameFather) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIMechanicalTool_var body(hole->GetFather().get());
  ZOVISpecObject_var sketch;
  ZOVIPrtHole_var(hole.get())->GetSketch(sketch);
  ZOVISketch_var named(sketch.get());
  ASSERT_TRUE(named != NULL_var);
  // The father is cleared and read back as null first; otherwise the check after the insertion
  // could pass on a value left from the hole's creation.
  ASSERT_EQ(S_OK, named->SetAutoNameFather(NULL_var));
  ZOVISpecObject_var father;
  ASSERT_EQ(S_OK, named->GetAutoNameFather(father));
  EXPECT_TRUE(father == NULL_var);

  ZOVIPrtProceduralView_var view(hole.get());
  ASSERT_EQ(S_OK, view->ExtractFromProceduralView());
  ASSERT_EQ(S_OK, view->InsertInProceduralView(ZOVISpecObject_var(body.get())));
  ASSERT_EQ(S_OK, named->GetAutoNameFather(father));
  ASSERT_TRUE(father != NULL_var);
  EXPECT_TRUE(father->IsEqual(hole.get()));

  // Three inputs have no naming father and must give null: a sketch lying directly in the body,
  // the body itself, and a null pointer.
  ZOVISketch_var padSketch = part.Sketch(ZOVMathPoint(0, 0, 0));
  EXPECT_TRUE(ZOVMfProceduralServices::ComputeAutoNameFather(padSketch.get()) == NULL_var);
  EXPECT_TRUE(ZOVMfProceduralServices::ComputeAutoNameFather(body.get()) == NULL_var);
  EXPECT_TRUE(ZOVMfProceduralServices::ComputeAutoNameFather(nullptr) == NULL_var);
}

}  // namespace
