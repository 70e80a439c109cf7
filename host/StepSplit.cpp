// Datum elements and the split: "datum_plane" (through "origin", of "normal"), "datum_point" ("at"),
// "points_repetition" ("count" points spaced evenly along the sketch "curve"),
// "extrude_surface" (the sketch "profile" swept along "direction", the sketch's normal unless given,
// from -"length2" to "length"), and "split": the current body cut by an "element" (a datum's name or a
// face { "face": P } of the current result), the material on "side" 0 (where the element's normal
// points) or 1 kept, or every piece kept with "partition": true, or only the volumes divided whose
// faces "partition" lists ([{ "face": P }, ...], faces of the current result). A "set" changes the
// side.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVILudFactory.h"
#include "ZOVISketch.h"
#include "ZOVIPrtSplit.h"
#include "ZOVISplit.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfPrtContainer.h"

namespace pymrecipe {

// RunDatum tells the steps apart by the addresses of these objects, while their definitions at the
// end need RunDatum, so they are declared first. The extruded surface is not listed because it is
// RunDatum's last branch.
extern const StepKind kDatumPlaneStep, kDatumPointStep, kPointsRepetitionStep;

namespace {

// Four steps share this struct so that RunDatum can unpack one type. Fields serve more than one
// key: origin also holds "at", and profile also holds the sketch named by "curve". What a step
// does not read keeps its default.
struct DatumParams {
  ZOVMathPoint origin;
  ZOVMathVector normal;
  std::string profile;
  std::optional<ZOVMathVector> direction;
  double length = 0.0, length2 = 0.0;
  int count = 0;
};

void ParsePlane(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["datum_plane"], "the plane's name", ioStep);
  if (!j.contains("origin") || !j.contains("normal")) r.Fail("missing \"origin\" or \"normal\"");
  DatumParams p;
  p.origin = r.Point3(j["origin"], "\"origin\"");
  p.normal = r.Vector3(j["normal"], "\"normal\"");
  ioStep.data = p;
}

void ParsePoint(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["datum_point"], "the point's name", ioStep);
  if (!j.contains("at")) r.Fail("missing \"at\"");
  DatumParams p;
  p.origin = r.Point3(j["at"], "\"at\"");
  ioStep.data = p;
}

void ParseRepetition(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["points_repetition"], "the repetition's name", ioStep);
  if (!j.contains("curve") || !j.contains("count")) r.Fail("missing \"curve\" or \"count\"");
  DatumParams p;
  p.profile = ioContext.Named(r, j["curve"], "\"curve\"", StepKind::kSketch, "sketch");
  const double count = r.Number(j["count"], "\"count\"");
  // The range is tested first, so the cast to int cannot overflow, and its negated form also
  // refuses a NaN. 2.5 lies in the range but differs from its cast, 2, and is refused.
  if (!(count >= 1 && count <= 2500) || count != static_cast<int>(count)) r.Fail("\"count\" must be a whole number from 1 to 2500");
  p.count = static_cast<int>(count);
  ioStep.data = p;
}

void ParseExtruded(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["extrude_surface"], "the surface's name", ioStep);
  DatumParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  if (!j.contains("length")) r.Fail("missing \"length\"");
  p.length = r.Coordinate(j["length"], "\"length\"");
  if (j.contains("length2")) p.length2 = r.Coordinate(j["length2"], "\"length2\"");
  // One length may be negative as long as the sum is positive: "length" 10 with "length2" -4 runs
  // from 4 to 10, a depth of 6. "length" 3 with "length2" -3 leaves nothing and is refused.
  if (!(p.length + p.length2 > 0)) r.Fail("\"length\" and \"length2\" must sum to more than 0");
  if (j.contains("direction")) p.direction = r.Vector3(j["direction"], "\"direction\"");
  ioStep.data = p;
}

// Builds the element before the entry is added, with one branch per kind. A failing branch leaves
// datum null and may put a reason in missing; the single test after Add then records it, so
// branches need no entry of their own.
void RunDatum(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const DatumParams& p = DataOf<DatumParams>(iStep);
  ZOVISpecObject_var datum;
  std::string missing;
  if (iStep.kind == &kDatumPlaneStep) {
    datum = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(ioPart.Container()), ioPart.Geometry(), p.origin, p.normal);
  } else if (iStep.kind == &kDatumPointStep) {
    datum = ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(ioPart.Container()), ioPart.Geometry(), p.origin);
  } else if (iStep.kind == &kPointsRepetitionStep) {
    const Entry* sketch = ioPart.Find(p.profile);
    ZOVILudFactory_var factory(static_cast<ZOVIContainer*>(ioPart.Container()));
    // A missing sketch, a sketch without a feature, no factory and a refused creation all leave
    // datum null and share the message below.
    if (sketch && sketch->feature && factory) datum = factory->CreatePointsRepetition(sketch->feature, p.count);
    if (!datum) missing = "its curve " + p.profile + " gives no points";
  } else {
    const Entry* sketch = ioPart.Find(p.profile);
    // The surface is swept from the sketch's result body, not from its feature; the feature is
    // needed only to find the default direction.
    ZOVBody* wire = sketch ? PartSession::BodyOf(*sketch) : nullptr;
    ZOVMathVector direction;
    // A given direction wins. Otherwise the normal of the sketch's plane is copied into a vector,
    // component by component.
    if (p.direction) {
      direction = *p.direction;
    } else if (ZOVISketch_var s = ZOVISketch_var(sketch ? sketch->feature.get() : nullptr)) {
      ZOVMathPlane plane;
      s->GetMathPlane(plane);
      const ZOVMathDirection& n = plane.GetNormal();
      direction = ZOVMathVector(n.GetX(), n.GetY(), n.GetZ());
    }
    if (wire) datum = ZOVLudDatumElements::CreateExtrudedSurface(static_cast<ZOVIContainer*>(ioPart.Container()), ioPart.Geometry(), wire, direction,
                                                                  p.length, p.length2);
    // The reason is set only when there is no wire. A surface refused on a good wire leaves
    // missing empty and gets the general message below.
    if (!wire) missing = "its profile " + p.profile + " has no result";
  }
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!datum) {
    PartSession::Failed(e, "NoElement", missing.empty() ? "the element could not be made" : missing);
    return;
  }
  // The lambda creates nothing and only hands over the finished element, so a datum passes through
  // MakeFeature and Update like the features of other steps.
  if (ioPart.MakeFeature(e, iStep, iStep.kind->name, [&] { return datum; })) ioPart.Update(e);
}

// An empty side means 0 in RunSplit but "leave as it is" in SetSplit. When volumes holds points,
// partition is true as well; partition alone asks for every piece.
struct SplitParams {
  ElementRef element;
  std::optional<int> side;
  bool partition = false;
  std::vector<ZOVMathPoint> volumes;
};

// The comparison is made on the number as read, so 0.5 is refused instead of being cut to 0 by the
// cast.
void ReadSide(const StepReader& r, const json& j, SplitParams& p) {
  if (!j.contains("side")) return;
  const double side = r.Number(j["side"], "\"side\"");
  if (side != 0 && side != 1) r.Fail("\"side\" must be 0 or 1");
  p.side = static_cast<int>(side);
}

void ParseSplit(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["split"], "the feature's name", ioStep);
  SplitParams p;
  p.element = ioContext.Element(r, j, "element");
  ReadSide(r, j, p);
  // The array form has to be tested before the Boolean one. An empty list is refused, because
  // partition with no volumes would mean keeping every piece, the opposite of a selection.
  if (j.contains("partition") && j["partition"].is_array()) {
    p.volumes = r.FacePoints(j["partition"], "partition");
    if (p.volumes.empty()) r.Fail("\"partition\" lists no face");
    p.partition = true;
  } else if (j.contains("partition")) {
    p.partition = r.Bool(j["partition"], "\"partition\"");
  }
  ioStep.data = p;
}

// Only the side is read; the other fields keep their defaults and SetSplit does not look at them.
void ParseSplitSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  SplitParams p;
  ReadSide(r, j, p);
  ioStep.data = p;
}

// Selects the element and the faces, then adds the entry, and only then tests the element, so that
// a missing one is recorded under this step's name.
void RunSplit(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const SplitParams& p = DataOf<SplitParams>(iStep);
  ZOVISpecObject_var element = ioPart.SelectElement(iStep, p.element, "element");
  // Faces are chosen on the result before the feature joins the part.
  std::vector<ZOVISpecObject_var> volumes = ioPart.SelectFaces(iStep, p.volumes, "partition");
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (!element) {
    PartSession::Failed(e, "NoElement", "its element " + p.element.name + " was not made");
    return;
  }
  // The partition setting and the volumes are applied inside the lambda, so the split is fully set
  // up when MakeFeature gets it and before the first update.
  const bool made = ioPart.MakeFeature(e, iStep, "split", [&] {
    ZOVISpecObject_var split = ioPart.Factory()->CreateSplit(element, p.side.value_or(0), 1);
    ZOVISpecAttrAccess_var access(split.get());
    // The attribute is written only for a partition; an ordinary split keeps what CreateSplit gave
    // it.
    if (access && p.partition) access->SetInteger(ZOVKeySetPym::GetKeySplitSplitWSType(), 6);
    // With "partition": true the list is empty and no volume is added, so only the listed form
    // narrows the split to chosen volumes.
    if (ZOVIPrtSplit_var data = ZOVIPrtSplit_var(split.get()))
      for (const ZOVISpecObject_var& v : volumes) data->AddSplitVolume(v);
    return split;
  });
  if (made) ioPart.Update(e);
}

// Earlier setting errors are cleared once the interface is found, even if no side is given, in
// which case the feature stays unchanged. There is no update here.
void SetSplit(PartSession&, Entry& ioEntry, const Step& iStep) {
  const SplitParams& p = DataOf<SplitParams>(iStep);
  ZOVISplit_var split(ioEntry.feature.get());
  if (!split) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVISplit");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  if (p.side) split->SetSplitType(*p.side);
}

}  // namespace

// The four element steps share RunDatum and the kElement category, and none of them gives "set"
// keys or handlers.
extern const StepKind kDatumPlaneStep{"datum_plane", {"origin", "normal"}, &ParsePlane, &RunDatum, StepKind::kElement};
extern const StepKind kDatumPointStep{"datum_point", {"at"}, &ParsePoint, &RunDatum, StepKind::kElement};
extern const StepKind kPointsRepetitionStep{"points_repetition", {"curve", "count"}, &ParseRepetition, &RunDatum,
                                            StepKind::kElement};
extern const StepKind kExtrudeSurfaceStep{"extrude_surface", {"profile", "length", "length2", "direction"},
                                          &ParseExtruded, &RunDatum, StepKind::kElement};
// The "set" list holds just "side", matching what ParseSplitSet reads; a further key would need
// ParseSplitSet and SetSplit extended too.
extern const StepKind kSplitStep{"split",      {"element", "side", "partition"}, &ParseSplit, &RunSplit,
                                 StepKind::kFeature, {"side"}, &ParseSplitSet, &SetSplit};

}  // namespace pymrecipe
