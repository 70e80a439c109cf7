// The "fillet" step: edges, and faces' edges, of the current body rounded along their tangent chains
// (or only as given: "minimal"), kept edges left sharp: at one radius, at one chord ("chordal"), or
// at radii given at vertices of the chains ("radii"), varying between them ("variation": linear or
// smooth); or the edges where features meet ("intersection": the first and the second features). A "set" changes the radius, the propagation, the radii and the variation, adds and removes
// objects, adds kept edges and replaces the limits ("limits": planes the fillet stops at, kept on
// the side each is given), the intersection edge, and adds blend vertices at the corners
// ("blend_corners": their setback; recorded, the modeller blends each corner itself) and sets the
// parting element ("parting": a plane the fillet is kept on the normal side of). "tracks" asks for
// the ribbon tracks (a solid's fillet warns that it has none). Radii stand at
// vertices, at the point of an edge nearest to the one given, at the foot on the filleted edges of a
// point, or where a plane crosses them. Points select on the fillet's input.
#include <optional>

#include <memory>

#include "RecipeSteps.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtPropagationTypes.h"

namespace pymrecipe {

namespace {

// A radius at a vertex near a point, or at the point of an edge nearest to it.
struct RadiusAt {
  ZOVMathPoint point;
  double radius = 0;
  bool onEdge = false;
  bool atFoot = false;              // a point feature, placed at its foot on the edges
  std::optional<PlaneRef> plane;    // a plane, placed where it crosses the edges
};

// A limiting plane and the side the fillet stays on (0: its normal's side).
struct Limit {
  PlaneRef plane;
  int orientation = 0;
};

struct FilletParams {
  std::optional<std::vector<Limit>> limits;
  std::vector<std::string> first, second;  // "intersection": the operand features
  std::optional<double> radius, chordal, conic;
  std::optional<double> blendCorners;  // the setback of the blend vertices at the corners
  std::optional<PlaneRef> parting;     // the fillet kept on its normal's side
  std::optional<int> variation;  // 1 linear, 0 smooth
  std::optional<std::vector<RadiusAt>> radii;
  std::optional<int> propagation;  // 0 tangency, 1 minimal
  std::optional<bool> tracks;      // the ribbon tracks published
  std::optional<std::vector<Pick>> objects, add, remove, keep;
};

void ReadFillet(const StepReader& r, const json& j, FilletParams& p) {
  if (j.contains("radius")) {
    p.radius = r.Coordinate(j["radius"], "\"radius\"");
    if (*p.radius <= 0) r.Fail("\"radius\" must be above 0");
  }
  if (j.contains("propagation")) {
    const json& v = j["propagation"];
    if (v == "tangency") p.propagation = 0;
    else if (v == "minimal") p.propagation = 1;
    else r.Fail("\"propagation\" must be \"tangency\" or \"minimal\"");
  }
  if (j.contains("chordal")) {
    p.chordal = r.Coordinate(j["chordal"], "\"chordal\"");
    if (*p.chordal <= 0) r.Fail("\"chordal\" must be above 0");
  }
  if (j.contains("conic")) p.conic = r.Number(j["conic"], "\"conic\"");
  if (j.contains("tracks")) {
    if (!j["tracks"].is_boolean()) r.Fail("\"tracks\" must be true or false");
    p.tracks = j["tracks"].get<bool>();
  }
  if (j.contains("parting")) p.parting = r.Plane(j["parting"], "\"parting\"");
  if (j.contains("blend_corners")) {
    p.blendCorners = r.Coordinate(j["blend_corners"], "\"blend_corners\"");
    if (*p.blendCorners < 0) r.Fail("\"blend_corners\" (the setback) must not be below 0");
  }
  if (j.contains("variation")) {
    const json& v = j["variation"];
    if (v == "linear") p.variation = 1;
    else if (v == "smooth") p.variation = 0;
    else r.Fail("\"variation\" must be \"linear\" or \"smooth\"");
  }
  if (j.contains("radii")) {
    const json& list = j["radii"];
    const char* form =
        "{ \"vertex\": [x, y, z], \"radius\": r }, { \"edge\": [x, y, z], \"radius\": r }, "
        "{ \"point\": [x, y, z], \"radius\": r } or { \"plane\": PLANE, \"radius\": r }";
    if (!list.is_array() || list.empty()) r.Fail(std::string("\"radii\" must be a non-empty array of ") + form);
    std::vector<RadiusAt> radii;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string what = "\"radii\" element " + std::to_string(i + 1);
      const json& o = list[i];
      const int places = o.is_object() ? int(o.contains("vertex") + o.contains("edge") + o.contains("point") + o.contains("plane")) : 0;
      if (!o.is_object() || o.size() != 2 || places != 1 || !o.contains("radius")) r.Fail(what + " must be " + form);
      RadiusAt at;
      at.onEdge = o.contains("edge");
      at.atFoot = o.contains("point");
      if (o.contains("plane")) at.plane = r.Plane(o["plane"], what + " plane");
      else if (at.atFoot) at.point = r.Point3(o["point"], what + " point");
      else at.point = r.Point3(at.onEdge ? o["edge"] : o["vertex"], what + (at.onEdge ? " edge point" : " vertex point"));
      at.radius = r.Coordinate(o["radius"], what + " radius");
      if (at.radius <= 0) r.Fail(what + " radius must be above 0");
      radii.push_back(at);
    }
    p.radii = radii;
  }
  if (j.contains("limits")) {
    const json& list = j["limits"];
    if (!list.is_array()) r.Fail("\"limits\" must be an array of { \"plane\": PLANE, \"orientation\": 0 or 1 }");
    std::vector<Limit> limits;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string what = "\"limits\" element " + std::to_string(i + 1);
      const json& o = list[i];
      if (!o.is_object() || !o.contains("plane")) r.Fail(what + " must be { \"plane\": PLANE, \"orientation\": 0 or 1 }");
      r.OnlyKeys(o, {"plane", "orientation"}, what);
      Limit l;
      l.plane = r.Plane(o["plane"], what + " plane");
      if (o.contains("orientation")) {
        const json& v = o["orientation"];
        if (!v.is_number_integer() || (v != 0 && v != 1)) r.Fail(what + " orientation must be 0 or 1");
        l.orientation = v.get<int>();
      }
      limits.push_back(l);
    }
    MergeRepeats(limits, [](const Limit& l) {
      return std::make_tuple(int(l.plane.kind), PointKey(l.plane.origin), VectorKey(l.plane.h), VectorKey(l.plane.v),
                             PointKey(l.plane.point), l.orientation);
    });
    p.limits = limits;
  }
  if ((p.radius ? 1 : 0) + (p.chordal ? 1 : 0) + (p.radii ? 1 : 0) > 1)
    r.Fail("give one of \"radius\", \"chordal\" and \"radii\"");
  if (j.contains("objects")) p.objects = ReadPicks(r, j["objects"], "objects", true);
  if (j.contains("add")) p.add = ReadPicks(r, j["add"], "add", true);
  if (j.contains("remove")) p.remove = ReadPicks(r, j["remove"], "remove", true);
  if (j.contains("keep")) p.keep = ReadPicks(r, j["keep"], "keep", false);
}

// The operand features of an intersection edge: names of features earlier steps made.
std::vector<std::string> Operands(ParseContext& ioContext, const StepReader& r, const json& j, const std::string& iWhat) {
  if (!j.is_array() || j.empty()) r.Fail(iWhat + " must be a non-empty array of feature names");
  std::vector<std::string> names;
  for (size_t i = 0; i < j.size(); ++i)
    names.push_back(ioContext.Named(r, j[i], iWhat + " element " + std::to_string(i + 1), StepKind::kFeature, "feature"));
  return names;
}

// "intersection": the first and the second operand features.
void ReadIntersection(ParseContext& ioContext, const StepReader& r, const json& j, FilletParams& p) {
  if (!j.contains("intersection")) return;
  const json& x = j["intersection"];
  if (!x.is_object() || !x.contains("first") || !x.contains("second"))
    r.Fail("\"intersection\" must be { \"first\": [FEATURE, ...], \"second\": [FEATURE, ...] }");
  r.OnlyKeys(x, {"first", "second"}, "\"intersection\"");
  p.first = Operands(ioContext, r, x["first"], "\"intersection\" \"first\"");
  p.second = Operands(ioContext, r, x["second"], "\"intersection\" \"second\"");
  if (p.propagation) r.Fail("an intersection fillet takes no \"propagation\"");
}

void ParseFillet(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["fillet"], "the feature's name", ioStep);
  FilletParams p;
  ReadFillet(r, j, p);
  if (j.contains("intersection") && j.contains("objects")) r.Fail("give \"objects\" or \"intersection\", not both");
  ReadIntersection(ioContext, r, j, p);
  if (!p.radius && !p.chordal && !p.radii) r.Fail("\"radius\", \"chordal\" or \"radii\" is missing");
  if (p.variation && !p.radii) r.Fail("\"variation\" needs \"radii\"");
  ioStep.data = std::move(p);
}

void ParseFilletSet(ParseContext& ioContext, const StepReader& r, const json& j, DefinedName&, Step& ioStep) {
  FilletParams p;
  ReadFillet(r, j, p);
  ReadIntersection(ioContext, r, j, p);
  ioStep.data = std::move(p);
}

// The intersection edge of the operand features, or empty.
ZOVISpecObject_var IntersectionEdge(PartSession& ioPart, const FilletParams& p) {
  ZOVListValZOVISpecObject_var first, second;
  for (const std::string& n : p.first) first.Append(ioPart.Find(n)->feature);
  for (const std::string& n : p.second) second.Append(ioPart.Find(n)->feature);
  return CreateIntersectionEdge(first, second);
}

// Blend vertices at the fillet's corners, each setback of the length.
void PlaceBlendCorners(Entry& ioEntry, const ZOVIEdgeFillet_var& iFillet, double iSetback) {
  if (FAILED(iFillet->AddBlendVerticesAtCorners(&iSetback)))
    PartSession::SettingFailed(ioEntry, "NoCorner", "\"blend_corners\": no corner of three filleted edges took a blend vertex");
}

// References to the vertices of the radius points on the result before iBefore (the current one when null).
std::vector<ZOVISpecObject_var> SelectRadii(PartSession& ioPart, const Step& iStep, const FilletParams& p,
                                            const Entry* iBefore) {
  std::vector<ZOVISpecObject_var> vertices;
  for (size_t i = 0; p.radii && i < p.radii->size(); ++i) {
    const RadiusAt& at = (*p.radii)[i];
    const std::string what = "\"radii\" element " + std::to_string(i + 1);
    if (at.plane) {
      vertices.push_back(ioPart.PlaneElement(iStep, *at.plane, what + " plane", iBefore));
      continue;
    }
    if (at.atFoot) {
      ZOVISpecObject_var point =
          ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(ioPart.Container()), ioPart.Geometry(), at.point);
      if (!point) PartSession::Fail(iStep, what + " point: no point could be made");
      vertices.push_back(point);
      continue;
    }
    if (!at.onEdge) {
      vertices.push_back(ioPart.SelectVertex(iStep, at.point, what + " vertex point", iBefore));
      continue;
    }
    // The point of the edge nearest to the one given.
    ZOVISpecObject_var edge = ioPart.SelectEdge(iStep, at.point, what + " edge point", iBefore);
    ZOVIMfBRep_var brep(edge.get());
    ZOVListPtrZOVCell cells;
    if (brep) brep->ListCells(ZOVISpecObject_var(), cells);
    double ratio = cells.Size() ? ZOVMfLengthRatioNearest(dynamic_cast<ZOVEdge*>(cells[1]), at.point) : 0.0;
    for (ZOVCell* c : cells) c->Release();
    ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(edge, ratio);
    if (!point) PartSession::Fail(iStep, what + " edge point: no point could be made on the edge");
    vertices.push_back(point);
  }
  return vertices;
}

// The limiting elements of the limits, on the result before iBefore (the current one when null).
std::vector<ZOVISpecObject_var> LimitElements(PartSession& ioPart, const Step& iStep, const FilletParams& p,
                                              const Entry* iBefore) {
  std::vector<ZOVISpecObject_var> elements;
  for (size_t i = 0; p.limits && i < p.limits->size(); ++i)
    elements.push_back(ioPart.PlaneElement(iStep, (*p.limits)[i].plane,
                                           "\"limits\" element " + std::to_string(i + 1) + " plane", iBefore));
  return elements;
}

// The fillet's limiting elements replaced by the limits.
void PlaceLimits(const ZOVIEdgeFillet_var& iFillet, const FilletParams& p, const std::vector<ZOVISpecObject_var>& iElements) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> old(iFillet->GetLimitingElements());
  for (int i = old ? old->Size() : 0; i >= 1; --i) iFillet->RemoveLimitingElement(i);
  for (size_t i = 0; i < iElements.size(); ++i) {
    iFillet->AddLimitingElement(iElements[i]);
    iFillet->SetLimitingElementOrientation(int(i) + 1, (*p.limits)[i].orientation);
  }
}

// A conic section of the ratio (its parameter refuses a ratio outside 0 to 1, the build one of 0 or 1).
HRESULT PlaceConic(const ZOVIPrtEdgeFillet_var& iFillet, double iRatio) {
  int mode = 1;
  iFillet->SetConicMode(&mode);
  iFillet->CreateConicParameters();
  return iFillet->SetConicRatio(&iRatio);
}

// Each radius at its vertex: the radius object standing there valued, else a new one.
void PlaceRadii(const ZOVIEdgeFillet_var& iFillet, const FilletParams& p, const std::vector<ZOVISpecObject_var>& iVertices) {
  for (size_t i = 0; i < iVertices.size(); ++i) {
    const double radius = (*p.radii)[i].radius;
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(iFillet->GetRadiusPoints());
    bool placed = false;
    ZOVIMfBRepFeature_var vertex(iVertices[i].get());
    ZOVIMfPointOnEdge_var onEdge(iVertices[i].get());
    for (int k = 1; points && k <= points->Size() && !placed; ++k)
      placed = vertex ? vertex->IsSameAs((*points)[k].get()) != 0 : onEdge && onEdge->IsSamePoint((*points)[k].get());
    if (placed) {
      iFillet->SetRadiusValueAtPoint(iVertices[i], radius);
    } else {
      ZOVISpecObject_var none;
      iFillet->AddRadiusPoint(ZOVBaseUnknown_var(iVertices[i].get()), radius, none);
    }
  }
}

void RunFillet(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const FilletParams& p = DataOf<FilletParams>(iStep);
  // Objects are chosen on the result before the fillet joins the part.
  ZOVListValZOVISpecObject_var objects = SelectPicks(ioPart, iStep, p.objects, "objects", nullptr);
  if (!p.first.empty()) {
    ZOVISpecObject_var edge = IntersectionEdge(ioPart, p);
    if (!edge) PartSession::Fail(iStep, "\"intersection\": no intersection edge could be made");
    objects.Append(edge);
  }
  ZOVListValZOVISpecObject_var keep = SelectPicks(ioPart, iStep, p.keep, "keep", nullptr);
  std::vector<ZOVISpecObject_var> vertices = SelectRadii(ioPart, iStep, p, nullptr);
  std::vector<ZOVISpecObject_var> limits = LimitElements(ioPart, iStep, p, nullptr);
  ZOVISpecObject_var parting = p.parting ? ioPart.PlaneElement(iStep, *p.parting, "\"parting\"", nullptr) : ZOVISpecObject_var();
  Entry& e = ioPart.Add(iStep, iStep.name);
  const bool made = ioPart.MakeFeature(e, iStep, "fillet", [&] {
    const int propagation = p.first.empty() ? p.propagation.value_or(0) : int(ZOVPrtFilletIntersectionEdges);
    ZOVListValZOVISpecObject_var* kept = p.keep ? &keep : nullptr;
    if (!p.radii)
      return ioPart.Factory()->CreateSolidFillet(&objects, propagation, p.radius ? *p.radius : *p.chordal, kept,
                                                 ZOVISpecObject_var());
    return ioPart.Factory()->CreateSolidFillet(&objects, propagation, p.variation.value_or(1), kept, ZOVISpecObject_var());
  });
  if (!made) return;
  ZOVTry {
    if (p.chordal) {
      int chordal = 1;
      ZOVIPrtEdgeFillet_var(e.feature.get())->SetChordalMode(&chordal);
    }
    if (p.radii) PlaceRadii(ZOVIEdgeFillet_var(e.feature.get()), p, vertices);
    if (p.limits) PlaceLimits(ZOVIEdgeFillet_var(e.feature.get()), p, limits);
    if (p.conic) PartSession::Refused(e, PlaceConic(ZOVIPrtEdgeFillet_var(e.feature.get()), *p.conic), "conic", *p.conic);
    if (parting) ZOVIPrtEdgeFillet_var(e.feature.get())->SetParting(parting);
    if (p.blendCorners) PlaceBlendCorners(e, ZOVIEdgeFillet_var(e.feature.get()), *p.blendCorners);
    if (p.tracks) ZOVIPrtEdgeFillet_var(e.feature.get())->SetTrackActivation(*p.tracks ? 1 : 0);
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
  ioPart.Update(e);
}

void SetFillet(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const FilletParams& p = DataOf<FilletParams>(iStep);
  ZOVIEdgeFillet_var fillet(ioEntry.feature.get());
  if (!fillet) {
    PartSession::SettingFailed(ioEntry, "NoInterface", "the feature answers no ZOVIEdgeFillet");
    return;
  }
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  ZOVListValZOVISpecObject_var add = SelectPicks(ioPart, iStep, p.add, "add", &ioEntry);
  ZOVListValZOVISpecObject_var remove = SelectPicks(ioPart, iStep, p.remove, "remove", &ioEntry);
  ZOVListValZOVISpecObject_var keep = SelectPicks(ioPart, iStep, p.keep, "keep", &ioEntry);
  std::vector<ZOVISpecObject_var> vertices = SelectRadii(ioPart, iStep, p, &ioEntry);
  std::vector<ZOVISpecObject_var> limits = LimitElements(ioPart, iStep, p, &ioEntry);
  ZOVISpecObject_var parting = p.parting ? ioPart.PlaneElement(iStep, *p.parting, "\"parting\"", &ioEntry) : ZOVISpecObject_var();
  ZOVISpecObject_var intersection = p.first.empty() ? ZOVISpecObject_var() : IntersectionEdge(ioPart, p);
  if (!p.first.empty() && !intersection) {
    PartSession::SettingFailed(ioEntry, "NoIntersection", "\"intersection\": no intersection edge could be made");
    return;
  }
  ZOVTry {
    if (intersection) {
      // The fillet's objects become the intersection edge.
      std::unique_ptr<ZOVListValZOVISpecObject_var> old(fillet->GetObjectsToFillet());
      if (old && old->Size()) fillet->RemoveEdges(*old);
      fillet->SetPropagation(int(ZOVPrtFilletIntersectionEdges));
      ZOVListValZOVISpecObject_var one;
      one.Append(intersection);
      fillet->AddObjectsToFillet(one);
    }
    if (p.remove && remove.Size()) fillet->RemoveEdges(remove);
    if (p.add && add.Size()) fillet->AddObjectsToFillet(add);
    if (p.keep && keep.Size()) fillet->AddKeepEdges(keep);
    if (p.radius) PartSession::Refused(ioEntry, fillet->SetRadius(*p.radius), "radius", *p.radius);
    if (p.propagation) PartSession::Refused(ioEntry, fillet->SetPropagation(*p.propagation), "propagation");
    int chordal = p.chordal ? 1 : 0;
    if (p.chordal || p.radius) ZOVIPrtEdgeFillet_var(ioEntry.feature.get())->SetChordalMode(&chordal);
    if (p.chordal) PartSession::Refused(ioEntry, fillet->SetRadius(*p.chordal), "chordal", *p.chordal);
    if (p.variation) fillet->SetVariation(*p.variation);
    if (p.radii) PlaceRadii(fillet, p, vertices);
    if (p.limits) PlaceLimits(fillet, p, limits);
    if (p.conic)
      PartSession::Refused(ioEntry, PlaceConic(ZOVIPrtEdgeFillet_var(ioEntry.feature.get()), *p.conic), "conic", *p.conic);
    if (parting) ZOVIPrtEdgeFillet_var(ioEntry.feature.get())->SetParting(parting);
    if (p.blendCorners) PlaceBlendCorners(ioEntry, fillet, *p.blendCorners);
    if (p.tracks) ZOVIPrtEdgeFillet_var(ioEntry.feature.get())->SetTrackActivation(*p.tracks ? 1 : 0);
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(ioEntry, err);
  }
  ZOVEndTry;
}

}  // namespace

extern const StepKind kFilletStep{"fillet",
                                  {"objects", "radius", "propagation", "keep", "chordal", "radii", "variation", "limits", "intersection", "conic",
                                   "blend_corners", "parting", "tracks"},
                                  &ParseFillet,
                                  &RunFillet,
                                  StepKind::kFeature,
                                  {"radius", "propagation", "add", "remove", "keep", "chordal", "radii", "variation", "limits", "conic",
                                   "intersection", "blend_corners", "parting", "tracks"},
                                  &ParseFilletSet,
                                  &SetFillet};

}  // namespace pymrecipe
