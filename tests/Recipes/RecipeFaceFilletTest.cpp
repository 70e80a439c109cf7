// The "facefillet" and "tritangent" steps: malformed steps refused before anything is built, a
// refused support failing its line while the features after it build, a set changing the radius.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::LineOf;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

// Enters r^2 * (1 - kPi / 4), the cross-section that a round of radius r takes off a right-angled
// edge.
const double kPi = 3.14159265358979323846;

}  // namespace

TEST(RecipeFaceFillet, MalformedStepsAreRefused) {
  // Several steps leave out a support and are still refused for another key: a missing support is
  // not malformed, it fails the feature when it is built, as a later test shows. In the set cases
  // the first step is valid and the mistake lies in the set, which accepts only keys that fit the
  // kind of its feature: no "face1" on an automatic fillet, no "remove" on a face-face fillet.
  const struct {
    const char* name;
    std::string step;
    const char* expected;
  } cases[] = {
      {"no radius", R"({ "facefillet": "F", "face1": { "face": [5, 5, 10] }, "face2": { "face": [5, 0, 5] } })",
       "step 3 (facefillet): \"radius\" is missing"},
      {"radius zero", R"({ "facefillet": "F", "face1": { "face": [5, 5, 10] }, "radius": 0 })",
       "step 3 (facefillet): \"radius\" must be above 0"},
      {"a support of two faces",
       R"({ "facefillet": "F", "face1": [ { "face": [5, 5, 10] }, { "face": [5, 0, 5] } ], "radius": 1 })",
       "step 3 (facefillet): \"face1\" must hold one face"},
      {"a support that is no face", R"({ "facefillet": "F", "face1": [5, 5, 10], "radius": 1 })",
       "step 3 (facefillet): \"face1\" must hold one face"},
      {"a hold curve that is no sketch", R"({ "facefillet": "F", "hold_curve": "P", "radius": 1 })",
       "step 3 (facefillet): \"hold_curve\" \"P\" is a pad, not a sketch"},
      {"a near point of two numbers", R"({ "facefillet": "F", "near": [1, 2], "radius": 1 })",
       "step 3 (facefillet): \"near\""},
      {"a tritangent radius", R"({ "tritangent": "F", "radius": 1 })", "unknown key \"radius\""},
      {"an automatic fillet without round radius", R"({ "autofillet": "F", "radius": 1 })",
       "step 3 (autofillet): \"round_radius\" is missing"},
      {"an automatic fillet of a negative radius", R"({ "autofillet": "F", "radius": -1, "round_radius": 1 })",
       "step 3 (autofillet): \"radius\" must be above 0"},
      {"a set of an automatic fillet's round radius at 0",
       R"({ "autofillet": "F", "radius": 2, "round_radius": 1 }, { "set": { "feature": "F", "round_radius": 0 } })",
       "\"round_radius\" must be above 0"},
      {"a set of an automatic fillet's face",
       R"({ "autofillet": "F", "radius": 2, "round_radius": 1 }, { "set": { "feature": "F", "face1": { "face": [5, 5, 10] } } })",
       "\"face1\""},
      {"a set of a face-face fillet's removed face",
       R"({ "facefillet": "F", "radius": 1 }, { "set": { "feature": "F", "remove": { "face": [5, 5, 10] } } })",
       "\"remove\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

TEST(RecipeFaceFillet, ARepeatedSupportFailsItsLineAndTheNextFeaturesBuild) {
  Scratch scratch;
  // Both points of F lie on the top face z = 10, so its two supports are one face. G rounds
  // between the top and the face y = 0, and its radius is then set from 2 to 3.
  HostRun r = RunRecipe(scratch, OnCube(R"({ "facefillet": "F", "face1": { "face": [5, 5, 10] },
      "face2": { "face": [4, 4, 10] }, "radius": 2 },
    { "facefillet": "G", "face1": { "face": [5, 5, 10] }, "face2": { "face": [5, 0, 5] }, "radius": 2 },
    { "set": { "feature": "G", "radius": 3 } }, { "update": true })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  recipehost::FeatureLine f = LineOf(r, "F"), g = LineOf(r, "G");
  EXPECT_EQ("failed", f.status) << r.out;
  EXPECT_EQ("PrtFilletInp12", f.key) << r.out;
  EXPECT_EQ("ok", g.status) << r.out;
  // Radius 3 along the 10 long edge takes off 10 * 9 * (1 - pi/4) = 19.314, leaving 980.686. Had
  // the set been lost, radius 2 would leave 991.416. The round adds one face to the cube's six.
  EXPECT_NEAR(1000 - 10 * 9 * (1 - kPi / 4), g.volume, 1e-3) << r.out;
  EXPECT_EQ(7, g.faces);
}

TEST(RecipeFaceFillet, AMissingSupportFailsTheFeatureWithPrtInp1) {
  Scratch scratch;
  // Only the opposite sides x = 0 and x = 10 are given, without the third face a tritangent fillet
  // needs. The step is well formed, so the run exits with 0 and the lack shows in the feature's
  // line.
  HostRun r = RunRecipe(scratch, OnCube(R"({ "tritangent": "T", "face1": { "face": [0, 5, 5] },
      "face2": { "face": [10, 5, 5] } })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  recipehost::FeatureLine t = LineOf(r, "T");
  EXPECT_EQ("failed", t.status) << r.out;
  EXPECT_EQ("PrtInp1", t.key) << r.out;
  // The pad before the failed feature must still have its full volume.
  EXPECT_NEAR(1000, LineOf(r, "P").volume, 1e-6);
}

TEST(RecipeFaceFillet, AHoldCurveIsLaidDownOnASupportAndHoldsTheRoundOrFailsItsLine) {
  struct Case {
    const char* name;
    double z;  // the plane of the hold curve
    // An empty key marks the case that must succeed; the expectations below branch on its first
    // character.
    const char* key;
  };
  // On the top face, 1 from the edge: the round of radius 1 touches the top face on the curve.
  const Case cases[] = {{"on the top face", 10, ""}, {"on neither support", 4, "PrtFilletInp22"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    const std::string z = std::to_string(c.z);
    // The curve runs at y = 1, parallel to the edge y = 0, z = 10. At z = 4 it lies inside the
    // cube and on neither support. The same sketch serves as hold curve and as spine.
    HostRun r = RunRecipe(scratch, OnCube(R"({ "sketch": "C", "plane": { "origin": [0, 0, )" + z +
                                          R"(], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
        "geometry": [ { "line": [[0, 1], [10, 1]] } ] },
      { "facefillet": "F", "face1": { "face": [5, 5, 10] }, "face2": { "face": [5, 0, 5] }, "radius": 2,
        "hold_curve": "C", "spine": "C" })"));
    EXPECT_EQ(0, r.status) << r.out << r.err;
    recipehost::FeatureLine f = LineOf(r, "F");
    EXPECT_EQ(*c.key ? "failed" : "ok", f.status) << r.out;
    EXPECT_EQ(c.key, f.key) << r.out;
    EXPECT_NEAR(1000, LineOf(r, "P").volume, 1e-6);
    // The curve overrides the step's "radius": 2. A round of radius 1 takes off 10 * (1 - pi/4) =
    // 2.146, while radius 2 would take 8.584, far outside the tolerance.
    if (!*c.key) {
      EXPECT_NEAR(1000 - 10 * (1 - kPi / 4), f.volume, 1e-3) << r.out;
    }
  }
}
