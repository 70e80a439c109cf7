// The ribbons an edge fillet makes for edges of their own, and their removal once empty.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVIPrtVariableEdgeFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFilletAttributes.h"

// Gives an edge fillet further variable ribbons and takes them away once they hold no edges. Each
// ribbon is recorded twice, in the fillet's ribbon list and among its children, and both methods
// keep the two records in step. A new ribbon starts with the fillet's propagation and the
// variation its variable ribbons share.
class ZOVPrtVariableEdgeFillet : public virtual ZOVIPrtVariableEdgeFillet {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var& AddVariableRibbon(ZOVISpecObject_var& oRibbon) {
    oRibbon = ZOVISpecObject_var();
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!spec || !access) return oRibbon;
    ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
    ZOVIEdgeFillet_var fillet(GetImpl());
    int propagation = fillet ? fillet->GetPropagationType() : 0;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    ZOVListValZOVISpecObject_var ribbons = ZOVPrtFilletAttributes::List(access.get(), key);
    // The variation all variable ribbons share, else 0.
    const int variation = fillet ? fillet->GetCommonVariation() : 0;
    ZOVISpecObject_var ribbon;
    bool emptyRibbon = false;
    if (ribbons.Size() == 1) {
      ZOVIPrtEdgeRibbon_var candidate(ribbons[1].get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(candidate ? candidate->GetObjects() : nullptr);
      // A ribbon whose object list can't be obtained doesn't count as empty and is not reused.
      emptyRibbon = objects && objects->Size() == 0;
    }
    ZOVIPrtEdgeFillet_var ext(GetImpl());
    // The sole empty ribbon is reused only in validation state -99. The state is then set to 0, so
    // a later call creates a ribbon unless -99 is set again.
    if (ext && ext->GetVarFilletValidation() == -99 && emptyRibbon) {
      ribbon = ribbons[1];
      int validation = 0;
      ext->SetVarFilletValidation(&validation);
    } else {
      ribbon = factory ? factory->CreateVarEdgeRibbon() : ZOVISpecObject_var();
      // A failed creation returns the empty handle before the fillet's children or list are
      // touched.
      if (!ribbon) return oRibbon;
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(ribbon.get());
      access->SetSpecObject(key, ribbon.get(), 0);
    }
    if (ZOVIPrtEdgeRibbon_var edgeRibbon = ZOVIPrtEdgeRibbon_var(ribbon.get())) edgeRibbon->SetPropagation(propagation);
    if (ZOVIPrtVarEdgeRibbon_var var = ZOVIPrtVarEdgeRibbon_var(ribbon.get())) var->SetVariation(variation);
    oRibbon = ribbon;
    return oRibbon;
  }

  void RemoveRibbonIfEmpty(const ZOVISpecObject_var& iRibbon) {
    ZOVISpecAttrAccess_var ribbon(iRibbon.get());
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!ribbon || !access) return;
    ZOVISpecAttrKey* objects = ZOVKeySetPym::GetKeyEdgeRibbonObjectList();
    // A missing object list counts as empty, so such a ribbon is removed as well.
    if (ribbon->HasAttribute(objects) && ribbon->GetListSize(objects) > 0) return;
    // Taken off the list first, so that the list doesn't refer to a ribbon already removed from
    // the children.
    access->RemoveValue(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), iRibbon.get());
    ZOVIDescendants_var children(GetImpl());
    if (children && children->GetPosition(iRibbon.get()) > 0) children->RemoveChild(iRibbon.get());
  }
};

ZOVImplementClass(ZOVPrtVariableEdgeFillet, BOAImplementation, ZOVIPrtVariableEdgeFillet, "EdgeFillet");
ZOVImplementBOA(ZOVIPrtVariableEdgeFillet, ZOVPrtVariableEdgeFillet);
