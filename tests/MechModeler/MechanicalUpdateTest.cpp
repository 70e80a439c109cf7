// The mechanical modeler: part and procedural view, the result chain, the update engine reaching
// an extension's Build, update errors and the error hierarchy, software configuration.
#include <gtest/gtest.h>

#include <map>

#include "ZOVIMechanicalFeature.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalRootFactory.h"
#include "ZOVIMechanicalRootFactoryPriv.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMmiGeometricalSet.h"
#include "ZOVIMmiOrderedGeometricalSet.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMecModServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPartFixture.h"
#include "ZOVPrtErrors.h"

namespace {

// A result body standing for geometry: the height it was built with.
class TstBody : public ZOVBaseUnknown {
 public:
  explicit TstBody(double iHeight) : height(iHeight) {}
  double height;
};

struct Counts {
  int builds = 0, updates = 0;
};
std::map<std::string, Counts>& Stats() {
  static std::map<std::string, Counts> s;
  return s;
}

ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// The library's way: an extension of the feature type derived from the solid-feature base,
// overriding Update (calling the host's) and Build.
class TstBlockExt : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  int Update(const ZOVBaseUnknown_var& iDomain) override {
    ++Stats()[GetName().str()].updates;
    return ZOVMfSolidGeom::Update(iDomain);
  }
  int Build() override {
    ++Stats()[GetName().str()].builds;
    double h = GetDouble(K("Height"));  // throws when unset
    if (h < 0) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp1"));
    if (h == 999) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    double below = 0;
    ZOVIShapeInOutAccess_var inout(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(this)));
    if (auto* in = dynamic_cast<TstBody*>(inout->GetBodyInOnCurrentContext().get())) below = in->height;
    ZOVIShapeFeatureBodyPro_var pro(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(this)));
    ZOVBaseUnknown_var body;
    body.Attach(new TstBody(below + h));
    pro->SetBodyOUT(body);
    return 0;
  }
};

ZOVImplementClass(TstBlockExt, DataExtension, ZOVMfSolidGeom, "TstBlock");
ZOVImplementTIE(ZOVISpecObject, TstBlockExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, TstBlockExt);
ZOVImplementTIE(ZOVISlaveGeometry, TstBlockExt);

class PartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Stats().clear();
    ZOVSpecContainer::RegisterCatalogText("TstMech.feat",
                                          "uses MechMod.feat\n"
                                          "startup TstBlock : MechanicalFormFeature\n"
                                          "  attr Height real\n");
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("TstMech.feat", "")) << _cont->GetLastDiagnostic().str();
    _part = ZOVIPrtPart_var(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
    ASSERT_TRUE(_part != NULL_var);
  }
  void TearDown() override {
    _part = nullptr;
    _cont->Release();
  }

  // Creates a block the way a factory does: instantiate, insertion operation, procedural view.
  ZOVISpecObject_var Block(const char* iName, double iHeight, const ZOVISpecObject_var& iAfter = NULL_var) {
    ZOVISpecObject_var f = _cont->InstanciateStartUp("TstBlock", "");
    EXPECT_TRUE(f != NULL_var);
    partfix::InsertFeature(f, iName, {{"Height", iHeight}}, nullptr, iAfter);
    return f;
  }

  static double HeightOut(const ZOVISpecObject_var& iFeature) {
    ZOVIShapeInOutAccess_var inout(static_cast<ZOVBaseUnknown*>(iFeature.get()));
    auto* body = dynamic_cast<TstBody*>(inout->GetBodyOutOnCurrentContext().get());
    return body ? body->height : -1;
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVIPrtPart_var _part;
};

// A body or set made current with nothing current in it is what the user works in: the part's
// current feature, until a feature is made current. The main body with nothing current gives none.
TEST_F(PartFixture, AToolMadeCurrentIsThePartsCurrentFeatureUntilAFeatureInItIs) {
  ZOVISpecObject_var b1 = Block("B1", 10);
  for (const char* type : {MfGeometricalSet, MfHybridBody}) {
    SCOPED_TRACE(type);
    ZOVISpecObject_var set = _part->CreateTool(type);
    ASSERT_TRUE(set != NULL_var);
    ASSERT_EQ(S_OK, _part->SetCurrentFeature(set.get()));
    EXPECT_TRUE(_part->GetCurrentFeature() == set);
    ASSERT_EQ(S_OK, _part->SetCurrentFeature(b1.get()));
    EXPECT_TRUE(_part->GetCurrentFeature() == b1);
  }
  ASSERT_EQ(S_OK, _part->SetCurrentFeature(nullptr));
  EXPECT_TRUE(_part->GetCurrentFeature() == NULL_var);
}

// Each kind of set answers its own interface only, and lists its direct features in their order.
TEST_F(PartFixture, EachSetAnswersItsOwnKind) {
  ZOVISpecObject_var unordered = _part->CreateTool(MfGeometricalSet);
  ZOVISpecObject_var ordered = _part->CreateTool(MfOrderedGeometricalSet);
  ZOVISpecObject_var body = _part->GetMainTool();
  ASSERT_TRUE(unordered != NULL_var && ordered != NULL_var);
  EXPECT_TRUE(ZOVIMmiOrderedGeometricalSet_var(ordered.get()) != NULL_var);
  EXPECT_TRUE(ZOVIMmiOrderedGeometricalSet_var(unordered.get()) == NULL_var);
  EXPECT_TRUE(ZOVIMmiOrderedGeometricalSet_var(body.get()) == NULL_var);
  EXPECT_TRUE(ZOVIMmiGeometricalSet_var(ordered.get()) == NULL_var);
  ASSERT_EQ(S_OK, _part->SetCurrentFeature(ordered.get()));
  ZOVISpecObject_var first = Block("B1", 10), second = Block("B2", 5);
  ZOVListValZOVISpecObject_var features;
  ASSERT_EQ(S_OK, ZOVIMmiOrderedGeometricalSet_var(ordered.get())->GetFeatures(features));
  ASSERT_EQ(2, features.Size());
  EXPECT_TRUE(features[1] == first);
  EXPECT_TRUE(features[2] == second);
}

// The root factory's set creations: a plain or an ordered geometrical set under the part, named, at
// the position asked (last for -1).
TEST_F(PartFixture, TheRootFactoryMakesPlainAndOrderedSetsAtTheirPosition) {
  ZOVIMechanicalRootFactory_var root(static_cast<ZOVBaseUnknown*>(_cont));
  ASSERT_TRUE(root != NULL_var);
  ZOVIDescendants_var children(static_cast<ZOVBaseUnknown*>(_part.get()));
  ZOVISpecObject_var b1 = Block("B1", 10);
  for (bool ordered : {false, true}) {
    SCOPED_TRACE(ordered);
    for (int position : {-1, 1}) {
      ZOVISpecObject_var set;
      const ZOVUnicodeString name(ordered ? "Ordered" : "Plain");
      ASSERT_EQ(0, ordered ? root->CreateOrderedGeometricalSet(name, b1.get(), set, position)
                           : root->CreateGeometricalSet(name, b1.get(), set, position));
      ASSERT_TRUE(set != NULL_var);
      EXPECT_EQ(name, set->GetName());
      EXPECT_EQ(ordered ? 1 : 0, ZOVMecModServices::IsAnOGS(set.get()));
      if (!ordered) EXPECT_EQ(1, ZOVMecModServices::IsAGS(set.get()));
      EXPECT_EQ(position == -1 ? children->GetChildrenCount() : 1, children->GetPosition(set.get()));
    }
  }
}

// The private root factory's creations by kind: a solid or hybrid body, a plain or ordered set, last
// under the part; another object than the container's part gets nothing.
TEST_F(PartFixture, ThePrivateRootFactoryMakesBodiesAndSetsByKind) {
  ZOVIMechanicalRootFactoryPriv_var root(static_cast<ZOVBaseUnknown*>(_cont));
  ASSERT_TRUE(root != NULL_var);
  ZOVBaseUnknown* part = static_cast<ZOVBaseUnknown*>(_part.get());
  ZOVIDescendants_var children(part);
  const struct {
    const char* name;
    bool body;
    int kind;
    int hybrid, ogs, gs;
  } cases[] = {{"Solid", true, 0, 0, 0, 0}, {"Hybrid", true, 1, 1, 0, 0},
               {"Plain", false, 0, 0, 0, 1}, {"Ordered", false, 1, 0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var made;
    ASSERT_EQ(0, c.body ? root->CreateBody(c.name, part, c.kind, made) : root->CreateGeometricalSet(c.name, part, c.kind, made));
    ASSERT_TRUE(made != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.name), made->GetName());
    EXPECT_EQ(c.body ? 1 : 0, ZOVMecModServices::IsASolidTool(made.get()));
    // The bodies, hybrid or not, are the boolean operations' mechanical tools; sets are not.
    EXPECT_EQ(c.body ? 1 : 0, ZOVMecModServices::IsAMechanicalTool(made.get()));
    EXPECT_EQ(c.hybrid, ZOVMecModServices::IsAnHybridTool(made.get()));
    EXPECT_EQ(c.ogs, ZOVMecModServices::IsAnOGS(made.get()));
    EXPECT_EQ(c.gs, ZOVMecModServices::IsAGS(made.get()));
    EXPECT_EQ(children->GetChildrenCount(), children->GetPosition(made.get()));
  }
  ZOVISpecObject_var none, block = Block("B1", 10);
  EXPECT_EQ(0, ZOVMecModServices::IsAMechanicalTool(block.get()));
  EXPECT_EQ(0, ZOVMecModServices::IsAMechanicalTool(nullptr));
  EXPECT_EQ(E_FAIL, root->CreateBody("", block.get(), 0, none));
  EXPECT_TRUE(none == NULL_var);
}

// A feature's next is the object after it among its father's children.
TEST_F(PartFixture, AFeaturesNextIsTheFollowingChildOfItsFather) {
  ZOVISpecObject_var b1 = Block("B1", 10), b2 = Block("B2", 5);
  EXPECT_TRUE(ZOVIMechanicalFeature_var(b1.get())->GetNext() == b2);
  EXPECT_TRUE(ZOVIMechanicalFeature_var(b2.get())->GetNext() == NULL_var);
  EXPECT_TRUE(ZOVIMechanicalFeature_var(b2.get())->GetPrevious() == b1);
}

TEST_F(PartFixture, PartHasMainBodyAndFeaturesGoToTheCurrentPosition) {
  ZOVISpecObject_var body = _part->GetMainTool();
  ASSERT_TRUE(body != NULL_var);
  EXPECT_EQ(ZOVUnicodeString("PartBody"), body->GetName());
  ZOVISpecObject_var b1 = Block("B1", 10);
  ZOVISpecObject_var b2 = Block("B2", 5);
  EXPECT_TRUE(_part->GetCurrentFeature() == b2);
  ZOVIMmiMechanicalFeature_var mech(static_cast<ZOVBaseUnknown*>(b2.get()));
  ASSERT_TRUE(mech != NULL_var);
  EXPECT_TRUE(mech->GetMechanicalFather() == body);
  EXPECT_TRUE(mech->GetMechanicalPart() == _cont->GetPart());
  // Insert after b1: between the two, and the result chain follows the order.
  ZOVISpecObject_var mid = Block("Mid", 1, b1);
  ZOVIMechanicalTool_var tool(static_cast<ZOVBaseUnknown*>(body.get()));
  ZOVListValZOVISpecObject_var features;
  tool->ListFeatures(features);
  ASSERT_EQ(3, features.Size());
  EXPECT_TRUE(features[2] == mid);
  ZOVIShapeInOutAccess_var midIO(static_cast<ZOVBaseUnknown*>(mid.get()));
  ZOVIShapeInOutAccess_var b1IO(static_cast<ZOVBaseUnknown*>(b1.get()));
  ZOVIShapeInOutAccess_var b2IO(static_cast<ZOVBaseUnknown*>(b2.get()));
  EXPECT_TRUE(b1IO->GetFeatureInOnCurrentContext() == NULL_var);
  EXPECT_TRUE(midIO->GetFeatureInOnCurrentContext() == b1IO->GetFeatureOutOnCurrentContext());
  EXPECT_TRUE(b2IO->GetFeatureInOnCurrentContext() == midIO->GetFeatureOutOnCurrentContext());
  EXPECT_TRUE(tool->GetShapeFeature() == mid);  // the insertion position
  EXPECT_EQ(ZOVUnicodeString("PrtAdd"), tool->GetPolarity());
  EXPECT_EQ(E_INVALIDARG, tool->SetPolarity("Sideways"));
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
  // Extraction replugs the chain.
  ZOVIPrtProceduralView_var view(static_cast<ZOVBaseUnknown*>(mid.get()));
  EXPECT_EQ(S_OK, view->ExtractFromProceduralView());
  EXPECT_TRUE(b2IO->GetFeatureInOnCurrentContext() == b1IO->GetFeatureOutOnCurrentContext());
}

TEST_F(PartFixture, SecondUpdateRebuildsOnlyWhatAnEditReached) {
  ZOVISpecObject_var b1 = Block("B1", 10);
  ZOVISpecObject_var b2 = Block("B2", 5);
  ZOVISpecObject_var b3 = Block("B3", 1);
  EXPECT_EQ(0, b3->Update(NULL_var));
  EXPECT_DOUBLE_EQ(16, HeightOut(b3));
  EXPECT_TRUE(b3->IsUpToDate(NULL_var));
  for (const char* n : {"B1", "B2", "B3"}) EXPECT_EQ(1, Stats()[n].builds) << n;
  // The update went through the extension's Update and Build.
  EXPECT_GE(Stats()["B3"].updates, 1);
  Stats().clear();
  EXPECT_EQ(0, b3->Update(NULL_var));
  for (const char* n : {"B1", "B2", "B3"}) EXPECT_EQ(0, Stats()[n].builds) << n;
  // An edit of the middle feature: it and the one after it, not the one before.
  ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(b2.get()))->SetDouble(K("Height"), 7);
  EXPECT_TRUE(b1->IsUpToDate(NULL_var));
  EXPECT_FALSE(b2->IsUpToDate(NULL_var));
  EXPECT_FALSE(b3->IsUpToDate(NULL_var));
  EXPECT_EQ(0, b3->Update(NULL_var));
  EXPECT_EQ(0, Stats()["B1"].builds);
  EXPECT_EQ(1, Stats()["B2"].builds);
  EXPECT_EQ(1, Stats()["B3"].builds);
  EXPECT_DOUBLE_EQ(18, HeightOut(b3));
}

// A feature brought up to date through its mechanical-feature interface is updated as by its own
// update (its inputs first, through its extension); one held back is left out of date, and a
// build error is thrown with the previous result kept.
TEST_F(PartFixture, UpdateFeatureUpdatesUnlessHeldBack) {
  ZOVISpecObject_var b1 = Block("B1", 10);
  ZOVISpecObject_var b2 = Block("B2", 5);
  ZOVIMechanicalFeature_var mechanical(static_cast<ZOVBaseUnknown*>(b2.get()));
  ASSERT_TRUE(mechanical != NULL_var);
  ZOVListValZOVISpecObject_var heldBack;
  heldBack.Append(b1);
  heldBack.Append(b2);
  EXPECT_EQ(0, mechanical->UpdateFeature(heldBack));
  EXPECT_FALSE(b2->IsUpToDate(NULL_var));
  EXPECT_EQ(0, Stats()["B2"].builds);
  const ZOVListValZOVISpecObject_var none;
  EXPECT_EQ(0, mechanical->UpdateFeature(none));
  EXPECT_TRUE(b2->IsUpToDate(NULL_var));
  EXPECT_DOUBLE_EQ(15, HeightOut(b2));
  EXPECT_EQ(1, Stats()["B1"].builds);
  EXPECT_GE(Stats()["B2"].updates, 1) << "the extension's own update is reached";
  ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(b2.get()))->SetDouble(K("Height"), -1);
  ZOVMfErrUpdate* caught = nullptr;
  try {
    mechanical->UpdateFeature(none);
  } catch (ZOVMfErrUpdate* e) {
    caught = e;
  }
  ASSERT_NE(nullptr, caught);
  EXPECT_EQ(0x20001, caught->GetId());
  caught->Flush();
  EXPECT_DOUBLE_EQ(15, HeightOut(b2));
}

TEST_F(PartFixture, ResultOutAndPlugsWithoutSpuriousRebuilds) {
  ZOVISpecObject_var b1 = Block("B1", 10);
  ZOVISpecObject_var b2 = Block("B2", 5);
  ASSERT_EQ(0, b2->Update(NULL_var));
  Stats().clear();
  // Updating the out-plugs of the first (as the library's update does) changes nothing after it.
  ZOVIShapeInOutPlugs_var plugs(static_cast<ZOVBaseUnknown*>(b1.get()));
  ZOVListValZOVISpecAttribute_var outs;
  plugs->GetOutPlugs(outs);
  ASSERT_EQ(1, outs.Size());
  EXPECT_EQ(0, outs[1]->Update(NULL_var));
  EXPECT_EQ(0, b2->Update(NULL_var));
  EXPECT_EQ(0, Stats()["B1"].builds);
  EXPECT_EQ(0, Stats()["B2"].builds);
  // Result-out in both forms, and the body it holds.
  ZOVIShapeFeatureBody_var body(static_cast<ZOVBaseUnknown*>(b1.get()));
  ZOVIMmiMechanicalFeature_var out;
  EXPECT_EQ(S_OK, body->GetResultOUT(out));
  ASSERT_TRUE(out != NULL_var);
  EXPECT_TRUE(body->GetNextShape() == b2);
  ZOVListValZOVBaseUnknown_var* bodies = body->GetBodyOUT(nullptr);
  EXPECT_EQ(1, bodies->Size());
  delete bodies;
  ZOVListValZOVBaseUnknown_var* impl = b1->GetImplementationValue("ZOVBaseUnknown");
  EXPECT_EQ(1, impl->Size());
  delete impl;
  // Removing the first feature plugs the second on what was before it (nothing).
  LifeCycleObject_var(static_cast<ZOVBaseUnknown*>(b1.get()))->remove();
  ZOVIShapeInOutAccess_var io(static_cast<ZOVBaseUnknown*>(b2.get()));
  EXPECT_TRUE(io->GetFeatureInOnCurrentContext() == NULL_var);
  EXPECT_FALSE(b2->IsUpToDate(NULL_var));
}

TEST_F(PartFixture, FailedBuildSetsTheUpdateErrorAndKeepsThePreviousResult) {
  ZOVISpecObject_var b1 = Block("B1", 10);
  ASSERT_EQ(0, b1->Update(NULL_var));
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(b1.get()));
  access->SetDouble(K("Height"), -1);
  ZOVMfErrUpdate* caught = nullptr;
  try {
    b1->Update(NULL_var);
  } catch (ZOVMfErrUpdate* e) {
    caught = e;
  }
  ASSERT_NE(nullptr, caught);
  // The feature-family error reached the host as itself, an update error set on the feature.
  EXPECT_NE(nullptr, dynamic_cast<ZOVPrtPrismInputError*>(caught));
  EXPECT_EQ(0x20001, caught->GetId());
  EXPECT_EQ(ZOVUnicodeString("The lengths of the pad or pocket are not valid."), caught->GetDiagnostic());
  ZOVIUpdateError_var ue(static_cast<ZOVBaseUnknown*>(b1.get()));
  ASSERT_TRUE(ue != NULL_var);
  EXPECT_EQ(caught, ue->GetUpdateError());
  EXPECT_TRUE(caught->GetSickFeature(1) == b1);
  caught->Flush();
  EXPECT_FALSE(b1->IsUpToDate(NULL_var));
  EXPECT_DOUBLE_EQ(10, HeightOut(b1));
  // Fixed input: the build succeeds and the error is gone.
  access->SetDouble(K("Height"), 4);
  EXPECT_EQ(0, b1->Update(NULL_var));
  EXPECT_EQ(nullptr, ue->GetUpdateError());
  EXPECT_DOUBLE_EQ(4, HeightOut(b1));
}

TEST_F(PartFixture, OtherBuildErrorsBecomeUpdateErrorsWithTheirMessage) {
  struct Case {
    const char* name;
    double height;  // 999: internal error; unset: the read of an unset attribute
    bool unset;
    const char* key;
  } cases[] = {{"Internal", 999, false, "PrtInt4"}, {"Unset", 0, true, "SpecAttrNoValue"}};
  for (const Case& c : cases) {
    ZOVISpecObject_var f = Block(c.name, c.height);
    if (c.unset) ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(f.get()))->UnsetAttributeValue(K("Height"));
    ZOVMfErrUpdate* caught = nullptr;
    try {
      f->Update(NULL_var);
    } catch (ZOVMfErrUpdate* e) {
      caught = e;
    } catch (ZOVError* e) {
      e->Flush();
      ADD_FAILURE() << c.name << ": not converted";
    }
    ASSERT_NE(nullptr, caught) << c.name;
    EXPECT_STREQ(c.key, caught->GetNLSMessageId()) << c.name;
    EXPECT_FALSE(caught->GetDiagnostic().IsNull()) << c.name;
    EXPECT_NE(caught->GetDiagnostic(), ZOVUnicodeString(c.key)) << c.name;  // a catalog text
    ZOVIUpdateError_var ue(static_cast<ZOVBaseUnknown*>(f.get()));
    EXPECT_EQ(caught, ue->GetUpdateError()) << c.name;
    caught->Flush();
    // Later features are not built past the failure.
    ZOVIPrtProceduralView_var(static_cast<ZOVBaseUnknown*>(f.get()))->ExtractFromProceduralView();
  }
}

TEST(PrtErrors, EveryInputErrorIsAnUpdateErrorAndIdsFollowKeys) {
  std::vector<ZOVError*> inputs = {new ZOVPrtInputError("PrtInp3"),        new ZOVPrtFilletInputError("PrtFilletInp39"),
                                   new ZOVPrtPrismInputError("PrtPrismInp8"), new ZOVPrtProfileInputError("PrtProfileInp2"),
                                   new ZOVPrtLimitInputError("PrtLimitInp4"),
                                   new ZOVPrtOffsetInputError("PrtOffsetInp1")};
  long ids[] = {0x20003, 0x20039, 0x20008, 0x30002, 0x20004, 0x20001};
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_NE(nullptr, dynamic_cast<ZOVMfErrUpdate*>(inputs[i])) << inputs[i]->GetNLSMessageId();
    EXPECT_EQ(ids[i], inputs[i]->GetId()) << inputs[i]->GetNLSMessageId();
    EXPECT_STREQ("ZOVPrtErrorMsg", inputs[i]->GetMsgCatalog());
    try {
      inputs[i]->Raise();
    } catch (ZOVMfErrUpdate* e) {
      e->Flush();
    }
  }
  ZOVPrtInternalError* internal = new ZOVPrtInternalError("PrtInt5");
  EXPECT_EQ(nullptr, dynamic_cast<ZOVMfErrUpdate*>(static_cast<ZOVError*>(internal)));
  EXPECT_EQ(0x20005, internal->GetId());
  internal->Flush();
}

TEST_F(PartFixture, ConfigurationLevelsStampAndReadBack) {
  ZOVSoftwareConfiguration::ResetCurrentLevels();
  ZOVISpecObject_var older = Block("Old", 1);
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifPrismRelimit, 4);
  ZOVISpecObject_var newer = Block("New", 1);
  EXPECT_EQ(ZOVSoftwareModificationDefaultLevel, ZOVMfAlgoConfigServices::GetLevel(older, ModifPrismRelimit));
  EXPECT_EQ(4, ZOVMfAlgoConfigServices::GetLevel(newer, ModifPrismRelimit));
  int store = 0;
  ZOVSoftwareConfiguration* conf = ZOVMfAlgoConfigServices::GetConfiguration(newer, &store);
  ASSERT_NE(nullptr, conf);
  EXPECT_EQ(1, store);
  // A copy: changes count only once stored.
  conf->ForceModification(ModifHoleRelimit, 2);
  EXPECT_EQ(ZOVSoftwareModificationDefaultLevel, ZOVMfAlgoConfigServices::GetLevel(newer, ModifHoleRelimit));
  EXPECT_EQ(S_OK, ZOVMfAlgoConfigServices::StoreConfiguration(newer, conf, store));
  EXPECT_EQ(2, ZOVMfAlgoConfigServices::GetLevel(newer, ModifHoleRelimit));
  // A modification a configuration lacks is added at the current level.
  conf->RemoveModification("ModifBrandNew");
  ZOVSoftwareConfiguration::SetCurrentLevel("ModifBrandNew", 7);
  conf->AddModification("ModifBrandNew");
  EXPECT_EQ(7, conf->GetModificationLevel("ModifBrandNew"));
  conf->Release();
  // Storing the configuration during an update does not make the feature out of date.
  ASSERT_EQ(0, newer->Update(NULL_var));
  ZOVSoftwareConfiguration* again = ZOVMfAlgoConfigServices::GetConfiguration(newer);
  ZOVMfAlgoConfigServices::StoreConfiguration(newer, again);
  again->Release();
  EXPECT_TRUE(newer->IsUpToDate(NULL_var));
  // Without configuration: null and level 0; bad arguments are refused.
  ZOVISpecObject_var plain = _cont->InstanciateStartUp("TstBlock", "");
  EXPECT_EQ(nullptr, ZOVMfAlgoConfigServices::GetConfiguration(plain, &store));
  EXPECT_EQ(0, store);
  EXPECT_EQ(0, ZOVMfAlgoConfigServices::GetLevel(plain, ModifPrismRelimit));
  EXPECT_EQ(E_INVALIDARG, ZOVMfAlgoConfigServices::CreateConfigurationData(nullptr));
  ZOVSoftwareConfiguration::ResetCurrentLevels();
}

TEST_F(PartFixture, SynchroFailureReportAndServices) {
  ZOVISpecObject_var b1 = Block("B1", 1);
  ZOVIMfSynchroFailureReportMng_var report(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
  ASSERT_TRUE(report != NULL_var);
  report->AddWarning(b1, "careful");
  EXPECT_EQ(1, report->GetWarningCount());
  ZOVISpecObject_var f;
  ZOVUnicodeString msg;
  EXPECT_EQ(S_OK, report->GetWarning(1, f, msg));
  EXPECT_TRUE(f == b1);
  EXPECT_EQ(S_OK, report->RemoveWarning(b1));
  EXPECT_EQ(S_FALSE, report->RemoveWarning(b1));
  int flag = 5;
  ZOVMecModServices::GetSolidDeactivateWithResult(b1, flag);
  EXPECT_EQ(0, flag);
  ZOVMecModServices::SetSolidDeactivateWithResult(b1);
  ZOVMecModServices::GetSolidDeactivateWithResult(b1, flag);
  EXPECT_EQ(1, flag);
  EXPECT_EQ(1, ZOVMecModServices::IsASolidTool(_part->GetMainTool()));
  EXPECT_EQ(S_OK, OpenTransaction(b1));
  EXPECT_EQ(1, ZOVGetTransactionDepth(b1));
  EXPECT_EQ(S_OK, CloseTransaction(b1, nullptr, 1, 0));
  EXPECT_EQ(E_FAIL, CloseTransaction(b1));
  ZOVISpecObject_var holder = _part->GetAttributeHolder();
  ASSERT_TRUE(holder != NULL_var);
  EXPECT_TRUE(holder == _part->GetAttributeHolder());
}

}  // namespace
