// The report strategies of a pattern's build: which strategy a pattern gets from its context, its
// pattern mode and its build management, the inputs each declares (with their keys) and the
// polarity each gives the copies.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZOVGridPatternFixture.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternReportStrategy.h"

namespace {

enum Kind { kNone, kStandard, kContext1, kContext4 };

struct ReportCase {
  const char* name;
  int context;
  int level;      // NewPolarity1 of the pattern (0: as stamped)
  bool deferred;  // a caller takes the build's result
  bool listed;    // the pattern lists its item
  Kind kind;
  int inputs;     // -1: the strategy is not asked
  int polarity;
};

Kind KindOf(ZOVPrtPatternReportStrategy* iStrategy) {
  if (!iStrategy) return kNone;
  if (dynamic_cast<ZOVPrtPatternReportStandard*>(iStrategy)) return kStandard;
  if (dynamic_cast<ZOVPrtPatternReportContext1*>(iStrategy)) return kContext1;
  if (dynamic_cast<ZOVPrtPatternReportContext4*>(iStrategy)) return kContext4;
  return kNone;
}

class PatternReportStrategy : public ::testing::TestWithParam<ReportCase> {};

TEST_P(PatternReportStrategy, FollowsTheContextTheModeAndTheManagement) {
  const ReportCase& c = GetParam();
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ASSERT_EQ(pocket->Update(NULL_var), 0);
  ZOVISpecObject_var pattern = part.Grid(pocket, 2, 1, 20, 10);
  ASSERT_TRUE(pattern);
  if (c.level) gridfix::SetLevel(pattern, c.level);
  ZOVIPrtPattern_var query(pattern.get());
  query->ModifyContext(c.context);
  if (c.listed) {
    ZOVListValZOVISpecObject_var list;
    list.Append(pocket);
    pattfix::ListFeatures(pattern, list);
  }
  ZOVIPrtManageFeatBuild_var manager(pattern.get());
  manager->SetDeferredResult(c.deferred ? 1 : 0);

  std::unique_ptr<ZOVPrtPatternReportStrategy> strategy(ZOVPrtPatternBase::MakeReportInputs(query));
  EXPECT_EQ(KindOf(strategy.get()), c.kind);
  if (c.inputs < 0 || !strategy) return;
  ZOVListValZOVUnicodeString keys;
  ZOVListValZOVBaseUnknown_var objects;
  strategy->CollectInputs(keys, objects);
  ASSERT_EQ(objects.Size(), c.inputs);
  ASSERT_EQ(keys.Size(), c.inputs);
  for (const ZOVUnicodeString& key : keys) EXPECT_EQ(key, ZOVUnicodeString("None"));
  ZOVISpecObject_var featureIn = ZOVIShapeInOutAccess_var(pattern.get())->GetFeatureInOnCurrentContext();
  auto is = [&](int k, const ZOVISpecObject_var& iObject) {
    return k <= objects.Size() && iObject && ZOVISpecObject_var(objects[k].get())->IsEqual(iObject.get());
  };
  if (c.kind == kStandard) {
    EXPECT_TRUE(is(1, pattern));  // standing for its own shape
    EXPECT_TRUE(is(2, featureIn));
  }
  if (c.kind == kContext1 && c.inputs) EXPECT_TRUE(is(1, pocket));
  if (c.kind == kContext4) EXPECT_TRUE(is(c.inputs, featureIn));
  int polarity = 0;
  strategy->GetPolarity(polarity);
  EXPECT_EQ(polarity, c.polarity);

  // The report created holds those inputs.
  strategy->CreateReport(keys, objects, 1);
  ZOVIMfProcReport_var report(pattern.get());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->HasProcReport(), 1);
  ZOVListValZOVBaseUnknown_var declared;
  ZOVListValZOVUnicodeString declaredKeys;
  report->GetReportInputs(declared, declaredKeys);
  EXPECT_EQ(declared.Size(), c.inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternReportStrategy,
    ::testing::Values(
        // One pattern operator in context 0 names its own inputs.
        ReportCase{"OneOperatorHasNone", 0, 0, false, false, kNone, -1, 0},
        // Instance by instance: the pattern and the feature entering it; the pocket's polarity.
        ReportCase{"InstanceByInstanceIsStandard", 0, 1, false, false, kStandard, 2, 3},
        ReportCase{"AGeometricalSetContextIsStandard", 2, 0, false, false, kStandard, 2, 3},
        // Surfaces: the list, else the item; nothing at the older levels.
        ReportCase{"SurfacesDeclareTheItem", 1, 102, false, false, kContext1, 1, 1},
        ReportCase{"SurfacesDeclareTheList", 1, 102, false, true, kContext1, 1, 1},
        ReportCase{"SurfacesAtLevel100DeclareNothing", 1, 100, false, false, kContext1, 0, 1},
        ReportCase{"SurfacesAtLevel7DeclareNothing", 1, 7, false, false, kContext1, 0, 1},
        // A volume: the list, then the feature entering.
        ReportCase{"AVolumeDeclaresTheFeatureEntering", 4, 0, false, false, kContext4, 1, 1},
        ReportCase{"AVolumeDeclaresTheListFirst", 4, 0, false, true, kContext4, 2, 1},
        // A build whose result a caller takes gets no strategy, whatever its context.
        ReportCase{"ADeferredSurfaceBuildHasNone", 1, 102, true, false, kNone, -1, 0},
        ReportCase{"ADeferredVolumeBuildHasNone", 4, 0, true, false, kNone, -1, 0},
        ReportCase{"ADeferredInstanceBuildHasNone", 0, 1, true, false, kNone, -1, 0}),
    [](const ::testing::TestParamInfo<ReportCase>& i) { return std::string(i.param.name); });

// Below level 120 a pattern built by one operator, or of the current solid (its item enters it),
// drops a report left being built before its own; from 120, or otherwise, the report stays.
TEST(PatternReportAdjust, OlderPatternsDropAReportLeftBeingBuilt) {
  struct Row {
    int level;
    bool followed;  // a feature between the item and the pattern
    int kept;
  } rows[] = {{119, false, 0}, {120, false, 1}, {1, true, 1}, {1, false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.level) + (row.followed ? " followed" : ""));
    pattfix::WithPlanes<padfix::PadPart> part;
    part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
    ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 5, 5, 10), 5);
    if (row.followed) part.Pad(part.RectangleSketch(30, 0, 35, 5, 10), 5);
    ZOVISpecObject_var pattern = part.Grid(pocket, 2, 1, 20, 10);
    ASSERT_TRUE(pattern);
    gridfix::SetLevel(pattern, row.level);
    ZOVPrtPatternBase* engine =
        dynamic_cast<ZOVPrtPatternBase*>(pattern->GetBaseObject()->FindExtension("ZOVPrtRectPatt"));
    ASSERT_TRUE(engine);
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(pocket.get()));
    keys.Append("None");
    ASSERT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(pattern.get(), objects, keys, 1));
    engine->AdjustProcReport();
    EXPECT_EQ(ZOVIMfProcReport_var(pattern.get())->HasProcReport(), row.kept);
  }
}

}  // namespace
