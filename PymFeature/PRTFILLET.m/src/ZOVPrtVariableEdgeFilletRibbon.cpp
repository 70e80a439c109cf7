// Edges and radius points of the edge ribbons of a variable fillet.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"

using ZOVPrtFilletAttributes::List;
using ZOVPrtFilletAttributes::SameReference;

class ZOVPrtVariableEdgeFilletRibbon : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  void AddEdge(const ZOVISpecObject_var& iEdge) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!TakesRadii() || !access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeRibbonObjectList(), iEdge.get(), 0);
    if (!iEdge || !(ZOVIMfBRep_var(iEdge.get()) || ZOVIMfIntersectionEdge_var(iEdge.get()))) return;
    ZOVIDescendants_var children(GetImpl());
    if (children && !iEdge->GetFather()) children->AddChild(iEdge.get());
  }

  void AddRadiusPoint(const ZOVISpecObject_var& iPoint, double iValue, const ZOVISpecObject_var& iLink) {
    if (!TakesRadii()) return;
    // A radius is a length: a negative one is refused, nothing is made.
    if (iValue < 0.0) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp2"));
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self ? self->GetFather() : ZOVISpecObject_var();
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    if (ext && ext->GetVarFilletValidation() == 1 && FindRadius(iPoint))
      ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp4"));
    ZOVIPrtFactory_var factory(self ? self->GetFeatContainer().get() : nullptr);
    ZOVISpecObject_var radius = factory ? factory->CreateFilletRadius() : ZOVISpecObject_var();
    ZOVIPrtFilletRadius_var filletRadius(radius.get());
    ZOVISpecAttrAccess_var access(GetImpl()), filletAccess(fillet.get()), radiusAccess(radius.get());
    if (!filletRadius || !access || !filletAccess || !radiusAccess) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    access->SetSpecObject(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(), radius.get(), 0);
    filletAccess->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletFilletRadiiSet(), radius.get(), 0);
    if (ZOVIDescendants_var children = ZOVIDescendants_var(fillet.get())) children->AddChild(radius.get());
    filletRadius->SetRadius(iValue, iLink);
    radiusAccess->SetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusVertex(), iPoint.get(), 0);
    if (iPoint && ZOVIMfBRep_var(iPoint.get()) && !iPoint->GetFather())
      if (ZOVIDescendants_var children = ZOVIDescendants_var(radius.get())) children->AddChild(iPoint.get());
  }

  int RemoveRadiusPoint(const ZOVISpecObject_var& iPoint) {
    if (!TakesRadii()) return 0;
    ZOVISpecObject_var radius = FindRadius(iPoint);
    if (!radius) return 0;
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self->GetFather();
    int uses = CountRadiusUses(fillet, radius);
    ZOVISpecAttrAccess_var(GetImpl())->RemoveValue(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(), radius.get());
    if (uses == 1) {
      if (ZOVISpecAttrAccess_var filletAccess = ZOVISpecAttrAccess_var(fillet.get()))
        filletAccess->RemoveValue(ZOVKeySetPym::GetKeyEdgeFilletFilletRadiiSet(), radius.get());
      ZOVIDescendants_var children(fillet.get());
      if (children && children->GetPosition(radius.get()) > 0) children->RemoveChild(radius.get());
    }
    return 1;
  }

  void AddRadiusPointsOnEdge(const ZOVISpecObject_var& iEdge, double iValue) {
    if (!TakesRadii() || !iEdge) return;
    ZOVIPrtEdgeRibbon_var ribbon(GetImpl());
    ZOVISpecObject_var self(GetImpl());
    ZOVIPrtEdgeFillet_var ext(self ? self->GetFather().get() : nullptr);
    const bool checked = ext && ext->GetVarFilletValidation() == 1;
    const std::vector<double> ends = ribbon->GetFilletType() == 2 ? std::vector<double>{0.5} : std::vector<double>{0.0, 1.0};
    bool clash = false;
    for (double ratio : ends) {
      ZOVIPrtFilletRadius_var found(checked ? RadiusAtRatio(iEdge, ratio).get() : nullptr);
      if (found) {
        clash = clash || found->GetRadiusValue() != iValue;
        continue;
      }
      ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(iEdge, ratio);
      if (!point) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      AddRadiusPoint(point, iValue, ZOVISpecObject_var());
    }
    // The other end's radius point stays.
    if (clash) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp5"));
  }

 private:
  // The ribbon's radius object standing on the edge reference at the ratio, or empty.
  ZOVISpecObject_var RadiusAtRatio(const ZOVISpecObject_var& iEdge, double iRatio) {
    ZOVListValZOVISpecObject_var radii = List(ZOVISpecAttrAccess_var(GetImpl()).get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
    for (int i = 1; i <= radii.Size(); ++i) {
      ZOVIPrtFilletRadius_var radius(radii[i].get());
      ZOVIMfPointOnEdge_var at(radius ? radius->GetVertex().get() : nullptr);
      if (at && std::fabs(at->GetRatio() - iRatio) < 1e-9 && SameReference(at->GetEdgeReference(), iEdge)) return radii[i];
    }
    return ZOVISpecObject_var();
  }
  bool TakesRadii() {
    ZOVIPrtEdgeRibbon_var ribbon(GetImpl());
    int type = ribbon ? ribbon->GetFilletType() : 0;
    return type == 1 || type == 2;
  }
  // The ribbon's radius object at the point, or empty.
  ZOVISpecObject_var FindRadius(const ZOVISpecObject_var& iPoint) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVListValZOVISpecObject_var radii = List(access.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
    for (int i = 1; i <= radii.Size(); ++i) {
      ZOVIPrtFilletRadius_var radius(radii[i].get());
      if (radius && iPoint && SameReference(radius->GetVertex(), iPoint)) return radii[i];
    }
    return ZOVISpecObject_var();
  }
  // How many ribbon lists of the fillet hold the radius object.
  static int CountRadiusUses(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iRadius) {
    ZOVISpecAttrAccess_var access(iFillet.get());
    ZOVListValZOVISpecObject_var ribbons = List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList());
    int uses = 0;
    for (int r = 1; r <= ribbons.Size(); ++r) {
      ZOVISpecAttrAccess_var ribbon(ribbons[r].get());
      ZOVListValZOVISpecObject_var radii = List(ribbon.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
      for (int i = 1; i <= radii.Size(); ++i) uses += SameReference(radii[i], iRadius) ? 1 : 0;
    }
    return uses;
  }
};

ZOVImplementClass(ZOVPrtVariableEdgeFilletRibbon, DataExtension, ZOVBaseUnknown, "EdgeRibbon");
ZOVImplementTIE(ZOVIPrtVariableEdgeFilletRibbon, ZOVPrtVariableEdgeFilletRibbon);
