// A fillet constraint: a point on an edge tied to a fillet, with an input element and a radius.
#include "LifeCycleObject.h"
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVIMfBRepFactory.h"
#include "ZOVMfPointOnEdge.h"

// Keeps a constraint's input edge, optional input element and output point as attributes of the
// feature, and replaces the point when an input changes. Initialize, SetInputElement and
// SetInputEdge each make a point with the B-rep factory of the feature's own container and pass it
// to StorePoint, which references it and also makes it a child. RemoveOutputPoint undoes both
// links before the point is deleted. The radius is only read here, through GetInputs.
class ZOVPrtFilletCst : public virtual ZOVIPrtFilletCst {
  ZOVDeclareClass;

 public:
  HRESULT Initialize(ZOVBaseUnknown*, ZOVBaseUnknown_var& iEdge, double* iRatio) {
    ZOVIMfBRepFactory_var factory = BRepFactory();
    // Either kind of edge will do. For anything else, or without a factory, the point stays empty
    // and E_FAIL is returned before any attribute is written.
    const bool edgeKind = ZOVIMfRedge_var(iEdge.get()) || ZOVIMfIntersectionEdge_var(iEdge.get());
    ZOVISpecObject_var edge(iEdge.get());
    ZOVISpecObject_var point = edgeKind && factory
                                   ? factory->CreatePointOnEdge(edge, iRatio ? *iRatio : 0.0, ZOVISpecObject_var())
                                   : ZOVISpecObject_var();
    if (!point) return E_FAIL;
    StorePoint(point);
    if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(GetImpl()))
      access->SetSpecObject(ZOVKeySetPym::GetKeyFilletCstCstInputEdge(), edge.get(), 0);
    return S_OK;
  }

  HRESULT GetInputs(ZOVISpecObject_var& oElement, ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oPoint,
                    ZOVISpecObject_var& oRadius) {
    oElement = Held(ZOVKeySetPym::GetKeyFilletCstCstInputElement());
    oEdge = Held(ZOVKeySetPym::GetKeyFilletCstCstInputEdge());
    oPoint = Held(ZOVKeySetPym::GetKeyFilletCstCstOutputPoint());
    oRadius = Held(ZOVKeySetPym::GetKeyFilletCstCstRadius());
    // The element and the radius may come back empty without this being a failure; the edge and
    // the point may not. All four outputs are assigned even when E_FAIL is returned.
    return oEdge && oPoint ? S_OK : E_FAIL;
  }

  // The new point starts at the place of the old one on the input edge; the element itself does not
  // move it (no element-driven placement here).
  HRESULT SetInputElement(ZOVISpecObject_var iElement) {
    ZOVISpecObject_var edge = Held(ZOVKeySetPym::GetKeyFilletCstCstInputEdge());
    ZOVIMfPointOnEdge_var old(Held(ZOVKeySetPym::GetKeyFilletCstCstOutputPoint()).get());
    ZOVIMfBRepFactory_var factory = BRepFactory();
    // The new point is made while the old one still exists, so its ratio can be read and a failure
    // leaves the constraint unchanged. An old point at 0.3 gives a new one at 0.3; without an old
    // point it starts at 0.0.
    ZOVISpecObject_var point = factory ? factory->CreatePointOnEdge(edge, old ? old->GetRatio() : 0.0, iElement)
                                       : ZOVISpecObject_var();
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!point || !access) return E_FAIL;
    RemoveOutputPoint();
    StorePoint(point);
    // Unsetting first means that a null element clears the input instead of leaving the former
    // one.
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyFilletCstCstInputElement());
    if (iElement) access->SetSpecObject(ZOVKeySetPym::GetKeyFilletCstCstInputElement(), iElement.get(), 0);
    return S_OK;
  }

  HRESULT RemoveOutputPoint() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var point = Held(ZOVKeySetPym::GetKeyFilletCstCstOutputPoint());
    // Having no point counts as success, so the setters can call this without checking first.
    if (!access || !point) return S_OK;
    // The reference and the child link go before the object itself, so the constraint never refers
    // to a deleted point.
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyFilletCstCstOutputPoint());
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(point.get());
    if (LifeCycleObject_var life = LifeCycleObject_var(point.get())) life->remove();
    return S_OK;
  }

  HRESULT SetInputEdge(ZOVBaseUnknown_var& iEdge) {
    ZOVISpecObject_var edge(iEdge.get());
    if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(GetImpl())) {
      // Here the old point goes first, so a failure further down leaves the constraint without a
      // point but already on the new edge, or on none if iEdge is null.
      RemoveOutputPoint();
      access->UnsetAttributeValue(ZOVKeySetPym::GetKeyFilletCstCstInputEdge());
      if (edge) access->SetSpecObject(ZOVKeySetPym::GetKeyFilletCstCstInputEdge(), edge.get(), 0);
    }
    ZOVIMfBRepFactory_var factory = BRepFactory();
    // The former ratio is not carried over to the new edge: the point starts at 0.0, and
    // ZOVPrtSetBack::SetInputEdge then places it again from its own value.
    ZOVISpecObject_var point =
        edge && factory ? factory->CreatePointOnEdge(edge, 0.0, ZOVISpecObject_var()) : ZOVISpecObject_var();
    if (!point) return E_FAIL;
    StorePoint(point);
    return S_OK;
  }

 private:
  ZOVIMfBRepFactory_var BRepFactory() {
    ZOVISpecObject_var self(GetImpl());
    return ZOVIMfBRepFactory_var(self ? self->GetFeatContainer().get() : nullptr);
  }
  ZOVISpecObject_var Held(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey) ? access->GetSpecObject(iKey)
                                                                                    : ZOVISpecObject_var();
  }
  void StorePoint(const ZOVISpecObject_var& iPoint) {
    if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(GetImpl()))
      access->SetSpecObject(ZOVKeySetPym::GetKeyFilletCstCstOutputPoint(), iPoint.get(), 0);
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(iPoint.get());
  }
};

ZOVImplementClass(ZOVPrtFilletCst, BOAImplementation, ZOVIPrtFilletCst, "FilletCst");
ZOVImplementBOA(ZOVIPrtFilletCst, ZOVPrtFilletCst);
