/*
 * Edits the element list and the support of a profile and keeps the surrounding features in step.
 * Adding an element writes the list first, then hides the element or makes it a child according to
 * its kind; removal takes it off the list and AfterRemoval undoes those effects. Edits of the list
 * end with a redraw where a father exists and a modification notification. The two shell hooks
 * prepare and clear planar results around the body construction of the base class.
 */
#include "ZOVPrtProfile.h"

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAggregationServices.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVIPrtSketch.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtModifyProfileNotification.h"
#include "ZOVPrtSwitches.h"

ZOVImplementClass(ZOVPrtProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtProfile, ZOVPrtProfile);

namespace {

void Redraw(ZOVBaseUnknown* iFeature) {
  if (ZOVIRedrawEvent_var redraw = ZOVIRedrawEvent_var(iFeature)) redraw->Redraw();
}

// Position code of an aggregation under a feature: -2 under a sweep or a solid combine, else -1.
int AggregationCode(ZOVBaseUnknown* iTarget) {
  return ZOVPrtAnswers(iTarget, "ZOVISweep") || ZOVPrtAnswers(iTarget, "ZOVISolidCombine") ? -2 : -1;
}

// With the switch sketch_agreg_sol3: the sketch goes under (or back out of) the target feature when
// the services accept the target and, for an aggregation, the sketch lies in a body of the part.
void ChangeSketchAggregation(ZOVISpecObject_var iSketch, ZOVISpecObject_var iTarget, bool iCheckSketchPlace) {
  if (!ZOVPrtSwitch(ZOVSwitch_sketch_agreg_sol3) || !iSketch || !iTarget) return;
  ZOVIPrtAggregationServices* raw = nullptr;
  if (FAILED(ZOVCreateZOVIPrtAggregationServices(&raw)) || !raw) return;
  ZOVIPrtAggregationServices_var services;
  services.Attach(raw);
  if (services->IsInHybridBody(iTarget) != S_OK) return;
  if (iCheckSketchPlace && services->IsInNeitherSet(iSketch) == S_OK) return;
  services->ChangeAggregation(iSketch, iTarget, AggregationCode(iTarget));
}

void Aggregate(ZOVBaseUnknown* iProfile, const ZOVISpecObject_var& iChild) {
  if (ZOVIDescendants_var d = ZOVIDescendants_var(iProfile)) d->AddChild(iChild);
}

// A zero position means the object is not a child of the profile, so the call does nothing for
// elements that were never aggregated.
void Disaggregate(ZOVBaseUnknown* iProfile, const ZOVISpecObject_var& iChild) {
  if (ZOVIDescendants_var d = ZOVIDescendants_var(iProfile))
    if (d->GetPosition(iChild)) d->RemoveChild(iChild);
}

}  // namespace

ZOVPrtProfile::ZOVPrtProfile() = default;
ZOVPrtProfile::~ZOVPrtProfile() = default;

int ZOVPrtProfile::GetNbElements() { return ElementCount(); }

// Positions start at 1. A position outside the list still returns S_OK with a null element, so
// callers must test oElement and not the result code.
HRESULT ZOVPrtProfile::GetElement(int iPosition, ZOVISpecObject_var& oElement) {
  oElement = nullptr;
  if (iPosition >= 1 && iPosition <= ElementCount()) oElement = Element(iPosition);
  return S_OK;
}

HRESULT ZOVPrtProfile::GetSupport(ZOVISpecObject_var& oSupport) {
  ZOVISpecAttrAccess_var access = Access();
  oSupport = access ? access->GetSpecObject(ZOVKeySetPym::GetKeyProfileSupport(access)) : ZOVISpecObject_var();
  return S_OK;
}

HRESULT ZOVPrtProfile::SetSupport(const ZOVISpecObject_var& iSupport) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyProfileSupport(access);
  ZOVISpecObject_var old;
  // The old support is read before the key is overwritten, otherwise it could no longer be taken
  // out of the children. Setting the same object again removes it and adds it back, so it does not
  // become a child twice.
  GetSupport(old);
  if (old) Disaggregate(GetImpl(), old);
  if (iSupport) {
    access->SetSpecObject(key, iSupport, 0);
    Aggregate(GetImpl(), iSupport);
  }
  return S_OK;
}

// Common end of AddElement and RemoveElement. The removals by position redraw the father
// themselves and send only the notification.
void ZOVPrtProfile::EndOfEdit() {
  ZOVISpecObject_var profile = Profile();
  if (ZOVISpecObject_var father = profile->GetFather()) Redraw(father);
  ZOVPrtNotify<ZOVPrtModifyProfileNotification>(profile);
}

HRESULT ZOVPrtProfile::AddElement(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  access->SetSpecObject(ZOVKeySetPym::GetKeyProfileProfileList(access), iElement, 0);
  ZOVISpecObject_var father = Profile()->GetFather();
  // The planar result test comes first, so such an element is only hidden and is never handled as
  // a sketch, edge or face below.
  if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(iElement.get())) {
    planar->ChangeShowState(0);
  } else if (iElement) {
    ZOVISpecObject_var sketch;
    if (ZOVISketch_var(iElement.get())) {
      sketch = iElement;
      if (ZOVIPrtSketch_var s = ZOVIPrtSketch_var(sketch.get())) {
        s->UpdateForProfile();
        s->ShowSketch(0);
      }
      // The sketch is hidden and updated before it may move under the father. The true argument
      // makes the move depend on where the sketch lies now; AfterRemoval passes false.
      ChangeSketchAggregation(sketch, father, true);
    } else if (ZOVIMfWireRedge_var edge = ZOVIMfWireRedge_var(iElement.get())) {
      Aggregate(GetImpl(), iElement);
      // The edge becomes a child of the profile, but its sketch does not: the sketch is only
      // remembered so that it gets redrawn below.
      ZOVISpecObject_var carrier = edge->GetSelectingFeature();
      if (ZOVISketch_var(carrier.get())) sketch = carrier;
    } else if (ZOVIMfRsur_var(iElement.get()) || ZOVIMfFsur_var(iElement.get())) {
      Aggregate(GetImpl(), iElement);
    }
    if (sketch) Redraw(sketch);
  }
  EndOfEdit();
  return S_OK;
}

// Expects the element to be off the list already, and reverses AddElement by kind: a boundary
// element leaves the children, a sketch is shown again and may move back, and a planar result is
// shown again and the profile's support is reset. iRedrawSketch is set only by RemoveElementAt.
void ZOVPrtProfile::AfterRemoval(const ZOVISpecObject_var& iElement, bool iRedrawSketch) {
  if (ZOVIMfBRep_var(iElement.get())) Disaggregate(GetImpl(), iElement);
  if (ZOVISketch_var(iElement.get())) {
    if (ZOVIPrtSketch_var s = ZOVIPrtSketch_var(iElement.get())) s->ShowSketch(1);
    if (iRedrawSketch) Redraw(iElement);
    ZOVISpecObject_var sketchFather = iElement->GetFather();
    if (sketchFather) Redraw(sketchFather);
    ChangeSketchAggregation(iElement, sketchFather, false);
  }
  if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(iElement.get())) {
    planar->ChangeShowState(1);
    SetSupport(NULL_var);
  }
}

HRESULT ZOVPrtProfile::RemoveElement(const ZOVISpecObject_var& iElement) {
  if (!iElement) return S_OK;
  ZOVISpecAttrAccess_var access = Access();
  access->RemoveValue(ZOVKeySetPym::GetKeyProfileProfileList(access), iElement);
  AfterRemoval(iElement, false);
  EndOfEdit();
  return S_OK;
}

HRESULT ZOVPrtProfile::RemoveElementAt(int iPosition) {
  if (iPosition >= 1 && iPosition <= ElementCount()) {
    // Kept in a variable before the removal, because afterwards this position belongs to the next
    // element and AfterRemoval still needs the removed one.
    ZOVISpecObject_var element = Element(iPosition);
    if (element) {
      ZOVISpecAttrAccess_var access = Access();
      access->RemovePosition(ZOVKeySetPym::GetKeyProfileProfileList(access), iPosition);
      AfterRemoval(element, true);
      if (ZOVISpecObject_var father = Profile()->GetFather()) Redraw(father);
    }
  }
  // Sent even when the position was out of range and nothing was removed.
  ZOVPrtNotify<ZOVPrtModifyProfileNotification>(Profile());
  return S_OK;
}

HRESULT ZOVPrtProfile::RemoveAllElements() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecObject_var father = Profile()->GetFather();
  // The count is taken once because the list shrinks during the loop. With three elements, three
  // passes each remove position 1 while the following ones move up.
  int passes = ElementCount();
  for (int pass = 0; pass < passes; ++pass) {
    ZOVISpecObject_var element = Element(1);
    if (!element) continue;
    access->RemovePosition(ZOVKeySetPym::GetKeyProfileProfileList(access), 1);
    AfterRemoval(element, false);
    if (father) Redraw(father);
  }
  ZOVPrtNotify<ZOVPrtModifyProfileNotification>(Profile());
  return S_OK;
}

// Called at the start of the base GetBody, so planar elements have computed their results before
// GetBodies asks for their bodies.
void ZOVPrtProfile::BeforeShell() {
  int n = ElementCount();
  for (int i = 1; i <= n; ++i)
    if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(Element(i).get())) planar->ComputeResult();
}

// Called by the base GetBody once the shell operator has finished with the bodies, so the planar
// results are no longer needed.
void ZOVPrtProfile::AfterShell() {
  int n = ElementCount();
  for (int i = 1; i <= n; ++i)
    if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(Element(i).get())) planar->ClearResult();
}
