// The "thick_surface" step: a datum surface, or a face of the current result, thickened from
// "bottom" against its normal to "top" along it ("reverse": the other way) and added to the current
// body. A "set" changes the offsets and the side.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIOffset.h"

namespace pymrecipe {

namespace {

struct ThickSurfaceParams {
  std::string surface;                // a datum surface's name, or
  std::optional<ZOVMathPoint> face;   // a face of the current result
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
  if (!j.contains("surface")) r.Fail("missing \"surface\" (a surface's name or a face { \"face\": [x, y, z] })");
  ThickSurfaceParams p;
  if (j["surface"].is_object())
    p.face = r.FacePoint(j["surface"], "\"surface\"");
  else
    p.surface = ioContext.Named(r, j["surface"], "\"surface\"", StepKind::kElement, "surface");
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
  ZOVISpecObject_var surface;
  if (p.face) {
    surface = ioPart.SelectFace(iStep, *p.face, "\"surface\" face point").reference;
  } else if (const Entry* named = ioPart.Find(p.surface)) {
    surface = named->feature;
  }
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!surface) {
    PartSession::Failed(e, "NoSurface", "its surface " + p.surface + " was not made");
    return;
  }
  const bool made = ioPart.MakeFeature(e, iStep, "thick surface", [&] {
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
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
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

extern const StepKind kThickSurfaceStep{"thick_surface",
                                        {"surface", "top", "bottom", "reverse"},
                                        &ParseThickSurface,
                                        &RunThickSurface,
                                        StepKind::kFeature,
                                        {"top", "bottom", "reverse"},
                                        &ParseThickSurfaceSet,
                                        &SetThickSurface};

}  // namespace pymrecipe
