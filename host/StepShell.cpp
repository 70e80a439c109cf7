// The "shell" step: the current body hollowed, its faces given removed (openings), the skins' faces
// with an inside and an outside thickness of their own. A "set" changes the thicknesses and replaces
// the faces or the skins.
#include "StepSkinned.h"
#include "ZOVIShell.h"

namespace pymrecipe {

namespace {

// An empty optional means the key was not given, which differs from a given 0: RunShell turns it
// into 0.0, while SetShell leaves the feature's present thickness alone.
struct ShellParams : SkinnedParams {
  std::optional<double> inside, outside;
};

// Both parsers use this, so the step and its "set" read the same keys. The list given to
// ReadSkinned names each skin's values in the order inside, outside; kShellCalls hands values[0]
// and values[1] to AddShellSkin in that order, so the two must change together.
void ReadShell(const StepReader& r, const json& j, ShellParams& p) {
  if (j.contains("inside")) p.inside = r.Coordinate(j["inside"], "\"inside\"");
  if (j.contains("outside")) p.outside = r.Coordinate(j["outside"], "\"outside\"");
  ReadSkinned(r, j, {"inside", "outside"}, p);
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

const SkinnedCalls<ZOVIShell> kShellCalls{
    "ZOVIShell", [](ZOVIShell& s, const ZOVISpecObject_var& f) { s.AddFace(f); },
    [](ZOVIShell& s, const ZOVISpecObject_var& f) { s.RemoveFace(f); },
    [](ZOVIShell& s, const ZOVISpecObject_var& f) { s.RemoveShellSkin(f); },
    [](ZOVIShell& s, const ZOVISpecObject_var& f, const SkinPick& k) { s.AddShellSkin(f, k.values[0], k.values[1]); }};

// RunSkinned selects the faces and skins first and calls the lambda with the filled list; without
// "faces" that list is empty.
void RunShell(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ShellParams& p = DataOf<ShellParams>(iStep);
  RunSkinned<ZOVIShell>(ioPart, iStep, p, "shell", kShellCalls, [&](ZOVListValZOVISpecObject_var& iFaces) {
    return ioPart.Factory()->CreateShell(&iFaces, p.inside.value_or(0.0), p.outside.value_or(0.0));
  });
}

// SetSkinned calls the lambda inside its ZOVTry and before it swaps faces or skins, so a ZOVError
// from a thickness leaves both lists as they were and is recorded on the entry.
void SetShell(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const ShellParams& p = DataOf<ShellParams>(iStep);
  SetSkinned<ZOVIShell>(ioPart, ioEntry, iStep, p, kShellCalls, [&](ZOVIShell& iShell) {
    if (p.inside) iShell.SetInsideThickness(*p.inside);
    if (p.outside) iShell.SetOutsideThickness(*p.outside);
  });
}

}  // namespace

// A new key has to go into ReadShell and into both lists here, the step's and the "set"'s.
extern const StepKind kShellStep{"shell",
                                 {"faces", "inside", "outside", "skins"},
                                 &ParseShell,
                                 &RunShell,
                                 StepKind::kFeature,
                                 {"faces", "inside", "outside", "skins"},
                                 &ParseShellSet,
                                 &SetShell};

}  // namespace pymrecipe
