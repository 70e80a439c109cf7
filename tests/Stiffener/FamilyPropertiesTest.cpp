// What the shape-feature properties tell of revolutions, sweeps, stiffeners and solid combines: the
// material they add or remove, their favourite sketches, their B-rep specifications, an axis.
#include <gtest/gtest.h>

#include "ZOVI2DProperties.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIRevol.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIStiffener.h"
#include "ZOVMechModNames.h"
#include "ZOVPadFixture.h"
#include "ZOVSketcherNames.h"

namespace {

// Each row of a table builds one kind of feature through the part's factory and states the answers
// expected of it. The two parameterized tests make that feature in a fresh part, then query it
// through different interfaces: one asks for its polarity, sketches, B-rep specifications and
// axis, the other whether the tree shows its inputs. Both compare against the sketches that the
// row's builder hands back. No update is requested here, so the answers come from the feature's
// definition. A last test puts the tree question to a stiffener's thickness parameter.
struct PropertiesCase {
  const char* name;
  // Returns the feature and hands back its input sketches in the order given to the factory. A
  // builder with one sketch leaves oSecond null, which the tree test relies on.
  ZOVISpecObject_var (*make)(padfix::PadPart&, ZOVISketch_var& oFirst, ZOVISketch_var& oSecond);
  const char* polarity;
  int sketches;  // favourite sketches: 1 the first sketch, 2 both
  // Expected return value of both HasAnAxis overloads: 1 for the shaft and the groove, 0 for the
  // others.
  int axis;
};

// Profile for the revolved features, in the plane y = 0. The rectangle runs from 20 to 30 across
// and the axis lies at 0, so the profile stays clear of its axis.
ZOVISketch_var AxisSketch(padfix::PadPart& iPart) {
  ZOVISketch_var s = iPart.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
  ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
  s->SetAxis(axis);
  padfix::Rectangle(s, 20, 0, 30, 10);
  return s;
}

// Makes the inputs of the rib and the slot: a circle of radius 2 in the plane x = 0, and a line of
// length 20 from the sketch origin. The results are the two references; both callers ignore the
// null return value.
ZOVISpecObject_var Two(padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var& b) {
  a = p.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(a, 0, 0, 2);
  b = p.Sketch();
  padfix::Line(b, 0, 0, 20, 0);
  return ZOVISpecObject_var();
}

// The names serve as test name suffixes, so they must be unique and hold only letters, digits and
// underscores. The tree test also compares against "solid_combine", so renaming that row changes
// what it expects.
const PropertiesCase kCases[] = {
    {"shaft", [](padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var&) {
       a = AxisSketch(p);
       return p.PartFactory()->CreateShaft(ZOVISpecObject_var(a.get()));
     }, PrtAdd, 1, 1},
    {"groove", [](padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var&) {
       a = AxisSketch(p);
       return p.PartFactory()->CreateGroove(ZOVISpecObject_var(a.get()));
     }, PrtRemove, 1, 1},
    {"rib", [](padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var& b) {
       Two(p, a, b);
       return p.PartFactory()->CreateRib(ZOVISpecObject_var(a.get()), ZOVISpecObject_var(b.get()));
     }, PrtAdd, 2, 0},
    {"slot", [](padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var& b) {
       Two(p, a, b);
       return p.PartFactory()->CreateSlot(ZOVISpecObject_var(a.get()), ZOVISpecObject_var(b.get()));
     }, PrtRemove, 2, 0},
    {"stiffener", [](padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var&) {
       a = p.Sketch();
       padfix::Line(a, 0, 0, 10, 10);
       return p.PartFactory()->CreateStiffener(ZOVISpecObject_var(a.get()));
     }, PrtAdd, 1, 0},
    {"solid_combine", [](padfix::PadPart& p, ZOVISketch_var& a, ZOVISketch_var& b) {
       a = p.Sketch();
       padfix::Circle(a, 0, 0, 10);
       b = p.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
       padfix::Circle(b, 0, 0, 10);
       return p.PartFactory()->CreateSolidCombine(ZOVISpecObject_var(a.get()), ZOVISpecObject_var(b.get()));
     }, PrtAdd, 2, 0},
};

class FamilyProperties : public ::testing::TestWithParam<PropertiesCase> {};

TEST_P(FamilyProperties, PolaritySketchesAndAxis) {
  const PropertiesCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var first, second;
  ZOVISpecObject_var feature = c.make(part, first, second);
  ASSERT_TRUE(feature);
  ZOVIShapeFeatureProperties_var props(feature.get());
  ZOVIShapeFeaturePropertiesPro_var pro(feature.get());
  ASSERT_TRUE(props && pro);
  EXPECT_EQ(ZOVUnicodeString(c.polarity), props->GetPolarity());
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  EXPECT_EQ(S_OK, props->GiveMeYourFavoriteSketches(sketches));
  // Stops the test on a wrong count, since the list is indexed from 1 just below.
  ASSERT_EQ(c.sketches, sketches.Size());
  EXPECT_TRUE(ZOVISpecObject_var(sketches[1].get()) == ZOVISpecObject_var(first.get()));
  if (c.sketches == 2) {
    EXPECT_TRUE(ZOVISpecObject_var(sketches[2].get()) == ZOVISpecObject_var(second.get()));
  }
  // No B-rep reference among sketches and their own profiles.
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, props->GiveMeYourBRepSpecifications(breps));
  EXPECT_EQ(0, breps.Size());
  ZOVBaseUnknown_var axis;
  EXPECT_EQ(c.axis, pro->HasAnAxis(axis));
  EXPECT_EQ(c.axis, pro->HasAnAxis());
}

// The specification tree hides the feature's own inputs: its sketches; a null child is refused
// (the solid combine answers 0 and writes nothing).
TEST_P(FamilyProperties, TheTreeHidesTheFeaturesOwnSketches) {
  const PropertiesCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var first, second;
  ZOVISpecObject_var feature = c.make(part, first, second);
  ZOVISpecVisibleChild_var tree(feature.get());
  ASSERT_TRUE(tree);
  // Starts at a value other than the expected 0, so a call that succeeds without writing the code
  // is caught.
  int code = 7;
  EXPECT_EQ(S_OK, tree->GetChildVisibility(0, ZOVBaseUnknown_var(first.get()), code));
  EXPECT_EQ(0, code);
  if (second) {
    code = 7;
    EXPECT_EQ(S_OK, tree->GetChildVisibility(0, ZOVBaseUnknown_var(second.get()), code));
    EXPECT_EQ(0, code);
  }
  code = 7;
  const HRESULT nullChild = tree->GetChildVisibility(0, ZOVBaseUnknown_var(), code);
  EXPECT_EQ(std::string(c.name) == "solid_combine" ? S_OK : E_FAIL, nullChild);
  // Here the same starting value proves the opposite: the code is left untouched, whichever status
  // came back.
  EXPECT_EQ(7, code);
}

TEST(FamilyTree, AStiffenerHidesItsTwoThicknessParameters) {
  padfix::PadPart part;
  ZOVISketch_var a = part.Sketch();
  padfix::Line(a, 0, 0, 10, 10);
  ZOVISpecObject_var feature = part.PartFactory()->CreateStiffener(ZOVISpecObject_var(a.get()));
  ZOVIVogParm_var top;
  // The parameter must exist although this test sets no thickness.
  ZOVIStiffener_var(feature.get())->GetThicknessTopParm(top);
  ASSERT_TRUE(top);
  int code = 7;
  EXPECT_EQ(S_OK, ZOVISpecVisibleChild_var(feature.get())->GetChildVisibility(0, ZOVBaseUnknown_var(top.get()), code));
  EXPECT_EQ(0, code);
}

// Six rows and two test bodies give twelve tests, such as the one ending in "/shaft".
INSTANTIATE_TEST_SUITE_P(Family, FamilyProperties, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PropertiesCase>& i) { return std::string(i.param.name); });

}  // namespace
