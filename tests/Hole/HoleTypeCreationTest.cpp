// The type objects of the hole types, made by the factory: their dimensions in order, their values,
// ranges and modes, from the part's hole defaults or the fixed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVExtremeScaleServices.h"
#include "ZOVHoleFixture.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSpecTypes.h"

using namespace holefix;

namespace {

// Checks the type objects that the factory makes for the hole types, and the holes that use them.
// Dimensions flattens the parameters under a type object into name, stored value and step, so that
// a test compares a whole type, order included, with one vector; Integer reads the mode beside
// them. The scale factor, the literal switch and the part's defaults all have to be in place
// before CreateHoleType or the hole's creation, since the tests look at what creation made of
// them.
struct Dimension {
  std::string name;
  double value, step;
  bool operator==(const Dimension& o) const {
    // Names must match exactly, while value and step may differ by rounding, below 1e-9.
    return name == o.name && std::fabs(value - o.value) < 1e-9 && std::fabs(step - o.step) < 1e-9;
  }
};
// GoogleTest prints the elements of a failed vector comparison with this.
std::ostream& operator<<(std::ostream& o, const Dimension& d) { return o << d.name << " " << d.value << " /" << d.step; }

// The parameters of the type object, in the order they were made.
std::vector<Dimension> Dimensions(const ZOVISpecObject_var& iType) {
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(iType.get())->GetDirectChildren("", children);
  std::vector<Dimension> found;
  // The list counts from 1. Children that are no parameters are passed over, so they neither fail
  // a comparison nor shift the order.
  for (int i = 1; i <= children.Size(); ++i)
    if (ZOVIVogParm_var parm = ZOVIVogParm_var(children[i].get())) {
      ZOVIParmManipulator_var range = parm->GetManipulator();
      // A parameter without a manipulator gets step -1, which matches none of the expected steps
      // (1, 10 or 1000), so a missing range shows as a difference.
      found.push_back({parm->GetName().ConvertToChar(), ZOVIParmAsStored_var(parm.get())->ValueStored(), range ? range->GetStep() : -1.0});
    }
  return found;
}

int Integer(const ZOVISpecObject_var& iObject, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iObject.get());
  // -1 stands for an attribute that is absent or has no value. That keeps it apart from a mode
  // really stored as 0, which the tests expect.
  int value = -1;
  if (access->HasAttribute(iKey) && access->TestAttributeValue(iKey)) access->GetIntegerValue(iKey, value);
  return value;
}

TEST(HoleTypeCreation, EachTypeMakesItsDimensionsInItsOrderAndItsMode) {
  // Lengths and their steps follow the scale, angles do not: at 1000 the depth is 5000 with step
  // 1000, while the angle stays 90 with step 10.
  for (double scale : {1.0, 1000.0}) {
    HolePart part(10);
    ZOVIContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
    ZOVExtremeScaleServices::SetScaleFactor(part.Container(), scale);
    const double s = scale;
    const Dimension angle{strAngle, 90, 10}, depth{strDepth, 5 * s, s}, diameter{strDiameter, 15 * s, s},
        sink{strCDSDiameter, 12 * s, s};
    const struct {
      int code;
      std::vector<Dimension> dimensions;
      // Null for the types that carry no mode; the mode is then not looked at.
      ZOVISpecAttrKey* mode;
    } cases[] = {
        {1, {angle}, nullptr},
        {2, {diameter, depth}, nullptr},
        {3, {angle, depth, diameter}, ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode()},
        {4, {diameter, depth, angle, sink}, ZOVKeySetPym::GetKeyHoleCounterDrilledTypemode()},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(scale) + " type " + std::to_string(c.code));
      ZOVISpecObject_var type = part.PartFactory()->CreateHoleType(c.code);
      ASSERT_TRUE(type != NULL_var);
      EXPECT_EQ(c.dimensions, Dimensions(type));
      if (c.mode) {
        EXPECT_EQ(0, Integer(type, c.mode));
      }
    }
    // The simple type and unknown codes have none.
    const int members = container->GetMemberCount();
    // The member count was taken after the four valid types were made, so an equal count
    // afterwards shows that a refused code leaves no object behind in the container.
    for (int code : {0, 5, -1}) EXPECT_TRUE(part.PartFactory()->CreateHoleType(code) == NULL_var) << code;
    EXPECT_EQ(members, container->GetMemberCount());
  }
}

// With the literal parameters asked for, each dimension lives in its "New" attribute, of the
// attribute's magnitude: the type object has no parameter child and nothing under the older keys.
TEST(HoleTypeCreation, LiteralDimensionsLiveInTheirNewAttributes) {
  // Set before the part exists, so that whatever the part and its factory create is made in the
  // literal form.
  ZOVPrtSwitchOverride literal("prt_newlit_hole", 1);
  HolePart part(10);
  struct Literal {
    const char* attribute;
    const char* older;
    // The name is that of the parameter itself, checked apart from the attribute that holds it:
    // the angle sits in strNewAngle but is still called strAngle.
    Dimension dimension;
    int kind;
  };
  const Literal angle{strNewAngle, strAngle, {strAngle, 90, 10}, ZOVVogKindAngle};
  const Literal depth{strNewDepth, strDepth, {strDepth, 5, 1}, ZOVVogKindLength};
  const Literal diameter{strNewDiameter, strDiameter, {strDiameter, 15, 1}, ZOVVogKindLength};
  const Literal sink{"NewCounterSunkDiameter", "CounterSunkDiameter", {strCDSDiameter, 12, 1}, ZOVVogKindLength};
  const struct {
    int code;
    std::vector<Literal> literals;
  } cases[] = {{1, {angle}}, {2, {diameter, depth}}, {3, {angle, depth, diameter}}, {4, {diameter, depth, angle, sink}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ZOVISpecObject_var type = part.PartFactory()->CreateHoleType(c.code);
    ASSERT_TRUE(type != NULL_var);
    // Dimensions sees direct children only, so an empty result means that the values are not
    // stored as parameter objects under the type.
    EXPECT_TRUE(Dimensions(type).empty());
    ZOVISpecAttrAccess_var access(type.get());
    for (const Literal& l : c.literals) {
      SCOPED_TRACE(l.attribute);
      ZOVISpecAttrKey* key = access->GetAttrKey(l.attribute);
      ASSERT_TRUE(key != nullptr && access->HasAttribute(key));
      // The literal is reached through its attribute key, and from there on answers like any
      // parameter: name, stored value, range and type.
      ZOVIVogParm_var parm = ZOVVog_GetParm(access.get(), key, 0);
      ASSERT_TRUE(parm != NULL_var);
      ZOVIParmManipulator_var range = parm->GetManipulator();
      const Dimension made{parm->GetName().ConvertToChar(), ZOVIParmAsStored_var(parm.get())->ValueStored(),
                           range ? range->GetStep() : -1.0};
      EXPECT_EQ(l.dimension, made);
      EXPECT_EQ(l.kind, parm->GetKnowledgeType()->GetTypeKind());
      ZOVISpecAttrKey* older = access->GetAttrKey(l.older);
      // The older key may be unknown, its attribute absent, or present without a value; only a
      // valued one would mean that the dimension is stored twice.
      EXPECT_FALSE(older && access->HasAttribute(older) && access->TestAttributeValue(older));
    }
  }
}

// A counterbored hole drills the same in both storage forms, its dimensions read and written
// through the hole.
TEST(HoleTypeCreation, ACounterboredHoleDrillsTheSameInBothForms) {
  double volumes[2] = {0, 0};
  for (int literal : {0, 1}) {
    SCOPED_TRACE(literal);
    ZOVPrtSwitchOverride form("prt_newlit_hole", literal);
    HolePart part(20);
    // Type 2, diameter 6, depth 12. The counterbore is then sized through the hole's interface and
    // read back, so neither call needs to know the storage form.
    ZOVISpecObject_var hole = part.Hole(10, 10, 2, 6, 12);
    ZOVICounterBoredHole_var bored(hole.get());
    ASSERT_TRUE(bored != NULL_var);
    bored->SetCounterBoredDiameter(10);
    bored->SetCounterBoredDepth(4);
    double d = 0, h = 0;
    bored->GetCounterBoredDiameter(d);
    bored->GetCounterBoredDepth(h);
    EXPECT_DOUBLE_EQ(10, d);
    EXPECT_DOUBLE_EQ(4, h);
    ASSERT_EQ("", UpdateKey(hole));
    // The drill adds only the 8 mm left below the counterbore (12 - 4), so 100 pi + 72 pi = 172 pi
    // is removed and about 7459.65 remains of the cube's 8000.
    volumes[literal] = padfix::Volume(padfix::BodyOut(hole));
    // A flat counterbore 10 x 4 over a drill 6 x 12 from the top (the counterbore within the depth).
    EXPECT_NEAR(8000.0 - kPi * (25.0 * 4 + 9.0 * 8), volumes[literal], 1e-3);
  }
  // Much tighter than the 1e-3 against the formula: the two forms have to lead to the same solid,
  // not just to a close one.
  EXPECT_NEAR(volumes[0], volumes[1], 1e-9);
}

TEST(HoleTypeCreation, ThePartsHoleDefaultsComeFirst) {
  HolePart part(10);
  // With a scale of 1000 a default from the part can be told from a fixed one: the part's 7 stays
  // 7, the fixed 15 becomes 15000.
  ZOVExtremeScaleServices::SetScaleFactor(part.Container(), 1000.0);
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
  ZOVISpecObject_var holder = ZOVIPrtPart_var(container->GetPart().get())->GetAttributeHolder();
  ZOVISpecAttrAccess_var access(holder.get());
  // A valued depth is taken as it stands; an angle without value leaves the fixed one.
  holder->AddAttribute(strHole_CBDepth, tk_double, sp_NEUTRAL);
  access->SetDouble(access->GetAttrKey(strHole_CBDepth), 7.0);
  holder->AddAttribute(strHole_CSAngle, tk_double, sp_NEUTRAL);
  holder->AddAttribute(strHole_CSMode, tk_integer, sp_NEUTRAL);
  access->SetInteger(access->GetAttrKey(strHole_CSMode), 2);
  ZOVISpecObject_var type = part.PartFactory()->CreateHoleType(3);
  // Only the depth's value comes from the part; its step is still the scaled 1000. The diameter
  // has no attribute on the holder and falls back to the fixed value.
  const std::vector<Dimension> expected = {{strAngle, 90, 10}, {strDepth, 7, 1000}, {strDiameter, 15000, 1000}};
  EXPECT_EQ(expected, Dimensions(type));
  EXPECT_EQ(2, Integer(type, ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode()));
  // A countersunk hole made with it sizes its countersink so.
  ZOVExtremeScaleServices::SetScaleFactor(part.Container(), 1.0);
  // The attributes are still on the holder, so this hole's own type object picks up the depth 7
  // and the mode 2, with no call setting them.
  ZOVISpecObject_var hole = part.Hole(5, 5, 3, 4, 8);
  double value = 0;
  int mode = -1;
  ZOVICounterSunkHole_var(hole.get())->GetCounterSunkDepth(value);
  ZOVICounterSunkHole_var(hole.get())->GetCounterSunkMode(mode);
  EXPECT_DOUBLE_EQ(7, value);
  EXPECT_EQ(2, mode);
}

}  // namespace
