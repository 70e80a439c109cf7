// The "rectpattern" step: a feature repeated along two directions. A direction is a sketch of one
// line (as drawn), an edge of the current result { "edge": P } (its line) or a plane ("XY", a frame
// or a face: its first axis for the first direction, its second axis for the second). The
// "circpattern" step: a feature repeated about an axis given the same ways (a plane: its normal
// through its origin) or by a cylindrical or conical face { "face": P } (its axis). The "userpattern" step: a feature repeated at the points of a sketch, of a
// points repetition (its points under prt_userpatt_axisrepeat, else the vertices of its body) or at
// vertices of the current result [{ "vertex": P }, ...]; "anchor": { "vertex": P } makes that vertex the
// point the copies are moved from.
// "deactivate" writes the site: 0 at the positions given, -1 elsewhere. "items": [F, ...] in place of
// (or besides) "item" patterns a list, each copy rebuilt at its place. A "set" takes the same keys.
#include <algorithm>
#include <optional>

#include "RecipeSteps.h"
#include "ZOVI2DLine.h"
#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtCircPattern.h"
#include "ZOVIPrtPattSpacing.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIUserPatt.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"

namespace pymrecipe {

// Declared ahead so that ReadUser can recognise a points repetition by the address of its kind.
extern const StepKind kPointsRepetitionStep;

namespace {

// ReadDirection fills one of these four, and DirectionElement tests the optionals first, falling
// back on the sketch name when none is set.
struct Direction {
  std::string sketch;                // a sketch of one line
  std::optional<ZOVMathPoint> edge;  // an edge near the point
  std::optional<ZOVMathPoint> face;  // a cylindrical or conical face near the point (an axis only)
  std::optional<PlaneRef> plane;
};

// An unset optional, or an empty item or list, means the key was absent: a set then leaves that
// value alone, while RunRect puts a default in its place or relies on ParseRect having required
// it. In each pair the first value belongs to the first direction.
struct RectParams {
  std::string item;
  std::vector<std::string> items;  // a pattern of a list
  std::optional<Direction> first, second;
  std::optional<std::pair<int, int>> counts, itemAt;
  std::optional<std::pair<double, double>> steps;
  std::optional<std::pair<bool, bool>> reverse;
  std::optional<double> angle;
  std::optional<std::pair<int, double>> stagger;  // pattern, step
  std::optional<std::vector<std::pair<int, int>>> deactivate;
  // Instance spacings of each direction (mode 3): entry k the spacing of place k from the one before.
  std::optional<std::vector<double>> spacings1, spacings2;
};

// Any string but the three plane names is read as a sketch's name, so a sketch called "XY" cannot
// be reached this way. With iFace, { "face": P } means a face having an axis; without it, the same
// object falls through to the last branch and is read as a plane.
Direction ReadDirection(ParseContext& ioContext, const StepReader& r, const json& j, const std::string& iWhat,
                        bool iFace = false) {
  Direction d;
  if (j.is_string() && j != "XY" && j != "YZ" && j != "ZX") {
    d.sketch = ioContext.Named(r, j, iWhat, StepKind::kSketch, "sketch");
  } else if (iFace && j.is_object() && j.contains("face")) {
    r.OnlyKeys(j, {"face"}, iWhat);
    d.face = r.Point3(j["face"], iWhat + " face point");
  } else if (j.is_object() && j.contains("edge")) {
    r.OnlyKeys(j, {"edge"}, iWhat);
    d.edge = r.Point3(j["edge"], iWhat + " edge point");
  } else {
    d.plane = r.Plane(j, iWhat);
  }
  return d;
}

// A pair of integers at least iMin.
std::pair<int, int> ReadIntegers(const StepReader& r, const json& j, const std::string& iWhat, int iMin) {
  // The numbers arrive as doubles and are accepted only when whole and between iMin and 10000: 3.0
  // passes as 3, 2.5 is refused.
  double v[2];
  r.Numbers(j, 2, v, iWhat);
  for (double x : v)
    if (x != (int)x || x < iMin || x > 10000) r.Fail(iWhat + " must hold whole numbers from " + std::to_string(iMin));
  return {(int)v[0], (int)v[1]};
}

// The grid positions [i, j] of "deactivate".
std::vector<std::pair<int, int>> ReadPositions(const StepReader& r, const json& j) {
  if (!j.is_array()) r.Fail("\"deactivate\" must be an array of [i, j] positions");
  std::vector<std::pair<int, int>> positions;
  // Positions count from 0. Only the lower bound is checked here, since the size of the grid is
  // known once the feature exists; Deactivate checks the upper one.
  for (size_t k = 0; k < j.size(); ++k) positions.push_back(ReadIntegers(r, j[k], "\"deactivate\" position", 0));
  return positions;
}

// The features of "items", which earlier steps made: at least one.
void ReadItems(ParseContext& ioContext, const StepReader& r, const json& j, std::vector<std::string>& oItems) {
  // An absent key leaves the list empty, which ApplyItems takes as "no list". Repeated names are
  // kept here and dropped there.
  if (!j.contains("items")) return;
  const json& l = j["items"];
  if (!l.is_array() || l.empty()) r.Fail("\"items\" must be a list of features");
  for (size_t k = 0; k < l.size(); ++k) oItems.push_back(ioContext.Named(r, l[k], "\"items\"", StepKind::kFeature, "feature"));
}

// The pattern's name and its item, which an earlier step made (the first of "items" without one).
std::string DefineWithItem(ParseContext& ioContext, const StepReader& r, const json& j, const char* iKind, Step& ioStep,
                           std::vector<std::string>& oItems) {
  ioStep.name = ioContext.Define(r, j[iKind], "the feature's name", ioStep);
  ReadItems(ioContext, r, j, oItems);
  if (!j.contains("item") && oItems.empty()) r.Fail("missing \"item\"");
  // This is the item the pattern is created on. ApplyItems may replace it: with "items" [B, A] and
  // A made before B, the pattern is created on B, then A becomes its item.
  const std::string item =
      j.contains("item") ? ioContext.Named(r, j["item"], "\"item\"", StepKind::kFeature, "feature") : oItems[0];
  // The kinds of what it patterns, kept for the steps that read them (an explode).
  PatternedKinds kinds;
  // When both keys are given, the kinds come from "items" alone. Each name has already passed
  // Named, so Find is used without a test.
  for (const std::string& name : oItems.empty() ? std::vector<std::string>{item} : oItems)
    kinds.push_back(ioContext.Find(name)->kind);
  ioContext.Own().state = kinds;
  return item;
}

// A pattern of the listed features, with design intent.
void ApplyItems(PartSession& ioPart, Entry& e, const std::vector<std::string>& iItems) {
  // Lets the run and set functions call this unconditionally, whether or not a list was given.
  if (iItems.empty()) return;
  ZOVIPrtPatternObj_var object(e.feature.get());
  ZOVIPrtPattern_var pattern(e.feature.get());
  if (!object || !pattern) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVIPrtPatternObj");
    return;
  }
  // The features in the order they were made (their order in the tree), each appended once; the first
  // becomes the item.
  std::vector<const Entry*> features;
  // All the names are resolved before the pattern is touched, so one item that was not made leaves
  // its list as it was.
  for (const std::string& name : iItems) {
    const Entry* item = ioPart.Find(name);
    if (!item || !item->feature) {
      PartSession::SettingFailed(e, "NotCreated", "its item " + name + " was not made");
      return;
    }
    // Found entries are compared by address, so a name listed twice gives the same pointer and is
    // kept once.
    if (std::find(features.begin(), features.end(), item) == features.end()) features.push_back(item);
  }
  // The addresses of the session's entries in their order; an item's index here is its rank. With
  // entries Pad, Hole, Fillet and items [Fillet, Hole] the ranks are 2 and 1, and the sort gives
  // Hole, Fillet.
  std::vector<const Entry*> made;
  for (const Entry& entry : ioPart.Entries()) made.push_back(&entry);
  auto place = [&](const Entry* iEntry) { return std::find(made.begin(), made.end(), iEntry) - made.begin(); };
  std::stable_sort(features.begin(), features.end(), [&](const Entry* a, const Entry* b) { return place(a) < place(b); });
  bool listed = true;
  // After the first refusal the && stops further calls, and the test below then reports without
  // trying the item or the design intent. What was listed before the refusal stays listed.
  for (const Entry* item : features) listed = listed && SUCCEEDED(object->SetListSpec(item->feature));
  if (!listed || FAILED(object->SetItemAttribute(features.front()->feature)) || !pattern->SetDesignIntent(1))
    PartSession::SettingFailed(e, "Refused", "the pattern refuses its list of items");
}

// Shared by creation and set, so every key is optional here; ParseRect checks the required ones.
void ReadRect(ParseContext& ioContext, const StepReader& r, const json& j, RectParams& p) {
  if (j.contains("first")) p.first = ReadDirection(ioContext, r, j["first"], "\"first\"");
  if (j.contains("second")) p.second = ReadDirection(ioContext, r, j["second"], "\"second\"");
  if (j.contains("counts")) p.counts = ReadIntegers(r, j["counts"], "\"counts\"", 1);
  if (j.contains("item_at")) p.itemAt = ReadIntegers(r, j["item_at"], "\"item_at\"", 0);
  if (j.contains("steps")) {
    const json& s = j["steps"];
    if (!s.is_array() || s.size() != 2) r.Fail("\"steps\" must be two lengths");
    // Both steps must be given together, even when only one is to change in a set.
    p.steps = std::make_pair(r.Coordinate(s[0], "\"steps\""), r.Coordinate(s[1], "\"steps\""));
  }
  if (j.contains("reverse")) {
    const json& b = j["reverse"];
    if (!b.is_array() || b.size() != 2) r.Fail("\"reverse\" must be two booleans");
    p.reverse = std::make_pair(r.Bool(b[0], "\"reverse\""), r.Bool(b[1], "\"reverse\""));
  }
  if (j.contains("angle")) {
    const double a = r.Number(j["angle"], "\"angle\"");
    // Both ends are accepted, and a negative angle is allowed.
    if (a < -360 || a > 360) r.Fail("\"angle\" must lie within one turn, in degrees");
    p.angle = a;
  }
  if (j.contains("stagger")) {
    const json& s = j["stagger"];
    if (!s.is_object()) r.Fail("\"stagger\" must be { \"pattern\": 1 or 2, \"step\": mm }");
    r.OnlyKeys(s, {"pattern", "step"}, "\"stagger\"");
    // An absent "pattern" means 1 and an absent "step" means 10, so an empty object gives pattern
    // 1 with a step of 10. A set naming only the pattern therefore writes a step of 10 as well.
    const double kind = s.contains("pattern") ? r.Number(s["pattern"], "\"stagger\" pattern") : 1;
    if (kind != 1 && kind != 2) r.Fail("\"stagger\" pattern must be 1 or 2");
    p.stagger = std::make_pair((int)kind, s.contains("step") ? r.Coordinate(s["step"], "\"stagger\" step") : 10.0);
  }
  if (j.contains("deactivate")) p.deactivate = ReadPositions(r, j["deactivate"]);
  if (j.contains("spacings")) {
    const json& s = j["spacings"];
    if (!s.is_object()) r.Fail("\"spacings\" must be { \"first\": [mm, ...], \"second\": [mm, ...] }");
    r.OnlyKeys(s, {"first", "second"}, "\"spacings\"");
    // A direction not named stays unset, and ApplySpacings passes over it without changing its
    // mode.
    for (const char* which : {"first", "second"}) {
      if (!s.contains(which)) continue;
      const json& l = s[which];
      const std::string what = std::string("\"spacings\" ") + which;
      if (!l.is_array() || l.empty() || l.size() > 2500) r.Fail(what + " must be a list of 1 to 2500 spacings");
      std::vector<double> values;
      for (size_t k = 0; k < l.size(); ++k) values.push_back(r.Coordinate(l[k], what));
      (std::string(which) == "first" ? p.spacings1 : p.spacings2) = values;
    }
  }
}

// The instance spacings given, their direction put in mode 3.
void ApplySpacings(Entry& e, const ZOVIRectPatt_var& iRect, const RectParams& p) {
  // Creation does not take the spacings, so this runs after it as well as in a set.
  ZOVIPrtPattSpacing_var spacings(iRect.get());
  if (!spacings) return PartSession::SettingFailed(e, "NoInterface", "the pattern answers no ZOVIPrtPattSpacing");
  for (int d = 1; d <= 2; ++d) {
    // Directions are numbered 1 and 2, the same number the spacing calls take as their last
    // argument.
    const std::optional<std::vector<double>>& values = d == 1 ? p.spacings1 : p.spacings2;
    if (!values) continue;
    if (d == 1)
      iRect->SetFirstSpacingMode(3);
    else
      iRect->SetSecondSpacingMode(3);
    int count = 0;
    spacings->GetInstanceSpacingCount(count, d);
    // Surplus spacings go from the highest number down, so that a removal does not shift those
    // still to be removed: with 5 present and 3 wanted, 5 goes first, then 4.
    for (int k = count; k > (int)values->size(); --k) spacings->RemoveInstanceSpacing(k, d);
    // The call is given the wanted total, not the difference from what was there.
    spacings->AddInstanceSpacing((int)values->size(), d);
    // Spacings are numbered from 1, so values[0] is written as number 1. The first refusal ends
    // the function: the values before it stay written, and a second direction still waiting is not
    // reached.
    for (size_t k = 0; k < values->size(); ++k)
      if (FAILED(spacings->SetInstanceSpacing((int)k + 1, (*values)[k], d)))
        return PartSession::SettingFailed(e, "ValueRefused", "\"spacings\" refused");
  }
}

void ParseRect(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  RectParams p;
  p.item = DefineWithItem(ioContext, r, j, "rectpattern", ioStep, p.items);
  // RunRect reads the first direction, the counts and the steps without testing them, so these
  // three checks must stay. A second direction may be left out.
  if (!j.contains("first")) r.Fail("missing \"first\"");
  if (!j.contains("counts")) r.Fail("missing \"counts\"");
  if (!j.contains("steps")) r.Fail("missing \"steps\"");
  ReadRect(ioContext, r, j, p);
  ioStep.data = std::move(p);
}

// The one line of a sketch, which the direction is as drawn; the sketch itself (its plane) when it
// holds another number of lines.
ZOVISpecObject_var LineOfSketch(const ZOVISpecObject_var& iSketch) {
  ZOVIDescendants_var children(iSketch.get());
  ZOVListValZOVISpecObject_var elements;
  // Without the children interface the list stays empty, no line is counted and the sketch itself
  // is returned.
  if (children) children->GetDirectChildren(nullptr, elements);
  ZOVISpecObject_var line;
  // The count is needed because the variable keeps the last line met: with two lines it would hold
  // the second, and the count of 2 makes the function return the sketch instead.
  int lines = 0;
  for (const ZOVISpecObject_var& e : elements)
    if (ZOVI2DLine_var(e.get())) {
      line = e;
      ++lines;
    }
  return lines == 1 ? line : iSketch;
}

ZOVISpecObject_var DirectionElement(PartSession& ioPart, const Step& iStep, const Direction& iDirection,
                                    const std::string& iWhat, const Entry* iBefore) {
  // iBefore limits the search for faces and edges to the result before that entry. A creation
  // passes null and searches the current result; a set passes the pattern's own entry, so that it
  // is not defined by geometry it made itself.
  if (iDirection.plane) return ioPart.PlaneElement(iStep, *iDirection.plane, iWhat, iBefore);
  if (iDirection.edge) return ioPart.SelectEdge(iStep, *iDirection.edge, iWhat, iBefore);
  if (iDirection.face) return ioPart.SelectFace(iStep, *iDirection.face, iWhat, iBefore).reference;
  const Entry* sketch = ioPart.Find(iDirection.sketch);
  // An unknown sketch gives a null element rather than a failure here.
  return sketch ? LineOfSketch(sketch->feature) : ZOVISpecObject_var();
}

// For the whole-number parameters: counts and positions. The value travels as a double so that a
// refusal can be reported in the same way as for lengths; the readers have made sure it is whole,
// so the cast loses nothing.
void Valuate(Entry& e, const ZOVISpecObject_var& iParm, double iValue, const char* iWhat) {
  ZOVIVogParm_var parm(iParm.get());
  if (!parm) {
    PartSession::SettingFailed(e, "NoParameter", std::string("the pattern has no ") + iWhat);
    return;
  }
  PartSession::Refused(e, parm->Valuate((int)iValue), iWhat, iValue);
}

// The counterpart of Valuate for lengths and angles, which go through another interface and keep
// their fraction. A null parameter is reported on the entry, and the settings that follow are
// still tried.
void Store(Entry& e, const ZOVISpecObject_var& iParm, double iValue, const char* iWhat) {
  ZOVIParmAsStored_var parm(iParm.get());
  if (!parm) {
    PartSession::SettingFailed(e, "NoParameter", std::string("the pattern has no ") + iWhat);
    return;
  }
  PartSession::Refused(e, parm->ValuateStored(iValue), iWhat, iValue);
}

// The site: 0 at the positions given, -1 at the others of the n1 x n2 grid.
void Deactivate(Entry& e, const ZOVISpecObject_var& iSite, std::pair<int, int> iCounts,
                const std::vector<std::pair<int, int>>& iPositions) {
  ZOVIPrtSite_var site(iSite.get());
  if (!site) {
    PartSession::SettingFailed(e, "NoSite", "the pattern has no site");
    return;
  }
  // Every position is checked before the site is touched, so one bad position leaves the site as
  // it was. On a 4 x 3 grid [3, 2] is the last valid position, and [4, 0] is refused.
  for (const auto& at : iPositions)
    if (at.first < 0 || at.second < 0 || at.first >= iCounts.first || at.second >= iCounts.second) {
      PartSession::SettingFailed(e, "ValueRefused",
                                 "\"deactivate\" position [" + std::to_string(at.first) + ", " +
                                     std::to_string(at.second) + "] lies outside the " + std::to_string(iCounts.first) +
                                     " x " + std::to_string(iCounts.second) + " grid");
      return;
    }
  site->Load();
  // The site takes the size of the whole grid first, because the loops below write every cell of
  // it.
  site->Init(iCounts.first, iCounts.second);
  site->Resize();
  // The whole grid is reset, so the list given replaces earlier deactivations instead of adding to
  // them. An empty list makes every position active again.
  for (int j = 0; j < iCounts.second; ++j)
    for (int i = 0; i < iCounts.first; ++i) site->SetValue(i, j, -1);
  // Must follow the fill, which would otherwise overwrite the zeros. On a 3 x 2 grid with [[1,
  // 0]], one cell ends at 0 and the other five at -1. A repeated position just writes 0 again.
  for (const auto& at : iPositions) site->SetValue(at.first, at.second, 0);
  site->ReleaseCache(1);
  // The positions are kept as the user's triples too: a grid that shrinks and grows back
  // deactivates them again.
  site->ClearSitePosi();
  // Each position goes in as three integers, i, j and the value 0: [2, 3] is written as 2, 3, 0.
  // The earlier triples were cleared just above, so they do not mix with these.
  if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(iSite.get()))
    for (const auto& at : iPositions)
      for (int v : {at.first, at.second, 0}) access->SetInteger(ZOVKeySetPym::GetKeySitePosi(), v, 0);
}

// The counts are read back from the feature because a set may give "deactivate" without any count.
// The template serves the rectangular, circular and user patterns, which share this call.
template <class Pattern>
std::pair<int, int> CountsOf(const Pattern& iPattern) {
  int n1 = 0, n2 = 0;
  iPattern->GetNumberOfInstances(n1, n2);
  return {n1, n2};
}

// Writes what a creation does not take, and everything a set gives.
void Apply(PartSession& ioPart, Entry& e, const Step& iStep, const RectParams& p, const Entry* iBefore, bool iCreated) {
  // With iCreated the block for sets is skipped, since the factory has already taken those values;
  // stagger, spacings and deactivated positions are written in both cases. The deactivation comes
  // last because it sizes the site from the counts, which this same step may just have changed.
  ZOVIRectPatt_var rect(e.feature.get());
  if (!rect) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVIRectPatt");
    return;
  }
  ZOVTry {
    if (!iCreated) {
      // Empty when the set names no "item"; the present item then stays.
      if (!p.item.empty()) {
        const Entry* item = ioPart.Find(p.item);
        rect->ModifyItem(item ? item->feature : ZOVISpecObject_var());
      }
      if (p.first) rect->SetLine1(DirectionElement(ioPart, iStep, *p.first, "\"first\"", iBefore));
      if (p.second) rect->SetLine2(DirectionElement(ioPart, iStep, *p.second, "\"second\"", iBefore));
      // One handle serves all the parameters, so each getter must run directly before the value is
      // written, or the value would go to the previous parameter.
      ZOVISpecObject_var parm;
      if (p.counts) {
        rect->GetNb1Parm(parm);
        Valuate(e, parm, p.counts->first, "counts");
        rect->GetNb2Parm(parm);
        Valuate(e, parm, p.counts->second, "counts");
      }
      if (p.steps) {
        rect->GetStep1Parm(parm);
        Store(e, parm, p.steps->first, "steps");
        rect->GetStep2Parm(parm);
        Store(e, parm, p.steps->second, "steps");
      }
      // The two position parameters follow the order of the pair: first direction, then second.
      if (p.itemAt) {
        rect->GetNuParm(parm);
        Valuate(e, parm, p.itemAt->first, "item_at");
        rect->GetNvParm(parm);
        Valuate(e, parm, p.itemAt->second, "item_at");
      }
      if (p.angle) {
        rect->GetAngleXYParm(parm);
        Store(e, parm, *p.angle, "angle");
      }
      if (p.reverse) {
        // The host's sense is true for the direction as given, hence the negation: "reverse"
        // [true, false] writes false, then true. RunRect negates in the same way when it creates.
        rect->SetSens1(!p.reverse->first);
        rect->SetSens2(!p.reverse->second);
      }
    }
    if (p.stagger) {
      // Staggering is switched on before its kind and step are written. Nothing here switches it
      // off again.
      rect->SetStaggerChoice(true);
      rect->SetStaggerPatt(p.stagger->first);
      ZOVISpecObject_var parm;
      rect->GetStaggerStepParm(parm);
      Store(e, parm, p.stagger->second, "stagger");
    }
    if (p.spacings1 || p.spacings2) ApplySpacings(e, rect, p);
    if (p.deactivate) Deactivate(e, rect->GetSite(), CountsOf(rect), *p.deactivate);
  }
  // An error raised above ends the remaining settings and is recorded on the entry; the values
  // written before it are not taken back.
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(e, err); }
  ZOVEndTry;
}

void RunRect(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const RectParams& p = DataOf<RectParams>(iStep);
  // The planes of both directions are handed over, unset when a direction is of another sort or
  // absent.
  if (ioPart.FailsForWantOfASolid(iStep, {p.first ? p.first->plane : std::nullopt,
                                          p.second ? p.second->plane : std::nullopt}))
    return;
  // The elements are looked up before the pattern has an entry, so the current result they are
  // sought in is the one the pattern will start from.
  ZOVISpecObject_var first = DirectionElement(ioPart, iStep, *p.first, "\"first\"", nullptr);
  ZOVISpecObject_var second =
      p.second ? DirectionElement(ioPart, iStep, *p.second, "\"second\"", nullptr) : ZOVISpecObject_var();
  const Entry* item = ioPart.Find(p.item);
  Entry& e = ioPart.Add(iStep, iStep.name);
  // An item can be known to the recipe and still have no feature, when its own creation failed.
  // The entry is added first so that the failure is recorded under the pattern's name.
  if (!item || !item->feature) {
    PartSession::Failed(e, "NotCreated", "its item " + p.item + " was not made");
    return;
  }
  // Defaults belong to creation alone; in a set an absent key means "no change", so Apply has
  // none.
  const std::pair<int, int> at = p.itemAt ? *p.itemAt : std::make_pair(1, 1);
  const std::pair<bool, bool> reverse = p.reverse ? *p.reverse : std::make_pair(false, false);
  const bool made = ioPart.MakeFeature(e, iStep, "rectangular pattern", [&] {
    return ioPart.Factory()->CreateRectPatt(item->feature, first, second, !reverse.first, !reverse.second,
                                            p.counts->first, p.counts->second, p.steps->first, p.steps->second,
                                            at.first, at.second, p.angle ? *p.angle : 0.0);
  });
  // Without a feature there is nothing to write settings on, and MakeFeature has been given the
  // entry to report on.
  if (!made) return;
  // The settings and the list of items are written before the single update, so that the pattern
  // is computed once with all of them.
  Apply(ioPart, e, iStep, p, nullptr, true);
  ApplyItems(ioPart, e, p.items);
  ioPart.Update(e);
}

void SetRect(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  // Cleared first, so that after the set the entry tells only what this set met. Both Apply and
  // ApplyItems may write there.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  Apply(ioPart, ioEntry, iStep, DataOf<RectParams>(iStep), &ioEntry, false);
  ApplyItems(ioPart, ioEntry, DataOf<RectParams>(iStep).items);
}

// --- circular patterns

struct CircParams {
  std::string item;
  std::vector<std::string> items;  // a pattern of a list
  // Required at creation, where RunCirc reads it without a test.
  std::optional<Direction> axis;
  std::optional<int> instances, crowns;
  std::optional<double> step, crownStep, angle;
  std::optional<std::pair<int, int>> itemAt;  // crown, place
  std::optional<bool> rotate, completeCrown;
  struct Stagger {
    std::optional<double> step;  // degrees
    // Cannot be true together with a step; ReadCirc refuses the pair.
    bool half = false;
  };
  // Unset leaves the staggering alone. Set but empty still switches it on, with the step the
  // feature already has.
  std::optional<Stagger> stagger;
  std::optional<std::vector<std::pair<int, int>>> deactivate;
  std::optional<std::vector<double>> spacings;  // angular instance spacings (mode 4), degrees
};

int ReadCount(const StepReader& r, const json& j, const std::string& iWhat) {
  const double n = r.Number(j, iWhat);
  // Fractions, zero and negative counts are refused, as is anything above 10000.
  if (n != (int)n || n < 1 || n > 10000) r.Fail(iWhat + " must be a whole number from 1");
  return (int)n;
}

void ReadCirc(ParseContext& ioContext, const StepReader& r, const json& j, CircParams& p) {
  // The last argument lets { "face": P } stand for a cylindrical or conical face, which the
  // directions of a rectangular pattern do not accept.
  if (j.contains("axis")) p.axis = ReadDirection(ioContext, r, j["axis"], "\"axis\"", true);
  if (j.contains("instances")) p.instances = ReadCount(r, j["instances"], "\"instances\"");
  if (j.contains("crowns")) p.crowns = ReadCount(r, j["crowns"], "\"crowns\"");
  for (const char* key : {"step", "angle"})
    if (j.contains(key)) {
      // The two angles share one check: from -360 to 360, ends included. A negative step is
      // allowed.
      const double a = r.Number(j[key], std::string("\"") + key + "\"");
      if (a < -360 || a > 360) r.Fail(std::string("\"") + key + "\" must lie within one turn, in degrees");
      (std::string(key) == "step" ? p.step : p.angle) = a;
    }
  if (j.contains("crown_step")) p.crownStep = r.Coordinate(j["crown_step"], "\"crown_step\"");
  // Crown and place both count from 1, unlike the positions of "deactivate", which count from 0.
  if (j.contains("item_at")) p.itemAt = ReadIntegers(r, j["item_at"], "\"item_at\"", 1);
  if (j.contains("rotate")) p.rotate = r.Bool(j["rotate"], "\"rotate\"");
  if (j.contains("complete_crown")) p.completeCrown = r.Bool(j["complete_crown"], "\"complete_crown\"");
  if (j.contains("stagger")) {
    const json& s = j["stagger"];
    if (!s.is_object()) r.Fail("\"stagger\" must be { \"step\": deg } or { \"half\": true }");
    r.OnlyKeys(s, {"step", "half"}, "\"stagger\"");
    CircParams::Stagger stagger;
    // Read before "step", whose check depends on it. An explicit "half": false goes with a step.
    if (s.contains("half")) stagger.half = r.Bool(s["half"], "\"stagger\" half");
    if (s.contains("step")) {
      if (stagger.half) r.Fail("\"stagger\" takes a \"step\" or \"half\", not both");
      const double a = r.Number(s["step"], "\"stagger\" step");
      if (a < -360 || a > 360) r.Fail("\"stagger\" step must lie within one turn, in degrees");
      stagger.step = a;
    }
    p.stagger = stagger;
  }
  if (j.contains("deactivate")) p.deactivate = ReadPositions(r, j["deactivate"]);
  if (j.contains("spacings")) {
    const json& l = j["spacings"];
    if (!l.is_array() || l.empty() || l.size() > 2500) r.Fail("\"spacings\" must be a list of 1 to 2500 angles, in degrees");
    std::vector<double> values;
    for (size_t k = 0; k < l.size(); ++k) {
      // These are angles, so each is held to one turn, where the rectangular pattern reads
      // lengths. The sum of the list is not checked.
      const double a = r.Number(l[k], "\"spacings\"");
      if (a < -360 || a > 360) r.Fail("\"spacings\" angles must lie within one turn, in degrees");
      values.push_back(a);
    }
    p.spacings = values;
  }
}

void ParseCirc(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  CircParams p;
  p.item = DefineWithItem(ioContext, r, j, "circpattern", ioStep, p.items);
  if (!j.contains("axis")) r.Fail("missing \"axis\"");
  if (!j.contains("instances")) r.Fail("missing \"instances\"");
  ReadCirc(ioContext, r, j, p);
  // A complete crown is the one case that needs no angular step, and RunCirc then passes 0 for it.
  // "complete_crown": false without a step is refused like an absent key.
  if (!p.step && !p.completeCrown.value_or(false)) r.Fail("missing \"step\" (or \"complete_crown\": true)");
  ioStep.data = std::move(p);
}

// Staggered crowns: the odd ones turned further by the step given, or by half the angular step (a
// formula, under the switch prt_pattern_stagger_half); a step given unties the half step.
void ApplyStagger(Entry& e, const ZOVICircPatt_var& iCirc, const CircParams::Stagger& iStagger) {
  int half = 0;
  // Tried before staggering is switched on, so that without the host's switch the pattern is left
  // as it was.
  if (iStagger.half && FAILED(iCirc->SetStaggerHalf(1))) {
    PartSession::SettingFailed(e, "StaggerHalf", "the half step needs the switch prt_pattern_stagger_half");
    return;
  }
  if (FAILED(iCirc->SetStaggerChoice(1))) {
    PartSession::SettingFailed(e, "StaggerRefused", "no staggered crowns while the session is compatible with JubQel Wyx");
    return;
  }
  // The half step is driven by its formula, so no step value is written over it.
  if (iStagger.half) return;
  // Reached whenever "half" is not asked for, even without a step: { "half": false } alone
  // releases the formula. The release must come before the step is stored, as the formula would
  // otherwise govern that parameter.
  if (SUCCEEDED(iCirc->GetStaggerHalf(half)) && half == 1) iCirc->SetStaggerHalf(0);
  if (iStagger.step) Store(e, ZOVISpecObject_var(iCirc->GetStaggerStepParm().get()), *iStagger.step, "stagger step");
}

// The angular instance spacings given, the angular spacing put in mode 4.
void ApplyAngularSpacings(Entry& e, const ZOVICircPatt_var& iCirc, const std::vector<double>& iValues) {
  // The same work as ApplySpacings, but for a single direction and through another interface,
  // whose calls take no direction number.
  ZOVIPrtCircPattern_var spacings(iCirc.get());
  ZOVISpecAttrAccess_var access(iCirc.get());
  // The mode is written straight to the feature's attribute, so its presence is tested first; a
  // pattern without it is reported and left unchanged.
  ZOVISpecAttrKey* mode = ZOVKeySetPym::GetKeyCircPatternCombo1();
  if (!spacings || !access || !access->HasAttribute(mode))
    return PartSession::SettingFailed(e, "NoInterface", "the pattern keeps no angular instance spacings");
  access->SetInteger(mode, 4);
  int count = 0;
  spacings->GetInstanceSpacingCount(count);
  // From the highest number down, so that the numbers still to be removed do not shift.
  for (int k = count; k > (int)iValues.size(); --k) spacings->RemoveInstanceSpacing(k);
  spacings->AddInstanceSpacing((int)iValues.size());
  // Numbered from 1: the first angle is written as number 1. The first refusal stops the loop and
  // leaves the earlier angles written.
  for (size_t k = 0; k < iValues.size(); ++k)
    if (FAILED(spacings->SetInstanceSpacing((int)k + 1, iValues[k])))
      return PartSession::SettingFailed(e, "ValueRefused", "\"spacings\" refused");
}

void ApplyCirc(PartSession& ioPart, Entry& e, const Step& iStep, const CircParams& p, const Entry* iBefore,
               bool iCreated) {
  // Follows the plan of Apply: a set writes all the keys it was given, while after a creation only
  // stagger, spacings and deactivated positions remain to be written.
  ZOVICircPatt_var circ(e.feature.get());
  if (!circ) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVICircPatt");
    return;
  }
  ZOVTry {
    if (!iCreated) {
      if (!p.item.empty()) {
        const Entry* item = ioPart.Find(p.item);
        circ->ModifyItem(item ? item->feature : ZOVISpecObject_var());
      }
      // The axis is sought in the result before iBefore, which in a set is the pattern itself.
      if (p.axis) circ->SetDirection(DirectionElement(ioPart, iStep, *p.axis, "\"axis\"", iBefore));
      // Refilled by a getter before each write, as in Apply.
      ZOVISpecObject_var parm;
      if (p.instances) {
        circ->GetAngularNumberParm(parm);
        Valuate(e, parm, *p.instances, "instances");
      }
      if (p.crowns) {
        circ->GetRadialNumberParm(parm);
        Valuate(e, parm, *p.crowns, "crowns");
      }
      if (p.step) {
        circ->GetAngularStepParm(parm);
        Store(e, parm, *p.step, "step");
      }
      if (p.crownStep) {
        circ->GetRadialStepParm(parm);
        Store(e, parm, *p.crownStep, "crown_step");
      }
      if (p.itemAt) {
        // "item_at" is [crown, place], so the radial position comes first: [2, 5] writes radial 2
        // and angular 5.
        circ->GetRadialPositionParm(parm);
        Valuate(e, parm, p.itemAt->first, "item_at");
        circ->GetAngularPositionParm(parm);
        Valuate(e, parm, p.itemAt->second, "item_at");
      }
      if (p.angle) {
        circ->GetAngleXYParm(parm);
        Store(e, parm, *p.angle, "angle");
      }
      // The two flags have setters of their own and do not pass through a parameter, so no refusal
      // of a value is reported for them.
      if (p.rotate) circ->SetInstanceRotation(*p.rotate);
      if (p.completeCrown) circ->SetCompleteCrown(*p.completeCrown);
    }
    if (p.stagger) ApplyStagger(e, circ, *p.stagger);
    if (p.spacings) ApplyAngularSpacings(e, circ, *p.spacings);
    if (p.deactivate) Deactivate(e, circ->GetSite(), CountsOf(circ), *p.deactivate);
  }
  // The first error ends the remaining settings; those already written stay.
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(e, err); }
  ZOVEndTry;
}

void RunCirc(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const CircParams& p = DataOf<CircParams>(iStep);
  // ParseCirc has made sure there is an axis; its plane is unset when the axis is given by a
  // sketch, an edge or a face.
  if (ioPart.FailsForWantOfASolid(iStep, {p.axis->plane})) return;
  // Resolved before the entry is added, for the same reason as in RunRect.
  ZOVISpecObject_var axis = DirectionElement(ioPart, iStep, *p.axis, "\"axis\"", nullptr);
  const Entry* item = ioPart.Find(p.item);
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!item || !item->feature) {
    PartSession::Failed(e, "NotCreated", "its item " + p.item + " was not made");
    return;
  }
  const std::pair<int, int> at = p.itemAt ? *p.itemAt : std::make_pair(1, 1);
  const bool made = ioPart.MakeFeature(e, iStep, "circular pattern", [&] {
    // Defaults when a key is absent: one crown, no crown step, no angle, copies that rotate, and a
    // crown that is not complete. The instance count has none, being required by ParseCirc.
    return ioPart.Factory()->CreateCircPatt(item->feature, axis, ZOVISpecObject_var(), true, p.crowns.value_or(1),
                                            *p.instances, p.crownStep.value_or(0.0), p.step.value_or(0.0), at.first,
                                            at.second, p.angle.value_or(0.0), p.rotate.value_or(true),
                                            p.completeCrown.value_or(false));
  });
  if (!made) return;
  // The factory call takes no stagger, spacings or deactivated positions, so they are added here,
  // before the update.
  ApplyCirc(ioPart, e, iStep, p, nullptr, true);
  ApplyItems(ioPart, e, p.items);
  ioPart.Update(e);
}

void SetCirc(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  // Reset first, so that the entry reports this set and not the one before.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ApplyCirc(ioPart, ioEntry, iStep, DataOf<CircParams>(iStep), &ioEntry, false);
  ApplyItems(ioPart, ioEntry, DataOf<CircParams>(iStep).items);
}

// ReadUser fills either the name or the list of points, never both. Both empty means that a set
// gave no "positions".
struct UserParams {
  std::string item;
  std::vector<std::string> items;  // a pattern of a list
  std::string positions;              // a sketch whose vertices are the positions
  std::vector<ZOVMathPoint> vertices;  // or vertices of the result near these points
  std::optional<ZOVMathPoint> anchor;  // the vertex of the result near this point as anchor point
  std::optional<std::vector<std::pair<int, int>>> deactivate;
};

void ReadUser(ParseContext& ioContext, const StepReader& r, const json& j, UserParams& p) {
  if (j.contains("positions")) {
    const json& l = j["positions"];
    if (l.is_array()) {
      // An empty list is refused, since it could not be told from an absent key later on.
      if (l.empty()) r.Fail("\"positions\" must name a sketch or list [{\"vertex\": P}, ...]");
      for (size_t k = 0; k < l.size(); ++k) {
        const std::string what = "\"positions\" element " + std::to_string(k + 1);
        if (!l[k].is_object() || !l[k].contains("vertex")) r.Fail(what + " must be {\"vertex\": [x, y, z]}");
        r.OnlyKeys(l[k], {"vertex"}, what);
        // Only the point is kept; the vertex near it is looked up at run time by UserPositions,
        // when there is a result to search.
        p.vertices.push_back(r.Point3(l[k]["vertex"], what + " vertex point"));
      }
    } else {
      // A sketch, or a points repetition.
      const ParseContext::Defined* known = l.is_string() ? ioContext.Find(l.get<std::string>()) : nullptr;
      // A points repetition is not of the sketch kind that Named is asked for here, so it is
      // recognised by its own kind first. Anything else, including a value that is not a string,
      // goes to Named.
      p.positions = known && known->kind == &kPointsRepetitionStep
                        ? l.get<std::string>()
                        : ioContext.Named(r, l, "\"positions\"", StepKind::kSketch, "sketch or points repetition");
    }
  }
  // May be given without "positions" in a set; ApplyUser then moves the anchor alone.
  if (j.contains("anchor")) {
    const json& a = j["anchor"];
    if (!a.is_object() || !a.contains("vertex")) r.Fail("\"anchor\" must be {\"vertex\": [x, y, z]}");
    r.OnlyKeys(a, {"vertex"}, "\"anchor\"");
    p.anchor = r.Point3(a["vertex"], "\"anchor\" vertex point");
  }
  if (j.contains("deactivate")) p.deactivate = ReadPositions(r, j["deactivate"]);
}

// The positioning elements: the sketch, or a reference to each vertex (in the result before iBefore).
ZOVListValZOVISpecObject_var UserPositions(PartSession& ioPart, const Step& iStep, const UserParams& p,
                                           const Entry* iBefore) {
  // A sketch or points repetition counts as one element however many points it holds, whereas
  // listed vertices give one element each, in the order given.
  ZOVListValZOVISpecObject_var elements;
  if (!p.positions.empty()) {
    const Entry* sketch = ioPart.Find(p.positions);
    // A sketch that was not made adds nothing, and the empty list is what tells RunUser to fail
    // the pattern.
    if (sketch && sketch->feature) elements.Append(sketch->feature);
  }
  for (size_t k = 0; k < p.vertices.size(); ++k)
    elements.Append(ioPart.SelectVertex(iStep, p.vertices[k], "\"positions\" vertex " + std::to_string(k + 1), iBefore));
  return elements;
}

void ParseUser(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  UserParams p;
  p.item = DefineWithItem(ioContext, r, j, "userpattern", ioStep, p.items);
  // Only a creation needs this; a set may leave the positions as they are.
  if (!j.contains("positions")) r.Fail("missing \"positions\"");
  ReadUser(ioContext, r, j, p);
  ioStep.data = std::move(p);
}

void ApplyUser(PartSession& ioPart, Entry& e, const Step& iStep, const UserParams& p, bool iCreated) {
  // There is no iBefore parameter here: vertices are sought in the result before this pattern's
  // own entry, in a creation as in a set.
  ZOVIUserPatt_var user(e.feature.get());
  if (!user) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVIUserPatt");
    return;
  }
  ZOVTry {
    if (!iCreated) {
      if (!p.item.empty()) {
        const Entry* item = ioPart.Find(p.item);
        user->ModifyItem(item ? item->feature : ZOVISpecObject_var());
      }
      // Skipped when the set gave no positions, because handing over an empty list would replace
      // the ones in place.
      if (!p.positions.empty() || !p.vertices.empty()) user->SetPositioningElements(UserPositions(ioPart, iStep, p, &e));
    }
    if (p.anchor) user->SetAnchorPointElement(ioPart.SelectVertex(iStep, *p.anchor, "\"anchor\" vertex", &e));
    if (p.deactivate) Deactivate(e, user->GetSite(), CountsOf(user), *p.deactivate);
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(e, err); }
  ZOVEndTry;
}

void RunUser(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const UserParams& p = DataOf<UserParams>(iStep);
  // No plane is passed, as no key of this step takes one.
  if (ioPart.FailsForWantOfASolid(iStep, {})) return;
  const Entry* item = ioPart.Find(p.item);
  // Runs before the entry is added and with no entry as limit, so the vertices come from the
  // current result.
  ZOVListValZOVISpecObject_var positions = UserPositions(ioPart, iStep, p, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!item || !item->feature) {
    PartSession::Failed(e, "NotCreated", "its item " + p.item + " was not made");
    return;
  }
  // Reached when the named sketch or repetition has no feature; listed vertices each add an
  // element, so the name in the message is then the one that was given.
  if (positions.Size() == 0) {
    PartSession::Failed(e, "NotCreated", "its positions " + p.positions + " were not made");
    return;
  }
  const bool made = ioPart.MakeFeature(e, iStep, "user pattern", [&] {
    // The anchor is not passed here; ApplyUser writes it once the feature exists.
    return ioPart.Factory()->CreateUserPatt(item->feature, 1, positions, ZOVISpecObject_var());
  });
  if (!made) return;
  // With true only the anchor and the deactivated positions are written, as the item and positions
  // went into the creation.
  ApplyUser(ioPart, e, iStep, p, true);
  ApplyItems(ioPart, e, p.items);
  ioPart.Update(e);
}

void SetUser(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  // Cleared before the settings, since ApplyUser and ApplyItems both report here.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ApplyUser(ioPart, ioEntry, iStep, DataOf<UserParams>(iStep), false);
  ApplyItems(ioPart, ioEntry, DataOf<UserParams>(iStep).items);
}

// A "set" of a pattern: its item and the keys its reader takes.
template <class Params, void (*Read)(ParseContext&, const StepReader&, const json&, Params&)>
void ParseSet(ParseContext& ioContext, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  // Every key is optional, and no name is defined, in contrast to DefineWithItem. The reader is a
  // template argument, so each instance is a plain function whose address fits the table of a step
  // kind.
  Params p;
  if (j.contains("item")) p.item = ioContext.Named(r, j["item"], "\"item\"", StepKind::kFeature, "feature");
  // With "items" alone the item stays empty: the Apply functions then do not touch it, and
  // ApplyItems makes the earliest listed feature the item.
  ReadItems(ioContext, r, j, p.items);
  Read(ioContext, r, j, p);
  ioStep.data = std::move(p);
}

}  // namespace

// Both key lists are the same, since a set may change whatever a creation takes. A new key has to
// be added to both as well as to ReadUser.
extern const StepKind kUserPatternStep{"userpattern",
                                       {"item", "items", "positions", "anchor", "deactivate"},
                                       &ParseUser,
                                       &RunUser,
                                       StepKind::kFeature,
                                       {"item", "items", "positions", "anchor", "deactivate"},
                                       &ParseSet<UserParams, ReadUser>,
                                       &SetUser};

// The parameter type named in ParseSet must be the one that RunCirc and SetCirc ask DataOf for,
// because the step carries it from parsing to running.
extern const StepKind kCircPatternStep{
    "circpattern",
    {"item", "items", "axis", "instances", "step", "crowns", "crown_step", "item_at", "angle", "rotate", "complete_crown",
     "stagger", "deactivate", "spacings"},
    &ParseCirc,
    &RunCirc,
    StepKind::kFeature,
    {"item", "items", "axis", "instances", "step", "crowns", "crown_step", "item_at", "angle", "rotate", "complete_crown",
     "stagger", "deactivate", "spacings"},
    &ParseSet<CircParams, ReadCirc>,
    &SetCirc};

// The same pairing holds here: ParseRect and ParseSet both store RectParams, which RunRect and
// SetRect read back.
extern const StepKind kRectPatternStep{
    "rectpattern",
    {"item", "items", "first", "second", "counts", "steps", "reverse", "item_at", "angle", "stagger", "deactivate",
     "spacings"},
    &ParseRect,
    &RunRect,
    StepKind::kFeature,
    {"item", "items", "first", "second", "counts", "steps", "reverse", "item_at", "angle", "stagger", "deactivate",
     "spacings"},
    &ParseSet<RectParams, ReadRect>,
    &SetRect};

}  // namespace pymrecipe
