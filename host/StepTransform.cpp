// The surface-design steps on the current body: "loft" through sketches (smooth or "ruled", added
// or, with "remove", removed), "translate" along a direction by a length, "rotate" about an axis by
// an angle, "symmetry" about a plane or a point, "axis_to_axis" from one axis system to another and
// "affinity" by three ratios along an axis system. Directions and axes are given by values or by an
// edge of the current result ({ "edge": P }). A "set" changes the length, the angle or the ratios.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVILudFactory.h"
#include "ZOVILudLoft.h"
#include "ZOVIVogParmFactory.h"

namespace pymrecipe {

namespace {

// An axis system, a line or a direction given by values, or an edge of the current result.
struct Axis {
  // Stays default-constructed when no origin is given; ReadDirection sets it only for a line
  // through two points.
  ZOVMathPoint origin;
  // For a direction or a line only first is filled; second is the ydir of a system read by
  // ReadSystem. Neither is normalized here.
  ZOVMathVector first, second;
  // When set, Reference selects this edge and ignores the three fields above.
  std::optional<ZOVMathPoint> edge;
};

// One struct serves all the steps of this file, so which fields hold something depends on kind. A
// "set" step fills only value and ratios and leaves kind empty, so SetLud must not rely on kind.
struct LudParams {
  std::string kind;  // the step's key
  std::vector<std::string> sections;
  bool ruled = false, remove = false;
  // For a symmetry about a point, axis.origin holds that point and the rest of axis is unused.
  Axis axis, target;                        // direction, axis, plane or point; the second system
  std::optional<PlaneRef> plane;            // symmetry
  std::optional<double> value;              // length or angle
  std::optional<std::array<double, 3>> ratios;
};

// Reads a full system. The origin may be left out, but both directions are required, and a change
// to the accepted keys must be matched in the affinity branch of ParseLud, which builds such an
// object itself.
Axis ReadSystem(const StepReader& r, const json& j, const std::string& iWhat) {
  if (!j.is_object()) r.Fail(iWhat + " must be { \"origin\", \"xdir\", \"ydir\" }");
  r.OnlyKeys(j, {"origin", "xdir", "ydir"}, iWhat);
  if (!j.contains("xdir") || !j.contains("ydir")) r.Fail(iWhat + " needs \"xdir\" and \"ydir\"");
  Axis a;
  if (j.contains("origin")) a.origin = r.Point3(j["origin"], iWhat + " origin");
  a.first = r.Vector3(j["xdir"], iWhat + " xdir");
  a.second = r.Vector3(j["ydir"], iWhat + " ydir");
  // The cross product is compared with the product of the two lengths, so the test depends on the
  // angle and not on the size of the vectors. With xdir (2,0,0) and ydir (0,3,0) its norm is 6
  // against a limit of 6e-9, which passes; with ydir (4,0,0) it is 0 and the step fails.
  if ((a.first ^ a.second).Norm() < 1e-9 * a.first.Norm() * a.second.Norm()) r.Fail(iWhat + ": xdir and ydir are parallel");
  return a;
}

// [x, y, z] (a direction), [[x, y, z], [x, y, z]] (a line through two points) or { "edge": P }.
Axis ReadDirection(const StepReader& r, const json& j, const std::string& iWhat, bool iLine) {
  Axis a;
  // The value forms are arrays, so an object can only mean an edge. The point is just stored here;
  // the edge itself is looked up when the step runs, because it belongs to the result at that
  // moment.
  if (j.is_object()) {
    r.OnlyKeys(j, {"edge"}, iWhat);
    if (!j.contains("edge")) r.Fail(iWhat + " must be " + (iLine ? "[[x, y, z], [x, y, z]]" : "[x, y, z]") + " or { \"edge\": [x, y, z] }");
    a.edge = r.Point3(j["edge"], iWhat + " edge point");
    return a;
  }
  if (iLine) {
    if (!j.is_array() || j.size() != 2) r.Fail(iWhat + " must be [[x, y, z], [x, y, z]] or { \"edge\": [x, y, z] }");
    a.origin = r.Point3(j[0], iWhat + " first point");
    const ZOVMathPoint b = r.Point3(j[1], iWhat + " second point");
    // The direction runs from the first point to the second, so swapping them reverses it, and
    // with it the sense of a rotation. Points (0,0,0) and (0,0,5) give (0,0,5).
    a.first = b - a.origin;
    if (a.first.Norm() < 1e-9) r.Fail(iWhat + ": its two points are one");
    return a;
  }
  a.first = r.Vector3(j, iWhat);
  return a;
}

// Shared by creation and "set". Absent keys leave their optionals empty, which a "set" reads as
// "do not change"; at creation ParseLud has already insisted on the keys its kind needs.
void ReadValues(const StepReader& r, const json& j, LudParams& p) {
  // Length and angle share one field, since no step kind of this file takes both.
  for (const char* key : {"length", "angle"})
    if (j.contains(key)) p.value = r.Coordinate(j[key], std::string("\"") + key + "\"");
  if (j.contains("ratios")) {
    std::array<double, 3> v;
    r.Numbers(j["ratios"], 3, v.data(), "\"ratios\"");
    // The limit is on the absolute value, so negative ratios pass: [-1, 1, 2] is accepted, [1, 0,
    // 2] is not.
    for (double x : v)
      if (x == 0.0 || std::fabs(x) > 1e6) r.Fail("\"ratios\" must be three ratios, none 0");
    p.ratios = v;
  }
}

// Parses the creation form of every kind in this file; the macro at the end binds iKind to each
// step's key. Only the shape of the input is checked here, and nothing is built until RunLud.
void ParseLud(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep, const std::string& iKind) {
  ioStep.name = ioContext.Define(r, j[iKind], "the feature's name", ioStep);
  LudParams p;
  p.kind = iKind;
  // Must be called before the key is read: j is const, and operator[] on a const json object with
  // an absent key is undefined behaviour.
  auto need = [&](const char* iKey) {
    if (!j.contains(iKey)) r.Fail(std::string("missing \"") + iKey + "\"");
  };
  if (iKind == "loft") {
    need("sections");
    const json& s = j["sections"];
    if (!s.is_array() || s.size() < 2) r.Fail("\"sections\" must be an array of at least two sketch names");
    for (size_t i = 0; i < s.size(); ++i)
      p.sections.push_back(ioContext.Named(r, s[i], "\"sections\" element " + std::to_string(i + 1), StepKind::kSketch, "sketch"));
    if (j.contains("ruled")) p.ruled = r.Bool(j["ruled"], "\"ruled\"");
    if (j.contains("remove")) p.remove = r.Bool(j["remove"], "\"remove\"");
  } else if (iKind == "translate") {
    need("direction");
    need("length");
    p.axis = ReadDirection(r, j["direction"], "\"direction\"", false);
  } else if (iKind == "rotate") {
    need("axis");
    need("angle");
    p.axis = ReadDirection(r, j["axis"], "\"axis\"", true);
  } else if (iKind == "symmetry") {
    // The two tests are equal both when neither key is present and when both are, so this one
    // comparison refuses both cases. RunLud relies on it: no plane means that a point was given.
    if (j.contains("plane") == j.contains("point")) r.Fail("\"symmetry\" needs one of \"plane\" and \"point\"");
    if (j.contains("plane")) p.plane = r.Plane(j["plane"], "\"plane\"");
    if (j.contains("point")) p.axis.origin = r.Point3(j["point"], "\"point\"");
  } else if (iKind == "axis_to_axis") {
    need("from");
    need("to");
    p.axis = ReadSystem(r, j["from"], "\"from\"");
    p.target = ReadSystem(r, j["to"], "\"to\"");
  } else {  // affinity
    need("xdir");
    need("ydir");
    need("ratios");
    // ReadSystem accepts only origin, xdir and ydir, while j also carries the step's own key and
    // "ratios". A smaller object is therefore built, and the origin is copied only if it was
    // given.
    json system = {{"xdir", j["xdir"]}, {"ydir", j["ydir"]}};
    if (j.contains("origin")) system["origin"] = j["origin"];
    p.axis = ReadSystem(r, system, "the affinity's axes");
  }
  // Runs after the branches, so a translate or rotate step leaves here with value set and an
  // affinity with ratios set. RunLud dereferences them without testing.
  ReadValues(r, j, p);
  ioStep.data = p;
}

// Makes the parameter in the type the feature needs: an angle when iAngle is set, a length when
// the name is exactly "Length", otherwise a plain real, as for "Ratio2". Returns an empty pointer
// when the container offers no parameter factory.
ZOVIVogParm_var Parameter(PartSession& ioPart, const char* iName, bool iAngle, double iValue) {
  ZOVIVogParmFactory_var parms(ioPart.Factory().get());  // the feature container's
  if (!parms) return ZOVIVogParm_var();
  return iAngle ? parms->CreateAngle(iName, iValue) : (std::string(iName) == "Length" ? parms->CreateLength(iName, iValue)
                                                                                       : parms->CreateReal(iName, iValue));
}

// The reference element of a direction, axis or system: an edge of the current result, or a
// reference element of the values.
ZOVISpecObject_var Reference(PartSession& ioPart, const Step& iStep, const ZOVILudFactory_var& iLud, const Axis& iAxis,
                             int iKind, const char* iWhat) {
  if (iAxis.edge) return ioPart.SelectEdge(iStep, *iAxis.edge, iWhat);
  return iLud->CreateReference(iKind, iAxis.origin, iAxis.first, iAxis.second);
}

// Builds the feature in three stages: add the entry, prepare the references and parameters for the
// kind, then create the feature inside MakeFeature. The entry comes first so that each failure
// below has a place to be recorded.
void RunLud(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const LudParams& p = DataOf<LudParams>(iStep);
  ZOVILudFactory_var lud(ioPart.Factory().get());
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!lud) {
    PartSession::Failed(e, "NoFactory", "the part's container has no surface-design factory");
    return;
  }
  ZOVIPrtFactory_var& f = ioPart.Factory();
  // Stays empty; it is the first argument of all five transformation creations below.
  ZOVISpecObject_var none;
  bool made = false;
  if (p.kind == "loft") {
    ZOVListValZOVISpecObject_var sections;
    for (const std::string& name : p.sections) {
      // Sections are looked up by name at run time. A sketch can be known to the parser and still
      // have no feature because its own step failed, so the loft is then marked failed and names
      // that section.
      const Entry* s = ioPart.Find(name);
      if (!s || !s->feature) {
        PartSession::Failed(e, "NoElement", "its section " + name + " was not made");
        return;
      }
      sections.Append(s->feature);
    }
    made = ioPart.MakeFeature(e, iStep, "loft", [&] {
      ZOVISpecObject_var loft = p.remove ? f->CreateRemoveLoft() : f->CreateLoft();
      ZOVILudLoft_var l(loft.get());
      if (l) {
        l->SetSections(sections);
        l->SetRuled(p.ruled ? 1 : 0);
      }
      return loft;
    });
  } else if (p.kind == "translate") {
    // References and parameters are made before MakeFeature is called, so its callback holds
    // nothing but the creation call.
    ZOVISpecObject_var direction = Reference(ioPart, iStep, lud, p.axis, 1, "\"direction\"");
    ZOVIVogParm_var length = Parameter(ioPart, "Length", false, *p.value);
    made = ioPart.MakeFeature(e, iStep, "translation",
                              [&] { return f->CreateTranslate(none, ZOVBaseUnknown_var(direction.get()), length); });
  } else if (p.kind == "rotate") {
    ZOVISpecObject_var axis = Reference(ioPart, iStep, lud, p.axis, 1, "\"axis\"");
    ZOVIVogParm_var angle = Parameter(ioPart, "Angle", true, *p.value);
    made = ioPart.MakeFeature(e, iStep, "rotation", [&] { return f->CreateRotate(none, axis, angle); });
  } else if (p.kind == "symmetry") {
    // Three sources, tested in order: a face of the current result, a plane given by values, or a
    // point. For a plane by values the normal is h ^ v: h (1,0,0) and v (0,1,0) give (0,0,1). The
    // face test must come first, since the second test accepts a plane of any kind.
    ZOVISpecObject_var reference;
    if (p.plane && p.plane->kind == PlaneRef::kFace)
      reference = ioPart.SelectFace(iStep, p.plane->point, "\"plane\" face point").reference;
    else if (p.plane)
      reference = lud->CreateReference(2, p.plane->origin, p.plane->h ^ p.plane->v, p.plane->h);
    else
      reference = lud->CreateReference(0, p.axis.origin, ZOVMathVector(), ZOVMathVector());
    made = ioPart.MakeFeature(e, iStep, "symmetry", [&] { return f->CreateSymmetry(none, reference); });
  } else if (p.kind == "axis_to_axis") {
    ZOVISpecObject_var from = Reference(ioPart, iStep, lud, p.axis, 3, "\"from\"");
    ZOVISpecObject_var to = Reference(ioPart, iStep, lud, p.target, 3, "\"to\"");
    made = ioPart.MakeFeature(e, iStep, "axis to axis", [&] { return f->CreateAxisToAxis(none, from, to); });
  } else {
    // The affinity takes its system as three separate references, a point and two directions, all
    // placed at the same origin. An "edge" is not possible here, as ReadSystem never fills it.
    ZOVISpecObject_var origin = lud->CreateReference(0, p.axis.origin, ZOVMathVector(), ZOVMathVector());
    ZOVISpecObject_var x = lud->CreateReference(1, p.axis.origin, p.axis.first, ZOVMathVector());
    ZOVISpecObject_var y = lud->CreateReference(1, p.axis.origin, p.axis.second, ZOVMathVector());
    // The names count from 1 and the array from 0. SetLud looks for the same names, so the two
    // must be changed together.
    ZOVIVogParm_var r1 = Parameter(ioPart, "Ratio1", false, (*p.ratios)[0]);
    ZOVIVogParm_var r2 = Parameter(ioPart, "Ratio2", false, (*p.ratios)[1]);
    ZOVIVogParm_var r3 = Parameter(ioPart, "Ratio3", false, (*p.ratios)[2]);
    made = ioPart.MakeFeature(e, iStep, "affinity", [&] { return f->CreateAffinity(none, origin, x, y, r1, r2, r3); });
  }
  // A feature that was not made is left alone, as there is nothing to update.
  if (made) ioPart.Update(e);
}

// Nothing is required here, unlike in ParseLud: only the values present are carried over to
// SetLud.
void ParseLudSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  LudParams p;
  ReadValues(r, j, p);
  ioStep.data = p;
}

// The parameter the feature holds under an attribute.
ZOVIParmAsStored_var HeldParameter(const Entry& iEntry, const char* iName) {
  ZOVISpecAttrAccess_var access(iEntry.feature.get());
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(iName) : nullptr;
  // The order of the tests matters. A null access gives a null key, so the first test ends the
  // expression before access is dereferenced.
  if (!key || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVIParmAsStored_var();
  return ZOVIParmAsStored_var(access->GetSpecObject(key).get());
}

void SetLud(PartSession&, Entry& ioEntry, const Step& iStep) {
  const LudParams& p = DataOf<LudParams>(iStep);
  // Clears what an earlier "set" left behind, so that the entry reports the outcome of this one
  // only.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  auto set = [&](const char* iName, double iValue) {
    ZOVIParmAsStored_var parm = HeldParameter(ioEntry, iName);
    if (!parm) {
      PartSession::SettingFailed(ioEntry, "NoParameter", std::string("the feature holds no ") + iName);
      return;
    }
    PartSession::Refused(ioEntry, parm->ValuateStored(iValue), iName, iValue);
  };
  // The step does not say which kind of feature it changes, so the feature is asked: one that
  // holds a "Length" gets the value there, any other is tried with "Angle". If it holds neither,
  // the message names "Angle".
  if (p.value) set(HeldParameter(ioEntry, "Length") ? "Length" : "Angle", *p.value);
  // Each ratio is set on its own, and one that cannot be set does not stop the next. For [1, 2,
  // 0.5], Ratio3 gets 0.5.
  if (p.ratios)
    for (int i = 0; i < 3; ++i) set((std::string("Ratio") + std::to_string(i + 1)).c_str(), (*p.ratios)[i]);
}

// Used inside the unnamed namespace, which it closes before the StepKind and reopens after it. The
// constant needs that, together with extern, to be visible to other sources, since a const at
// namespace scope is otherwise local to its file. The small Parse_ function supplies the key,
// because the table holds a plain function pointer that has no place for it.
#define ZOV_LUD_STEP(Var, Key, Keys, SetKeys)                                                            \
  void Parse_##Var(ParseContext& c, const StepReader& r, const json& j, Step& s) { ParseLud(c, r, j, s, Key); } \
  }                                                                                                       \
  extern const StepKind Var{Key, Keys, &Parse_##Var, &RunLud, StepKind::kFeature, SetKeys, &ParseLudSet, &SetLud}; \
  namespace {

// The key sets stand in parentheses because the preprocessor splits macro arguments at commas
// inside braces. The last argument goes without them only while it holds at most one key; a second
// key there would need the same wrapping.
ZOV_LUD_STEP(kLoftStep, "loft", (std::set<std::string>{"sections", "ruled", "remove"}), {})
ZOV_LUD_STEP(kTranslateStep, "translate", (std::set<std::string>{"direction", "length"}), {"length"})
ZOV_LUD_STEP(kRotateStep, "rotate", (std::set<std::string>{"axis", "angle"}), {"angle"})
ZOV_LUD_STEP(kSymmetryStep, "symmetry", (std::set<std::string>{"plane", "point"}), {})
ZOV_LUD_STEP(kAxisToAxisStep, "axis_to_axis", (std::set<std::string>{"from", "to"}), {})
ZOV_LUD_STEP(kAffinityStep, "affinity", (std::set<std::string>{"origin", "xdir", "ydir", "ratios"}), {"ratios"})

}  // namespace

}  // namespace pymrecipe
