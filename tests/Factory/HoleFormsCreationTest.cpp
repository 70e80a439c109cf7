// The hole forms of the two factories: the private ones make holes of context 5, neither placed in
// the body's procedural view nor given a top limit.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "FactoryFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtHole.h"
#include "ZOVPrtFHole.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVISketch.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVPrtStartUpNames.h"

namespace {

using holefix::H;
using holefix::HolePart;
using holefix::Limit;

int EndLimitType(const ZOVISpecObject_var& iHole) {
  ZOVIPrtSimpleLimit_var limit(factoryfix::Under(iHole, ZOVKeySetPym::GetKeyHoleEndLimit()).get());
  return limit ? limit->GetLimitType() : -1;
}

TEST(HoleForms, PrivateHolesAreOfContextFiveAndStayOutOfTheBody) {
  struct Case {
    const char* form;
    std::function<ZOVISpecObject_var(HolePart&)> make;
    bool isPrivate;
  };
  const Case cases[] = {
      {"public point on support",
       [](HolePart& p) { return p.PartFactory()->CreateHole(ZOVMathPoint(5, 5, 10), p.Face(5, 5, 10), NULL_var, 0); },
       false},
      {"private point on support",
       [](HolePart& p) {
         return factoryfix::PrivateFactory(p)->CreateHole(ZOVMathPoint(5, 5, 10), p.Face(5, 5, 10), NULL_var, 0);
       },
       true},
      {"private support only",
       [](HolePart& p) { return factoryfix::PrivateFactory(p)->CreateHole(p.Face(5, 5, 10), NULL_var); }, true},
      {"private references",
       [](HolePart& p) {
         return factoryfix::PrivateFactory(p)->CreateHole(ZOVMathPoint(5, 5, 10),
                                                          ZOVMfCreateBRepNearPoint(p.block, ZOVMathPoint(0, 5, 10), 1),
                                                          NULL_var, p.Face(5, 5, 10), NULL_var);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    HolePart part(10);
    ZOVISpecObject_var hole = c.make(part);
    ASSERT_TRUE(hole != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(strHole), hole->GetType());
    EXPECT_EQ(c.isPrivate ? 5 : 0,
              ZOVISpecAttrAccess_var(hole.get())->GetInteger(ZOVKeySetPym::GetKeyHoleContext()));
    EXPECT_EQ(!c.isPrivate, hole->GetFather() != NULL_var);
    if (c.isPrivate) {
      EXPECT_EQ(0, EndLimitType(hole));
    }
  }
}

// The part's attribute holder, where the hole defaults are kept.
ZOVISpecAttrAccess_var Holder(HolePart& iPart) {
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(iPart.Container()));
  ZOVIPrtPart_var part(container->GetPart().get());
  return ZOVISpecAttrAccess_var(part->GetAttributeHolder().get());
}

void Keep(HolePart& iPart, const char* iName, double iValue) {
  ZOVISpecAttrAccess_var holder = Holder(iPart);
  ZOVISpecObject_var(holder.get())->AddAttribute(iName, tk_double, sp_NEUTRAL);
  holder->SetDouble(holder->GetAttrKey(iName), iValue);
}

void Keep(HolePart& iPart, const char* iName, int iValue) {
  ZOVISpecAttrAccess_var holder = Holder(iPart);
  ZOVISpecObject_var(holder.get())->AddAttribute(iName, tk_integer, sp_NEUTRAL);
  holder->SetInteger(holder->GetAttrKey(iName), iValue);
}

TEST(HoleForms, ANewHoleStartsFromTheDefaultsThePartKeeps) {
  // What the part keeps (negative: nothing kept) and what the hole gets.
  struct Case {
    const char* what;
    double depth, threadDepth;
    int bottom, limit;
    double length, holeThreadDepth;
    int limitType, bottomType;
  };
  const Case cases[] = {
      {"nothing kept", -1, -1, -1, -1, 10, 10, 0, 0},
      {"a depth without thread depth", 5, -1, -1, -1, 5, 10, 0, 0},
      {"a depth and a deeper thread", 5, 8, -1, -1, 5, 5, 0, 0},
      {"a shallower thread", 6, 4, -1, -1, 6, 4, 0, 0},
      {"no depth", 0, -1, -1, -1, 10, 10, 0, 0},
      {"a trimmed bottom on a depth", -1, -1, 2, -1, 10, 10, 0, 0},
      {"a trimmed bottom up to the next face", -1, -1, 2, 1, 10, 10, 1, 2},
      {"a V bottom", -1, -1, 1, -1, 10, 10, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HolePart part(20);
    if (c.depth >= 0) Keep(part, strHole_Depth, c.depth);
    if (c.threadDepth >= 0) Keep(part, strHole_THDepth, c.threadDepth);
    if (c.bottom >= 0) Keep(part, strHole_BottomType, c.bottom);
    if (c.limit >= 0) Keep(part, strHole_LimitType, c.limit);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), part.Face(10, 10, 20), NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    double threadDepth = -1;
    int bottom = -1;
    H(hole)->GetThreadDepth(threadDepth);
    H(hole)->GetBottomType(bottom);
    EXPECT_DOUBLE_EQ(c.length, Limit(hole)->GetLength());
    EXPECT_DOUBLE_EQ(c.holeThreadDepth, threadDepth);
    EXPECT_EQ(c.limitType, Limit(hole)->GetLimitType());
    EXPECT_EQ(c.bottomType, bottom);
  }
}

// The centre of the hole's position sketch.
ZOVMathPoint SketchOrigin(const ZOVISpecObject_var& iHole) {
  ZOVISketch_var sketch(factoryfix::Under(iHole, ZOVKeySetPym::GetKeyHoleSketch()).get());
  ZOVMathPoint origin;
  ZOVMathDirection u, v;
  sketch->GetAbsoluteAxis(origin, u, v);
  return origin;
}

TEST(HoleForms, AHoleOnADiscFaceOfTwoHalfCirclesIsCentredOnIt) {
  struct Case {
    const char* face;
    std::vector<std::pair<double, double>> arcs;  // start and end angles, radius 5 around (30, 30)
    double radius;
    bool centred;
  };
  const Case cases[] = {
      {"two half circles", {{0, 180}, {180, 360}}, 5, true},
      {"one full circle", {{0, 360}}, 5, false},
      {"three arcs", {{0, 120}, {120, 240}, {240, 360}}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    HolePart part(10);
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 0));
    const double centre[2] = {30, 30};
    for (const auto& arc : c.arcs) padfix::Draw(disc)->CreateCircle(centre, c.radius, arc.first, arc.second);
    ZOVISpecObject_var post = part.Pad(disc, 4);
    post->Update(NULL_var);
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(31, 30, 4), 2);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(31, 29, 4), top, NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    const ZOVMathPoint at = SketchOrigin(hole);
    EXPECT_NEAR(c.centred ? 30 : 31, at.GetX(), 1e-6);
    EXPECT_NEAR(c.centred ? 30 : 29, at.GetY(), 1e-6);
    EXPECT_NEAR(4, at.GetZ(), 1e-6);
  }
}


// A creation object keeps the top element a form gave it for the forms it runs later; an object
// never given one starts its holes at the body before them.
TEST(HoleForms, ATopElementStaysForTheLaterFormsOfTheSameObject) {
  HolePart part(20);
  ZOVISpecObject_var top;
  ASSERT_EQ(S_OK, part.Sketch(ZOVMathPoint(0, 0, 15))->GetPlaneElement(top));
  const ZOVIContainer_var container(factoryfix::ContainerOf(part));
  auto topOf = [](const ZOVISpecObject_var& iHole, ZOVISpecObject_var& oElement) {
    int type = -1;
    ZOVIPrtHole_var(iHole.get())->GetEndLimitElement(type, oElement);
    return type;
  };
  ZOVPrtFHole creation;
  const ZOVISpecObject_var first =
      creation.CreateHole(container, ZOVMathPoint(5, 5, 20), part.Face(5, 5, 20), NULL_var, 0, top.get());
  const ZOVISpecObject_var later = creation.CreateHole(container, part.Face(5, 5, 20), NULL_var);
  const ZOVISpecObject_var other = ZOVPrtFHole().CreateHole(container, ZOVMathPoint(15, 15, 20), part.Face(15, 15, 20),
                                                            NULL_var, 0);
  ASSERT_TRUE(first != NULL_var && later != NULL_var && other != NULL_var);
  for (const ZOVISpecObject_var& hole : {first, later}) {
    ZOVISpecObject_var element;
    EXPECT_EQ(ZOVPrtLimitUntil, topOf(hole, element));
    EXPECT_TRUE(element.get() == top.get());
  }
  ZOVISpecObject_var element;
  EXPECT_EQ(1, topOf(other, element));
}

}  // namespace
