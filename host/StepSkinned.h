#ifndef StepSkinned_h
#define StepSkinned_h
// What the "shell" and "thickness" steps share: faces of the current body and skins with values of
// their own, chosen on the result before the feature joins the part (entering it for a "set"); a
// "set" replaces the faces or the skins given. Each step adds its own values and interface calls.
#include <functional>
#include <optional>

#include "RecipeSteps.h"

namespace pymrecipe {

struct SkinnedParams {
  std::optional<std::vector<ZOVMathPoint>> faces;
  std::optional<std::vector<SkinPick>> skins;
};

// What the feature's entry keeps: the faces and the skins' faces it holds.
struct SkinnedState {
  std::vector<ZOVISpecObject_var> faces, skins;
};

// Reads "faces" and "skins" (each skin's values under iValueKeys).
inline void ReadSkinned(const StepReader& r, const json& j, const std::vector<std::string>& iValueKeys, SkinnedParams& p) {
  if (j.contains("faces")) p.faces = r.FacePoints(j["faces"], "faces");
  if (j.contains("skins")) p.skins = ReadSkins(r, j["skins"], iValueKeys);
}

// The feature's interface calls on faces and skins.
template <class Itf>
struct SkinnedCalls {
  const char* name;  // of the interface, in diagnostics
  std::function<void(Itf&, const ZOVISpecObject_var&)> addFace, removeFace, removeSkin;
  std::function<void(Itf&, const ZOVISpecObject_var&, const SkinPick&)> addSkin;
};

// Creates the feature on the faces (iCreate), adds the skins and updates it.
template <class Itf>
void RunSkinned(PartSession& ioPart, const Step& iStep, const SkinnedParams& p, const char* iWhat,
                const SkinnedCalls<Itf>& iCalls, const std::function<ZOVISpecObject_var(ZOVListValZOVISpecObject_var&)>& iCreate) {
  SkinnedState state;
  if (p.faces) state.faces = ioPart.SelectFaces(iStep, *p.faces, "faces");
  if (p.skins) state.skins = SelectSkins(ioPart, iStep, *p.skins, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVListValZOVISpecObject_var faces;
  for (const ZOVISpecObject_var& f : state.faces) faces.Append(f);
  const bool made = ioPart.MakeFeature(e, iStep, iWhat, [&] { return iCreate(faces); });
  if (made) {
    ZOVVar<Itf> feature(e.feature.get());
    if (!feature) {
      PartSession::Failed(e, "NoInterface", std::string("the feature answers no ") + iCalls.name);
      return;
    }
    for (size_t i = 0; i < state.skins.size(); ++i) iCalls.addSkin(*feature, state.skins[i], (*p.skins)[i]);
  }
  e.state = std::move(state);
  if (made) ioPart.Update(e);
}

// Sets the feature's own values (iSetValues) and replaces the faces and the skins given.
template <class Itf>
void SetSkinned(PartSession& ioPart, Entry& ioEntry, const Step& iStep, const SkinnedParams& p,
                const SkinnedCalls<Itf>& iCalls, const std::function<void(Itf&)>& iSetValues) {
  SkinnedState& state = std::any_cast<SkinnedState&>(ioEntry.state);
  ZOVVar<Itf> feature(ioEntry.feature.get());
  if (!feature) {
    PartSession::SettingFailed(ioEntry, "NoInterface", std::string("the feature answers no ") + iCalls.name);
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  std::vector<ZOVISpecObject_var> faces, skins;
  if (p.faces) faces = ioPart.SelectFaces(iStep, *p.faces, "faces", &ioEntry);
  if (p.skins) skins = SelectSkins(ioPart, iStep, *p.skins, &ioEntry);
  ZOVTry {
    iSetValues(*feature);
    if (p.faces) {
      for (const ZOVISpecObject_var& f : state.faces) iCalls.removeFace(*feature, f);
      for (const ZOVISpecObject_var& f : faces) iCalls.addFace(*feature, f);
      state.faces = faces;
    }
    if (p.skins) {
      for (const ZOVISpecObject_var& f : state.skins) iCalls.removeSkin(*feature, f);
      for (size_t i = 0; i < skins.size(); ++i) iCalls.addSkin(*feature, skins[i], (*p.skins)[i]);
      state.skins = skins;
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace pymrecipe

#endif
