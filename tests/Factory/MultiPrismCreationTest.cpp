// Multi-pads and multi-pockets made through the part's feature factory.
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "ZOVSkmRestrictedServices.h"

namespace {

using factoryfix::Factory;
using factoryfix::IsChildOf;
using factoryfix::Under;
using padfix::PadPart;

// Finds the axis by its key under the feature. Both tests dereference the result directly, so the
// feature must already hold its axis.
ZOVIPrtAxis1_var AxisOf(const ZOVISpecObject_var& iFeature) {
  return ZOVIPrtAxis1_var(Under(iFeature, ZOVKeySetPym::GetKeyMultiPrismDirection()).get());
}

TEST(MultiPrismCreation, TheAxisFollowsTheSketchAndTheSketchIsNotAChild) {
  for (const char* type : {strMultiPad, strMultiPocket}) {
    SCOPED_TRACE(type);
    // The std::string makes == compare the characters; two plain char pointers would compare
    // addresses.
    const bool isPocket = std::string(type) == strMultiPocket;
    PadPart part;
    ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 10, 20).get());
    ZOVIPrtFactory_var factory = Factory(part);
    ZOVISpecObject_var f = isPocket ? factory->CreateMultiPocket(sketch) : factory->CreateMultiPad(sketch);
    ASSERT_TRUE(f != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(type), f->GetType());
    EXPECT_TRUE(ZOVMecModServices::GetTool(f.get()) != NULL_var);
    // Creation has to leave no insertion open behind it, hence a count of 0 once the factory has
    // returned.
    EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());

    ZOVISpecObject_var axis = Under(f, ZOVKeySetPym::GetKeyMultiPrismDirection());
    ASSERT_TRUE(axis != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(strDirection), axis->GetDisplayName());
    EXPECT_TRUE(IsChildOf(axis, f));
    ZOVISpecObject_var element;
    AxisOf(f)->GetDirectionElement(element);
    EXPECT_TRUE(element == sketch);
    // With the sketch not turned on any support, a pad's axis runs unreversed (0) and a pocket's
    // is reversed (1).
    EXPECT_EQ(isPocket ? 1 : 0, AxisOf(f)->IsReversed());

    EXPECT_TRUE(Under(f, ZOVKeySetPym::GetKeyMultiPrismProfile()) == sketch);
    // The feature only refers to the sketch through its profile key, while the axis above is its
    // own child.
    EXPECT_FALSE(IsChildOf(sketch, f));

    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(f.get());
    EXPECT_NE(nullptr, config);
    // The caller holds a reference on the configuration and gives it back here; the check above
    // does not stop the test, so null is still possible.
    if (config) config->Release();
  }
}

TEST(MultiPrismCreation, ASketchFacingAwayFromItsSupportTurnsTheAxisOnceMore) {
  for (const char* type : {strMultiPad, strMultiPocket}) {
    SCOPED_TRACE(type);
    const bool isPocket = std::string(type) == strMultiPocket;
    PadPart part;
    ZOVISketch_var floor = part.Sketch(ZOVMathPoint(0, 0, 5));
    ZOVISpecObject_var floorPlane;
    floor->GetPlaneElement(floorPlane);
    // Horizontal (1,0,0) crossed with vertical (0,-1,0) gives the normal (0,0,-1).
    ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0));
    padfix::Rectangle(sketch, 0, 0, 10, 10);
    ASSERT_EQ(S_OK, sketch->SetPlanarSupport(floorPlane, 0, -1));
    int orientation = 0;
    ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetSupportOrientation(sketch, orientation));
    // Unless the sketch really reads back as turned, the flags expected below would prove nothing
    // about orientation.
    ASSERT_EQ(-1, orientation);

    ZOVIPrtFactory_var factory = Factory(part);
    ZOVISpecObject_var element(sketch.get());
    ZOVISpecObject_var f = isPocket ? factory->CreateMultiPocket(element) : factory->CreateMultiPad(element);
    ASSERT_TRUE(f != NULL_var);
    // Both flags are the opposite of the previous test's: the pad is turned once, by the sketch,
    // and the pocket twice, which cancels out.
    EXPECT_EQ(isPocket ? 0 : 1, AxisOf(f)->IsReversed());
  }
}

TEST(MultiPrismCreation, AnElementThatIsNeitherASketchNorAPlanarResultMakesNothing) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  // Counted before both refused calls, so an object left behind by either one shows in the final
  // count.
  const int members = factoryfix::ContainerOf(part)->GetMemberCount();
  EXPECT_TRUE(factory->CreateMultiPad(ZOVISpecObject_var()) == NULL_var);
  ZOVISpecObject_var profile = factory->CreateProfile();
  EXPECT_TRUE(factory->CreateMultiPocket(profile) == NULL_var);
  EXPECT_EQ(members + 1, factoryfix::ContainerOf(part)->GetMemberCount());  // the profile only
}

}  // namespace
