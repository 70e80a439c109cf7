// What each filter hands the defeaturing operator: selection filters and their ranges (holes as
// radii), the run options' switches and ranges on the old interface, and the error of an invalid
// range, which leaves the operator untouched.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {

struct Valuation {
  padfix::PadPart _part;
  ZOVISpecObject_var _pad, _defeaturing;
  Valuation() {
    _pad = _part.Pad(_part.RectangleSketch(0, 0, 10, 10), 10);
    EXPECT_EQ(0, _pad->Update(NULL_var));
    _defeaturing = ZOVIPrtPrivateFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateDefeaturing(0);
  }
  ZOVIPrtDefeaturingFilterWithRange_var Filter(const char* iType) {
    ZOVIPrtDefeaturing_var d(_defeaturing.get());
    d->RemoveAllFilters();
    EXPECT_EQ(0, d->CreateFilter(iType, 0));
    ZOVIPrtDefeaturingFilter_var f;
    d->GetFilter(1, f);
    return ZOVIPrtDefeaturingFilterWithRange_var(f.get());
  }
};

}  // namespace

TEST(FilterValuation, EachFilterHandsItsRangesToTheOperator) {
  struct Case {
    const char* name;
    const char* type;
    int newApi;
    double min, max;  // the default range, both active
    int selectionFilters;
    double first, second;  // the selection filter's first range (or the options' radius range)
  };
  const Case cases[] = {
      {"hole d 4 to 10: radii 2 to 5", "DefeaturingHoleFilter", 1, 4, 10, 1, 2, 5},
      {"hole on the old interface: the options' radius range", "DefeaturingHoleFilter", 0, 4, 10, 0, 2, 5},
      {"fillet r 1 to 6", "DefeaturingFilletFilter", 1, 1, 6, 1, 1, 6},
      {"fillet on the old interface", "DefeaturingFilletFilter", 0, 1, 6, 0, 1, 6},
      {"chamfer 0.5 to 3", "DefeaturingChamferFilter", 0, 0.5, 3, 1, 0.5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSwitchOverride api("prt_defeaturing_new_api", c.newApi);
    Valuation v;
    ZOVIPrtDefeaturingFilterWithRange_var f = v.Filter(c.type);
    ASSERT_EQ(0, f->SetMaximumValue(c.max, nullptr));
    ASSERT_EQ(0, f->SetMinimumValue(c.min, nullptr));
    ZOVVebbDefeatureRunOptions options;
    ZOVTopData topData;
    ZOVVebbDefeatureOpe op(v._part.Factory(), &topData, padfix::BodyOut(v._pad), &options);
    ZOVSoftwareConfiguration* config = ZOVSoftwareConfiguration::CreateCurrent();
    ZOVError* error = nullptr;
    EXPECT_EQ(0, f->ValuateOperator(&op, &options, config, error));
    config->Release();
    EXPECT_EQ(nullptr, error);
    ASSERT_EQ(c.selectionFilters, op.GetNbSelectionFilters());
    ZOVVebbDefeatureRunOptions::Range range;
    if (c.selectionFilters) {
      const auto& r = op.GetSelectionFilter(0)->GetRange(0);
      range = {r.set, r.min, r.max};
    } else {
      range = std::string(c.type) == "DefeaturingHoleFilter" ? options.GetHoleRadiusRange() : options.GetFilletRadiusRange();
    }
    EXPECT_TRUE(range.set);
    EXPECT_DOUBLE_EQ(c.first, range.min);
    EXPECT_DOUBLE_EQ(c.second, range.max);
  }
}

TEST(FilterValuation, AnInvalidRangeGivesTheErrorAndLeavesTheOperatorAlone) {
  ZOVPrtSwitchOverride api("prt_defeaturing_new_api", 1);
  Valuation v;
  ZOVIPrtDefeaturingFilterWithRange_var f = v.Filter("DefeaturingChamferFilter");
  ASSERT_EQ(0, f->SetMinimumValue(1000, nullptr));
  ZOVVebbDefeatureRunOptions options;
  ZOVTopData topData;
  ZOVVebbDefeatureOpe op(v._part.Factory(), &topData, padfix::BodyOut(v._pad), &options);
  ZOVSoftwareConfiguration* config = ZOVSoftwareConfiguration::CreateCurrent();
  ZOVError* error = nullptr;
  EXPECT_EQ(E_FAIL, f->ValuateOperator(&op, &options, config, error));
  config->Release();
  ASSERT_NE(nullptr, error);
  auto* update = dynamic_cast<ZOVMfErrUpdate*>(error);
  ASSERT_NE(nullptr, update);
  EXPECT_EQ("The minimum and maximum values of the filter are not valid.", update->GetDiagnostic().str());
  error->Flush();
  EXPECT_EQ(0, op.GetNbSelectionFilters());
  EXPECT_FALSE(options.IsOn(ZOVVebbDefeatureRunOptions::Chamfer));
}
