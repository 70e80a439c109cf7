// Pads and pockets made through the part's feature factory: the layout of the new feature (limits,
// profile, direction, symmetry relation, thin-solid thicknesses, configuration, activity), the
// result of its update, and the failures of the creation.
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "ZOVIPad.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

using factoryfix::Factory;
using factoryfix::IsChildOf;
using factoryfix::ParmUnder;
using factoryfix::Stored;
using factoryfix::StringUnder;
using factoryfix::Under;
using padfix::PadPart;

struct LayoutCase {
  const char* type;
  double scale;
};

class PadLayout : public ::testing::TestWithParam<LayoutCase> {};

// A limit as the factory leaves it under the prism.
void ExpectLimit(const ZOVISpecObject_var& iLimit, double iLength, const char* iParmName, const char* iAlias) {
  ASSERT_TRUE(iLimit != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strLimit), iLimit->GetType());
  ZOVIPrtLimit_var limit(iLimit.get());
  ASSERT_TRUE(limit != NULL_var);
  EXPECT_EQ(0, limit->GetLimitType());
  EXPECT_DOUBLE_EQ(iLength, limit->GetLength());
  ZOVIVogParm_var length;
  limit->GetLengthParm(length);
  ASSERT_TRUE(length != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(iParmName), length->GetName());
  EXPECT_TRUE(IsChildOf(length, iLimit));
  ZOVIVogParm_var type = ParmUnder(iLimit, ZOVKeySetPym::GetKeySimpleLimitType());
  ASSERT_TRUE(type != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strPrismLimitType), type->GetName());
  ZOVUnicodeString typeName;
  type->GetValueAsString(typeName);
  EXPECT_EQ(ZOVUnicodeString("Dimension"), typeName);
  EXPECT_EQ(0, type->GetAccessLevel());
  EXPECT_TRUE(IsChildOf(type, iLimit));
  EXPECT_EQ(iAlias, StringUnder(iLimit, "MMAlias"));
}

TEST_P(PadLayout, ShortFormGivesTheFeatureOfTheFactoryLayout) {
  const LayoutCase c = GetParam();
  const bool isPocket = std::string(c.type) == strPocket;
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifPrismRelimit, 7);
  PadPart part;
  ZOVExtremeScaleServices::SetScaleFactor(part.Container(), c.scale);
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());

  ZOVIPrtFactory_var factory = Factory(part);
  ASSERT_TRUE(factory != NULL_var);
  ZOVISpecObject_var f = isPocket ? factory->CreatePocket(sketch) : factory->CreatePad(sketch);
  ZOVSoftwareConfiguration::ResetCurrentLevels();
  ASSERT_TRUE(f != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(c.type), f->GetType());
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
  EXPECT_TRUE(ZOVMecModServices::GetTool(f.get()) != NULL_var);  // in the body's procedural view

  const char* parmName = isPocket ? strDepth : strLength;
  ZOVISpecObject_var end = Under(f, ZOVKeySetPym::GetKeyPrismEndLimit());
  ZOVISpecObject_var start = Under(f, ZOVKeySetPym::GetKeyPrismStartLimit());
  ExpectLimit(end, 20 * c.scale, parmName, strFirstLimit);
  ExpectLimit(start, 0, parmName, strSecondLimit);
  ASSERT_FALSE(end == start);

  // A new profile holding the sketch.
  ZOVISpecObject_var profile = Under(f, ZOVKeySetPym::GetKeyPrismProfile());
  ASSERT_TRUE(profile != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strProfile), profile->GetType());
  ZOVIPrtProfile_var profileItf(profile.get());
  ASSERT_EQ(1, profileItf->GetNbElements());
  ZOVISpecObject_var element;
  profileItf->GetElement(1, element);
  EXPECT_TRUE(element == sketch);

  // The direction follows the profile, reversed for a pocket.
  ZOVISpecObject_var axis = Under(f, ZOVKeySetPym::GetKeyPrismDirection());
  ASSERT_TRUE(axis != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strAxis1), axis->GetType());
  ZOVIPrtAxis1_var axisItf(axis.get());
  ZOVISpecObject_var directionElement;
  axisItf->GetDirectionElement(directionElement);
  EXPECT_TRUE(directionElement == profile);
  EXPECT_EQ(isPocket ? 1 : 0, axisItf->IsReversed());
  ZOVMathVector d;
  axisItf->GetDirection(d);
  EXPECT_NEAR(isPocket ? -1.0 : 1.0, d.GetZ(), 1e-12);
  EXPECT_EQ(strDirection, StringUnder(axis, "MMAlias"));
  EXPECT_EQ(ZOVUnicodeString(strProfile), Under(axis, ZOVKeySetPym::GetKeyAxis1Direction())->GetType());

  // The second length follows the first.
  ZOVIVogRelation_var symmetry(Under(f, ZOVKeySetPym::GetKeyPrismSymRel()).get());
  ASSERT_TRUE(symmetry != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strSymRel), symmetry->GetName());
  EXPECT_EQ(ZOVUnicodeString("comment"), symmetry->GetComment());
  EXPECT_EQ(ZOVUnicodeString("family"), symmetry->GetFamily());
  ZOVListValZOVIVogParm_var ins, outs;
  symmetry->GetInParameters(ins);
  symmetry->GetOutParameters(outs);
  ZOVIVogParm_var p1, p2;
  ZOVIPrtLimit_var(end.get())->GetLengthParm(p1);
  ZOVIPrtLimit_var(start.get())->GetLengthParm(p2);
  ASSERT_EQ(1, ins.Size());
  ASSERT_EQ(1, outs.Size());
  EXPECT_TRUE(ins[1] == p1);
  EXPECT_TRUE(outs[1] == p2);

  // Thin-solid thicknesses.
  ZOVIVogParm_var thin1 = ParmUnder(f, ZOVKeySetPym::GetKeyPrismThickThin1());
  ZOVIVogParm_var thin2 = ParmUnder(f, ZOVKeySetPym::GetKeyPrismThickThin2());
  ASSERT_TRUE(thin1 != NULL_var);
  ASSERT_TRUE(thin2 != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strThickThin1), thin1->GetName());
  EXPECT_EQ(ZOVUnicodeString(strThickThin2), thin2->GetName());
  EXPECT_DOUBLE_EQ(1 * c.scale, Stored(thin1));
  EXPECT_DOUBLE_EQ(0, Stored(thin2));

  // Everything the prism holds is its child, in the order it was written.
  const ZOVBaseUnknown_var held[] = {axis, end, start, ZOVBaseUnknown_var(symmetry.get()), profile, thin1, thin2};
  ZOVIDescendants_var children(f.get());
  int previous = 0;
  for (const ZOVBaseUnknown_var& h : held) {
    int position = children->GetPosition(ZOVISpecObject_var(h.get()).get());
    EXPECT_GT(position, previous);
    previous = position;
  }

  // Configuration stamped with the levels current at creation, and the solid's activity set.
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(f.get());
  ASSERT_NE(nullptr, config);
  EXPECT_EQ(7, config->GetModificationLevel(ModifPrismRelimit));
  EXPECT_EQ(ZOVSoftwareModificationDefaultLevel, config->GetModificationLevel(ModifHoleRelimit));
  config->Release();
  int activity = 0;
  ZOVMecModServices::GetSolidDeactivateWithResult(f.get(), activity);
  EXPECT_EQ(1, activity);
}

INSTANTIATE_TEST_SUITE_P(PadAndPocket, PadLayout,
                         ::testing::Values(LayoutCase{strPad, 1.0}, LayoutCase{strPocket, 1.0},
                                           LayoutCase{strPad, 1000.0}, LayoutCase{strPocket, 0.01}),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) {
                           return std::string(i.param.type) + "AtScale" + std::to_string(int(i.param.scale * 100));
                         });

TEST(PadCreation, UpdateOfTheShortFormOnARectangleGivesTwentyTimesItsArea) {
  PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  ZOVISpecObject_var pad = Factory(part)->CreatePad(sketch);
  ASSERT_TRUE(pad != NULL_var);
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  ZOVBody* body = padfix::BodyOut(pad);
  EXPECT_NEAR(4000.0, padfix::Volume(body), 1e-6);
  EXPECT_EQ(6, padfix::Faces(body));
  EXPECT_TRUE(padfix::IsValidSolid(body));
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(0.0, box[4], 1e-6);
  EXPECT_NEAR(20.0, box[5], 1e-6);
}

TEST(PadCreation, TheDefaultLengthFollowsTheScaleFactor) {
  PadPart part;
  ZOVExtremeScaleServices::SetScaleFactor(part.Container(), 10.0);
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  ZOVISpecObject_var pad = Factory(part)->CreatePad(sketch);
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  EXPECT_NEAR(200.0 * 200.0, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
}

TEST(PadCreation, APocketOfTheShortFormCutsDownFromItsSketch) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  ZOVISpecObject_var pad = factory->CreatePad(ZOVISpecObject_var(part.RectangleSketch(0, 0, 10, 20).get()));
  ZOVISpecObject_var pocket = factory->CreatePocket(ZOVISpecObject_var(part.RectangleSketch(2, 2, 6, 6, 20).get()));
  ASSERT_TRUE(pocket != NULL_var);
  ASSERT_EQ("", padfix::UpdateFailure(pocket).key);
  EXPECT_NEAR(4000.0 - 4 * 4 * 20, padfix::Volume(padfix::BodyOut(pocket)), 1e-6);
}

TEST(PadCreation, AGivenDirectionIsKeptForPadAndPocket) {
  for (const char* type : {strPad, strPocket}) {
    SCOPED_TRACE(type);
    PadPart part;
    ZOVIPrtFactory_var factory = Factory(part);
    ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
    const bool isPocket = std::string(type) == strPocket;
    ZOVISpecObject_var base;
    if (isPocket) base = factory->CreatePad(sketch, 30, 0, 0, 0, 0);
    ZOVISpecObject_var cutter(part.RectangleSketch(0, 0, 5, 5, 30).get());
    ZOVISpecObject_var f = isPocket ? factory->CreatePocket(cutter, 5, 2, 0, 0, 1)
                                    : factory->CreatePad(sketch, 5, 2, 0, 0, 1);
    ASSERT_TRUE(f != NULL_var);
    ZOVISpecObject_var axis = Under(f, ZOVKeySetPym::GetKeyPrismDirection());
    ZOVIPrtAxis1_var axisItf(axis.get());
    EXPECT_EQ(0, axisItf->IsReversed());
    ZOVISpecObject_var element;
    axisItf->GetDirectionElement(element);
    EXPECT_TRUE(element == NULL_var);
    ZOVISpecObject_var direction = Under(axis, ZOVKeySetPym::GetKeyAxis1Direction());
    ASSERT_TRUE(direction != NULL_var);
    EXPECT_TRUE(IsChildOf(direction, axis));
    EXPECT_DOUBLE_EQ(1.0, factoryfix::DoubleUnder(direction, ZOVKeySetPym::GetKeyDirectionDZ()));
    EXPECT_DOUBLE_EQ(5.0, ZOVIPrtLimit_var(Under(f, ZOVKeySetPym::GetKeyPrismEndLimit()).get())->GetLength());
    EXPECT_DOUBLE_EQ(2.0, ZOVIPrtLimit_var(Under(f, ZOVKeySetPym::GetKeyPrismStartLimit()).get())->GetLength());
    ASSERT_EQ("", padfix::UpdateFailure(f).key);
    // A pad from z = -2 to 5; a pocket along +z from the top face cuts nothing but its start side.
    double expected = isPocket ? 10 * 20 * 30 - 5 * 5 * 2 : 10 * 20 * 7;
    EXPECT_NEAR(expected, padfix::Volume(padfix::BodyOut(f)), 1e-6);
  }
}

TEST(PadCreation, AProfileGivenIsStoredItselfAndASketchGoesIntoANewProfile) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  ZOVISpecObject_var profile = factory->CreateProfile();
  ZOVIPrtProfile_var(profile.get())->AddElement(sketch);
  const int profiles = factoryfix::MemberCount(part, strProfile);

  ZOVISpecObject_var pad = factory->CreatePad(profile, 3, 0, 0, 0, 0);
  EXPECT_TRUE(Under(pad, ZOVKeySetPym::GetKeyPrismProfile()) == profile);
  EXPECT_TRUE(IsChildOf(profile, pad));
  EXPECT_EQ(profiles, factoryfix::MemberCount(part, strProfile));
  EXPECT_EQ(1, ZOVIPrtProfile_var(profile.get())->GetNbElements());
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  EXPECT_NEAR(600.0, padfix::Volume(padfix::BodyOut(pad)), 1e-6);

  ZOVISpecObject_var other = factory->CreatePad(sketch, 3, 0, 0, 0, 0);
  EXPECT_EQ(profiles + 1, factoryfix::MemberCount(part, strProfile));
  EXPECT_FALSE(Under(other, ZOVKeySetPym::GetKeyPrismProfile()) == profile);
}

TEST(PadCreation, WithoutAnElementThePadHasAnEmptyProfileAndItsUpdateFailsCleanly) {
  PadPart part;
  ZOVISpecObject_var pad = Factory(part)->CreatePad(ZOVISpecObject_var());
  ASSERT_TRUE(pad != NULL_var);
  ZOVISpecObject_var profile = Under(pad, ZOVKeySetPym::GetKeyPrismProfile());
  ASSERT_TRUE(profile != NULL_var);
  EXPECT_EQ(0, ZOVIPrtProfile_var(profile.get())->GetNbElements());
  padfix::Failure failure = padfix::UpdateFailure(pad);
  EXPECT_NE("", failure.key);
  EXPECT_EQ(failure.key, padfix::CarriedError(pad).key);
}

TEST(PadCreation, MadeByTheFactoryAndByTheFixtureTheyBuildTheSameSolid) {
  PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  ZOVISpecObject_var made = Factory(part)->CreatePad(sketch, 7, 3, 0, 0, 0);
  ASSERT_EQ("", padfix::UpdateFailure(made).key);
  PadPart other;
  ZOVISpecObject_var reference = other.Pad(other.RectangleSketch(0, 0, 10, 20), 7, 3);
  ASSERT_EQ("", padfix::UpdateFailure(reference).key);
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(reference)), padfix::Volume(padfix::BodyOut(made)), 1e-6);
  EXPECT_EQ(padfix::Box(padfix::BodyOut(reference)), padfix::Box(padfix::BodyOut(made)));
}

TEST(PadCreation, TheSymmetryRelationDrivesTheSecondLengthWhenActivated) {
  PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  ZOVISpecObject_var pad = Factory(part)->CreatePad(sketch, 6, 0, 0, 0, 0);
  ZOVIPad_var padItf(pad.get());
  ASSERT_TRUE(padItf != NULL_var);
  padItf->SetSymmetric(1);
  EXPECT_DOUBLE_EQ(6.0, padItf->GetStartLength());
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  EXPECT_NEAR(10 * 20 * 12, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
}

// --- failures

TEST(PadCreationFailure, WithoutTheStartUpNothingIsMadeAndNoErrorRaised) {
  factoryfix::CatalogsWithout catalogs({"Pad", "Pocket"});
  PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  const int members = ZOVIContainer_var(factoryfix::ContainerOf(part))->GetMemberCount();
  ZOVIPrtFactory_var factory = Factory(part);
  EXPECT_TRUE(factory->CreatePad(sketch) == NULL_var);
  EXPECT_TRUE(factory->CreatePocket(sketch, 5, 0, 0, 0, 1) == NULL_var);
  EXPECT_EQ(members, ZOVIContainer_var(factoryfix::ContainerOf(part))->GetMemberCount());
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
}

TEST(PadCreationFailure, ALimitThatCannotBeMadeRaisesTheNullPointerErrorAndTheFeatureStays) {
  factoryfix::CatalogsWithout catalogs({"Limit"});
  PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  bool thrown = false;
  try {
    Factory(part)->CreatePad(sketch);
  } catch (ZOVErrNullPointer* e) {
    thrown = true;
    e->Flush();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(1, factoryfix::MemberCount(part, strPad));  // the half-made pad stays in the part
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
}

TEST(PadCreationFailure, WithoutTheLimitTypeEnumerationTheLimitHasNoTypeButALength) {
  factoryfix::CatalogsWithout catalogs({"PrismLimitType"});
  PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
  ZOVISpecObject_var pad = Factory(part)->CreatePad(sketch);
  ASSERT_TRUE(pad != NULL_var);
  ZOVISpecObject_var end = Under(pad, ZOVKeySetPym::GetKeyPrismEndLimit());
  EXPECT_TRUE(ParmUnder(end, ZOVKeySetPym::GetKeySimpleLimitType()) == NULL_var);
  EXPECT_EQ(-1, ZOVIPrtLimit_var(end.get())->GetLimitType());
  EXPECT_DOUBLE_EQ(20.0, ZOVIPrtLimit_var(end.get())->GetLength());
}

}  // namespace
