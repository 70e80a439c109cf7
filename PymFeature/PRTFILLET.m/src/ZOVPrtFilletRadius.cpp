// Radius object of a variable fillet: a radius parameter pinned to a point of the ribbon's edges.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtFilletRadius : public virtual ZOVIPrtFilletRadius {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetVertex() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletRadiusVertex();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
  ZOVISpecObject_var GetRadius() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletRadiusRadius();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
  double GetRadiusValue() { return ZOVPrtFilletAttributes::StoredValue(GetRadius(), -1.0); }
  // The link is kept by the parameter's owner; here the value alone is stored.
  HRESULT SetRadius(double iValue, const ZOVISpecObject_var&) {
    if (iValue < 0.0) return E_INVALIDARG;
    ZOVISpecObject_var parm = GetRadius();
    if (!parm) {
      ZOVISpecObject_var self(GetImpl());
      ZOVIVogParmFactory_var parms(self ? self->GetFeatContainer().get() : nullptr);
      ZOVIVogParm_var made = parms ? parms->CreateLength(NewName(self), iValue) : ZOVIVogParm_var();
      if (!made) return E_FAIL;
      parm = ZOVISpecObject_var(made.get());
      ZOVPrtFRecipe::SetOwned(self, ZOVKeySetPym::GetKeyFilletRadiusRadius(), parm);
    }
    ZOVIParmAsStored_var stored(parm.get());
    return stored ? stored->ValuateStored(iValue) : E_FAIL;
  }

  // A point on an edge or a selection that no feature owns yet is aggregated by the radius point (and
  // let go when replaced); a point owned elsewhere is referenced only.
  HRESULT SetVertex(const ZOVISpecObject_var& iPoint) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return S_OK;
    ZOVIDescendants_var children(GetImpl());
    // Only a point on an edge belongs to the radius point; a vertex reference is only referenced.
    ZOVISpecObject_var current = GetVertex();
    if (current && ZOVIMfPointOnEdge_var(current.get()) && children && children->GetPosition(current.get()) > 0)
      children->RemoveChild(current.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletRadiusVertex();
    if (!iPoint) {
      access->UnsetAttributeValue(key);
      return S_OK;
    }
    access->SetSpecObject(key, iPoint.get(), 0);
    // A point another feature owns stays its own: taking it would leave that feature without it.
    if (ZOVIMfPointOnEdge_var(iPoint.get()) && !iPoint->GetFather() && children) children->AddChild(iPoint.get());
    return S_OK;
  }

 private:
  // "Radius" and one more than the highest number among the fillet's radius parameters.
  static ZOVUnicodeString NewName(const ZOVISpecObject_var& iSelf) {
    ZOVISpecObject_var fillet = iSelf ? iSelf->GetFather() : ZOVISpecObject_var();
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVListValZOVISpecObject_var radii =
        ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletFilletRadiiSet());
    int highest = 0;
    for (int i = 1; i <= radii.Size(); ++i) {
      ZOVIPrtFilletRadius_var radius(radii[i].get());
      ZOVIVogParm_var parm(radius ? radius->GetRadius().get() : nullptr);
      if (!parm) continue;
      std::string name = parm->GetName().str();
      size_t digits = name.find_last_not_of("0123456789");
      if (digits + 1 < name.size()) highest = std::max(highest, std::atoi(name.c_str() + digits + 1));
    }
    return ZOVUnicodeString((std::string(strRadius) + std::to_string(highest + 1)).c_str());
  }
};

ZOVImplementClass(ZOVPrtFilletRadius, BOAImplementation, ZOVIPrtFilletRadius, "FilletRadius");
ZOVImplementBOA(ZOVIPrtFilletRadius, ZOVPrtFilletRadius);
