// Reading a part recipe: the JSON document into steps, with every check that needs no geometry.
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "RecipeSteps.h"
#include "ZOVPrtSwitches.h"

namespace pymrecipe {

using nlohmann::json;

// A step of 0 or below marks an error of the whole document. Otherwise step 3 of kind "pad" with
// message "x" gives "step 3 (pad): x", and an empty kind drops the parentheses.
std::string RecipeError::Line() const {
  if (step <= 0) return "recipe: " + message;
  return "step " + std::to_string(step) + (kind.empty() ? std::string() : " (" + kind + ")") + ": " + message;
}

namespace {

bool HasControl(const std::string& iText) {
  // The bytes are read as unsigned: with a signed char, the bytes from 0x80 up of a UTF-8 name
  // would be negative and count as control characters.
  for (unsigned char c : iText)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

// "%g" keeps six significant digits, so this text is for messages only; Coordinate compares with
// kModelExtent itself.
std::string ExtentText() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", kModelExtent);
  return buf;
}

}  // namespace

// A step without a kind gives an empty text, which RecipeError::Line takes as "no kind to show".
const char* Step::KindName() const { return kind ? kind->name : ""; }

// ---------------------------------------------------------------------------------------------
// The reader of a step's values

void StepReader::Fail(const std::string& iMessage) const { throw RecipeError{_index, _kind, iMessage}; }

double StepReader::Number(const json& j, const std::string& iWhat) const {
  if (!j.is_number()) Fail(iWhat + " must be a number");
  double d = j.get<double>();
  // Must come before any range test: a NaN compares false with everything and would pass the
  // "greater than" test in Coordinate.
  if (!std::isfinite(d)) Fail(iWhat + " must be finite");
  return d;
}

bool StepReader::Bool(const json& j, const std::string& iWhat) const {
  if (!j.is_boolean()) Fail(iWhat + " must be true or false");
  return j.get<bool>();
}

std::string StepReader::Name(const json& j, const std::string& iWhat) const {
  // The type is tested first because get<std::string>() throws the JSON library's own exception on
  // another type, and that would carry no step number.
  if (!j.is_string() || j.get<std::string>().empty()) Fail(iWhat + " must be a non-empty string");
  if (HasControl(j.get<std::string>())) Fail(iWhat + " must not hold control characters (line breaks, tabs)");
  return j.get<std::string>();
}

double StepReader::Coordinate(const json& j, const std::string& iWhat) const {
  double d = Number(j, iWhat);
  if (std::fabs(d) > kModelExtent) Fail(iWhat + " lies beyond the modeller's extent (" + ExtentText() + ")");
  return d;
}

// oValues must have room for iCount doubles. Each element goes through Coordinate, so thicknesses
// and vector components are held to the modeller's extent as well as points.
void StepReader::Numbers(const json& j, size_t iCount, double* oValues, const std::string& iWhat) const {
  if (!j.is_array() || j.size() != iCount) Fail(iWhat + " must be an array of " + std::to_string(iCount) + " numbers");
  for (size_t i = 0; i < iCount; ++i) oValues[i] = Coordinate(j[i], iWhat);
}

ZOVMathPoint StepReader::Point3(const json& j, const std::string& iWhat) const {
  double c[3];
  Numbers(j, 3, c, iWhat);
  return ZOVMathPoint(c);
}

// A key that is absent leaves its field of oKeys as the caller set it, so defaults belong in the
// caller.
void ReadThinKeys(const StepReader& r, const json& j, ThinKeys& oKeys) {
  if (j.contains("thin")) {
    const json& t = j["thin"];
    // Only false is taken here. A true falls through to Numbers, which refuses it because it is
    // not an array of two.
    if (t.is_boolean() && !t.get<bool>()) {
      oKeys.thin = false;
    } else {
      r.Numbers(t, 2, oKeys.thickness, "\"thin\" (its two thicknesses, or false)");
      // One side may be zero: [2, 0] passes, while [0, 0] and [-1, 3] are refused.
      if (oKeys.thickness[0] < 0 || oKeys.thickness[1] < 0 || oKeys.thickness[0] + oKeys.thickness[1] <= 0)
        r.Fail("\"thin\": the thicknesses must not be negative, nor both null");
      oKeys.thin = true;
    }
  }
  if (j.contains("neutral_fiber")) oKeys.neutralFiber = r.Bool(j["neutral_fiber"], "\"neutral_fiber\"");
  if (j.contains("merge_ends")) oKeys.mergeEnds = r.Bool(j["merge_ends"], "\"merge_ends\"");
}

// The vector is returned with the length given in the recipe; a caller that needs a unit vector
// normalizes it, as Plane does.
ZOVMathVector StepReader::Vector3(const json& j, const std::string& iWhat) const {
  double c[3];
  Numbers(j, 3, c, iWhat);
  ZOVMathVector v(c);
  if (v.Norm() < 1e-12) Fail(iWhat + " must not be a null vector");
  return v;
}

// j must be an object, since it.key() throws on an array's iterator; the callers test that first.
// An empty iWhere stands for the step itself, so the message names no place.
void StepReader::OnlyKeys(const json& j, const std::set<std::string>& iAllowed, const std::string& iWhere) const {
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!iAllowed.count(it.key())) Fail("unknown key \"" + it.key() + "\"" + (iWhere.empty() ? "" : " in " + iWhere));
}

ZOVMathPoint StepReader::FacePoint(const json& j, const std::string& iWhat) const {
  if (!j.is_object() || !j.contains("face")) Fail(iWhat + " must be a face { \"face\": [x, y, z] }");
  OnlyKeys(j, {"face"}, iWhat);
  return Point3(j["face"], iWhat + " face point");
}

// An empty array is accepted and gives an empty list. Elements are numbered from 1 in messages, as
// steps are.
std::vector<ZOVMathPoint> StepReader::FacePoints(const json& j, const std::string& iKey) const {
  const std::string what = "\"" + iKey + "\"";
  if (!j.is_array()) Fail(what + " must be an array of faces { \"face\": [x, y, z] }");
  std::vector<ZOVMathPoint> points;
  for (size_t i = 0; i < j.size(); ++i) points.push_back(FacePoint(j[i], what + " element " + std::to_string(i + 1)));
  return points;
}

// Three forms are read: a standard plane's name, a face given by a point, or a frame. The face
// form only records the point and the kind kFace; the face itself is looked up during the replay,
// when there is a solid.
PlaneRef StepReader::Plane(const json& j, const std::string& iWhat) const {
  PlaneRef p;
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const ZOVMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Each standard plane is named by its two axes, first axis first.
    if (s == "XY") {
      p.h = x;
      p.v = y;
    } else if (s == "YZ") {
      p.h = y;
      p.v = z;
    } else if (s == "ZX") {
      // The order matters for the side the plane faces: h ^ v is the remaining positive axis in
      // all three cases, here Z ^ X = Y.
      p.h = z;
      p.v = x;
    } else {
      Fail(iWhat + " \"" + s + "\" is none of XY, YZ, ZX");
    }
    return p;
  }
  if (!j.is_object()) Fail(iWhat + " must be \"XY\", \"YZ\", \"ZX\", a frame or a face");
  if (j.contains("face")) {
    // "face" excludes the frame's keys, so a step that gives both a face and a normal fails here
    // instead of having one of them ignored.
    OnlyKeys(j, {"face"}, iWhat);
    p.kind = PlaneRef::kFace;
    p.point = Point3(j["face"], iWhat + " face point");
    return p;
  }
  OnlyKeys(j, {"origin", "normal", "xdir"}, iWhat);
  if (!j.contains("normal") || !j.contains("xdir")) Fail(iWhat + " needs \"normal\" and \"xdir\"");
  if (j.contains("origin")) p.origin = Point3(j["origin"], iWhat + " origin");
  ZOVMathVector n = Vector3(j["normal"], iWhat + " normal");
  ZOVMathVector x = Vector3(j["xdir"], iWhat + " xdir");
  // The projection below holds only for a unit normal. With normal (0, 0, 2) and xdir (3, 0, 4), n
  // is (0, 0, 1), x * n is 4, h is (3, 0, 0), then (1, 0, 0), and v is (0, 1, 0).
  n.Normalize();
  // xdir is taken in the plane: its component along the normal is dropped.
  ZOVMathVector h = x - n * (x * n);
  // The limit scales with the length of xdir, so a short xdir is not mistaken for a parallel one.
  if (h.Norm() < 1e-9 * x.Norm()) Fail(iWhat + " xdir is parallel to its normal");
  h.Normalize();
  p.h = h;
  // n and h are perpendicular unit vectors, so v needs no normalizing, and h ^ v gives back n.
  p.v = n ^ h;
  return p;
}

// ---------------------------------------------------------------------------------------------
// Names defined by earlier steps

std::string ParseContext::Define(const StepReader& r, const json& j, const char* iWhat, const Step& iStep) {
  std::string name = r.Name(j, iWhat);
  if (names.count(name) || taken.count(name)) r.Fail("the name \"" + name + "\" is taken by an earlier step");
  // The name is only held here; Commit enters it once the kind's parse has returned. There is one
  // pending slot, so a second Define in the same step would replace the first.
  _ownName = name;
  _own = Defined();
  _own.kind = iStep.kind;
  return name;
}

// Called after every step, including those that defined no name, for which it does nothing.
// Clearing the pending slot keeps one step's definition from being entered again by the next.
void ParseContext::Commit() {
  if (_ownName.empty()) return;
  taken.insert(_ownName);
  names[_ownName] = std::move(_own);
  _ownName.clear();
  _own = Defined();
}

// Enters a name at once, without the pending slot and without a check for an earlier holder.
// ParseRecipe uses it for the main body.
void ParseContext::Take(const std::string& iName, const StepKind* iKind) {
  taken.insert(iName);
  names[iName].kind = iKind;
}

std::string ParseContext::Profile(const StepReader& r, const json& j, const Step& iStep) const {
  if (!j.contains("profile")) r.Fail("missing \"profile\" (the sketch to extrude)");
  std::string profile = r.Name(j["profile"], "\"profile\"");
  // Fail throws, so known is not null past the first test. Its kind is read without a test, which
  // relies on Define and Take setting one for every name.
  const Defined* known = Find(profile);
  if (!known)
    r.Fail("unknown profile \"" + profile + "\": no sketch of that name before this step");
  if (known->kind->role != StepKind::kSketch)
    r.Fail("the profile \"" + profile + "\" is a " + known->kind->name + ", not a sketch");
  return profile;
}

// Exactly one of face and name is filled; PartSession::SelectElement looks at the face first. A
// value that is neither object nor string is refused by Named, through Name.
ElementRef ParseContext::Element(const StepReader& r, const json& j, const std::string& iKey) const {
  const std::string what = "\"" + iKey + "\"";
  if (!j.contains(iKey)) r.Fail("missing " + what + " (a datum's name or a face { \"face\": [x, y, z] })");
  ElementRef e;
  if (j[iKey].is_object())
    e.face = r.FacePoint(j[iKey], what);
  else
    e.name = Named(r, j[iKey], what, StepKind::kElement, iKey.c_str());
  return e;
}

// iRole decides whether the name fits; iNoun serves the messages only.
std::string ParseContext::Named(const StepReader& r, const json& j, const std::string& iWhat, StepKind::Role iRole,
                                const char* iNoun) const {
  std::string name = r.Name(j, iWhat);
  const Defined* known = Find(name);
  if (!known) r.Fail("unknown " + std::string(iNoun) + " \"" + name + "\" in " + iWhat);
  if (known->kind->role != iRole) r.Fail(iWhat + " \"" + name + "\" is a " + known->kind->name + ", not a " + iNoun);
  return name;
}

namespace {

// Duplicate keys, which the JSON reader would let the last one win: a stack of the containers
// being read, each object with its keys, each array with the count of its elements so far.
class DuplicateKeyCheck {
 public:
  // Called by the JSON parser at each event. It always returns true, which keeps the parsed value;
  // a duplicate is reported by throwing out of the parse.
  bool operator()(int, json::parse_event_t iEvent, json& ioParsed) {
    using E = json::parse_event_t;
    switch (iEvent) {
      case E::object_start:
      case E::array_start:
        // Counted before the new frame is pushed, so that the container counts as an element of
        // the array around it and not of itself.
        CountElement();
        _open.emplace_back();
        _open.back().array = iEvent == E::array_start;
        break;
      case E::object_end:
      case E::array_end:
        if (!_open.empty()) _open.pop_back();
        break;
      case E::key:
        if (!_open.empty() && !_open.back().array) {
          const std::string key = ioParsed.get<std::string>();
          if (!_open.back().keys.insert(key).second)
            throw RecipeError{StepIndex(), "", "the key \"" + key + "\" is given twice in one object"};
          // Kept so that StepIndex can tell whether the array open below the root is the value of
          // "steps".
          _open.back().lastKey = key;
        }
        break;
      case E::value:
        // Plain values count too, so the numbers agree with those of ParseRecipe even when an
        // element of "steps" is not an object.
        CountElement();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool array = false;
    std::set<std::string> keys;
    std::string lastKey;
    int count = 0;
  };
  void CountElement() {
    if (!_open.empty() && _open.back().array) ++_open.back().count;
  }
  // The step being read (from 1), 0 outside the recipe's "steps".
  int StepIndex() const {
    // _open[0] is the root object and _open[1] the array inside it. A key repeated anywhere within
    // the third element of "steps", however deep, finds a count of 3 there; one repeated in the
    // root object gives 0.
    if (_open.size() < 2 || _open[0].array || _open[0].lastKey != "steps" || !_open[1].array) return 0;
    return _open[1].count;
  }
  std::vector<Frame> _open;
};

}  // namespace

// oDocument is assigned only when the whole text parses; on failure it keeps its value and oWhy
// holds the reason.
bool ReadRecipeDocument(const std::string& iPath, json& oDocument, std::string& oWhy) {
  std::error_code ec;
  // This overload reports through ec instead of throwing. A missing path passes the test below and
  // ends as "cannot be read" when the stream fails to open.
  const std::filesystem::file_status status = std::filesystem::status(iPath, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    oWhy = "not a regular file";
    return false;
  }
  std::ifstream in(iPath, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();  // an empty file reads nothing and is left to the JSON reader
  if (!in.is_open() || in.bad()) {
    oWhy = "cannot be read";
    return false;
  }
  try {
    // The check must run during the parse: in the finished document, repeated keys have already
    // been merged.
    oDocument = json::parse(text.str(), DuplicateKeyCheck());
  } catch (const RecipeError& e) {
    oWhy = e.Line();
    return false;
  } catch (const json::exception& e) {
    // The reader's text starts with its own "[json.exception.parse_error.101] " tag.
    std::string what = e.what();
    const size_t tag = what.find("] ");
    if (tag != std::string::npos) what = what.substr(tag + 2);
    oWhy = "bad JSON: " + what;
    return false;
  } catch (const std::exception& e) {
    // Comes after the JSON handler because json::exception derives from std::exception. It catches
    // the rest, such as a lack of memory.
    oWhy = std::string("cannot be read: ") + e.what();
    return false;
  }
  return true;
}

// Throws RecipeError at the first problem, so a recipe that is returned has passed every check.
// Document errors carry step 0, step errors their index from 1.
Recipe ParseRecipe(const json& iDocument) {
  Recipe recipe;
  auto fail = [](const std::string& m) -> void { throw RecipeError{0, "", m}; };
  if (!iDocument.is_object()) fail("the document must be an object with \"part\" and \"steps\"");
  for (auto it = iDocument.begin(); it != iDocument.end(); ++it)
    if (it.key() != "part" && it.key() != "steps" && it.key() != "switches" && it.key() != "jubqel_wyx_compatible")
      fail("unknown key \"" + it.key() + "\"");
  if (iDocument.contains("jubqel_wyx_compatible")) {
    const json& c = iDocument["jubqel_wyx_compatible"];
    if (!c.is_boolean()) fail("\"jubqel_wyx_compatible\" must be true or false");
    // Without the key the field keeps its initial value; RecipeRunner::Run leaves the platform's
    // setting alone when it is negative.
    recipe.jubqelWyxCompatible = c.get<bool>() ? 1 : 0;
  }
  if (iDocument.contains("switches")) {
    const json& w = iDocument["switches"];
    if (!w.is_object()) fail("\"switches\" must be an object of switch names and integers");
    // nlohmann::json sorts an object's keys, so the switches are stored, and later set, in order
    // of name and not as written.
    for (auto it = w.begin(); it != w.end(); ++it) {
      if (!ZOVIsKnownPrtSwitch(it.key().c_str())) fail("\"switches\": unknown switch \"" + it.key() + "\"");
      const json& v = it.value();
      const bool integer = v.is_number_integer() || v.is_boolean();
      // true is stored as 1; 3.0 is refused because the parser holds it as a floating-point
      // number, and 3000000000 because it exceeds INT_MAX.
      if (!integer || (v.is_number_integer() && (v.get<long long>() < INT_MIN || v.get<long long>() > INT_MAX)))
        fail("\"switches\": \"" + it.key() + "\" must be an integer");
      recipe.switches.emplace_back(it.key(), v.is_boolean() ? (v.get<bool>() ? 1 : 0) : static_cast<int>(v.get<long long>()));
    }
  }
  if (iDocument.contains("part")) {
    const json& p = iDocument["part"];
    if (!p.is_string() || p.get<std::string>().empty() || HasControl(p.get<std::string>()))
      fail("\"part\" must be a non-empty string without control characters");
    recipe.part = p.get<std::string>();
  }
  if (!iDocument.contains("steps") || !iDocument["steps"].is_array()) fail("\"steps\" must be an array");

  // One context serves all steps in document order, which is why a step can refer only to names
  // that come before it.
  ParseContext context;
  const std::vector<const StepKind*>& table = StepKinds();
  // The main body is there from the start, a body as the first body kind makes them.
  for (const StepKind* k : table)
    if (k->role == StepKind::kBody && !context.Find(kMainBody)) context.Take(kMainBody, k);
  const json& steps = iDocument["steps"];
  for (size_t i = 0; i < steps.size(); ++i) {
    const json& j = steps[i];
    const int index = static_cast<int>(i) + 1;
    if (!j.is_object()) throw RecipeError{index, "", "a step must be an object"};
    // The kinds whose key the step holds, less those whose key is a value of another one found.
    std::vector<const StepKind*> found;
    for (const StepKind* k : table)
      if (j.contains(k->name)) found.push_back(k);
    if (found.size() > 1) {
      std::vector<const StepKind*> own;
      for (const StepKind* k : found) {
        bool value = false;
        // If the keys of kind A include the name of kind B, a step holding both is an A, and B is
        // dropped as one of its values.
        for (const StepKind* other : found) value = value || (other != k && other->keys.count(k->name));
        if (!value) own.push_back(k);
      }
      // When two kinds each list the other, both are dropped and own is empty; found then stays as
      // it was and the step is refused below as ambiguous.
      if (!own.empty()) found = own;
    }
    if (found.empty()) {
      std::string keys, kinds;
      for (auto it = j.begin(); it != j.end(); ++it) keys += (keys.empty() ? "\"" : ", \"") + it.key() + "\"";
      for (const StepKind* k : table) kinds += (kinds.empty() ? "" : ", ") + std::string(k->name);
      throw RecipeError{index, "", "unknown step" + (keys.empty() ? std::string(" (empty)") : " (keys " + keys + ")") +
                                       "; a step is one of " + kinds};
    }
    if (found.size() > 1)
      throw RecipeError{index, "", std::string("one step cannot be both ") + found[0]->name + " and " + found[1]->name};
    Step s;
    s.index = index;
    s.kind = found[0];
    StepReader r(index, s.kind->name);
    // A copy, because the kind's row is shared by all steps of that kind; the kind's own key is
    // added to it.
    std::set<std::string> allowed = s.kind->keys;
    allowed.insert(s.kind->name);
    // Unknown keys are refused before the kind's parse, which therefore need not look for them.
    r.OnlyKeys(j, allowed, "");
    s.kind->parse(context, r, j, s);
    // Must follow the parse and precede the next step, which may use the name just defined.
    context.Commit();
    recipe.steps.push_back(std::move(s));
  }
  return recipe;
}

}  // namespace pymrecipe
