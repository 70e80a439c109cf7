// The "mirror" step: the current body reflected through a plane (an explicit frame, or the planar
// face nearest a point) and united with itself; with "features", what those features give is
// mirrored instead. A "set" changes the plane.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIMirror.h"

namespace pymrecipe {

namespace {

struct MirrorParams {
  std::optional<PlaneRef> plane;
  std::vector<std::string> features;
};

void ReadPlane(const StepReader& r, const json& j, MirrorParams& p) {
  if (j.contains("plane")) p.plane = r.Plane(j["plane"], "\"plane\"");
}

void ParseMirror(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["mirror"], "the feature's name", ioStep);
  MirrorParams p;
  if (!j.contains("plane")) r.Fail("missing \"plane\"");
  ReadPlane(r, j, p);
  if (j.contains("features")) {
    const json& l = j["features"];
    if (!l.is_array()) r.Fail("\"features\" must be an array of feature names");
    for (size_t i = 0; i < l.size(); ++i)
      p.features.push_back(
          ioContext.Named(r, l[i], "\"features\" element " + std::to_string(i + 1), StepKind::kFeature, "feature"));
  }
  ioStep.data = std::move(p);
}

void ParseMirrorSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  MirrorParams p;
  ReadPlane(r, j, p);
  ioStep.data = std::move(p);
}

// The plane element: a face of the result before iBefore (its planarity is the mirror's to judge),
// or the plane of a datum on the frame.
ZOVISpecObject_var PlaneElement(PartSession& ioPart, const Step& iStep, const PlaneRef& iPlane, const Entry* iBefore) {
  if (iPlane.kind == PlaneRef::kFace) return ioPart.SelectFace(iStep, iPlane.point, "\"plane\" face point", iBefore).reference;
  return ioPart.DatumPlane(iStep, iPlane, "\"plane\"");
}

void RunMirror(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const MirrorParams& p = DataOf<MirrorParams>(iStep);
  if (ioPart.FailsForWantOfASolid(iStep, {p.plane})) return;
  ZOVISpecObject_var plane = PlaneElement(ioPart, iStep, *p.plane, nullptr);
  ZOVListValZOVISpecObject_var features;
  for (const std::string& name : p.features) {
    const Entry* f = ioPart.Find(name);
    if (f && f->feature) features.Append(f->feature);
  }
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (features.Size() < (int)p.features.size()) {
    PartSession::Failed(e, "NotCreated", "a listed feature was not made");
    return;
  }
  const bool made = ioPart.MakeFeature(e, iStep, "mirror", [&] {
    return features.Size() ? ioPart.Factory()->CreateMirror(plane, features) : ioPart.Factory()->CreateMirror(plane);
  });
  if (made) ioPart.Update(e);
}

void SetMirror(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const MirrorParams& p = DataOf<MirrorParams>(iStep);
  ZOVIMirror_var mirror(ioEntry.feature.get());
  if (!mirror) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIMirror");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  if (!p.plane) return;
  ZOVISpecObject_var plane = PlaneElement(ioPart, iStep, *p.plane, &ioEntry);
  ZOVTry { mirror->SetSymPlane(plane); }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kMirrorStep{"mirror", {"plane", "features"}, &ParseMirror, &RunMirror, StepKind::kFeature,
                                  {"plane"},  &ParseMirrorSet, &SetMirror};

}  // namespace pymrecipe
