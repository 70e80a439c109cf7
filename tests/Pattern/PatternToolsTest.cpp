// What the pattern's copies rely on from the mechanical modeler: a body's chain handed over to one
// of its features, a user feature's activity subscription restored, the features made on the fly,
// and a copy deactivated together with them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfActivityRestore.h"
#include "ZOVIMfSynchroFailureReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIMeshGraphicProperties.h"
#include "ZOVIMfTool.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUdfFeature.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVMfGraphServices.h"
#include "ZOVMirrorIntent.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternNumbering.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPattern.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVRectPatternEdits.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPatternEngine.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

// Both volumes follow the sketches and lengths used in UnpluggedBody below; a change of size there
// has to be made here too.
const double kPlate = 60 * 40 * 5;  // 12000
const double kBoss = 6 * 6 * 3;     // 108

ZOVIPrtPart_var PartOf(padfix::PadPart& iPart) {
  return ZOVIPrtPart_var(static_cast<ZOVBaseUnknown*>(iPart.Container()->GetPart().get()));
}

bool Inactive(const ZOVISpecObject_var& iFeature) {
  return ZOVIMechanicalProperties_var(iFeature.get())->IsInactive() != 0;
}

// Null when nothing is plugged in; the tests use that as the sign of an unplugged feature.
ZOVISpecObject_var FeatureIn(const ZOVISpecObject_var& iFeature) {
  return ZOVIShapeInOutAccess_var(iFeature.get())->GetFeatureInOnCurrentContext();
}

// The input is tested for null first, so an unplugged feature answers false and Enters is not
// asked about a null one.
bool PluggedOn(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iPrevious) {
  const ZOVISpecObject_var in = FeatureIn(iFeature);
  return in && ZOVPrtPattern::Enters(in, iPrevious);
}

// Clears just the attribute holding the input result; the feature keeps its place in the body's
// tree, which is what SetFeature is expected to rebuild the link from.
void Unplug(const ZOVISpecObject_var& iFeature) {
  ZOVISpecAttrAccess_var(iFeature.get())->UnsetAttributeValue(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN());
}

// A plate and two bosses on it in the main body, each boss unplugged from what comes before it.
struct UnpluggedBody : padfix::PadPart {
  ZOVISpecObject_var plate, boss1, boss2, body;
  UnpluggedBody() {
    plate = Pad(RectangleSketch(0, 0, 60, 40), 5);
    // Drawn at z = 5, the plate's top, 6 by 6 and 3 high. The bosses span x 12 to 18 and 32 to 38,
    // so they never overlap and their volumes simply add up.
    boss1 = Pad(RectangleSketch(12, 2, 18, 8, 5), 3);
    boss2 = Pad(RectangleSketch(32, 2, 38, 8, 5), 3);
    body = PartOf(*this)->GetMainTool();
    UnplugBosses();
  }
  // Kept apart from the constructor because a test that makes or moves further features calls it
  // again to get back to a known unplugged state.
  void UnplugBosses() {
    Unplug(boss1);
    Unplug(boss2);
  }
};

// Hands the body over to its bosses in tree order and checks the links after each step, then the
// solid, since a wrong link would show up as missing volume.
TEST(PatternTools, ABodyHandedOverToAFeatureIsPluggedUpToIt) {
  UnpluggedBody part;
  ZOVIMfTool_var tool(part.body.get());
  ASSERT_TRUE(tool) << "a body answers the feature tool";
  // Makes sure the link found after the call was made by SetFeature and was not left from the
  // creation of the boss.
  ASSERT_FALSE(FeatureIn(part.boss1));

  EXPECT_EQ(S_OK, tool->SetFeature(part.boss1.get()));
  EXPECT_TRUE(PluggedOn(part.boss1, part.plate));
  EXPECT_FALSE(FeatureIn(part.boss2)) << "the features after the one handed over are left";
  ASSERT_EQ(0, part.boss1->Update(NULL_var));
  // 12000 + 108 = 12108: the plate came in through the restored link.
  EXPECT_NEAR(Volume(BodyOut(part.boss1)), kPlate + kBoss, 1e-5);

  EXPECT_EQ(S_OK, tool->SetFeature(part.boss2.get()));
  EXPECT_TRUE(PluggedOn(part.boss2, part.boss1));
  ASSERT_EQ(0, part.boss2->Update(NULL_var));
  // 12000 + 2 * 108 = 12216, which needs both links: boss2 on boss1 and boss1 on the plate.
  EXPECT_NEAR(Volume(BodyOut(part.boss2)), kPlate + 2 * kBoss, 1e-5);
  // The body's own shape feature must follow the handover too, or the body would go on showing an
  // earlier result.
  EXPECT_TRUE(ZOVIMechanicalTool_var(part.body.get())->GetShapeFeature()->IsEqual(part.boss2.get()));
}

TEST(PatternTools, AFeatureTheBodyDoesNotHoldIsRefused) {
  UnpluggedBody part;
  ZOVIMfTool_var tool(part.body.get());
  ZOVISpecObject_var other = PartOf(part)->CreateTool("HybridBody");
  ASSERT_TRUE(other);
  // Made in the main body like the other pads, then moved, so it is a real shape feature whose one
  // fault is its father.
  ZOVISpecObject_var stray = part.Pad(part.RectangleSketch(50, 30, 55, 35, 5), 2);
  ASSERT_EQ(S_OK, ZOVIMechanicalFeature_var(stray.get())->ChangeMechanicalFather(other.get()));
  ZOVISpecObject_var sketch = part.RectangleSketch(0, 0, 1, 1, 9);
  // Done again after the pad, the move and the sketch, so that a null input on boss1 is the
  // starting point whatever those steps plugged.
  part.UnplugBosses();
  struct Case {
    const char* what;
    ZOVISpecObject_var feature;
  } cases[] = {{"no feature", ZOVISpecObject_var()}, {"a sketch", sketch}, {"a feature of another body", stray}};
  for (const Case& c : cases) {
    // The default-built handler of the first case gives a null pointer here, so null is refused
    // with the same code as a feature of the wrong kind or body.
    EXPECT_EQ(E_INVALIDARG, tool->SetFeature(c.feature.get())) << c.what;
    // Checked after each refusal: the argument has to be rejected before any link is touched, not
    // halfway along the chain.
    EXPECT_FALSE(FeatureIn(part.boss1)) << c.what << ": nothing plugged";
  }
  // Here the refusal comes earlier: the set does not answer the interface at all, so the handler
  // is null and there is no tool to call.
  EXPECT_FALSE(ZOVIMfTool_var(PartOf(part)->CreateTool("GeometricalSet").get())) << "a geometrical set holds no chain";
}

// A user feature made of two points, the second holding a point of its own.
struct UserFeature : padfix::PadPart {
  ZOVISpecObject_var udf, first, second, inner;
  UserFeature() {
    udf = Instanciate("UdfFeatureUser");
    first = Instanciate("LudReference");
    second = Instanciate("LudReference");
    inner = Instanciate("LudReference");
    // The order of these calls matters: the listing and the search for features made on the fly
    // are both expected to give first before second.
    ZOVIDescendants_var(udf.get())->AddChild(first.get());
    ZOVIDescendants_var(udf.get())->AddChild(second.get());
    // One level deeper than the others, which lets the tests tell the direct features of the user
    // feature from anything further below it.
    ZOVIDescendants_var(second.get())->AddChild(inner.get());
  }
};

TEST(PatternTools, AUserFeatureListsWhatItIsMadeOf) {
  UserFeature part;
  ZOVIUdfFeature_var user(part.udf.get());
  ASSERT_TRUE(user);
  ZOVListValZOVISpecObject_var features;
  EXPECT_EQ(S_OK, user->ListFeatures(features));
  // Two and not three: inner belongs to second and is not listed. The list counts from 1.
  ASSERT_EQ(features.Size(), 2);
  EXPECT_TRUE(features[1]->IsEqual(part.first.get()));
  EXPECT_TRUE(features[2]->IsEqual(part.second.get()));
  ZOVListValZOVISpecObject_var none;
  // S_FALSE still passes a SUCCEEDED test, so a caller that needs features has to compare with
  // S_OK or look at the size.
  EXPECT_EQ(S_FALSE, ZOVIUdfFeature_var(part.Instanciate("UdfFeatureUser").get())->ListFeatures(none));
  EXPECT_EQ(none.Size(), 0);
  EXPECT_FALSE(ZOVIUdfFeature_var(part.first.get())) << "a point is no user feature";
}

// Compares the same deactivation before and after the restore: without the subscription the state
// stays on the user feature, with it the state reaches the two features it is made of.
TEST(PatternTools, AUserFeatureWhoseSubscriptionIsRestoredTakesItsFeaturesAlong) {
  UserFeature part;
  ZOVIMechanicalProperties_var activity(part.udf.get());
  // Before the restore its activity is its own.
  ASSERT_EQ(S_OK, activity->InActivate());
  EXPECT_TRUE(Inactive(part.udf));
  EXPECT_FALSE(Inactive(part.first));
  ASSERT_EQ(S_OK, activity->Activate());

  ZOVIMfActivityRestore_var restore(part.udf.get());
  ASSERT_TRUE(restore);
  ASSERT_EQ(S_OK, restore->RestoreActivitySubscription());
  // The subscription hangs on the parameter behind the activity attribute, so its callbacks are
  // counted there.
  ZOVIVogParm_var parm(ZOVISpecAttrAccess_var(part.udf.get())->GetSpecObject(ZOVSpecAttrKeyOf(MaActivity), 0).get());
  ASSERT_TRUE(parm);
  // Counted after the first restore. A second one that subscribed again would raise the count and
  // make the features be notified twice for one change.
  const int subscribed = ZOVGetCallbackManager(parm->GetImpl())->GetCallbackCount();
  ASSERT_EQ(S_OK, restore->RestoreActivitySubscription());
  EXPECT_EQ(ZOVGetCallbackManager(parm->GetImpl())->GetCallbackCount(), subscribed) << "subscribed once";

  ASSERT_EQ(S_OK, activity->InActivate());
  EXPECT_TRUE(Inactive(part.udf));
  EXPECT_TRUE(Inactive(part.first));
  EXPECT_TRUE(Inactive(part.second));
  EXPECT_FALSE(Inactive(part.inner)) << "only the features it is made of follow it";
  ASSERT_EQ(S_OK, activity->Activate());
  EXPECT_FALSE(Inactive(part.first));
  EXPECT_FALSE(Inactive(part.second));
  // Its parameter valued by whatever means is followed too.
  ASSERT_EQ(S_OK, parm->Valuate(0));
  // The value 0 was written straight to the parameter, without InActivate. The features follow
  // because they listen to the parameter and not to the method.
  EXPECT_TRUE(Inactive(part.first));
}

TEST(PatternTools, TheFeaturesMadeOnTheFlyAreFoundBelowAFeature) {
  UserFeature part;
  ZOVListValZOVISpecObject_var found;
  EXPECT_EQ(0, ZOVMfGraphServices::ContainsOnTheFlyFeatures(part.udf.get(), found));
  EXPECT_EQ(found.Size(), 0);
  // Marked in the reverse of tree order, inner before first, so the order checked below can only
  // come from the walk through the tree.
  ASSERT_EQ(S_OK, ZOVMfGraphServices::SetOnTheFlyFeature(part.inner.get()));
  ASSERT_EQ(S_OK, ZOVMfGraphServices::SetOnTheFlyFeature(part.first.get()));
  // The answer is a yes or no, not a count: it is 1 although two features are found.
  EXPECT_EQ(1, ZOVMfGraphServices::ContainsOnTheFlyFeatures(part.udf.get(), found));
  ASSERT_EQ(found.Size(), 2);
  EXPECT_TRUE(found[1]->IsEqual(part.first.get()));
  EXPECT_TRUE(found[2]->IsEqual(part.inner.get()));
  // A second argument of 0 takes the mark off again; left out, the call sets it.
  ASSERT_EQ(S_OK, ZOVMfGraphServices::SetOnTheFlyFeature(part.first.get(), 0));
  EXPECT_EQ(0, ZOVMfGraphServices::IsAnOnTheFlyFeature(part.first.get()));
  EXPECT_EQ(0, ZOVMfGraphServices::ContainsOnTheFlyFeatures(part.first.get(), found)) << "the feature itself is not below it";
  // A null feature is an ordinary "none" for the search, whereas marking it is an error.
  EXPECT_EQ(0, ZOVMfGraphServices::ContainsOnTheFlyFeatures(nullptr, found));
  EXPECT_EQ(E_FAIL, ZOVMfGraphServices::SetOnTheFlyFeature(nullptr));
}

TEST(PatternTools, ACopyDeactivatedTakesItsOnTheFlyFeaturesWithIt) {
  struct Case {
    const char* what;
    // Also the expected state of the user feature itself: it goes off only when it is the copy.
    bool user;  // the copy is the user feature, else its second point
    bool firstOff, secondOff, innerOff;
  } cases[] = {
      // A user feature: its subscription restored, its features follow it; the point made on the fly
      // below them goes with it.
      {"a user feature", true, true, true, true},
      // Another copy: itself and what it holds made on the fly.
      {"a point holding one made on the fly", false, false, true, true},
  };
  for (const Case& c : cases) {
    // Built anew for each case, because the deactivation and the restored subscription would carry
    // over to the next one.
    UserFeature part;
    ASSERT_EQ(S_OK, ZOVMfGraphServices::SetOnTheFlyFeature(part.inner.get()));
    // No restore is called here. As the features of a user feature do not follow it without one,
    // InActivateCopy has to restore the subscription before it deactivates.
    ZOVPrtGenerToolServices::InActivateCopy(c.user ? part.udf : part.second);
    EXPECT_EQ(Inactive(part.udf), c.user) << c.what;
    EXPECT_EQ(Inactive(part.first), c.firstOff) << c.what;
    EXPECT_EQ(Inactive(part.second), c.secondOff) << c.what;
    EXPECT_EQ(Inactive(part.inner), c.innerOff) << c.what;
  }
}

using MirrorPart = mirrorfix::MirrorPlanes<pattfix::WithPlanes<padfix::PadPart>>;

// The copies in a mirror's generating tool, chain first.
ZOVListValZOVISpecObject_var CopiesOf(const ZOVISpecObject_var& iMirror) {
  // The order is relied on below: copies[2] is expected to be plugged on copies[1].
  return ZOVPrtGenerToolServices::Chain(ZOVPrtGenerToolServices::GetGenerTool(iMirror));
}

// A mirror of a block and the riser on it: its copies take their sources' colour under
// colorize_transfo only; a copy unplugged in its tool is plugged back before the tool is rebuilt,
// and the image stays whole.
TEST(PatternTools, AMirrorsCopiesTakeTheirSourcesColourAndTheirChainBack) {
  struct Case {
    int colorize;
    // For the switch at 0 this is the colour a never coloured feature reports, as the end of the
    // test checks; for 1 it is the sources' own.
    std::vector<int> colour;
  } cases[] = {{0, {210, 210, 255}}, {1, {40, 50, 60}}};
  for (const Case& c : cases) {
    MirrorPart part;
    ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
    ZOVISpecObject_var riser = part.Pad(part.RectangleSketch(0, 0, 5, 10, 5), 5);
    ASSERT_EQ(S_OK, ZOVIMeshGraphicProperties_var(block.get())->SetColor(40, 50, 60));
    ASSERT_EQ(S_OK, ZOVIMeshGraphicProperties_var(riser.get())->SetColor(40, 50, 60));
    // The riser is listed before the block it stands on, so the chain order of the copies cannot
    // simply be the order of this list.
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {riser, block});
    // Set before the first update, which makes the copies, and declared inside the loop so that it
    // ends with its case.
    ZOVPrtSwitchOverride colorize("colorize_transfo", c.colorize);
    ASSERT_EQ(0, mirror->Update(NULL_var));
    // Block 20 * 10 * 5 = 1000 and riser 5 * 10 * 5 = 250, once for the sources and once for the
    // image.
    EXPECT_NEAR(Volume(BodyOut(mirror)), 2 * 1250, 1e-6);
    const ZOVListValZOVISpecObject_var copies = CopiesOf(mirror);
    ASSERT_EQ(copies.Size(), 2);
    int red = 0, green = 0, blue = 0;
    for (int k = 1; k <= copies.Size(); ++k) {
      ASSERT_EQ(S_OK, ZOVIMeshGraphicProperties_var(copies[k].get())->GetColor(red, green, blue));
      EXPECT_EQ(std::vector<int>({red, green, blue}), c.colour) << "colorize_transfo " << c.colorize << ", copy " << k;
    }

    Unplug(copies[2]);
    // The longer block gives the update a reason to rebuild the tool, and with it to repair the
    // broken link.
    ZOVIPrism_var(block.get())->SetEndLength(8);
    ASSERT_EQ(0, mirror->Update(NULL_var));
    EXPECT_TRUE(PluggedOn(copies[2], copies[1]));
    // The block is now 20 * 10 * 8 = 1600. The riser still runs from z = 5 to 10, so only 2 of its
    // height stands out: 5 * 10 * 2 = 100.
    EXPECT_NEAR(Volume(BodyOut(mirror)), 2 * (1600 + 100), 1e-6);
  }
  UserFeature part;
  int red = 0, green = 0, blue = 0;
  ASSERT_EQ(S_OK, ZOVIMeshGraphicProperties_var(part.first.get())->GetColor(red, green, blue));
  EXPECT_EQ(std::vector<int>({red, green, blue}), std::vector<int>({210, 210, 255})) << "a feature never coloured";
  // A component goes up to 255; 256 in green alone refuses the colour.
  EXPECT_EQ(E_INVALIDARG, ZOVIMeshGraphicProperties_var(part.first.get())->SetColor(0, 256, 0));
  ZOVIMeshGraphicProperties_var(part.first.get())->GetColor(red, green, blue);
  EXPECT_EQ(green, 210) << "a refused colour changes nothing";
}

using pattfix::Engine;

typedef std::vector<std::pair<int, int>> Pairs;

// The records' numbers; the records deleted.
Pairs Taken(ZOVListPtrZOVRoxJournalInfo& ioInfos) {
  // The numbers are copied out before the records are deleted. The list is emptied as well, so the
  // caller is not left with dangling pointers.
  const Pairs out = numberfix::Records(ioInfos);
  for (ZOVRoxJournalInfo* info : ioInfos) delete info;
  ioInfos.RemoveAll();
  return out;
}

// Three along X, the first the item's place, through the exported pattern class: the counted
// instances' numbers both ways and the records the site lets through, as the library's engine gives
// them.
TEST(PatternTools, TheExportedClassNumbersTheCountedInstances) {
  struct Case {
    const char* what;
    bool simple;
    int value;  // the site value of (2, 0); -1 leaves it
    Pairs numbered;
  } cases[] = {
      {"every position", false, -1, {{1, 0}, {2, 0}}},
      {"(2, 0) deactivated", false, 0, {{1, 0}}},
      {"a value 1 is never counted", false, 1, {{1, 0}}},
      {"simple geometry counts 2", true, 2, {{1, 0}, {2, 0}}},
      {"simple geometry drops 5", true, 5, {{1, 0}}},
  };
  for (const Case& c : cases) {
    pattfix::PocketBar part;
    ZOVISpecObject_var pattern = part.Rect();
    ASSERT_TRUE(pattern);
    gridfix::SetLevel(pattern, 150);
    ZOVIPrtPattern_var query(pattern.get());
    query->SetSimpleGeometry(c.simple ? 1 : 0);
    if (c.value != -1) rectfix::SetSite(pattern, 2, 0, c.value);
    Pairs numbered;
    int i = -1, j = -1;
    // Asks for numbers from 1 until one is refused. With (2, 0) deactivated, number 1 gives (1, 0)
    // and number 2 ends the loop, having set i and j to 0.
    for (int n = 1; ZOVPrtPattern::ScopeIdentificationOf(pattern, n, i, j); ++n) {
      numbered.emplace_back(i, j);
      int back = 0;
      // The way back must give the same number, so the two directions have to skip the same
      // positions.
      EXPECT_EQ(1, ZOVPrtPattern::TransfoIdentificationOf(pattern, i, j, back)) << c.what;
      EXPECT_EQ(back, n) << c.what;
    }
    EXPECT_EQ(numbered, c.numbered) << c.what;
    EXPECT_EQ(std::make_pair(i, j), std::make_pair(0, 0)) << c.what << ": a number beyond the last";
    int none = -1;
    EXPECT_EQ(0, ZOVPrtPattern::TransfoIdentificationOf(pattern, 0, 0, none)) << c.what << ": the item's place";
    // A refused position sets the number to 0 and does not leave the -1 it came in with.
    EXPECT_EQ(none, 0);

    ZOVListPtrZOVRoxJournalInfo infos, engineInfos;
    ZOVListPtrZOVMathTransformation transformations, engineTransformations;
    EXPECT_EQ(0, ZOVPrtPattern::ListOfJournalInfosOf(pattern, query, infos, transformations));
    // A pattern of a plain feature returns no transformations; they come with a pattern of
    // patterns, tested further down.
    EXPECT_EQ(transformations.Size(), 0) << c.what;
    ASSERT_TRUE(Engine(pattern));
    Engine(pattern)->GetListOfJournalInfos(query, engineInfos, engineTransformations);
    // Taken also frees the records of both lists, which belong to the caller.
    EXPECT_EQ(Taken(infos), Taken(engineInfos)) << c.what;
  }
  int i = -1, j = -1;
  EXPECT_EQ(0, ZOVPrtPattern::ScopeIdentificationOf(ZOVISpecObject_var(), 1, i, j)) << "no pattern";
  EXPECT_EQ(std::make_pair(i, j), std::make_pair(0, 0));
}

// A position a billionth away from the item's place: an instance below level 5 of NewPolarity1,
// the item's own place from it (numbering); from level 6 no record names it.
TEST(PatternTools, TheExportedClassTakesANearPlaceAsTheItemsFromItsLevel) {
  struct Case {
    int level;
    // What is expected of the call for number 1, which says whether that instance exists, and the
    // count of records returned.
    int numbered, recorded;
  } cases[] = {{3, 1, 1}, {4, 1, 1}, {5, 0, 1}, {150, 0, 0}};
  for (const Case& c : cases) {
    pattfix::PocketBar part;
    // Two places 1e-9 apart, so (1, 0) is the one candidate for an instance.
    ZOVISpecObject_var pattern = part.Grid(part.pocket, 2, 1, 1e-9, 10);
    ASSERT_TRUE(pattern);
    gridfix::SetLevel(pattern, c.level);
    int i = -1, j = -1;
    EXPECT_EQ(c.numbered, ZOVPrtPattern::ScopeIdentificationOf(pattern, 1, i, j)) << "level " << c.level;
    ZOVListPtrZOVRoxJournalInfo infos;
    ZOVListPtrZOVMathTransformation transformations;
    ZOVPrtPattern::ListOfJournalInfosOf(pattern, ZOVIPrtPattern_var(pattern.get()), infos, transformations);
    // At level 5 the two answers differ: the position has no number any more but still has its
    // record. At 150 both are gone.
    EXPECT_EQ((int)Taken(infos).size(), c.recorded) << "level " << c.level;
  }
}

// A 2 x 1 pattern of a 2 x 1 pattern by the pattern operator: the exported class composes the
// outer position over the inner place and copy, last first, as the engine does.
TEST(PatternTools, TheExportedClassComposesAPatternOfPatterns) {
  pattfix::PocketBar part;
  ZOVISpecObject_var inner = part.Grid(part.pocket, 2, 1, 10, 10);
  ZOVISpecObject_var outer = part.Grid(inner, 2, 1, 25, 10);
  ASSERT_TRUE(inner && outer);
  ZOVListPtrZOVRoxJournalInfo infos;
  ZOVListPtrZOVMathTransformation transformations;
  EXPECT_EQ(0, ZOVPrtPattern::ListOfJournalInfosOf(outer, ZOVIPrtPattern_var(outer.get()), infos, transformations));
  ASSERT_EQ(infos.Size(), 2);
  ASSERT_EQ(transformations.Size(), 2);
  const ZOVMathPoint origin(0, 0, 0);
  // The outer step of 25 over the inner copy at 10 gives 35; over the inner item's place it gives
  // 25. The farther one comes first.
  EXPECT_NEAR((*transformations[1] * origin).GetX(), 35, 1e-9);
  EXPECT_NEAR((*transformations[2] * origin).GetX(), 25, 1e-9);
  // Records and transformations are both handed to the caller to delete.
  for (ZOVRoxJournalInfo* info : infos) delete info;
  for (ZOVMathTransformation* t : transformations) delete t;
}

// The report a mirror reads its copies' warnings from holds what the part's manager keeps.
TEST(PatternTools, TheSynchronisationReportReadsWhatItsManagerKeeps) {
  UnpluggedBody part;
  ZOVIMfSynchroFailureReportMng_var manager(PartOf(part).get());
  // Asked of the manager itself, so what is added through one interface is read through the other
  // with no copying step between.
  ZOVIMfSynchroFailureReport_var report(manager.get());
  ASSERT_TRUE(manager);
  ASSERT_TRUE(report);
  ASSERT_EQ(S_OK, manager->AddWarning(part.boss1.get(), "first"));
  ASSERT_EQ(S_OK, manager->AddWarning(part.boss2.get(), "second"));
  ASSERT_EQ(report->GetWarningCount(), 2);
  ZOVISpecObject_var feature;
  ZOVUnicodeString message;
  ASSERT_EQ(S_OK, report->GetWarning(1, feature, message));
  EXPECT_TRUE(feature->IsEqual(part.boss1.get()));
  EXPECT_EQ(std::string(message.ConvertToChar()), "first");
  ASSERT_EQ(S_OK, report->GetWarning(2, feature, message));
  EXPECT_TRUE(feature->IsEqual(part.boss2.get()));
  EXPECT_EQ(std::string(message.ConvertToChar()), "second");
  // Warnings are numbered from 1 to the count; 3 with two kept is refused.
  EXPECT_EQ(E_INVALIDARG, report->GetWarning(3, feature, message));
  ASSERT_EQ(S_OK, manager->RemoveWarning(part.boss1.get()));
  ASSERT_EQ(report->GetWarningCount(), 1);
  // Removal closes the gap: the second warning is now number 1, so a number must not be held
  // across a removal.
  ASSERT_EQ(S_OK, report->GetWarning(1, feature, message));
  EXPECT_TRUE(feature->IsEqual(part.boss2.get()));
}

}  // namespace
