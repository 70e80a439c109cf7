// Reading a part recipe: the JSON document into steps, with every check that needs no geometry.
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Recipe.h"

namespace pymrecipe {

using nlohmann::json;

std::string RecipeError::Line() const {
  if (step <= 0) return "recipe: " + message;
  return "step " + std::to_string(step) + (kind.empty() ? std::string() : " (" + kind + ")") + ": " + message;
}

namespace {

const char* const kLimitTypes[] = {"dimension",     "up_to_next",  "up_to_last", "up_to_plane",
                                   "up_to_surface", "through_all", "until"};
// Codes in the order of the names above.
const int kLimitCodes[] = {0, 1, 2, 3, 4, 5, 6};

bool HasControl(const std::string& iText) {
  for (unsigned char c : iText)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

std::string ExtentText() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", kModelExtent);
  return buf;
}

// Reads one step, throwing RecipeError with the step's position and kind.
class StepReader {
 public:
  StepReader(int iIndex, std::string iKind) : _index(iIndex), _kind(std::move(iKind)) {}

  [[noreturn]] void Fail(const std::string& iMessage) const { throw RecipeError{_index, _kind, iMessage}; }

  double Number(const json& j, const std::string& iWhat) const {
    if (!j.is_number()) Fail(iWhat + " must be a number");
    double d = j.get<double>();
    if (!std::isfinite(d)) Fail(iWhat + " must be finite");
    return d;
  }
  bool Bool(const json& j, const std::string& iWhat) const {
    if (!j.is_boolean()) Fail(iWhat + " must be true or false");
    return j.get<bool>();
  }
  std::string Name(const json& j, const std::string& iWhat) const {
    if (!j.is_string() || j.get<std::string>().empty()) Fail(iWhat + " must be a non-empty string");
    if (HasControl(j.get<std::string>())) Fail(iWhat + " must not hold control characters (line breaks, tabs)");
    return j.get<std::string>();
  }
  // A coordinate or a size: finite and within the modeller's extent.
  double Coordinate(const json& j, const std::string& iWhat) const {
    double d = Number(j, iWhat);
    if (std::fabs(d) > kModelExtent) Fail(iWhat + " lies beyond the modeller's extent (" + ExtentText() + ")");
    return d;
  }
  void Numbers(const json& j, size_t iCount, double* oValues, const std::string& iWhat) const {
    if (!j.is_array() || j.size() != iCount) Fail(iWhat + " must be an array of " + std::to_string(iCount) + " numbers");
    for (size_t i = 0; i < iCount; ++i) oValues[i] = Coordinate(j[i], iWhat);
  }
  ZOVMathPoint Point3(const json& j, const std::string& iWhat) const {
    double c[3];
    Numbers(j, 3, c, iWhat);
    return ZOVMathPoint(c);
  }
  ZOVMathVector Vector3(const json& j, const std::string& iWhat) const {
    double c[3];
    Numbers(j, 3, c, iWhat);
    ZOVMathVector v(c);
    if (v.Norm() < 1e-12) Fail(iWhat + " must not be a null vector");
    return v;
  }
  // Refuses keys outside the allowed set (a misspelt parameter would otherwise be ignored).
  void OnlyKeys(const json& j, const std::set<std::string>& iAllowed, const std::string& iWhere) const {
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!iAllowed.count(it.key())) Fail("unknown key \"" + it.key() + "\"" + (iWhere.empty() ? "" : " in " + iWhere));
  }

  // "XY", "YZ", "ZX", { "origin", "normal", "xdir" } or { "face": [x, y, z] }.
  PlaneRef Plane(const json& j, const std::string& iWhat) const {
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
        p.h = z;
        p.v = x;
      } else {
        Fail(iWhat + " \"" + s + "\" is none of XY, YZ, ZX");
      }
      return p;
    }
    if (!j.is_object()) Fail(iWhat + " must be \"XY\", \"YZ\", \"ZX\", a frame or a face");
    if (j.contains("face")) {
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
    n.Normalize();
    // xdir is taken in the plane: its component along the normal is dropped.
    ZOVMathVector h = x - n * (x * n);
    if (h.Norm() < 1e-9 * x.Norm()) Fail(iWhat + " xdir is parallel to its normal");
    h.Normalize();
    p.h = h;
    p.v = n ^ h;
    return p;
  }

  void Curves(const json& j, std::vector<Curve>& oCurves) const {
    if (!j.is_array() || j.empty()) Fail("\"geometry\" must be a non-empty array");
    for (size_t i = 0; i < j.size(); ++i) {
      const json& g = j[i];
      const std::string where = "geometry element " + std::to_string(i + 1);
      if (!g.is_object() || g.size() != 1) Fail(where + " must be an object with one of rect, line, circle, arc");
      const std::string what = g.begin().key();
      const json& v = g.begin().value();
      Curve c;
      c.element = static_cast<int>(i) + 1;
      if (what == "line" || what == "rect") {
        double a[2], b[2];
        if (!v.is_array() || v.size() != 2) Fail(where + " (" + what + ") must be two points [[x, y], [x, y]]");
        Numbers(v[0], 2, a, where + " point");
        Numbers(v[1], 2, b, where + " point");
        if (what == "line") {
          c.kind = Curve::kLine;
          c.start[0] = a[0], c.start[1] = a[1], c.end[0] = b[0], c.end[1] = b[1];
          oCurves.push_back(c);
          continue;
        }
        if (a[0] == b[0] || a[1] == b[1]) Fail(where + " (rect) has no area");
        // Four lines, counter-clockwise from the first corner's row.
        const double x0 = std::min(a[0], b[0]), x1 = std::max(a[0], b[0]);
        const double y0 = std::min(a[1], b[1]), y1 = std::max(a[1], b[1]);
        const double corners[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        for (int k = 0; k < 4; ++k) {
          c.kind = Curve::kLine;
          c.start[0] = corners[k][0], c.start[1] = corners[k][1];
          c.end[0] = corners[k + 1][0], c.end[1] = corners[k + 1][1];
          oCurves.push_back(c);
        }
      } else if (what == "circle" || what == "arc") {
        if (!v.is_object()) Fail(where + " (" + what + ") must be an object");
        if (what == "circle") OnlyKeys(v, {"center", "radius"}, where);
        else OnlyKeys(v, {"center", "radius", "from", "to"}, where);
        if (!v.contains("center") || !v.contains("radius")) Fail(where + " (" + what + ") needs center and radius");
        Numbers(v["center"], 2, c.center, where + " center");
        c.radius = Coordinate(v["radius"], where + " radius");
        if (c.radius <= 0) Fail(where + " radius must be positive");
        c.kind = Curve::kCircle;
        if (what == "arc") {
          if (!v.contains("from") || !v.contains("to")) Fail(where + " (arc) needs from and to (degrees)");
          c.kind = Curve::kArc;
          c.from = Number(v["from"], where + " from");
          c.to = Number(v["to"], where + " to");
          // Counter-clockwise from "from" to "to": a sweep of no angle or of a full turn is no arc.
          const double sweep = c.to - c.from;
          if (!std::isfinite(sweep) || std::fabs(sweep) >= 360.0)
            Fail(where + " (arc) must sweep less than a full turn: |to - from| below 360 (a full turn is a circle)");
          if (sweep == 0.0) Fail(where + " (arc) sweeps no angle: from and to are the same");
        }
        oCurves.push_back(c);
      } else {
        Fail(where + ": unknown geometry \"" + what + "\" (rect, line, circle, arc)");
      }
    }
  }

  // Reads the prism parameters present in the object (other keys are the caller's business).
  // iMulti: a multi-pad or multi-pocket (lengths, direction, reverse only).
  void Prism(const json& j, bool iMulti, PrismParams& oParams) const {
    auto twice = [&](const char* a, const char* b) {
      if (j.contains(a) && j.contains(b)) Fail(std::string("\"") + a + "\" and \"" + b + "\" are the same parameter");
    };
    if (iMulti) {
      if (j.contains("lengths")) {
        const json& l = j["lengths"];
        if (!l.is_array() || l.empty()) Fail("\"lengths\" must be a non-empty array of numbers");
        std::vector<double> v;
        for (const json& x : l) v.push_back(Number(x, "a length"));
        oParams.lengths = v;
      }
    } else {
      twice("length", "depth");
      twice("length2", "depth2");
      for (const char* k : {"length", "depth"})
        if (j.contains(k)) oParams.first.length = Number(j[k], k);
      for (const char* k : {"length2", "depth2"})
        if (j.contains(k)) oParams.second.length = Number(j[k], k);
      LimitParams* limits[2] = {&oParams.first, &oParams.second};
      const char* suffix[2] = {"", "2"};
      for (int i = 0; i < 2; ++i) {
        const std::string type = std::string("type") + suffix[i], upTo = std::string("up_to") + suffix[i],
                          offset = std::string("offset") + suffix[i];
        if (j.contains(type)) {
          std::optional<int> code = j[type].is_string() ? LimitTypeCode(j[type].get<std::string>()) : std::nullopt;
          if (!code)
            Fail("\"" + type + "\" must be one of dimension, up_to_next, up_to_last, up_to_plane, up_to_surface, "
                 "through_all, until");
          limits[i]->type = code;
        }
        if (j.contains(upTo)) limits[i]->upTo = Plane(j[upTo], "\"" + upTo + "\"");
        if (j.contains(offset)) limits[i]->offset = Number(j[offset], offset);
      }
      if (j.contains("symmetric")) oParams.symmetric = Bool(j["symmetric"], "\"symmetric\"");
      if (j.contains("thin")) {
        const json& t = j["thin"];
        if (t.is_boolean() && !t.get<bool>()) {
          oParams.thin = false;
        } else {
          Numbers(t, 2, oParams.thickness, "\"thin\" (its two thicknesses, or false)");
          oParams.thin = true;
        }
      }
    }
    if (j.contains("reverse")) oParams.reverse = Bool(j["reverse"], "\"reverse\"");
    if (j.contains("direction")) oParams.direction = Vector3(j["direction"], "\"direction\"");
  }

 private:
  int _index;
  std::string _kind;
};

const std::set<std::string> kPrismKeys = {"length", "depth", "length2", "depth2", "type", "type2", "up_to", "up_to2",
                                          "offset", "offset2", "reverse", "symmetric", "direction", "thin"};
const std::set<std::string> kMultiKeys = {"lengths", "reverse", "direction"};

bool IsMulti(const std::string& iKind) { return iKind == "multipad" || iKind == "multipocket"; }

// The limit types that take an element, and the element kinds they take.
void CheckUpTo(const StepReader& r, const LimitParams& iLimit, int iType, const char* iSuffix) {
  if (!iLimit.upTo) return;
  const std::string upTo = std::string("\"up_to") + iSuffix + "\"";
  if (iType != 3 && iType != 4)
    r.Fail(upTo + " needs the type up_to_plane or up_to_surface (the limit's type is " + LimitTypeName(iType) + ")");
  if (iType == 4 && iLimit.upTo->kind != PlaneRef::kFace) r.Fail(upTo + " of an up_to_surface limit must be a face");
}

}  // namespace

std::optional<int> LimitTypeCode(const std::string& iName) {
  for (size_t i = 0; i < sizeof kLimitTypes / sizeof *kLimitTypes; ++i)
    if (iName == kLimitTypes[i]) return kLimitCodes[i];
  return std::nullopt;
}

const char* LimitTypeName(int iCode) {
  for (size_t i = 0; i < sizeof kLimitTypes / sizeof *kLimitTypes; ++i)
    if (kLimitCodes[i] == iCode) return kLimitTypes[i];
  return "unknown";
}

namespace {

// Duplicate keys, which the JSON reader would let the last one win: a stack of the containers
// being read, each object with its keys, each array with the count of its elements so far.
class DuplicateKeyCheck {
 public:
  bool operator()(int, json::parse_event_t iEvent, json& ioParsed) {
    using E = json::parse_event_t;
    switch (iEvent) {
      case E::object_start:
      case E::array_start:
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
          _open.back().lastKey = key;
        }
        break;
      case E::value:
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
    if (_open.size() < 2 || _open[0].array || _open[0].lastKey != "steps" || !_open[1].array) return 0;
    return _open[1].count;
  }
  std::vector<Frame> _open;
};

}  // namespace

bool ReadRecipeDocument(const std::string& iPath, json& oDocument, std::string& oWhy) {
  std::error_code ec;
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
    oWhy = std::string("cannot be read: ") + e.what();
    return false;
  }
  return true;
}

Recipe ParseRecipe(const json& iDocument) {
  Recipe recipe;
  auto fail = [](const std::string& m) -> void { throw RecipeError{0, "", m}; };
  if (!iDocument.is_object()) fail("the document must be an object with \"part\" and \"steps\"");
  for (auto it = iDocument.begin(); it != iDocument.end(); ++it)
    if (it.key() != "part" && it.key() != "steps") fail("unknown key \"" + it.key() + "\"");
  if (iDocument.contains("part")) {
    const json& p = iDocument["part"];
    if (!p.is_string() || p.get<std::string>().empty() || HasControl(p.get<std::string>()))
      fail("\"part\" must be a non-empty string without control characters");
    recipe.part = p.get<std::string>();
  }
  if (!iDocument.contains("steps") || !iDocument["steps"].is_array()) fail("\"steps\" must be an array");

  // What the steps so far defined: name -> kind, and each limit's type as the recipe left it.
  std::map<std::string, std::string> kinds;
  std::map<std::string, std::pair<int, int>> limitTypes;
  static const char* const kKinds[] = {"sketch", "pad", "pocket", "multipad", "multipocket", "set", "update", "check"};

  const json& steps = iDocument["steps"];
  for (size_t i = 0; i < steps.size(); ++i) {
    const json& j = steps[i];
    const int index = static_cast<int>(i) + 1;
    if (!j.is_object()) throw RecipeError{index, "", "a step must be an object"};
    std::vector<std::string> found;
    for (const char* k : kKinds)
      if (j.contains(k)) found.push_back(k);
    if (found.empty()) {
      std::string keys;
      for (auto it = j.begin(); it != j.end(); ++it) keys += (keys.empty() ? "\"" : ", \"") + it.key() + "\"";
      throw RecipeError{index, "", "unknown step" + (keys.empty() ? std::string(" (empty)") : " (keys " + keys + ")") +
                                       "; a step is one of sketch, pad, pocket, multipad, multipocket, set, update, check"};
    }
    if (found.size() > 1) throw RecipeError{index, "", "one step cannot be both " + found[0] + " and " + found[1]};
    Step s;
    s.index = index;
    s.kind = found[0];
    StepReader r(index, s.kind);
    auto defineName = [&](const json& n, const char* what) {
      s.name = r.Name(n, what);
      if (kinds.count(s.name)) r.Fail("the name \"" + s.name + "\" is taken by an earlier step");
    };

    if (s.kind == "sketch") {
      r.OnlyKeys(j, {"sketch", "plane", "geometry"}, "");
      defineName(j["sketch"], "the sketch's name");
      if (!j.contains("plane")) r.Fail("missing \"plane\"");
      s.plane = r.Plane(j["plane"], "\"plane\"");
      if (!j.contains("geometry")) r.Fail("missing \"geometry\"");
      r.Curves(j["geometry"], s.curves);
      kinds[s.name] = s.kind;
    } else if (s.kind == "pad" || s.kind == "pocket" || IsMulti(s.kind)) {
      std::set<std::string> allowed = IsMulti(s.kind) ? kMultiKeys : kPrismKeys;
      allowed.insert(s.kind);
      allowed.insert("profile");
      r.OnlyKeys(j, allowed, "");
      defineName(j[s.kind], "the feature's name");
      if (!j.contains("profile")) r.Fail("missing \"profile\" (the sketch to extrude)");
      s.profile = r.Name(j["profile"], "\"profile\"");
      auto known = kinds.find(s.profile);
      if (known == kinds.end()) r.Fail("unknown profile \"" + s.profile + "\": no sketch of that name before this step");
      if (known->second != "sketch") r.Fail("the profile \"" + s.profile + "\" is a " + known->second + ", not a sketch");
      r.Prism(j, IsMulti(s.kind), s.params);
      if (IsMulti(s.kind) && !s.params.lengths) r.Fail("missing \"lengths\" (one per region of the sketch)");
      const int first = s.params.first.type.value_or(0), second = s.params.second.type.value_or(0);
      CheckUpTo(r, s.params.first, first, "");
      CheckUpTo(r, s.params.second, second, "2");
      s.params.limitTypes[0] = first;
      s.params.limitTypes[1] = second;
      kinds[s.name] = s.kind;
      limitTypes[s.name] = {first, second};
    } else if (s.kind == "set") {
      const json& body = j["set"];
      r.OnlyKeys(j, {"set"}, "");
      if (!body.is_object()) r.Fail("\"set\" must be an object naming a \"feature\" and its new parameters");
      if (!body.contains("feature")) r.Fail("missing \"feature\"");
      s.name = r.Name(body["feature"], "\"feature\"");
      auto known = kinds.find(s.name);
      if (known == kinds.end()) r.Fail("unknown feature \"" + s.name + "\"");
      const std::string& featureKind = known->second;
      if (featureKind == "sketch") r.Fail("\"" + s.name + "\" is a sketch: its parameters cannot be set");
      std::set<std::string> allowed = IsMulti(featureKind) ? kMultiKeys : kPrismKeys;
      allowed.insert("feature");
      r.OnlyKeys(body, allowed, "\"set\" of a " + featureKind);
      if (body.size() < 2) r.Fail("nothing to change on \"" + s.name + "\"");
      r.Prism(body, IsMulti(featureKind), s.params);
      std::pair<int, int>& types = limitTypes[s.name];
      if (s.params.first.type) types.first = *s.params.first.type;
      if (s.params.second.type) types.second = *s.params.second.type;
      CheckUpTo(r, s.params.first, types.first, "");
      CheckUpTo(r, s.params.second, types.second, "2");
      s.params.limitTypes[0] = types.first;
      s.params.limitTypes[1] = types.second;
    } else if (s.kind == "update") {
      r.OnlyKeys(j, {"update"}, "");
      if (!j["update"].is_boolean() || !j["update"].get<bool>()) r.Fail("\"update\" must be true");
    } else {  // check
      r.OnlyKeys(j, {"check"}, "");
      const json& c = j["check"];
      if (!c.is_object()) r.Fail("\"check\" must be an object");
      r.OnlyKeys(c, {"feature", "volume", "tolerance", "faces", "status", "diagnostic"}, "\"check\"");
      if (c.contains("feature")) {
        s.check.feature = r.Name(c["feature"], "\"feature\"");
        if (!kinds.count(s.check.feature)) r.Fail("unknown feature \"" + s.check.feature + "\"");
      }
      if (c.contains("volume")) s.check.volume = r.Number(c["volume"], "\"volume\"");
      if (c.contains("tolerance")) {
        if (!s.check.volume) r.Fail("\"tolerance\" goes with \"volume\"");
        s.check.tolerance = r.Number(c["tolerance"], "\"tolerance\"");
        if (s.check.tolerance < 0) r.Fail("\"tolerance\" must not be negative");
      }
      if (c.contains("faces")) {
        const json& f = c["faces"];
        const bool fits = f.is_number_unsigned() ? f.get<unsigned long long>() <= INT_MAX
                                                 : f.is_number_integer() && f.get<long long>() >= 0 &&
                                                       f.get<long long>() <= INT_MAX;
        if (!fits) r.Fail("\"faces\" must be a whole number from 0 to " + std::to_string(INT_MAX));
        s.check.faces = static_cast<int>(f.get<long long>());
      }
      if (c.contains("status")) {
        const json& st = c["status"];
        if (!st.is_string() || (st.get<std::string>() != "ok" && st.get<std::string>() != "failed"))
          r.Fail("\"status\" must be \"ok\" or \"failed\"");
        s.check.ok = st.get<std::string>() == "ok";
      }
      if (c.contains("diagnostic")) s.check.diagnostic = r.Name(c["diagnostic"], "\"diagnostic\"");
      if (!s.check.volume && !s.check.faces && !s.check.ok && !s.check.diagnostic)
        r.Fail("nothing to check: give volume, faces, status or diagnostic");
    }
    recipe.steps.push_back(std::move(s));
  }
  return recipe;
}

}  // namespace pymrecipe
