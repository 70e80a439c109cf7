// Part recipes: a JSON description of a part's construction, read into steps (RecipeParse.cpp)
// and replayed on a part through the feature library's factory and feature interfaces
// (RecipePart.cpp). pymhost's "run" command (recipe.cpp) ties the two together.
#ifndef PymHostRecipe_h
#define PymHostRecipe_h

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ZOVMathPoint.h"

namespace pymrecipe {

// A step the host cannot carry out as written: its position (from 1; 0 for the recipe as a
// whole), its kind ("pad", "check", ...; empty when unknown) and what is wrong with it.
struct RecipeError {
  int step = 0;
  std::string kind;
  std::string message;
  std::string Line() const;  // "step 3 (pocket): ..." or "recipe: ..."
};

// A sketch plane or an up-to element: an explicit frame (the standard planes are frames), or the
// face of the current result nearest a point.
struct PlaneRef {
  enum Kind { kFrame, kFace } kind = kFrame;
  ZOVMathPoint origin;    // kFrame
  ZOVMathVector h, v;     // kFrame: orthonormal, normal h ^ v
  ZOVMathPoint point;     // kFace
};

// One curve of a sketch, in sketch coordinates; a "rect" is read as four lines.
struct Curve {
  enum Kind { kLine, kCircle, kArc } kind = kLine;
  double start[2] = {0, 0}, end[2] = {0, 0};  // kLine
  double center[2] = {0, 0};                  // kCircle, kArc
  double radius = 0, from = 0, to = 0;        // degrees from the sketch's first axis
  int element = 0;                            // position in the step's "geometry", from 1
};

// One limit of a pad or pocket; every field is optional (unset: left as the factory made it).
struct LimitParams {
  std::optional<int> type;  // limit type code, 0 to 6
  std::optional<double> length, offset;
  std::optional<PlaneRef> upTo;
  bool Empty() const { return !type && !length && !offset && !upTo; }
};

// Parameters of a pad, pocket, multi-pad or multi-pocket, at creation or in a "set" step.
struct PrismParams {
  LimitParams first, second;  // end limit (length, type, up_to, offset), start limit (length2, ...)
  std::optional<bool> reverse, symmetric;
  std::optional<ZOVMathVector> direction;
  std::optional<bool> thin;            // false: a full solid again
  double thickness[2] = {0, 0};        // when thin is true
  std::optional<std::vector<double>> lengths;  // multi-pads and multi-pockets: one per region
  int limitTypes[2] = {0, 0};  // the types of the two limits once the step is done
};

struct CheckParams {
  std::string feature;  // empty: the part
  std::optional<double> volume;
  double tolerance = 1e-3;
  std::optional<int> faces;
  std::optional<bool> ok;  // "status": "ok" (true) or "failed" (false)
  std::optional<std::string> diagnostic;
};

struct Step {
  int index = 0;     // position in the recipe, from 1
  std::string kind;  // sketch, pad, pocket, multipad, multipocket, set, update, check
  std::string name;  // the new sketch or feature; for "set", the feature changed
  PlaneRef plane;    // sketch
  std::vector<Curve> curves;
  std::string profile;  // solid features: the sketch extruded
  PrismParams params;
  CheckParams check;
};

struct Recipe {
  std::string part = "Part1";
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

// Limit type names of a recipe and their codes.
std::optional<int> LimitTypeCode(const std::string& iName);
const char* LimitTypeName(int iCode);

// Distance within which a face selection point must lie from the face it selects (model units).
constexpr double kFaceSelectionTolerance = 1.0;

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

  // Every step, then a final update of the whole part.
  void Run();
  // One line per sketch and feature, in the order of the recipe (after Run).
  std::vector<FeatureReport> Report() const;
  // One line per check step, and whether each passed.
  const std::vector<std::pair<std::string, bool>>& CheckLines() const { return _checks; }
  // Writes the part's final solid; false with a reason when there is none or it cannot be written.
  bool WriteSTEP(const std::string& iPath, std::string& oReason) const;
  bool WriteSTL(const std::string& iPath, std::string& oReason) const;

 private:
  void RunCheck(const Step& iStep);
  const Recipe& _recipe;
  PartSession* _part = nullptr;
  std::vector<std::pair<std::string, bool>> _checks;
};

}  // namespace pymrecipe

#endif
