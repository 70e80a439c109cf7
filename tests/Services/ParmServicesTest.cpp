// Knowledge-parameter services: parameters under old and new keys, ratio formulas between a
// reference parameter and an instance parameter, numbered and translated names.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVIParmManipulator.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVSpecObject.h"
#include "ZOVTempResourceDir.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogServices.h"
#include "ZOVZARNError.h"

namespace {

// Each test gets its own container, parameter factory and part feature, so parameters and
// relations do not carry over from one test to the next. The helpers below record failures through
// the test framework and keep no state of their own.
class ParmServices : public ::testing::Test {
 protected:
  void SetUp() override {
    ZOVLifErrorManager::SetAvailable(1);
    // The error manager is reached through a static instance and outlives a test. The tests
    // compare absolute counts, so one leftover error would turn an expected 1 into 2.
    ZOVLifErrorManager::Instance()->ClearErrors();
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    _parms = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(_cont));
    ASSERT_TRUE(_parms != NULL_var);
    _part = _cont->GetPart();
  }
  void TearDown() override {
    ZOVLifErrorManager::Instance()->ClearErrors();
    // Both handles are dropped before the container is closed and released, so that neither lets
    // go of its object after the container has gone.
    _part = nullptr;
    _parms = nullptr;
    _cont->Close();
    static_cast<ZOVIContainer*>(_cont)->Release();
  }

  // EXPECT is used because ASSERT macros return without a value and cannot stand in a function
  // that returns one. A null parameter is therefore recorded as a failure but still handed back.
  ZOVIVogParm_var Length(const char* iName, double iMillimetres) {
    ZOVIVogParm_var p = _parms->CreateLength(iName, iMillimetres);
    EXPECT_TRUE(p != NULL_var);
    return p;
  }
  // Stored values are on the same scale as the millimetres given to Length: a length made with
  // 20.0 and tied at ratio 1 reads back as 20.0.
  static double Stored(const ZOVIVogParm_var& iParm) { return ZOVIParmAsStored_var(iParm)->ValueStored(); }
  static void SetStored(const ZOVIVogParm_var& iParm, double iValue) {
    EXPECT_EQ(S_OK, ZOVIParmAsStored_var(iParm)->ValuateStored(iValue));
  }
  static int ErrorCount() { return ZOVLifErrorManager::Instance()->GetErrorCount(); }
  // Errors are numbered from 1, so the count is also the index of the newest one. Callers assert
  // that the count is 1 before they dereference the result.
  static ZOVZARNError* LastError() {
    ZOVLifErrorManager* m = ZOVLifErrorManager::Instance();
    return m->GetError(m->GetErrorCount());
  }
  // The expected text is built from the message catalog rather than written out, so the comparison
  // does not depend on the wording found there.
  static ZOVUnicodeString Message(const char* iKey, const char* iParam = nullptr) {
    ZOVListValZOVUnicodeString params;
    if (iParam) params.Append(iParam);
    return ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", iKey, params);
  }

  // A raw pointer whose reference the fixture holds itself: TearDown must release it explicitly,
  // while the two handles below only need resetting.
  ZOVMfPrtContainer* _cont = nullptr;
  ZOVIVogParmFactory_var _parms;
  ZOVISpecObject_var _part;
};

// --- ratio formulas

struct RatioCase {
  double ratio;
  double reference;
  // In the body, a1 stands for the reference parameter. With a reference of -20, "-0.5*a1" gives
  // 10.
  const char* body;
  // The ratio is an in-out argument. For a reference of -20 and a ratio of 1.0, the call leaves
  // -0.5 in the caller's variable, matching the formula it wrote.
  double ratioAfter;
  double value;
};

// The parameter interface is added on its own because ParmServices already derives from Test;
// TestWithParam would bring in Test a second time.
class RatioFormulas : public ParmServices, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(RatioFormulas, InstanceFollowsTheReferenceInModeOne) {
  const RatioCase& c = GetParam();
  ZOVIVogParm_var reference = Length("Spacing", c.reference);
  ZOVIVogParm_var instance = Length("Instance", 1.0);
  // A local copy is needed because the call may rewrite the ratio and the case itself is const.
  double ratio = c.ratio;
  EXPECT_EQ(S_OK, ComputeAndValuateParm(reference, instance, ratio, _part, 1));
  EXPECT_EQ(c.ratioAfter, ratio);
  ZOVIVogRelation_var relation = instance->GetRelation();
  ASSERT_TRUE(relation != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(c.body), relation->GetBody());
  EXPECT_EQ(1, relation->GetState());
  EXPECT_EQ(1, ZOVVogServices::IsInRelationSet(relation));
  EXPECT_NEAR(c.value, Stored(instance), 1e-9);
  EXPECT_EQ(0, ErrorCount());
  // The tie holds: the instance follows a change of the reference.
  SetStored(reference, 2 * c.reference);
  // The formulas are plain products, so doubling the reference doubles the result: for -0.5*a1,
  // going from 20 to 40 moves the instance from -10 to -20.
  EXPECT_NEAR(2 * c.value, Stored(instance), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioFormulas,
                         ::testing::Values(RatioCase{1.0, 20.0, "a1*1", 1.0, 20.0},
                                           RatioCase{0.5, 20.0, "a1*0.5", 0.5, 10.0},
                                           RatioCase{-0.5, 20.0, "-0.5*a1", -0.5, -10.0},
                                           // a negative reference always gives the negative half
                                           RatioCase{0.5, -20.0, "-0.5*a1", -0.5, 10.0},
                                           RatioCase{1.0, -20.0, "-0.5*a1", -0.5, 10.0}));

TEST_F(ParmServices, ModeZeroValuatesOnceAndLeavesTheParameterFree) {
  ZOVIVogParm_var reference = Length("Spacing", 30.0);
  ZOVIVogParm_var instance = Length("Instance", 1.0);
  double ratio = 0.5;
  EXPECT_EQ(S_OK, ComputeAndValuateParm(reference, instance, ratio, _part, 0));
  EXPECT_NEAR(15.0, Stored(instance), 1e-9);
  ZOVIVogRelation_var relation = instance->GetRelation();
  // Mode 0 may or may not leave a relation on the parameter, and both are accepted. One that
  // remains must be in state 3 and outside the relation set, or it could go on driving the value.
  if (relation) {
    EXPECT_EQ(3, relation->GetState());
    EXPECT_EQ(0, ZOVVogServices::IsInRelationSet(relation));
  }
  EXPECT_EQ(0, instance->IsDriven());
  // A formula still at work would now give 50 * 0.5 = 25, so reading 15 shows that the value was
  // set once and then let go.
  SetStored(reference, 50.0);
  EXPECT_NEAR(15.0, Stored(instance), 1e-9);  // no longer driven
  SetStored(instance, 7.0);                   // and free to change
  EXPECT_NEAR(7.0, Stored(instance), 1e-9);
}

TEST_F(ParmServices, AnExistingTieOnTheSameReferenceStays) {
  ZOVIVogParm_var reference = Length("Spacing", 20.0);
  ZOVIVogParm_var instance = Length("Instance", 1.0);
  double ratio = 0.5;
  ASSERT_EQ(S_OK, ComputeAndValuateParm(reference, instance, ratio, _part, 1));
  ZOVIVogRelation_var first = instance->GetRelation();
  ratio = 1.0;  // another ratio does not matter: the tie exists
  EXPECT_EQ(S_OK, ComputeAndValuateParm(reference, instance, ratio, _part, 1));
  // The same relation object must still be there, not an equal one made anew. Its body keeps 0.5,
  // so the value stays 20 * 0.5 = 10 and does not become 20.
  EXPECT_TRUE(instance->GetRelation() == first);
  EXPECT_EQ(ZOVUnicodeString("a1*0.5"), first->GetBody());
  EXPECT_NEAR(10.0, Stored(instance), 1e-9);
}

TEST_F(ParmServices, ATieToAnotherReferenceIsReplaced) {
  ZOVIVogParm_var first = Length("First", 20.0);
  ZOVIVogParm_var second = Length("Second", 40.0);
  ZOVIVogParm_var instance = Length("Instance", 1.0);
  double ratio = 0.5;
  ASSERT_EQ(S_OK, ComputeAndValuateParm(first, instance, ratio, _part, 1));
  ZOVIVogRelation_var old = instance->GetRelation();
  ratio = 1.0;
  EXPECT_EQ(S_OK, ComputeAndValuateParm(second, instance, ratio, _part, 1));
  ZOVIVogRelation_var now = instance->GetRelation();
  ASSERT_TRUE(now != NULL_var);
  EXPECT_FALSE(now == old);
  EXPECT_NEAR(40.0, Stored(instance), 1e-9);
  // Were the first formula still active, it would write 100 * 0.5 = 50 over the 40 that comes from
  // the second reference.
  SetStored(first, 100.0);
  EXPECT_NEAR(40.0, Stored(instance), 1e-9);  // the old formula drives nothing any more
}

TEST_F(ParmServices, AnUnknownRatioFailsAndIsReportedInModeOneOnly) {
  ZOVIVogParm_var reference = Length("Spacing", 20.0);
  ZOVIVogParm_var instance = Length("Instance", 3.0);
  // 0.25 has no ratio formula. The call must fail, leave the caller's ratio as it was and keep the
  // instance at 3.0.
  double ratio = 0.25;
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(reference, instance, ratio, _part, 1));
  EXPECT_EQ(0.25, ratio);
  ASSERT_EQ(1, ErrorCount());
  EXPECT_EQ(Message("PrtPattInp29"), LastError()->GetNLSMessage());
  EXPECT_EQ(2, LastError()->GetSeverity());
  EXPECT_TRUE(ZOVBaseUnknown_var(LastError()->GetObjectAtFault()) == instance);
  ZOVIVogRelation_var relation = instance->GetRelation();
  if (relation) {
    EXPECT_EQ(0, ZOVVogServices::IsInRelationSet(relation));  // a failed tie leaves the set
  }
  EXPECT_NEAR(3.0, Stored(instance), 1e-9);

  // A fresh parameter keeps whatever the failed mode 1 call left on the first one out of this
  // check. The count is not cleared in between, so the 1 expected below is still the earlier
  // error.
  ZOVIVogParm_var other = Length("Other", 3.0);
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(reference, other, ratio, _part, 0));
  EXPECT_EQ(1, ErrorCount());  // mode 0 reports nothing
}

TEST_F(ParmServices, AValueTheParameterRefusesIsReported) {
  ZOVIVogParm_var reference = Length("Spacing", 20.0);
  ZOVIVogParm_var instance = Length("Instance", 1.0);
  ZOVIParmManipulator_var range = _parms->CreateParmManipulator();
  // The starting value 1.0 lies within 0 to 5, so the range can be attached. The formula would
  // give 20 * 0.5 = 10, which lies outside it.
  ASSERT_EQ(S_OK, range->SetRange(0.0, ZOVVog::True, 5.0, ZOVVog::True));
  ASSERT_EQ(S_OK, instance->SetManipulator(range));
  double ratio = 0.5;
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(reference, instance, ratio, _part, 1));
  ASSERT_EQ(1, ErrorCount());
  // The knowledge engine refuses the value while evaluating: the formula does not evaluate.
  EXPECT_EQ(Message("PrtPattInp29"), LastError()->GetNLSMessage());
  EXPECT_NEAR(1.0, Stored(instance), 1e-9);  // the refused value was not taken
  ZOVIVogRelation_var relation = instance->GetRelation();
  if (relation) {
    EXPECT_EQ(0, ZOVVogServices::IsInRelationSet(relation));
  }
}

TEST_F(ParmServices, MissingInputsFailWithoutError) {
  ZOVIVogParm_var reference = Length("Spacing", 20.0);
  ZOVIVogParm_var instance = Length("Instance", 1.0);
  ZOVIVogParm_var none;
  ZOVISpecObject_var noFeature;
  double ratio = 0.5;
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(none, instance, ratio, _part, 1));
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(reference, none, ratio, _part, 1));
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(reference, instance, ratio, noFeature, 1));
  // A feature outside any part container.
  ZOVSpecObject* alone = ZOVSpecObject::Create("TstLonely");
  ZOVISpecObject_var lonely(static_cast<ZOVISpecObject*>(alone));
  // The handle has taken its own reference by now, so dropping the one from creation leaves it as
  // the holder. In the reverse order the feature could be destroyed before the handle was made.
  static_cast<ZOVISpecObject*>(alone)->Release();
  EXPECT_EQ(E_FAIL, ComputeAndValuateParm(reference, instance, ratio, lonely, 1));
  // Checked after all four refused calls: none may leave a relation behind, and none reports an
  // error even though mode 1 is the mode that reports.
  EXPECT_TRUE(instance->GetRelation() == NULL_var);
  EXPECT_EQ(0, ErrorCount());
}

// --- names

TEST_F(ParmServices, RenameParamNumbersTheNameAndKeepsTheAccessLevel) {
  ZOVIVogParm_var radius = Length("Old", 5.0);
  ASSERT_EQ(S_OK, radius->SetAccessLevel(ZOVVogAccessReadOnly));  // renaming needs full access
  ZOVUnicodeString name("Radius");
  int number = 3;
  RenameParam(radius, name, number);
  EXPECT_EQ(ZOVUnicodeString("Radius##3##"), name);  // the caller's string too
  EXPECT_EQ(ZOVUnicodeString("Radius##3##"), radius->GetName());
  EXPECT_EQ(ZOVVogAccessReadOnly, radius->GetAccessLevel());

  ZOVUnicodeString plain("Radius");
  // Number 0 means no suffix. The parameter is called "Radius##3##" at this point, so the plain
  // name has to replace the numbered one.
  number = 0;
  RenameParam(radius, plain, number);
  EXPECT_EQ(ZOVUnicodeString("Radius"), plain);
  EXPECT_EQ(ZOVUnicodeString("Radius"), radius->GetName());

  ZOVIVogParm_var none;
  ZOVUnicodeString untouched("Radius");
  number = 4;
  // With no parameter to rename, the caller's string must stay unnumbered, unlike in the first
  // call, where it was rewritten along with the parameter.
  RenameParam(none, untouched, number);
  EXPECT_EQ(ZOVUnicodeString("Radius"), untouched);
}

TEST_F(ParmServices, NumbersReadBackFromNumberedNames) {
  // A number counts only when it stands between two ## marks at the end of the name: "Radius##3"
  // lacks the closing mark and gives 0, and "A##2##B##5##" gives the last number, 5.
  struct {
    const char* name;
    int number;
  } cases[] = {{"Radius##3##", 3}, {"Radius##12##", 12}, {"Radius", 0}, {"Radius##x##", 0},
               {"Radius##3", 0},   {"##7##", 7},          {"", 0},      {"A##2##B##5##", 5}};
  for (const auto& c : cases) {
    // Starting from -1 shows that the function writes 0 itself when it finds no number, rather
    // than leaving the argument alone.
    int number = -1;
    GetDigitFromParamName(c.name, number);
    EXPECT_EQ(c.number, number) << c.name;
  }
  // RenameParam and GetDigitFromParamName agree.
  ZOVIVogParm_var radius = Length("R", 5.0);
  ZOVUnicodeString name("Radius");
  int number = 27;
  RenameParam(radius, name, number);
  int read = 0;
  GetDigitFromParamName(radius->GetName(), read);
  EXPECT_EQ(27, read);
}

TEST_F(ParmServices, AppendNumToParamTakesTheNextNumber) {
  ZOVIVogParm_var inside = Length("Thickness", 1.0);
  ZOVUnicodeString empty;
  // The number is an in-out argument holding the last number used; the call adds one before
  // naming, so 0 gives the suffix 1.
  int number = 0;
  AppendNumToParam(inside, empty, number);
  EXPECT_EQ(1, number);
  EXPECT_EQ(ZOVUnicodeString("Thickness##1##"), inside->GetName());
  // The next skin: the number found in the last name, the current base name kept.
  ZOVIVogParm_var next = Length("Thickness##1##", 1.0);
  int found = 0;
  GetDigitFromParamName(next->GetName(), found);
  // The old suffix is stripped before the new one goes on: "Thickness##1##" with 1 found becomes
  // "Thickness##2##", not a name with two suffixes.
  AppendNumToParam(next, empty, found);
  EXPECT_EQ(ZOVUnicodeString("Thickness##2##"), next->GetName());
  ZOVUnicodeString base("Offset");
  // The previous call left 2 in found, so this one takes 3, and the given base replaces
  // "Thickness".
  AppendNumToParam(next, base, found);
  EXPECT_EQ(ZOVUnicodeString("Offset##3##"), next->GetName());
}

TEST_F(ParmServices, ConvertToNLSFallsBackToTheKey) {
  ZOVTempResourceDir resources;
  resources.Write("msgcatalog/PymNLS.nls", "Radius = \"Rayon\";\nBlank = \"\";\n");
  // The catalog state is static, so it is reset once the file is in place and again at the end, to
  // keep the temporary translations out of later tests.
  ZOVMsgCatalog::Reset();
  ZOVUnicodeString text;
  ConvertToNLS("PymNLS", "Radius", text);
  EXPECT_EQ(ZOVUnicodeString("Rayon"), text);
  ConvertToNLS("PymNLS", "NoSuchKey", text);
  EXPECT_EQ(ZOVUnicodeString("NoSuchKey"), text);
  ConvertToNLS("PymNLS", "Blank", text);
  EXPECT_EQ(ZOVUnicodeString("Blank"), text);
  ConvertToNLS("NoSuchCatalog", "Radius", text);
  EXPECT_EQ(ZOVUnicodeString("Radius"), text);
  ZOVMsgCatalog::Reset();
}

// --- parameters under old and new keys

class ParmFromKeys : public ParmServices {
 protected:
  void SetUp() override {
    // The base set-up must come first, since the feature is created in the container it makes.
    ParmServices::SetUp();
    ZOVSpecObject* hole = ZOVSpecObject::Create("TstHole", _cont);
    _hole = ZOVISpecAttrAccess_var(static_cast<ZOVISpecObject*>(hole));
    static_cast<ZOVISpecObject*>(hole)->Release();
    // The two attributes differ in kind: the old key refers to a separate parameter object, while
    // the new one holds a bare double that has a parameter only once a literal is made for it.
    ZOVISpecObject_var(_hole)->AddAttribute("Diameter", tk_specobject, sp_IN);
    ZOVISpecObject_var(_hole)->AddAttribute("NewDiameter", tk_double, sp_IN);
  }
  void TearDown() override {
    // The feature lives in the container, so its handle is let go before the base class closes
    // that container.
    _hole = nullptr;
    ParmServices::TearDown();
  }
  static ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
  ZOVISpecAttrAccess_var _hole;
};

TEST_F(ParmFromKeys, OldKeyFirst) {
  ZOVIVogParm_var diameter = Length("Diameter", 10.0);
  ASSERT_EQ(S_OK, _hole->SetSpecObject(K("Diameter"), diameter, 0));
  ASSERT_EQ(S_OK, _hole->SetDouble(K("NewDiameter"), 12.0));
  ZOVIVogParm* found = nullptr;
  EXPECT_EQ(S_OK, GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), &found, 1));
  ASSERT_NE(nullptr, found);
  // Both keys are valued, 10 under the old and 12 under the new. Comparing objects proves that the
  // old key's own parameter came back, not a copy.
  EXPECT_TRUE(ZOVIVogParm_var(found) == diameter);
  // The parameter comes back through a raw pointer with a reference that the caller must release.
  found->Release();
}

// The newer key's literal, once made, when the older key holds nothing and the newer one is valued.
TEST_F(ParmFromKeys, NewKeyWhenTheOldOneHoldsNothing) {
  // The address 0x1 is only a non-null marker and must never be dereferenced. It shows that the
  // function itself sets the output to null when it finds nothing.
  ZOVIVogParm* found = reinterpret_cast<ZOVIVogParm*>(0x1);
  EXPECT_EQ(S_FALSE, GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), &found, 1));  // not valued
  EXPECT_EQ(nullptr, found);
  ASSERT_EQ(S_OK, _hole->SetDouble(K("NewDiameter"), 12.0));
  EXPECT_EQ(E_FAIL, GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), &found, 1));  // no literal made
  EXPECT_EQ(nullptr, found);
  // With 0 as last argument the lookup only reports an existing literal; with 1, on the next line,
  // it makes one. That step alone turns the E_FAIL above into the S_OK below.
  EXPECT_TRUE(ZOVVog_GetParm(_hole, K("NewDiameter"), 0) == NULL_var);
  ASSERT_TRUE(ZOVVog_GetParm(_hole, K("NewDiameter"), 1) != NULL_var);
  EXPECT_EQ(S_OK, GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), &found, 1));
  ASSERT_NE(nullptr, found);
  double value = 0;
  EXPECT_EQ(S_OK, found->GetValue(value));
  EXPECT_DOUBLE_EQ(12.0, value);
  EXPECT_TRUE(ZOVIVogParm_var(found) == ZOVVog_GetParm(_hole, K("NewDiameter")));  // the attribute's own
  found->Release();
}

TEST_F(ParmFromKeys, NothingFoundGivesSFalseOrFailureAndANullParameter) {
  ZOVIVogParm* found = reinterpret_cast<ZOVIVogParm*>(0x1);
  EXPECT_EQ(S_FALSE, GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), &found, 0));
  EXPECT_EQ(nullptr, found);
  EXPECT_EQ(S_FALSE, GetParamFromKeys(_hole, K("Diameter"), K("NoSuchAttribute"), &found, 1));
  EXPECT_EQ(nullptr, found);
  // Under the old key an object that is no parameter: the query's failure.
  ZOVSpecObject* other = ZOVSpecObject::Create("TstOther", _cont);
  _hole->SetSpecObject(K("Diameter"), static_cast<ZOVISpecObject*>(other), 0);
  static_cast<ZOVISpecObject*>(other)->Release();
  // S_FALSE is a success code, so FAILED rules it out: a wrong object under the old key is an
  // error, not the same as finding nothing.
  EXPECT_TRUE(FAILED(GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), &found, 1)));
  EXPECT_EQ(nullptr, found);
}

TEST_F(ParmFromKeys, NullArgumentsAreRefused) {
  // Each call below spoils one argument and keeps the others good, so each refusal can be traced
  // to a single null.
  ZOVIVogParm* found = nullptr;
  EXPECT_EQ(E_INVALIDARG, GetParamFromKeys(nullptr, K("Diameter"), K("NewDiameter"), &found, 1));
  EXPECT_EQ(E_INVALIDARG, GetParamFromKeys(_hole, nullptr, K("NewDiameter"), &found, 1));
  EXPECT_EQ(E_INVALIDARG, GetParamFromKeys(_hole, K("Diameter"), nullptr, &found, 1));
  EXPECT_EQ(E_INVALIDARG, GetParamFromKeys(_hole, K("Diameter"), K("NewDiameter"), nullptr, 1));
}

}  // namespace
