// "Through all" on a part of two plates with a gap between them: a pocket or multi-pocket goes
// through both, a pad or multi-pad takes it as "up to next" and stops at the first plate.
#include <gtest/gtest.h>

#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVMultiPrismFixture.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtPrismLimitData.h"

using namespace mprism;

namespace {

const double kPlates = 2 * 100.0 * 100.0 * 10.0;  // z 0..10 and z 20..30
const double kSquare = 20.0 * 20.0;              // the feature's profile, 40..60 x 40..60

struct Case {
  const char* what;
  const char* type;
  double z;                    // the profile's plane
  double volume;               // of the result
  std::vector<double> zRange;  // of the result's box
};

void PrintTo(const Case& iCase, std::ostream* oStream) { *oStream << iCase.what; }

class ThroughAll : public ::testing::TestWithParam<Case> {};

TEST_P(ThroughAll, PocketsGoThroughPadsStopAtTheNextFace) {
  const Case& c = GetParam();
  MultiPrismPart part;
  ZOVISpecObject_var lower = part.Pad(part.RectangleSketch(0, 0, 100, 100), 10);
  ZOVISpecObject_var upper = part.Pad(part.RectangleSketch(0, 0, 100, 100, 20), 10);
  ASSERT_EQ(0, upper->Update(NULL_var)) << CarriedError(upper).diagnostic;
  ASSERT_NEAR(kPlates, Volume(BodyOut(upper)), 1e-3);

  ZOVISketch_var square = part.RectangleSketch(40, 40, 60, 60, c.z);
  const std::string type = c.type;
  ZOVISpecObject_var feature;
  if (type == strPad || type == strPocket) {
    feature = type == strPad ? part.Pad(square, 5) : part.Pocket(square, 5);
    ZOVIPrism_var prism(feature.get());
    ASSERT_TRUE(prism != NULL_var);
    ASSERT_EQ(S_OK, prism->SetEndType(ZOVPrtLimitUpThruNext));
  } else {
    feature = part.MultiPrism(c.type, square);
    ZOVISpecObject_var domain = part.Domain(feature, square, 5);
    ASSERT_EQ(S_OK, MultiPrismPart::DomainLimit(domain, true)->SetLimitType(ZOVPrtLimitUpThruNext));
  }
  padfix::Failure failure = UpdateFailure(feature);
  ASSERT_EQ("", failure.key) << failure.diagnostic;
  ZOVBody* out = BodyOut(feature);
  ASSERT_NE(nullptr, out);
  EXPECT_NEAR(c.volume, Volume(out), 1e-3);
  EXPECT_TRUE(IsValidSolid(out));
  std::vector<double> box = Box(out);
  EXPECT_NEAR(c.zRange[0], box[4], 1e-5);
  EXPECT_NEAR(c.zRange[1], box[5], 1e-5);
}

// Pads from below the plates, pockets from the top of the upper one.
INSTANTIATE_TEST_SUITE_P(
    PadsAndPockets, ThroughAll,
    ::testing::Values(Case{"pad", strPad, -10, kPlates + kSquare * 10, {-10, 30}},
                      Case{"multi-pad", strMultiPad, -10, kPlates + kSquare * 10, {-10, 30}},
                      Case{"pocket", strPocket, 30, kPlates - kSquare * 20, {0, 30}},
                      Case{"multi-pocket", strMultiPocket, 30, kPlates - kSquare * 20, {0, 30}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.type); });

TEST(LimitVocabulary, RecipeNamesAndOperatorModes) {
  const char* names[] = {"dimension", "up_to_next", "up_to_last", "up_to_plane", "up_to_surface", "through_all",
                         "until"};
  for (int code = 0; code < 7; ++code) {
    EXPECT_STREQ(names[code], ZOVPrtLimitTypeRecipeName(code));
    EXPECT_EQ(code, ZOVPrtLimitTypeOfRecipeName(names[code]));
  }
  EXPECT_EQ(nullptr, ZOVPrtLimitTypeRecipeName(7));
  EXPECT_EQ(nullptr, ZOVPrtLimitTypeRecipeName(-1));
  EXPECT_EQ(ZOVPrtLimitNone, ZOVPrtLimitTypeOfRecipeName("through"));
  EXPECT_EQ(ZOVPrtLimitNone, ZOVPrtLimitTypeOfRecipeName(nullptr));

  // Only a union's through-all changes; every mode keeps its value otherwise.
  for (ZOVDynBooleanType type : {ZOVBooleanUnion, ZOVBooleanRemoval, ZOVBooleanIntersection})
    for (int mode = ZOVPrtLimitingLength; mode <= ZOVPrtLimitingSolidThruNext; ++mode) {
      bool taken = type == ZOVBooleanUnion && mode == ZOVPrtLimitingSolidThruNext;
      EXPECT_EQ(taken ? ZOVTopLimitUpToNext : ZOVTopLimitMode(mode), ZOVPrtOperatorLimitMode(mode, type));
    }
}

}  // namespace
