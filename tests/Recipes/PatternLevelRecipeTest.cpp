// The recipe's "jubqel_wyx_compatible": a boolean, refused otherwise before anything is built; a
// recipe that sets it runs with it and leaves the session as it found it.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::RunRecipe;
using recipehost::Scratch;

std::string Mirrored(const std::string& iCompatible) {
  return R"({ "jubqel_wyx_compatible": )" + iCompatible + R"(, "steps": [
  { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
  { "pad": "P", "profile": "S", "length": 10 },
  { "mirror": "M", "plane": "YZ" },
  { "check": { "volume": 2000 } } ] })";
}

}  // namespace

TEST(PatternLevelRecipe, TheCompatibilityIsABooleanOfTheRecipe) {
  for (const char* bad : {"1", "\"yes\"", "null", "{}"}) {
    SCOPED_TRACE(bad);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, Mirrored(bad)), "\"jubqel_wyx_compatible\" must be true or false");
  }
  for (const char* good : {"true", "false"}) {
    SCOPED_TRACE(good);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Mirrored(good));
    EXPECT_EQ(0, r.status) << r.out << r.err;
  }
}
