// The "hole" step: a hole on the face of the current result nearest a point, the point projected
// on it. Its type, sizes, limits, bottom, anchor, counterbore, countersink or counterdrill, thread,
// direction, standard size and thread standard size are given by name and value; omitted values
// keep the factory's. A "set" changes the same values; a "check" reads them back by the same names.
#include <cmath>
#include <functional>
#include <optional>

#include "RecipeSteps.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIParmRestore.h"
#include "ZOVIThreadManagement.h"
#include "ZOVITaperedHole.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVStdServices.h"

namespace pymrecipe {

namespace {

// The lengths and angles, each under its key; the order is the order they are set in.
enum Value {
  // Each name indexes three lists that must stay in step: kValues, HoleParams::values and the
  // setters in SetterOf. kPitch is 16, so kValueCount is 17. A value added here needs a row at the
  // same position in kValues and in SetterOf, or later keys reach the wrong setter.
  kDiameter, kDepth, kOffset, kBottomAngle, kTaperAngle,
  kCbDiameter, kCbDepth,
  kCsDiameter, kCsDepth, kCsAngle,
  kCdDiameter, kCdDepth, kCdAngle, kCdSunkDiameter,
  kThreadDiameter, kThreadDepth, kPitch, kValueCount
};
// The range ReadValue accepts: kLength above 0, kLengthOrZero 0 or more, kAngle strictly between 0
// and 180 degrees, kSigned any coordinate.
enum Kind { kLength, kLengthOrZero, kAngle, kSigned };
// Rows are matched to Value by position alone. The key serves as the recipe key, as the name a
// refused setting is reported under and as the key a check reads by.
const struct {
  const char* key;
  Kind kind;
} kValues[kValueCount] = {
    {"diameter", kLength},       {"depth", kLength},           {"offset", kSigned},
    {"bottom_angle", kAngle},    {"taper_angle", kAngle},      {"cb_diameter", kLength},
    {"cb_depth", kLengthOrZero}, {"cs_diameter", kLength},     {"cs_depth", kLengthOrZero},
    {"cs_angle", kAngle},        {"cd_diameter", kLength},     {"cd_depth", kLengthOrZero},
    {"cd_angle", kAngle},        {"cd_sunk_diameter", kLength}, {"thread_diameter", kLength},
    {"thread_depth", kLength},   {"pitch", kLength},
};

// Filled by both parsers. An empty optional means the key was not given, and ApplyHole then leaves
// that setting of the hole alone. The face is filled only when the hole is created.
struct HoleParams {
  ZOVMathPoint face;
  std::optional<int> type, limit, bottom, anchor, csMode, cdMode;
  std::optional<bool> threaded;
  std::optional<double> values[kValueCount];
  std::optional<PlaneRef> upTo;
  std::optional<ZOVMathPoint> direction;  // a point of the line edge
  std::optional<std::string> standard, size;
  std::optional<std::string> threadStandard, threadSize;  // threadStandard "" : none
};

// In this and the lists below, the position of a name is the code handed to the hole's interfaces:
// "counterbored" is 2 and goes to SetType as 2. Reordering a list changes what a recipe builds.
const char* const kTypes[] = {"simple", "tapered", "counterbored", "countersunk", "counterdrilled"};
const char* const kBottoms[] = {"flat", "v", "trimmed"};
const char* const kAnchors[] = {"top", "counter"};
// ApplyHole also sets mode 2, "angle_diameter", by its number, so moving that entry means changing
// the number there too.
const char* const kCsModes[] = {"depth_angle", "depth_diameter", "angle_diameter"};
const char* const kCdModes[] = {"plain", "sunk"};

// N is deduced from the array, so a name added to a list is accepted and shown in the error
// message without further change.
template <size_t N>
int Choice(const StepReader& r, const json& j, const char* iKey, const char* const (&iNames)[N]) {
  // The list grows while names are compared, so it is complete exactly when none matched, which is
  // when the message needs it.
  std::string list;
  for (size_t i = 0; i < N; ++i) {
    if (j.is_string() && j.get<std::string>() == iNames[i]) return (int)i;
    list += (i ? ", " : "") + std::string(iNames[i]);
  }
  // Nothing is returned after this call: the parsers count on Fail not coming back.
  r.Fail(std::string("\"") + iKey + "\" must be one of " + list);
}

int LimitCode(const StepReader& r, const json& j) {
  // A value that is not text is given the code of an unknown name, so both end in the same message
  // listing the accepted names.
  const int code = j.is_string() ? ZOVPrtLimitTypeOfRecipeName(j.get<std::string>().c_str()) : ZOVPrtLimitNone;
  if (code != ZOVPrtLimitNone) return code;
  std::string list;
  for (const char* name : ZOVPrtLimitTypeRecipeNames) list += (list.empty() ? "" : ", ") + std::string(name);
  r.Fail("\"limit\" must be one of " + list);
}

// For example, a "cs_angle" of 90 passes and 180 fails; a "cb_depth" of 0 passes while a
// "cb_diameter" of 0 fails; an "offset" of -2 passes, since kSigned meets no range test.
double ReadValue(const StepReader& r, const json& j, const char* iKey, Kind iKind) {
  const std::string what = std::string("\"") + iKey + "\"";
  if (iKind == kAngle) {
    const double a = r.Number(j, what);
    if (a <= 0 || a >= 180) r.Fail(what + " must lie between 0 and 180 degrees");
    return a;
  }
  const double d = r.Coordinate(j, what);
  if (iKind == kLengthOrZero && d < 0) r.Fail(what + " must not be negative");
  if (iKind == kLength && d <= 0) r.Fail(what + " must be positive");
  return d;
}

// A name of a standard file or of one of its sizes: a non-empty text that names nothing outside.
std::string StandardName(const StepReader& r, const json& j, const char* iKey) {
  const std::string what = std::string("\"") + iKey + "\"";
  if (!j.is_string() || j.get<std::string>().empty()) r.Fail(what + " must be a name");
  const std::string s = j.get<std::string>();
  // Two dots in a row are refused anywhere in the name, while a single dot is allowed: "M1.6"
  // passes and "M1..6" does not.
  if (s.find('/') != std::string::npos || s.find('\\') != std::string::npos || s.find("..") != std::string::npos)
    r.Fail(what + " \"" + s + "\" must not hold \"/\", \"\\\" or \"..\"");
  return s;
}

// Whether a standard of that name, of some hole type, lists the size (any size when empty).
bool StandardLists(const std::string& iStandard, const std::string& iSize) {
  ZOVListVal<ZOVUnicodeString> types;
  // A directory that cannot be read counts as listing nothing, so the caller then reports the
  // standard as unknown.
  if (FAILED(ZOVStdServices::ReadDirectory(ZOVStdServices::GetStandardDirectory(), types))) return false;
  ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
  ZOVIStandardValue_var values(manager.get());
  if (!manager || !values) return false;
  for (int t = 1; t <= types.Size(); ++t) {
    // The directory's entries serve as hole types. For a type T and a standard S the key is "T:S",
    // its rows are counted under "T:S.Values" and the size names are read from "T:S.Values.Name".
    const std::string key = std::string(types[t].str()) + ":" + iStandard;
    ZOVIStandardObject_var standard;
    if (!ZOVStdServices::IsSafeName(types[t]) || FAILED(manager->GetStandard(key.c_str(), standard)) || !standard)
      continue;
    const std::string column = key + ".Values.Name";
    const int rows = values->GetNbValues((key + ".Values").c_str());
    if (iSize.empty() && rows > 0) return true;
    // Rows count from 1. The size must equal the name exactly, case and spaces included; a row
    // whose name cannot be read is passed over.
    for (int row = 1; row <= rows; ++row) {
      ZOVUnicodeString name;
      if (SUCCEEDED(values->GetTextValue(column.c_str(), row, name)) && iSize == name.str()) return true;
    }
  }
  return false;
}

// Reads and range-checks the keys for both ParseHole and ParseHoleSet. Rules that depend on what
// earlier steps gave are left to Settle, which must run after this.
void ReadHole(const StepReader& r, const json& j, HoleParams& p) {
  if (j.contains("type")) p.type = Choice(r, j["type"], "type", kTypes);
  if (j.contains("limit")) p.limit = LimitCode(r, j["limit"]);
  if (j.contains("bottom")) p.bottom = Choice(r, j["bottom"], "bottom", kBottoms);
  if (j.contains("anchor")) p.anchor = Choice(r, j["anchor"], "anchor", kAnchors);
  if (j.contains("cs_mode")) p.csMode = Choice(r, j["cs_mode"], "cs_mode", kCsModes);
  if (j.contains("cd_mode")) p.cdMode = Choice(r, j["cd_mode"], "cd_mode", kCdModes);
  if (j.contains("threaded")) p.threaded = r.Bool(j["threaded"], "\"threaded\"");
  for (int v = 0; v < kValueCount; ++v)
    if (j.contains(kValues[v].key)) p.values[v] = ReadValue(r, j[kValues[v].key], kValues[v].key, kValues[v].kind);
  if (j.contains("up_to")) p.upTo = r.Plane(j["up_to"], "\"up_to\"");
  if (j.contains("direction")) {
    const json& d = j["direction"];
    // The size test refuses a second key beside "edge", so a misspelt or extra key is not silently
    // dropped.
    if (!d.is_object() || d.size() != 1 || !d.contains("edge"))
      r.Fail("\"direction\" must be a line edge { \"edge\": [x, y, z] }");
    p.direction = r.Point3(d["edge"], "\"direction\" edge point");
  }
  if (j.contains("standard")) p.standard = StandardName(r, j["standard"], "standard");
  if (j.contains("size")) p.size = StandardName(r, j["size"], "size");
  if (j.contains("thread_standard")) {
    const std::string name = StandardName(r, j["thread_standard"], "thread_standard");
    // The optional stays filled for "none", so ApplyThreadStandard still runs and takes the
    // standard off the hole. Leaving it empty would mean "not given" and change nothing.
    p.threadStandard = name == "none" ? std::string() : name;
  }
  if (j.contains("thread_size")) p.threadSize = StandardName(r, j["thread_size"], "thread_size");
  // A thread size is read in the standard given with it.
  if (p.threadSize && !p.threadStandard) r.Fail("\"thread_size\" needs a \"thread_standard\"");
  if (p.threadStandard)
    CheckThreadStandard(r, *p.threadStandard, p.threadSize, "\"thread_size\"", "\"thread_standard\"");
}

// The hole takes the part's table of the thread standard (made from its file when the part has
// none yet; none for the empty name), then the size, whose description values its thread.
void ApplyThreadStandard(Entry& e, const HoleParams& p) {
  ZOVIThreadManagement_var management(e.feature.get());
  if (!management) return PartSession::SettingFailed(e, "NoInterface", "the hole answers no ZOVIThreadManagement");
  // The standard goes before the size, because the size is a description within the table this
  // call gives the hole.
  PartSession::Refused(e, management->SetThreadStandardByName(p.threadStandard->c_str()), "thread_standard");
  if (!p.threadSize) return;
  // The description's parameter, once watched, values the hole's thread and drill.
  if (ZOVIParmRestore_var restore{e.feature.get()}) restore->RestoreParameters();
  // A hole that yields no description parameter is reported as a refused "thread_size", like a
  // size the parameter rejects.
  ZOVIVogParm_var description;
  management->GetThreadDescriptionParm(description);
  PartSession::Refused(e, description ? description->Valuate(ZOVUnicodeString(p.threadSize->c_str())) : E_FAIL,
                       "thread_size");
}

// The limit type after the step (ioType: before it), checked against the element given; a size
// is checked against its standard (the one given, else the one an earlier step gave).
void Settle(const StepReader& r, const HoleParams& p, DefinedName& ioDefined) {
  // The state is a pair of the limit type and the standard's name, kept with the hole's name from
  // step to step. ParseHole must have stored exactly this pair type, since the cast throws on any
  // other.
  auto& state = std::any_cast<std::pair<int, std::string>&>(ioDefined.state);
  // Stored before the test below, so a "limit" and an "up_to" given in one step are judged
  // together. When an earlier step set up_to_plane, a later set may give "up_to" alone.
  if (p.limit) state.first = *p.limit;
  if (p.upTo) {
    if (state.first != ZOVPrtLimitUpToPlane && state.first != ZOVPrtLimitUpToSurface)
      r.Fail(std::string("\"up_to\" needs the limit up_to_plane or up_to_surface (the limit is ") +
             ZOVPrtLimitTypeRecipeName(state.first) + ")");
    // A limit up to a plane takes any kind of plane reference; one up to a surface takes only a
    // picked face.
    if (state.first == ZOVPrtLimitUpToSurface && p.upTo->kind != PlaneRef::kFace)
      r.Fail("\"up_to\" of an up_to_surface limit must be a face");
  } else if (p.limit && (*p.limit == ZOVPrtLimitUpToPlane || *p.limit == ZOVPrtLimitUpToSurface)) {
    // Only a limit given in this step asks for its element. A set that changes just the diameter
    // of an up_to_plane hole passes without repeating "up_to".
    r.Fail(std::string("the limit ") + ZOVPrtLimitTypeRecipeName(*p.limit) + " needs \"up_to\"");
  }
  // Stored first so that the size is looked up in the new standard. A set giving only "size" is
  // checked against the standard remembered from an earlier step.
  if (p.standard) state.second = *p.standard;
  if (p.standard && !p.size) r.Fail("\"standard\" needs its \"size\"");
  if (p.size && state.second.empty()) r.Fail("\"size\" needs a \"standard\"");
  if (p.size && !StandardLists(state.second, *p.size))
    r.Fail("the standard \"" + state.second + "\" is unknown or lists no size \"" + *p.size + "\"");
}

void ParseHole(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["hole"], "the feature's name", ioStep);
  HoleParams p;
  if (!j.contains("face")) r.Fail("\"face\" is required: a point [x, y, z] on the hole's face");
  p.face = r.Point3(j["face"], "\"face\" point");
  ReadHole(r, j, p);
  DefinedName& defined = ioContext.Own();
  // A new hole starts with a length limit and no standard, so "up_to" without a "limit", or "size"
  // without a "standard", is refused at creation.
  defined.state = std::pair<int, std::string>(ZOVPrtLimitLength, "");
  Settle(r, p, defined);
  ioStep.data = std::move(p);
}

// Works on the target's own remembered state, so sets of one hole build on each other in recipe
// order.
void ParseHoleSet(ParseContext&, const StepReader& r, const json& j, DefinedName& ioTarget, Step& ioStep) {
  HoleParams p;
  ReadHole(r, j, p);
  Settle(r, p, ioTarget);
  ioStep.data = std::move(p);
}

// The hole's elements found on the part: the up-to element and the direction's line.
struct HoleElements {
  // Null when the step gave no such key; ApplyHole tests for that before using them.
  ZOVISpecObject_var upTo, direction;
};

// With a null iBefore the picks are made on the current result, otherwise on the result before
// that entry. This keeps a set from picking faces or edges the hole itself made.
HoleElements FindElements(PartSession& ioPart, const Step& iStep, const HoleParams& p, const Entry* iBefore) {
  HoleElements found;
  if (p.upTo) found.upTo = ioPart.LimitElement(iStep, *p.upTo, p.limit && *p.limit == ZOVPrtLimitUpToPlane,
                                               "\"up_to\"", iBefore);
  if (p.direction) found.direction = ioPart.SelectEdge(iStep, *p.direction, "\"direction\" edge point", iBefore);
  return found;
}

// Each setter of a value, with the interface it needs.
using Setter = std::function<HRESULT(const ZOVISpecObject_var& iHole, const ZOVIHoleLimit_var& iLimit, double v)>;
// The interface is asked for at each call, so it fits the type the hole has by then. A hole
// without it gives E_FAIL: "cb_depth" on a hole that answers no counterbore interface is reported
// as refused instead of being called through null.
template <class Itf, class Call>
Setter On(Call iCall) {
  return [iCall](const ZOVISpecObject_var& h, const ZOVIHoleLimit_var&, double v) -> HRESULT {
    Itf itf(h.get());
    return itf ? iCall(itf, v) : E_FAIL;
  };
}
// For values held by the limit object, which ApplyHole fetches once and passes in; a missing limit
// gives E_FAIL.
template <class Call>
Setter OnLimit(Call iCall) {
  return [iCall](const ZOVISpecObject_var&, const ZOVIHoleLimit_var& l, double v) -> HRESULT {
    return l ? iCall(l, v) : E_FAIL;
  };
}

// The index is not checked and must lie in 0 to kValueCount - 1. For example kCbDepth is 6 and
// picks the seventh entry, SetCounterBoredDepth. The table is built once, at the first call.
const Setter& SetterOf(int v) {
  static const Setter setters[kValueCount] = {
      On<ZOVINewHole_var>([](auto& h, double v) { return h->SetDiameter(v); }),
      OnLimit([](auto& l, double v) { return l->SetLength(v); }),
      OnLimit([](auto& l, double v) { return l->SetOffset(v); }),
      OnLimit([](auto& l, double v) { return l->SetBottomAngle(v); }),
      On<ZOVITaperedHole_var>([](auto& h, double v) { return h->SetTaperedAngle(v); }),
      On<ZOVICounterBoredHole_var>([](auto& h, double v) { return h->SetCounterBoredDiameter(v); }),
      On<ZOVICounterBoredHole_var>([](auto& h, double v) { return h->SetCounterBoredDepth(v); }),
      On<ZOVICounterSunkHole_var>([](auto& h, double v) { return h->SetCounterSunkDiameter(v); }),
      On<ZOVICounterSunkHole_var>([](auto& h, double v) { return h->SetCounterSunkDepth(v); }),
      On<ZOVICounterSunkHole_var>([](auto& h, double v) { return h->SetCounterSunkAngle(v); }),
      On<ZOVICounterDrilledHole_var>([](auto& h, double v) { return h->SetCounterDrilledDiameter(v); }),
      On<ZOVICounterDrilledHole_var>([](auto& h, double v) { return h->SetCounterDrilledDepth(v); }),
      On<ZOVICounterDrilledHole_var>([](auto& h, double v) { return h->SetCounterDrilledAngle(v); }),
      On<ZOVIPrtCDSHoleManagement_var>([](auto& h, double v) { return h->SetCounterDrilledSinkDiameter(v); }),
      On<ZOVINewHole_var>([](auto& h, double v) { return h->SetThreadDiameter(v); }),
      On<ZOVINewHole_var>([](auto& h, double v) { return h->SetThreadDepth(v); }),
      On<ZOVINewHole_var>([](auto& h, double v) { return h->SetThreadPitch(v); }),
  };
  return setters[v];
}

// Sets the given values: the type first (it replaces the type object), then the standard size
// (which values the hole), then the values given by hand.
void ApplyHole(Entry& e, const HoleParams& p, const HoleElements& iElements) {
  ZOVINewHole_var hole(e.feature.get());
  if (!hole) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVINewHole");
    return;
  }
  // An error thrown by a setter skips the settings after it; those already made stay on the hole.
  ZOVTry {
    if (p.type) PartSession::Refused(e, hole->SetType(*p.type), "type", *p.type);
    if (p.size) {
      ZOVIPrtHoleManagement_var management(e.feature.get());
      ZOVUnicodeString standard;
      // A size given alone is taken in the standard the hole already carries, read back from it
      // here.
      if (management && !p.standard) management->GetGeometricStandard(standard);
      if (p.standard) standard = ZOVUnicodeString(p.standard->c_str());
      PartSession::Refused(e,
                           management ? management->SetGeometricStandardAndDescription(
                                            standard, ZOVUnicodeString(p.size->c_str()))
                                      : E_FAIL,
                           "size");
    }
    if (p.limit) PartSession::Refused(e, hole->SetLimit(*p.limit, iElements.upTo), "limit", *p.limit);
    else if (iElements.upTo) {
      // An "up_to" without a "limit" keeps the hole's limit type: it is read back and set again
      // with the new element.
      ZOVISpecObject_var limitObject;
      hole->GetLimit(limitObject);
      ZOVIHoleLimit_var limit(limitObject.get());
      PartSession::Refused(e, limit ? hole->SetLimit(limit->GetLimitType(), iElements.upTo) : E_FAIL, "up_to");
    }
    if (p.bottom) PartSession::Refused(e, hole->SetBottomType(*p.bottom), "bottom", *p.bottom);
    if (p.anchor) PartSession::Refused(e, hole->SetAnchorType(*p.anchor), "anchor", *p.anchor);
    if (p.threaded) PartSession::Refused(e, hole->SetThreadType(*p.threaded ? 1 : 0), "threaded");
    if (p.threadStandard) ApplyThreadStandard(e, p);
    if (p.csMode) {
      // Asked for after SetType, so a step that makes the hole countersunk and gives its mode at
      // once finds the new type's interface.
      ZOVICounterSunkHole_var cs(e.feature.get());
      PartSession::Refused(e, cs ? cs->SetCounterSunkMode(*p.csMode) : E_FAIL, "cs_mode", *p.csMode);
    } else if (p.values[kCsDiameter] && !p.values[kCsDepth]) {
      // A diameter given alone sizes the countersink by its angle and diameter.
      if (ZOVICounterSunkHole_var cs = ZOVICounterSunkHole_var(e.feature.get())) cs->SetCounterSunkMode(2);
    }
    if (p.cdMode) {
      ZOVIPrtCDSHoleManagement_var cd(e.feature.get());
      PartSession::Refused(e, cd ? cd->SetCounterDrilledMode(*p.cdMode) : E_FAIL, "cd_mode", *p.cdMode);
    }
    ZOVISpecObject_var limitObject;
    hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    for (int v = 0; v < kValueCount; ++v)
      if (p.values[v]) PartSession::Refused(e, SetterOf(v)(e.feature, limit, *p.values[v]), kValues[v].key, *p.values[v]);
    // The editing road of the placement: the element is kept, the hole stays on its side, and a
    // direction the build cannot take fails every build until the direction is set again.
    if (iElements.direction) {
      ZOVIPrtHole_var placement(e.feature.get());
      ZOVISpecObject_var direction = iElements.direction;
      if (placement) placement->SetDirection(direction);
      else PartSession::Refused(e, hole->SetDirection(iElements.direction), "direction");
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunHole(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const HoleParams& p = DataOf<HoleParams>(iStep);
  // The face point is wrapped as a face reference so that it is tested together with "up_to". The
  // step ends here, before anything is picked or added.
  if (ioPart.FailsForWantOfASolid(iStep, {PlaneRef{PlaneRef::kFace, {}, {}, {}, p.face}, p.upTo})) return;
  // The face and elements are chosen on the result before the hole joins the part.
  ZOVISpecObject_var support = ioPart.SelectFace(iStep, p.face, "\"face\" point").reference;
  const HoleElements elements = FindElements(ioPart, iStep, p, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  const bool made = ioPart.MakeFeature(e, iStep, "hole", [&] {
    return ioPart.Factory()->CreateHole(p.face, support, NULL_var, 0);
  });
  // Without a feature there is nothing to set or update.
  if (!made) return;
  // The values go in before the update, so the hole is built with them and not first with the
  // factory's.
  ApplyHole(e, p, elements);
  ioPart.Update(e);
}

void SetHole(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  // Cleared before the elements are sought and applied, so a failure recorded afterwards belongs
  // to this set and not to an earlier one.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  const HoleParams& p = DataOf<HoleParams>(iStep);
  ApplyHole(ioEntry, p, FindElements(ioPart, iStep, p, &ioEntry));
}

// The value of a key as the hole holds it now.
bool ReadHoleValue(const Entry& e, const std::string& iKey, double& oValue) {
  ZOVINewHole_var hole(e.feature.get());
  if (!hole) return false;
  ZOVISpecObject_var limitObject;
  hole->GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  const ZOVISpecObject_var& h = e.feature;
  // Stays a failure when the key matches no branch or the hole lacks the interface, so the caller
  // gets false and not a value of 0.
  HRESULT rc = E_FAIL;
  oValue = 0;
  if (iKey == "diameter") rc = hole->GetDiameter(oValue);
  else if (iKey == "depth" && limit) oValue = limit->GetLength(), rc = S_OK;
  else if (iKey == "offset" && limit) oValue = limit->GetOffset(), rc = S_OK;
  else if (iKey == "bottom_angle" && limit) rc = limit->GetBottomAngle(oValue);
  else if (iKey == "thread_diameter") rc = hole->GetThreadDiameter(oValue);
  else if (iKey == "thread_depth") rc = hole->GetThreadDepth(oValue);
  else if (iKey == "pitch") rc = hole->GetThreadPitch(oValue);
  else if (iKey == "taper_angle") rc = ZOVITaperedHole_var(h.get()) ? ZOVITaperedHole_var(h.get())->GetTaperedAngle(oValue) : E_FAIL;
  else if (iKey.compare(0, 3, "cb_") == 0 && ZOVICounterBoredHole_var(h.get())) {
    // Two keys start with "cb_", so whatever is not the diameter is the depth.
    ZOVICounterBoredHole_var cb(h.get());
    rc = iKey == "cb_diameter" ? cb->GetCounterBoredDiameter(oValue) : cb->GetCounterBoredDepth(oValue);
  } else if (iKey.compare(0, 3, "cs_") == 0 && ZOVICounterSunkHole_var(h.get())) {
    ZOVICounterSunkHole_var cs(h.get());
    rc = iKey == "cs_diameter" ? cs->GetCounterSunkDiameter(oValue)
         : iKey == "cs_depth"  ? cs->GetCounterSunkDepth(oValue)
                               : cs->GetCounterSunkAngle(oValue);
  } else if (iKey == "cd_sunk_diameter" && ZOVIPrtCDSHoleManagement_var(h.get())) {
    rc = ZOVIPrtCDSHoleManagement_var(h.get())->GetCounterDrilledSinkDiameter(oValue);
  } else if (iKey.compare(0, 3, "cd_") == 0 && ZOVICounterDrilledHole_var(h.get())) {
    ZOVICounterDrilledHole_var cd(h.get());
    rc = iKey == "cd_diameter" ? cd->GetCounterDrilledDiameter(oValue)
         : iKey == "cd_depth"  ? cd->GetCounterDrilledDepth(oValue)
                               : cd->GetCounterDrilledAngle(oValue);
  }
  return SUCCEEDED(rc);
}

// The keys shared by creation and set. The numeric ones come from kValues, so a new row there is
// accepted in both without a change here.
std::set<std::string> HoleKeys() {
  std::set<std::string> keys = {"type",    "limit",   "bottom",   "anchor",    "cs_mode", "cd_mode",
                                "threaded", "up_to", "direction", "standard", "size",
                                "thread_standard", "thread_size"};
  for (const auto& v : kValues) keys.insert(v.key);
  return keys;
}

// Just the numeric keys, for a check: ReadHoleValue returns a double and has no branch for names
// such as "type" or "limit".
std::set<std::string> ValueKeys() {
  std::set<std::string> keys;
  for (const auto& v : kValues) keys.insert(v.key);
  return keys;
}

// Takes its own copy, so the set's keys stay without "face": a hole's face is given at creation
// only.
std::set<std::string> WithFace(std::set<std::string> iKeys) {
  iKeys.insert("face");
  return iKeys;
}

}  // namespace

// A const object at namespace scope is private to its file unless declared extern, and other files
// could not link to it. The key sets are computed from kValues, which needs no run-time
// initialisation and so is ready by then.
extern const StepKind kHoleStep{"hole",     WithFace(HoleKeys()), &ParseHole,   &RunHole, StepKind::kFeature,
                                HoleKeys(), &ParseHoleSet,        &SetHole,     ValueKeys(), &ReadHoleValue};

}  // namespace pymrecipe
