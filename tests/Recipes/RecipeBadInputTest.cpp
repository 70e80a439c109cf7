// pymhost run on malformed and extreme recipes: each is refused with one line and exit 2, or
// built with the failure on the feature lines; never a crash, a hang, or a wrong result reported ok.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::LineOf;
using recipehost::Quote;
using recipehost::RunHost;
using recipehost::RunRecipe;
using recipehost::Scratch;

// A 10 x 10 square from the origin, written as one bare step with no comma after it. It stands
// first wherever it is used, so it counts as step 1 and what follows is numbered from 2, which the
// expected messages rely on. It must stay above kMalformed: both are filled at run time before
// main, in the order they are defined, and that table is built out of this string.
const std::string kSketch = R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] })";
// Joins nothing and checks nothing: the text goes between the brackets as it is, so the caller
// supplies the commas between steps, and a malformed step reaches the host unchanged.
std::string Steps(const std::string& iSteps) { return R"({ "steps": [ )" + iSteps + " ] }"; }
// A 10 mm cube padded from S, then the fillet "F" of the given keys.
std::string Check(const std::string& iKeys) {
  // The sketch is step 1, the pad step 2 and the check step 3, hence the "step 3 (check)" in the
  // messages expected of it. The keys land inside the check's own object, one level deeper than
  // the keys given to Fillet or OnCube.
  return Steps(kSketch + R"(, { "pad": "P", "profile": "S", "length": 10 }, { "check": { )" + iKeys + " } }");
}
// The keys stand beside "fillet" in the same object, whose closing brace is added after them.
std::string Fillet(const std::string& iKeys) {
  // Since the keys are pasted as text, a caller can close the fillet early and open a further
  // step. Keys ending in "radius": 1 }, { "set": { "feature": "F", "radius": -2 } leave the last
  // brace to close the set step, so the recipe has four steps and the refusal is expected at step
  // 4.
  return Steps(kSketch + R"(, { "pad": "P", "profile": "S", "length": 10 }, { "fillet": "F", )" + iKeys + " }");
}
// The same cube, then the step of the given kind "F" with the given keys.
std::string OnCube(const char* iKind, const std::string& iKeys) {
  // The kind becomes the key that names the step, so "chamfer" gives { "chamfer": "F", ... } as
  // step 3. The keys must not be empty, because a comma is written before them, and as in Fillet
  // they may close the object and start another step.
  return Steps(kSketch + R"(, { "pad": "P", "profile": "S", "length": 10 }, { ")" + iKind + R"(": "F", )" + iKeys + " }");
}
// One sketch of one arc about the origin, the caller giving just its two angles. Being alone in
// the geometry, the arc is the "geometry element 1" of the messages. No pad follows, so a refusal
// can come from the sketch alone.
std::string Arc(const std::string& iFromTo) {
  return Steps(R"({ "sketch": "S", "plane": "XY", "geometry": [ { "arc": { "center": [0, 0], "radius": 5, )" + iFromTo +
               " } } ] }");
}

// Malformed recipes and the line each is refused with.
struct Malformed {
  // Shown by SCOPED_TRACE when a case fails. The cases share one loop and one assertion line, so
  // without it a failure would not tell which recipe caused it.
  const char* name;
  // A std::string and not a literal, because most recipes are put together by the helpers above
  // when the table is filled.
  std::string recipe;
  // A piece of the error line, not all of it: some entries start at the colon before the message,
  // and others stop in mid-sentence. Steps and elements are counted from 1 in these texts.
  const char* expected;
};
// Each recipe should hold one mistake, or the host may report another first. Positions refer to
// the cube from 0 to 10: [5, 0, 10] is the middle of a top edge, [5, 5, 10] the middle of the top
// face, and [5, 5, 30] lies 20 above it, so that a "far from every face" refusal is sure. The face
// count 4294967302 is 2^32 + 6: cut down to 32 bits it would read as 6, the right count for a
// cube, and the check would pass wrongly. Lengths such as 2e9 exceed the extent of 1e+09.
const Malformed kMalformed[] = {
  {"number beyond the reader's range", Steps(kSketch + R"(, { "pad": "P", "profile": "S", "length": 1e400 })"),
   ": bad JSON: number overflow"},
  {"key given twice", Steps(kSketch + R"(, { "pad": "P", "profile": "S", "length": 3, "length": 4 })"),
   ": step 2: the key \"length\" is given twice in one object"},
  {"key given twice in the recipe", R"({ "part": "A", "part": "B", "steps": [] })",
   ": recipe: the key \"part\" is given twice"},
  {"face count beyond its type",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "check": { "faces": 4294967302 } })"),
   "step 3 (check): \"faces\" must be a whole number from 0 to 2147483647"},
  {"name holding a line break", Steps(R"({ "sketch": "S\nPad.9 Pad ok", "plane": "XY", "geometry": [ { "rect": [[0, 0], [1, 1]] } ] })"),
   "step 1 (sketch): the sketch's name must not hold control characters"},
  {"part name holding a line break", R"({ "part": "A\nB", "steps": [] })", "recipe: \"part\" must be"},
  {"arc of equal angles", Arc(R"("from": 30, "to": 30)"), "geometry element 1 (arc) sweeps no angle"},
  {"arc of huge angles", Arc(R"("from": -1e300, "to": 1e300)"), "geometry element 1 (arc) must sweep less than a full turn"},
  {"arc of a full turn", Arc(R"("from": 0, "to": 360)"), "geometry element 1 (arc) must sweep less than a full turn"},
  {"coordinate beyond the extent", Steps(R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [1e300, 1]] } ] })"),
   "geometry element 1 point lies beyond the modeller's extent (1e+09)"},
  {"radius beyond the extent", Steps(R"({ "sketch": "S", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 1e12 } } ] })"),
   "geometry element 1 radius lies beyond the modeller's extent"},
  {"thickness beyond the extent", Steps(kSketch + R"(, { "pad": "P", "profile": "S", "thin": [2e9, 0] })"),
   "step 2 (pad): \"thin\" (its two thicknesses, or false) lies beyond the modeller's extent"},
  {"face point beyond the extent",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "sketch": "T", "plane": { "face": [1e20, 0, 0] }, "geometry": [ { "rect": [[0, 0], [1, 1]] } ] })"),
   "step 3 (sketch): \"plane\" face point lies beyond the modeller's extent"},
  {"fillet radius not a number", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": "2")"),
   "step 3 (fillet): \"radius\" must be a number"},
  {"thread standard unknown", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "thread": "T", "standard": "NoSuch" })"),
   "step 3 (thread): the thread standard \"NoSuch\" cannot be read"},
  {"thread standard leaving its folder",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "thread": "T", "standard": "../SimpleHole/MetricTapped" })"),
   "step 3 (thread): the thread standard \"../SimpleHole/MetricTapped\" cannot be read: thread standard name refused"},
  {"thread size the standard lacks",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "thread": "T", "standard": "Metric_Thick_Pitch", "designation": "M7x9" })"),
   "step 3 (thread): the thread standard \"Metric_Thick_Pitch\" lists no size \"M7x9\""},
  {"thread size without standard",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "thread": "T", "designation": "M10x1.5" })"),
   "step 3 (thread): \"designation\" needs a \"standard\""},
  {"thread bottom unknown", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "thread": "T", "bottom": "deep" })"),
   "step 3 (thread): \"bottom\" must be one of \"dimension\", \"support\", \"up_to\""},
  {"thread pitch of 0", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "thread": "T", "pitch": 0 })"),
   "step 3 (thread): \"pitch\" must be more than 0"},
  {"empty warning of a pad", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "check": { "feature": "P", "warning": "" } })"),
   "step 3 (check): \"warning\" must be a non-empty string"},
  {"thread volume of a feature",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "check": { "feature": "P", "thread_volume": 1 } })"),
   "step 3 (check): \"thread_volume\" is read of the part"},
  {"fillet radius NaN", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": NaN)"), ": bad JSON"},
  {"fillet radius negative", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": -1)"),
   "step 3 (fillet): \"radius\" must be above 0"},
  {"fillet radius zero", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 0)"),
   "step 3 (fillet): \"radius\" must be above 0"},
  {"fillet radius beyond the extent", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1e12)"),
   "step 3 (fillet): \"radius\" lies beyond the modeller's extent"},
  {"fillet without radius", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ])"),
   "step 3 (fillet): \"radius\", \"chordal\" or \"radii\" is missing"},
  {"fillet radius and chord", Fillet(R"("objects": [], "radius": 1, "chordal": 2)"),
   "step 3 (fillet): give one of \"radius\", \"chordal\" and \"radii\""},
  {"fillet chord zero", Fillet(R"("objects": [], "chordal": 0)"), "step 3 (fillet): \"chordal\" must be above 0"},
  {"fillet variation without radii", Fillet(R"("objects": [], "radius": 1, "variation": "linear")"),
   "step 3 (fillet): \"variation\" needs \"radii\""},
  {"fillet variation unknown", Fillet(R"("objects": [], "radii": [ { "vertex": [10, 0, 10], "radius": 1 } ], "variation": "cubic")"),
   "step 3 (fillet): \"variation\" must be \"linear\" or \"smooth\""},
  {"fillet radii empty", Fillet(R"("objects": [], "radii": [])"),
   "step 3 (fillet): \"radii\" must be a non-empty array of { \"vertex\": [x, y, z], \"radius\": r }, { \"edge\": [x, y, z], \"radius\": r }, "
   "{ \"point\": [x, y, z], \"radius\": r } or { \"plane\": PLANE, \"radius\": r }"},
  {"fillet radius at a vertex and an edge point",
   Fillet(R"("objects": [], "radii": [ { "vertex": [10, 0, 10], "edge": [10, 5, 10], "radius": 1 } ])"),
   "step 3 (fillet): \"radii\" element 1 must be { \"vertex\": [x, y, z], \"radius\": r }, { \"edge\": [x, y, z], \"radius\": r }, "
   "{ \"point\": [x, y, z], \"radius\": r } or { \"plane\": PLANE, \"radius\": r }"},
  {"fillet radius point without radius", Fillet(R"("objects": [], "radii": [ { "vertex": [10, 0, 10] } ])"),
   "step 3 (fillet): \"radii\" element 1 must be { \"vertex\": [x, y, z], \"radius\": r }, { \"edge\": [x, y, z], \"radius\": r }, "
   "{ \"point\": [x, y, z], \"radius\": r } or { \"plane\": PLANE, \"radius\": r }"},
  {"fillet blend corners negative", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1, "blend_corners": -1)"),
   "step 3 (fillet): \"blend_corners\" (the setback) must not be below 0"},
  {"fillet tracks not a boolean", Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1, "tracks": 1)"),
   "step 3 (fillet): \"tracks\" must be true or false"},
  {"fillet radius point negative", Fillet(R"("objects": [], "radii": [ { "vertex": [10, 0, 10], "radius": -1 } ])"),
   "step 3 (fillet): \"radii\" element 1 radius must be above 0"},
  {"fillet intersection and objects",
   Fillet(R"("objects": [], "intersection": { "first": ["P"], "second": ["P"] }, "radius": 1)"),
   "step 3 (fillet): give \"objects\" or \"intersection\", not both"},
  {"fillet intersection of an unknown feature",
   Fillet(R"("intersection": { "first": ["P"], "second": ["Q"] }, "radius": 1)"),
   "step 3 (fillet): unknown feature \"Q\" in \"intersection\" \"second\" element 1"},
  {"fillet intersection without second", Fillet(R"("intersection": { "first": ["P"] }, "radius": 1)"),
   "step 3 (fillet): \"intersection\" must be { \"first\": [FEATURE, ...], \"second\": [FEATURE, ...] }"},
  {"fillet limits not an array", Fillet(R"("objects": [], "radius": 1, "limits": { "plane": "XY" })"),
   "step 3 (fillet): \"limits\" must be an array of { \"plane\": PLANE, \"orientation\": 0 or 1 }"},
  {"fillet limit orientation 2", Fillet(R"("objects": [], "radius": 1, "limits": [ { "plane": "YZ", "orientation": 2 } ])"),
   "step 3 (fillet): \"limits\" element 1 orientation must be 0 or 1"},
  {"fillet limit plane unknown", Fillet(R"("objects": [], "radius": 1, "limits": [ { "plane": "XX" } ])"),
   "step 3 (fillet): \"limits\" element 1 plane \"XX\" is none of XY, YZ, ZX"},
  {"fillet limit on a face far from every face",
   Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1, "limits": [ { "plane": { "face": [5, 5, 30] } } ])"),
   "step 3 (fillet): \"limits\" element 1 plane face point (5, 5, 30) is far from every face of the result of P"},
  {"fillet radius vertex far from every vertex",
   Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radii": [ { "vertex": [5, 0, 10], "radius": 1 } ])"),
   "step 3 (fillet): \"radii\" element 1 vertex point (5, 0, 10) is far from every vertex of the result of P"},
  {"fillet objects not an array", Fillet(R"("objects": { "edge": [5, 0, 10] }, "radius": 1)"),
   "step 3 (fillet): \"objects\" must be an array of edges or faces"},
  {"fillet object of another kind", Fillet(R"("objects": [ { "vertex": [0, 0, 10] } ], "radius": 1)"),
   "step 3 (fillet): \"objects\" element 1 must be one of edges or faces"},
  {"fillet object of two kinds", Fillet(R"("objects": [ { "edge": [5, 0, 10], "face": [5, 5, 10] } ], "radius": 1)"),
   "step 3 (fillet): \"objects\" element 1 must be one of edges or faces"},
  {"fillet edge point not a point", Fillet(R"("objects": [ { "edge": [5, 0] } ], "radius": 1)"),
   "step 3 (fillet): \"objects\" element 1 edge point must be an array of 3 numbers"},
  {"fillet edge point beyond the extent", Fillet(R"("objects": [ { "edge": [1e20, 0, 10] } ], "radius": 1)"),
   "step 3 (fillet): \"objects\" element 1 edge point lies beyond the modeller's extent"},
  {"fillet edge point far from every edge", Fillet(R"("objects": [ { "edge": [5, 5, 5] } ], "radius": 1)"),
   "step 3 (fillet): \"objects\" element 1 edge point (5, 5, 5) is far from every edge of the result of P"},
  {"fillet face point far from every face", Fillet(R"("objects": [ { "face": [5, 5, 30] } ], "radius": 1)"),
   "step 3 (fillet): \"objects\" element 1 face point (5, 5, 30) is far from every face of the result of P"},
  {"fillet propagation unknown", Fillet(R"("objects": [], "radius": 1, "propagation": "both")"),
   "step 3 (fillet): \"propagation\" must be \"tangency\" or \"minimal\""},
  {"fillet propagation not a string", Fillet(R"("objects": [], "radius": 1, "propagation": 0)"),
   "step 3 (fillet): \"propagation\" must be \"tangency\" or \"minimal\""},
  {"fillet kept face", Fillet(R"("objects": [], "radius": 1, "keep": [ { "face": [5, 5, 10] } ])"),
   "step 3 (fillet): \"keep\" element 1 must be one of edges"},
  {"fillet unknown key", Fillet(R"("objects": [], "radius": 1, "radius2": 1)"), "step 3 (fillet)"},
  {"fillet set of a negative radius",
   Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1 }, { "set": { "feature": "F", "radius": -2 })"),
   "step 4 (set): \"radius\" must be above 0"},
  {"fillet set adding a point far from every edge",
   Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1 }, { "set": { "feature": "F", "add": [ { "edge": [5, 5, 20] } ] })"),
   "step 4 (set): \"add\" element 1 edge point (5, 5, 20) is far from every edge of the result of P"},
  {"fillet set removing not an array",
   Fillet(R"("objects": [ { "edge": [5, 0, 10] } ], "radius": 1 }, { "set": { "feature": "F", "remove": 3 })"),
   "step 4 (set): \"remove\" must be an array"},
  {"chamfer without elements", OnCube("chamfer", R"("length": 1, "length2": 1)"),
   "step 3 (chamfer): \"elements\" is missing or empty"},
  {"chamfer mode unknown", OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "round", "length": 1)"),
   "step 3 (chamfer): \"mode\" must be \"lengths\", \"length_angle\", \"chordal_angle\", \"height_angle\", \"hold_angle\" or "
   "\"hold_length\""},
  {"chamfer missing its second value", OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "length": 1)"),
   "step 3 (chamfer): \"length2\" is missing"},
  {"chamfer value of another mode",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "height_angle", "height": 1, "angle": 30, "length": 2)"),
   "step 3 (chamfer): \"length\" is no value of mode \"height_angle\""},
  {"chamfer angle of 90", OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "length_angle", "length": 1, "angle": 90)"),
   "step 3 (chamfer): \"angle\" must lie strictly between 0 and 90"},
  {"chamfer length zero", OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "length": 0, "length2": 1)"),
   "step 3 (chamfer): \"length\" must be above 0"},
  {"chamfer corners without setback", OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "length": 1, "length2": 1, "corners": {})"),
   "step 3 (chamfer): \"corners\" needs \"setback\""},
  {"chamfer propagation unknown", OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "length": 1, "length2": 1, "propagation": "both")"),
   "step 3 (chamfer): \"propagation\" must be \"tangent\" or \"minimal\""},
  {"chamfer symmetric with a second length",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "length": 1, "length2": 2, "symmetric": true)"),
   "step 3 (chamfer): \"length2\" follows \"length\" when \"symmetric\" is true"},
  {"chamfer symmetric in another mode",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "length_angle", "length": 1, "angle": 30, "symmetric": true)"),
   "step 3 (chamfer): \"symmetric\" needs mode \"lengths\""},
  {"chamfer held without hold curves",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "hold_angle", "angle": 30)"),
   "step 3 (chamfer): mode \"hold_angle\" needs \"hold_curves\""},
  {"chamfer hold curves in a mode of two values",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "length": 1, "length2": 1, "hold_curves": [ { "edge": [5, 5, 10] } ])"),
   "step 3 (chamfer): \"hold_curves\" hold only in modes \"hold_angle\" and \"hold_length\""},
  {"chamfer held with the value the hold replaces",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "hold_length", "length": 1, "angle": 30, "hold_curves": [ { "edge": [5, 5, 10] } ])"),
   "step 3 (chamfer): \"angle\" is no value of mode \"hold_length\" (it takes \"length\")"},
  {"chamfer held and flipped",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "hold_angle", "angle": 30, "flip": true, "hold_curves": [ { "edge": [5, 5, 10] } ])"),
   "step 3 (chamfer): \"flip\" has no use in mode \"hold_angle\""},
  {"chamfer hold curve of no sketch",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "hold_angle", "angle": 30, "hold_curves": [ "P" ])"),
   "step 3 (chamfer): \"hold_curves\" element 1 \"P\" is a pad, not a sketch"},
  {"chamfer hold curve of a face",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "hold_angle", "angle": 30, "hold_curves": [ { "face": [5, 5, 10] } ])"),
   "step 3 (chamfer): \"hold_curves\" element 1 must be one of sketch names or edges { \"edge\": [x, y, z] }"},
  {"chamfer hold curves empty",
   OnCube("chamfer", R"("elements": [ { "edge": [5, 0, 10] } ], "mode": "hold_length", "length": 2, "hold_curves": [])"),
   "step 3 (chamfer): \"hold_curves\" must be a non-empty array of sketch names or edges"},
  {"draft form unknown",
   OnCube("draft", R"("faces": [ { "face": [5, 0, 5] } ], "angle": 5, "pulling": [0, 0, 1], "neutral": "XY", "form": "three")"),
   "step 3 (draft): \"form\" must be \"one_angle\" or \"two_angles\""},
  {"draft of an edge", OnCube("draft", R"("faces": [ { "edge": [5, 0, 10] } ], "angle": 5, "pulling": [0, 0, 1], "neutral": "XY")"),
   "step 3 (draft): \"faces\" takes faces { \"face\": [x, y, z] } only"},
  {"draft zero pulling", OnCube("draft", R"("faces": [ { "face": [5, 0, 5] } ], "angle": 5, "pulling": [0, 0, 0], "neutral": "XY")"),
   "step 3 (draft): \"pulling\" must not be a null vector"},
  {"draft angle of 90", OnCube("draft", R"("faces": [ { "face": [5, 0, 5] } ], "angle": 90, "pulling": [0, 0, 1], "neutral": "XY")"),
   "step 3 (draft): \"angle\" must lie strictly between -90 and 90, and not be 0"},
  {"draft without neutral", OnCube("draft", R"("faces": [ { "face": [5, 0, 5] } ], "angle": 5, "pulling": [0, 0, 1])"),
   "step 3 (draft): \"neutral\" is missing"},
  {"draft pulling of a vertex", OnCube("draft", R"("faces": [ { "face": [5, 0, 5] } ], "angle": 5, "pulling": { "vertex": [0, 0, 0] }, "neutral": "XY")"),
   "step 3 (draft): \"pulling\" element 1 must be one of edges or faces"},
  {"quality check of an unknown function", Check(R"("feature": "P", "qc": "GetNothing", "value": 1)"),
   "step 3 (check): \"qc\": \"GetNothing\" is no function of PrtQCPackage"},
  {"quality check without value", Check(R"("feature": "P", "qc": "GetChamferMode")"),
   "step 3 (check): \"qc\" needs the \"value\" it must give"},
  {"quality check of the part", Check(R"("qc": "GetChamferMode", "value": 0)"),
   "step 3 (check): \"qc\" is evaluated on a \"feature\""},
  {"quality check value of another type", Check(R"("feature": "P", "qc": "IsFeatureDeactivated", "value": 1)"),
   "step 3 (check): \"value\" of \"IsFeatureDeactivated\" must be"},
  {"quality check argument of another type", Check(R"("feature": "P", "qc": "GetParentQCC", "arg": "yes", "value": 1)"),
   "step 3 (check): \"arg\" is no value of argument 2 of \"GetParentQCC\""},
  {"quality check second feature unknown", Check(R"("feature": "P", "qc": "IsEqualObject", "feature2": "Q", "value": false)"),
   "step 3 (check): unknown feature \"Q\""},
  {"value without quality check", Check(R"("feature": "P", "value": 1)"),
   "step 3 (check): \"value\", \"feature2\" and \"arg\" go with \"qc\""},
  {"tessellation without feature", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "tessellate": "T" })"),
   "step 3 (tessellate): \"tessellate\" needs the \"feature\" it copies"},
  {"tessellation of an unknown feature", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "tessellate": "T", "feature": "Q" })"),
   "step 3 (tessellate): unknown feature \"Q\""},
  {"tessellation of a body without in_body", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "tessellate": "T", "feature": "PartBody" })"),
   "step 3 (tessellate): \"feature\" \"PartBody\" is a body: give \"in_body\": true"},
  {"tessellation in a feature that is no body", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "tessellate": "T", "feature": "P", "in_body": true })"),
   "step 3 (tessellate): \"feature\" \"P\" is a pad, not a body"},
  {"tessellation flag not a boolean", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "tessellate": "T", "feature": "P", "surface_set": 1 })"),
   "step 3 (tessellate): \"surface_set\" must be"},
  {"tessellation of a sketch", Steps(kSketch + R"(, { "tessellate": "T", "feature": "S" })"),
   "step 2 (tessellate): \"feature\" \"S\" is a sketch"},
  {"explosion of an unknown feature", Steps(kSketch + R"(, { "explode": "G" })"),
   "step 2 (explode): unknown feature \"G\""},
  {"explosion of a pad", Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "explode": "P" })"),
   "step 3 (explode): \"P\" is a pad: only patterns explode"},
  {"exploded pattern named afterwards",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "rectpattern": "G", "item": "P", "first": "S",
         "second": "XY", "counts": [3, 1], "steps": [20, 20] }, { "explode": "G" }, { "explode": "G" })"),
   "step 5 (explode): unknown feature \"G\""},
  {"explosion of a pattern of a fillet",
   Steps(kSketch + R"(, { "pad": "P", "profile": "S" }, { "fillet": "F", "objects": [ { "edge": [5, 0, 10] } ], "radius": 1 },
         { "rectpattern": "G", "item": "F", "first": "S", "second": "XY", "counts": [2, 1], "steps": [3, 3] },
         { "explode": "G" })"),
   "step 5 (explode): \"G\" patterns a fillet: only patterns of pads, pockets, holes, shafts, grooves, ribs, slots and stiffeners explode"},
};

// Data driven: a new refusal needs just an entry in kMalformed. The recipe is run through the host
// as a whole, so both the reader's errors (bad JSON, a key given twice) and those of single steps
// take the same way out.
TEST(RecipeBadInput, MalformedRecipesAreRefusedWithOneLineAndExitTwo) {
  for (const auto& c : kMalformed) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    // The Scratch is made anew in every turn of the loop, so no case works with what an earlier
    // one wrote. The same object goes to the run and to the check of its result.
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, c.recipe), c.expected);
  }
}

// Here the recipe is good and the surroundings are not. The status tells the two kinds of trouble
// apart: 2 for a path or option that cannot be used, 4 for a library or run-time data that cannot
// be loaded.
TEST(RecipeBadInput, PathsArgumentsLibraryAndResources) {
  Scratch scratch;
  // A recipe that builds, kept in a file and shared by the runs below. If it were faulty itself, a
  // status of 2 could come from the recipe and the option checks would prove nothing.
  const std::string recipe = scratch.Write("r.json", Steps(kSketch + R"(, { "pad": "P", "profile": "S" })"));

  // The empty name gives the scratch folder itself, a path that exists but cannot be read as a
  // recipe. This differs from a missing file, and the message must say so.
  HostRun directory = RunHost(scratch, "run " + Quote(scratch.Path("")));
  EXPECT_EQ(2, directory.status);
  // Exactly one line, as for a malformed recipe: a second line would mean that the host went on
  // after refusing the path.
  EXPECT_EQ(1u, directory.ErrLines().size()) << directory.err;
  EXPECT_NE(std::string::npos, directory.err.find(": not a regular file")) << directory.err;

  for (const char* option : {"--step", "--stl"}) {
    // The two single quotes pass an argument that is present but empty. Leaving them out would
    // test a missing argument instead. The space before them keeps them apart from the option
    // name.
    HostRun empty = RunHost(scratch, "run " + Quote(recipe) + " " + option + " ''");
    EXPECT_EQ(2, empty.status) << option << empty.out;
    EXPECT_NE(std::string::npos, empty.err.find(std::string(option) + " needs a file name")) << empty.err;
  }

  // Nothing writes none.so, so the load has to fail. The --library option stands before the "run"
  // command, unlike --step and --stl, which follow the recipe.
  HostRun library = RunHost(scratch, "--library " + Quote(scratch.Path("none.so")) + " run " + Quote(recipe));
  EXPECT_EQ(4, library.status);
  EXPECT_NE(std::string::npos, library.err.find("cannot load")) << library.err;

  // The folder exists but stays empty, so what fails is the search for data inside it and not the
  // folder's own path.
  std::filesystem::create_directory(scratch.Path("res"));
  // The last argument sets an environment variable for this run alone; the runs above do without
  // it.
  HostRun resources = RunHost(scratch, "run " + Quote(recipe), "ZOV_RESOURCE_PATH=" + Quote(scratch.Path("res")));
  EXPECT_EQ(4, resources.status) << resources.out;
  // Nothing on standard output means the host stopped before reporting a feature. Data found
  // missing halfway through the recipe would leave feature lines here.
  EXPECT_EQ("", resources.out);
  // The message has to name a path under the folder given, which shows that the host looked where
  // the variable pointed and did not fall back on another place.
  EXPECT_NE(std::string::npos, resources.err.find("run-time data missing: " + scratch.Path("res") + "/catalogs/"))
      << resources.err;
}

// A feature line of the run, by name.
// Feature P of a run that exits 0: built with the volume given, or (a volume below 0) failed
// with the key given. Gives the line.
recipehost::FeatureLine ExpectBuiltOrRefused(const HostRun& iRun, double iVolume, const char* iKey,
                                             double iTolerance = 1e-3) {
  // A failed feature still leaves the status at 0: the run itself worked, and the failure is told
  // on the feature line. EXPECT is used throughout because gtest's ASSERT macros return without a
  // value and so do not compile in a function that returns something.
  EXPECT_EQ(0, iRun.status) << iRun.out << iRun.err;
  // The name is fixed, so each recipe checked here must call the feature under test "P", even when
  // it is a pocket.
  recipehost::FeatureLine line = LineOf(iRun, "P");
  // Any negative number selects the refused branch; the tables below write -1. A volume of 0 would
  // count as built and be compared.
  if (iVolume < 0) {
    EXPECT_EQ("failed", line.status) << iRun.out;
    // A null key accepts any reason for the failure. The test of overlapping arcs uses this, while
    // the others insist on the key.
    if (iKey) {
      EXPECT_EQ(iKey, line.key) << iRun.out;
    }
  } else {
    EXPECT_EQ("ok", line.status) << iRun.out;
    // Callers choose the tolerance to suit their numbers: 1e-6 for blocks with whole-number
    // volumes, 2e-3 for thin closed profiles, 1e-3 otherwise.
    EXPECT_NEAR(iVolume, line.volume, iTolerance);
  }
  // Returned so that a caller can check more than the volume, such as the number of faces.
  return line;
}

// A pocket can only take material away, so with no solid before it there is no result to give. The
// test follows that through to the export: the feature fails, and no file may appear.
TEST(RecipeBadInput, ARemovalWithNothingBeforeItFailsAndLeavesNoSolid) {
  const struct {
    const char* name;
    // In the third case the pad has length 0 and fails, so the pocket finds as little to cut as if
    // it came first. The removal is called "R" in each case, since the checks look it up by that
    // name.
    std::string steps;
  } cases[] = {
      {"pocket first", kSketch + R"(, { "pocket": "R", "profile": "S", "depth": 4 })"},
      {"multi-pocket first", kSketch + R"(, { "multipocket": "R", "profile": "S", "lengths": [4] })"},
      {"pocket after a failed pad", kSketch + R"(, { "pad": "P", "profile": "S", "length": 0 }, { "pocket": "R", "profile": "S", "depth": 4 })"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Steps(c.steps), "--step " + Quote(scratch.Path("r.step")));
    // Status 3 and not 0, because a STEP file was asked for and could not be written. Without such
    // a request, failed features alone leave the status at 0, as the tests below show.
    EXPECT_EQ(3, r.status) << r.out << r.err;
    recipehost::FeatureLine removal = LineOf(r, "R");
    EXPECT_EQ("failed", removal.status);
    EXPECT_EQ("PrtBooleanInp25", removal.key);
    // -1 stands for "no volume", which keeps a failed feature apart from one with a true volume of
    // 0.
    EXPECT_EQ(-1, removal.volume);
    EXPECT_NE(std::string::npos, r.err.find("STEP file not written: the part has no solid")) << r.err;
    // The message alone is not enough: an empty or partial file left behind could be taken for a
    // good export.
    EXPECT_FALSE(std::filesystem::exists(scratch.Path("r.step")));
  }
}

// These recipes are well formed, so the host does not refuse them with status 2 as it does those
// of kMalformed. The value is turned down when it is given to the feature, at creation or in a
// later set, and the run goes on to report it.
TEST(RecipeBadInput, AValueTheFeatureRefusesFailsItsLineNamingTheParameter) {
  const struct {
    const char* name;
    // The part after the shared sketch. In the set cases P is first made with a value that fits
    // (length 3, offset 5e8), so the refusal can only come from the set that follows.
    std::string steps;
    // A raw string, so the backslashes are part of the text sought: the message holds its quotes
    // in escaped form. The closing quote matters too, as it keeps "length" from matching a message
    // about "length2".
    const char* parameter;
  } cases[] = {
      {"length at creation", R"({ "pad": "P", "profile": "S", "length": 2e9 })", R"(\"length\")"},
      {"length in a set", R"({ "pad": "P", "profile": "S", "length": 3 }, { "set": { "feature": "P", "length": 2e9 } })",
       R"(\"length\")"},
      {"second length", R"({ "pad": "P", "profile": "S", "length": 3, "length2": -2e9 })", R"(\"length2\")"},
      {"offset", R"({ "pad": "P", "profile": "S", "length": 3, "offset": 5e8 }, { "set": { "feature": "P", "offset": 2e9 } })",
       R"(\"offset\")"},
      {"region length", R"({ "multipad": "P", "profile": "S", "lengths": [2e9] })", R"(\"lengths\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Steps(kSketch + ", " + c.steps));
    EXPECT_EQ(0, r.status) << r.out << r.err;
    recipehost::FeatureLine line = LineOf(r, "P");
    EXPECT_EQ("failed", line.status) << r.out;
    EXPECT_EQ("ValueRefused", line.key) << r.out;
    EXPECT_NE(std::string::npos, line.message.find(c.parameter)) << line.message;
  }
}

// A failure must be traced to its source. Each dependent feature names in "from" the feature that
// brought it down, and the two runs differ in which one that is.
TEST(RecipeBadInput, FeaturesOnALostOrMissingSupportFailFromTheFeatureThatFailed) {
  Scratch scratch;
  // The support face is lost when the pad under it fails.
  HostRun lost = RunRecipe(scratch, Steps(R"(
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [60, 40]] } ] },
    { "pad": "Pad.1", "profile": "S", "length": 10 },
    { "sketch": "T", "plane": { "face": [30, 20, 10] }, "geometry": [ { "rect": [[10, 10], [20, 20]] } ] },
    { "pad": "Pad.2", "profile": "T", "length": 5 },
    { "check": { "volume": 24500 } },
    { "set": { "feature": "Pad.1", "length": 0 } }, { "update": true })"));
  // The check step proves the part was sound before the change: 60 x 40 x 10 gives 24000 and the
  // small pad 10 x 10 x 5 adds 500, together 24500. Were that volume wrong, the failures below
  // could have another cause.
  EXPECT_EQ(0, lost.status) << lost.out << lost.err;
  // T had a face to lie on and lost it, so it gets a key of its own instead of the one of Pad.1.
  EXPECT_EQ("SketchSupportLost", LineOf(lost, "T").key) << lost.out;
  recipehost::FeatureLine pad2 = LineOf(lost, "Pad.2");
  EXPECT_EQ("failed", pad2.status) << lost.out;
  // Pad.2 points to T, the feature it is built from, and not back to Pad.1, where the length was
  // changed.
  EXPECT_EQ("T", pad2.from);
  EXPECT_EQ(-1, pad2.volume);

  // No solid at all to put the sketch on, since the first pad failed.
  HostRun none = RunRecipe(scratch, Steps(R"(
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [60, 40]] } ] },
    { "pad": "Pad.1", "profile": "S", "length": 0 },
    { "sketch": "T", "plane": { "face": [30, 20, 10] }, "geometry": [ { "rect": [[10, 10], [20, 20]] } ] },
    { "pad": "Pad.2", "profile": "T", "length": 5 },
    { "pocket": "Pocket.1", "profile": "S", "type": "up_to_surface", "up_to": { "face": [30, 20, 10] } })"));
  EXPECT_EQ(0, none.status) << none.out << none.err;
  // The three get here by different ways: T through its support face, Pad.2 through T, and
  // Pocket.1 through its limit face, although its profile S is good. As there never was a solid,
  // all of them carry the key of Pad.1 and name it, unlike T in the first run, which reported its
  // own loss.
  for (const char* name : {"T", "Pad.2", "Pocket.1"}) {
    recipehost::FeatureLine l = LineOf(none, name);
    EXPECT_EQ("failed", l.status) << none.out;
    EXPECT_EQ("PrtPrismInp1", l.key) << none.out;
    EXPECT_EQ("Pad.1", l.from) << none.out;
  }
}

// The first thickness goes to the right of the arc's direction and the second to the left, so
// swapping them changes the volume. The inner side is the critical one, because it runs out of
// room at the centre.
TEST(RecipeBadInput, AThinOpenArcHasItsThicknessesOnTheStatedSidesOrIsRefused) {
  const double kPi = 3.14159265358979323846;
  // A half circle of radius 5, counter-clockwise: its right is outside, its left towards the centre.
  const struct {
    const char* thin;
    // Half a ring of height 1: pi / 2 times the outer radius squared less the inner. For [1, 2]
    // the radii are 5 + 1 = 6 and 5 - 2 = 3, giving pi / 2 * (36 - 9), about 42.41. At [0, 5] the
    // inner radius is 0 and at [0, 6] it would pass the centre, so both are refused.
    double volume;  // -1: refused
  } cases[] = {
      {"[1, 0]", kPi / 2 * (36 - 25)},
      {"[0, 1]", kPi / 2 * (25 - 16)},
      {"[1, 2]", kPi / 2 * (36 - 9)},
      {"[0, 5]", -1},
      {"[0, 6]", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thin);
    Scratch scratch;
    // The length is 1, so the volume equals the area of the profile and the table can be worked
    // out in the plane.
    HostRun r = RunRecipe(scratch, Steps(R"({ "sketch": "L", "plane": "XY", "geometry": [
      { "arc": { "center": [0, 0], "radius": 5, "from": 0, "to": 180 } } ] },
      { "pad": "P", "profile": "L", "length": 1, "thin": )" + std::string(c.thin) + " }"));
    ExpectBuiltOrRefused(r, c.volume, "TopOpInThinThickness");
  }
}

// The ends have to be recognised as the same points although they are computed from different
// angles: in the thirds, the last arc ends at 330 and the first begins at -30, one full turn
// apart.
TEST(RecipeBadInput, ArcsOfOneCircleMeetingAtTheirEndsMakeADisc) {
  const double kPi = 3.14159265358979323846;
  const struct {
    const char* name;
    const char* arcs;
    // The area of the disc times the pad's length of 2: pi * 25 * 2 is about 157.08 for the
    // halves, and pi * 16 * 2 about 100.53 for the thirds.
    double volume;  // -1: refused as crossing itself
    // Two halves give 2 + 2 = 4 and three thirds 2 + 3 = 5, so arcs merged into one cylinder face
    // would be noticed. The 0 of the refused case is a filler that is not compared.
    int faces;      // two planes and one cylinder face per arc
  } cases[] = {
      {"two halves", R"({ "arc": { "center": [0, 0], "radius": 5, "from": 0, "to": 180 } },
                        { "arc": { "center": [0, 0], "radius": 5, "from": 180, "to": 360 } })", kPi * 25 * 2, 4},
      {"three thirds", R"({ "arc": { "center": [1, 2], "radius": 4, "from": -30, "to": 90 } },
                          { "arc": { "center": [1, 2], "radius": 4, "from": 90, "to": 210 } },
                          { "arc": { "center": [1, 2], "radius": 4, "from": 210, "to": 330 } })", kPi * 16 * 2, 5},
      {"overlapping halves", R"({ "arc": { "center": [0, 0], "radius": 5, "from": 0, "to": 180 } },
                                { "arc": { "center": [0, 0], "radius": 5, "from": 90, "to": 270 } },
                                { "arc": { "center": [0, 0], "radius": 5, "from": 180, "to": 360 } })", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Steps(std::string(R"({ "sketch": "S", "plane": "XY", "geometry": [ )") + c.arcs +
                                         R"( ] }, { "pad": "P", "profile": "S", "length": 2 })"));
    // No key is passed, so the overlapping arcs may fail for whichever reason the host gives, as
    // long as they do fail.
    recipehost::FeatureLine line = ExpectBuiltOrRefused(r, c.volume, nullptr);
    if (c.volume >= 0) {
      EXPECT_EQ(c.faces, line.faces);
    }
  }
}

// The block reaches from x = 0 to 20 and up to z = 10, and the sketch lies at z = 15. Where the
// profile hangs over the block's side, that part meets no face to stop at, so a pad has no defined
// end and must fail rather than give a guessed shape.
TEST(RecipeBadInput, UpToTheNextOrLastFaceWithPartOfTheProfileOffTheSolidIsReachedOrRefused) {
  // A 20 x 10 x 10 block; a sketch 5 above it, extruded down onto it.
  const struct {
    const char* name;
    // Two opposite corners in the sketch's axes, which match those of the part, so x values above
    // 20 or below 0 lie off the block.
    const char* rect;
    // The key that makes the step a pad or a pocket, with its options. The pads need "reverse" to
    // go down against the sketch's normal; the pocket cuts downwards without it.
    const char* feature;
    // A 6 x 6 pad fills the gap of 5 above the block: 2000 + 36 * 5 = 2180. It is the same for the
    // next and the last face, as whatever goes on inside the block adds nothing. The pocket cuts
    // where x runs from 10 to 20 and y from 2 to 8, through the full height: 10 * 6 * 10 = 600.
    double volume;  // -1: refused as not reaching its limit
  } cases[] = {
      {"pad up to the last face, all over the solid", "[[2, 2], [8, 8]]", R"("pad": "P", "type": "up_to_last", "reverse": true)", 2180},
      {"pad up to the next face, all over the solid", "[[2, 2], [8, 8]]", R"("pad": "P", "type": "up_to_next", "reverse": true)", 2180},
      {"pad up to the last face, half off", "[[10, 2], [30, 8]]", R"("pad": "P", "type": "up_to_last", "reverse": true)", -1},
      {"pad up to the next face, half off", "[[10, 2], [30, 8]]", R"("pad": "P", "type": "up_to_next", "reverse": true)", -1},
      {"pad up to the last face, off both ends", "[[-10, 2], [30, 8]]", R"("pad": "P", "type": "up_to_last", "reverse": true)", -1},
      // A removal removes nothing where the profile meets no material.
      {"pocket up to the last face, half off", "[[10, 2], [30, 8]]", R"("pocket": "P", "type": "up_to_last")", 2000 - 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Steps(std::string(R"(
      { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 10]] } ] },
      { "pad": "Block", "profile": "S", "length": 10 },
      { "sketch": "T", "plane": { "origin": [0, 0, 15], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
        "geometry": [ { "rect": )") + c.rect + R"( } ] },
      { "profile": "T", )" + c.feature + " }"));
    // One key serves the refused pads of both limit types. The shapes have flat faces and
    // whole-number volumes, so the tolerance can be much tighter than the default.
    ExpectBuiltOrRefused(r, c.volume, "TopOpInLimitNotReached", 1e-6);
  }
}

// The inner wall grows from every side at once, so at half the width the opposite sides meet and
// the hollow vanishes. From that thickness on the feature must fail instead of giving a full or
// inverted solid.
TEST(RecipeBadInput, AThinClosedProfileIsRightOrRefusedUpToAndBeyondHalfItsWidth) {
  // Area 200, with a smaller side of 10, so the limit for the inner thickness is 5. The longer
  // side has no say in it.
  const std::string rect = R"({ "rect": [[0, 0], [20, 10]] })";
  // An L of arms 4 wide, 144 in area.
  const std::string ell = R"({ "line": [[0, 0], [20, 0]] }, { "line": [[20, 0], [20, 4]] }, { "line": [[20, 4], [4, 4]] },
    { "line": [[4, 4], [4, 20]] }, { "line": [[4, 20], [0, 20]] }, { "line": [[0, 20], [0, 0]] })";
  const struct {
    const char* name;
    std::string geometry;
    // Outside thickness first, inside second. The outside one gives no extra room: [1, 5] is
    // refused just as [0, 5] is.
    const char* thin;
    // The pad is 1 high, so these are areas, outer shape less hollow, with sharp corners. [3, 0]
    // on the rectangle gives 26 * 16 - 200 = 216. [0, 1.9] on the L leaves a hollow 0.2 wide: 16.2
    // * 0.2 + 0.2 * 16 = 6.44, hence 137.56. [1, 1] on the L gives 228 - 68 = 160.
    double volume;  // -1: refused
  } cases[] = {
      {"rectangle, inside just below half", rect, "[0, 4.9999]", 200 - 10.0 * 0.0002},
      {"rectangle, inside at half", rect, "[0, 5]", -1},
      {"rectangle, both sides, inside at half", rect, "[1, 5]", -1},
      {"rectangle, inside beyond half", rect, "[0, 6]", -1},
      {"rectangle, outside only", rect, "[3, 0]", 26 * 16 - 200},
      {"L, inside below half", ell, "[0, 1.9]", 144 - (16.2 * 0.2 + 0.2 * 16)},
      {"L, inside at half", ell, "[0, 2]", -1},
      {"L, both sides", ell, "[1, 1]", (22 * 6 + 6 * 16) - (18 * 2 + 2 * 16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Steps(R"({ "sketch": "S", "plane": "XY", "geometry": [ )" + c.geometry +
                                         R"( ] }, { "pad": "P", "profile": "S", "length": 1, "thin": )" + c.thin + " }"));
    // The same key as for the open arc, so a wall too thick for its profile is reported alike
    // whether the profile is open or closed.
    ExpectBuiltOrRefused(r, c.volume, "TopOpInThinThickness", 2e-3);
  }
}

}  // namespace
