// The "thick_surface" step: a datum surface, or a face of the current result, thickened from
// "bottom" against its normal to "top" along it ("reverse": the other way) and added to the current
// body. A "set" changes the offsets and the side.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIOffset.h"

namespace pymrecipe {

namespace {

// Builds a solid from a surface and two offsets, and edits those offsets later through the
// feature's ZOVIOffset interface. Creation and "set" share one reader and one parameter type, in
// which an unset value means different things: creation replaces it by a default, while a "set"
// leaves the feature's value alone. The surface itself is read only at creation.
struct ThickSurfaceParams {
  ElementRef surface;
  std::optional<double> top, bottom;
  std::optional<bool> reverse;
};

void ReadOffsets(const StepReader& r, const json& j, ThickSurfaceParams& p) {
  if (j.contains("top")) p.top = r.Coordinate(j["top"], "\"top\"");
  if (j.contains("bottom")) p.bottom = r.Coordinate(j["bottom"], "\"bottom\"");
  if (j.contains("reverse")) p.reverse = r.Bool(j["reverse"], "\"reverse\"");
}

void ParseThickSurface(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["thick_surface"], "the feature's name", ioStep);
  ThickSurfaceParams p;
  p.surface = ioContext.Element(r, j, "surface");
  ReadOffsets(r, j, p);
  ioStep.data = std::move(p);
}

void ParseThickSurfaceSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  ThickSurfaceParams p;
  ReadOffsets(r, j, p);
  ioStep.data = std::move(p);
}

void RunThickSurface(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ThickSurfaceParams& p = DataOf<ThickSurfaceParams>(iStep);
  // The surface is resolved before this step's own entry is added; a null result is then recorded
  // on that entry.
  ZOVISpecObject_var surface = ioPart.SelectElement(iStep, p.surface, "surface");
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!surface) {
    PartSession::Failed(e, "NoSurface", "its surface " + p.surface.name + " was not made");
    return;
  }
  const bool made = ioPart.MakeFeature(e, iStep, "thick surface", [&] {
    // Missing offsets count as 0 and a missing "reverse" as false, so a step giving only "top": 2
    // passes 0, 2.0, 0.0 after the surface.
    return ioPart.Factory()->CreateSolidThickSurface(surface, p.reverse.value_or(false) ? 1 : 0, p.top.value_or(0.0),
                                                     p.bottom.value_or(0.0));
  });
  if (made) ioPart.Update(e);
}

void SetThickSurface(PartSession&, Entry& ioEntry, const Step& iStep) {
  const ThickSurfaceParams& p = DataOf<ThickSurfaceParams>(iStep);
  ZOVIOffset_var offset(ioEntry.feature.get());
  if (!offset) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIOffset");
    return;
  }
  // Messages of an earlier "set" are dropped, so what the entry holds afterwards comes from this
  // one.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  // The side can only be inverted, so it is read first and flipped when it differs: a current 1
  // with "reverse": false is inverted, a current 1 with true is left. Repeating the same "set"
  // therefore does not flip it back. If a call throws, the values written before it stay.
  ZOVTry {
    if (p.top) offset->SetTopOffset(*p.top);
    if (p.bottom) offset->SetBotOffset(*p.bottom);
    if (p.reverse && (offset->GetIsensOffset() == 1) != *p.reverse) offset->InvertIsensOffset();
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace

// The second key list omits "surface", as ParseThickSurfaceSet does not read it.
extern const StepKind kThickSurfaceStep{"thick_surface",
                                        {"surface", "top", "bottom", "reverse"},
                                        &ParseThickSurface,
                                        &RunThickSurface,
                                        StepKind::kFeature,
                                        {"top", "bottom", "reverse"},
                                        &ParseThickSurfaceSet,
                                        &SetThickSurface};

}  // namespace pymrecipe
