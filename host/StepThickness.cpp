// The "thickness" step: faces of the current body offset by "offset" (negative: into the material),
// the skins' faces by offsets of their own. A "set" changes the offset and replaces the faces or the
// skins.
#include "StepSkinned.h"
#include "ZOVIThick.h"

namespace pymrecipe {

namespace {

// Offsets faces by a common value, with skins carrying values of their own, by supplying the
// ZOVIThick side of the shared skinned-step templates. The templates receive the parsed faces and
// skins plus a table of calls, and the lambdas here add the one thing particular to this step, the
// common offset. It is 0 at creation when not given, and untouched by a "set" that omits it.
struct ThicknessParams : SkinnedParams {
  std::optional<double> offset;
};

void ReadThickness(const StepReader& r, const json& j, ThicknessParams& p) {
  if (j.contains("offset")) p.offset = r.Coordinate(j["offset"], "\"offset\"");
  // "offset" is the only value key named for a skin, which is why the skin-adding call below reads
  // values[0] and no other.
  ReadSkinned(r, j, {"offset"}, p);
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

// The calls are matched by position: add a face, remove a face, remove a skin, add a skin with its
// value. The first three have the same signature, so swapping them would still compile and would
// edit the wrong list.
const SkinnedCalls<ZOVIThick> kThickCalls{
    "ZOVIThick", [](ZOVIThick& t, const ZOVISpecObject_var& f) { t.AddFace(f); },
    [](ZOVIThick& t, const ZOVISpecObject_var& f) { t.RemoveFace(f); },
    [](ZOVIThick& t, const ZOVISpecObject_var& f) { t.RemoveThickSkin(f); },
    [](ZOVIThick& t, const ZOVISpecObject_var& f, const SkinPick& k) { t.AddThickSkin(f, k.values[0]); }};

void RunThickness(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ThicknessParams& p = DataOf<ThicknessParams>(iStep);
  RunSkinned<ZOVIThick>(ioPart, iStep, p, "thickness", kThickCalls, [&](ZOVListValZOVISpecObject_var& iFaces) {
    return ioPart.Factory()->CreateThick(&iFaces, p.offset.value_or(0.0));
  });
}

void SetThickness(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const ThicknessParams& p = DataOf<ThicknessParams>(iStep);
  SetSkinned<ZOVIThick>(ioPart, ioEntry, iStep, p, kThickCalls, [&](ZOVIThick& iThick) {
    // Written only when given, so a "set" that just replaces faces or skins keeps the current
    // offset.
    if (p.offset) iThick.SetThickness(*p.offset);
  });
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
