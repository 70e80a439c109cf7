// The "fillet" step on a 10 mm cube: a radius too large fails its line and keeps the part until a
// set mends it; a face selection rounds its edges as they would be rounded one by one.
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::LineOf;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

const double kPi = 3.14159265358979323846;
// Cross-section taken off by a round of radius r on a right-angled edge.
double A(double r) { return r * r * (1.0 - kPi / 4.0); }

}  // namespace

TEST(RecipeFillet, ARadiusTooLargeFailsItsLineAndASetMendsIt) {
  const std::string fillet = R"({ "fillet": "F", "objects": [ { "edge": [5, 0, 10] } ], "radius": 11 })";
  {
    Scratch scratch;
    HostRun r = RunRecipe(scratch, OnCube(fillet));
    EXPECT_EQ(0, r.status) << r.out << r.err;
    recipehost::FeatureLine line = LineOf(r, "F");
    EXPECT_EQ("failed", line.status) << r.out;
    EXPECT_EQ("TopOpInFilletNotMade", line.key) << r.out;
    EXPECT_NEAR(1000, LineOf(r, "P").volume, 1e-6) << r.out;
  }
  Scratch scratch;
  HostRun r = RunRecipe(scratch, OnCube(fillet + R"(, { "set": { "feature": "F", "radius": 2 } }, { "update": true })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  recipehost::FeatureLine line = LineOf(r, "F");
  EXPECT_EQ("ok", line.status) << r.out;
  EXPECT_NEAR(1000 - 10 * A(2), line.volume, 1e-3) << r.out;
  EXPECT_EQ(7, line.faces);
}

TEST(RecipeFillet, AFaceRoundsItsEdgesAsTheEdgesThemselves) {
  Scratch byFace, byEdges;
  HostRun f = RunRecipe(byFace, OnCube(R"({ "fillet": "F", "objects": [ { "face": [5, 5, 10] } ], "radius": 1 })"));
  HostRun e = RunRecipe(byEdges, OnCube(R"({ "fillet": "F", "objects": [ { "edge": [5, 0, 10] }, { "edge": [10, 5, 10] },
      { "edge": [5, 10, 10] }, { "edge": [0, 5, 10] } ], "radius": 1 })"));
  ASSERT_EQ(0, f.status) << f.out << f.err;
  ASSERT_EQ(0, e.status) << e.out << e.err;
  recipehost::FeatureLine face = LineOf(f, "F"), edges = LineOf(e, "F");
  EXPECT_EQ("ok", face.status) << f.out;
  EXPECT_EQ("ok", edges.status) << e.out;
  EXPECT_NEAR(edges.volume, face.volume, 1e-6);
  // The four rounds, less what their mitres at the corners leave (under r^3 a corner).
  EXPECT_GT(face.volume, 1000 - 40 * A(1));
  EXPECT_LT(face.volume, 1000 - 40 * A(1) + 4);
  EXPECT_EQ(10, face.faces);
  EXPECT_EQ(edges.faces, face.faces);
}

TEST(RecipeFillet, ATangentChainIsRoundedWhole) {
  // The three edges at a corner: all given, or one and the others by a set, the same corner.
  Scratch scratch;
  HostRun r = RunRecipe(scratch, OnCube(R"({ "fillet": "F", "objects": [ { "edge": [5, 0, 10] } ], "radius": 2 },
    { "set": { "feature": "F", "add": [ { "edge": [0, 5, 10] }, { "edge": [0, 0, 5] } ] } }, { "update": true })"));
  ASSERT_EQ(0, r.status) << r.out << r.err;
  recipehost::FeatureLine line = LineOf(r, "F");
  EXPECT_EQ("ok", line.status) << r.out;
  EXPECT_NEAR(1000 - 24 * A(2) - 8 * (1 - kPi / 6), line.volume, 1e-3);
  EXPECT_EQ(10, line.faces);
}

TEST(RecipeFillet, NoObjectsFailsItsLineAndKeepsThePart) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, OnCube(R"({ "fillet": "F", "objects": [], "radius": 2 })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  recipehost::FeatureLine line = LineOf(r, "F");
  EXPECT_EQ("failed", line.status) << r.out;
  EXPECT_EQ("PrtInp1", line.key) << r.out;
  EXPECT_NEAR(1000, LineOf(r, "P").volume, 1e-6) << r.out;
}
