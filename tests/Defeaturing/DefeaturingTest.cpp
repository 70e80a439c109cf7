// The defeaturing: fillets, holes and chamfers of a plate found by their filters and removed in one
// run (old and new operator interface), criteria that find nothing, invalid ranges, the filter list,
// the ranges' activities and the stored defaults.
#include <gtest/gtest.h>

#include "ZOVFilterValues.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "ZOVDeclarativeContext.h"
#include "ZOVIInputDescription.h"
#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVISurfacicIndustryContext.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtAdapterInputDescription.h"
#include "ZOVPrtSwitches.h"
#include "ZOVMsgCatalog.h"
#include "ZOVTempResourceDir.h"
#include "ZOVToleranceServices.h"
#include "ZOVISpecAttrAccess.h"

namespace {

const double kPi = 3.14159265358979323846;

// A 100 x 60 x 10 plate: its corners rounded at 5 or cut 2 x 2, with holes d 6 and d 12 when asked.
struct Plate {
  // Declared before the pad, so it is destroyed after the pad's handle has been released.
  padfix::PadPart _part;
  ZOVISpecObject_var _pad;
  enum Corners { Square, Rounded, Cut };
  Plate(Corners iCorners, bool iHoles) {
    ZOVISketch_var s = _part.Sketch();
    if (iCorners == Rounded) {
      // The four straight sides stop one radius short of the corners, and the arcs below fill the
      // gaps so that the outline closes.
      const double r = 5;
      padfix::Line(s, r, 0, 100 - r, 0);
      padfix::Line(s, 100, r, 100, 60 - r);
      padfix::Line(s, 100 - r, 60, r, 60);
      padfix::Line(s, 0, 60 - r, 0, r);
      // A row holds a centre and a start angle in degrees, the arc covering 90 degrees from there.
      // The first one, centre (95, 5) from 270 to 360, runs from (95, 0) to (100, 5), the end of
      // the bottom side and the start of the right one.
      const double centres[4][3] = {{100 - r, r, 270}, {100 - r, 60 - r, 0}, {r, 60 - r, 90}, {r, r, 180}};
      for (const auto& c : centres) {
        double centre[2] = {c[0], c[1]};
        padfix::Draw(s)->CreateCircle(centre, r, c[2], c[2] + 90);
      }
    } else if (iCorners == Cut) {
      // A cut of 2 x 2 has a chord of 2.83 (the root of 8), the width by which the chamfer filter
      // judges it.
      padfix::Polygon(s, {{2, 0}, {98, 0}, {100, 2}, {100, 58}, {98, 60}, {2, 60}, {0, 58}, {0, 2}});
    } else {
      padfix::Rectangle(s, 0, 0, 100, 60);
    }
    if (iHoles) {
      // The last argument is the radius, whereas the hole filter's range is in diameters: 3 and 6
      // here are the holes of d 6 and d 12.
      padfix::Circle(s, 30, 30, 3);
      padfix::Circle(s, 70, 30, 6);
    }
    _pad = _part.Pad(s, 10);
    EXPECT_TRUE(_pad != NULL_var);
    // The plate must be built before a defeaturing is added, as its body is what the filters
    // search.
    EXPECT_EQ(0, _pad->Update(NULL_var));
  }
  ZOVISpecObject_var Defeaturing() {
    ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
    ZOVISpecObject_var d = factory ? factory->CreateDefeaturing(0) : ZOVISpecObject_var();
    EXPECT_TRUE(d != NULL_var);
    return d;
  }
  // A filter of the type added to the defeaturing, its default range set where given (< 0: inactive).
  ZOVIPrtDefeaturingFilterWithRange_var Filter(const ZOVISpecObject_var& iDefeaturing, const char* iType, double iMin,
                                               double iMax) {
    ZOVIPrtDefeaturing_var d(iDefeaturing.get());
    // The second argument 0 makes the filter without the stored defaults. A new filter goes to the
    // end of the list, and indices start at 1, so the count is also its index.
    EXPECT_EQ(0, d->CreateFilter(iType, 0));
    ZOVIPrtDefeaturingFilter_var f;
    EXPECT_EQ(0, d->GetFilter(d->GetNumberOfFilters(), f));
    ZOVIPrtDefeaturingFilterWithRange_var ranged(f.get());
    EXPECT_TRUE(ranged != NULL_var);
    if (ranged && iMax >= 0) {
      // Zero and positive results both pass, because 1 reports that nothing had to change. A
      // negative argument skips the call and leaves the bound as the new filter has it.
      EXPECT_LE(0, ranged->SetMaximumValue(iMax, nullptr));
    }
    if (ranged && iMin >= 0) {
      EXPECT_LE(0, ranged->SetMinimumValue(iMin, nullptr));
    }
    return ranged;
  }
};

void ExpectSolid(const ZOVISpecObject_var& iFeature, double iVolume, int iFaces) {
  ZOVBody* body = padfix::BodyOut(iFeature);
  // A failed assertion here ends this helper and not the calling test; it keeps the volume and
  // face count from being taken of an invalid body. The volume is compared with a relative
  // tolerance of one millionth.
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(iVolume, padfix::Volume(body), 1e-6 * iVolume);
  EXPECT_EQ(iFaces, padfix::Faces(body));
}

// A rounded corner of radius 5 loses 25 - 19.635 = 5.365 of area, so the four take 214.602 over
// the height of 10. The holes, with squared radii 9 and 36, take 1413.717.
const double kPlate = 60000 - 4 * (25 - 25 * kPi / 4) * 10 - 10 * kPi * (9 + 36);  // 58371.681

}  // namespace

TEST(Defeaturing, FiltersFindTheirFeaturesAndOneRunRemovesThem) {
  struct FilterSpec {
    const char* type;
    double min, max;
  };
  struct Case {
    const char* name;
    Plate::Corners corners;
    bool holes;
    std::vector<FilterSpec> filters;
    double volume;
    int faces;
  };
  // Faces of the full rounded plate: top and bottom, 4 sides, 4 fillets and 2 holes make 12.
  // Removing the fillets leaves 8, the d 6 hole as well 7, and the d 12 hole alone 11. The cut
  // plate has 10 faces and a volume of 60000 - 4 x 2 x 10 = 59920; without its chamfers it is a
  // plain box of 6 faces. A filter that finds nothing still gives a successful build with the
  // plate unchanged.
  const Case cases[] = {
      {"fillets up to 6: the corners go, the d 12 hole is no fillet",
       Plate::Rounded, true, {{"DefeaturingFilletFilter", -1, 6}}, 60000 - 10 * kPi * (9 + 36), 8},
      {"fillets up to 6 and holes d 4 to 8", Plate::Rounded, true,
       {{"DefeaturingFilletFilter", -1, 6}, {"DefeaturingHoleFilter", 4, 8}}, 60000 - 10 * kPi * 36, 7},
      {"fillets up to 4: nothing", Plate::Rounded, true, {{"DefeaturingFilletFilter", -1, 4}}, kPlate, 12},
      {"holes from 10: the d 12 one", Plate::Rounded, true, {{"DefeaturingHoleFilter", 10, -1}},
       kPlate + 10 * kPi * 36, 11},
      {"chamfers up to 3: the four corner cuts", Plate::Cut, false, {{"DefeaturingChamferFilter", -1, 3}}, 60000, 6},
      {"chamfers up to 2: nothing (they are 2.83 wide)", Plate::Cut, false, {{"DefeaturingChamferFilter", -1, 2}},
       59920, 10},
  };
  // The same table is run with the switch off and on, so both operator interfaces are held to the
  // same volumes and face counts.
  for (int newApi : {0, 1}) {
    ZOVPrtSwitchOverride api("prt_defeaturing_new_api", newApi);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (newApi ? " (selection filters)" : " (run options)"));
      // A fresh plate for each case, so that no filter or result of the case before can influence
      // it.
      Plate p(c.corners, c.holes);
      ZOVISpecObject_var d = p.Defeaturing();
      for (const FilterSpec& f : c.filters) p.Filter(d, f.type, f.min, f.max);
      ASSERT_EQ("", padfix::UpdateFailure(d).key);
      ExpectSolid(d, c.volume, c.faces);
    }
  }
}

TEST(Defeaturing, AnInvalidRangeFailsTheBuildAndKeepsThePlate) {
  Plate p(Plate::Rounded, true);
  ZOVISpecObject_var d = p.Defeaturing();
  ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(d, "DefeaturingFilletFilter", -1, 6);
  ASSERT_EQ("", padfix::UpdateFailure(d).key);
  // A range written around its parameters (as a stored part may hold it): a minimum above the
  // active maximum.
  ZOVISpecAttrAccess_var access(f.get());
  ASSERT_TRUE(access != NULL_var);
  // Written to the attribute because SetMinimumValue refuses a minimum above the active maximum,
  // here 8 against 6. The flag that follows is needed too: an inactive minimum would not conflict.
  ASSERT_EQ(S_OK, access->SetDouble(access->GetAttrKey("DefeaturingFilterMinValue"), 8.0));
  ASSERT_EQ(S_OK, access->SetBoolean(access->GetAttrKey("DefeaturingFilterMinValueSet"), 1));
  padfix::Failure failure = padfix::UpdateFailure(d);
  EXPECT_EQ("The minimum and maximum values of the filter are not valid.", failure.diagnostic);
  // The failed run leaves the body of the successful run before it: the fillets gone and both
  // holes kept, with 8 faces.
  ExpectSolid(d, 60000 - 10 * kPi * (9 + 36), 8);
}

TEST(Defeaturing, TheFilterListRefusesFiltersTwiceAndSecondsOfAKindOnTheOldInterface) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  ZOVIPrtDefeaturing_var edit(d.get());
  ASSERT_EQ(0, edit->CreateFilter("DefeaturingFilletFilter", 0));
  ZOVIPrtDefeaturingFilter_var first;
  ASSERT_EQ(0, edit->GetFilter(1, first));
  // With one filter in the list, 1 is the single valid index; the values on either side of it are
  // refused.
  EXPECT_EQ(E_FAIL, edit->GetFilter(0, first));
  EXPECT_EQ(E_FAIL, edit->GetFilter(2, first));
  // The filter is already in the list and cannot be added again.
  EXPECT_EQ(E_FAIL, edit->AddFilter(first));
  // Old interface: one filter a kind; the refused one leaves no trace.
  EXPECT_EQ(E_FAIL, edit->CreateFilter("DefeaturingFilletFilter", 0));
  EXPECT_EQ(1, edit->GetNumberOfFilters());
  EXPECT_EQ(0, edit->CreateFilter("DefeaturingHoleFilter", 0));
  {
    // The override lasts for this block. A second fillet filter is accepted under it and stays in
    // the list afterwards, which gives the count of 3: fillet, hole, fillet.
    ZOVPrtSwitchOverride api("prt_defeaturing_new_api", 1);
    EXPECT_EQ(0, edit->CreateFilter("DefeaturingFilletFilter", 0));
  }
  EXPECT_EQ(3, edit->GetNumberOfFilters());
  EXPECT_EQ(E_FAIL, edit->CreateFilter("NoSuchFilter", 0));
  // Going from 3 to 2 also shows that the unknown type refused above had added no entry.
  EXPECT_EQ(0, edit->RemoveFilterAt(2));
  EXPECT_EQ(2, edit->GetNumberOfFilters());
  EXPECT_EQ(0, edit->RemoveAllFilters());
  EXPECT_EQ(0, edit->GetNumberOfFilters());
  // Emptying a list that is already empty counts as a success.
  EXPECT_EQ(0, edit->RemoveAllFilters());
}

TEST(Defeaturing, ActivatingABoundAcrossTheOtherMovesItBack) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  struct Case {
    const char* name;
    double min, max;  // set inactive first, then one activated
    bool activateMax;
    double expectedMin, expectedMax;
  };
  // The bound being activated is moved and the other one stays. For minimum 5, 5 x 1.6 + 0.5 = 8.5
  // gives a maximum of 8; for maximum 10, 10 / 1.5 = 6.67 gives a minimum of 6; for minimum 0.5,
  // 0.5 x 1.6 + 0.5 = 1.3 gives a maximum of 1.
  const Case cases[] = {
      {"maximum 3 below the active minimum 5", 5, 3, true, 5, 8},        // floor(5 x 1.6 + 0.5)
      {"minimum 12 above the active maximum 10", 12, 10, false, 6, 10},  // floor(10 / 1.5)
      {"maximum 0.4 below the active minimum 0.5", 0.5, 0.4, true, 0.5, 1},  // floor(0.5 x 1.6 + 0.5)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one defeaturing, and the old interface allows one filter of a kind, so the
    // last case's filter has to go first.
    ZOVIPrtDefeaturing_var(d.get())->RemoveAllFilters();
    ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(d, "DefeaturingHoleFilter", -1, -1);
    // The bound to move is set while the other is inactive, left inactive, then activated.
    if (c.activateMax) {
      ASSERT_EQ(0, f->SetMaximumValue(c.max, nullptr));
      // Deactivating keeps the value. The minimum can then be set above it, as an inactive bound
      // is not compared, and the conflict arises when the maximum is activated.
      ASSERT_EQ(0, f->DeactivateMaximumValue(nullptr));
      ASSERT_EQ(0, f->SetMinimumValue(c.min, nullptr));
      ASSERT_LE(0, f->ActivateMaximumValue(nullptr));
    } else {
      ASSERT_EQ(0, f->SetMinimumValue(c.min, nullptr));
      ASSERT_EQ(0, f->DeactivateMinimumValue(nullptr));
      ASSERT_EQ(0, f->SetMaximumValue(c.max, nullptr));
      ASSERT_LE(0, f->ActivateMinimumValue(nullptr));
    }
    double min = 0, max = 0;
    // Both reads must return 0, which marks an active bound; 1 would mean that the value was read
    // from an inactive one.
    EXPECT_EQ(0, filtervalues::Minimum(f, min, nullptr));
    EXPECT_EQ(0, filtervalues::Maximum(f, max, nullptr));
    EXPECT_DOUBLE_EQ(c.expectedMin, min);
    EXPECT_DOUBLE_EQ(c.expectedMax, max);
    // The minimum is active by now in both branches, so activating it again changes nothing and
    // returns 1.
    EXPECT_EQ(1, f->ActivateMinimumValue(nullptr));
    // Beyond the absolute maximum, the length bound of the part's tolerance.
    EXPECT_EQ(E_FAIL, f->SetMaximumValue(2 * ZOVGetModelExtent(), nullptr));
  }
}

TEST(Defeaturing, SettingABoundAtOrAcrossTheActiveOtherIsRefusedAndKeepsBoth) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  struct Case {
    const char* name;
    bool maxFirst;   // which bound is set (and active) first
    double first, second;
  };
  // Unlike activating, setting a bound does not repair a conflict but is refused. Equal values are
  // refused too, so the minimum must stay strictly below the maximum.
  const Case cases[] = {
      {"minimum 5 above the active maximum 3", true, 3, 5},
      {"maximum 3 below the active minimum 5", false, 5, 3},
      {"minimum equal to the active maximum", true, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIPrtDefeaturing_var(d.get())->RemoveAllFilters();
    ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(d, "DefeaturingHoleFilter", -1, -1);
    double before = 0, min = 0, max = 0;
    if (c.maxFirst) {
      ASSERT_EQ(0, f->SetMaximumValue(c.first, nullptr));
      // An inactive bound still yields its value. It is kept here to show that the refused call
      // changed neither the value nor the activity.
      ASSERT_EQ(1, filtervalues::Minimum(f, before, nullptr));
      EXPECT_EQ(E_FAIL, f->SetMinimumValue(c.second, nullptr));
      EXPECT_EQ(1, filtervalues::Minimum(f, min, nullptr));  // still inactive, as it was
      EXPECT_DOUBLE_EQ(before, min);
      EXPECT_EQ(0, filtervalues::Maximum(f, max, nullptr));
      EXPECT_DOUBLE_EQ(c.first, max);
    } else {
      ASSERT_EQ(0, f->SetMinimumValue(c.first, nullptr));
      ASSERT_EQ(1, filtervalues::Maximum(f, before, nullptr));
      EXPECT_EQ(E_FAIL, f->SetMaximumValue(c.second, nullptr));
      EXPECT_EQ(1, filtervalues::Maximum(f, max, nullptr));
      EXPECT_DOUBLE_EQ(before, max);
      EXPECT_EQ(0, filtervalues::Minimum(f, min, nullptr));
      EXPECT_DOUBLE_EQ(c.first, min);
    }
  }
}

TEST(Defeaturing, StoredDefaultsStartNewFiltersAndAPartWithoutThemGivesZeroInactive) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  ZOVIPrtDefeaturing_var edit(d.get());
  // Nothing stored yet: a stored 0.0 is refused by the maximum's range (its lower end is strict), so
  // the new filter keeps its initial range 0 to 10, inactive.
  ASSERT_EQ(0, edit->CreateFilter("DefeaturingChamferFilter", 1));
  ZOVIPrtDefeaturingFilter_var f;
  ASSERT_EQ(0, edit->GetFilter(1, f));
  ZOVIPrtDefeaturingFilterWithRange_var ranged(f.get());
  // Neither bound can be -1 here, so the values checked below must have been written by the reads.
  double min = -1, max = -1;
  EXPECT_EQ(1, filtervalues::Minimum(ranged, min, nullptr));
  EXPECT_EQ(1, filtervalues::Maximum(ranged, max, nullptr));
  EXPECT_DOUBLE_EQ(0, min);
  EXPECT_DOUBLE_EQ(10, max);
  // Setting the value also activates the bound, and both facts are stored with the defaults.
  ASSERT_EQ(0, ranged->SetMaximumValue(7, nullptr));
  ASSERT_EQ(0, edit->StoreFiltersDefaultValues());
  // The stored values must survive this removal. It also makes room for the second chamfer filter,
  // which the old interface would otherwise refuse.
  ASSERT_EQ(0, edit->RemoveAllFilters());
  ASSERT_EQ(0, edit->CreateFilter("DefeaturingChamferFilter", 1));
  ASSERT_EQ(0, edit->GetFilter(1, f));
  ranged = ZOVIPrtDefeaturingFilterWithRange_var(f.get());
  EXPECT_EQ(0, filtervalues::Maximum(ranged, max, nullptr));
  EXPECT_DOUBLE_EQ(7, max);
  // The minimum was inactive when the defaults were stored and comes back inactive.
  EXPECT_EQ(1, filtervalues::Minimum(ranged, min, nullptr));
}

// What the defeaturing tells the host as a member of the solid-feature family, by context.
TEST(Defeaturing, FamilyAnswersFollowTheContext) {
  const struct Case {
    int context;
    HRESULT volume;
  } cases[] = {{0, E_FAIL}, {4, S_OK}};
  // The context decides whether the feature counts as a volume: 0 does not, 4 does. The answer on
  // patterning is the same in both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    Plate p(Plate::Square, false);
    ZOVISpecObject_var d = p.Defeaturing();
    ASSERT_EQ(0, ZOVIPrtDefeaturing_var(d.get())->SetDefeaturingContext(c.context));
    ZOVIMf3DBehavior2_var behavior(d.get());
    ASSERT_TRUE(behavior != NULL_var);
    EXPECT_EQ(c.volume, behavior->IsAVolume());
    ZOVIShapeFeatureProperties_var properties(d.get());
    ASSERT_TRUE(properties != NULL_var);
    EXPECT_EQ(0, properties->CanBePatterned());
    ZOVIInputDescription_var description(d.get());
    ASSERT_TRUE(description != NULL_var);
    int type = -1;
    EXPECT_EQ(S_OK, description->GetFeatureType(type));
    ZOVBaseUnknown_var main;
    // ComputeMainInput is called on the adapter class, so the interface handle is cast to the
    // class behind it.
    ZOVPrtAdapterInputDescription* adapter = dynamic_cast<ZOVPrtAdapterInputDescription*>(description.get());
    ASSERT_NE(nullptr, adapter);
    adapter->ComputeMainInput(main);
    EXPECT_EQ(main ? 1 : 0, type);  // modifies its main input when it has one
  }
}

// A chamfer filter made on the defeaturing, without defaults.
static ZOVIPrtDefeaturingFilter_var NewChamferFilter(const ZOVISpecObject_var& iDefeaturing) {
  ZOVIPrtDefeaturing_var edit(iDefeaturing.get());
  ZOVIPrtDefeaturingFilter_var f;
  EXPECT_EQ(0, edit->CreateFilter("DefeaturingChamferFilter", 0));
  // The new filter is the last in the list, so the count is its index.
  EXPECT_EQ(0, edit->GetFilter(edit->GetNumberOfFilters(), f));
  return f;
}

// A filter's description: its catalog's header and quantity names, the criteria its bounds give.
TEST(Defeaturing, FilterDescriptionsReadTheFiltersCatalog) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  ZOVIPrtDefeaturingFilter_var f = NewChamferFilter(d);
  ZOVIPrtDefeaturingFilterWithRange_var ranged(f.get());
  // With both bounds inactive the text says "all". A maximum alone gives "smaller than", and both
  // bounds give "between".
  ranged->DeactivateMinimumValue(nullptr);
  ranged->DeactivateMaximumValue(nullptr);
  EXPECT_EQ("Chamfers: all chordal length", std::string(f->GetDescription().str()));
  ASSERT_EQ(0, ranged->SetMaximumValue(7, nullptr));
  EXPECT_EQ("Chamfers: chordal length smaller than 7", std::string(f->GetDescription().str()));
  ASSERT_EQ(0, ranged->SetMinimumValue(1, nullptr));
  EXPECT_EQ("Chamfers: chordal length between 1 and 7", std::string(f->GetDescription().str()));
}

// The default range is named in the catalog by its external name when the filter's catalog gives one.
TEST(Defeaturing, TheDefaultRangesQuantityIsNamedByItsExternalName) {
  Plate p(Plate::Square, false);
  ZOVIPrtDefeaturingFilter_var f = NewChamferFilter(p.Defeaturing());
  ZOVIPrtDefeaturingFilterWithRange_var ranged(f.get());
  ranged->DeactivateMinimumValue(nullptr);
  ranged->DeactivateMaximumValue(nullptr);
  // The wording of the criteria, such as "all", is taken from the installed catalog and written
  // into the temporary directories below, so it need not be repeated here.
  std::ifstream base(ZOVResourceDirectory() + "/msgcatalog/ZOVEPrtDefeaturingBaseFilterWithRange.nls");
  const std::string criteria((std::istreambuf_iterator<char>(base)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as an empty string, so a wrong path is caught here and not
  // as a puzzling description later.
  ASSERT_FALSE(criteria.empty());
  // The external name is a resource; the names of the quantities are messages.
  const std::string messages = "FilteredElementsType = \"Chamfers\";\nChord.NameOfRangedValues = \"chord\";\n"
                               "Default.NameOfRangedValues = \"length\";\n";
  const struct {
    const char* name;
    // Null and empty differ: null writes no resource file and puts the external name among the
    // messages, where it must have no effect, while empty writes a resource file without the name.
    const char* resources;
    const char* described;
  } cases[] = {
      {"external name", "DefaultRange.ExternalName = \"Chord\";\n", "Chamfers: all chord"},
      {"none", "", "Chamfers: all length"},
      {"the external name given as a message only", nullptr, "Chamfers: all length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVTempResourceDir resources;
    resources.Write("msgcatalog/ZOVEPrtDefeaturingBaseFilterWithRange.nls", criteria);
    resources.Write("msgcatalog/DefeaturingChamferFilter.nls",
                    c.resources ? messages : messages + "DefaultRange.ExternalName = \"Chord\";\n");
    if (c.resources) resources.Write("msgcatalog/DefeaturingChamferFilter.rsc", c.resources);
    // Drops the catalogs read so far; otherwise the description could still come from the files of
    // the case before.
    ZOVMsgCatalog::Reset();
    EXPECT_EQ(c.described, std::string(f->GetDescription().str()));
  }
  // The last temporary directory went out of scope with the loop. This reset keeps its catalogs
  // from reaching later tests.
  ZOVMsgCatalog::Reset();
}

// The industry context reads and writes the industry type; writing the value it holds fails. The
// tree shows B-rep references and hides parameters and filters.
TEST(Defeaturing, IndustryContextAndVisibleChildren) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  ZOVISurfacicIndustryContext_var industry(d.get());
  ASSERT_TRUE(industry != NULL_var);
  int type = -1;
  ASSERT_EQ(0, industry->GetIndustryType(type));
  EXPECT_EQ(2, type) << "made by the factory";
  // The factory has already set 2, so writing 2 again is refused, while a different value is
  // accepted and read back.
  EXPECT_EQ(E_FAIL, industry->SetIndustryType(2));
  EXPECT_EQ(0, industry->SetIndustryType(1));
  industry->GetIndustryType(type);
  EXPECT_EQ(1, type);

  ZOVIPrtDefeaturingFilter_var f = NewChamferFilter(d);
  ZOVISpecVisibleChild_var tree(d.get());
  ASSERT_TRUE(tree != NULL_var);
  int code = -1;
  // A null child is an error. For a real one the call succeeds and hands the visibility back
  // through code, which starts at -1 so that the 0 is known to be written.
  EXPECT_EQ(E_FAIL, tree->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
  ASSERT_EQ(S_OK, tree->GetChildVisibility(0, ZOVBaseUnknown_var(f.get()), code));
  EXPECT_EQ(0, code) << "a filter is hidden";
  ZOVISpecVisibleChild_var filterTree(f.get());
  ASSERT_TRUE(filterTree != NULL_var) << "registered on the filters too";
}

// An industry's declared limits, widened by 0.001 (a minimum only from 0.001 on), bound the default
// range's maximum of the chamfer and fillet filters and both bounds of the draft filter; a stored
// value beyond them is moved inside.
TEST(Defeaturing, AnIndustrysLimitsBoundTheFiltersValues) {
  const double degree = kPi / 180.0;
  // The draft limits are declared in radians, while the filter's range is in degrees: 1 and 20
  // degrees come back as 0.999 and 20.001. The fillet's minimum of 0.0005 is below 0.001 and is
  // not lowered.
  const double declared[12] = {0.0005, 3.0, 0, 0, 0, 2.0, 30.0, 0, 0, 1.0 * degree, 20.0 * degree, 0};
  const int industry = 7;
  ZOVDeclarativeContext::SetContextIndustryValues(industry, declared);
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  const struct {
    const char* type;
    double min, max;       // the limits kept
    double storedMin, storedMax;  // set before, and after the industry's limits
    // The fillet's maximum 5 exceeds 3.001 and goes to the declared 3.0, not to the widened limit.
    // The chamfer's minimum 1 stays although it is below 1.999, because that filter bounds just
    // its maximum. The draft's minimum 0.6 is raised to 1.0.
    double minAfter, maxAfter;
  } cases[] = {
      {"DefeaturingFilletFilter", 0.0005, 3.001, 1, 5, 1, 3.0},
      {"DefeaturingChamferFilter", 1.999, 30.001, 1, 5, 1, 5},
      {"DefeaturingDraftFilter", 0.999, 20.001, 0.6, 5, 1.0, 5},
  };
  ZOVSoftwareConfiguration* config = ZOVSoftwareConfiguration::CreateCurrent();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(d, c.type, c.storedMin, c.storedMax);
    ASSERT_TRUE(f != NULL_var);
    // Called after the values were set, so that values already stored have to be adjusted by it.
    f->SetIndustryContext(industry, config, p._part.Factory());
    // The limits are read through the implementing base class, so the interface pointer is cast to
    // it.
    auto* base = dynamic_cast<ZOVEPrtDefeaturingBaseFilterWithRange*>(f.get());
    ASSERT_NE(nullptr, base);
    double low = -1, high = -1;
    ASSERT_EQ(0, base->GetMinMaxValuesForIndustryContext(low, high));
    EXPECT_NEAR(c.min, low, 1e-12);
    EXPECT_NEAR(c.max, high, 1e-12);
    double minimum = -1, maximum = -1;
    filtervalues::Minimum(f, minimum, nullptr);
    filtervalues::Maximum(f, maximum, nullptr);
    EXPECT_NEAR(c.minAfter, minimum, 1e-9);
    EXPECT_NEAR(c.maxAfter, maximum, 1e-9);
  }
  // Back to the platform's own limits.
  ZOVDeclarativeContext::SetContextIndustryValues(industry, nullptr);
  // A new defeaturing and a new filter, so that nothing adjusted in the loop is carried over. The
  // platform's maximum of 100 is widened by 0.001 as well.
  ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(p.Defeaturing(), "DefeaturingFilletFilter", -1, -1);
  f->SetIndustryContext(industry, config, p._part.Factory());
  double low = -1, high = -1;
  dynamic_cast<ZOVEPrtDefeaturingBaseFilterWithRange*>(f.get())->GetMinMaxValuesForIndustryContext(low, high);
  EXPECT_EQ(0.0, low) << "0 is not lowered";
  EXPECT_NEAR(100.001, high, 1e-12);
  // Gives back the reference obtained from CreateCurrent, after its last use.
  config->Release();
}

// Bounds compare by the tolerance services: lengths within the length tolerance and angles closer
// than the angle tolerance are the same value, so setting them changes nothing (result 1).
TEST(Defeaturing, ValuesCloserThanTheTolerancesAreTheSame) {
  Plate p(Plate::Square, false);
  ZOVISpecObject_var d = p.Defeaturing();
  const struct {
    const char* type;
    // same differs from max by 0.0005 as a length and by 0.3 as an angle in degrees, which counts
    // as no change. other differs by 0.01 and by 1 and is written.
    double max, same, other;
  } cases[] = {
      {"DefeaturingFilletFilter", 5, 5.0005, 5.01},
      {"DefeaturingDraftFilter", 30, 30.3, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVIPrtDefeaturingFilterWithRange_var f = p.Filter(d, c.type, -1, c.max);
    ASSERT_TRUE(f != NULL_var);
    // Setting the same value is not an error, so the result is not negative; the exact comparison
    // below shows that the old value was kept.
    EXPECT_LE(0, f->SetMaximumValue(c.same, nullptr));
    double maximum = -1;
    filtervalues::Maximum(f, maximum, nullptr);
    EXPECT_DOUBLE_EQ(c.max, maximum) << "the same value: nothing written";
    EXPECT_LE(0, f->SetMaximumValue(c.other, nullptr));
    filtervalues::Maximum(f, maximum, nullptr);
    EXPECT_DOUBLE_EQ(c.other, maximum);
  }
}
