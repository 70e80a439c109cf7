// Part recipes: a JSON description of a part's construction, read into steps (RecipeParse.cpp)
// and replayed on a part through the feature library's factory and feature interfaces
// (RecipePart.cpp), each step by the row of its kind (RecipeSteps.h). pymhost's "run" command
// (recipe.cpp) ties the two together.
#ifndef PymHostRecipe_h
#define PymHostRecipe_h

#include <any>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pymrecipe {

// A step the host cannot carry out as written: its position (from 1; 0 for the recipe as a
// whole), its kind ("pad", "check", ...; empty when unknown) and what is wrong with it.
struct RecipeError {
  int step = 0;
  std::string kind;
  std::string message;
  std::string Line() const;  // "step 3 (pocket): ..." or "recipe: ..."
};

struct StepKind;

// One step: its kind (a row of the table of step kinds, RecipeSteps.h), the sketch or feature it
// makes or changes, and its values as its row read them.
struct Step {
  int index = 0;                    // position in the recipe, from 1
  const StepKind* kind = nullptr;
  std::string name;  // the new sketch or feature; for "set", the feature changed
  std::any data;
  const char* KindName() const;
};

struct Recipe {
  std::string part = "Part1";
  // Switches of the part library the recipe sets (top-level "switches"), for its run only.
  std::vector<std::pair<std::string, int>> switches;
  // The session's compatibility with JubQel Wyx (top-level "jubqel_wyx_compatible"), for its run
  // only; -1 when the recipe does not say.
  int jubqelWyxCompatible = -1;
  std::vector<Step> steps;
};

// Reads the JSON document of a recipe file; false with the reason (one line) when the path is no
// regular file, cannot be read, is not JSON, or gives a key twice in one object.
bool ReadRecipeDocument(const std::string& iPath, nlohmann::json& oDocument, std::string& oWhy);

// Largest coordinate or size a recipe may give (model units): the modeller's extent.
constexpr double kModelExtent = 1e9;

// The recipe in a JSON document; throws RecipeError for anything malformed that can be told
// without building the part (unknown kinds and keys, wrong values, names not defined before).
Recipe ParseRecipe(const nlohmann::json& iDocument);

// Distance within which a face or edge selection point must lie from what it selects (model units).
constexpr double kSelectionTolerance = 1.0;

// What the replay reports for one sketch or feature.
struct FeatureReport {
  std::string name, type;
  bool ok = true;
  std::string key, message;  // of the failure
  std::string failedUpstream;  // the feature whose failure stopped this one, when not itself
  bool hasBody = false;  // a solid feature that is ok: its result's volume and faces
  double volume = 0;
  int faces = 0;
};

class PartSession;

// Replays the steps on a new part. Run throws RecipeError for a step found malformed while the
// part is built (a selection point far from every face, a length list that does not fit the
// regions); a failing feature is no error: its failure is reported and the replay goes on.
class RecipeRunner {
 public:
  explicit RecipeRunner(const Recipe& iRecipe);
  ~RecipeRunner();
  RecipeRunner(const RecipeRunner&) = delete;
  RecipeRunner& operator=(const RecipeRunner&) = delete;

  // The recipe's switches and compatibility (kept until the runner is destroyed), every step, then
  // a final update of the whole part. A run of features each combined with the result before it
  // is made by one boolean at the end where it can be (their lines are those of the results one by
  // one); when anything in the run fails, the recipe is replayed with each result made at its step.
  void Run();
  // One line per sketch and feature, in the order of the recipe (after Run).
  std::vector<FeatureReport> Report() const;
  // One line per check step, and whether each passed.
  const std::vector<std::pair<std::string, bool>>& CheckLines() const { return _checks; }
  void AddCheckLine(const std::string& iLine, bool iPassed) { _checks.emplace_back(iLine, iPassed); }
  // Writes the part's final solid; false with a reason when there is none or it cannot be written.
  bool WriteSTEP(const std::string& iPath, std::string& oReason) const;
  bool WriteSTL(const std::string& iPath, std::string& oReason) const;

 private:
  // Every step and the final update on the part; with iLeft, results left for the end and made
  // there: false when that road cannot give the lines the road one by one gives.
  bool RunSteps(bool iLeft);
  bool LeftLinesHold();

  const Recipe& _recipe;
  PartSession* _part = nullptr;
  std::vector<std::pair<std::string, int>> _switchesBefore;  // put back when the runner goes
  int _compatibleBefore = -1;                                 // likewise, when the recipe set it
  std::vector<std::pair<std::string, bool>> _checks;
};

}  // namespace pymrecipe

#endif
