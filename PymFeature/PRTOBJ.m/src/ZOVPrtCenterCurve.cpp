/*
 * Holds the curve of a center-curve feature in one attribute and keeps its display in step.
 * SetCenterCurve detaches and shows the former curve, then hides the new one while it is in use;
 * for sketches it also redraws the fathers and may change the aggregation. The getters read the
 * same attribute and derive a plane or a body from it. CheckCenterCurve builds on the body getter
 * and accepts a body with a single wire and no isolated point.
 */
#include "ZOVPrtCenterCurve.h"

#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfMonoDimResult.h"
#include "ZOVIPrtAggregationServices.h"
#include "ZOVIPrtSketch.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtModifyCenterCurveNotification.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVPrtSwitches.h"

// "CenterCurve" is the center curve's type; the part's catalog instantiates it as "CenterCrv".
ZOVImplementClass(ZOVPrtCenterCurve, BOAImplementation, ZOVIPrtCenterCurve, "CenterCurve");
ZOVImplementBOA(ZOVIPrtCenterCurve, ZOVPrtCenterCurve);

namespace {

void Redraw(ZOVBaseUnknown* iFeature) {
  if (ZOVIRedrawEvent_var redraw = ZOVIRedrawEvent_var(iFeature)) redraw->Redraw();
}

// Shows (1) or hides (0) a wireframe element and tells its viewers.
void ShowWireframe(ZOVBaseUnknown* iElement, int iShow) {
  // Other kinds of object pass through untouched, so callers need not test the type first.
  if (!ZOVIMfMonoDimResult_var(iElement)) return;
  ZOVIGraphicProperties_var graphic(iElement);
  ZOVIMMNotifier_var notifier(iElement);
  if (!graphic || !notifier) return;
  graphic->SetShowState(iShow);
  notifier->SendNotification(iShow ? 0 : 1);
}

// Position code of an aggregation under a feature: -2 under a sweep, else -1.
int AggregationCode(ZOVBaseUnknown* iTarget) { return ZOVPrtAnswers(iTarget, "ZOVISweep") ? -2 : -1; }

// The part's aggregation services (null when none is registered).
ZOVIPrtAggregationServices_var AggregationServices() {
  ZOVIPrtAggregationServices_var services;
  ZOVIPrtAggregationServices* raw = nullptr;
  if (SUCCEEDED(ZOVCreateZOVIPrtAggregationServices(&raw)) && raw) services.Attach(raw);
  return services;
}

bool IsBRep(ZOVBaseUnknown* iObject) { return iObject && ZOVIMfBRep_var(iObject); }

}  // namespace

ZOVPrtCenterCurve::ZOVPrtCenterCurve() = default;
ZOVPrtCenterCurve::~ZOVPrtCenterCurve() = default;

// The old curve is wholly let go before the new one is treated. That order matters when the same
// curve is set again: it is shown, then hidden, and so ends hidden as a curve in use should be.
HRESULT ZOVPrtCenterCurve::SetCenterCurve(const ZOVISpecObject_var& iCurve) {
  ZOVISpecObject_var self(GetImpl());
  ZOVISpecAttrAccess_var access(GetImpl());
  ZOVIDescendants_var descendants(GetImpl());
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCenterCurveItem(access);

  // The previous curve leaves the attribute (and the children, for a B-rep reference).
  ZOVISpecObject_var previous;
  // The old value must be read before it is unset, since the steps below still need it to show the
  // curve again.
  if (access->HasAttribute(key) && access->TestAttributeValue(key)) {
    previous = access->GetSpecObject(key);
    access->UnsetAttributeValue(key);
    // The position test keeps RemoveChild from being called for a reference that is not among the
    // children.
    if (previous && IsBRep(previous.get()) && descendants && descendants->GetPosition(previous.get()))
      descendants->RemoveChild(previous.get());
  }
  if (iCurve) {
    access->SetSpecObject(key, iCurve.get(), 0, 0);
    if (IsBRep(iCurve.get()) && descendants) descendants->AddChild(iCurve.get());
  }

  bool previousIsSketch = previous && ZOVISketch_var(previous.get());
  bool newIsSketch = iCurve && ZOVISketch_var(iCurve.get());
  ZOVIPrtAggregationServices_var services;
  // Stays null when the switch is off or no sketch is involved, and each use below tests it, so
  // the aggregation steps then drop out.
  if (ZOVPrtSwitch(ZOVSwitch_sketch_agreg_sol3) && (previousIsSketch || newIsSketch)) services = AggregationServices();

  // The previous curve is shown again.
  if (previous) ShowWireframe(previous.get(), 1);
  if (previousIsSketch) {
    if (ZOVIPrtSketch_var sketch = ZOVIPrtSketch_var(previous.get())) sketch->ShowSketch(1);
    ZOVISpecObject_var father = previous->GetFather();
    if (father) {
      Redraw(father.get());
      // The old sketch goes back under its own father, and only when that father is in a hybrid
      // body.
      if (services && services->IsInHybridBody(father) == S_OK)
        services->ChangeAggregation(previous, father, AggregationCode(father.get()));
    }
  }

  // The new curve is hidden while it serves.
  if (iCurve) ShowWireframe(iCurve.get(), 0);
  ZOVISpecObject_var father = self ? self->GetFather() : ZOVISpecObject_var();
  if (newIsSketch) {
    if (ZOVIPrtSketch_var sketch = ZOVIPrtSketch_var(iCurve.get())) {
      // The sketch is brought up to date for its use as a profile before it is hidden and redrawn.
      sketch->UpdateForProfile();
      sketch->ShowSketch(0);
    }
    Redraw(iCurve.get());
    if (father && services && services->IsInHybridBody(father) == S_OK) {
      ZOVISpecObject_var sketch = iCurve;
      // A sketch reported to be in neither set keeps its place; any other moves under the father
      // of this feature.
      if (services->IsInNeitherSet(sketch) != S_OK)
        services->ChangeAggregation(sketch, father, AggregationCode(father.get()));
    }
  }
  // The father is redrawn once more here because the sketch steps above may have changed what is
  // shown under it.
  if ((previousIsSketch || newIsSketch) && father) Redraw(father.get());

  ZOVPrtNotify<ZOVPrtModifyCenterCurveNotification>(GetImpl());
  return S_OK;
}

// Returns S_OK even when there is no curve, so callers must test oCurve and not the result.
HRESULT ZOVPrtCenterCurve::GetCenterCurve(ZOVISpecObject_var& oCurve) {
  oCurve = nullptr;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return S_OK;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCenterCurveItem(access);
  if (access->HasAttribute(key) && access->TestAttributeValue(key)) oCurve = access->GetSpecObject(key);
  return S_OK;
}

// Only a sketch yields a plane; for other curves oGeometry stays null and the result is still
// S_OK.
HRESULT ZOVPrtCenterCurve::GetCenterCurvePlane(ZOVGeometry_var& oGeometry) {
  oGeometry = nullptr;
  ZOVISpecObject_var curve;
  GetCenterCurve(curve);
  if (!curve) return S_OK;
  if (ZOVIPrtSketch_var sketch = ZOVIPrtSketch_var(curve.get())) {
    ZOVPlane_var plane;
    sketch->GetPlane(plane);
    oGeometry = ZOVGeometry_var(plane.get());
  }
  return S_OK;
}

HRESULT ZOVPrtCenterCurve::GetCenterCurveBody(ZOVBody_var& oBody) {
  oBody = nullptr;
  ZOVISpecObject_var curve;
  GetCenterCurve(curve);
  if (curve) oBody = ZOVPrtProfileBase::FirstBodyOfGuarded(curve.get());
  return S_OK;
}

// Returns 1 for a valid curve and 0 with an error id otherwise. One wire of three edges passes;
// two wires give 0x20001; one wire and a point give 0x20006.
int ZOVPrtCenterCurve::CheckCenterCurve(int, int& oErrorId) {
  oErrorId = 0;
  ZOVBody_var body;
  try {
    // An error while fetching the body is treated like a missing body and ends in 0x20001 below.
    GetCenterCurveBody(body);
  } catch (ZOVError* e) {
    e->Flush();
    body = nullptr;
  }
  int n = body ? body->GetNbDomains() : 0;
  if (n == 0) {
    oErrorId = 0x20001;
    return 0;
  }
  int wires = 0, points = 0, edges = 0;
  for (int i = 1; i <= n; ++i) {
    ZOVDomain* domain = body->GetDomain(i);
    if (auto* wire = dynamic_cast<ZOVWire*>(domain)) {
      ++wires;
      // Holds the count of the last wire met, which is enough because it is read only when there
      // is exactly one wire.
      edges = wire->GetNbEdges();
    } else if (dynamic_cast<ZOVVertexInVolume*>(domain)) {
      ++points;
    }
  }
  // Tested before the wires, so an isolated point decides the error id even when the wire count is
  // wrong too.
  if (points) {
    oErrorId = 0x20006;
    return 0;
  }
  if (wires == 1 && edges >= 1) return 1;
  oErrorId = 0x20001;
  return 0;
}
