// Aggregation services: sketches taken under the feature that uses them and given back to the
// feature's father, and the release or deletion of the aggregated elements nothing uses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVGeoFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMmiContextualManager.h"
#include "ZOVIPrtAggregationServices.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMmSpecRelations.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSysSettingRepository.h"

namespace {

ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// Every test gets a fresh part container with a small catalog, a geometry container, the
// aggregation services and an empty hybrid body, _body. The helpers append at the end of a father,
// so the order of the calls in a test is the order of the children, and that order is what the
// services measure.
class Aggregation : public ::testing::Test {
 protected:
  void SetUp() override {
    ZOVResetPrtSwitches();
    // The text has to be registered before OpenCatalog asks for it by name. TstPad derives from
    // MechanicalFormFeature, while TstProfile and TstResult have no supertype; the tests use that
    // to get elements that are not mechanical features. Held is the one output attribute, for the
    // case of an element held as a result.
    ZOVSpecContainer::RegisterCatalogText("TstAggregation.feat",
                                          "uses MechMod.feat\n"
                                          "startup TstPad : MechanicalFormFeature\n"
                                          "  attr Sketch object in\n"
                                          "  attr Profile object in\n"
                                          "startup TstProfile\n"
                                          "  attr ProfileList list:object in\n"
                                          "startup TstResult\n"
                                          "  attr Held object out\n");
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("TstAggregation.feat", "")) << _cont->GetLastDiagnostic().str();
    _factory.Attach(ZOVGeoFactory::Create());
    _cont->SetGeometricContainer(_factory);
    _part = ZOVIPrtPart_var(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
    ASSERT_EQ(S_OK, ZOVCreateZOVIPrtAggregationServices(&_services));
    ASSERT_NE(nullptr, _services);
    _body = _part->CreateTool("HybridBody");
    ASSERT_TRUE(_body != NULL_var);
  }
  // The handles are dropped before the container closes, so that none of them outlives it.
  // _services may still be null when SetUp stopped at an ASSERT. The switches are reset again so
  // that a value set by one test does not reach the next.
  void TearDown() override {
    if (_services) _services->Release();
    _body = nullptr;
    _part = nullptr;
    _cont->Close();
    static_cast<ZOVIContainer*>(_cont)->Release();
    ZOVResetPrtSwitches();
  }

  // The factory makes the sketch without a father; Append then puts it behind the existing
  // children of iFather.
  ZOVISpecObject_var Sketch(const ZOVISpecObject_var& iFather) {
    ZOVISketchFactory_var f(static_cast<ZOVIContainer*>(_cont));
    ZOVISketch_var sketch = f ? f->CreateSketch(ZOVMathPoint(), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 0)
                              : ZOVISketch_var();
    EXPECT_TRUE(sketch != NULL_var);
    ZOVISpecObject_var s(sketch.get());
    if (s) Append(iFather, s);
    return s;
  }
  // With a null father the feature stays unattached, which the tests use for profiles and results
  // that are only reached through attributes.
  ZOVISpecObject_var Feature(const char* iType, const ZOVISpecObject_var& iFather) {
    ZOVISpecObject_var f = _cont->InstanciateStartUp(iType, "");
    EXPECT_TRUE(f != NULL_var) << iType;
    if (f && iFather) Append(iFather, f);
    return f;
  }
  // The function returns void because ASSERT_EQ needs it. A failed ASSERT leaves only this helper,
  // not the test that called it.
  static void Append(const ZOVISpecObject_var& iFather, const ZOVISpecObject_var& iChild) {
    ASSERT_EQ(S_OK, ZOVIDescendants_var(iFather.get())->AddChild(iChild));
  }
  // Positions count from 1 among the father's children. The object must have a father, as it is
  // asked without a check.
  static int Position(const ZOVISpecObject_var& iChild) {
    return ZOVIDescendants_var(iChild->GetFather().get())->GetPosition(iChild);
  }
  // The -1 remains if the manager writes nothing, so it cannot be mistaken for a real state. The
  // tests below read 2 after an aggregation and 1 after a release.
  static int State(const ZOVISpecObject_var& iObject) {
    int state = -1;
    ZOVIMmiContextualManager_var(iObject.get())->GetContextualState(state);
    return state;
  }
  // The setting lives in a shared repository and not in the part, so it outlasts the test unless
  // the repositories are reset, as UnusedElements::TearDown does.
  static void RemovalMode(int iMode) {
    ZOVSysSettingRepository::GetRepository("SurfaceDesign", 0)->WriteSetting("UnusedCtxFeatsRemovalMode", iMode);
  }

  // This is a raw pointer whose reference is given back by hand at the end of TearDown, after
  // Close.
  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory_var _factory;
  ZOVIPrtPart_var _part;
  ZOVIPrtAggregationServices* _services = nullptr;
  ZOVISpecObject_var _body;
};

TEST_F(Aggregation, ServicesAreRegisteredAndCreatedByName) {
  bool named = false;
  for (const std::string& n : ZOVDictionary::CreationNames()) named = named || n == "ZOVEPrtAggregationServices";
  EXPECT_TRUE(named);
  bool row = false;
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    row = row || r.creatorName == "CreateBOAZOVIPrtAggregationServicesZOVEPrtAggregationServices";
  EXPECT_TRUE(row);
  // A null output pointer is refused with an error code instead of being written through.
  EXPECT_EQ(E_INVALIDARG, ZOVCreateZOVIPrtAggregationServices(nullptr));
}

// Each feature is put to all three questions, so a wrong yes is caught as well as a wrong no.
TEST_F(Aggregation, WhereAFeatureLies) {
  ZOVISpecObject_var inHybrid = Feature("TstPad", _body);
  ZOVISpecObject_var inBody = Feature("TstPad", _part->GetMainTool());
  ZOVISpecObject_var set = _part->CreateTool("GeometricalSet");
  ZOVISpecObject_var inSet = Feature("TstPad", set);
  ZOVISpecObject_var none;
  // In each row exactly one answer is S_OK. A null feature counts as lying in neither set, the
  // same answer as for a feature of the main body.
  struct {
    ZOVISpecObject_var* feature;
    HRESULT hybrid, geometricalSet, neither;
  } cases[] = {{&inHybrid, S_OK, E_FAIL, E_FAIL},
               {&inBody, E_FAIL, E_FAIL, S_OK},
               {&inSet, E_FAIL, S_OK, E_FAIL},
               {&none, E_FAIL, E_FAIL, S_OK}};
  for (auto& c : cases) {
    EXPECT_EQ(c.hybrid, _services->IsInHybridBody(*c.feature));
    EXPECT_EQ(c.geometricalSet, _services->IsInGeometricalSet(*c.feature));
    EXPECT_EQ(c.neither, _services->IsInNeitherSet(*c.feature));
  }
  ZOVISpecObject_var sibling = Feature("TstPad", _body);
  EXPECT_EQ(S_OK, _services->HaveSameFather(inHybrid, sibling));
  EXPECT_EQ(E_FAIL, _services->HaveSameFather(inHybrid, inBody));
  // A null feature shares no father with anything, so the answer is a plain failure.
  EXPECT_EQ(E_FAIL, _services->HaveSameFather(inHybrid, none));
}

// The body holds s1, s2, pad and after at positions 1 to 4. Walking back from the pad reaches s2
// after one step (-1) and s1 after two (-2).
TEST_F(Aggregation, RelativePositionCountsTheStepsBack) {
  ZOVISpecObject_var s1 = Sketch(_body);
  ZOVISpecObject_var s2 = Sketch(_body);
  ZOVISpecObject_var pad = Feature("TstPad", _body);
  ZOVISpecObject_var after = Sketch(_body);
  int offset = 0;
  EXPECT_EQ(S_OK, _services->GetRelativePosition(s2, pad, offset));
  EXPECT_EQ(-1, offset);
  EXPECT_EQ(S_OK, _services->GetRelativePosition(s1, pad, offset));
  EXPECT_EQ(-2, offset);
  // The sketch lies behind the pad, so the walk back passes s2 and s1 and ends without meeting it.
  // The offset is written even though the call fails, so a caller must test the return code and
  // not the offset.
  EXPECT_EQ(E_FAIL, _services->GetRelativePosition(after, pad, offset));
  EXPECT_EQ(-2, offset);  // minus the predecessors visited
  // Not a mechanical feature.
  ZOVISpecObject_var profile = Feature("TstProfile", nullptr);
  // No walk can start from such an object. The offset comes back as 0, not as the -2 left by the
  // call before.
  EXPECT_EQ(E_FAIL, _services->GetRelativePosition(s1, profile, offset));
  EXPECT_EQ(0, offset);
}

TEST_F(Aggregation, PreviousFeaturesAndPointingElements) {
  ZOVISpecObject_var sketch = Sketch(_body);
  ZOVISpecObject_var pad = Feature("TstPad", _body);
  ZOVISpecObject_var other = Feature("TstPad", _body);
  // The body holds sketch, pad and other in that order, so each feature's previous one is its left
  // neighbour, and the first has none.
  EXPECT_TRUE(ZOVIMechanicalFeature_var(other.get())->GetPrevious() == pad);
  EXPECT_TRUE(ZOVIMechanicalFeature_var(pad.get())->GetPrevious() == sketch);
  EXPECT_TRUE(ZOVIMechanicalFeature_var(sketch.get())->GetPrevious() == NULL_var);
  // The pad points at the sketch itself; the other pad through its profile (a sub-object).
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(pad.get())->SetSpecObject(K("Sketch"), sketch, 0));
  ZOVISpecObject_var profile = Feature("TstProfile", nullptr);
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(profile.get())->SetSpecObject(K("ProfileList"), sketch, 0));
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(other.get())->SetSpecObject(K("Profile"), profile, 0));
  // The profile points straight at the sketch but is no mechanical feature, so the first row finds
  // only the pad. The second row reaches the other pad because its Profile attribute leads to that
  // profile. The third row expects the profile beside the pad.
  struct {
    int kind;
    const char* itf;
    std::vector<ZOVISpecObject_var> expected;
  } cases[] = {{ZOVMmSpecRelations::DirectLinks, "ZOVIMechanicalFeature", {pad}},
               {ZOVMmSpecRelations::ThroughSubObjects, "ZOVIMechanicalFeature", {other}},
               {ZOVMmSpecRelations::DirectLinks, "", {pad, profile}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The caller owns the returned list, hence the unique_ptr. Comparing the size and then
    // locating each expected element checks the content without fixing its order.
    std::unique_ptr<ZOVListValZOVISpecObject_var> found(
        ZOVMmSpecRelations::GetPointingElements(sketch.get(), c.itf, c.kind));
    ASSERT_TRUE(found);
    ASSERT_EQ((int)c.expected.size(), found->Size());
    for (const ZOVISpecObject_var& e : c.expected) EXPECT_NE(0, found->Locate(e));
  }
  // A kind of 2 or a null element gives a null pointer, not an empty list, so callers have to test
  // the pointer before using it.
  EXPECT_EQ(nullptr, ZOVMmSpecRelations::GetPointingElements(sketch.get(), "ZOVIMechanicalFeature", 2));
  EXPECT_EQ(nullptr, ZOVMmSpecRelations::GetPointingElements(nullptr, "ZOVIMechanicalFeature", 1));
}

// The last argument is the furthest step back that is accepted. With s1, s2 and pad at positions 1
// to 3, s1 lies at -2: a limit of -1 refuses it and leaves it where it was, a limit of -2 takes
// it.
TEST_F(Aggregation, MinimalOffsetLimitsHowFarBackAnElementIsTaken) {
  ZOVISpecObject_var s1 = Sketch(_body);
  ZOVISpecObject_var s2 = Sketch(_body);
  ZOVISpecObject_var pad = Feature("TstPad", _body);
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(s1, pad, -1));
  EXPECT_TRUE(s1->GetFather() == _body);
  EXPECT_EQ(1, Position(s1));
  EXPECT_EQ(S_OK, _services->ChangeAggregation(s1, pad, -2));
  EXPECT_TRUE(s1->GetFather() == pad);
  EXPECT_EQ(S_OK, _services->IsAggregatedIn(s1, pad));
  EXPECT_EQ(2, State(s1));
  // Only the element that was passed moves; s2, which lies between s1 and the pad, stays in the
  // body.
  EXPECT_EQ(E_FAIL, _services->IsAggregatedIn(s2, pad));
}

// ChangeAggregation works as a toggle: an element outside the feature is taken in, and one already
// aggregated in it is given back.
TEST_F(Aggregation, AggregatingThenReleasingPutsTheElementBackBeforeTheFeature) {
  ZOVISpecObject_var first = Feature("TstPad", _body);
  ZOVISpecObject_var sketch = Sketch(_body);
  ZOVISpecObject_var pad = Feature("TstPad", _body);
  ZOVISpecObject_var last = Feature("TstPad", _body);
  ASSERT_EQ(S_OK, _services->ChangeAggregation(sketch, pad, -1));
  // The body held first, sketch, pad and last. Taking the sketch out leaves three children, and
  // the pad moves from position 3 to 2.
  EXPECT_EQ(3, ZOVIDescendants_var(_body.get())->GetChildrenCount());
  EXPECT_EQ(2, Position(pad));
  EXPECT_EQ(S_OK, _services->ChangeAggregation(sketch, pad, -1));  // the same call releases it
  EXPECT_TRUE(sketch->GetFather() == _body);
  // The sketch is inserted at the place the pad has now, 2, which pushes the pad to 3 and last to
  // 4. This restores the first order; appending at the end would put the sketch behind the feature
  // that uses it.
  EXPECT_EQ(2, Position(sketch));
  EXPECT_EQ(3, Position(pad));
  EXPECT_EQ(4, Position(last));
  EXPECT_EQ(1, State(sketch));
}

TEST_F(Aggregation, WithoutTheModelersOrderingServicesNothingIsAggregated) {
  ZOVISpecObject_var sketch = Sketch(_body);
  ZOVISpecObject_var pad = Feature("TstPad", _body);
  // The flag is set through a static call and neither SetUp nor TearDown touches it, so the test
  // has to put it back to 0 itself, or later tests would run without the ordering services.
  ZOVMmiImplementServicesAccess::SetTestUnavailable(1);
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(sketch, pad, -1));
  ZOVMmiImplementServicesAccess::SetTestUnavailable(0);
  EXPECT_TRUE(sketch->GetFather() == _body);
  EXPECT_EQ(1, Position(sketch));
  // The same call succeeds once the services are back, which shows that their absence was the only
  // reason for the refusal.
  ASSERT_EQ(S_OK, _services->ChangeAggregation(sketch, pad, -1));
  // A release needs no ordering.
  ZOVMmiImplementServicesAccess::SetTestUnavailable(1);
  EXPECT_EQ(S_OK, _services->ChangeAggregation(sketch, pad, -1));
  ZOVMmiImplementServicesAccess::SetTestUnavailable(0);
  EXPECT_TRUE(sketch->GetFather() == _body);
}

TEST_F(Aggregation, RefusesOtherFathersGeometricalSetsAndNonMechanicalElements) {
  // The sketch lies in the main body and the pad in the hybrid body. An element is taken only from
  // the father it shares with the feature.
  ZOVISpecObject_var elsewhere = Sketch(_part->GetMainTool());
  ZOVISpecObject_var pad = Feature("TstPad", _body);
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(elsewhere, pad, -2));
  EXPECT_TRUE(elsewhere->GetFather() == _part->GetMainTool());

  ZOVISpecObject_var partObject(static_cast<ZOVBaseUnknown*>(_part.get()));
  // This sketch hangs directly under the part, and the target is the geometrical set itself, which
  // takes no element in.
  ZOVISpecObject_var beforeSet = Sketch(partObject);
  ZOVISpecObject_var set = _part->CreateTool("GeometricalSet");
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(beforeSet, set, -1));
  EXPECT_TRUE(beforeSet->GetFather() == partObject);

  // The profile stands directly before pad2 in the same body, so neither the father nor the
  // distance is the reason for the refusal, only its type.
  ZOVISpecObject_var profile = Feature("TstProfile", _body);
  ZOVISpecObject_var pad2 = Feature("TstPad", _body);
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(profile, pad2, -1));
  ZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(none, pad2, -1));
  EXPECT_EQ(E_FAIL, _services->ChangeAggregation(profile, none, -1));
}

// Starts each test with the sketch aggregated in the pad by ChangeAggregation while no attribute
// of the pad points at it, so it counts as unused. The body then holds only the pad, and the
// switch for automatic aggregation is on.
class UnusedElements : public Aggregation {
 protected:
  void SetUp() override {
    Aggregation::SetUp();
    ZOVSetPrtSwitch(ZOVSwitch_auto_agreg_onfly, 1);
    _sketch = Sketch(_body);
    _pad = Feature("TstPad", _body);
    ASSERT_EQ(S_OK, _services->ChangeAggregation(_sketch, _pad, -1));
  }
  // The handles go before the base class closes the container. Resetting the repositories drops
  // the removal mode written by the test.
  void TearDown() override {
    _sketch = nullptr;
    _pad = nullptr;
    Aggregation::TearDown();
    ZOVSysSettingRepository::ResetRepositories();
  }
  // A handle stays usable after its object is deleted from the part, so a deletion is recognised
  // by membership in the container.
  bool Exists(const ZOVISpecObject_var& iObject) { return _cont->IsMember(iObject) != 0; }

  ZOVISpecObject_var _sketch, _pad;
};

// With the switch off both calls still return S_OK but do nothing, even with a removal mode that
// would otherwise delete the sketch.
TEST_F(UnusedElements, SwitchOffLeavesEverythingInPlace) {
  ZOVSetPrtSwitch(ZOVSwitch_auto_agreg_onfly, 0);
  RemovalMode(1);
  EXPECT_EQ(S_OK, _services->RemoveUnusedElements(_pad));
  EXPECT_EQ(S_OK, _services->ReleaseUnusedElements(_pad));
  EXPECT_TRUE(_sketch->GetFather() == _pad);
}

// Mode 1 lets RemoveUnusedElements delete this same sketch, so the test shows that the release
// ignores the setting.
TEST_F(UnusedElements, ReleaseNeverDeletes) {
  RemovalMode(1);
  EXPECT_EQ(S_OK, _services->ReleaseUnusedElements(_pad));
  EXPECT_TRUE(_sketch->GetFather() == _body);
  EXPECT_EQ(1, Position(_sketch));  // at the pad's place, before it
  EXPECT_EQ(2, Position(_pad));
  EXPECT_TRUE(Exists(_sketch));
}

// Both conditions for deletion hold here: removal mode 1, and the contextual state 2 that
// ChangeAggregation gave the sketch in SetUp.
TEST_F(UnusedElements, RemoveDeletesWhatTheFeatureAggregatedItselfWhenTheSettingsSaySo) {
  RemovalMode(1);
  EXPECT_EQ(S_OK, _services->RemoveUnusedElements(_pad));
  EXPECT_FALSE(Exists(_sketch));
  EXPECT_TRUE(_sketch->GetFather() == NULL_var);
  EXPECT_EQ(0, ZOVIDescendants_var(_pad.get())->GetChildrenCount());
}

TEST_F(UnusedElements, RemoveReleasesWithoutTheSettingOrTheAggregationState) {
  // The sketch has state 2, but mode 0 forbids deletion, so it goes back to the body.
  RemovalMode(0);
  EXPECT_EQ(S_OK, _services->RemoveUnusedElements(_pad));
  EXPECT_TRUE(Exists(_sketch));
  EXPECT_TRUE(_sketch->GetFather() == _body);

  // Aggregated by other means (no contextual state 2): released even with removal mode 1.
  RemovalMode(1);
  // Sketch() only appends the new sketch to the pad and does not go through ChangeAggregation, so
  // it never gets state 2.
  ZOVISpecObject_var other = Sketch(_pad);
  EXPECT_EQ(S_OK, _services->RemoveUnusedElements(_pad));
  EXPECT_TRUE(Exists(other));
  EXPECT_TRUE(other->GetFather() == _body);
}

TEST_F(UnusedElements, ElementsTheFeatureStillUsesStay) {
  RemovalMode(1);
  // Without this link the sketch would be deleted, as in the test above; a direct attribute of the
  // pad is enough to keep it.
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(_pad.get())->SetSpecObject(K("Sketch"), _sketch, 0));
  // Another sketch used through the pad's profile (a sub-feature pointing at it).
  ZOVISpecObject_var profiled = Sketch(_pad);
  // The profile has no father. It ties the sketch to the pad only through the pad's Profile
  // attribute.
  ZOVISpecObject_var profile = Feature("TstProfile", nullptr);
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(profile.get())->SetSpecObject(K("ProfileList"), profiled, 0));
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(_pad.get())->SetSpecObject(K("Profile"), profile, 0));
  EXPECT_EQ(S_OK, _services->RemoveUnusedElements(_pad));
  EXPECT_TRUE(_sketch->GetFather() == _pad);
  EXPECT_TRUE(profiled->GetFather() == _pad);
  // Held as another object's output: kept too.
  ZOVISpecObject_var produced = Sketch(_pad);
  // The result is neither a child of the pad nor linked to it. An output attribute holding the
  // sketch is enough to keep it there.
  ZOVISpecObject_var result = Feature("TstResult", nullptr);
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(result.get())->SetSpecObject(K("Held"), produced, 0));
  EXPECT_EQ(S_OK, _services->RemoveUnusedElements(_pad));
  EXPECT_TRUE(produced->GetFather() == _pad);
}

TEST_F(UnusedElements, OnlySketchesAndWireframeAreGivenBack) {
  // No attribute uses this pad either, yet it stays where it is while the unused sketch beside it
  // goes back to the body.
  ZOVISpecObject_var subFeature = Feature("TstPad", nullptr);
  Append(_pad, subFeature);
  EXPECT_EQ(S_OK, _services->ReleaseUnusedElements(_pad));
  EXPECT_TRUE(subFeature->GetFather() == _pad);
  EXPECT_TRUE(_sketch->GetFather() == _body);
}

}  // namespace
