// The "trim" step: the current body and a tool body united, less the cells the faces to remove
// bound, except those the faces to keep bound; faces are chosen on either operand's result. A
// "set" replaces the lists.
#include <cmath>
#include <limits>

#include "RecipeSteps.h"
#include "ZOVBRepDecode.h"
#include "ZOVIPrtTrimFactory.h"
#include "ZOVITrim.h"
#include "ZOVMfPrtContainer.h"

namespace pymrecipe {

namespace {

struct TrimParams {
  std::string tool;  // at creation
  // An absent list and an empty one differ: without a value a "set" leaves the trim's list as it
  // is, while an empty vector empties it.
  std::optional<std::vector<ZOVMathPoint>> remove, keep;
};

// What the trim's entry keeps: its tool and the faces its lists hold.
struct TrimState {
  std::string tool;
  // These are the very objects handed to the trim. SetTrim needs them to take the old faces out
  // again, so they must follow each change of its lists.
  std::vector<ZOVISpecObject_var> remove, keep;
};

// Leaves oPoints untouched when the key is absent, and gives it a value, possibly an empty vector,
// when it is present. The result is assigned only after the whole array has been read.
void ReadFaces(const StepReader& r, const json& j, const char* iKey, std::optional<std::vector<ZOVMathPoint>>& oPoints) {
  if (!j.contains(iKey)) return;
  const std::string what = std::string("\"") + iKey + "\"";
  const json& l = j[iKey];
  if (!l.is_array()) r.Fail(what + " must be an array of faces { \"face\": [x, y, z] }");
  std::vector<ZOVMathPoint> points;
  for (size_t i = 0; i < l.size(); ++i) points.push_back(r.FacePoint(l[i], what + " element " + std::to_string(i + 1)));
  // Points with the same key are merged, so repeating a point does not choose its face twice.
  MergeRepeats(points, PointKey);
  oPoints = points;
}

void ParseTrim(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["trim"], "the feature's name", ioStep);
  if (!j.contains("tool")) r.Fail("missing \"tool\" (the body to trim with)");
  TrimParams p;
  p.tool = ioContext.Named(r, j["tool"], "\"tool\"", StepKind::kBody, "body");
  ReadFaces(r, j, "remove_faces", p.remove);
  ReadFaces(r, j, "keep_faces", p.keep);
  ioStep.data = std::move(p);
}

// The tool is not read here and stays empty; SetTrim takes it from the entry's state instead.
void ParseTrimSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  TrimParams p;
  ReadFaces(r, j, "remove_faces", p.remove);
  ReadFaces(r, j, "keep_faces", p.keep);
  ioStep.data = std::move(p);
}

// The face nearest the point on the nearer operand: the result of iBody before iTrim (the whole
// body when null) or the tool body's result.
ZOVISpecObject_var SelectOnEither(PartSession& ioPart, const Step& iStep, const ZOVMathPoint& iPoint,
                                  const std::string& iWhat, const std::string& iBody, const Entry* iTrim,
                                  const std::string& iTool) {
  // The two arrays run in parallel: index 0 is the trimmed body, looked at before iTrim, and index
  // 1 is the tool, taken whole.
  const std::string* bodies[2] = {&iBody, &iTool};
  const Entry* before[2] = {iTrim, nullptr};
  int nearer = 0;
  // Starting at infinity lets the first face found win. The comparison below is strict, so a tie
  // stays with the body: distances 0.5 and 0.5 choose the body, 0.5 and 0.2 the tool.
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 2; ++i) {
    double distance = 0;
    ZOVBody* result = ioPart.CurrentResult(nullptr, before[i], bodies[i]);
    // An operand without a result, or without a face to find, is passed over; distance is read
    // only after a successful search.
    if (result && ZOVMfFindNearestCell(result, iPoint, 2, &distance) && distance < best) {
      best = distance;
      nearer = i;
    }
  }
  // If neither operand gave a face, nearer is still 0, so the selection is made on the body and
  // its outcome is left to SelectFace.
  return ioPart.SelectFace(iStep, iPoint, iWhat, before[nearer], bodies[nearer]).reference;
}

// Keeps the order of the points, one face for each, and names the element in the text passed on
// for messages.
std::vector<ZOVISpecObject_var> SelectAll(PartSession& ioPart, const Step& iStep, const std::vector<ZOVMathPoint>& iPoints,
                                          const char* iKey, const std::string& iBody, const Entry* iTrim,
                                          const std::string& iTool) {
  std::vector<ZOVISpecObject_var> faces;
  for (size_t i = 0; i < iPoints.size(); ++i)
    faces.push_back(SelectOnEither(ioPart, iStep, iPoints[i],
                                   std::string("\"") + iKey + "\" element " + std::to_string(i + 1) + " face point",
                                   iBody, iTrim, iTool));
  return faces;
}

ZOVListValZOVISpecObject_var ListOf(const std::vector<ZOVISpecObject_var>& iFaces) {
  ZOVListValZOVISpecObject_var list;
  for (const ZOVISpecObject_var& f : iFaces) list.Append(f);
  return list;
}

// Selects the faces, adds the entry, creates the trim and then stores the state that a later
// SetTrim works from.
void RunTrim(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const TrimParams& p = DataOf<TrimParams>(iStep);
  TrimState state;
  state.tool = p.tool;
  // Faces are chosen on the operands before the trim joins the part.
  if (p.remove) state.remove = SelectAll(ioPart, iStep, *p.remove, "remove_faces", ioPart.CurrentBody(), nullptr, p.tool);
  if (p.keep) state.keep = SelectAll(ioPart, iStep, *p.keep, "keep_faces", ioPart.CurrentBody(), nullptr, p.tool);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtTrimFactory_var factory(static_cast<ZOVIContainer*>(ioPart.Container()));
  if (!factory) {
    PartSession::Failed(e, "NoInterface", "the part offers no trim factory (ZOVIPrtTrimFactory)");
    return;
  }
  ZOVISpecObject_var first = ioPart.Bodies()[ioPart.CurrentBody()], tool = ioPart.Bodies()[p.tool];
  // Named variables and not temporaries, because CreateTrim takes the addresses of the lists.
  ZOVListValZOVISpecObject_var remove = ListOf(state.remove), keep = ListOf(state.keep);
  const bool made = ioPart.MakeFeature(e, iStep, "trim", [&] {
    return factory->CreateTrim(first, tool, &remove, &keep, nullptr, nullptr, nullptr, nullptr);
  });
  // Moved only now, after the lists above were filled from it. It is stored whether or not the
  // trim was made.
  e.state = std::move(state);
  if (made) ioPart.Update(e);
}

void SetTrim(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const TrimParams& p = DataOf<TrimParams>(iStep);
  // A reference, so the changes below stay in the entry. The cast throws if the entry holds
  // another type, which ties this function to entries made by RunTrim.
  TrimState& state = std::any_cast<TrimState&>(ioEntry.state);
  ZOVITrim_var trim(ioEntry.feature.get());
  if (!trim) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVITrim");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  // Faces are chosen on the operands entering the trim; the lists given replace the old ones.
  std::vector<ZOVISpecObject_var> remove, keep;
  // Both selections are finished before either list of the trim is changed. Passing the entry
  // itself makes the body count as it was before this trim; on the trimmed result, faces already
  // removed could not be found.
  if (p.remove) remove = SelectAll(ioPart, iStep, *p.remove, "remove_faces", ioEntry.body, &ioEntry, state.tool);
  if (p.keep) keep = SelectAll(ioPart, iStep, *p.keep, "keep_faces", ioEntry.body, &ioEntry, state.tool);
  ZOVTry {
    if (p.remove) {
      // The old faces go out one at a time, then the new ones come in. With A and B held and C
      // given, A and B are removed and C is added; an empty list just removes A and B.
      for (const ZOVISpecObject_var& f : state.remove) trim->RemoveRemoveFace(f);
      for (const ZOVISpecObject_var& f : remove) trim->AddRemoveFace(f);
      // The next "set" removes what is recorded here.
      state.remove = remove;
    }
    if (p.keep) {
      for (const ZOVISpecObject_var& f : state.keep) trim->RemoveKeepFace(f);
      for (const ZOVISpecObject_var& f : keep) trim->AddKeepFace(f);
      state.keep = keep;
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace

// Stands outside the unnamed namespace and is declared extern so that other sources can refer to
// it. "tool" is missing from the second key list because the tool is fixed at creation.
extern const StepKind kTrimStep{"trim",         {"tool", "remove_faces", "keep_faces"}, &ParseTrim, &RunTrim,
                                StepKind::kFeature, {"remove_faces", "keep_faces"},     &ParseTrimSet, &SetTrim};

}  // namespace pymrecipe
