// The "chamfer" step: edges, and faces' sharp edges, of the current body bevelled along their
// tangent chains in one of four modes: two lengths, a length and an angle, a chordal length and an
// angle, a height and an angle. "flip" measures the first value on the other face of each edge;
// "corners" cuts every vertex where three chamfered edges meet at its setback; "symmetric" holds the
// second length to the first. A "set" changes the
// mode, the values, the propagation and the side, adds and removes elements.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIChamfer.h"
#include "ZOVIPrtChamfer.h"

namespace pymrecipe {

namespace {

// Recipe names of the modes, in mode order, and the keys of each mode's first and second value.
struct ModeKeys {
  const char* name;
  const char* first;
  const char* second;
};
const ModeKeys kModes[] = {{"lengths", "length", "length2"},
                           {"length_angle", "length", "angle"},
                           {"chordal_angle", "chordal", "angle"},
                           {"height_angle", "height", "angle"}};
const char* const kValueKeys[] = {"length", "length2", "angle", "chordal", "height"};

struct ChamferParams {
  std::optional<int> mode;
  std::map<std::string, double> values;  // by recipe key
  std::optional<bool> flip;
  std::optional<int> propagation;  // 0 tangent, 1 minimal
  std::optional<double> setback;
  std::optional<bool> symmetric;  // the second length follows the first
  std::optional<std::vector<Pick>> elements, add, remove;
};

void ReadChamfer(const StepReader& r, const json& j, ChamferParams& p) {
  if (j.contains("mode")) {
    const json& m = j["mode"];
    for (int i = 0; i < 4; ++i)
      if (m == kModes[i].name) p.mode = i;
    if (!p.mode) r.Fail("\"mode\" must be \"lengths\", \"length_angle\", \"chordal_angle\" or \"height_angle\"");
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
}

// Values of keys the mode has no use for are refused rather than ignored.
void CheckValuesOfMode(const StepReader& r, const ChamferParams& p, int iMode) {
  const ModeKeys& m = kModes[iMode];
  for (const auto& v : p.values)
    if (v.first != m.first && v.first != m.second)
      r.Fail("\"" + v.first + "\" is no value of mode \"" + m.name + "\" (it takes \"" + m.first + "\" and \"" +
             m.second + "\")");
}

void ParseChamfer(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["chamfer"], "the feature's name", ioStep);
  ChamferParams p;
  ReadChamfer(r, j, p);
  if (!p.elements || p.elements->empty()) r.Fail("\"elements\" is missing or empty");
  const int mode = p.mode.value_or(0);
  CheckValuesOfMode(r, p, mode);
  for (const char* key : {kModes[mode].first, kModes[mode].second})
    if (!p.values.count(key) && !(p.symmetric.value_or(false) && std::string(key) == "length2"))
      r.Fail(std::string("\"") + key + "\" is missing");
  ioStep.data = std::move(p);
}

void ParseChamferSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  ChamferParams p;
  ReadChamfer(r, j, p);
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
  const double first = p.values.at(kModes[mode].first);
  const auto second = p.values.find(kModes[mode].second);
  const bool made = ioPart.MakeFeature(e, iStep, "chamfer", [&] {
    return ioPart.Factory()->CreateChamfer(&elements, p.propagation.value_or(0), mode, first,
                                           second != p.values.end() ? second->second : first,
                                           p.flip.value_or(false) ? 1 : 0, ZOVISpecObject_var(), 0);
  });
  if (!made) return;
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
      const ModeKeys* m = mode >= 0 && mode < 4 ? &kModes[mode] : nullptr;
      if (m && v.first == m->first) chamfer->SetFirstValue(v.second);
      else if (m && v.first == m->second) chamfer->SetSecondValue(v.second);
      else PartSession::SettingFailed(ioEntry, "NotInMode", "\"" + v.first + "\" is no value of the chamfer's mode");
    }
    if (p.propagation) chamfer->SetPropagation(*p.propagation);
    if (p.flip) chamfer->SetReferenceFace(*p.flip ? 1 : 0);
    if (p.symmetric) MakeSymmetric(ioEntry, ioEntry.feature, *p.symmetric);
    if (p.setback) MakeCorners(ioEntry, ioEntry.feature, *p.setback);
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kChamferStep{"chamfer",
                                   {"elements", "mode", "length", "length2", "angle", "chordal", "height", "flip",
                                    "propagation", "corners", "symmetric"},
                                   &ParseChamfer,
                                   &RunChamfer,
                                   StepKind::kFeature,
                                   {"mode", "length", "length2", "angle", "chordal", "height", "flip", "propagation",
                                    "corners", "symmetric", "add", "remove"},
                                   &ParseChamferSet,
                                   &SetChamfer};

}  // namespace pymrecipe
