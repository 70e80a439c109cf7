// The "paint" step: a feature's values painted onto others of its type change their geometry as
// a feature made with those values would have it; a refused target is left as it is; malformed
// paint steps are refused before anything is built.
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::RunRecipe;
using recipehost::Scratch;

const double kPi = 3.14159265358979323846;

// Keeps the order of the output, so a test can compare the result with the paints it asked for,
// target by target. A run that printed no such line gives an empty vector.
std::vector<std::string> PaintLines(const HostRun& iRun) {
  std::vector<std::string> v;
  // rfind with start position 0 can match only at the beginning of the line, so this is a prefix
  // test; "paint " further along a line doesn't count.
  for (const std::string& l : iRun.OutLines())
    if (l.rfind("paint ", 0) == 0) v.push_back(l);
  return v;
}

// Returns one check step with no comma after it, so callers add "," when another step follows. The
// volume is written with four decimals, finer than the 0.002 tolerance, so rounding the number
// can't decide a check.
std::string Check(const std::string& iFeature, double iVolume) {
  // snprintf cuts the text at 159 characters, and a cut step would no longer be valid JSON. The
  // fixed text takes about 70 of them, which leaves ample room for the short feature names used
  // here.
  char text[160];
  std::snprintf(text, sizeof text, R"({ "check": { "feature": "%s", "volume": %.4f, "tolerance": 0.002 } })",
                iFeature.c_str(), iVolume);
  return text;
}

// The steps go into the array as they are, so the last one must not end with a comma.
std::string Recipe(const std::string& iSteps) { return R"({ "part": "Painted", "steps": [ )" + iSteps + " ] }"; }

// A 60 x 20 x 10 plate of volume 12000. The text ends with a comma, so at least one more step has
// to follow it.
const char* kPlate = R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [60, 20]] } ] },
  { "pad": "Plate", "profile": "S", "length": 10 },)";

// A 40 x 40 x 20 box of volume 32000, its vertical edges 20 long. It ends with a comma like the
// plate.
const char* kBox = R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [40, 40]] } ] },
  { "pad": "Box", "profile": "S", "length": 20 },)";

// A flat hole 10 deep, entered from the plate's top at (iX, 10), so it goes right through kPlate.
// iKeys holds the type and diameters as bare JSON members without a comma at either end; the step
// itself ends with one and can't come last.
std::string Hole(const char* iName, double iX, const std::string& iKeys) {
  // The quotes around the name belong to the raw strings on both sides of iName: the first piece
  // ends with an opening quote, the second begins with the closing one.
  return std::string(R"({ "hole": ")") + iName + R"(", "face": [)" + std::to_string(iX) +
         R"(, 10, 10], "limit": "dimension", "depth": 10, "bottom": "flat", "threaded": false, )" + iKeys + " },";
}

}  // namespace

// Most cases check the volume before the paint as well as after it, so a paint that changes
// nothing can't pass as one that worked.
TEST(RecipePaint, PaintedTargetsTakeTheSourcesGeometry) {
  // A round of radius r along a straight right-angled edge removes r * r * (1 - pi / 4) per unit
  // of length, so over 20 mm radius r takes r * r * round. Radii 5, 2 and 2 take 25 + 4 + 4 = 33
  // rounds, and three of radius 5 take 75. The chordal fillet of 2 has radius 2 / sqrt(2), hence 2
  // rounds.
  const double round = 20 * (1 - kPi / 4);  // a round of radius 1 along a 20 mm edge
  // Expected volumes are the solid less what each feature removes. The counterbore takes 9 * 5 +
  // 16 * 5 = 125 pi, the simple holes 90 pi and 40 pi. A shell of thickness t hollows (40 - 2t) *
  // (40 - 2t) * (20 - t), so 2 gives 36 * 36 * 18 and 3 gives 34 * 34 * 17. The face-face fillets
  // run along 40 mm edges, hence the factor 2. The chamfers cut triangles: 2 * 1 / 2 * 20 = 20 and
  // 1 * 1 / 2 * 20 = 10.
  const struct {
    const char* name;
    std::string steps;
    std::vector<std::string> paints;
  } cases[] = {
      {"fillet radius onto two rounds",
       std::string(kBox) + R"(
         { "fillet": "R5", "objects": [ { "edge": [0, 0, 10] } ], "radius": 5 },
         { "fillet": "R2a", "objects": [ { "edge": [40, 0, 10] } ], "radius": 2 },
         { "fillet": "R2b", "objects": [ { "edge": [40, 40, 10] } ], "radius": 2 },)" +
           Check("R2b", 32000 - 33 * round) + "," +
           R"({ "paint": { "from": "R5", "to": ["R2a", "R2b"], "names": ["Radius"] } },)" + Check("R2b", 32000 - 75 * round),
       {"paint R5 -> R2a painted", "paint R5 -> R2b painted"}},
      {"fillet names offered by the source",
       std::string(kBox) + R"(
         { "fillet": "R5", "objects": [ { "edge": [0, 0, 10] } ], "radius": 5 },
         { "fillet": "R2", "objects": [ { "edge": [40, 0, 10] } ], "radius": 2 },
         { "paint": { "from": "R5", "to": ["R2"] } },)" + Check("R2", 32000 - 50 * round),
       {"paint R5 -> R2 painted"}},
      {"a chordal fillet only onto a chordal one",
       std::string(kBox) + R"(
         { "fillet": "C", "objects": [ { "edge": [0, 0, 10] } ], "chordal": 2 },
         { "fillet": "R2", "objects": [ { "edge": [40, 0, 10] } ], "radius": 2 },
         { "paint": { "from": "C", "to": ["R2"] } },)" + Check("R2", 32000 - 4 * round - 2 * round),
       {"paint C -> R2 refused"}},
      {"counterbore type onto a simple hole and onto a narrower one with its diameter",
       std::string(kPlate) + Hole("CB", 10, R"("type": "counterbored", "diameter": 6, "cb_diameter": 8, "cb_depth": 5)") +
           Hole("S6", 30, R"("type": "simple", "diameter": 6)") + Hole("S4", 50, R"("type": "simple", "diameter": 4)") +
           Check("S4", 12000 - 125 * kPi - 90 * kPi - 40 * kPi) + "," +
           R"({ "paint": { "from": "CB", "to": ["S6"], "names": ["Type"] } },)" +
           Check("S4", 12000 - 250 * kPi - 40 * kPi) + "," +
           R"({ "paint": { "from": "CB", "to": ["S4"], "names": ["Type", "Diameter"] } },)" + Check("S4", 12000 - 375 * kPi),
       {"paint CB -> S6 painted", "paint CB -> S4 painted"}},
      {"inside thickness of another body's shell",
       std::string(kBox) + R"(
         { "shell": "Target", "faces": [ { "face": [20, 20, 20] } ], "inside": 2 },)" + Check("Target", 32000 - 36 * 36 * 18) + "," +
           R"({ "body": "Other" },
         { "sketch": "S2", "plane": "XY", "geometry": [ { "rect": [[100, 0], [140, 40]] } ] },
         { "pad": "Box2", "profile": "S2", "length": 20 },
         { "shell": "Source", "faces": [ { "face": [120, 20, 20] } ], "inside": 3 },
         { "current_body": "PartBody" },
         { "paint": { "from": "Source", "to": ["Target"], "names": ["DefaultInsideThickness"] } },)" +
           Check("Target", 32000 - 34 * 34 * 17),
       {"paint Source -> Target painted"}},
      {"face-face fillet radius",
       std::string(kBox) + R"(
         { "facefillet": "F3", "face1": { "face": [20, 20, 20] }, "face2": { "face": [20, 0, 10] }, "radius": 3 },
         { "facefillet": "F2", "face1": { "face": [20, 20, 20] }, "face2": { "face": [20, 40, 10] }, "radius": 2 },)" +
           Check("F2", 32000 - 2 * 9 * round - 2 * 4 * round) + "," + R"({ "paint": { "from": "F3", "to": ["F2"] } },)" +
           Check("F2", 32000 - 4 * 9 * round),
       {"paint F3 -> F2 painted"}},
      {"chamfer mode and lengths",
       R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 10]] } ] },
         { "pad": "Block", "profile": "S", "length": 5 },
         { "chamfer": "A", "elements": [ { "edge": [10, 0, 5] } ], "mode": "lengths", "length": 2, "length2": 1 },
         { "chamfer": "B", "elements": [ { "edge": [10, 10, 5] } ], "mode": "lengths", "length": 1, "length2": 1 },)" +
           Check("B", 1000 - 20 - 10) + "," + R"({ "paint": { "from": "A", "to": ["B"] } },)" + Check("B", 1000 - 20 - 20),
       {"paint A -> B painted"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Recipe(c.steps));
    // A refused paint is reported in the output but doesn't fail the run, so status 0 is expected
    // for the chordal case too.
    EXPECT_EQ(0, r.status) << r.out << r.err;
    // The last four characters of a check line carry its verdict, and the whole line is printed
    // when they differ.
    for (const std::string& line : recipehost::CheckLines(r)) EXPECT_EQ(": ok", line.substr(line.size() - 4)) << line;
    // Compares the complete list, so a missing, extra or reordered paint line fails as well as a
    // wrong outcome.
    EXPECT_EQ(c.paints, PaintLines(r)) << r.out;
    // Both painted and refused targets must still build, as must the features around them.
    for (const auto& l : recipehost::FeatureLines(r)) EXPECT_EQ("ok", l.status) << l.name << " " << l.key;
  }
}

// A tap of 10 without standard paints onto a hole narrower than 10, not onto one of 10; its depth
// up to the end of its support gives the target the depth of the target's own support.
TEST(RecipePaint, ATapPaintsOntoNarrowerSupportsAndGivesThemTheirOwnDepth) {
  Scratch scratch;
  // Each support point lies on a hole's wall: 34.25 is D8's centre 30 plus its radius 4.25, 15 is
  // D10's 10 + 5, and 54.25 is D85's 50 + 4.25. D8 is 20 deep and D85 only 15, so the depth of 15
  // checked on OnEight can't have been copied from the source's hole. OnTen must keep its own
  // depth 8 and diameter 12, which shows that a refusal leaves no value half painted.
  HostRun r = RunRecipe(scratch, Recipe(R"(
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [60, 20]] } ] },
    { "pad": "Plate", "profile": "S", "length": 20 },
    { "hole": "D10", "face": [10, 10, 20], "diameter": 10, "limit": "dimension", "depth": 20, "threaded": false },
    { "hole": "D8", "face": [30, 10, 20], "diameter": 8.5, "limit": "dimension", "depth": 20, "threaded": false },
    { "hole": "D85", "face": [50, 10, 20], "diameter": 8.5, "limit": "dimension", "depth": 15, "threaded": false },
    { "thread": "Src", "support": { "face": [34.25, 10, 10] }, "limit": { "face": [25, 5, 20] }, "type": "tap",
      "bottom": "support", "standard": "none", "diameter": 10, "pitch": 1.5 },
    { "thread": "OnTen", "support": { "face": [15, 10, 10] }, "limit": { "face": [5, 5, 20] }, "type": "tap",
      "bottom": "dimension", "depth": 8, "standard": "none", "diameter": 12, "pitch": 1.5 },
    { "thread": "OnEight", "support": { "face": [54.25, 10, 10] }, "limit": { "face": [45, 5, 20] }, "type": "tap",
      "bottom": "dimension", "depth": 6, "standard": "none", "diameter": 9, "pitch": 1 },
    { "paint": { "from": "Src", "to": ["OnTen", "OnEight"], "names": ["Thread_Thdepth", "Diameter", "Pitch"] } },
    { "check": { "feature": "OnEight", "values": { "depth": 15, "diameter": 10, "pitch": 1.5 } } },
    { "check": { "feature": "OnTen", "values": { "depth": 8, "diameter": 12 } } })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  // The lines follow the order of "to", and the refusal of the first target doesn't stop the
  // second from being painted. The outer parentheses keep the macro from splitting its arguments
  // at the comma inside the braces.
  EXPECT_EQ((std::vector<std::string>{"paint Src -> OnTen refused", "paint Src -> OnEight painted"}), PaintLines(r));
}

// Painting the second draft's angle from a 5 degree one gives the part of two 5 degree drafts.
TEST(RecipePaint, APaintedDraftAngleGivesThePartOfThatAngle) {
  // Builds the cube with both drafts and returns the volume on T2's line. The angle is passed as
  // text because it is pasted straight into the JSON.
  auto part = [](const char* iSecondAngle, bool iPaint) {
    std::string steps = std::string(R"(
      { "sketch": "C", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
      { "pad": "Cube", "profile": "C", "length": 10 },
      { "draft": "T5", "faces": [ { "face": [5, 0, 5] } ], "angle": 5, "pulling": [0, 0, 1], "neutral": { "face": [5, 5, 0] } },
      { "draft": "T2", "faces": [ { "face": [10, 5, 5] } ], "angle": )") + iSecondAngle +
                        R"(, "pulling": [0, 0, 1], "neutral": { "face": [5, 5, 0] } })";
    // The comma comes first here because the draft step before it ends without one.
    if (iPaint) steps += R"(, { "paint": { "from": "T5", "to": ["T2"] } })";
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Recipe(steps));
    EXPECT_EQ(0, r.status) << r.out << r.err;
    // Looks the feature up by name, so the result doesn't depend on T2 being the last line.
    for (const auto& l : recipehost::FeatureLines(r))
      if (l.name == "T2") return l.volume;
    // An ASSERT macro can't be used in a lambda that returns a value, so the failure is recorded
    // and 0.0 returned; it must be a double for both returns to deduce the same type.
    ADD_FAILURE() << r.out;
    return 0.0;
  };
  // All three parts have a first draft of 5 degrees. They differ only in the second: painted from
  // 10 to 5, made with 5, and left at 10.
  const double painted = part("10", true), made = part("5", false), before = part("10", false);
  EXPECT_NEAR(made, painted, 1e-6);
  // Guards against a paint without effect. The smaller angle cuts a thinner wedge, so the painted
  // part must be the larger one, here by a little over 40.
  EXPECT_GT(painted - before, 1.0);
}

TEST(RecipePaint, MalformedPaintStepsAreRefusedBeforeAnythingIsBuilt) {
  // The box takes steps 1 and 2 and the fillets 3 and 4, so the paint step under test is step 5 in
  // each expected message. Adding a step here would shift that number.
  const std::string fillets = std::string(kBox) + R"(
    { "fillet": "F1", "objects": [ { "edge": [0, 0, 10] } ], "radius": 5 },
    { "fillet": "F2", "objects": [ { "edge": [40, 0, 10] } ], "radius": 2 },)";
  // Where the expected text stops after "step 5 (paint)", only the place of the refusal is pinned,
  // not its wording. Elements are counted from 1 in the messages, so the first name is element 1.
  const struct {
    const char* name;
    std::string step;
    const char* expected;
  } cases[] = {
      {"not an object", R"({ "paint": "F1" })", "step 5 (paint): \"paint\" must be an object"},
      {"no target", R"({ "paint": { "from": "F1" } })", "step 5 (paint): \"paint\" needs \"from\" and \"to\""},
      {"unknown source", R"({ "paint": { "from": "F9", "to": ["F2"] } })", "step 5 (paint)"},
      {"empty targets", R"({ "paint": { "from": "F1", "to": [] } })", "step 5 (paint): \"to\" must be a non-empty array"},
      {"a target that is a sketch", R"({ "paint": { "from": "F1", "to": ["S"] } })", "step 5 (paint)"},
      {"names not an array", R"({ "paint": { "from": "F1", "to": ["F2"], "names": "Radius" } })",
       "step 5 (paint): \"names\" must be an array"},
      {"a name that is no attribute name", R"({ "paint": { "from": "F1", "to": ["F2"], "names": ["../Radius"] } })",
       "step 5 (paint): \"names\" element 1 must be an attribute name"},
      {"another key", R"({ "paint": { "from": "F1", "to": ["F2"], "radius": 3 } })", "step 5 (paint): unknown key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, Recipe(fillets + c.step)), c.expected);
  }
}
