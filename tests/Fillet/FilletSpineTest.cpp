// A variable edge fillet of bitangency 1 rolls along its spine: the spine is cleaned into one curve
// first (from level 11), a spine that cannot become one fails "PrtInt3", and none at all too.
#include "FilletFixture.h"
#include "ZOVISketch.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// A sketch on the plane z = 10 of the polyline through the points (x, y); closed by a half circle
// back to its first point when asked.
ZOVISpecObject_var Spine(filletfix::FilletScene& ioScene, const std::vector<std::pair<double, double>>& iPoints,
                         bool iClosedByArc = false) {
  ZOVISketch_var s = ioScene._part.Sketch(ZOVMathPoint(0, 0, 10));
  for (size_t i = 1; i < iPoints.size(); ++i)
    padfix::Line(s, iPoints[i - 1].first, iPoints[i - 1].second, iPoints[i].first, iPoints[i].second);
  if (iClosedByArc) {
    const double centre[2] = {10, 5};  // the line x = 10 from y = 10 to y = 0: the arc bulges to x = 5
    padfix::Draw(s)->CreateCircle(centre, 5, 90, 270);
  }
  ZOVISpecObject_var spine(s.get());
  EXPECT_EQ(0, spine->Update(NULL_var));
  return spine;
}

}  // namespace

TEST(FilletSpine, TheSpineIsCleanedIntoOneCurveOrTheBuildFails) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> spine;
    int level;
    const char* key;
    bool closedByArc;
  };
  const Case cases[] = {
      {"one line along the edge", {{10, 0}, {10, 10}}, 200, "", false},
      {"two lines in one run, joined", {{10, 0}, {10, 4}, {10, 10}}, 200, "", false},
      {"a bent line: no one curve", {{10, 0}, {10, 10}, {0, 10}}, 200, "PrtInt3", false},
      {"the bent line below level 11, taken as it is", {{10, 0}, {10, 10}, {0, 10}}, 10, "", false},
      {"no spine", {}, 200, "PrtInt3", false},
      {"a line closed by an arc: one loop of two edges, taken", {{10, 10}, {10, 0}}, 200, "", true},
      {"a closed triangle: three edges", {{10, 0}, {10, 10}, {5, 5}, {10, 0}}, 200, "PrtInt3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
    EXPECT_EQ(S_OK, s.Edit(fillet)->SetBitangencyType(1));
    if (!c.spine.empty()) {
      EXPECT_EQ(S_OK, s.Edit(fillet)->SetSpine(Spine(s, c.spine, c.closedByArc)));
    }
    padfix::Failure f = padfix::UpdateFailure(fillet);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_EQ(c.key, f.key);
    if (*c.key) continue;
    // The ball rolls as without spine (the modeller lists the spine as not honoured).
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(1000 - filletfix::LinearRemoved(10, 1, 3), padfix::Volume(body), 0.01);
  }
}
