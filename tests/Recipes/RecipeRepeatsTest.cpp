// Lists of a step that repeat their entries: each entry counts once, the feature builds as with the
// list of distinct entries (the same line, volume and faces).
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::RunRecipe;
using recipehost::Scratch;

// The entry repeated iCount times, comma separated.
std::string Repeated(const std::string& iEntry, int iCount) {
  std::string list;
  // The separator goes before each entry but the first, so a count of 3 gives "e, e, e" and a
  // count of 1 the bare entry; a trailing comma would make the JSON list malformed.
  for (int i = 0; i < iCount; ++i) list += (i ? ", " : "") + iEntry;
  return list;
}

// Two steps that build a box 100 x 60 x 40 from the origin, so its top lies at z = 40, where
// several cases pick their points. The text ends in a comma: a case must append at least one step.
const char* const kBlock = R"({ "sketch": "B", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 60]] } ] },
  { "pad": "Box", "profile": "B", "length": 40 }, )";

}  // namespace

TEST(RecipeRepeats, ARepeatedEntryCountsOnce) {
  const struct {
    const char* name;
    std::string steps;  // the list's entry written as ENTRY
    std::string entry;
    const char* feature;
    // Expected of both runs. For the shell, the open box gives 5 outer faces, 5 inner ones and the
    // rim: 11.
    int faces;
  } cases[] = {
      {"fillet limits", std::string(kBlock) + R"({ "fillet": "F", "objects": [ { "edge": [50, 0, 0] } ], "radius": 2,
         "limits": [ ENTRY ] })",
       R"({ "plane": { "origin": [30, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] }, "orientation": 1 })", "F", 8},
      {"chamfer hold curves", std::string(kBlock) + R"({ "sketch": "H", "plane": { "face": [50, 30, 40] },
         "geometry": [ { "line": [[0, 4], [100, 4]] } ] },
         { "chamfer": "C", "elements": [ { "edge": [50, 0, 40] } ], "mode": "hold_angle", "angle": 30,
           "hold_curves": [ ENTRY ] })",
       R"("H")", "C", 7},
      {"align faces", std::string(kBlock) + R"({ "datum_plane": "Z60", "origin": [0, 0, 60], "normal": [0, 0, 1] },
         { "align": "A", "element": "Z60", "faces": [ ENTRY ], "side": 1 })",
       R"({ "face": [10, 10, 40] })", "A", 6},
      {"shell skins", std::string(kBlock) + R"({ "shell": "S", "faces": [ { "face": [50, 30, 40] } ], "inside": 2,
         "skins": [ ENTRY ] })",
       R"({ "face": [100, 30, 20], "inside": 5 })", "S", 11},
      {"trim faces to remove, set", R"({ "sketch": "SA", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
         { "pad": "PA", "profile": "SA", "length": 10 }, { "body": "T" },
         { "sketch": "SB", "plane": { "origin": [0, 0, 5], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
           "geometry": [ { "rect": [[5, 5], [15, 15]] } ] },
         { "pad": "PB", "profile": "SB", "length": 10 }, { "current_body": "PartBody" },
         { "trim": "Tr", "tool": "T" },
         { "set": { "feature": "Tr", "remove_faces": [ ENTRY ] } }, { "update": true })",
       R"({ "face": [15, 10, 10] })", "Tr", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recipehost::FeatureLine lines[2];
    for (int k = 0; k < 2; ++k) {
      // A fresh copy for each run, since the replacement below uses up the placeholder.
      std::string steps = c.steps;
      // The first run lists the entry once, the second 500 times. Only the first ENTRY is
      // replaced, 5 being its length; a case without one would make replace throw
      // std::out_of_range.
      steps.replace(steps.find("ENTRY"), 5, Repeated(c.entry, k ? 500 : 1));
      Scratch scratch;
      HostRun r = RunRecipe(scratch, R"({ "steps": [ )" + steps + " ] }");
      EXPECT_EQ(0, r.status) << r.out << r.err;
      lines[k] = recipehost::LineOf(r, c.feature);
      EXPECT_EQ("ok", lines[k].status) << lines[k].key << " " << lines[k].message;
      EXPECT_EQ(c.faces, lines[k].faces);
    }
    EXPECT_NEAR(lines[0].volume, lines[1].volume, 1e-3);
    // Equal volumes are not enough: two failed features would both report -1 and agree.
    EXPECT_GT(lines[0].volume, 0);
  }
}
