// Sub-features made through the part's factories: limits, axes, profiles, sites and 2D wires.
#include <gtest/gtest.h>

#include <vector>

#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFHoleLimit.h"
#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFMultiPrism.h"
#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFProfile.h"
#include "FactoryFixture.h"
#include "ZOVIHoleLimit.h"

namespace {

using factoryfix::Factory;
using factoryfix::IsChildOf;
using factoryfix::ParmUnder;
using factoryfix::Stored;
using factoryfix::Under;
using padfix::PadPart;

ZOVIVogParm_var TypeOf(const ZOVBaseUnknown_var& iLimit) {
  return ParmUnder(iLimit, ZOVKeySetPym::GetKeySimpleLimitType());
}

TEST(LimitCreation, PrismLimitHasItsTypeAndItsNamedLength) {
  struct Case {
    double length;
    const char* name;
    const char* expectedName;
  };
  const Case cases[] = {{20, strLength, strLength}, {7.5, "", strLength}, {0, strDepth, strDepth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedName);
    PadPart part;
    ZOVIPrismLimit_var limit = Factory(part)->CreatePrismLimit(c.length, c.name);
    ASSERT_TRUE(limit != NULL_var);
    ZOVISpecObject_var spec(limit.get());
    EXPECT_EQ(ZOVUnicodeString(strLimit), spec->GetType());
    ZOVIVogParm_var type = TypeOf(spec);
    ASSERT_TRUE(type != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(strPrismLimitType), type->GetName());
    int position = 0;
    type->GetValueAsInteger(position);
    EXPECT_EQ(1, position);
    ZOVIVogParm_var length = ParmUnder(spec, ZOVKeySetPym::GetKeyLimitLength());
    ASSERT_TRUE(length != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.expectedName), length->GetName());
    EXPECT_DOUBLE_EQ(c.length, Stored(length));
    EXPECT_TRUE(IsChildOf(type, spec));
    EXPECT_TRUE(IsChildOf(length, spec));
    EXPECT_TRUE(spec->GetFather() == NULL_var);  // a bare sub-feature
  }
}

TEST(LimitCreation, TheTypeEnumerationGivesEveryLimitCode) {
  PadPart part;
  ZOVIPrismLimit_var limit = Factory(part)->CreatePrismLimit(5, strLength);
  for (int code = 0; code <= 5; ++code) {
    ASSERT_EQ(S_OK, limit->SetLimitType(code));
    EXPECT_EQ(code, limit->GetLimitType());
  }
  EXPECT_EQ(ZOVUnicodeString("UpThruNext"), limit->GetLimitTypeName());
  ASSERT_EQ(S_OK, limit->SetLimitTypeByName("UpToPlane"));
  EXPECT_EQ(3, limit->GetLimitType());
}

TEST(LimitCreation, SweepLimitHasATypeAndNoLength) {
  PadPart part;
  ZOVISweepLimit_var limit = Factory(part)->CreateSweepLimit();
  ASSERT_TRUE(limit != NULL_var);
  ZOVISpecObject_var spec(limit.get());
  EXPECT_EQ(ZOVUnicodeString(strSimpleLimit), spec->GetType());
  ZOVIVogParm_var type = TypeOf(spec);
  ASSERT_TRUE(type != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strSweepLimitType), type->GetName());
  EXPECT_EQ(0, limit->GetLimitType());
  EXPECT_EQ(0, ZOVISpecAttrAccess_var(spec.get())->HasAttribute(ZOVKeySetPym::GetKeyLimitLength()));
}

TEST(LimitCreation, HoleLimitDepthAndBottomAngleWithTheirRanges) {
  for (double scale : {1.0, 1000.0}) {
    SCOPED_TRACE(scale);
    PadPart part;
    ZOVExtremeScaleServices::SetScaleFactor(part.Container(), scale);
    ZOVIHoleLimit_var limit = Factory(part)->CreateHoleLimit();
    ASSERT_TRUE(limit != NULL_var);
    ZOVISpecObject_var spec(limit.get());
    EXPECT_EQ(ZOVUnicodeString(strHoleLimit), spec->GetType());
    ZOVIVogParm_var type = TypeOf(spec);
    ASSERT_TRUE(type != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(strHoleLimitType), type->GetName());
    ZOVUnicodeString typeName;
    type->GetValueAsString(typeName);
    EXPECT_EQ(ZOVUnicodeString(strBlind), typeName);

    ZOVIVogParm_var depth;
    limit->GetLengthParm(depth);
    ASSERT_TRUE(depth != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(strDepth), depth->GetName());
    EXPECT_DOUBLE_EQ(0.0, Stored(depth));
    ZOVIParmManipulator_var depthRange = depth->GetManipulator();
    ASSERT_TRUE(depthRange != NULL_var);
    double lower, upper;
    int lowerKind, upperKind;
    depthRange->GetBounds(lower, lowerKind, upper, upperKind);
    EXPECT_EQ(0.0, lower);
    EXPECT_EQ(ZOVVogBoundInclusive, lowerKind);
    EXPECT_EQ(ZOVVogBoundNone, upperKind);
    EXPECT_DOUBLE_EQ(1.0 * scale, depthRange->GetStep());

    ZOVIVogParm_var angle;
    limit->GetBottomAngleParm(angle);
    ASSERT_TRUE(angle != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(strAngle), angle->GetName());
    EXPECT_TRUE(IsChildOf(angle, spec));
    double bottom = 0;
    limit->GetBottomAngle(bottom);
    EXPECT_DOUBLE_EQ(120.0, bottom);
    ZOVIParmManipulator_var angleRange = angle->GetManipulator();
    ASSERT_TRUE(angleRange != NULL_var);
    angleRange->GetBounds(lower, lowerKind, upper, upperKind);
    EXPECT_EQ(0.0, lower);
    EXPECT_EQ(180.0, upper);
    EXPECT_EQ(ZOVVogBoundInclusive, lowerKind);
    EXPECT_EQ(ZOVVogBoundInclusive, upperKind);
    EXPECT_DOUBLE_EQ(10.0, angleRange->GetStep());
  }
}

TEST(LimitCreation, WithoutTheirStartUpsLimitsAreNotMadeAndAHoleLimitRaisesTheNullPointerError) {
  factoryfix::CatalogsWithout catalogs({"Limit", "SimpleLimit", "HoleLimit"});
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  EXPECT_TRUE(factory->CreatePrismLimit(20, strLength) == NULL_var);
  EXPECT_TRUE(factory->CreateSweepLimit() == NULL_var);
  bool thrown = false;
  try {
    factory->CreateHoleLimit();
  } catch (ZOVErrNullPointer* e) {
    thrown = true;
    e->Flush();
  }
  EXPECT_TRUE(thrown);
}

TEST(LimitCreation, StartUpGettersOfTheCreationClasses) {
  PadPart part;
  ZOVIContainer_var container(factoryfix::ContainerOf(part));
  ZOVPrtFSimpleLimit simple;
  ZOVPrtFLimit limit;
  ZOVPrtFHoleLimit hole;
  ZOVPrtFSimpleLimit& viaBase = limit;
  EXPECT_EQ(ZOVUnicodeString(strSimpleLimit), simple.GetStartUp(container)->GetType());
  EXPECT_EQ(ZOVUnicodeString(strLimit), viaBase.GetStartUp(container)->GetType());
  EXPECT_TRUE(hole.GetStartUp(container) == NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strProfile), ZOVPrtFProfile().GetStartUp(container)->GetType());
  // Any type of the catalog is given by the multi-prism getter.
  ZOVPrtFMultiPrism multi;
  EXPECT_EQ(ZOVUnicodeString(strPad), multi.GetStartUp(container, strPad)->GetType());
  EXPECT_EQ(ZOVUnicodeString(strMultiPad), multi.GetStartUp(container, strMultiPad)->GetType());
  EXPECT_TRUE(multi.GetStartUp(container, "NoSuchType") == NULL_var);
  // Without a feature factory nothing is looked up.
  ZOVBaseUnknown_var plain;
  plain.Attach(new ZOVBaseUnknown);
  EXPECT_TRUE(simple.GetStartUp(ZOVIContainer_var(plain.get())) == NULL_var);
}

TEST(AxisCreation, OriginAlwaysAndADirectionSubFeatureOnlyForANonNullDirection) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  ZOVISpecObject_var bare = factory->CreateAxis1(1, 2, 3, 0, 0, 0);
  ASSERT_TRUE(bare != NULL_var);
  EXPECT_DOUBLE_EQ(2.0, factoryfix::DoubleUnder(bare, ZOVKeySetPym::GetKeyAxis1OY()));
  EXPECT_TRUE(Under(bare, ZOVKeySetPym::GetKeyAxis1Direction()) == NULL_var);

  ZOVISpecObject_var axis = factory->CreateAxis1(0, 0, 0, 0, 0, 3);
  ZOVISpecObject_var direction = Under(axis, ZOVKeySetPym::GetKeyAxis1Direction());
  ASSERT_TRUE(direction != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strDirection), direction->GetType());
  EXPECT_TRUE(IsChildOf(direction, axis));
  ZOVMathVector d;
  ZOVIPrtAxis1_var(axis.get())->GetDirection(d);
  EXPECT_DOUBLE_EQ(3.0, d.GetZ());  // unnormalised

  ZOVISpecObject_var plain = factory->CreateAxis1();
  ASSERT_TRUE(plain != NULL_var);
  EXPECT_EQ(0, ZOVISpecAttrAccess_var(plain.get())->TestAttributeValue(ZOVKeySetPym::GetKeyAxis1OX()));
}

TEST(ProfileAndSiteCreation, EmptyAndInNoTree) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  ZOVISpecObject_var profile = factory->CreateProfile();
  ASSERT_TRUE(profile != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strProfile), profile->GetType());
  EXPECT_EQ(0, ZOVIPrtProfile_var(profile.get())->GetNbElements());
  EXPECT_TRUE(profile->GetFather() == NULL_var);
  EXPECT_TRUE(ZOVMecModServices::GetTool(profile.get()) == NULL_var);

  ZOVISpecObject_var site = factory->CreateSite();
  ASSERT_TRUE(site != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strSite), site->GetType());
  EXPECT_TRUE(site->GetFather() == NULL_var);
}

std::vector<double> WirePoints(const ZOVISpecObject_var& iWire) {
  ZOVISpecAttrAccess_var access(iWire.get());
  std::vector<double> v;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySkt2DWirePts();
  for (int i = 1; i <= access->GetListSize(key); ++i) v.push_back(access->GetDouble(key, i));
  return v;
}

TEST(WireCreation, TheSecondDirectionIsMadeOrthogonalWithTheFirstOnesLength) {
  PadPart part;
  ZOVIPrtPrivateFactory_var factory = factoryfix::PrivateFactory(part);
  ASSERT_TRUE(factory != NULL_var);
  const double origin[3] = {1, 2, 3}, first[3] = {2, 0, 0}, second[3] = {1, 1, 0};
  ZOVISpecObject_var wire = factory->CreateSkt2DWire(origin, first, second, 0);
  ASSERT_TRUE(wire != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strSkt2DWire), wire->GetType());
  const std::vector<double> expected = {2, 0, 0, 0, 2, 0, 1, 2, 3};
  std::vector<double> got = WirePoints(wire);
  ASSERT_EQ(expected.size(), got.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], got[i], 1e-15) << i;
}

TEST(WireCreation, ParallelOrMissingDirectionsMakeNothing) {
  PadPart part;
  ZOVIPrtPrivateFactory_var factory = factoryfix::PrivateFactory(part);
  const int members = factoryfix::ContainerOf(part)->GetMemberCount();
  const double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, twoX[3] = {2, 0, 0}, minusX[3] = {-1, 0, 0},
               zero[3] = {0, 0, 0};
  EXPECT_TRUE(factory->CreateSkt2DWire(origin, x, twoX, 0) == NULL_var);
  EXPECT_TRUE(factory->CreateSkt2DWire(origin, x, minusX, 0) == NULL_var);
  EXPECT_TRUE(factory->CreateSkt2DWire(origin, zero, x, 0) == NULL_var);
  EXPECT_TRUE(factory->CreateSkt2DWire(origin, nullptr, x, 0) == NULL_var);
  EXPECT_EQ(members, factoryfix::ContainerOf(part)->GetMemberCount());
}

}  // namespace
