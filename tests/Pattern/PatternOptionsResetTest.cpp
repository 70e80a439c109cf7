// The transformation services' reset of a pattern's options: both spacing options of a
// rectangular or circular pattern back to 1, a circular pattern's complete crown cleared with them.
#include <gtest/gtest.h>

#include "ZOVICircPatt.h"
#include "ZOVIRectPatt.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVRobotServicesFixture.h"

namespace {

using robotfix::Services;

// Gives -1 for an attribute without value, so an option that was never set cannot pass for one
// that the reset put to 1.
int Integer(const ZOVISpecObject_var& iObject, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iObject.get());
  return access->TestAttributeValue(iKey) ? access->GetInteger(iKey) : -1;
}
void SetInteger(const ZOVISpecObject_var& iObject, ZOVISpecAttrKey* iKey, int iValue) {
  ZOVISpecAttrAccess_var(iObject.get())->SetInteger(iKey, iValue);
}

TEST(PatternOptionsReset, ARectangularPatternsSpacingOptionsGoBackToOne) {
  robotfix::CubePart part;
  ZOVISpecObject_var pattern = part.Grid(3, 2);
  ASSERT_TRUE(pattern);
  ZOVIRectPatt_var rect(pattern.get());
  // The two modes start on either side of 1 (2 and 0), so reading 1 afterwards can only come from
  // the reset.
  rect->SetFirstSpacingMode(2);
  rect->SetSecondSpacingMode(0);
  EXPECT_EQ(0, Services()->ResetPatternOptions(pattern));
  EXPECT_EQ(1, rect->GetFirstSpacingMode());
  EXPECT_EQ(1, rect->GetSecondSpacingMode());
  // The grid has to build again after the reset: 3 x 2 cubes of 1000 each, none overlapping, make
  // 6000.
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 6000, 1e-6) << "six cubes";

  // Not a pattern: nothing to reset.
  EXPECT_EQ(0, Services()->ResetPatternOptions(part.cube));
  // A null object is accepted as well. The return is 0 whether or not something was reset, so only
  // the options read back tell the two cases apart.
  EXPECT_EQ(0, Services()->ResetPatternOptions(ZOVISpecObject_var()));
}

TEST(PatternOptionsReset, ACircularPatternLosesItsCompleteCrown) {
  robotfix::CubePart part;
  ZOVISpecObject_var pattern = part.Crown(4, 90, 1, true, true);
  ASSERT_TRUE(pattern);
  ZOVICircPatt_var circ(pattern.get());
  SetInteger(pattern, ZOVKeySetPym::GetKeyCircPatternCombo1(), 3);
  SetInteger(pattern, ZOVKeySetPym::GetKeyCircPatternCombo2(), 2);
  // The crown must be on before the call, or the check that it is off afterwards would prove
  // nothing.
  ASSERT_TRUE(circ->GetCompleteCrown());
  EXPECT_EQ(0, Services()->ResetPatternOptions(pattern));
  EXPECT_EQ(1, Integer(pattern, ZOVKeySetPym::GetKeyCircPatternCombo1()));
  EXPECT_EQ(1, Integer(pattern, ZOVKeySetPym::GetKeyCircPatternCombo2()));
  EXPECT_FALSE(circ->GetCompleteCrown());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 4000, 1e-6) << "four cubes about the cube's edge";
}

}  // namespace
