// The "thickness" step: faces of the current body offset by "offset" (negative: into the material),
// the skins' faces by offsets of their own. A "set" changes the offset and replaces the faces or the
// skins.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIThick.h"

namespace pymrecipe {

namespace {

struct ThicknessParams {
  std::optional<double> offset;
  std::optional<std::vector<ZOVMathPoint>> faces;
  std::optional<std::vector<SkinPick>> skins;
};

// What the thickness's entry keeps: the faces and the skins' faces it holds.
struct ThicknessState {
  std::vector<ZOVISpecObject_var> faces, skins;
};

void ReadThickness(const StepReader& r, const json& j, ThicknessParams& p) {
  if (j.contains("offset")) p.offset = r.Coordinate(j["offset"], "\"offset\"");
  if (j.contains("faces")) p.faces = r.FacePoints(j["faces"], "faces");
  if (j.contains("skins")) p.skins = ReadSkins(r, j["skins"], {"offset"});
}

void ParseThickness(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["thickness"], "the feature's name", ioStep);
  ThicknessParams p;
  ReadThickness(r, j, p);
  ioStep.data = std::move(p);
}

void ParseThicknessSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  ThicknessParams p;
  ReadThickness(r, j, p);
  ioStep.data = std::move(p);
}

void RunThickness(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ThicknessParams& p = DataOf<ThicknessParams>(iStep);
  ThicknessState state;
  // Faces are chosen on the result before the thickness joins the part.
  if (p.faces) state.faces = ioPart.SelectFaces(iStep, *p.faces, "faces");
  if (p.skins) state.skins = SelectSkins(ioPart, iStep, *p.skins, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVListValZOVISpecObject_var faces;
  for (const ZOVISpecObject_var& f : state.faces) faces.Append(f);
  const bool made = ioPart.MakeFeature(e, iStep, "thickness", [&] {
    return ioPart.Factory()->CreateThick(&faces, p.offset.value_or(0.0));
  });
  if (made) {
    ZOVIThick_var thick(e.feature.get());
    if (!thick) {
      PartSession::Failed(e, "NoInterface", "the feature answers no ZOVIThick");
      return;
    }
    for (size_t i = 0; i < state.skins.size(); ++i) thick->AddThickSkin(state.skins[i], (*p.skins)[i].values[0]);
  }
  e.state = std::move(state);
  if (made) ioPart.Update(e);
}

void SetThickness(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const ThicknessParams& p = DataOf<ThicknessParams>(iStep);
  ThicknessState& state = std::any_cast<ThicknessState&>(ioEntry.state);
  ZOVIThick_var thick(ioEntry.feature.get());
  if (!thick) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIThick");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  std::vector<ZOVISpecObject_var> faces, skins;
  if (p.faces) faces = ioPart.SelectFaces(iStep, *p.faces, "faces", &ioEntry);
  if (p.skins) skins = SelectSkins(ioPart, iStep, *p.skins, &ioEntry);
  ZOVTry {
    if (p.offset) thick->SetThickness(*p.offset);
    if (p.faces) {
      for (const ZOVISpecObject_var& f : state.faces) thick->RemoveFace(f);
      for (const ZOVISpecObject_var& f : faces) thick->AddFace(f);
      state.faces = faces;
    }
    if (p.skins) {
      for (const ZOVISpecObject_var& f : state.skins) thick->RemoveThickSkin(f);
      for (size_t i = 0; i < skins.size(); ++i) thick->AddThickSkin(skins[i], (*p.skins)[i].values[0]);
      state.skins = skins;
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kThicknessStep{"thickness",
                                     {"faces", "offset", "skins"},
                                     &ParseThickness,
                                     &RunThickness,
                                     StepKind::kFeature,
                                     {"faces", "offset", "skins"},
                                     &ParseThicknessSet,
                                     &SetThickness};

}  // namespace pymrecipe
