// The hole-management answers of holes: the counterdrilled profile checks, the defaults of new
// holes, the user access of the parameters a standard drives, depth and the description upgrade.
#include <gtest/gtest.h>

#include "ZOVIDescendants.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParmFactory.h"

#include "ZOVHoleFixture.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVKeySetPym.h"
#include "ZOVIShape.h"
#include "ZOVPrtStartUpNames.h"

using namespace holefix;

namespace {

TEST(HoleManagement, TheCounterdrilledChecksFailAtTheirFirstBrokenRule) {
  // Each row gives the inputs in the order they are set, then the five return codes and the three
  // flags. The cone is (16 - 10) / 2 = 3 high, since a 90-degree cone is as high as its radial
  // step. At depth 7, 7 - 5 - 3 = -1 fails; at depth 8 nothing is left, which still passes, so the
  // limit is inclusive.
  const struct Case {
    const char* name;
    double depth, drillDepth, diameter, drillDiameter, angle;
    int mode;
    double sinkDiameter;
    HRESULT depthCheck, diameterCheck, mainCheck, angleCheck, sinkCheck;
    unsigned char depthProfile, diameterSink, sinkDiameterFlag;
  } cases[] = {
      // r = 3 under a 90-degree cone: 20 - 5 - 3 = 12 left.
      {"room left under the cone", 20, 5, 10, 16, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"7 deep: 1 too short", 7, 5, 10, 16, 90, 0, 0, E_FAIL, E_FAIL, E_FAIL, E_FAIL, 0, 1, 0, 0},
      {"exactly used up", 8, 5, 10, 16, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"counterdrill narrower than the drill", 20, 5, 10, 8, 90, 0, 0, 0, E_FAIL, E_FAIL, 0, 0, 0, 0, 0},
      {"countersink wider than the counterdrill", 20, 5, 10, 16, 90, 1, 18, 0, E_FAIL, 0, 0, E_FAIL, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A part for each row, so no stored values or geometry carry over from the row before.
    HolePart part(40, 30);
    // Type 4 is the counterdrilled hole; the casts to the two counterdrill interfaces below rely
    // on it.
    ZOVISpecObject_var hole = part.Hole(20, 20, 4, c.diameter, c.depth);
    ZOVICounterDrilledHole_var drilled(hole.get());
    ZOVIPrtCDSHoleManagement_var cds(hole.get());
    ASSERT_TRUE(drilled != NULL_var && cds != NULL_var);
    drilled->SetCounterDrilledDepth(c.drillDepth);
    drilled->SetCounterDrilledDiameter(c.drillDiameter);
    drilled->SetCounterDrilledAngle(c.angle);
    cds->SetCounterDrilledMode(c.mode);
    // The 0 in the rows of mode 0 is only a filler and is not handed to the hole.
    if (c.mode == 1) cds->SetCounterDrilledSinkDiameter(c.sinkDiameter);
    ZOVIPrtHoleManagement_var m(hole.get());
    ASSERT_TRUE(m != NULL_var);
    // 9 is neither 0 nor 1, so a flag that a check leaves unwritten shows up as a mismatch.
    unsigned char profile = 9, sink = 9, diameter = 9;
    EXPECT_EQ(c.depthCheck, m->CheckDepthCDHole(&profile));
    // Compared before the next check, which writes into the same variable.
    EXPECT_EQ(c.depthProfile, profile);
    EXPECT_EQ(c.diameterCheck, m->CheckDiameterCDHole(&profile, &sink));
    EXPECT_EQ(c.diameterSink, sink);
    // Both outputs may be null; only the return code is wanted. The 18 countersink over a 16
    // counterdrill passes here, while the 8 counterdrill under a 10 drill fails.
    EXPECT_EQ(c.mainCheck, m->CheckMainDiameterOfHole(nullptr, nullptr));
    EXPECT_EQ(c.angleCheck, m->CheckAngleCDHole());
    // In mode 0 this check passes even in the row whose depth is too short, and it still has to
    // write 0 to the flag.
    EXPECT_EQ(c.sinkCheck, m->CheckDiameterCDSHole(&profile, &diameter));
    EXPECT_EQ(c.sinkDiameterFlag, diameter);
  }
}

TEST(HoleManagement, NewHolesStartFromTheScaledDefaultsOrThePartsStoredValues) {
  HolePart part(40, 30);
  ZOVISpecObject_var hole = part.Hole(20, 20);
  ZOVIPrtHoleManagement_var m(hole.get());
  // The angle and the countersink start at -1 because 0 is the expected answer; a call that wrote
  // nothing would otherwise pass.
  double depth = 0, diameter = 0, angle = -1, sink = -1;
  m->GetDefaultValueOfCBHole(depth, diameter);
  EXPECT_DOUBLE_EQ(5, depth);
  EXPECT_DOUBLE_EQ(15, diameter);
  m->GetDefaultValueOfCDHole(depth, diameter, angle, sink);
  EXPECT_DOUBLE_EQ(0, angle);
  EXPECT_DOUBLE_EQ(0, sink);
  // The values are stored through the hole's shape, and the same management pointer must answer
  // with them at its next call, in place of the zeros above.
  ZOVIShape_var shape(hole.get());
  shape->SetDoubleAttribute(strHole_CDSDiameter, 12);
  shape->SetDoubleAttribute(strHole_CSAngle, 90);
  m->GetDefaultValueOfCDHole(depth, diameter, angle, sink);
  EXPECT_DOUBLE_EQ(12, sink);
  EXPECT_DOUBLE_EQ(90, angle);
  m->GetDefaultValueOfCSHole(depth, diameter, angle);
  EXPECT_DOUBLE_EQ(90, angle);
}

TEST(HoleManagement, DepthAccessAndDescriptionUpgradeWorkOnTheHolesOwnValues) {
  HolePart part(40, 30);
  ZOVISpecObject_var hole = part.Hole(20, 20, 2, 8, 12);
  ZOVIPrtHoleManagement_var m(hole.get());
  double depth = 0;
  m->GetDepth(depth);
  EXPECT_DOUBLE_EQ(12, depth);
  // 15 differs from the 12 the hole was made with, and stays within the 30 of the part, so the
  // update below still has a valid blind hole to cut.
  m->SetDepth(15);
  EXPECT_DOUBLE_EQ(15, Limit(hole)->GetLength());
  ASSERT_EQ("", UpdateKey(hole));

  // Without standard the user keeps every parameter a standard would drive.
  m->ManageUserAccessParmGeometricStandard();
  ZOVIVogParm_var diameter, bore, length;
  H(hole)->GetDiameter(diameter);
  // The hole was made with type 2, which is what gives it a counterbore diameter to ask for.
  ZOVICounterBoredHole_var(hole.get())->GetCounterBoredDiameter(bore);
  Limit(hole)->GetLengthParm(length);
  ASSERT_TRUE(diameter != NULL_var && bore != NULL_var && length != NULL_var);
  EXPECT_EQ(3, diameter->GetAccessLevel());
  EXPECT_EQ(3, bore->GetAccessLevel());
  EXPECT_EQ(3, length->GetAccessLevel());

  // A new hole has its (empty) size; one made before sizes existed gets it from the upgrade.
  unsigned char compliant = 9;
  m->IsCompliantWithGeometricStandard(compliant);
  EXPECT_EQ(1, compliant);
  ZOVISpecAttrAccess_var access(hole.get());
  ZOVISpecObject_var made = access->GetSpecObject(ZOVKeySetPym::GetKeyHoleGeometricDescription());
  ASSERT_TRUE(made != NULL_var);
  // The description is tied to the hole twice, as a child and as the value under its key. Both
  // ties are cut to get a hole that has none.
  ZOVIDescendants_var(hole.get())->RemoveChild(made);
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleGeometricDescription());
  m->IsCompliantWithGeometricStandard(compliant);
  EXPECT_EQ(0, compliant);
  m->UpgradeHoleCreatedBeforeGant();
  m->IsCompliantWithGeometricStandard(compliant);
  EXPECT_EQ(1, compliant);
  // The text starts non-empty so that an empty result proves the call wrote it.
  ZOVUnicodeString description("unchanged");
  m->GetGeometricDescription(description);
  EXPECT_EQ(0, description.GetLengthInChar());
  m->UpgradeHoleCreatedBeforeGant();  // a second upgrade adds nothing
  m->IsCompliantWithGeometricStandard(compliant);
  EXPECT_EQ(1, compliant);

  // The size text as a knowledge parameter: read through it, and written from one.
  ZOVIVogParm_var text;
  ASSERT_EQ(S_OK, m->GetGeometricDescription(text));
  ASSERT_TRUE(text != NULL_var);
  ZOVIVogParm_var other;
  ASSERT_EQ(S_OK, m->GetGeometricDescription(other));
  // Two reads hand out the same parameter object, not a new one for each call.
  EXPECT_TRUE(other.get() == text.get());
  ZOVIVogParm_var source =
      ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(part.Container()))->CreateString("Size", "M8");
  ASSERT_TRUE(source != NULL_var);
  // A parameter given becomes the hole's description; none takes it away and leaves a read as it was.
  m->SetGeometricDescription(source);
  m->GetGeometricDescription(description);
  EXPECT_EQ(ZOVUnicodeString("M8"), description);
  ASSERT_EQ(S_OK, m->GetGeometricDescription(other));
  // The implementation is compared, since the hole must hold the given parameter itself and not a
  // copy of its text.
  EXPECT_EQ(source->GetImpl(), other->GetImpl());
  ZOVUnicodeString size("M10");
  // Setting a text writes into the parameter the hole holds. That is now the source, so the source
  // reads M10 as well.
  m->SetGeometricDescription(size);
  ZOVUnicodeString shown;
  ASSERT_EQ(S_OK, source->GetValueAsString(shown));
  EXPECT_EQ(ZOVUnicodeString("M10"), shown);
  m->GetGeometricDescription(description);
  EXPECT_EQ(ZOVUnicodeString("M10"), description);
  ZOVIVogParm_var none;
  // With the parameter gone, asking for it fails, while the text read leaves its argument alone:
  // the M10 expected below is the one from the read before.
  m->SetGeometricDescription(none);
  EXPECT_EQ(E_FAIL, m->GetGeometricDescription(other));
  m->GetGeometricDescription(description);
  EXPECT_EQ(ZOVUnicodeString("M10"), description);
}

}  // namespace

// The counterdrill's countersink diameter is made the first time mode 1 is set, at the counterdrill's
// diameter, and kept afterwards; a mode other than 0 or 1 is refused and changes nothing.
TEST(HoleManagement, TheFirstSunkModeMakesTheCountersinkDiameterOnce) {
  HolePart part(40, 30);
  ZOVISpecObject_var hole = part.Hole(20, 20, 4, 10, 20);
  ZOVICounterDrilledHole_var drilled(hole.get());
  ZOVIPrtCDSHoleManagement_var cds(hole.get());
  ASSERT_TRUE(drilled != NULL_var && cds != NULL_var);
  // Set before mode 1, because the countersink takes its first diameter from this one: 16, not the
  // drill's 10.
  drilled->SetCounterDrilledDiameter(16);
  // A hole stored without one (the factory makes it at creation).
  ZOVISpecObject_var type;
  ZOVIPrtHole_var(hole.get())->GetTypeObject(type);
  // The countersink diameter is kept on the hole's type object, so it is unset there and not on
  // the hole.
  ZOVISpecAttrAccess_var(type.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleCounterDrilledTypeCounterSunkDiameter());
  ZOVIVogParm_var sink;
  cds->GetCounterDrilledSinkDiameter(sink);
  EXPECT_TRUE(sink == NULL_var);
  ASSERT_EQ(S_OK, cds->SetCounterDrilledMode(1));
  double value = 0;
  ASSERT_EQ(S_OK, cds->GetCounterDrilledSinkDiameter(sink));
  ASSERT_TRUE(sink != NULL_var);
  cds->GetCounterDrilledSinkDiameter(value);
  EXPECT_DOUBLE_EQ(16, value);
  // 18 differs from the counterdrill's 16, so a countersink made anew by the second switch to mode
  // 1 would show as 16.
  cds->SetCounterDrilledSinkDiameter(18.0);
  ASSERT_EQ(S_OK, cds->SetCounterDrilledMode(0));
  ASSERT_EQ(S_OK, cds->SetCounterDrilledMode(1));
  ZOVIVogParm_var again;
  cds->GetCounterDrilledSinkDiameter(again);
  // Mode 0 does not discard the parameter; the return to mode 1 finds the same object with its
  // value.
  EXPECT_TRUE(again == sink);
  cds->GetCounterDrilledSinkDiameter(value);
  EXPECT_DOUBLE_EQ(18, value);
  EXPECT_EQ(E_INVALIDARG, cds->SetCounterDrilledMode(3));
  // Starts outside the valid modes, so the 1 below must come from the hole, which keeps its last
  // accepted mode.
  int mode = -1;
  cds->GetCounterDrilledMode(mode);
  EXPECT_EQ(1, mode);
}
