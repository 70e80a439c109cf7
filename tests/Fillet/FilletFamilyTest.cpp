// What the host asks of a fillet as of every solid feature (3D and volume behaviour by workshop, the
// feature it modifies, its B-rep specifications), the fillet data extension, and what the build
// infrastructure watches of an edge fillet and its sub-features.
#include <memory>

#include "FilletFixture.h"
#include "ZOVFamilyChecks.h"
#include "ZOVIFillet.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMbiParameterMngt.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtFillet.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfInOutBases.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtSwitches.h"

namespace {
// Builds one updated edge fillet for each test and questions it through the interfaces its feature
// answers to. A test queries the handle it needs from `_fillet`, or from the first ribbon, and
// compares return codes as well as out values. Some tests store a new workshop or trim mode on the
// fillet, or override a switch. GoogleTest makes a new fixture object for each test, so those
// stored settings do not reach the next one. A fatal failure in SetUp keeps the test body from
// running.
class FilletFamily : public ::testing::Test, public filletfix::FilletScene {
 protected:
  void SetUp() override {
    // Opposite top edges, at y = 0 and y = 10, are rounded. At radius 2 each round takes 2 of the
    // 10 across, so a flat strip of 6 stays between them.
    _box = Box(0, 0, 20, 10, 10);
    _fillet = Fillet(Select(_box, {{10, 0, 10}, {10, 10, 10}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(_fillet).key);
  }
  ZOVISpecObject_var FirstRibbon() {
    ZOVISpecAttrAccess_var access(_fillet.get());
    return access->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), 1);
  }
  ZOVISpecObject_var _box, _fillet;
};
}  // namespace

// The family's adapters answer for the fillet under the base meta-classes of their rows.
TEST_F(FilletFamily, AdaptersRegisterUnderTheirBaseMetaClasses) {
  // Each interface is queried while the table is filled and held as a plain ZOVBaseUnknown_var, so
  // one loop can check them all. A query that finds no adapter leaves a null entry, which stops
  // the test before its meta-class is read.
  const struct {
    ZOVBaseUnknown_var adapter;
    const char* base;
  } cases[] = {
      {ZOVBaseUnknown_var(ZOVIMf3DBehavior_var(_fillet.get()).get()), "ZOVMf3DBehaviorImpl"},
      {ZOVBaseUnknown_var(ZOVIMf3DBehavior2_var(_fillet.get()).get()), "ZOVIMf3DBehavior2"},
      {ZOVBaseUnknown_var(ZOVIPrtFillet_var(_fillet.get()).get()), "ZOVIPrtFillet"},
      {ZOVBaseUnknown_var(ZOVIInputDescription_var(_fillet.get()).get()), "ZOVIniInputDescriptionAdaptor"},
      {ZOVBaseUnknown_var(ZOVIShapeFeatureProperties_var(_fillet.get()).get()), "ZOVIShapeFeatureProperties"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    ASSERT_TRUE(c.adapter != NULL_var);
    EXPECT_EQ(c.base, famcheck::BaseMetaClassOf(c.adapter.get()));
  }
}

TEST_F(FilletFamily, BehaviourFollowsTheWorkshop) {
  // The pad under the fillet has no volume behaviour: a volume in workshop 4 only.
  ASSERT_TRUE(ZOVIMf3DBehavior2_var(_box.get()) == NULL_var);
  struct Row {
    int workshop, colour;
    HRESULT solid, shape, volume;
  };
  // Workshop 0 is a solid, 3 a shape, and 4 a shape and a volume at once. Workshop 5 is none of
  // them until the colour switch is 1, which makes it a solid.
  const Row rows[] = {{0, 0, S_OK, E_FAIL, E_FAIL},
                      {3, 0, E_FAIL, S_OK, E_FAIL},
                      {4, 0, E_FAIL, S_OK, S_OK},
                      {5, 0, E_FAIL, E_FAIL, E_FAIL},
                      {5, 1, S_OK, E_FAIL, E_FAIL}};
  for (const Row& r : rows) {
    // Workshop and switch share one trace number: 40 is workshop 4 with the switch at 0, 51 is
    // workshop 5 with it at 1.
    SCOPED_TRACE(r.workshop * 10 + r.colour);
    ZOVPrtSwitchOverride colour("prt_localmodifier_color", r.colour);
    ZOVIFillet_var(_fillet.get())->SetFilletWorkShop(r.workshop);
    famcheck::ExpectBehaviour(_fillet, r.solid, r.shape, r.volume);
  }
}

TEST_F(FilletFamily, ASolidFilletModifiesItsInputAShapeUntrimmedNothing) {
  famcheck::ExpectInputType(_fillet, ZOVInputDescription_Modification);
  // A surface fillet (workshop 3 is a shape) that keeps its support untrimmed reports no main input.
  ZOVIFillet_var(_fillet.get())->SetFilletWorkShop(3);
  // Zero is expected with both settings stored; neither is checked alone here.
  ZOVIFillet_var(_fillet.get())->SetTrimSupportMode(1);
  famcheck::ExpectInputType(_fillet, 0);
}

TEST_F(FilletFamily, BRepSpecificationsAreTheRibbonsReferencesInOrder) {
  ZOVIShapeFeatureProperties_var properties(_fillet.get());
  ASSERT_TRUE(properties != NULL_var);
  // The call without argument, which returns specification objects, is made on the concrete
  // adapter; the one filling a list of B-rep uses goes through the interface.
  auto* impl = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, impl);
  ZOVListValZOVISpecObject_var specifications = impl->GiveMeYourBRepSpecifications();
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(_fillet)->GetObjectsToFillet());
  ASSERT_EQ(2, objects->Size());
  ASSERT_EQ(2, specifications.Size());
  // Lists count from 1. Both sizes were asserted to be 2 beforehand, so neither index can run past
  // its list.
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(specifications[i] == (*objects)[i]);
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  for (int i = 1; i <= breps.Size(); ++i) EXPECT_TRUE(objects->Locate(ZOVISpecObject_var(breps[i].get())) > 0);
  // A face-face fillet lists none.
  ZOVISpecObject_var face = _part.PartFactory()->CreateFaceFillet(0);
  ZOVListValZOVIMmiUseMfBRep_var none;
  EXPECT_EQ(S_OK, ZOVIShapeFeatureProperties_var(face.get())->GiveMeYourBRepSpecifications(none));
  EXPECT_EQ(0, none.Size());
}

TEST_F(FilletFamily, FilletExtensionShowsShapeFilletsOnlyWithItsSwitch) {
  ZOVIPrtFillet_var ext(_fillet.get());
  ASSERT_TRUE(ext != NULL_var);
  // Starting at -1, a value the extension does not give here, shows that a refused call leaves the
  // flag alone.
  int flag = -1;
  EXPECT_EQ(E_FAIL, ext->IsAShapeFillet(flag));
  EXPECT_EQ(-1, flag);
  // Declared only after the first query, so that one runs without the override. The return code
  // then says that an answer is given, and the flag 0 that this fillet is not a shape one.
  ZOVPrtSwitchOverride visu("shapefillet_treevisu", 1);
  EXPECT_EQ(S_OK, ext->IsAShapeFillet(flag));
  EXPECT_EQ(0, flag);
  // An element that limits nothing: nothing removed, 0.
  EXPECT_EQ(0, ext->RemoveGivenLimitingElement(_box));
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(ZOVIFillet_var(_fillet.get())->GetLimitingElements());
  // A null list and an empty one both count as no limits.
  EXPECT_EQ(0, limits ? limits->Size() : 0);
}

TEST_F(FilletFamily, ParameterManagementListsTheWatchedKeysWithOwnerAndNames) {
  ZOVIMbiParameterMngt_var ribbon(FirstRibbon().get());
  ASSERT_TRUE(ribbon != NULL_var);
  unsigned char managed = 0;
  EXPECT_EQ(S_OK, ribbon->IsManaged(managed));
  EXPECT_EQ(1, managed);
  ZOVListValZOVISpecAttrKey_var keys;
  ZOVListValZOVBaseUnknown_var* owners = nullptr;
  ZOVListValZOVUnicodeString* names = nullptr;
  EXPECT_EQ(S_OK, ribbon->ListParameterKeys(keys, 0, &owners, &names));
  // The call hands over both lists for the caller to delete. They get their owners before the
  // first ASSERT, which would otherwise return from the test and leak them.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> ownedOwners(owners);
  std::unique_ptr<ZOVListValZOVUnicodeString> ownedNames(names);
  ASSERT_EQ(4, keys.Size());
  ASSERT_TRUE(owners && names);
  // Names run parallel to the keys, four for four, but a single owner stands for all keys, so
  // owners must not be indexed by key.
  EXPECT_EQ(1, owners->Size());
  ASSERT_EQ(4, names->Size());
  EXPECT_EQ(std::string("Radius"), (*names)[1].str());
  EXPECT_EQ(std::string("FilletType"), (*names)[4].str());

  ZOVIMbiParameterMngt_var fillet(_fillet.get());
  ASSERT_TRUE(fillet != NULL_var);
  ZOVListValZOVISpecAttrKey_var options;
  // Owners and names are optional: null for both still gives the keys.
  EXPECT_EQ(S_OK, fillet->ListParameterKeys(options, 0, nullptr, nullptr));
  EXPECT_EQ(9, options.Size());
  struct Row {
    const char* name;
    HRESULT rc;
    int cls;
  };
  // The blank at the end of "NewActivity " belongs to the key; without it the name is not found.
  // "Radius" is watched on the ribbon, so the fillet does not know it.
  const Row rows[] = {{"NewActivity ", S_OK, 1}, {"NewActivity", S_FALSE, 0}, {"_AlgorithmConfiguration", S_OK, 2},
                      {"RibbonList", S_OK, 3}, {"Radius", S_FALSE, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int cls = -1;
    // S_FALSE is a success code, so SUCCEEDED could not tell an unknown name from a known one; the
    // exact code is compared. An unknown name must still overwrite the -1 with class 0.
    EXPECT_EQ(r.rc, fillet->ClassifyAttribute(r.name, cls));
    EXPECT_EQ(r.cls, cls);
  }
  ZOVIMbiUpdateDataCollector_var collector(_fillet.get());
  ASSERT_TRUE(collector != NULL_var);
  // Compared as a whole mask: an extra mode fails as surely as a lost one.
  EXPECT_EQ(ZOVMbiUpdateDataCollector_Analyze_Basic | ZOVMbiUpdateDataCollector_Analyze_InputHandle |
                ZOVMbiUpdateDataCollector_Analyze_ParamAndRelation | ZOVMbiUpdateDataCollector_Analyze_BREP,
            collector->GetAnalyzeMode());
}

TEST_F(FilletFamily, RibbonShowsItsEdgesAndHidesItsRadius) {
  ZOVISpecObject_var ribbon = FirstRibbon();
  // The first ribbon carries the fillet-wide radius; a B-rep reference is shown wherever it comes from.
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(_fillet)->GetObjectsToFillet());
  famcheck::ExpectChildCode(ribbon, ZOVBaseUnknown_var((*objects)[1].get()), 1);
  // The parameter belongs to this very ribbon and is hidden all the same.
  famcheck::ExpectChildCode(ribbon, ZOVBaseUnknown_var(ZOVIPrtCstEdgeRibbon_var(ribbon.get())->GetRadiusParameter().get()), 0);
}
