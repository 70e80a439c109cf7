// The journal records a pattern gives its instances: which positions the site lets through at
// each level, and the composed instances of a pattern of patterns.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ZOVGridPatternFixture.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIRectPatt.h"
#include "ZOVIShape.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternNumbering.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVRectPatternEdits.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVPatternEngine.h"

namespace {

using pattfix::Engine;

using Numbers = std::vector<std::pair<int, int>>;
using numberfix::Records;

struct InfoCase {
  const char* name;
  int level;
  bool simple;
  int value;  // the site value of (2, 0); -1 leaves it
  Numbers expected;
};

class PatternJournalInfos : public ::testing::TestWithParam<InfoCase> {};

// Three along X, the first the item's place: (1, 0) and (2, 0), as the site lets them through.
TEST_P(PatternJournalInfos, TheSiteDecidesAtEachLevel) {
  const InfoCase& c = GetParam();
  pattfix::PocketBar part;
  ZOVISpecObject_var pattern = part.Rect();
  ASSERT_TRUE(pattern);
  gridfix::SetLevel(pattern, c.level);
  ZOVIPrtPattern_var query(pattern.get());
  query->SetSimpleGeometry(c.simple ? 1 : 0);
  if (c.value != -1) rectfix::SetSite(pattern, 2, 0, c.value);
  ZOVPrtPatternBase* engine = Engine(pattern);
  ASSERT_TRUE(engine);
  ZOVListPtrZOVRoxJournalInfo infos;
  ZOVListPtrZOVMathTransformation transformations;
  EXPECT_EQ(engine->GetListOfJournalInfos(query, infos, transformations), 0);
  EXPECT_EQ(Records(infos), c.expected);
  EXPECT_EQ(transformations.Size(), 0) << "a plain pattern gives no transformation";
  for (ZOVRoxJournalInfo* info : infos) delete info;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternJournalInfos,
    ::testing::Values(InfoCase{"AllActive", 150, false, -1, {{1, 0}, {2, 0}}},
                      InfoCase{"Deactivated", 150, false, 0, {{1, 0}}},
                      InfoCase{"SimpleFive", 150, true, 5, {{1, 0}}},
                      InfoCase{"SimpleOne", 150, true, 1, {{1, 0}}},
                      InfoCase{"NotSimpleOne", 150, false, 1, {{1, 0}}},
                      // Below level 4 only a value 1 drops, and only with simple geometry.
                      InfoCase{"Level3Zero", 3, false, 0, {{1, 0}, {2, 0}}},
                      InfoCase{"Level3SimpleOne", 3, true, 1, {{1, 0}}},
                      InfoCase{"Level3NotSimpleOne", 3, false, 1, {{1, 0}, {2, 0}}},
                      // From level 4 the values 0 and 1.
                      InfoCase{"Level5Zero", 5, false, 0, {{1, 0}}},
                      InfoCase{"Level5NotSimpleOne", 5, false, 1, {{1, 0}}}),
    [](const ::testing::TestParamInfo<InfoCase>& i) { return std::string(i.param.name); });

// A 2 x 1 pattern of a 2 x 1 pattern by the pattern operator: the outer moving position over the
// inner place and copy, with their composed moves, last first.
TEST(PatternJournalInfosOfPatterns, ComposedOverTheInnerPattern) {
  pattfix::PocketBar part;
  ZOVISpecObject_var inner = part.Grid(part.pocket, 2, 1, 10, 10);
  ZOVISpecObject_var outer = part.Grid(inner, 2, 1, 25, 10);
  ASSERT_TRUE(inner && outer);
  ZOVPrtPatternBase* engine = Engine(outer);
  ASSERT_TRUE(engine);
  ASSERT_EQ(engine->CheckPatternMode(), 1);
  ZOVListPtrZOVRoxJournalInfo infos;
  ZOVListPtrZOVMathTransformation transformations;
  EXPECT_EQ(engine->GetListOfJournalInfos(ZOVIPrtPattern_var(outer.get()), infos, transformations), 0);
  ASSERT_EQ(infos.Size(), 2);
  ASSERT_EQ(transformations.Size(), 2);
  // Last first: over the inner copy (25 + 10), then over the inner place (25).
  const ZOVMathPoint origin(0, 0, 0);
  EXPECT_NEAR((*transformations[1] * origin).GetX(), 35, 1e-9);
  EXPECT_NEAR((*transformations[2] * origin).GetX(), 25, 1e-9);
  for (int k = 1; k <= 2; ++k) {
    auto* merge = dynamic_cast<ZOVReportMergeInfo*>(infos[k]);
    ASSERT_TRUE(merge && merge->GetFirstInfo() && merge->GetSecondInfo());
    auto* outerRecord = dynamic_cast<ZOVReportMergeInfo*>(merge->GetFirstInfo());
    auto* innerRecord = dynamic_cast<ZOVReportMergeInfo*>(merge->GetSecondInfo());
    ASSERT_TRUE(outerRecord && innerRecord);
    EXPECT_EQ(outerRecord->GetFirstInfo()->GetNumber(), 1);
    EXPECT_EQ(innerRecord->GetFirstInfo()->GetNumber(), k == 1 ? 1 : 0);
  }
  for (ZOVRoxJournalInfo* info : infos) delete info;
  for (ZOVMathTransformation* t : transformations) delete t;
}

}  // namespace
