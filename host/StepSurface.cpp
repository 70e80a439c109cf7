// The "surface" step, a datum surface holding copies of faces of the current result, and the
// "close_surface" step, the solid a closed datum surface bounds, made by the part's factory at the
// end of the current body.
#include <memory>

#include "RecipeSteps.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopSkin.h"
#include "ZOVTopology.h"

namespace pymrecipe {

namespace {

// Resolves picked points into faces and gathers copies of them under one datum, which a later step
// can hand to the part factory to be closed into a solid. Parsing stores only points and names in
// the step's data; the run functions resolve them when the step's turn comes. The two steps meet
// through the entry list: the first stores its feature under a name, and the second looks that
// name up and needs the feature to be there.
struct SurfaceData {
  std::vector<ZOVMathPoint> faces;
};

void ParseSurface(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["surface"], "the surface's name", ioStep);
  if (!j.contains("faces")) r.Fail("missing \"faces\" (the faces the surface copies)");
  const json& l = j["faces"];
  if (!l.is_array() || l.empty()) r.Fail("\"faces\" must be a non-empty array of faces { \"face\": [x, y, z] }");
  SurfaceData d;
  // Messages count elements from 1, so a bad l[0] is reported as element 1; RunSurface counts the
  // same way.
  for (size_t i = 0; i < l.size(); ++i) d.faces.push_back(r.FacePoint(l[i], "\"faces\" element " + std::to_string(i + 1)));
  ioStep.data = std::move(d);
}

// A skin of copies of the faces, held (and named) by a new datum.
ZOVISpecObject_var MakeSurface(PartSession& ioPart, const ZOVListPtrZOVCell& iFaces) {
  ZOVTopData data;
  // The copy takes the skin's result as its input, so the skin has to run first. Both operators
  // belong to unique_ptrs and are deleted on leaving, also when a step in between throws.
  std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(ioPart.Geometry(), &data, iFaces));
  skin->Run();
  std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(ioPart.Geometry(), &data, skin->GetResult()));
  copy->SetDuplicationMode(1);
  copy->Run();
  return ZOVLudDatumElements::CreateDatum(static_cast<ZOVIContainer*>(ioPart.Container()), copy->GetResult());
}

void RunSurface(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const SurfaceData& d = DataOf<SurfaceData>(iStep);
  ZOVListPtrZOVCell faces;
  for (size_t i = 0; i < d.faces.size(); ++i) {
    const std::string what = "\"faces\" element " + std::to_string(i + 1) + " face point";
    ZOVFace* face = ioPart.SelectFace(iStep, d.faces[i], what).face;
    // The list counts from 1 and gains one face per element, so k is also the number of the
    // element that gave the face. If elements 1 and 3 hit the same face, the message for element 3
    // names element 1.
    for (int k = 1; k <= faces.Size(); ++k)
      if (faces[k] == face) PartSession::Fail(iStep, what + " selects the face of element " + std::to_string(k) + " again");
    faces.Append(face);
  }
  // The entry is added after the loop, once the points have given distinct faces.
  Entry& e = ioPart.Add(iStep, iStep.name);
  if (ioPart.MakeFeature(e, iStep, "surface", [&] { return MakeSurface(ioPart, faces); })) ioPart.Update(e);
}

struct CloseData {
  std::string surface;
};

void ParseClose(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["close_surface"], "the feature's name", ioStep);
  if (!j.contains("surface")) r.Fail("missing \"surface\" (the surface to close)");
  CloseData d;
  d.surface = ioContext.Named(r, j["surface"], "\"surface\"", StepKind::kElement, "surface");
  ioStep.data = d;
}

void RunClose(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const Entry* surface = ioPart.Find(DataOf<CloseData>(iStep).surface);
  Entry& e = ioPart.Add(iStep, iStep.name);
  // The entry already exists here, so the failure has a place to be recorded. Only the presence of
  // the feature is tested, not the surface entry's ok flag.
  if (!surface || !surface->feature) {
    PartSession::Failed(e, "NoSurface", "its surface " + DataOf<CloseData>(iStep).surface + " was not made");
    return;
  }
  ZOVIPrtFactory_var& factory = ioPart.Factory();
  if (ioPart.MakeFeature(e, iStep, "close surface", [&] { return factory->CreateCloseSurfaceSolid(surface->feature); }))
    ioPart.Update(e);
}

}  // namespace

// The kElement role is the one ParseClose asks for when it looks up "surface".
extern const StepKind kSurfaceStep{"surface", {"faces"}, &ParseSurface, &RunSurface, StepKind::kElement};
extern const StepKind kCloseSurfaceStep{"close_surface", {"surface"}, &ParseClose, &RunClose, StepKind::kFeature};

}  // namespace pymrecipe
