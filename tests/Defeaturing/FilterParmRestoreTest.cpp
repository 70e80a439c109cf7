// The ranged filters' parameter restore: each filter's values get named parameters with their
// accepted ranges and access, and a range's two accepted ranges follow the user's edits.
#include <gtest/gtest.h>

#include "ZOVFilterValues.h"

#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVMsgCatalog.h"
#include "ZOVTempResourceDir.h"
#include "ZOVPadFixture.h"
#include "ZOVVogLiterals.h"
#include "ZOVToleranceServices.h"

namespace {

struct FilterPart {
  padfix::PadPart _part;
  ZOVISpecObject_var _defeaturing;
  FilterPart() {
    ZOVISketch_var s = _part.Sketch();
    padfix::Rectangle(s, 0, 0, 100, 60);
    ZOVISpecObject_var pad = _part.Pad(s, 10);
    EXPECT_EQ(0, pad->Update(NULL_var));
    ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
    _defeaturing = factory->CreateDefeaturing(0);
  }
  ZOVIPrtDefeaturingFilterWithRange_var Filter(const char* iType) {
    ZOVIPrtDefeaturing_var d(_defeaturing.get());
    EXPECT_EQ(0, d->CreateFilter(iType, 0));
    ZOVIPrtDefeaturingFilter_var f;
    EXPECT_EQ(0, d->GetFilter(d->GetNumberOfFilters(), f));
    return ZOVIPrtDefeaturingFilterWithRange_var(f.get());
  }
};

// The parameter held by the filter's attribute of that name (none made here).
ZOVIVogParm_var Parm(const ZOVIPrtDefeaturingFilterWithRange_var& iFilter, const char* iAttribute) {
  ZOVISpecAttrAccess_var access(iFilter.get());
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(iAttribute) : nullptr;
  return key ? ZOVVog_GetParm(access.get(), key, 0) : ZOVIVogParm_var();
}

struct Bounds {
  double lower = 0, upper = 0;
  int lowerKind = -1, upperKind = -1;
};

Bounds BoundsOf(const ZOVIVogParm_var& iParm) {
  Bounds b;
  ZOVIParmManipulator_var m = iParm ? iParm->GetManipulator() : ZOVIParmManipulator_var();
  if (m) m->GetBounds(b.lower, b.lowerKind, b.upper, b.upperKind);
  return b;
}

}  // namespace

TEST(DefeaturingFilterParmRestore, EveryFilterRestoresItsOwnValues) {
  FilterPart p;
  struct Case {
    const char* type;
    std::vector<const char*> restored;  // value attributes given a named parameter
  };
  const Case cases[] = {
      {"DefeaturingChamferFilter", {"DefeaturingFilterMinValue", "DefeaturingFilterMaxValue"}},
      {"DefeaturingDraftFilter", {"DefeaturingFilterMinValue", "DefeaturingFilterMaxValue", "MaxWallThickness"}},
      {"DefeaturingFilletFilter", {"DefeaturingFilterMinValue", "DefeaturingFilterMaxValue", "WallMaxThickness"}},
      {"DefeaturingHoleFilter", {"DefeaturingFilterMinValue", "DefeaturingFilterMaxValue", "DepthMin", "DepthMax"}},
      {"DefeaturingLogoFilter", {"DefeaturingFilterMinValue", "DefeaturingFilterMaxValue", "HeightMin", "HeightMax"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVIPrtDefeaturing_var(p._defeaturing.get())->RemoveAllFilters();
    ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(c.type);
    ASSERT_TRUE(f != NULL_var);
    EXPECT_TRUE(ZOVIParmRestore_var(f.get()) != NULL_var);
    for (const char* attribute : c.restored) {
      SCOPED_TRACE(attribute);
      ZOVIVogParm_var parm = Parm(f, attribute);
      ASSERT_TRUE(parm != NULL_var);
      // Inactive values are locked; without a catalog text the parameter is named by its key.
      EXPECT_EQ(ZOVVogAccessLocked, parm->GetAccessLevel());
      const std::string name = parm->GetName().str();
      EXPECT_NE(std::string::npos, name.find("ParameterName")) << name;
    }
    // The fillet's ribbons are restored only while they are filtered.
    EXPECT_TRUE(Parm(f, "RibbonAngleMin") == NULL_var);
  }
}

TEST(DefeaturingFilterParmRestore, TheTwoAcceptedRangesFollowEachOther) {
  FilterPart p;
  ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter("DefeaturingHoleFilter");
  ASSERT_TRUE(f != NULL_var);
  ZOVIVogParm_var min = Parm(f, "DefeaturingFilterMinValue"), max = Parm(f, "DefeaturingFilterMaxValue");
  ASSERT_TRUE(min != NULL_var && max != NULL_var);
  // Both inactive: each runs over the absolute bounds, its own end reachable and the far one not.
  Bounds b = BoundsOf(min);
  EXPECT_EQ(ZOVVogBoundInclusiveSoft, b.lowerKind);
  EXPECT_EQ(ZOVVogBoundStrictSoft, b.upperKind);
  EXPECT_DOUBLE_EQ(ZOVGetModelExtent(), b.upper);
  b = BoundsOf(max);
  EXPECT_EQ(ZOVVogBoundStrictSoft, b.lowerKind);
  EXPECT_EQ(ZOVVogBoundInclusiveSoft, b.upperKind);
  EXPECT_DOUBLE_EQ(0.0, b.lower);

  // Activating a bound moves the other's accepted range and opens its own access.
  ASSERT_EQ(0, f->SetMaximumValue(10, nullptr));
  ASSERT_EQ(0, f->SetMinimumValue(4, nullptr));
  EXPECT_DOUBLE_EQ(10.0, BoundsOf(min).upper);
  EXPECT_DOUBLE_EQ(4.0, BoundsOf(max).lower);
  EXPECT_EQ(ZOVVogAccessReadWrite, min->GetAccessLevel());
  EXPECT_EQ(ZOVVogAccessReadWrite, max->GetAccessLevel());

  // A user's new minimum moves the maximum's accepted range; a value across the other is refused.
  ZOVIParmAsStored_var stored(min.get());
  ASSERT_TRUE(stored != NULL_var);
  ASSERT_EQ(S_OK, stored->ValuateStored(6.0));
  EXPECT_DOUBLE_EQ(6.0, BoundsOf(max).lower);
  EXPECT_NE(ZOVVogCheckOK, max->CheckValue(5.0));
  ZOVIParmAsStored_var(max.get())->ValuateStored(8.0);
  EXPECT_DOUBLE_EQ(8.0, BoundsOf(min).upper);

  // Deactivating the minimum gives the maximum the absolute lower bound back and locks it.
  ASSERT_EQ(0, f->DeactivateMinimumValue(nullptr));
  EXPECT_DOUBLE_EQ(0.0, BoundsOf(max).lower);
  EXPECT_EQ(ZOVVogAccessLocked, min->GetAccessLevel());

  // Restoring again keeps one subscription pair: the reaction is the same.
  ZOVIParmRestore_var(f.get())->RestoreParameters();
  ASSERT_EQ(0, f->ActivateMinimumValue(nullptr));
  ZOVIParmAsStored_var(min.get())->ValuateStored(5.0);
  EXPECT_DOUBLE_EQ(5.0, BoundsOf(max).lower);
}

// A single value joins the description while active: the values smaller than it, or all values
// when it applies to all of them (its parameter read-only); an inactive one adds nothing.
TEST(DefeaturingFilterParmRestore, ASingleValueDescribesItselfByItsAccess) {
  FilterPart p;
  ZOVIPrtDefeaturingFilterWithRange_var draft = p.Filter("DefeaturingDraftFilter");
  ZOVIPrtDefeaturingFilter_var described(draft.get());
  draft->DeactivateMinimumValue(nullptr);
  draft->DeactivateMaximumValue(nullptr);
  const ZOVUnicodeString wall("MaxWallThickness");
  EXPECT_EQ("Drafts: all angle", std::string(described->GetDescription().str()));
  ASSERT_EQ(0, draft->SetSingleParameterValue(3, &wall));
  EXPECT_EQ("Drafts: all angle and wall thickness smaller than 3", std::string(described->GetDescription().str()));
  ZOVIVogParm_var parm = Parm(draft, "MaxWallThickness");
  ASSERT_TRUE(parm != NULL_var);
  parm->SetAccessLevel(ZOVVogAccessReadOnly);
  EXPECT_EQ("Drafts: all angle and all wall thickness", std::string(described->GetDescription().str()));
  parm->SetAccessLevel(ZOVVogAccessHidden);
  EXPECT_EQ("Drafts: all angle", std::string(described->GetDescription().str()));
  parm->SetAccessLevel(ZOVVogAccessReadWrite);
  ASSERT_EQ(0, draft->DeactivateSingleParameterValue(&wall));
  EXPECT_EQ("Drafts: all angle", std::string(described->GetDescription().str()));
}

// A named range's attributes and type are resources of the filter's catalog: the hole filter's depth
// as shipped is a length range of its "DepthMin" / "DepthMax" attributes; typed an angle it refuses a
// value beyond 360 degrees; without its resources it has no attribute. Its parameters are named by
// the messages of the filter's catalog.
TEST(DefeaturingFilterParmRestore, ANamedRangesAttributesAndTypeAreTheFiltersResources) {
  const std::string attributes = "Depth.AttributeMinStr = \"DepthMin\";\nDepth.AttributeMaxStr = \"DepthMax\";\n"
                                 "Depth.AttributeActivityMinStr = \"DepthMinSet\";\n"
                                 "Depth.AttributeActivityMaxStr = \"DepthMaxSet\";\n";
  const struct {
    const char* name;
    std::string resources;
    HRESULT set;  // of a maximum of 400 mm
  } cases[] = {
      {"a length", attributes + "Depth.ValueType = \"Length\";\n", S_OK},
      {"an angle", attributes + "Depth.ValueType = \"Angle\";\n", E_FAIL},
      {"no resources", "", E_FAIL},
  };
  const ZOVUnicodeString depth("Depth");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilterPart p;
    ZOVTempResourceDir resources;
    resources.Write("msgcatalog/DefeaturingHoleFilter.rsc", c.resources);
    resources.Write("msgcatalog/DefeaturingHoleFilter.nls", "Depth.MaxParameterName = \"Hole depth, at most\";\n");
    ZOVMsgCatalog::Reset();
    ZOVIPrtDefeaturingFilterWithRange_var hole = p.Filter("DefeaturingHoleFilter");
    ASSERT_TRUE(hole != NULL_var);
    EXPECT_EQ(c.set, hole->SetMaximumValue(400, &depth));
    double value = 0;
    if (c.set == S_OK) {
      EXPECT_EQ(0, filtervalues::Maximum(hole, value, &depth));
      EXPECT_DOUBLE_EQ(400, value);
      ZOVIVogParm_var parm = Parm(hole, "DepthMax");
      ASSERT_TRUE(parm != NULL_var);
      EXPECT_EQ("Hole depth, at most", std::string(parm->GetName().str()));
    }
    if (c.resources.empty()) EXPECT_EQ(E_FAIL, filtervalues::Maximum(hole, value, &depth));
  }
  ZOVMsgCatalog::Reset();
}

// A new filter's default range: 0 to 10 for lengths (at the model's scale) and 0 to 180 for angles,
// both inactive; the accepted ranges run from 0 (every filter's absolute minimum) to the length
// bound of the part's tolerance, or to 360 degrees. The getters hand back the values' parameters.
TEST(DefeaturingFilterParmRestore, NewRangesStartAtTheBaseDefaultsWithinTheTolerancesBound) {
  const struct {
    const char* type;
    double min, max, upper;
  } cases[] = {
      {"DefeaturingHoleFilter", 0, 10, ZOVGetModelExtent()},
      {"DefeaturingFilletFilter", 0, 10, ZOVGetModelExtent()},
      {"DefeaturingChamferFilter", 0, 10, ZOVGetModelExtent()},
      {"DefeaturingLogoFilter", 0, 10, ZOVGetModelExtent()},
      {"DefeaturingDraftFilter", 0, 180, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FilterPart p;
    ZOVClearSoftAssertLog();
    ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(c.type);
    ASSERT_TRUE(f != NULL_var);
    EXPECT_TRUE(ZOVSoftAssertLog().empty()) << "the part's own tolerance is ready";
    ZOVIVogParm_var min, max;
    EXPECT_EQ(1, f->GetMinimumValue(min, nullptr));
    EXPECT_EQ(1, f->GetMaximumValue(max, nullptr));
    ASSERT_TRUE(min != NULL_var && max != NULL_var);
    EXPECT_TRUE(min == Parm(f, "DefeaturingFilterMinValue"));
    EXPECT_TRUE(max == Parm(f, "DefeaturingFilterMaxValue"));
    EXPECT_DOUBLE_EQ(c.min, ZOVIParmAsStored_var(min.get())->ValueStored());
    EXPECT_DOUBLE_EQ(c.max, ZOVIParmAsStored_var(max.get())->ValueStored());
    const Bounds low = BoundsOf(min), high = BoundsOf(max);
    EXPECT_DOUBLE_EQ(0.0, low.lower);
    EXPECT_DOUBLE_EQ(c.upper, low.upper);
    EXPECT_DOUBLE_EQ(0.0, high.lower);
    EXPECT_DOUBLE_EQ(c.upper, high.upper);
    // Within the bound a value is taken, beyond it refused and the number kept.
    EXPECT_EQ(0, f->SetMaximumValue(c.upper, nullptr));
    EXPECT_EQ(E_FAIL, f->SetMaximumValue(c.upper * 1.5, nullptr));
    EXPECT_DOUBLE_EQ(c.upper, ZOVIParmAsStored_var(max.get())->ValueStored());
    // A parameter valuated by itself moves the other value's accepted range.
    ASSERT_EQ(S_OK, ZOVIParmAsStored_var(max.get())->ValuateStored(c.max / 2));
    EXPECT_DOUBLE_EQ(c.max / 2, BoundsOf(min).upper);
    EXPECT_EQ(E_FAIL, f->SetMinimumValue(c.max / 2, nullptr));
  }
}

// A single value handed to the operator: -1 (no limit) while inactive, and while it applies to all
// values (access state 1); else its number.
TEST(DefeaturingFilterParmRestore, ASingleValueThatAppliesToAllValuesSetsNoLimit) {
  FilterPart p;
  ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter("DefeaturingDraftFilter");
  ASSERT_TRUE(f != NULL_var);
  auto* base = dynamic_cast<ZOVEPrtDefeaturingBaseFilterWithRange*>(f.get());
  ASSERT_NE(nullptr, base);
  const ZOVUnicodeString wall("MaxWallThickness");
  ASSERT_EQ(0, f->InitializeNewParameterValues());
  ZOVIVogParm_var parm;
  ASSERT_EQ(1, f->GetSingleParameterValue(parm, &wall));
  double value = 0;
  unsigned char active = 1;
  ASSERT_EQ(0, base->GetSingleParameterInputForOperator(wall, value, active));
  EXPECT_EQ(0, active);
  EXPECT_DOUBLE_EQ(-1.0, value);
  ASSERT_EQ(0, f->SetSingleParameterValue(4, &wall));
  ASSERT_EQ(0, base->GetSingleParameterInputForOperator(wall, value, active));
  EXPECT_EQ(1, active);
  EXPECT_DOUBLE_EQ(4.0, value);
  ASSERT_EQ(S_OK, parm->SetAccessLevel(ZOVVogAccessReadOnly));
  ASSERT_EQ(0, base->GetSingleParameterInputForOperator(wall, value, active));
  EXPECT_EQ(1, active);
  EXPECT_DOUBLE_EQ(-1.0, value);
  EXPECT_EQ(E_FAIL, f->GetSingleParameterValue(parm, nullptr)) << "a null name gives no single value";
}
