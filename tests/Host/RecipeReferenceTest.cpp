// The recipe reference (docs/recipes.md) names every step kind of the host's table and every key
// a step of that kind, or a "set" of its feature, may hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RecipeSteps.h"

namespace {

std::string ReadReference() {
  const std::filesystem::path path = std::filesystem::path(ZOV_EXAMPLES_DIR).parent_path() / "docs" / "recipes.md";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A key is documented when the page writes it as a JSON key or value ("key") or as a name (`key`).
bool Documents(const std::string& iPage, const std::string& iKey) {
  return iPage.find("\"" + iKey + "\"") != std::string::npos || iPage.find("`" + iKey + "`") != std::string::npos;
}

TEST(RecipeReference, NamesEveryStepKindAndItsKeys) {
  const std::string page = ReadReference();
  ASSERT_FALSE(page.empty()) << "docs/recipes.md not found";
  const auto& kinds = pymrecipe::StepKinds();
  ASSERT_FALSE(kinds.empty());
  for (const pymrecipe::StepKind* kind : kinds) {
    SCOPED_TRACE(kind->name);
    EXPECT_TRUE(Documents(page, kind->name)) << "step \"" << kind->name << "\"";
    for (const std::string& key : kind->keys) EXPECT_TRUE(Documents(page, key)) << "key \"" << key << "\"";
    for (const std::string& key : kind->setKeys) EXPECT_TRUE(Documents(page, key)) << "set key \"" << key << "\"";
    for (const std::string& key : kind->valueKeys) EXPECT_TRUE(Documents(page, key)) << "value key \"" << key << "\"";
    for (const std::string& key : kind->textKeys) EXPECT_TRUE(Documents(page, key)) << "text key \"" << key << "\"";
  }
}

}  // namespace
