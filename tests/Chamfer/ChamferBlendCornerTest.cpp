// A chamfer given intersection edges of a round's corners: one that knows its initial edge is tested
// through it.
#include <string>

#include "ChamferFixture.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVThrownKey.h"

namespace {

using chamferfix::P;

// A 10 mm cube rounded (2) on its edge x = 10, z = 10, then chamfered (1 x 1) on its edge x = 0, z = 10.
struct RoundedCube : chamferfix::ChamferScene {
  RoundedCube() {
    cube = Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
    round = _part.PartFactory()->CreateSolidFillet(&edge, 0, 2.0, nullptr, ZOVISpecObject_var());
    EXPECT_EQ("", padfix::UpdateFailure(round).key);
    chamfer = Chamfer(Select(round, {{0, 5, 10}}), chamferfix::kLengths, 1, 1);
  }
  ZOVIMfIntersectionEdge_var Corner(const P& iPoint) {
    ZOVISpecObject_var made =
        ZOVMfCreateBRepNearPoint(round, ZOVMathPoint(iPoint.x, iPoint.y, iPoint.z), 1, MfFeaturizeIntersection);
    return ZOVIMfIntersectionEdge_var(made.get());
  }
  ZOVISpecObject_var cube, round, chamfer;
};

// The edge the round shortened is chamferable through its initial edge, and chamfered along its tangent
// chain (it, the round's end arc and the side edge); with that initial edge broken it is refused, and
// so is the tangent line of the round, which is not sharp.
TEST(ChamferBlendCorner, ACornerEdgeIsChamferableThroughItsInitialEdge) {
  double alone = 0;
  {
    RoundedCube s;
    alone = s.Volume(s.chamfer);
    ASSERT_NEAR(padfix::Volume(padfix::BodyOut(s.round)) - 5.0, alone, 1e-6);
  }
  const double chain = 8.0 + 8.0 + chamferfix::kPi;
  const struct {
    const char* what;
    P at;
    bool broken;
    std::string key;
  } cases[] = {
      {"shortened edge", {4, 0, 10}, false, ""},
      {"shortened edge, its initial edge broken", {4, 0, 10}, true, "PrtFilletInp1"},
      {"tangent line", {8, 5, 10}, false, "PrtFilletInp1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RoundedCube s;
    ZOVIMfIntersectionEdge_var corner = s.Corner(c.at);
    ASSERT_TRUE(corner != NULL_var);
    if (c.broken) {
      ZOVISpecObject_var initial;
      ASSERT_EQ(S_OK, GetIntersectionEdgeInit(corner, initial));
      ASSERT_EQ(S_OK, ZOVIMfBRep_var(initial.get())->SetSelection(s.cube.get(), ZOVUnicodeString("#999:Nothing()")));
    }
    ZOVListValZOVISpecObject_var more;
    more.Append(ZOVISpecObject_var(corner.get()));
    EXPECT_EQ(c.key, ThrownKey([&] { s.Edit(s.chamfer)->AddElements(more); }));
    if (!c.key.empty()) continue;
    // Half of a unit square along the chain, less what the chamfers share at the cube's corner.
    const double removed = alone - s.Volume(s.chamfer);
    EXPECT_GT(removed, chain / 2 - 1.0);
    EXPECT_LT(removed, chain / 2);
  }
}

}  // namespace
