// The "draft" step: faces of the current body turned by an angle about a neutral plane or face, the
// solid narrowing along the pulling direction (a vector, or the normal of a face, or the direction
// of an edge), with one angle or (form "two_angles") the same angle on both sides. A "set" changes
// the angle, the pulling direction and the neutral element, and adds faces.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIPrtDraft.h"

namespace pymrecipe {

namespace {

// Builds a draft feature from picked faces, an angle, a pulling direction and a neutral element,
// and later changes those values on request. ReadDraft fills the same DraftParams for both uses;
// ParseDraft then demands the required values, while ParseDraftSet lets any of them stay unset,
// meaning unchanged. Picks are kept as points until the run or the set, which turn them into
// references before touching the feature. The pulling direction travels either as a vector or as
// an element, and the two take different calls.
struct DraftParams {
  std::optional<std::vector<Pick>> faces;
  std::optional<double> angle;
  std::optional<ZOVMathVector> pulling;  // a vector, else
  std::optional<Pick> pullingElement;    // a face or an edge
  std::optional<PlaneRef> neutral;
  bool twoAngles = false;  // "form": both sides carry the angle
};

// Reads whatever is given and checks its form; absence is not an error here, because a set may
// name a single value.
void ReadDraft(const StepReader& r, const json& j, DraftParams& p) {
  if (j.contains("faces")) {
    p.faces = ReadPicks(r, j["faces"], "faces", true);
    for (const Pick& f : *p.faces)
      if (f.edge) r.Fail("\"faces\" takes faces { \"face\": [x, y, z] } only");
  }
  if (j.contains("angle")) {
    p.angle = r.Number(j["angle"], "\"angle\"");
    // Both ends are excluded: 89.9 and -5 pass, while 90, -90 and 0 are refused. Written as a
    // negated range, the test would refuse a NaN too.
    if (!(*p.angle > -90 && *p.angle < 90) || *p.angle == 0) r.Fail("\"angle\" must lie strictly between -90 and 90, and not be 0");
  }
  if (j.contains("pulling")) {
    const json& v = j["pulling"];
    // An array is a vector, such as [0, 0, 1]; anything else is read as one pick, such as {
    // "face": [x, y, z] }. So at most one of pulling and pullingElement is set.
    if (v.is_array()) {
      p.pulling = r.Vector3(v, "\"pulling\"");
    } else {
      // ReadPicks expects a list, so the single pick is wrapped in an array and taken out again as
      // element 0.
      std::vector<Pick> one = ReadPicks(r, json::array({v}), "pulling", true);
      p.pullingElement = one[0];
    }
  }
  if (j.contains("neutral")) p.neutral = r.Plane(j["neutral"], "\"neutral\"");
  if (j.contains("form")) {
    const json& f = j["form"];
    if (f == "two_angles") p.twoAngles = true;
    else if (f != "one_angle") r.Fail("\"form\" must be \"one_angle\" or \"two_angles\"");
  }
}

void ParseDraft(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["draft"], "the feature's name", ioStep);
  DraftParams p;
  ReadDraft(r, j, p);
  // These checks are what lets RunDraft dereference the angle and the neutral element without
  // testing them.
  if (!p.faces || p.faces->empty()) r.Fail("\"faces\" is missing or empty");
  if (!p.angle) r.Fail("\"angle\" is missing");
  if (!p.pulling && !p.pullingElement) r.Fail("\"pulling\" is missing");
  if (!p.neutral) r.Fail("\"neutral\" is missing");
  ioStep.data = std::move(p);
}

void ParseDraftSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  DraftParams p;
  ReadDraft(r, j, p);
  ioStep.data = std::move(p);
}

// The neutral element on the result before iBefore: a face reference, or a datum plane.
ZOVISpecObject_var Neutral(PartSession& ioPart, const Step& iStep, const PlaneRef& iPlane, const Entry* iBefore) {
  if (iPlane.kind == PlaneRef::kFace)
    return ioPart.SelectFace(iStep, iPlane.point, "\"neutral\" face point", iBefore).reference;
  // A datum plane is not looked up on a result of the body, so iBefore matters only for a face.
  return DatumPlane(ioPart, iStep, iPlane, "\"neutral\"");
}

ZOVISpecObject_var PullingElement(PartSession& ioPart, const Step& iStep, const DraftParams& p, const Entry* iBefore) {
  // Null tells the callers that no element was given and that the direction call is to be left
  // out.
  if (!p.pullingElement) return ZOVISpecObject_var();
  std::optional<std::vector<Pick>> one = std::vector<Pick>{*p.pullingElement};
  // The part's lists count from 1, so [1] is the only pick, unlike the std::vector it came from.
  return SelectPicks(ioPart, iStep, one, "pulling", iBefore)[1];
}

void RunDraft(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const DraftParams& p = DataOf<DraftParams>(iStep);
  // All picks are resolved before Add enters this step, so they refer to the body the draft is
  // applied to.
  ZOVListValZOVISpecObject_var faces = SelectPicks(ioPart, iStep, p.faces, "faces", nullptr);
  ZOVISpecObject_var neutral = Neutral(ioPart, iStep, *p.neutral, nullptr);
  ZOVISpecObject_var element = PullingElement(ioPart, iStep, p, nullptr);
  // The zeros only fill the array when no vector was given; they never reach the factory, since
  // pulling is then null.
  const double vector[3] = {p.pulling ? p.pulling->GetX() : 0, p.pulling ? p.pulling->GetY() : 0,
                            p.pulling ? p.pulling->GetZ() : 0};
  Entry& e = ioPart.Add(iStep, iStep.name);
  const double* pulling = p.pulling ? vector : nullptr;
  const bool made = ioPart.MakeFeature(e, iStep, "draft", [&] {
    if (p.twoAngles)
      return ioPart.Factory()->CreateDraft(0, &faces, 0, nullptr, 0, ZOVISpecObject_var(), pulling, neutral, 0, *p.angle,
                                           0, 0);
    return ioPart.Factory()->CreateDraft(&faces, 0, ZOVISpecObject_var(), 0, ZOVISpecObject_var(), pulling, neutral, 0,
                                         *p.angle, 0);
  });
  if (!made) return;
  // The creation calls take no pulling element from here, so it is set on the made feature, before
  // the update that computes the draft.
  if (element)
    if (ZOVIPrtDraft_var draft = ZOVIPrtDraft_var(e.feature.get())) draft->SetPullingDirectionElement(element, 1);
  ioPart.Update(e);
}

void SetDraft(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const DraftParams& p = DataOf<DraftParams>(iStep);
  ZOVIPrtDraft_var draft(ioEntry.feature.get());
  if (!draft) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIPrtDraft");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  // Picks refer to the result before this draft, not to the faces it has already turned. With
  // "faces" left out the list is empty and the element list is not touched below.
  ZOVListValZOVISpecObject_var faces = SelectPicks(ioPart, iStep, p.faces, "faces", &ioEntry);
  ZOVISpecObject_var neutral = p.neutral ? Neutral(ioPart, iStep, *p.neutral, &ioEntry) : ZOVISpecObject_var();
  ZOVISpecObject_var element = PullingElement(ioPart, iStep, p, &ioEntry);
  ZOVTry {
    if (faces.Size()) draft->SetElementList(&faces);
    if (p.angle) draft->SetAngle(*p.angle, 1);
    // Both sides of a draft made with two angles keep the same angle.
    ZOVIVogParm_var second;
    if (p.angle && SUCCEEDED(draft->GetAngleParm(second, 2)) && second) draft->SetAngle(*p.angle, 2);
    if (p.pulling) {
      const double vector[3] = {p.pulling->GetX(), p.pulling->GetY(), p.pulling->GetZ()};
      // Unsets the element of side 1 before the vector is given, so that a draft first pulled
      // along a face or an edge does not keep that element beside the new direction.
      draft->SetPullingDirectionElement(ZOVISpecObject_var(), 1);
      draft->SetPullingDirection(vector, 1, 1);
    }
    if (element) draft->SetPullingDirectionElement(element, 1);
    if (neutral) draft->SetReferenceElement(neutral, 1, 1);
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

}  // namespace

// The second key list, that of the set, leaves out "form": the choice between one and two angles
// is made at creation, and SetDraft does not read twoAngles.
extern const StepKind kDraftStep{"draft",
                                 {"faces", "angle", "pulling", "neutral", "form"},
                                 &ParseDraft,
                                 &RunDraft,
                                 StepKind::kFeature,
                                 {"faces", "angle", "pulling", "neutral"},
                                 &ParseDraftSet,
                                 &SetDraft};

}  // namespace pymrecipe
