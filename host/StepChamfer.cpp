// The "chamfer" step: edges, and faces' sharp edges, of the current body bevelled along their
// tangent chains in one of six modes: two lengths, a length and an angle, a chordal length and an
// angle, a height and an angle, or up to a hold curve with an angle or a length on the other face
// (the hold curves: sketches drawn on a face, or edges). "flip" measures the first value on the
// other face of each edge;
// "corners" cuts every vertex where three chamfered edges meet at its setback; "symmetric" holds the
// second length to the first. A "set" changes the
// mode, the values, the propagation and the side, adds and removes elements.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIChamfer.h"
#include "ZOVIPrtChamfer.h"

namespace pymrecipe {

namespace {

// Recipe names of the modes, in mode order, and the keys of each mode's first and second value (none
// where the hold curve takes the value's place).
struct ModeKeys {
  const char* name;
  const char* first;
  const char* second;
};
const ModeKeys kModes[] = {{"lengths", "length", "length2"},      {"length_angle", "length", "angle"},
                           {"chordal_angle", "chordal", "angle"}, {"height_angle", "height", "angle"},
                           {"hold_angle", nullptr, "angle"},      {"hold_length", "length", nullptr}};
const int kModeCount = 6;
bool IsHoldMode(int iMode) { return iMode == 4 || iMode == 5; }
// The mode's keys that it takes, for messages.
std::string KeysOfMode(const ModeKeys& m) {
  if (!m.first || !m.second) return std::string("\"") + (m.first ? m.first : m.second) + "\"";
  return std::string("\"") + m.first + "\" and \"" + m.second + "\"";
}
bool TakesKey(const ModeKeys& m, const std::string& iKey) {
  return (m.first && iKey == m.first) || (m.second && iKey == m.second);
}

// A hold curve: a sketch by name, or the edge of the current body nearest a point.
struct HoldCurve {
  std::string sketch;
  ZOVMathPoint edge;
};
const char* const kValueKeys[] = {"length", "length2", "angle", "chordal", "height"};

struct ChamferParams {
  std::optional<int> mode;
  std::map<std::string, double> values;  // by recipe key
  std::optional<bool> flip;
  std::optional<int> propagation;  // 0 tangent, 1 minimal
  std::optional<double> setback;
  std::optional<bool> symmetric;  // the second length follows the first
  std::optional<std::vector<Pick>> elements, add, remove;
  std::optional<std::vector<HoldCurve>> holdCurves;
};

std::vector<HoldCurve> ReadHoldCurves(const ParseContext& iContext, const StepReader& r, const json& j) {
  const char* form = "sketch names or edges { \"edge\": [x, y, z] }";
  if (!j.is_array() || j.empty()) r.Fail(std::string("\"hold_curves\" must be a non-empty array of ") + form);
  std::vector<HoldCurve> curves;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string what = "\"hold_curves\" element " + std::to_string(i + 1);
    const json& o = j[i];
    HoldCurve c;
    if (o.is_string()) c.sketch = iContext.Named(r, o, what, StepKind::kSketch, "sketch");
    else if (o.is_object() && o.size() == 1 && o.contains("edge")) c.edge = r.Point3(o["edge"], what + " edge point");
    else r.Fail(what + " must be one of " + form);
    curves.push_back(c);
  }
  MergeRepeats(curves, [](const HoldCurve& c) { return std::make_pair(c.sketch, PointKey(c.edge)); });
  return curves;
}

void ReadChamfer(const ParseContext& iContext, const StepReader& r, const json& j, ChamferParams& p) {
  if (j.contains("mode")) {
    const json& m = j["mode"];
    for (int i = 0; i < kModeCount; ++i)
      if (m == kModes[i].name) p.mode = i;
    if (!p.mode)
      r.Fail("\"mode\" must be \"lengths\", \"length_angle\", \"chordal_angle\", \"height_angle\", \"hold_angle\" or "
             "\"hold_length\"");
  }
  for (const char* key : kValueKeys) {
    if (!j.contains(key)) continue;
    const std::string what = std::string("\"") + key + "\"";
    double v = r.Coordinate(j[key], what);
    if (std::string(key) == "angle" && !(v > 0 && v < 90)) r.Fail(what + " must lie strictly between 0 and 90");
    if (!(v > 0)) r.Fail(what + " must be above 0");
    p.values[key] = v;
  }
  if (j.contains("flip")) p.flip = r.Bool(j["flip"], "\"flip\"");
  if (j.contains("propagation")) {
    const json& v = j["propagation"];
    if (v == "tangent") p.propagation = 0;
    else if (v == "minimal") p.propagation = 1;
    else r.Fail("\"propagation\" must be \"tangent\" or \"minimal\"");
  }
  if (j.contains("corners")) {
    const json& c = j["corners"];
    if (!c.is_object()) r.Fail("\"corners\" must be { \"setback\": s }");
    r.OnlyKeys(c, {"setback"}, "\"corners\"");
    if (!c.contains("setback")) r.Fail("\"corners\" needs \"setback\"");
    p.setback = r.Coordinate(c["setback"], "\"setback\"");
    if (!(*p.setback > 0)) r.Fail("\"setback\" must be above 0");
  }
  if (j.contains("symmetric")) {
    p.symmetric = r.Bool(j["symmetric"], "\"symmetric\"");
    if (*p.symmetric && p.values.count("length2")) r.Fail("\"length2\" follows \"length\" when \"symmetric\" is true");
    if (*p.symmetric && p.mode && *p.mode != 0) r.Fail("\"symmetric\" needs mode \"lengths\"");
  }
  if (j.contains("elements")) p.elements = ReadPicks(r, j["elements"], "elements", true);
  if (j.contains("add")) p.add = ReadPicks(r, j["add"], "add", true);
  if (j.contains("remove")) p.remove = ReadPicks(r, j["remove"], "remove", true);
  if (j.contains("hold_curves")) p.holdCurves = ReadHoldCurves(iContext, r, j["hold_curves"]);
}

// Values of keys the mode has no use for are refused rather than ignored.
void CheckValuesOfMode(const StepReader& r, const ChamferParams& p, int iMode) {
  const ModeKeys& m = kModes[iMode];
  for (const auto& v : p.values)
    if (!TakesKey(m, v.first))
      r.Fail("\"" + v.first + "\" is no value of mode \"" + m.name + "\" (it takes " + KeysOfMode(m) + ")");
  // In a hold mode the side of the hold curve is the reference face.
  if (IsHoldMode(iMode) && p.flip) r.Fail(std::string("\"flip\" has no use in mode \"") + m.name + "\": the hold curve's side is measured");
}

void ParseChamfer(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["chamfer"], "the feature's name", ioStep);
  ChamferParams p;
  ReadChamfer(ioContext, r, j, p);
  if (!p.elements || p.elements->empty()) r.Fail("\"elements\" is missing or empty");
  const int mode = p.mode.value_or(0);
  CheckValuesOfMode(r, p, mode);
  for (const char* key : {kModes[mode].first, kModes[mode].second})
    if (key && !p.values.count(key) && !(p.symmetric.value_or(false) && std::string(key) == "length2"))
      r.Fail(std::string("\"") + key + "\" is missing");
  if (IsHoldMode(mode) && !p.holdCurves) r.Fail(std::string("mode \"") + kModes[mode].name + "\" needs \"hold_curves\"");
  if (!IsHoldMode(mode) && p.holdCurves)
    r.Fail("\"hold_curves\" hold only in modes \"hold_angle\" and \"hold_length\"");
  ioStep.data = std::move(p);
}

void ParseChamferSet(ParseContext& ioContext, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  ChamferParams p;
  ReadChamfer(ioContext, r, j, p);
  if (p.mode) CheckValuesOfMode(r, p, *p.mode);
  ioStep.data = std::move(p);
}

// Corner vertices at the setback; a vertex of four chamfered edges fails the feature's next update.
void MakeCorners(Entry& ioEntry, const ZOVISpecObject_var& iChamfer, double iSetback) {
  ZOVIPrtChamfer_var corners(iChamfer.get());
  if (!corners) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIPrtChamfer");
    return;
  }
  ZOVTry { corners->CreateCornerVertices(&iSetback); }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

// The hold curves, which replace those the chamfer held: sketches, or references to the edges of the
// result before iBefore (the current one when null).
void SetHoldCurves(PartSession& ioPart, Entry& ioEntry, const Step& iStep, const std::vector<HoldCurve>& iCurves,
                   const Entry* iBefore) {
  ZOVIChamfer_var chamfer(ioEntry.feature.get());
  ZOVListValZOVISpecObject_var held, curves;
  for (size_t i = 0; i < iCurves.size(); ++i) {
    const HoldCurve& c = iCurves[i];
    const Entry* sketch = c.sketch.empty() ? nullptr : ioPart.Find(c.sketch);
    curves.Append(sketch ? sketch->feature
                         : c.sketch.empty() ? ioPart.SelectEdge(iStep, c.edge, "\"hold_curves\" element " + std::to_string(i + 1) + " edge point", iBefore)
                                            : ZOVISpecObject_var());
  }
  chamfer->GetHoldCurves(held);
  for (int i = 1; i <= held.Size(); ++i) chamfer->RemoveHoldCurve(held[i]);
  for (int i = 1; i <= curves.Size(); ++i)
    if (FAILED(chamfer->SetHoldCurve(curves[i])))
      PartSession::SettingFailed(ioEntry, "NoHoldCurve", "\"hold_curves\" element " + std::to_string(i) + " was not made");
}

void MakeSymmetric(Entry& ioEntry, const ZOVISpecObject_var& iChamfer, bool iSymmetric) {
  ZOVIChamfer_var chamfer(iChamfer.get());
  if (!chamfer || FAILED(chamfer->SetSymmetric(iSymmetric)))
    PartSession::SettingFailed(ioEntry, "NoSymmetry", "the chamfer takes no symmetric relation");
}

void RunChamfer(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ChamferParams& p = DataOf<ChamferParams>(iStep);
  const int mode = p.mode.value_or(0);
  ZOVListValZOVISpecObject_var elements = SelectPicks(ioPart, iStep, p.elements, "elements", nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  // A value a hold takes the place of is given the other one, which it leaves unused.
  const char* firstKey = kModes[mode].first ? kModes[mode].first : kModes[mode].second;
  const double first = p.values.at(firstKey);
  const auto second = kModes[mode].second ? p.values.find(kModes[mode].second) : p.values.end();
  const bool made = ioPart.MakeFeature(e, iStep, "chamfer", [&] {
    return ioPart.Factory()->CreateChamfer(&elements, p.propagation.value_or(0), mode, first,
                                           second != p.values.end() ? second->second : first,
                                           p.flip.value_or(false) ? 1 : 0, ZOVISpecObject_var(), 0);
  });
  if (!made) return;
  if (p.holdCurves) {
    ZOVTry { SetHoldCurves(ioPart, e, iStep, *p.holdCurves, &e); }
    ZOVCatch(ZOVError, err) { PartSession::SettingFailed(e, err); }
    ZOVEndTry;
  }
  if (p.symmetric) MakeSymmetric(e, e.feature, *p.symmetric);
  if (p.setback) MakeCorners(e, e.feature, *p.setback);
  ioPart.Update(e);
}

void SetChamfer(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const ChamferParams& p = DataOf<ChamferParams>(iStep);
  ZOVIChamfer_var chamfer(ioEntry.feature.get());
  if (!chamfer) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIChamfer");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ZOVListValZOVISpecObject_var add = SelectPicks(ioPart, iStep, p.add, "add", &ioEntry);
  ZOVListValZOVISpecObject_var remove = SelectPicks(ioPart, iStep, p.remove, "remove", &ioEntry);
  ZOVTry {
    if (p.remove && remove.Size()) chamfer->RemoveObjects(remove);
    if (p.add && add.Size()) chamfer->AddElements(add);
    if (p.mode) chamfer->SetMode(*p.mode);
    const int mode = chamfer->GetMode();
    for (const auto& v : p.values) {
      const ModeKeys* m = mode >= 0 && mode < kModeCount ? &kModes[mode] : nullptr;
      if (m && m->first && v.first == m->first) chamfer->SetFirstValue(v.second);
      else if (m && m->second && v.first == m->second) chamfer->SetSecondValue(v.second);
      else PartSession::SettingFailed(ioEntry, "NotInMode", "\"" + v.first + "\" is no value of the chamfer's mode");
    }
    if (p.propagation) chamfer->SetPropagation(*p.propagation);
    if (p.flip) chamfer->SetReferenceFace(*p.flip ? 1 : 0);
    if (p.symmetric) MakeSymmetric(ioEntry, ioEntry.feature, *p.symmetric);
    if (p.setback) MakeCorners(ioEntry, ioEntry.feature, *p.setback);
    if (p.holdCurves) SetHoldCurves(ioPart, ioEntry, iStep, *p.holdCurves, &ioEntry);
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kChamferStep{"chamfer",
                                   {"elements", "mode", "length", "length2", "angle", "chordal", "height", "flip",
                                    "propagation", "corners", "symmetric", "hold_curves"},
                                   &ParseChamfer,
                                   &RunChamfer,
                                   StepKind::kFeature,
                                   {"mode", "length", "length2", "angle", "chordal", "height", "flip", "propagation",
                                    "corners", "symmetric", "add", "remove", "hold_curves"},
                                   &ParseChamferSet,
                                   &SetChamfer};

}  // namespace pymrecipe
