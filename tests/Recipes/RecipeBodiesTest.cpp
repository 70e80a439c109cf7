// pymhost run on recipes of several bodies: booleans of two cubes, the trim's face lists, the
// close surface, deactivation, and checks of a body.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::FeatureLine;
using recipehost::HostRun;
using recipehost::RunRecipe;
using recipehost::Scratch;

// A = [0,10]^3 in PartBody, B = A + (5,5,5) in the body "B" (of that polarity), PartBody current.
std::string TwoCubes(const std::string& iPolarity = "") {
  // The fragment has no comma at either end, so callers continue with ", { ... }" before passing
  // it to Steps. SB lies at z = 5 and is padded by 10, so the second cube spans z 5 to 15 and the
  // two share [5,10]^3. An empty iPolarity leaves the "polarity" key out altogether. The closing
  // current_body step puts the steps that follow into PartBody and not into "B", their tool.
  return R"({ "sketch": "SA", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
    { "pad": "A", "profile": "SA", "length": 10 },
    { "body": "B")" + (iPolarity.empty() ? std::string() : R"(, "polarity": ")" + iPolarity + "\"") + R"( },
    { "sketch": "SB", "plane": { "origin": [0, 0, 5], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "rect": [[5, 5], [15, 15]] } ] },
    { "pad": "PB", "profile": "SB", "length": 10 },
    { "current_body": "PartBody" })";
}
std::string Steps(const std::string& iSteps) { return R"({ "steps": [ )" + iSteps + " ] }"; }

// Gives the first line of that name, or null. The pointer points into iLines, so the vector must
// outlive it: callers keep the result of FeatureLines in a local first.
const FeatureLine* Line(const std::vector<FeatureLine>& iLines, const std::string& iName) {
  for (const FeatureLine& l : iLines)
    if (l.name == iName) return &l;
  return nullptr;
}

TEST(RecipeBodies, BooleansOfTwoCubesGiveTheirVolumesAndFaces) {
  // The cubes overlap in 5^3 = 125. The union is 2000 - 125 = 1875 and keeps all 12 faces, three
  // of each cube notched; the difference is 875 with 6 + 3 faces; the common part is a cube.
  // Assembling a body of polarity "remove" must equal the plain removal.
  const struct {
    const char* op;
    const char* polarity;
    double volume;
    int faces;
  } cases[] = {
      {"add", "", 1875, 12},
      {"remove", "", 875, 9},
      {"intersect", "", 125, 6},
      {"assemble", "remove", 875, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    Scratch scratch;
    // The last check asks for B by name, as the boolean must leave its tool body whole.
    HostRun r = RunRecipe(scratch, Steps(TwoCubes(c.polarity) + R"(, { ")" + c.op + R"(": "Op", "tool": "B" },
      { "check": { "volume": )" + std::to_string(c.volume) + R"(, "faces": )" + std::to_string(c.faces) + R"( } },
      { "check": { "body": "B", "volume": 1000, "faces": 6 } } )"));
    EXPECT_EQ(0, r.status) << r.out << r.err;
    auto lines = recipehost::FeatureLines(r);
    const FeatureLine* op = Line(lines, "Op");
    ASSERT_NE(nullptr, op) << r.out;
    EXPECT_EQ("ok", op->status) << op->key << " " << op->message;
    EXPECT_NEAR(c.volume, op->volume, 1e-3);
    EXPECT_EQ(c.faces, op->faces);
  }
}

TEST(RecipeBodies, TheBooleanFollowsItsToolBodysFeaturesAndItsFirstOperand) {
  Scratch scratch;
  // With PB 5 high the union is 1000 + 500 - 125 = 1375. PC adds 500 to B and meets A in a point
  // only, giving 1875; that check names no body and expects the boolean's volume although B is
  // current. With A cut to 5 the operands merely touch at z = 5: 500 + 1000 = 1500.
  HostRun r = RunRecipe(scratch, Steps(TwoCubes() + R"(, { "add": "Op", "tool": "B" },
    { "set": { "feature": "PB", "length": 5 } }, { "update": true },
    { "check": { "volume": 1375 } },
    { "current_body": "B" },
    { "sketch": "SC", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "rect": [[10, 10], [20, 20]] } ] },
    { "pad": "PC", "profile": "SC", "length": 5 }, { "update": true },
    { "check": { "body": "B", "volume": 1000 } },
    { "check": { "volume": 1875 } },
    { "set": { "feature": "A", "length": 5 } }, { "update": true },
    { "check": { "volume": 1500 } })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  for (const std::string& c : recipehost::CheckLines(r)) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
  // The loop above passes on an empty list, so the count proves that the four checks ran.
  EXPECT_EQ(4u, recipehost::CheckLines(r).size()) << r.out;
}

TEST(RecipeBodies, ABooleanOfTheCurrentBodyWithItselfMakesNothing) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, Steps(TwoCubes() + R"(, { "add": "Self", "tool": "PartBody" },
    { "check": { "volume": 1000 } })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  const std::vector<FeatureLine> lines = recipehost::FeatureLines(r);
  const FeatureLine* self = Line(lines, "Self");
  ASSERT_NE(nullptr, self) << r.out;
  EXPECT_EQ("failed", self->status);
  EXPECT_EQ("NotCreated", self->key);
}

TEST(RecipeBodies, TheTrimsListsAreReplacedByASetAndADeactivatedTrimPassesItsInputOn) {
  Scratch scratch;
  // The point [15, 10, 10] picks B's part outside A, so removing it leaves 1000; adding [0, 5, 5]
  // drops A's outer part too and leaves the common 125. The next set names B's part in both lists
  // and gets 1875: keeping prevails, and the old [0, 5, 5] is gone. After reactivation with an
  // empty keep list, the surviving remove list gives 1000 again.
  HostRun r = RunRecipe(scratch, Steps(TwoCubes() + R"(,
    { "trim": "T", "tool": "B" },
    { "check": { "volume": 1875, "faces": 12 } },
    { "set": { "feature": "T", "remove_faces": [ { "face": [15, 10, 10] } ] } }, { "update": true },
    { "check": { "volume": 1000 } },
    { "set": { "feature": "T", "remove_faces": [ { "face": [15, 10, 10] }, { "face": [0, 5, 5] } ] } }, { "update": true },
    { "check": { "volume": 125, "faces": 6 } },
    { "set": { "feature": "T", "remove_faces": [ { "face": [15, 10, 10] } ], "keep_faces": [ { "face": [10, 10, 15] } ] } },
    { "update": true },
    { "check": { "volume": 1875 } },
    { "set": { "feature": "T", "active": false } }, { "update": true },
    { "check": { "volume": 1000, "faces": 6 } },
    { "set": { "feature": "T", "active": true, "keep_faces": [] } }, { "update": true },
    { "check": { "volume": 1000 } })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  for (const std::string& c : recipehost::CheckLines(r)) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
  EXPECT_EQ(6u, recipehost::CheckLines(r).size()) << r.out;
}

TEST(RecipeBodies, ACloseSurfaceFollowsThePlateAndAnOpenSkinFailsKeepingThePart) {
  const std::string plateAndCube = R"({ "sketch": "SP", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 20]] } ] },
    { "pad": "Plate", "profile": "SP", "length": 5 },
    { "body": "Cubes" },
    { "sketch": "SC", "plane": { "origin": [0, 0, 5], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
    { "pad": "Cube", "profile": "SC", "length": 10 })";
  // The top and the bottom face are left out here, so that the second run can omit the bottom
  // alone.
  const std::string sides = R"({ "face": [0, 5, 10] }, { "face": [10, 5, 10] }, { "face": [5, 0, 10] }, { "face": [5, 10, 10] })";
  Scratch scratch;
  // The closed skin fills the cube on the 2000 plate: 3000. A plate of 10 swallows the cube's
  // lower half, hence 4000 + 500.
  HostRun closed = RunRecipe(scratch, Steps(plateAndCube + R"(,
    { "surface": "Skin", "faces": [ { "face": [5, 5, 5] }, { "face": [5, 5, 15] }, )" + sides + R"( ] },
    { "current_body": "PartBody" },
    { "close_surface": "Close", "surface": "Skin" },
    { "check": { "volume": 3000 } },
    { "set": { "feature": "Plate", "length": 10 } }, { "update": true },
    { "check": { "volume": 4500 } })"));
  EXPECT_EQ(0, closed.status) << closed.out << closed.err;

  // Without [5, 5, 5] the skin has no bottom. The plate's 2000 must remain, and the run still
  // exits with 0 because the failure is what the check expects.
  HostRun open = RunRecipe(scratch, Steps(plateAndCube + R"(,
    { "surface": "Skin", "faces": [ { "face": [5, 5, 15] }, )" + sides + R"( ] },
    { "current_body": "PartBody" },
    { "close_surface": "Close", "surface": "Skin" },
    { "check": { "volume": 2000, "status": "failed", "diagnostic": "TopOpInNotClosedSkin" } })"));
  EXPECT_EQ(0, open.status) << open.out << open.err;
  const std::vector<FeatureLine> lines = recipehost::FeatureLines(open);
  const FeatureLine* close = Line(lines, "Close");
  ASSERT_NE(nullptr, close) << open.out;
  EXPECT_EQ("failed", close->status);
}

}  // namespace
