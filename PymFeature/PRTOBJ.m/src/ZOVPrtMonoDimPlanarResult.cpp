/*
 * Turns an element whose wires lie in one plane into a planar result: the plane, a body laid down
 * on it, and the contours of that body. The precondition functions test planarity and leave the
 * plane in a one-entry cache, from which Compute picks it up. The getters go through Compute,
 * which reuses the stored body while the element's change stamp is the same and otherwise builds a
 * new one. Sketch outputs bypass this and take plane and body from the sketch side. The contour
 * checks at the end rely on the same getters.
 */
#include "ZOVPrtMonoDimPlanarResult.h"

#include <cmath>

#include "ZOVI2DOutput.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVILudFactory.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMfMonoDimResult.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtContour.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtMonoDimPlanarResultPreCond.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecObject.h"
#include "ZOVTopData.h"
#include "ZOVLudUtilitiesBody.h"
#include "ZOVTopLayDown.h"
#include "ZOVToleranceServices.h"

namespace {

// The last element that passed the planarity test (by identity; no reference is held).
struct PlaneCache {
  // Used only for comparison and never followed, since nothing keeps the element alive for the
  // cache.
  const ZOVBaseUnknown* element = nullptr;
  long long stamp = 0;
  ZOVMathPoint origin;
  // U ^ V of two unit directions, so its length is the sine of their angle (0.5 for 30 degrees),
  // not 1.
  ZOVMathVector normal;
};
// One entry shared by all planar results: a successful test of another element replaces it, so
// readers have to check CacheHolds first.
PlaneCache& Cache() {
  static PlaneCache cache;
  return cache;
}

bool CacheHolds(ZOVBaseUnknown* iElement, long long iStamp) {
  // The first test keeps a null element with stamp 0 from matching the cache while it is still
  // empty.
  return Cache().element && Cache().element == iElement && Cache().stamp == iStamp;
}

// Cache entries and stamps go by the base object, so that different interface pointers to one
// element compare equal.
ZOVBaseUnknown* BaseOf(ZOVBaseUnknown* iObject) { return iObject ? iObject->GetBaseObject() : nullptr; }

// The sketch behind a sketch output, as ZOVIPrtSketch.
ZOVIPrtSketch_var SketchOfOutput(ZOVBaseUnknown* iElement) {
  ZOVI2DOutput_var output(iElement);
  if (!output) return ZOVIPrtSketch_var();
  ZOVISketch_var sketch;
  output->GetSketch(sketch);
  return ZOVIPrtSketch_var(sketch.get());
}

// Point of an edge halfway between its vertices (of the edge's curve), or its start vertex.
bool EdgePoint(const ZOVEdge* iEdge, ZOVMathPoint& oPoint) {
  ZOVCrvParam start, end, mid;
  iEdge->GetVerticesParams(start, end);
  mid.SetParam(0.5, start, end);
  // An edge without a curve gives false and leaves oPoint alone; callers then leave that edge out
  // of the test.
  if (ZOVCurve* curve = iEdge->GetCurve()) {
    oPoint = curve->EvalPoint(mid);
    return true;
  }
  return false;
}

// |W . N| within 0.001 for W the unit direction from P0 (points within r of P0 pass).
bool InPlane(const ZOVMathPoint& iPoint, const ZOVMathPoint& iP0, const ZOVMathVector& iN, double r) {
  ZOVMathVector w = iPoint - iP0;
  double len = w.Norm();
  // Dividing by the distance makes this a test of angle: with a unit normal, a point 100 away from
  // P0 passes when it is up to 0.1 off the plane.
  if (len > r) w = w / len;
  return std::fabs(w * iN) <= 0.001;
}

// Takes P0 and two directions U and V from the vertices, adds edge midpoints when the vertices are
// all in line, and tests the remaining points against U ^ V. For a half circle from (0,0) to
// (2,0), U is (1,0) and the midpoint (1,1) gives V as (0.707,0.707), so a plane is found. A single
// straight segment has no such V and answers 0. Only success writes the cache.
int Planarity(ZOVBaseUnknown* iElement) {
  ZOVBody_var body = ZOVPrtProfileBase::FirstBodyOfGuarded(iElement);
  if (!body) return 0;
  double r = ZOVToleranceServices(body->GetFactory()).GetTolerance();
  ZOVListPtrZOVCell vertices, edges;
  body->GetAllCells(vertices, 0);
  body->GetAllCells(edges, 1);
  int nv = vertices.Size(), ne = edges.Size();

  ZOVMathVector U, V;
  ZOVMathPoint P0;
  int usedVertices = 0;
  // A vector no longer than the tolerance keeps its length, so the later Norm tests still see it
  // as not found and the next vertex can replace it.
  auto unitIfLong = [r](ZOVMathVector& v) {
    double len = v.Norm();
    if (len > r) v = v / len;
  };
  for (int i = 1; i <= nv && (U ^ V).Norm() <= 0.001; ++i) {
    auto* vertex = dynamic_cast<ZOVVertex*>(vertices[i]);
    usedVertices = i;
    ZOVMathPoint P;
    if (FAILED(ZOVLudUtilitiesBody::GetMathPointFromVertex(vertex, P))) continue;
    if (i == 1) {
      P0 = P;
    } else if (U.Norm() <= r) {
      U = P - P0;
      unitIfLong(U);
    } else {
      V = P - P0;
      unitIfLong(V);
    }
  }
  int usedEdges = 0;
  if ((U ^ V).Norm() <= r) {
    // Without two distinct vertices there is no first direction, and edge points alone are not
    // used to find one.
    if (U.Norm() <= r) return 0;
    for (int j = 1; j <= ne && (U ^ V).Norm() <= 0.001; ++j) {
      usedEdges = j;
      ZOVMathPoint p;
      auto* edge = dynamic_cast<ZOVEdge*>(edges[j]);
      if (!edge || !EdgePoint(edge, p)) continue;
      V = p - P0;
      unitIfLong(V);
    }
  }
  ZOVMathVector N = U ^ V;
  if (N.Norm() <= r) return 0;
  // Starts after the last vertex used to find the directions; those before it need no second test.
  for (int i = usedVertices + 1; i <= nv; ++i)
    if (auto* vertex = dynamic_cast<ZOVVertex*>(vertices[i]))
      if (!InPlane(vertex->GetMathPoint(), P0, N, r)) return 0;
  for (int j = usedEdges + 1; j <= ne; ++j) {
    ZOVMathPoint p;
    auto* edge = dynamic_cast<ZOVEdge*>(edges[j]);
    if (edge && EdgePoint(edge, p) && !InPlane(p, P0, N, r)) return 0;
  }
  // With a single edge the midpoint may have served to build the plane and then proves nothing, so
  // the points at a quarter and three quarters of the edge are tested as well.
  if (ne == 1)
    if (auto* edge = dynamic_cast<ZOVEdge*>(edges[1]))
      if (ZOVCurve* curve = edge->GetCurve()) {
        ZOVCrvParam start, end;
        edge->GetVerticesParams(start, end);
        for (double ratio : {0.25, 0.75}) {
          ZOVCrvParam t;
          t.SetParam(ratio, start, end);
          if (!InPlane(curve->EvalPoint(t), P0, N, r)) return 0;
        }
      }
  PlaneCache& cache = Cache();
  cache.element = iElement;
  cache.stamp = ZOVPrtMonoDimPlanarResult::StampOf(iElement);
  cache.origin = P0;
  cache.normal = N;
  return 1;
}

// Referencing profiles of the element, in order.
void ReferencingProfiles(ZOVBaseUnknown* iElement, ZOVListValZOVBaseUnknown_var& oProfiles) {
  ZOVISpecObject_var spec(iElement);
  if (!spec) return;
  // The list is owned here and freed on return; its entries are copied to oProfiles first.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(spec->InverseAttrLink("ZOVIPrtProfile", nullptr));
  if (list)
    for (int i = 1; i <= list->Size(); ++i) oProfiles.Append((*list)[i]);
}

// A new plane feature through iOrigin along the directions, given to the profile as its support.
void GiveSupport(ZOVBaseUnknown* iElement, const ZOVIPrtProfile_var& iProfile, const ZOVMathPoint& iOrigin,
                 const ZOVMathVector& iFirst, const ZOVMathVector& iSecond) {
  // The plane feature is made in the container of the element, not of the profile. If any step
  // fails, the profile keeps the support it had.
  ZOVISpecObject_var spec(iElement);
  if (!spec || !iProfile) return;
  ZOVILudFactory_var factory(spec->GetFeatContainer().get());
  if (!factory) return;
  ZOVISpecObject_var plane;
  if (FAILED(factory->CreatePlane(iOrigin, iFirst, iSecond, plane)) || !plane) return;
  iProfile->SetSupport(plane);
}

// Removes a body or surface from its factory (when it is still there).
void RemoveFromFactory(ZOVGeometry* iObject) {
  if (!iObject) return;
  ZOVGeoFactory* factory = iObject->GetFactory();
  if (factory && factory->Contains(iObject)) factory->Remove(iObject, 1);
}

}  // namespace

// --- preconditions ---

int ZOVPrtMonoDimPlanarResultPreCond(ZOVBaseUnknown* iElement, const IID& iInterface) {
  // Tests run from cheap to costly: a sketch output is accepted at once, then an element whose
  // plane is cached for its current stamp, and only then is the geometry examined.
  if (!iElement || !(iInterface == ZOVIPrtMonoDimPlanarResult::ClassId())) return 0;
  ZOVBaseUnknown* element = BaseOf(iElement);
  if (ZOVI2DOutput_var(element)) return 1;
  if (CacheHolds(element, ZOVPrtMonoDimPlanarResult::StampOf(element))) return 1;
  try {
    return Planarity(element);
  } catch (ZOVError* e) {
    // An error raised by the geometry counts as not planar.
    e->Flush();
  }
  return 0;
}

int ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(ZOVBaseUnknown* iElement, const IID& iInterface) {
  // Elements that do not answer ZOVIMfMonoDimResult are refused before any geometry is examined.
  if (!iElement || !ZOVIMfMonoDimResult_var(iElement)) return 0;
  return ZOVPrtMonoDimPlanarResultPreCond(iElement, iInterface);
}

int ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(ZOVBaseUnknown* iElement) {
  return ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(iElement, ZOVIPrtMonoDimPlanarResult::ClassId());
}

// --- the planar result ---

ZOVPrtMonoDimPlanarResult::ZOVPrtMonoDimPlanarResult() = default;

// The body and the plane surface live in the geometry factory, so they have to be removed from it
// explicitly.
ZOVPrtMonoDimPlanarResult::~ZOVPrtMonoDimPlanarResult() { Drop(); }

ZOVBaseUnknown* ZOVPrtMonoDimPlanarResult::Element() { return BaseOf(GetImpl()); }

long long ZOVPrtMonoDimPlanarResult::StampOf(ZOVBaseUnknown* iElement) {
  ZOVSpecObject* native = ZOVSpecObject::NativeOf(BaseOf(iElement));
  // An element without a native object has stamp 0 each time, so a result computed for it keeps
  // counting as up to date.
  return native ? (long long)native->GetChangeStamp() : 0;
}

void ZOVPrtMonoDimPlanarResult::Drop() {
  // The result body is removed before the plane surface it was laid on. After a first call there
  // is no body left, so a second one only resets empty members.
  if (_resultBody) {
    RemoveFromFactory(_resultBody.get());
    _resultBody = nullptr;
    _journal.reset();
    RemoveFromFactory(_planeSurface.get());
    _plane.reset();
  }
  _planeSurface = nullptr;
  _journal.reset();
  _plane.reset();
  _stamp = 0;
}

HRESULT ZOVPrtMonoDimPlanarResult::ClearResult() {
  Drop();
  return S_OK;
}

HRESULT ZOVPrtMonoDimPlanarResult::ComputeResult() {
  ZOVBaseUnknown* element = Element();
  if (ZOVI2DOutput_var(element)) return S_OK;
  ZOVRoxJournalList* journal = nullptr;
  ZOVListValZOVBaseUnknown_var profiles;
  ReferencingProfiles(element, profiles);
  // The first journal found through the father of a referencing profile ends the search. Finding
  // one forces Compute to rebuild; finding none lets it reuse a result that is up to date.
  for (int i = 1; i <= profiles.Size() && !journal; ++i) {
    ZOVISpecObject_var profile(profiles[i].get());
    ZOVISpecObject_var father = profile ? profile->GetFather() : ZOVISpecObject_var();
    if (father) journal = ZOVPrtProfileBase::OwnerJournal(father.get(), false);
  }
  return Compute(journal) ? S_OK : E_FAIL;
}

namespace {

// Gives the profiles that use the element the plane as support when they have none; for a
// recomputation, a support facing the other way reverses the normal (a profile whose support is
// another plane gets the plane with its directions exchanged).
void GiveSupports(ZOVBaseUnknown* iElement, const ZOVMathPlane& iPlane, bool iUnchanged, double iDistanceTol,
                  ZOVMathVector& ioNormal) {
  ZOVMathPoint P0 = iPlane.GetOrigin();
  ZOVMathDirection first, second;
  iPlane.GetDirections(first, second);
  ZOVListValZOVBaseUnknown_var profiles;
  ReferencingProfiles(iElement, profiles);
  bool swapped = false;  // once a replaced support faced the other way, for every later profile too
  for (int i = 1; i <= profiles.Size(); ++i) {
    ZOVIPrtProfile_var profile(profiles[i].get());
    if (!profile) continue;
    ZOVISpecObject_var support;
    profile->GetSupport(support);
    // When the stored result is kept, its normal must stay as it is, so existing supports are not
    // compared and only missing ones are supplied.
    if (iUnchanged) {
      if (!support) GiveSupport(iElement, profile, P0, first, second);
      continue;
    }
    if (support) {
      ZOVPlane_var supportPlane = ZOVPrtGetElementPlane(support.get());
      if (!supportPlane) continue;
      ZOVMathPoint O;
      ZOVMathDirection M;
      supportPlane->GetOriginAndNormal(O, M);
      ZOVMathDirection unitN(ioNormal);
      double facing = M * unitN;
      // Same plane, possibly facing the other way: the support is kept and the normal follows it.
      // With M = (0,0,1) and unitN = (0,0,-1) the cross product is 0 and facing is -1, so the
      // normal is reversed. The reversed normal is also the one compared with the next profile's
      // support.
      if (iPlane.DistanceTo(O) <= iDistanceTol && (M ^ unitN).Norm() < 0.001) {
        if (facing < -0.001) ioNormal = -ioNormal;
        continue;
      }
      if (facing < -0.001) {
        ioNormal = -ioNormal;
        swapped = true;
      }
    }
    // Exchanging the two directions turns the new plane over, since second ^ first is the opposite
    // of first ^ second.
    if (swapped)
      GiveSupport(iElement, profile, P0, second, first);
    else
      GiveSupport(iElement, profile, P0, first, second);
  }
}

// A skin of the whole surface; null when the operator fails.
ZOVBody_var SkinOf(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVPlane* iSurface) {
  ZOVSurLimits limits;
  iSurface->GetLimits(limits);
  std::unique_ptr<ZOVTopSurfaceSkin> op(ZOVCreateTopSkin(iFactory, iTopData, iSurface, limits));
  if (!op) return ZOVBody_var();
  try {
    op->Run();
    return op->GetResult();
  } catch (ZOVError* e) {
    // A thrown error ends as null, just like a missing operator, so the caller has one case to
    // handle.
    e->Flush();
  }
  return ZOVBody_var();
}

// Each domain of the body, alone in a body of its kind, laid down on the skin; the pieces' domains taken
// by one body of the kind of the first domain. A failing run clears what the earlier domains gave.
// Null when no domain lies on it (nothing is left in the factory then).
ZOVBody_var LaidDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin) {
  if (iBody->GetNbDomains() == 0) return ZOVBody_var();
  ZOVBody* result = ZOVVebbTopTools::CreateBodyWithTheSameTypeOf(iFactory, iBody->GetDomain(1));
  if (!result) return ZOVBody_var();
  ZOVListPtrZOVBody laid;
  bool any = false;
  for (int d = 1; d <= iBody->GetNbDomains(); ++d) {
    ZOVBody* single = ZOVVebbTopTools::CreateBodyWithTheSameTypeOf(iFactory, iBody->GetDomain(d));
    if (!single) continue;
    // Collects the temporary bodies, these single ones and the pieces made from them, for removal
    // at the end.
    laid.Append(single);
    single->AddDomain(iBody->GetDomain(d));
    std::unique_ptr<ZOVTopLayDown> op(ZOVCreateTopLayDown(iFactory, iTopData, single, iSkin));
    if (!op) continue;
    try {
      op->Run();
    } catch (ZOVError* e) {
      e->Flush();
      any = false;
    }
    int diagnostic = op->GetDiagnostic();
    ZOVBody* piece = op->GetResult();
    // A domain contributes only with one of these two diagnostics and a piece to show; a domain
    // without them does not end the loop.
    if ((diagnostic == 302 || diagnostic == 303) && piece) {
      laid.Append(piece);
      for (int k = 1; k <= piece->GetNbDomains(); ++k) result->AddDomain(piece->GetDomain(k));
      any = true;
    }
  }
  ZOVBody_var kept(any ? result : nullptr);
  if (!any) RemoveFromFactory(result);
  // Runs last because the result has to take over the domains of the pieces before the pieces are
  // removed.
  for (ZOVBody* b : laid) RemoveFromFactory(b);
  return kept;
}

}  // namespace

// Returns 1 when the stored plane and body can be used. They are reused if the stamp is unchanged
// and no journal is passed; the journal serves only to supply a configuration and to force the
// rebuild. A rebuild that fails returns 0 before Drop is reached, so the earlier members are still
// in place.
int ZOVPrtMonoDimPlanarResult::Compute(ZOVRoxJournalList* iJournal) {
  ZOVBaseUnknown* element = Element();
  long long s = StampOf(element);
  bool unchanged = _resultBody && s == _stamp && !iJournal;

  ZOVBody_var body = ZOVPrtProfileBase::FirstBodyOfGuarded(element);
  // An up-to-date result still answers 1 when the element's body cannot be obtained at the moment.
  if (!body) return unchanged ? 1 : 0;
  ZOVGeoFactory* factory = body->GetFactory();
  if (!factory) return unchanged ? 1 : 0;
  ZOVToleranceServices tolerances(factory);
  double directionTol = tolerances.GetToleranceForMathDirectionsNorms();
  double distanceTol = tolerances.GetToleranceForDistances(2);

  // The plane of the element.
  ZOVMathPoint P0;
  ZOVMathVector N;
  if (CacheHolds(element, s)) {
    P0 = Cache().origin;
    N = Cache().normal;
  }
  // With no cached plane, N still has no length and the precondition is run for its side effect of
  // filling the cache. The cache is checked again because the precondition also accepts sketch
  // outputs, for which it stores nothing.
  if (N.Norm() <= directionTol && ZOVPrtMonoDimPlanarResultPreCond(element, ZOVIPrtMonoDimPlanarResult::ClassId()) &&
      CacheHolds(element, s)) {
    P0 = Cache().origin;
    N = Cache().normal;
  }
  if (N.Norm() <= directionTol) return unchanged ? 1 : 0;
  // N may come back reversed to agree with an existing support, so the plane of the result is
  // built only after this call.
  GiveSupports(element, ZOVMathPlane(P0, N), unchanged, distanceTol, N);
  if (unchanged) return 1;

  // Recompute: the element's wires laid down on a skin of the plane.
  std::unique_ptr<ZOVMathPlane> newPlane(new ZOVMathPlane(P0, N));
  ZOVSoftwareConfiguration* configuration = iJournal ? iJournal->GetConfiguration() : nullptr;
  // The holder takes over one reference: a configuration borrowed from the journal needs an extra
  // one, a new one brings its own.
  if (configuration)
    configuration->AddRef();
  else
    configuration = new ZOVSoftwareConfiguration();
  // Declared before topData so that it is destroyed after it, as topData is built on the
  // configuration.
  ZOVPrtConfigurationHolder configurationHolder;
  configurationHolder.Adopt(configuration);
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(configuration, nullptr));

  ZOVPlane_var surface(factory->CreatePlane(*newPlane));
  if (!surface) return 0;
  ZOVBody_var skin = SkinOf(factory, topData.get(), surface.get());
  if (!skin) {
    RemoveFromFactory(surface.get());
    return 0;
  }
  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(configuration, nullptr));
  // Attached only now, so that the journal records the laying down and not the making of the skin.
  topData->SetJournal(journal.get());
  ZOVBody_var result = LaidDown(factory, topData.get(), body.get(), skin.get());
  // Detached before the journal is moved to the member or destroyed, so that topData keeps no
  // pointer to it.
  topData->SetJournal(nullptr);
  RemoveFromFactory(skin.get());
  if (!result) {
    RemoveFromFactory(surface.get());
    return 0;
  }
  // Has to come after the last failing return, to keep the old result until a new one exists, and
  // before the assignments, or it would remove the new body.
  Drop();
  _planeSurface = surface;
  _plane = std::move(newPlane);
  _journal = std::move(journal);
  _stamp = s;
  _resultBody = result;
  return 1;
}

// Callers hand the filled list to ReleaseAll once they are done with the wires.
void ZOVPrtMonoDimPlanarResult::GetWires(ZOVListPtrZOVDomain& oWires) {
  ZOVBody_var body;
  GetResultBody(body, nullptr);
  ZOVPrtProfileBase::AppendWiresOf(body, oWires);
}

int ZOVPrtMonoDimPlanarResult::GetNbContours() {
  ZOVListPtrZOVDomain wires;
  GetWires(wires);
  int n = wires.Size();
  ZOVPrtProfileBase::ReleaseAll(wires);
  return n;
}

// The return code is S_OK even when no contour was made, so callers test oContour.
HRESULT ZOVPrtMonoDimPlanarResult::GetContour(int iIndex, ZOVIPrtContour_var& oContour) {
  ZOVListPtrZOVDomain wires;
  GetWires(wires);
  ZOVPrtProfileBase::ContourOfWires(nullptr, wires, iIndex, oContour);
  ZOVPrtProfileBase::ReleaseAll(wires);
  return S_OK;
}

HRESULT ZOVPrtMonoDimPlanarResult::GetPlane(ZOVPlane_var& oPlane) {
  oPlane = nullptr;
  ZOVBaseUnknown* element = Element();
  if (ZOVI2DOutput_var(element)) {
    if (ZOVIPrtSketch_var sketch = SketchOfOutput(element)) sketch->GetPlane(oPlane);
    return S_OK;
  }
  // When no plane can be computed, oPlane stays null and the call still returns S_OK.
  if (Compute(nullptr)) oPlane = _planeSurface;
  return S_OK;
}

// Returns 0 on every path and leaves oPlane as it was when there is no plane to give.
int ZOVPrtMonoDimPlanarResult::GetMathPlane(ZOVMathPlane& oPlane) {
  ZOVBaseUnknown* element = Element();
  if (ZOVI2DOutput_var(element)) {
    if (ZOVIPrtSketch_var sketch = SketchOfOutput(element)) sketch->GetMathPlane(oPlane);
    return 0;
  }
  if (Compute(nullptr) && _plane) oPlane = *_plane;
  return 0;
}

HRESULT ZOVPrtMonoDimPlanarResult::GetResultBody(ZOVBody_var& oBody, ZOVRoxJournalList* ioJournal) {
  oBody = nullptr;
  ZOVBaseUnknown* element = Element();
  if (ZOVI2DOutput_var(element)) {
    oBody = ZOVPrtProfileBase::FirstBodyOfGuarded(element);
    return S_OK;
  }
  if (Compute(nullptr)) {
    oBody = _resultBody;
    // The journal dates from the last rebuild, even if the body was reused just now. GetWires
    // passes null and so leaves it where it is.
    if (ioJournal && _journal) _journal->Transfer(ioJournal, 1);
  }
  return S_OK;
}

HRESULT ZOVPrtMonoDimPlanarResult::ChangeShowState(int iShow) {
  ZOVBaseUnknown* element = Element();
  ZOVIGraphicProperties_var graphic(element);
  if (!graphic) return S_OK;
  int state = graphic->GetShowState();
  int wanted = iShow ? 1 : 0;
  // Stopping here keeps a call that changes nothing from sending a notification.
  if (state == wanted) return S_OK;
  graphic->SetShowState(wanted);
  // The notification code is the reverse of the state: 0 when the element is shown, 1 when it is
  // hidden.
  if (ZOVIMMNotifier_var notifier = ZOVIMMNotifier_var(element)) notifier->SendNotification(wanted ? 0 : 1);
  return S_OK;
}

// --- contour checks ---

namespace {

using ContourFacts = ZOVPrtMonoDimPlanarResult::ContourFacts;

// Closure and edge count of contour i of the planar result (a missing contour: open, no edge).
template <class Result>
ContourFacts FactsOf(Result* iResult, int iIndex) {
  // Being a template lets the checks run on the interface of another element and, in
  // CheckContours, directly on this object.
  ContourFacts facts;
  ZOVIPrtContour_var contour;
  iResult->GetContour(iIndex, contour);
  if (!contour) return facts;
  facts.closed = contour->IsClosed();
  facts.edges = ZOVPrtProfileBase::EdgeCountOf(contour);
  return facts;
}

// Contours 1 to iCount of the result, in order: an open one among several answers iManyOpenId, a
// single open one iSingleOpenId (0: accepted), one without edges 0x20001. 1 when all pass.
template <class Result>
int CheckEachContour(Result* iResult, int iCount, int iManyOpenId, int iSingleOpenId, int& oErrorId) {
  for (int i = 1; i <= iCount; ++i) {
    ContourFacts facts = FactsOf(iResult, i);
    // Openness is tested before the edge count, so a missing contour among several is reported as
    // open. With three contours of which the second is open, the answer is iManyOpenId and the
    // third is not looked at.
    if (!facts.closed && iCount > 1) {
      oErrorId = iManyOpenId;
      return 0;
    }
    if (!facts.closed && iCount == 1 && iSingleOpenId) {
      oErrorId = iSingleOpenId;
      return 0;
    }
    // A single missing contour gets here when iSingleOpenId is 0, and is then refused for having
    // no edge.
    if (facts.edges == 0) {
      oErrorId = 0x20001;
      return 0;
    }
  }
  return 1;
}

}  // namespace

int ZOVPrtMonoDimPlanarResult::OpenResult(ZOVBaseUnknown* iElement, ZOVIPrtMonoDimPlanarResult_var& oResult,
                                          int& oErrorId) {
  oErrorId = 0;
  oResult = ZOVIPrtMonoDimPlanarResult_var(BaseOf(iElement));
  // A count of 0 covers both an element without the planar result interface and a result without
  // contours; oErrorId is set in either case.
  int n = oResult ? oResult->GetNbContours() : 0;
  if (n == 0) oErrorId = 0x20001;
  return n;
}

ZOVPrtMonoDimPlanarResult::ContourFacts ZOVPrtMonoDimPlanarResult::FactsOfContour(ZOVIPrtMonoDimPlanarResult* iResult,
                                                                                  int iIndex) {
  return FactsOf(iResult, iIndex);
}

int ZOVPrtMonoDimPlanarResult::CheckContoursInOrder(ZOVIPrtMonoDimPlanarResult* iResult, int iCount, int iManyOpenId,
                                                    int iSingleOpenId, int& oErrorId) {
  return CheckEachContour(iResult, iCount, iManyOpenId, iSingleOpenId, oErrorId);
}

// The first argument is ignored. One open contour is accepted, while an open one among several
// gives the same code as a result without contours.
int ZOVPrtMonoDimPlanarResult::CheckContours(int, int& oErrorId) {
  oErrorId = 0;
  int n = GetNbContours();
  if (n == 0) {
    oErrorId = 0x20001;
    return 0;
  }
  return CheckEachContour(this, n, 0x20001, 0, oErrorId);
}

int ZOVPrtMonoDimPlanarResult::CheckPrismContours(ZOVBaseUnknown* iElement, int iOpenRefused, int& oErrorId) {
  ZOVIPrtMonoDimPlanarResult_var result;
  int n = OpenResult(iElement, result, oErrorId);
  // OpenResult has already set oErrorId.
  if (n == 0) return 0;
  // Several contours must all be closed; a single open one is refused only if iOpenRefused is set.
  return CheckEachContour(result.get(), n, 0x20004, iOpenRefused ? 0x20002 : 0, oErrorId);
}
