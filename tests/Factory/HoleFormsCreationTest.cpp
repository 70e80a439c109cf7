// The hole forms of the two factories: the private ones make holes of context 5, neither placed in
// the body's procedural view nor given a top limit.
#include <gtest/gtest.h>

#include <functional>

#include "FactoryFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVIPrtSimpleLimit.h"

namespace {

using holefix::HolePart;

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

}  // namespace
