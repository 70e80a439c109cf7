// Knowledge checks: made by the container's check factory, evaluated on activation and on changes of
// their parameters, with their severity, comment and activity.
#include "KnowledgeFixture.h"
#include "ZOVIVogCheck.h"
#include "ZOVISpecAttrAccess.h"

namespace {
class CheckTest : public KnowledgeTest {
 protected:
  ZOVIZarnInternalFactory_var Checks() { return ZOVIZarnInternalFactory_var(static_cast<ZOVIContainer*>(container)); }
  ZOVIVogRelation_var Make(ZOVIVogParm* a, ZOVIVogParm* b, const char* body, ZOVVog::Boolean active) {
    ZOVIVogRelation_var c;
    EXPECT_EQ(Checks()->CreateCheck(c, "", "c", "f", List(a, b), body, nullptr, active), S_OK);
    return c;
  }
};
}  // namespace

TEST_F(CheckTest, ConditionFollowsItsParameters) {
  ZOVIVogParm_var cb = Length("CBDiameter", 8.0), d = Length("Diameter", 6.0);
  ZOVIVogRelation_var check = Make(cb, d, "a1>a2", ZOVVog::False);
  ASSERT_NE(check, nullptr);
  ZOVIVogCheck_var c(check);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(check->IsActivated(), ZOVVog::False);
  EXPECT_EQ(c->IsSatisfied(), ZOVVog::False);  // not evaluated yet
  ASSERT_EQ(check->Activate(), S_OK);
  EXPECT_EQ(c->IsSatisfied(), ZOVVog::True);
  // The parameters change: the active check follows, drives nothing, raises nothing.
  ZOVIParmAsStored_var(cb)->ValuateStored(5.0);
  EXPECT_EQ(c->IsSatisfied(), ZOVVog::False);
  EXPECT_DOUBLE_EQ(Stored(cb), 5.0);
  EXPECT_DOUBLE_EQ(Stored(d), 6.0);
  EXPECT_EQ(ErrorCount(), 0);
  ZOVListValZOVIVogParm_var outs;
  check->GetOutParameters(outs);
  EXPECT_EQ(outs.Size(), 0);
  // Inactive, it no longer follows.
  ASSERT_EQ(check->Deactivate(), S_OK);
  ZOVIParmAsStored_var(cb)->ValuateStored(9.0);
  EXPECT_EQ(c->IsSatisfied(), ZOVVog::False);
  ASSERT_EQ(check->Activate(), S_OK);
  EXPECT_EQ(c->IsSatisfied(), ZOVVog::True);
  EXPECT_EQ(check->GetBody().str(), "a1>a2");
}

TEST_F(CheckTest, SeverityIsTheParameterUnderSever) {
  ZOVIVogRelation_var check = Make(Length("A", 1.0), Length("B", 2.0), "a1<a2", ZOVVog::True);
  ZOVIVogCheck_var c(check);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(check->IsActivated(), ZOVVog::True);
  EXPECT_EQ(c->GetSeverity(), 1);
  EXPECT_EQ(c->SetSeverity(2), S_OK);
  EXPECT_EQ(c->SetSeverity(4), E_INVALIDARG);
  EXPECT_EQ(c->GetSeverity(), 2);
  ZOVISpecAttrAccess_var access(check);
  ASSERT_NE(access, nullptr);
  ZOVIVogParm_var sever(access->GetObject(access->GetAttrKey("sever")));
  ASSERT_NE(sever, nullptr);
  int v = 0;
  sever->GetValueAsInteger(v);
  EXPECT_EQ(v, 2);
  sever->Valuate(3);
  EXPECT_EQ(c->GetSeverity(), 3);
  ZOVIAllowUserInfo_var info(check);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->SetComment("CBDiam >= Diam"), S_OK);
  EXPECT_EQ(check->GetComment().str(), "CBDiam >= Diam");
}

TEST_F(CheckTest, BadBodiesAndParameters) {
  ZOVIVogRelation_var bad = Make(Length("A", 1.0), Length("B", 2.0), "a1>>a2", ZOVVog::True);
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->IsValid(), ZOVVog::False);
  EXPECT_EQ(bad->IsActivated(), ZOVVog::False);
  EXPECT_FALSE(bad->GetDiagnostic().IsNull());
  EXPECT_EQ(ZOVIVogCheck_var(bad)->IsSatisfied(), ZOVVog::False);
  ZOVIVogRelation_var none;
  ZOVListValZOVIVogParm_var withNull;
  withNull.Append(ZOVIVogParm_var());
  EXPECT_EQ(Checks()->CreateCheck(none, "", "c", "f", withNull, "a1>0", nullptr, ZOVVog::True), E_INVALIDARG);
  EXPECT_EQ(none, nullptr);
  // A division by zero fails the evaluation: the check stays inactive and unsatisfied.
  ZOVIVogRelation_var zero = Make(Length("C", 1.0), Length("Z", 0.0), "a1/a2>1", ZOVVog::True);
  EXPECT_EQ(zero->IsActivated(), ZOVVog::False);
  EXPECT_EQ(ZOVIVogCheck_var(zero)->IsSatisfied(), ZOVVog::False);
}
