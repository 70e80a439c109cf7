// A chamfer given intersection edges of a round's corners: one that knows its initial edge is tested
// through it.
#include <string>

#include "ChamferFixture.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVThrownKey.h"

namespace {

using chamferfix::P;

class ChamferBlendCorner : public chamferfix::ChamferPart {
 protected:
  // A 10 mm cube rounded (2) on its edge x = 10, z = 10.
  void SetUp() override {
    _cube = Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = Select(_cube, {{10, 5, 10}});
    _round = _part.PartFactory()->CreateSolidFillet(&edge, 0, 2.0, nullptr, ZOVISpecObject_var());
    ASSERT_EQ("", padfix::UpdateFailure(_round).key);
  }
  ZOVISpecObject_var Corner(const P& iPoint) {
    return ZOVMfCreateBRepNearPoint(_round, ZOVMathPoint(iPoint.x, iPoint.y, iPoint.z), 1, MfFeaturizeIntersection);
  }
  ZOVISpecObject_var _cube, _round;
};

// The edge the round shortened is chamferable through the cube's edge it comes from, and chamfered
// along its tangent chain (it, the round's end arc and the side edge); the tangent line of the round,
// through the rounded edge of the cube, is accepted too; with that initial edge broken it is refused.
TEST_F(ChamferBlendCorner, ACornerEdgeIsChamferableThroughItsInitialEdge) {
  ZOVISpecObject_var plain = Chamfer(Select(_round, {{0, 5, 10}}), chamferfix::kLengths, 1, 1);
  const double alone = Volume(plain);
  ASSERT_NEAR(padfix::Volume(padfix::BodyOut(_round)) - 5.0, alone, 1e-6);
  const double chain = 8.0 + 8.0 + chamferfix::kPi;
  const struct {
    const char* what;
    P at;
    bool broken;
    std::string key;
  } cases[] = {
      {"shortened edge", {4, 0, 10}, false, ""},
      {"shortened edge, its initial edge broken", {4, 0, 10}, true, "PrtFilletInp1"},
      {"tangent line", {8, 5, 10}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVISpecObject_var chamfer = Chamfer(Select(_round, {{0, 5, 10}}), chamferfix::kLengths, 1, 1);
    ZOVIMfIntersectionEdge_var corner(Corner(c.at).get());
    ASSERT_TRUE(corner != NULL_var);
    if (c.broken) {
      ZOVISpecObject_var initial;
      ASSERT_EQ(S_OK, GetIntersectionEdgeInit(corner, initial));
      ASSERT_EQ(S_OK, ZOVIMfBRep_var(initial.get())->SetSelection(_cube.get(), ZOVUnicodeString("#999:Nothing()")));
    }
    ZOVListValZOVISpecObject_var more;
    more.Append(ZOVISpecObject_var(corner.get()));
    EXPECT_EQ(c.key, ThrownKey([&] { Edit(chamfer)->AddElements(more); }));
    if (c.broken || c.at.x != 4) continue;
    // Half of a unit square along the chain, less what the chamfers share at the cube's corner.
    const double removed = alone - Volume(chamfer);
    EXPECT_GT(removed, chain / 2 - 1.0);
    EXPECT_LT(removed, chain / 2);
  }
}

}  // namespace
