// The "facefillet" and "tritangent" steps. A face-face fillet rounds the meeting of two supports of
// the current body at a radius (or held by a curve along a spine; a "near" point picks between
// rounds); a tritangent fillet replaces a face by a round tangent to it and to two supports. A
// support is { "face": [x, y, z] } or a list of one; a support left out stays unset. A "set" changes
// the radius and the supports. An "autofillet" holds functional surfaces and its radii; it rounds
// nothing (the body before it passes on); its "set" changes the radii and replaces the surfaces.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAutoFillet.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVITritangentFillet.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfPrtContainer.h"

namespace pymrecipe {

namespace {

// Creates and edits three rounding features: face-face fillets, tritangent fillets and automatic
// fillets. The first two share FaceFilletParams, SelectSupports and the SetFillet template, with
// the order of these keys fixing the index of each support in the parameters and in the selected
// references. Automatic fillets have their own parameters and also answer checks on their values.
// In each case parsing stores points and numbers, and the run or the set turns the points into
// face references before it works on the feature.
const char* const kFaceKeys[] = {"face1", "face2", "remove"};

// Shared by both fillet kinds and by their sets, so an unset value may mean "not given" or "not
// part of this kind": a tritangent never fills the radius, and a face-face fillet never fills
// faces[2].
struct FaceFilletParams {
  std::optional<ZOVMathPoint> faces[3];  // face1, face2, remove
  std::optional<double> radius;
  // Sketch names, empty when not given; RunFaceFillet looks up their features through SketchOf.
  std::string holdCurve, spine;
  std::optional<ZOVMathPoint> near;
};

// { "face": P } or [ { "face": P } ].
ZOVMathPoint ReadSupport(const StepReader& r, const json& j, const std::string& iKey) {
  const std::string what = "\"" + iKey + "\"";
  if (!j.is_array()) return r.FacePoint(j, what);
  // Refuses an empty list as well as one of two or more.
  if (j.size() != 1) r.Fail(what + " must hold one face (a support of several faces is not selected here)");
  return r.FacePoint(j[0], what);
}

// iCount cuts the key list short: 2 reads "face1" and "face2" only, 3 reads "remove" as well.
void ReadFaces(const StepReader& r, const json& j, FaceFilletParams& p, int iCount) {
  for (int i = 0; i < iCount; ++i)
    if (j.contains(kFaceKeys[i])) p.faces[i] = ReadSupport(r, j[kFaceKeys[i]], kFaceKeys[i]);
}

// An absent radius is accepted here, since a set may leave it alone; ParseFaceFillet adds the
// check that it is there.
void ReadRadius(const StepReader& r, const json& j, FaceFilletParams& p) {
  if (!j.contains("radius")) return;
  p.radius = r.Coordinate(j["radius"], "\"radius\"");
  // The negated test refuses 0 and negative values, and would refuse a NaN, which a plain "<= 0"
  // lets through.
  if (!(*p.radius > 0)) r.Fail("\"radius\" must be above 0");
}

// Only the radius is demanded. A support left out is no error and reaches the factory as a null
// reference.
void ParseFaceFillet(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["facefillet"], "the feature's name", ioStep);
  FaceFilletParams p;
  ReadFaces(r, j, p, 2);
  ReadRadius(r, j, p);
  if (!p.radius) r.Fail("\"radius\" is missing");
  if (j.contains("hold_curve"))
    p.holdCurve = ioContext.Named(r, j["hold_curve"], "\"hold_curve\"", StepKind::kSketch, "sketch");
  if (j.contains("spine")) p.spine = ioContext.Named(r, j["spine"], "\"spine\"", StepKind::kSketch, "sketch");
  if (j.contains("near")) p.near = r.Point3(j["near"], "\"near\"");
  ioStep.data = std::move(p);
}

// No radius is read: the round is determined by the three faces. Supports left out are accepted as
// for the face-face fillet.
void ParseTritangent(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["tritangent"], "the feature's name", ioStep);
  FaceFilletParams p;
  ReadFaces(r, j, p, 3);
  ioStep.data = std::move(p);
}

// Reads the supports and the radius only; the hold curve, the spine and the near point are fixed
// when the fillet is made.
void ParseFaceFilletSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  FaceFilletParams p;
  ReadFaces(r, j, p, 2);
  ReadRadius(r, j, p);
  ioStep.data = std::move(p);
}

// All three faces can be changed; those not given keep what the feature has.
void ParseTritangentSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  FaceFilletParams p;
  ReadFaces(r, j, p, 3);
  ioStep.data = std::move(p);
}

// The supports given, as references to faces of the result before iBefore (the current one when null).
void SelectSupports(PartSession& ioPart, const Step& iStep, const FaceFilletParams& p, const Entry* iBefore,
                    ZOVISpecObject_var oFaces[3]) {
  // Runs over all three slots for both kinds. A slot without a point leaves its reference null,
  // which the callers test or pass on as unset.
  for (int i = 0; i < 3; ++i)
    if (p.faces[i]) oFaces[i] = ioPart.SelectFace(iStep, *p.faces[i], kFaceKeys[i], iBefore).reference;
}

// Gives null both for an empty name and for a name with no entry in the part.
ZOVISpecObject_var SketchOf(PartSession& ioPart, const std::string& iName) {
  const Entry* e = iName.empty() ? nullptr : ioPart.Find(iName);
  return e ? e->feature : ZOVISpecObject_var();
}

void RunFaceFillet(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const FaceFilletParams& p = DataOf<FaceFilletParams>(iStep);
  ZOVISpecObject_var faces[3];
  // Done before Add, so that the supports are faces of the body this fillet is to round.
  SelectSupports(ioPart, iStep, p, nullptr, faces);
  Entry& e = ioPart.Add(iStep, iStep.name);
  // The radius can be dereferenced because ParseFaceFillet refuses a step without one. The
  // supports are handed over through their boundary-representation interface.
  const bool made = ioPart.MakeFeature(e, iStep, "face-face fillet", [&] {
    return ioPart.Factory()->CreateSolidFillet(ZOVIMfBRepFeature_var(faces[0].get()),
                                               ZOVIMfBRepFeature_var(faces[1].get()), *p.radius, ZOVISpecObject_var());
  });
  if (!made) return;
  // The optional settings come after creation, as the factory call does not take them, and before
  // the update. An error here is recorded as a failed setting; the feature stays and is still
  // updated.
  ZOVTry {
    ZOVIFaceFillet_var fillet(e.feature.get());
    if (!p.holdCurve.empty()) fillet->SetHoldCurve(SketchOf(ioPart, p.holdCurve));
    if (!p.spine.empty()) fillet->SetSpine(SketchOf(ioPart, p.spine));
    if (p.near) {
      // The near point is given as plain coordinates, but the fillet takes an object, so a datum
      // point is created in the part's container first.
      ZOVISpecObject_var point =
          ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(ioPart.Container()), ioPart.Geometry(), *p.near);
      if (ZOVIPrtFaceFillet_var ext = ZOVIPrtFaceFillet_var(e.feature.get())) ext->SetNearPoint(point);
    }
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(e, err); }
  ZOVEndTry;
  ioPart.Update(e);
}

void RunTritangent(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const FaceFilletParams& p = DataOf<FaceFilletParams>(iStep);
  ZOVISpecObject_var faces[3];
  SelectSupports(ioPart, iStep, p, nullptr, faces);
  Entry& e = ioPart.Add(iStep, iStep.name);
  // Here the third argument is the face to be replaced; in the face-face call that place holds the
  // radius, and this picks the factory's overload.
  const bool made = ioPart.MakeFeature(e, iStep, "tritangent fillet", [&] {
    return ioPart.Factory()->CreateSolidFillet(ZOVIMfBRepFeature_var(faces[0].get()),
                                               ZOVIMfBRepFeature_var(faces[1].get()),
                                               ZOVIMfBRepFeature_var(faces[2].get()), ZOVISpecObject_var());
  });
  if (made) ioPart.Update(e);
}

// The set's values applied through the fillet's interface Itf (iApply); a feature without it fails.
template <class Itf, class Apply>
void SetFillet(PartSession& ioPart, Entry& ioEntry, const Step& iStep, const char* iInterface, Apply iApply) {
  // Reads FaceFilletParams, so it serves only steps whose set parser stores that type.
  const FaceFilletParams& p = DataOf<FaceFilletParams>(iStep);
  // Asks the feature for the interface Itf; iInterface is merely its name for the message, so the
  // two must be kept in step by the caller.
  ZOVVar<Itf> fillet(ioEntry.feature.get());
  if (!fillet) {
    PartSession::SettingFailed(ioEntry, "NoInterface", std::string("the feature answers no ") + iInterface);
    return;
  }
  // Clears what an earlier set reported, so an old failure does not outlive a set that succeeds.
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ZOVISpecObject_var faces[3];
  // The supports are picked on the result before this fillet, where the faces it rounds or
  // replaces are still present.
  SelectSupports(ioPart, iStep, p, &ioEntry, faces);
  ZOVTry {
    if (faces[0]) fillet->SetFace1(ZOVIMfBRep_var(faces[0].get()));
    if (faces[1]) fillet->SetFace2(ZOVIMfBRep_var(faces[1].get()));
    iApply(fillet, p, faces);
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

// Only the radius is applied here, as SetFillet handles the two supports common to both kinds.
void SetFaceFillet(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  SetFillet<ZOVIFaceFillet>(ioPart, ioEntry, iStep, "ZOVIFaceFillet",
                            [](ZOVIFaceFillet_var& f, const FaceFilletParams& p, ZOVISpecObject_var*) {
                              if (p.radius) f->SetRadiusValue(*p.radius);
                            });
}

// Adds the face to be replaced, index 2, which has no counterpart in the face-face fillet.
void SetTritangent(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  SetFillet<ZOVITritangentFillet>(ioPart, ioEntry, iStep, "ZOVITritangentFillet",
                                  [](ZOVITritangentFillet_var& f, const FaceFilletParams&, ZOVISpecObject_var* faces) {
                                    if (faces[2]) f->SetRemoveFace(ZOVIMfBRep_var(faces[2].get()));
                                  });
}

// Unset values matter only to the set, where they mean "keep"; when the feature is made both radii
// are present.
struct AutoFilletParams {
  std::optional<std::vector<ZOVMathPoint>> surfaces;
  std::optional<double> radius, roundRadius;
};

// iAllNeeded demands both radii, true for a new feature and false for a set. Surfaces are never
// demanded by this function.
void ReadAutoFillet(const StepReader& r, const json& j, AutoFilletParams& p, bool iAllNeeded) {
  if (j.contains("surfaces")) p.surfaces = r.FacePoints(j["surfaces"], "surfaces");
  // Both radii go through the same checks, and the key picks the field at the end: "radius" fills
  // radius, the other key roundRadius.
  for (const char* key : {"radius", "round_radius"}) {
    const std::string what = std::string("\"") + key + "\"";
    if (!j.contains(key)) {
      if (iAllNeeded) r.Fail(what + " is missing");
      continue;
    }
    const double v = r.Coordinate(j[key], what);
    if (!(v > 0)) r.Fail(what + " must be above 0");
    (std::string(key) == "radius" ? p.radius : p.roundRadius) = v;
  }
}

void ParseAutoFillet(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["autofillet"], "the feature's name", ioStep);
  AutoFilletParams p;
  ReadAutoFillet(r, j, p, true);
  ioStep.data = std::move(p);
}

void ParseAutoFilletSet(ParseContext&, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  AutoFilletParams p;
  ReadAutoFillet(r, j, p, false);
  ioStep.data = std::move(p);
}

// Gives an empty list when no surfaces were given. The selected references are copied over because
// the fillet's calls take the part's own list type.
ZOVListValZOVISpecObject_var SelectSurfaces(PartSession& ioPart, const Step& iStep, const AutoFilletParams& p,
                                            const Entry* iBefore) {
  ZOVListValZOVISpecObject_var surfaces;
  if (p.surfaces)
    for (const ZOVISpecObject_var& f : ioPart.SelectFaces(iStep, *p.surfaces, "surfaces", iBefore)) surfaces.Append(f);
  return surfaces;
}

void SetAutoFillet(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const AutoFilletParams& p = DataOf<AutoFilletParams>(iStep);
  ZOVIPrtAutoFillet_var fillet(ioEntry.feature.get());
  if (!fillet) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIPrtAutoFillet");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  // The new surfaces are resolved before any old one is removed, so an error thrown while picking
  // leaves the fillet's surfaces as they were.
  ZOVListValZOVISpecObject_var surfaces = SelectSurfaces(ioPart, iStep, p, &ioEntry);
  ZOVTry {
    if (p.radius) fillet->SetAutoFilletRadiusValue(*p.radius);
    if (p.roundRadius) fillet->SetRoundRadiusValue(*p.roundRadius);
    if (p.surfaces) {
      // The present surfaces are gathered into a list first and then removed one by one, counting
      // from 1. Without this the new surfaces would not be a replacement: a fillet on A and B set
      // to C must end with C alone.
      ZOVListValZOVISpecObject_var old;
      fillet->GetFuncSurface(old);
      for (int i = 1; i <= old.Size(); ++i) fillet->RemoveFuncSurface(old[i]);
      fillet->SetFuncSurface(&surfaces);
    }
  }
  ZOVCatch(ZOVError, err) { PartSession::SettingFailed(ioEntry, err); }
  ZOVEndTry;
}

// A check reads the radii and the count of functional surfaces.
bool ReadAutoFilletValue(const Entry& iEntry, const std::string& iKey, double& oValue) {
  ZOVIPrtAutoFillet_var fillet(iEntry.feature.get());
  if (!fillet) return false;
  if (iKey == "radius") return SUCCEEDED(fillet->GetAutoFilletRadiusValue(oValue));
  if (iKey == "round_radius") return SUCCEEDED(fillet->GetRoundRadiusValue(oValue));
  // Reached for any key other than the two radii; the step's list of checked keys leaves
  // "surfaces" as the only one. The count is given as a number, so three surfaces read as 3.
  ZOVListValZOVISpecObject_var surfaces;
  if (FAILED(fillet->GetFuncSurface(surfaces))) return false;
  oValue = surfaces.Size();
  return true;
}

void RunAutoFillet(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const AutoFilletParams& p = DataOf<AutoFilletParams>(iStep);
  // Selected before this step gets its own entry, with null standing for the current result.
  ZOVListValZOVISpecObject_var surfaces = SelectSurfaces(ioPart, iStep, p, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(ioPart.Container()));
  const bool made = ioPart.MakeFeature(e, iStep, "automatic fillet", [&] {
    // The rounding radius comes before the fillet radius in this call, the reverse of the recipe's
    // order; both are plain numbers, so swapping them would still compile. ParseAutoFillet
    // guarantees that both are set.
    return factory ? factory->CreateAutoFillet(&surfaces, *p.roundRadius, *p.radius, nullptr, ZOVISpecObject_var(),
                                               ZOVISpecObject_var(), 0)
                   : ZOVISpecObject_var();
  });
  if (made) ioPart.Update(e);
}

}  // namespace

// The second key list belongs to the set and matches what ParseFaceFilletSet reads; a key added to
// one needs adding to the other.
extern const StepKind kFaceFilletStep{"facefillet",     {"face1", "face2", "radius", "hold_curve", "spine", "near"},
                                      &ParseFaceFillet, &RunFaceFillet,
                                      StepKind::kFeature, {"radius", "face1", "face2"},
                                      &ParseFaceFilletSet, &SetFaceFillet};
// The set takes the same keys as the step itself, since each of the three faces can be exchanged
// later.
extern const StepKind kTritangentStep{"tritangent",     {"face1", "face2", "remove"},
                                      &ParseTritangent, &RunTritangent,
                                      StepKind::kFeature, {"face1", "face2", "remove"},
                                      &ParseTritangentSet, &SetTritangent};
// The last list names the values a check may ask for, answered by ReadAutoFilletValue. A key added
// there needs its own branch in that function, or it would return the surface count.
extern const StepKind kAutoFilletStep{"autofillet",     {"surfaces", "radius", "round_radius"},
                                      &ParseAutoFillet, &RunAutoFillet,
                                      StepKind::kFeature, {"surfaces", "radius", "round_radius"},
                                      &ParseAutoFilletSet, &SetAutoFillet,
                                      {"radius", "round_radius", "surfaces"}, &ReadAutoFilletValue};

}  // namespace pymrecipe
