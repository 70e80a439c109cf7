// Extrusion domains and the visible children of limits and extrusion domains.
#include "LimitsFixture.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtLimit.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"

namespace limits {
namespace {

// Supplies two helpers on top of the fixture: one asks a feature for the visibility code of a
// child, the other builds an extrusion domain whose four members are both attributes and children.
class LimitChildrenTest : public LimitsFixture {
 protected:
  // The code starts at -1, which is none of the codes expected here (0, 1 or 2), so a call that
  // writes nothing cannot pass for a real answer. The status is dropped unless the caller hands in
  // oStatus.
  static int Visibility(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iChild, HRESULT* oStatus = nullptr) {
    ZOVISpecVisibleChild_var visible(iFeature.get());
    EXPECT_TRUE(visible != NULL_var);
    int code = -1;
    HRESULT rc = visible->GetChildVisibility(0, iChild, code);
    if (oStatus) *oStatus = rc;
    return code;
  }

  ZOVISpecObject_var Domain(ZOVISpecObject_var& oEnd, ZOVISpecObject_var& oStart, ZOVISpecObject_var& oProfile,
                            ZOVISpecObject_var& oResult) {
    ZOVISpecObject_var domain = Instanciate("ExtrusionDomain");
    ZOVISpecAttrAccess_var access(domain.get());
    ZOVIDescendants_var children(domain.get());
    oEnd = MakeLimit("Limit", 1);
    oStart = MakeLimit("Limit", 1);
    oProfile = Instanciate("Profile");
    oResult = Instanciate("TstLimPlain");
    // Attribute and child link are set separately: the domain's getters are tested on the
    // attributes, while the visibility tests ask about the same objects as children.
    access->SetSpecObject(ZOVKeySetPym::GetKeyExtrusionDomainEndLimit(), oEnd, 0);
    access->SetSpecObject(ZOVKeySetPym::GetKeyExtrusionDomainStartLimit(), oStart, 0);
    access->SetSpecObject(ZOVKeySetPym::GetKeyExtrusionDomainProfile(), oProfile, 0);
    access->SetSpecObject(ZOVKeySetPym::GetKeyExtrusionDomainResult(), oResult, 0);
    // Looping over pointers reaches the caller's own handles without copying them.
    for (ZOVISpecObject_var* c : {&oEnd, &oStart, &oProfile, &oResult}) children->AddChild(*c);
    return domain;
  }
};

TEST_F(LimitChildrenTest, ExtrusionDomainReadsItsFourAttributes) {
  ZOVISpecObject_var end, start, profile, result;
  ZOVIPrtExtrusionDomain_var domain(Domain(end, start, profile, result).get());
  ASSERT_TRUE(domain != NULL_var);
  // One handle serves all four getters. The four objects differ, so a getter that left the
  // previous result in place would fail its comparison.
  ZOVISpecObject_var got;
  EXPECT_EQ(S_OK, domain->GetProfile(got));
  EXPECT_TRUE(got == profile);
  EXPECT_EQ(S_OK, domain->GetEndLimit(got));
  EXPECT_TRUE(got == end);
  EXPECT_EQ(S_OK, domain->GetStartLimit(got));
  EXPECT_TRUE(got == start);
  EXPECT_EQ(S_OK, domain->GetResult(got));
  EXPECT_TRUE(got == result);

  // A new domain: every attribute unset, the outputs emptied.
  ZOVIPrtExtrusionDomain_var empty(Instanciate("ExtrusionDomain").get());
  got = profile;
  EXPECT_EQ(S_OK, empty->GetProfile(got));
  EXPECT_FALSE(got);
  // Filled again because the previous call left the handle empty; without this, EXPECT_FALSE would
  // pass even if GetEndLimit wrote nothing.
  got = end;
  EXPECT_EQ(S_OK, empty->GetEndLimit(got));
  EXPECT_FALSE(got);
}

TEST_F(LimitChildrenTest, LimitHidesItsParameters) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 4);
  ZOVIPrtLimit_var limit(limitObject.get());
  ZOVIVogParm_var length, offset;
  limit->GetLengthParm(length);
  // MakeLimit sets no offset, so this request is what creates the parameter; reading the value
  // with GetOffset would not.
  limit->GetOffsetParm(offset);
  ZOVBaseUnknown_var type = ZOVISpecAttrAccess_var(limitObject.get())->GetObject(ZOVKeySetPym::GetKeySimpleLimitType());
  for (ZOVBaseUnknown_var p : {ZOVBaseUnknown_var(length.get()), ZOVBaseUnknown_var(offset.get()), type}) {
    // Starting from E_FAIL means that S_OK can only come from the call itself.
    HRESULT rc = E_FAIL;
    EXPECT_EQ(0, Visibility(limitObject, p, &rc));
    EXPECT_EQ(S_OK, rc);
  }
  // A plane chosen as limiting element gets the answer of any child.
  ZOVISpecObject_var plane = GeometricElement(_factory->CreatePlane(ZOVMathPoint(), ZOVMathVector(0, 0, 1)));
  limit->SetLimitInit(plane);
  HRESULT rc = E_FAIL;
  EXPECT_EQ(1, Visibility(limitObject, plane, &rc));
  EXPECT_EQ(S_OK, rc);
  // The 7 is a marker: a null child must give E_FAIL and leave the caller's code as it was.
  int code = 7;
  EXPECT_EQ(E_FAIL, ZOVISpecVisibleChild_var(limitObject.get())->GetChildVisibility(0, NULL_var, code));
  EXPECT_EQ(7, code);
}

TEST_F(LimitChildrenTest, ExtrusionDomainShowsItsLimitsAndReferencesAndHidesItsParameters) {
  ZOVISpecObject_var base = Block("Base", 0, 0, 10, 10, 0, 5);
  ZOVISpecObject_var end, start, profile, result;
  ZOVISpecObject_var domain = Domain(end, start, profile, result);
  EXPECT_EQ(2, Visibility(domain, end));
  EXPECT_EQ(2, Visibility(domain, start));
  // The point is the middle of the 10 by 10 rectangle, at height Z0 + Length = 0 + 5.
  ZOVISpecObject_var face = Select(base, 5, 5, 5, 2);
  ZOVIDescendants_var(domain.get())->AddChild(face);
  EXPECT_EQ(1, Visibility(domain, face));
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
  ZOVIVogParm_var parm = parms->CreateLength("Depth", 3);
  // The parameter is not added to the domain's children here, unlike the face, and must still be
  // reported as hidden.
  EXPECT_EQ(0, Visibility(domain, parm));
  HRESULT rc = E_FAIL;
  EXPECT_EQ(1, Visibility(domain, profile, &rc));  // the answer of any child
  EXPECT_EQ(S_OK, rc);
  int code = 7;
  EXPECT_EQ(E_FAIL, ZOVISpecVisibleChild_var(domain.get())->GetChildVisibility(0, NULL_var, code));
  EXPECT_EQ(7, code);
}

}  // namespace
}  // namespace limits
