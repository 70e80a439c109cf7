// Edge ribbons: the objects a fillet rounds together, with their propagation and kept edges.
#include "ZOVPrtEdgeRibbon.h"

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVSpecObject.h"

// Keeps the data of one fillet ribbon as attributes on a feature object: the rounded references,
// the kept edges, a spine, a propagation and a fillet type. The two lists are written through
// AppendAndAdopt, which also aggregates under the ribbon the references that have no father yet,
// and read back through AppendReferences, which filters them. RemoveKeepEdges and SetSpine end
// that aggregation when a reference is dropped. Kept edges and limiting elements also depend on
// the parent fillet, reached through GetFather, so the ribbon should sit under its fillet before
// those methods are used.
ZOVPrtEdgeRibbon::ZOVPrtEdgeRibbon() = default;
ZOVPrtEdgeRibbon::~ZOVPrtEdgeRibbon() = default;

ZOVISpecObject_var ZOVPrtEdgeRibbon::Spec() { return ZOVISpecObject_var(GetImpl()); }

namespace {
// Entries that are neither a B-rep feature nor an intersection edge are passed over, so the result
// can be shorter than the stored list and its positions must not be used as attribute positions.
void AppendReferences(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList) {
  if (!iAccess || !iAccess->HasAttribute(iKey)) return;
  int n = iAccess->GetListSize(iKey);
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var o = iAccess->GetSpecObject(iKey, i);
    if (o && (ZOVIMfBRepFeature_var(o.get()) || ZOVIMfIntersectionEdge_var(o.get()))) ioList.Append(o);
  }
}
// Appends the objects to the ribbon's list under the key; each B-rep reference becomes its child.
HRESULT AppendAndAdopt(ZOVBaseUnknown* iRibbon, ZOVISpecAttrKey* iKey, const ZOVListValZOVISpecObject_var& iObjects) {
  ZOVISpecAttrAccess_var access(iRibbon);
  if (!access) return E_FAIL;
  ZOVIDescendants_var children(iRibbon);
  for (int i = 1; i <= iObjects.Size(); ++i) {
    access->SetSpecObject(iKey, iObjects[i].get(), 0);
    if (!iObjects[i]) continue;
    // Only a reference without a father is adopted; one already aggregated elsewhere is listed
    // here but stays under its own father.
    if (children && !iObjects[i]->GetFather() &&
        (ZOVIMfBRepFeature_var(iObjects[i].get()) || ZOVIMfIntersectionEdge_var(iObjects[i].get())))
      children->AddChild(iObjects[i].get());
  }
  return S_OK;
}
}  // namespace

// The caller owns the returned list and must delete it. A missing attribute gives an empty list,
// not null.
ZOVListValZOVISpecObject_var* ZOVPrtEdgeRibbon::GetObjects() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  // B-rep selections and the intersection edges a fillet rounds where two sets of features meet.
  AppendReferences(ZOVISpecAttrAccess_var(GetImpl()), ZOVKeySetPym::GetKeyEdgeRibbonObjectList(), *list);
  return list.release();
}

void ZOVPrtEdgeRibbon::AddObjects(const ZOVListValZOVISpecObject_var& iObjects) {
  AppendAndAdopt(GetImpl(), ZOVKeySetPym::GetKeyEdgeRibbonObjectList(), iObjects);
}

int ZOVPrtEdgeRibbon::GetPropagation() {
  ZOVISpecAttrAccess_var access(GetImpl());
  int value = 0;
  if (!access || FAILED(access->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), value))) return 0;
  // A stored value outside 0 to 9 reads as 0, like a missing one: SetPropagation stores 12
  // unchecked, and this method then answers 0.
  return value >= 0 && value <= 9 ? value : 0;
}

void ZOVPrtEdgeRibbon::SetPropagation(int iPropagation) {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (access) access->SetInteger(ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), iPropagation);
}

int ZOVPrtEdgeRibbon::GetFilletType() {
  ZOVISpecAttrAccess_var access(GetImpl());
  int value = 0;
  if (!access || FAILED(access->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), value))) return 0;
  return value;
}

HRESULT ZOVPrtEdgeRibbon::SetFilletType(int iType) {
  ZOVISpecAttrAccess_var access(GetImpl());
  return access ? access->SetInteger(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), iType) : E_FAIL;
}

void ZOVPrtEdgeRibbon::AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return;
  // The fillet's input body: its previous shape's result, else its body-in. While there is one, an
  // edge reference resolving in its own context must be a sharp edge there. A refused edge leaves the
  // list as it was.
  ZOVISpecObject_var father = Spec() ? Spec()->GetFather() : ZOVISpecObject_var();
  ZOVISpecObject_var out = ZOVPrtFilletAttributes::PreviousResultOut(father);
  bool body = false;
  if (out) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(out->GetImplementationValue("ZOVBody"));
    // A previous result without a body settles the question: the body-in is not consulted as a
    // second choice, and no edge is checked.
    body = bodies && bodies->Size() > 0;
  } else if (ZOVIShapeInOutAccess_var inOut = ZOVIShapeInOutAccess_var(father.get())) {
    body = inOut->GetFeatureInOnCurrentContext() && inOut->GetBodyInOnCurrentContext();
  }
  // This loop only checks; adding starts after it, so the list is changed only once the whole
  // input has passed. Entries that are not edges, or that have no body in their own context, go
  // through unchecked.
  for (int i = 1; body && i <= iEdges.Size(); ++i) {
    ZOVIMfRedge_var edge(iEdges[i].get());
    if (edge && edge->GetBRepBody(ZOVISpecObject_var()) && edge->IsSharp(ZOVIGeometricalElement_var()) != 1)
      ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp1"));
  }
  AppendAndAdopt(GetImpl(), ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList(), iEdges);
}

// Reads the father's first ribbon, which need not be this one, whereas AddKeepEdges and
// RemoveKeepEdges work on this ribbon's own list. The caller owns the result, which is empty
// rather than null when nothing is kept.
ZOVListValZOVISpecObject_var* ZOVPrtEdgeRibbon::GetKeepEdges() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  ZOVISpecObject_var father = Spec() ? Spec()->GetFather() : ZOVISpecObject_var();
  ZOVISpecAttrAccess_var fillet(father.get());
  ZOVISpecAttrKey* ribbons = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
  ZOVISpecObject_var first;
  // A fillet keeps the edges of its first ribbon; a father without ribbons keeps none.
  if (fillet && fillet->HasAttribute(ribbons) && fillet->GetListSize(ribbons) > 0) first = fillet->GetSpecObject(ribbons, 1);
  AppendReferences(ZOVISpecAttrAccess_var(first.get()), ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList(), *list);
  return list.release();
}

void ZOVPrtEdgeRibbon::RemoveKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  ZOVISpecAttrAccess_var access(GetImpl());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList();
  if (!access || !access->HasAttribute(key)) return;
  ZOVIDescendants_var children(GetImpl());
  // Each given edge takes away the first kept entry that designates it; an entry searched that is no
  // B-rep selection is a null pointer.
  for (int i = 1; i <= iEdges.Size(); ++i) {
    for (int k = 1; k <= access->GetListSize(key); ++k) {
      ZOVISpecObject_var kept = access->GetSpecObject(key, k);
      ZOVIMfBRep_var selection(kept.get());
      if (!selection) ZOVThrowNullPointer();
      if (selection->IsSameAs(iEdges[i].get()) == 0) continue;
      // With A, B, A kept and A given once, position 1 goes and B, A remain; A is still listed, so
      // it stays a child. Giving A twice removes both entries, and the second removal also ends
      // the aggregation.
      access->RemovePosition(key, k);
      // A child while it is listed: the same object listed again stays aggregated.
      bool listed = false;
      // Native objects are compared because interface pointers to one object may differ.
      for (int j = 1; !listed && j <= access->GetListSize(key); ++j)
        listed = ZOVSpecObject::NativeOf(access->GetSpecObject(key, j).get()) == ZOVSpecObject::NativeOf(kept.get());
      if (!listed && children && children->GetPosition(kept.get()) > 0) children->RemoveChild(kept.get());
      break;
    }
  }
}

void ZOVPrtEdgeRibbon::SetSpine(const ZOVISpecObject_var& iSpine) {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeRibbonRibbonSpine();
  ZOVIDescendants_var children(GetImpl());
  // The former spine is read before the attribute changes, as it could not be found afterwards. It
  // is detached only when another object or null replaces it, so setting the same spine again
  // leaves it aggregated.
  ZOVISpecObject_var former = access->GetSpecObject(key);
  if (former && former.get() != iSpine.get() && children && children->GetPosition(former.get()) > 0)
    children->RemoveChild(former.get());
  if (!iSpine) {
    access->UnsetAttributeValue(key);
    return;
  }
  HRESULT hr = access->SetSpecObject(key, iSpine.get(), 0);
  if (SUCCEEDED(hr) && children && !iSpine->GetFather() && ZOVIMfBRepFeature_var(iSpine.get()))
    children->AddChild(iSpine.get());
}

void ZOVPrtEdgeRibbon::RemoveLimitingElementsOnEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  ZOVISpecObject_var self(GetImpl());
  ZOVIFillet_var fillet(self ? self->GetFather().get() : nullptr);
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(fillet ? fillet->GetLimitingElements() : nullptr);
  if (!limits || iEdges.Size() < 1) return;
  int removed = 0;
  for (int i = 1; i <= limits->Size(); ++i) {
    ZOVIMfPointOnEdge_var point((*limits)[i].get());
    if (!point) continue;
    ZOVIMfBRep_var edge;
    // A limiting element whose edge reference raises an error is left in place, and the loop goes
    // on with the next one.
    ZOVTry { edge = ZOVIMfBRep_var(point->GetEdgeReference().get()); }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      edge = ZOVIMfBRep_var();
    }
    ZOVEndTry;
    if (!edge) continue;
    for (int k = 1; k <= iEdges.Size(); ++k)
      if (iEdges[k] && edge->IsSameAs(iEdges[k].get())) {
        // Positions come from the list fetched before the loop, so each removal shifts the later
        // ones down by one. If elements 2 and 3 match, the first call removes 2 and the second
        // removes 3 - 1 = 2, which is the former third. The break keeps one element from being
        // removed twice.
        fillet->RemoveLimitingElement(i - removed);
        ++removed;
        break;
      }
  }
}

ZOVISpecObject_var ZOVPrtEdgeRibbon::GetSpine() {
  ZOVISpecAttrAccess_var access(GetImpl());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeRibbonRibbonSpine();
  return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
}
