// The "shell" step: the current body hollowed, its faces given removed (openings), the skins' faces
// with an inside and an outside thickness of their own. A "set" changes the thicknesses and replaces
// the faces or the skins.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIShell.h"

namespace pymrecipe {

namespace {

struct ShellParams {
  std::optional<double> inside, outside;
  std::optional<std::vector<ZOVMathPoint>> faces;
  std::optional<std::vector<SkinPick>> skins;
};

// What the shell's entry keeps: the faces and the skins' faces it holds.
struct ShellState {
  std::vector<ZOVISpecObject_var> faces, skins;
};

void ReadShell(const StepReader& r, const json& j, ShellParams& p) {
  if (j.contains("inside")) p.inside = r.Coordinate(j["inside"], "\"inside\"");
  if (j.contains("outside")) p.outside = r.Coordinate(j["outside"], "\"outside\"");
  if (j.contains("faces")) p.faces = r.FacePoints(j["faces"], "faces");
  if (j.contains("skins")) p.skins = ReadSkins(r, j["skins"], {"inside", "outside"});
}

void ParseShell(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["shell"], "the feature's name", ioStep);
  ShellParams p;
  ReadShell(r, j, p);
  ioStep.data = std::move(p);
}

void ParseShellSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  ShellParams p;
  ReadShell(r, j, p);
  ioStep.data = std::move(p);
}

void RunShell(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ShellParams& p = DataOf<ShellParams>(iStep);
  ShellState state;
  // Faces are chosen on the result before the shell joins the part.
  if (p.faces) state.faces = ioPart.SelectFaces(iStep, *p.faces, "faces");
  if (p.skins) state.skins = SelectSkins(ioPart, iStep, *p.skins, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVListValZOVISpecObject_var faces;
  for (const ZOVISpecObject_var& f : state.faces) faces.Append(f);
  const bool made = ioPart.MakeFeature(e, iStep, "shell", [&] {
    return ioPart.Factory()->CreateShell(&faces, p.inside.value_or(0.0), p.outside.value_or(0.0));
  });
  if (made) {
    ZOVIShell_var shell(e.feature.get());
    if (!shell) {
      PartSession::Failed(e, "NoInterface", "the feature answers no ZOVIShell");
      return;
    }
    for (size_t i = 0; i < state.skins.size(); ++i)
      shell->AddShellSkin(state.skins[i], (*p.skins)[i].values[0], (*p.skins)[i].values[1]);
  }
  e.state = std::move(state);
  if (made) ioPart.Update(e);
}

void SetShell(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const ShellParams& p = DataOf<ShellParams>(iStep);
  ShellState& state = std::any_cast<ShellState&>(ioEntry.state);
  ZOVIShell_var shell(ioEntry.feature.get());
  if (!shell) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIShell");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  std::vector<ZOVISpecObject_var> faces, skins;
  if (p.faces) faces = ioPart.SelectFaces(iStep, *p.faces, "faces", &ioEntry);
  if (p.skins) skins = SelectSkins(ioPart, iStep, *p.skins, &ioEntry);
  ZOVTry {
    if (p.inside) shell->SetInsideThickness(*p.inside);
    if (p.outside) shell->SetOutsideThickness(*p.outside);
    if (p.faces) {
      for (const ZOVISpecObject_var& f : state.faces) shell->RemoveFace(f);
      for (const ZOVISpecObject_var& f : faces) shell->AddFace(f);
      state.faces = faces;
    }
    if (p.skins) {
      for (const ZOVISpecObject_var& f : state.skins) shell->RemoveShellSkin(f);
      for (size_t i = 0; i < skins.size(); ++i) shell->AddShellSkin(skins[i], (*p.skins)[i].values[0], (*p.skins)[i].values[1]);
      state.skins = skins;
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kShellStep{"shell",
                                 {"faces", "inside", "outside", "skins"},
                                 &ParseShell,
                                 &RunShell,
                                 StepKind::kFeature,
                                 {"faces", "inside", "outside", "skins"},
                                 &ParseShellSet,
                                 &SetShell};

}  // namespace pymrecipe
