// The body a listed feature contributes in its context: a boolean of two bodies whose faces coming
// from a reference body are reported, as created, into a report journal.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <string>

#include "../Geometry/GeoTestTools.h"
#include "ZOVBRepDecode.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"

using namespace geotest;

namespace {

struct ContributionCase {
  const char* name;
  ZOVDynBooleanType type;
  bool reference, report, withData;
  double volume;
  int reported;  // faces reported from the reference body
};

class PatternListContribution : public ::testing::TestWithParam<ContributionCase> {};

TEST_P(PatternListContribution, TheContextualBodyReportsTheReferenceFaces) {
  const ContributionCase& c = GetParam();
  Factory f;
  ZOVGeoFactory_var factory(f);
  ZOVBody_var plate(Box(f, 0, 0, 0, 40, 20, 5)), pocket(Box(f, 2, 2, 2, 6, 6, 6));
  ZOVBody_var reference = c.reference ? pocket : ZOVBody_var();
  ZOVRoxJournalList report;
  ZOVRoxJournalList journal;
  ZOVTopData data(nullptr, &journal);
  ZOVDynBooleanType type = c.type;
  ZOVBody_var result = ZOVPrtPatternServices::GetContextualBodyforPattList(
      nullptr, factory, plate, pocket, type, reference, c.report ? &report : nullptr, c.withData ? &data : nullptr);
  if (c.volume < 0) {
    EXPECT_FALSE(result);
    return;
  }
  ASSERT_TRUE(result);
  EXPECT_NEAR(Volume(result.get()), c.volume, 1e-6);
  int reported = 0;
  for (ZOVRoxJournalItem* it : Items(report, ZOVRoxCreation)) {
    EXPECT_EQ(it->GetLastObjs()->Size(), 1);
    ASSERT_GE(it->GetFirstObjs()->Size(), 1);
    EXPECT_TRUE(pocket->ContainsCell(dynamic_cast<ZOVCell*>((*it->GetFirstObjs())[1])));
    ++reported;
  }
  EXPECT_EQ(reported, c.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternListContribution,
    ::testing::Values(
        // The pocket's walls, cut down to the plate, come from its faces (its bottom is its own face,
        // kept as it is: it has no ancestor).
        ContributionCase{"ACutReportsThePocketsFaces", 3, true, true, true, 4000 - 48.0, 4},
        ContributionCase{"AnIntersectionReportsNothing", 2, true, true, true, 48.0, 0},
        ContributionCase{"WithoutReferenceNothingIsReported", 3, false, true, true, 4000 - 48.0, 0},
        ContributionCase{"WithoutReportNothingIsReported", 3, true, false, true, 4000 - 48.0, 0},
        // Without topological data nor configuration the boolean has no journal to find ancestors in.
        ContributionCase{"WithoutJournalNothingIsReported", 3, true, true, false, 4000 - 48.0, 0},
        // A boolean that fails gives no body.
        ContributionCase{"NoBooleanTypeGivesNoBody", 0, true, true, true, -1, 0}),
    [](const ::testing::TestParamInfo<ContributionCase>& i) { return std::string(i.param.name); });

// A list patterned as result with a feature that changes the body in place (a fillet rounding the
// boss listed before it): each copy of the boss is rounded as the boss is.
TEST(PatternListContributionBuild, AFilletListedWithItsBossRoundsEveryCopy) {
  {
    ZOVPrtSwitchOverride road("prt_patternlist_asresult", 1);
    pattfix::WithPlanes<padfix::PadPart> part;
    part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
    ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 8, 8, 10), 5);
    ASSERT_EQ(0, boss->Update(NULL_var));
    ZOVListValZOVISpecObject_var edges;
    edges.Append(ZOVMfCreateBRepNearPoint(boss.get(), ZOVMathPoint(8, 5, 15), 1));
    ZOVISpecObject_var round = part.PartFactory()->CreateSolidFillet(&edges, 0, 1.0, nullptr, ZOVISpecObject_var());
    ASSERT_TRUE(round);
    ASSERT_EQ(0, round->Update(NULL_var));
    ZOVISpecObject_var pattern = part.Grid(boss, 2, 1, 20, 10);
    ASSERT_TRUE(pattern);
    ZOVListValZOVISpecObject_var listed;
    listed.Append(boss);
    listed.Append(round);
    ASSERT_EQ(S_OK, pattfix::ListFeatures(pattern, listed));
    const padfix::Failure built = padfix::UpdateFailure(pattern);
    ASSERT_EQ(built.key, "") << built.diagnostic;
    const double sliver = 6 * (1 - 3.14159265358979323846 / 4);
    EXPECT_NEAR(Volume(padfix::BodyOut(pattern)), 4000 + 2 * (180 - sliver), 1e-4);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pattern)));
  }
}

}  // namespace
