// What each filter hands the defeaturing operator: selection filters and their ranges (holes as
// radii), the run options' switches and ranges on the old interface, and the error of an invalid
// range, which leaves the operator untouched.
#include <gtest/gtest.h>

#include "ZOVFilterValues.h"

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtDefeaturingDraftSpecificFilter.h"
#include "ZOVIPrtDefeaturingFilterWithRangeAdapter.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfBRepServices.h"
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

// One valuation of a filter on a fresh operator of the pad's body.
struct OperatorRun {
  OperatorRun(Valuation& v, const ZOVIPrtDefeaturingFilterWithRange_var& f)
      : op(v._part.Factory(), &topData, padfix::BodyOut(v._pad), &options) {
    ZOVSoftwareConfiguration* config = ZOVSoftwareConfiguration::CreateCurrent();
    status = f->ValuateOperator(&op, &options, config, error);
    config->Release();
  }
  ZOVVebbDefeatureRunOptions options;
  ZOVTopData topData;
  ZOVIVebbDefeatureOpe op;
  ZOVError* error = nullptr;
  HRESULT status = E_FAIL;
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
    OperatorRun run(v, f);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(nullptr, run.error);
    const ZOVIVebbDefeatureOpe& op = run.op;
    const ZOVVebbDefeatureRunOptions& options = run.options;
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
  // A minimum above the active maximum, written around the parameters (as a stored part may hold it).
  ASSERT_EQ(0, f->SetMaximumValue(10, nullptr));
  ZOVISpecAttrAccess_var access(f.get());
  ASSERT_TRUE(access != NULL_var);
  ASSERT_EQ(S_OK, access->SetDouble(access->GetAttrKey("DefeaturingFilterMinValue"), 12.0));
  ASSERT_EQ(S_OK, access->SetBoolean(access->GetAttrKey("DefeaturingFilterMinValueSet"), 1));
  OperatorRun run(v, f);
  EXPECT_EQ(E_FAIL, run.status);
  ZOVError* error = run.error;
  ASSERT_NE(nullptr, error);
  auto* update = dynamic_cast<ZOVMfErrUpdate*>(error);
  ASSERT_NE(nullptr, update);
  EXPECT_EQ("The minimum and maximum values of the filter are not valid.", update->GetDiagnostic().str());
  error->Flush();
  EXPECT_EQ(0, run.op.GetNbSelectionFilters());
  EXPECT_FALSE(run.options.IsOn(ZOVVebbDefeatureRunOptions::Chamfer));
}

// Every filter is a ranged base filter standing on the adapter, whose own answers are "not
// implemented": a filter that offers nothing hands nothing to the operator.
TEST(FilterValuation, TheFiltersStandOnTheAdapterWhichOffersNothing) {
  Valuation v;
  for (const char* type : {"DefeaturingFilletFilter", "DefeaturingChamferFilter", "DefeaturingHoleFilter",
                           "DefeaturingDraftFilter", "DefeaturingLogoFilter"}) {
    SCOPED_TRACE(type);
    ZOVIPrtDefeaturingFilterWithRange_var f = v.Filter(type);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsAKindOf("ZOVEPrtDefeaturingBaseFilterWithRange"));
    EXPECT_NE(nullptr, dynamic_cast<ZOVIPrtDefeaturingFilterWithRangeAdapter*>(f.get()));
    EXPECT_NE(E_NOTIMPL, f->InitializeValues());
  }
  ZOVIPrtDefeaturingFilterWithRangeAdapter* bare = new ZOVIPrtDefeaturingFilterWithRangeAdapter();
  double value = 7.0;
  EXPECT_EQ(E_NOTIMPL, filtervalues::Minimum(bare, value, nullptr));
  EXPECT_EQ(7.0, value);
  EXPECT_EQ(E_NOTIMPL, bare->SetMaximumValue(3.0, nullptr));
  EXPECT_EQ(E_NOTIMPL, bare->ActivateSingleParameterValue(nullptr));
  EXPECT_EQ(E_NOTIMPL, bare->InitializeNewParameterValues());
  EXPECT_EQ(0, bare->GetDescription().GetLengthInByte());
  OperatorRun run(v, ZOVIPrtDefeaturingFilterWithRange_var(static_cast<ZOVIPrtDefeaturingFilterWithRange*>(bare)));
  EXPECT_EQ(E_NOTIMPL, run.status);
  EXPECT_EQ(nullptr, run.error);
  EXPECT_EQ(0, run.op.GetNbSelectionFilters());
  bare->Release();
}

// The draft filter's pulling direction: an element aggregated under the filter, whose direction
// (the oriented normal of a face, or an edge's line) and tolerance angle reach the selection filter.
TEST(FilterValuation, TheDraftFilterHandsItsPullingDirection) {
  Valuation v;
  ZOVIPrtDefeaturingFilterWithRange_var f = v.Filter("DefeaturingDraftFilter");
  ZOVIPrtDefeaturingDraftSpecificFilter_var draft(f.get());
  ASSERT_TRUE(draft != NULL_var);
  ZOVISpecObject_var filter(f.get());
  ZOVIDescendants_var children(filter.get());
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(v._pad, ZOVMathPoint(5, 5, 10), 2);
  ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(v._pad, ZOVMathPoint(10, 5, 5), 2);
  ZOVISpecObject_var corner = ZOVMfCreateBRepNearPoint(v._pad, ZOVMathPoint(10, 10, 10), 0);
  ASSERT_TRUE(corner != NULL_var);
  ZOVISpecObject_var held;

  EXPECT_EQ(E_FAIL, draft->SetPullingDirection(ZOVISpecObject_var()));  // nothing to take away
  const struct Case {
    const char* name;
    ZOVISpecObject_var element;
    double x, z;  // the direction the operator gets
  } cases[] = {{"no element: the default", ZOVISpecObject_var(), 1, 0}, {"the top face", top, 0, 1},
               {"a vertex, neither line nor plane: (1, 0, 0)", corner, 1, 0}, {"a side face replaces it", side, 1, 0}};
  ZOVISpecAttrAccess_var(filter.get())->SetDouble(ZOVKeySetPym::GetKeyDefeaturingDraftFilterPullingDirToleranceAng(), 2.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.element) {
      EXPECT_EQ(0, draft->SetPullingDirection(c.element));
    }
    draft->GetPullingDirection(held);
    EXPECT_EQ(c.element.get(), held.get());
    if (c.element) {
      EXPECT_NE(0, children->GetPosition(c.element));
      if (c.element.get() == side.get()) {
        EXPECT_EQ(0, children->GetPosition(corner));  // the old one released
      }
    }
    OperatorRun run(v, f);
    EXPECT_EQ(0, run.status);
    ASSERT_EQ(1, run.op.GetNbSelectionFilters());
    auto* selection = dynamic_cast<const ZOVVebbDefeatureDraftSelectionFilter*>(run.op.GetSelectionFilter(0));
    ASSERT_NE(nullptr, selection);
    EXPECT_NEAR(c.x, selection->GetPullingDirection().GetX(), 1e-9);
    EXPECT_NEAR(c.z, selection->GetPullingDirection().GetZ(), 1e-9);
    EXPECT_DOUBLE_EQ(c.element ? 2.5 : 0.0, selection->GetPullingToleranceAngle());
  }
  EXPECT_EQ(0, draft->SetPullingDirection(ZOVISpecObject_var()));
  draft->GetPullingDirection(held);
  EXPECT_TRUE(held == NULL_var);
}
