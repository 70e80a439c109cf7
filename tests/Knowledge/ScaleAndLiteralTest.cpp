// The scale and units of a model, and parameters held inside attributes.
#include "KnowledgeFixture.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVISpecObject.h"
#include "ZOVVogLiterals.h"

namespace {

// Sets a scale factor and display units on a container and reads them back through features,
// parameters and volatile dimensions, then works with parameters whose value lives inside a
// feature's attribute. Stored values and shown text are kept apart: a change of unit alters what
// Show returns but not what Stored returns. The LiteralTest fixture adds a hole whose attributes
// back such parameters, so a write on one side is read from the other. The last case ties two
// parameters by a relation and watches whether the feature that refers to one of them goes out of
// date.
TEST_F(KnowledgeTest, ScaleFactorOfAContainerIsSettable) {
  ZOVBaseUnknown* model = static_cast<ZOVIContainer*>(container);
  // An untouched container has factor 1.0, and so does a null model, so callers can multiply by
  // the result without a check.
  EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(model), 1.0);
  EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(nullptr), 1.0);
  ASSERT_EQ(ZOVExtremeScaleServices::SetScaleFactor(model, 1000.0), S_OK);
  EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(model), 1000.0);
  EXPECT_EQ(ZOVExtremeScaleServices::ScaleTheValue(20.0, model), 20000.0);
  // Zero, negative, NaN and infinite factors are refused, and the 1000.0 set above must survive
  // each refusal.
  for (double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(ZOVExtremeScaleServices::SetScaleFactor(model, bad), E_INVALIDARG) << bad;
    EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(model), 1000.0);
  }
  EXPECT_EQ(ZOVExtremeScaleServices::SetScaleFactor(nullptr, 2.0), E_INVALIDARG);
  // A feature of the container, and a parameter of it, read the container's factor.
  ZOVSpecObject* pad = ZOVSpecObject::Create("Pad", container);
  EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(static_cast<ZOVISpecObject*>(pad)), 1000.0);
  ZOVIVogParm_var thick = Length("ThickThin1", 0.0);
  // The stored value is the plain product, 1.0 * 1000.0 = 1000.0; the parameter was made with 0.0,
  // so the check below can't pass on its initial value.
  ZOVIParmAsStored_var(thick)->ValuateStored(1.0 * ZOVExtremeScaleServices::GetScaleFactor(model));
  EXPECT_EQ(Stored(thick), 1000.0);
  EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(thick), 1000.0);
  static_cast<ZOVISpecObject*>(pad)->Release();
  // Another container keeps its own.
  ZOVSpecContainer* other = ZOVSpecContainer::Create("Other");
  EXPECT_EQ(ZOVExtremeScaleServices::GetScaleFactor(static_cast<ZOVIContainer*>(other)), 1.0);
  static_cast<ZOVIContainer*>(other)->Release();
}

// The same model is asked at two scales: level 0 passes at factor 1, while at 1000 level 3 passes
// and level 2 raises an error.
TEST_F(KnowledgeTest, BuildAvailabilityFollowsTheScale) {
  ZOVBaseUnknown* model = static_cast<ZOVIContainer*>(container);
  ZOVExtremeScaleServices::ManageBuildAvailability(model, 0);  // scale 1: every feature builds
  ZOVExtremeScaleServices::SetScaleFactor(model, 1000.0);
  ZOVExtremeScaleServices::ManageBuildAvailability(model, 3);
  // Records that the catch block ran; without it the test would also pass when no error is raised.
  bool thrown = false;
  ZOVTry { ZOVExtremeScaleServices::ManageBuildAvailability(model, 2); }
  ZOVCatch(ZOVError, e) {
    thrown = true;
    EXPECT_STREQ(e->GetMsgId(), "ScaleBuildNotAvailable");
    // The message has to carry the model's current factor, so the search is for the digits of
    // 1000.
    EXPECT_NE(e->GetNLSMessage().str().find("1000"), std::string::npos);
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(thrown);
}

TEST_F(KnowledgeTest, CurrentUnitsShowValues) {
  ZOVBaseUnknown* model = static_cast<ZOVIContainer*>(container);
  ZOVIVogMagnitude* length = ZOVParmDictionary::LengthType();
  // No unit has been set on this model yet, so this reads the default for lengths.
  ZOVIVogUnit* unit = ZOVExtremeScaleServices::GetCurrentUnit(length, model);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetSymbol(), "mm");
  ZOVIVogParm_var p = Length("Width", 25.4);
  EXPECT_EQ(p->Show(), "25.4mm");
  ZOVIVogUnit_var inch = length->FindUnit("in");
  // From here on the model shows lengths in inches: the same 25.4 stored millimetres read as 25.4
  // / 25.4 = 1in.
  ASSERT_EQ(ZOVExtremeScaleServices::SetCurrentUnit(length, model, inch), S_OK);
  EXPECT_EQ(p->Show(), "1in");
  EXPECT_DOUBLE_EQ(Stored(p), 25.4);  // stored values stay millimetres
  ZOVIVogUnit_var deg = ZOVParmDictionary::AngleType()->FindUnit("deg");
  // A degree is a unit of angle, so it can't become the current unit of the length magnitude.
  EXPECT_EQ(ZOVExtremeScaleServices::SetCurrentUnit(length, model, deg), E_INVALIDARG);
  EXPECT_EQ(ZOVExtremeScaleServices::GetCurrentUnit(nullptr, model), nullptr);

  ZOVIVogParm_var dim = ZOVExtremeScaleServices::CreateVolatileDimension(length, model, 0.0);
  ASSERT_NE(dim.get(), nullptr);
  // 6.35 / 25.4 = 0.25, which depends on the inch set on the model earlier in this test.
  ZOVIParmAsStored_var(dim)->ValuateStored(6.35);
  EXPECT_EQ(dim->Show(), "0.25in");  // shown in the model's unit
  EXPECT_EQ(container->IsMember(dim), 0);  // but not one of its members
  EXPECT_EQ(ZOVExtremeScaleServices::CreateVolatileDimension(nullptr, model, 0.0).get(), nullptr);
}

TEST(VolatileFactory, MakesStandaloneParametersAndRanges) {
  ZOVIVogParmFactory* f = ZOVParmDictionary::GetVolatileFactory();
  ASSERT_NE(f, nullptr);
  // Repeated calls return the same factory object.
  EXPECT_EQ(ZOVParmDictionary::GetVolatileFactory(), f);
  ZOVIParmManipulator_var range = f->CreateParmManipulator();
  ASSERT_NE(range.get(), nullptr);
  EXPECT_EQ(range->SetBounds(0, ZOVVogBoundInclusive, 180, ZOVVogBoundInclusive), S_OK);
  ZOVIVogParm_var angle = f->CreateAngle("TaperAngle", 0.0);
  ASSERT_NE(angle.get(), nullptr);
  // The range takes effect once attached: with inclusive bounds 0 and 180, 200.0 fails and 90.0 is
  // accepted.
  angle->SetManipulator(range);
  EXPECT_EQ(ZOVIParmAsStored_var(angle)->ValuateStored(200.0), E_FAIL);
  EXPECT_EQ(ZOVIParmAsStored_var(angle)->ValuateStored(90.0), S_OK);
}

class LiteralTest : public KnowledgeTest {
 protected:
  // The base SetUp runs first because the hole is created in the fixture's container.
  void SetUp() override {
    KnowledgeTest::SetUp();
    hole = ZOVSpecObject::Create("Hole", container);
    ZOVISpecObject* spec = hole;
    spec->AddAttribute("NewDiameter", tk_double, sp_IN);
    spec->AddAttribute("NewThreadDescription", tk_string, sp_IN);
    spec->AddAttribute("NewCount", tk_integer, sp_IN);
    access = spec;
    // The magnitude is registered under the attribute's name, not on this hole, so TearDown has to
    // take it back or it would carry over to later tests.
    ASSERT_EQ(ZOVVog_SetAttributeType("NewDiameter", ZOVParmDictionary::LengthType()), S_OK);
  }
  void TearDown() override {
    // The handle is dropped before the hole it refers to is released.
    access = nullptr;
    static_cast<ZOVISpecObject*>(hole)->Release();
    ZOVVog_SetAttributeType("NewDiameter", nullptr);
    KnowledgeTest::TearDown();
  }
  ZOVISpecAttrKey* Key(const char* iName) { return access->GetAttrKey(iName); }
  ZOVSpecObject* hole = nullptr;
  ZOVISpecAttrAccess_var access;
};

TEST_F(LiteralTest, ParameterLivesInsideItsAttribute) {
  ZOVISpecAttrKey* key = Key("NewDiameter");
  ASSERT_NE(key, nullptr);
  // With a last argument of 0 the call only looks for an existing parameter; with 1, as further
  // down, it makes one.
  EXPECT_EQ(ZOVVog_GetParm(access, key, 0).get(), nullptr);  // none made yet
  ZOVIVogParm_var d = ZOVVog_MakeParm("Diameter", access, key);
  ASSERT_NE(d.get(), nullptr);
  EXPECT_EQ(d->GetName(), "Diameter");
  EXPECT_EQ(d->GetParmKind(), ZOVVogKindLength);
  EXPECT_FALSE(d->HasValue());  // the attribute holds nothing yet
  // A marker value: a failed GetValue must leave the caller's variable as it was.
  double v = 3.0;
  EXPECT_EQ(d->GetValue(v), E_FAIL);
  EXPECT_EQ(v, 3.0);

  // Taken before the write, so that the later comparison shows that valuating the parameter counts
  // as an edit of the hole.
  unsigned long long before = hole->GetSpecStamp();
  ASSERT_EQ(ZOVIParmAsStored_var(d)->ValuateStored(6.6), S_OK);
  EXPECT_DOUBLE_EQ(access->GetDouble(key), 6.6);  // stored value in the attribute
  EXPECT_GT(hole->GetSpecStamp(), before);        // the hole is edited
  // Now the other direction: the attribute is written directly and the parameter reads 8.0 without
  // being told.
  access->SetDouble(key, 8.0);
  EXPECT_DOUBLE_EQ(Stored(d), 8.0);
  EXPECT_EQ(d->Show(), "8mm");
  // The same parameter comes back, by either function.
  EXPECT_TRUE(ZOVVog_GetParm(access, key, 0) == d);
  EXPECT_TRUE(ZOVVog_MakeParm("", access, key) == d);
  access->UnsetAttributeValue(key);
  EXPECT_EQ(d->GetValue(v), E_FAIL);
  // A string attribute, made on demand.
  ZOVIVogParm_var desc = ZOVVog_GetParm(access, Key("NewThreadDescription"), 1);
  ASSERT_NE(desc.get(), nullptr);
  EXPECT_EQ(desc->GetParmKind(), ZOVVogKindString);
  // No name was passed to ZOVVog_GetParm, so the parameter takes the attribute's name.
  EXPECT_EQ(desc->GetName(), "NewThreadDescription");
  ASSERT_EQ(desc->Valuate(ZOVUnicodeString("M6x1")), S_OK);
  EXPECT_EQ(access->GetString(Key("NewThreadDescription")), "M6x1");
  ZOVIVogParm_var count = ZOVVog_GetParm(access, Key("NewCount"), 1);
  ASSERT_NE(count.get(), nullptr);
  ASSERT_EQ(count->Valuate(4), S_OK);
  EXPECT_EQ(access->GetInteger(Key("NewCount")), 4);
}

TEST_F(LiteralTest, MissingAttributesAndMisfitTypesGiveNothing) {
  EXPECT_EQ(ZOVVog_MakeParm("X", access, Key("NoSuchAttribute")).get(), nullptr);
  EXPECT_EQ(ZOVVog_GetParm(access, Key("NoSuchAttribute"), 1).get(), nullptr);
  EXPECT_EQ(ZOVVog_MakeParm("X", access, nullptr).get(), nullptr);
  EXPECT_EQ(ZOVVog_MakeParm("X", nullptr, Key("NewDiameter")).get(), nullptr);
  // The attribute exists but holds a string, which can't carry an angle.
  EXPECT_EQ(ZOVVog_MakeParm("X", access, Key("NewThreadDescription"), ZOVParmDictionary::AngleType()).get(), nullptr);
  EXPECT_EQ(ZOVVog_SetAttributeType("", ZOVParmDictionary::LengthType()), E_INVALIDARG);
  EXPECT_EQ(ZOVVog_SetAttributeType("NewX", ZOVParmDictionary::ListType()), E_INVALIDARG);
}

TEST_F(LiteralTest, LiteralParametersTakePartInRelations) {
  ZOVIVogParm_var d = ZOVVog_MakeParm("Diameter", access, Key("NewDiameter"));
  ZOVIParmAsStored_var(d)->ValuateStored(10.0);
  ZOVIVogParm_var radius = Length("Radius", 0.0);
  // In the formula a1 is the first parameter of the list, here d, so the radius is 10 / 2 = 5 and
  // follows to 6 when d becomes 12.
  ZOVIVogRelation_var f = relations->CreateFormula("", "", "", radius, List(d), "a1/2", nullptr, ZOVVog::True);
  ASSERT_NE(f.get(), nullptr);
  EXPECT_DOUBLE_EQ(Stored(radius), 5.0);
  ZOVIParmAsStored_var(d)->ValuateStored(12.0);
  EXPECT_DOUBLE_EQ(Stored(radius), 6.0);
  // The hole goes while a relation still uses its parameter: the parameter stays usable.
  hole->remove(0);
  // After the removal the value must still be writable and still drive the formula: 14 / 2 = 7.
  ZOVIParmAsStored_var(d)->ValuateStored(14.0);
  EXPECT_DOUBLE_EQ(Stored(radius), 7.0);
}

}  // namespace

namespace {

// The feature is of a kind of its own: a part's kind ("Pad") is a real feature with its build once a
// part's catalog has placed it in the type tree, which stays for the process.
TEST_F(KnowledgeTest, ChangedParametersMakeTheirFeatureOutOfDate) {
  ZOVSpecObject* pad = ZOVSpecObject::Create("ParameterUser", container);
  ZOVISpecObject* spec = pad;
  spec->AddAttribute("SecondLength", tk_specobject, sp_IN);
  ZOVIVogParm_var first = Length("Length", 20.0);
  ZOVIVogParm_var second = Length("Length", 0.0);
  // Factor 1.0 and offset 0.0 make the second length equal to the first, but not before the
  // relation is activated.
  ZOVIVogRelation_var sym = relations->CreateFactorOffsetRelation("SymRel", "", "", first, second, 1.0, 0.0);
  ZOVISpecAttrAccess_var access = spec;
  // The feature refers to the second length alone, so a change of the first reaches it only
  // through the relation.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("SecondLength"), second, 0), S_OK);
  spec->Update(NULL_var);
  ASSERT_EQ(spec->IsUpToDate(NULL_var), 1);
  ZOVIParmAsStored_var(first)->ValuateStored(30.0);  // inactive relation: nothing the pad reads changes
  EXPECT_EQ(spec->IsUpToDate(NULL_var), 1);
  // Activation moves the second length from 0 to 30, and that change puts the feature out of date.
  ASSERT_EQ(sym->Activate(), S_OK);  // the second length follows the first
  EXPECT_EQ(spec->IsUpToDate(NULL_var), 0);
  spec->Update(NULL_var);
  ASSERT_EQ(spec->IsUpToDate(NULL_var), 1);
  // With the relation active, the same kind of edit that had no effect before now passes through
  // the second length to the feature.
  ZOVIParmAsStored_var(first)->ValuateStored(31.0);
  EXPECT_EQ(spec->IsUpToDate(NULL_var), 0);
  access = nullptr;
  spec->Release();
}

}  // namespace
