// Holes of the five types cut into blocks: the volume removed, the result's validity and faces.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVHoleFixture.h"
#include "ZOVIPrtHole.h"
#include "ZOVPrtLimitTypes.h"

using namespace holefix;

namespace {

// Volume of a cone cut off between radii r1 and r2 over height h; with equal radii it reduces to a
// cylinder. The tapered case passes 3 and 3 + 8 * tan(5 degrees), about 3.7, since the taper of 10
// degrees is the full angle.
double Frustum(double h, double r1, double r2) { return kPi * h / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2); }

TEST(HoleGeometry, EachTypeRemovesItsRevolvedProfile) {
  const double r = 3.0;
  // The tip is a cone of radius r and height r / tan(59 degrees), 59 being half of the 118 set on
  // the limit.
  const double vTip = kPi * r * r * r / (3.0 * std::tan(59.0 * kPi / 180.0));
  const struct Case {
    const char* name;
    double side;  // the block's size
    int type;
    double depth;
    std::function<void(const ZOVISpecObject_var&)> set;
    double removed;
    // Counts the block's own six faces too: a through hole adds its wall and gives 7.
    int faces;
  } cases[] = {
      {"through", 10, 0, 10, [](const ZOVISpecObject_var&) {}, 90 * kPi, 7},
      {"counterbored 8 x 5", 10, 2, 10,
       [](const ZOVISpecObject_var& h) {
         // Radius 4 over the first 5 mm removes 80 pi, radius 3 over the other 5 removes 45 pi.
         // The two walls and the ring between them make 9 faces.
         ZOVICounterBoredHole_var cb(h.get());
         cb->SetCounterBoredDiameter(8);
         cb->SetCounterBoredDepth(5);
       },
       125 * kPi, 9},
      {"countersunk 9 at 90", 10, 3, 10,
       [](const ZOVISpecObject_var& h) {
         // At 90 degrees the cone narrows from 4.5 to 3 in 1.5 mm: 21.375 pi, plus 76.5 pi for the
         // 8.5 mm of drill below, about 307.483.
         ZOVICounterSunkHole_var cs(h.get());
         cs->SetCounterSunkMode(2);
         cs->SetCounterSunkDiameter(9.0);
         cs->SetCounterSunkAngle(90);
       },
       1000 - 692.517, 8},
      {"blind with a 118 degree V", 10, 0, 5,
       [](const ZOVISpecObject_var& h) {
         H(h)->SetBottomType(1);
         Limit(h)->SetBottomAngle(118);
       },
       45 * kPi + vTip, 8},
      {"tapered 10 degrees", 10, 1, 8, [](const ZOVISpecObject_var& h) { ZOVITaperedHole_var(h.get())->SetTaperedAngle(10); },
       Frustum(8, 3, 3 + 8 * std::tan(5 * kPi / 180)), 8},
      {"counterdrilled 10 x 4 at 90", 20, 4, 12,
       [](const ZOVISpecObject_var& h) {
         // 100 pi for the wide part, 98/3 pi for the cone from 5 to 3 over 2 mm, and 54 pi for the
         // last 6 mm.
         ZOVICounterDrilledHole_var cd(h.get());
         cd->SetCounterDrilledDiameter(10);
         cd->SetCounterDrilledDepth(4);
         cd->SetCounterDrilledAngle(90);
       },
       186.0 * kPi + 2.0 * kPi / 3.0, 10},
      {"counterdrilled with a countersink of 8", 20, 4, 12,
       [](const ZOVISpecObject_var& h) {
         // The cone now starts at radius 4, so it is 1 mm high and leaves a flat ring out to 5,
         // the eleventh face. The drill part grows to 7 mm, or 63 pi.
         ZOVICounterDrilledHole_var cd(h.get());
         cd->SetCounterDrilledDiameter(10);
         cd->SetCounterDrilledDepth(4);
         cd->SetCounterDrilledAngle(90);
         ZOVIPrtCDSHoleManagement_var(h.get())->SetCounterDrilledMode(1);
         ZOVIPrtCDSHoleManagement_var(h.get())->SetCounterDrilledSinkDiameter(8);
       },
       163.0 * kPi + 37.0 * kPi / 3.0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(c.side);
    ZOVISpecObject_var hole = part.Hole(c.side / 2, c.side / 2);
    ASSERT_TRUE(hole != NULL_var);
    ASSERT_EQ(S_OK, H(hole)->SetType(c.type));
    H(hole)->SetDiameter(2 * r);
    Limit(hole)->SetLength(c.depth);
    c.set(hole);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    ZOVBody* out = padfix::BodyOut(hole);
    // The countersunk volume is written to three decimals, about 0.0004 off, so a much tighter
    // tolerance would fail that case.
    EXPECT_NEAR(c.removed, Removed(part, hole), 1e-3);
    EXPECT_TRUE(padfix::IsValidSolid(out));
    EXPECT_EQ(c.faces, padfix::Faces(out));
    int type = -1;
    H(hole)->GetType(type);
    EXPECT_EQ(c.type, type);
  }
}

// A tapered hole up to the last face: with the build's top-radius flag its wall stays at the
// drill's radius, without it the top rim widens by the taper.
TEST(HoleGeometry, ATaperedHoleUpToTheLastFaceKeepsItsTopRimWhenTheFlagSaysSo) {
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 1, 6, 10);
    ZOVITaperedHole_var(hole.get())->SetTaperedAngle(10);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToLast, NULL_var));
    ZOVIPrtHole_var(hole.get())->SetTopRadiusFlag(flag);
    EXPECT_EQ(flag, ZOVIPrtHole_var(hole.get())->GetTopRadiusFlag());
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
    // With the flag the volume is that of a plain cylinder, 9 * 10 * pi. Without it the rim
    // reaches about 3.87 and the volume about 119 pi, well past the lower bound.
    if (flag)
      EXPECT_NEAR(90 * kPi, Removed(part, hole), 1e-3);
    else
      EXPECT_GT(Removed(part, hole), 90 * kPi + 1.0);
  }
}

}  // namespace
