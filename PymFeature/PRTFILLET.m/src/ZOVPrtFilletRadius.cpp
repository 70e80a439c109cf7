// Radius object of a variable fillet: a radius parameter pinned to a point of the ribbon's edges.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "LifeCycleObject.h"
#include <memory>
#include "ZOVKeySetPym.h"
#include "ZOVModelNotification.h"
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
  ZOVIVogParm_var GetRadius() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletRadiusRadius();
    return ZOVIVogParm_var(access && access->HasAttribute(key) ? access->GetSpecObject(key).get() : nullptr);
  }
  double GetRadiusValue() { return ZOVPrtFilletAttributes::StoredValue(ZOVISpecObject_var(GetRadius().get()), -1.0); }
  // The radius point's parameter valued; on first use, a radius parameter of the fillet taken over, or a
  // new one named by the fillet's naming scheme in place of iOld (whose relation then drives it).
  void SetRadius(double iValue, const ZOVISpecObject_var& iOld) {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self ? self->GetFather() : ZOVISpecObject_var();
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    int chordal = 0;
    if (ext) ext->GetChordalMode(&chordal);
    ZOVISpecObject_var parm(GetRadius().get());
    if (parm) {
      Valuate(parm, iValue);
      return;
    }
    const bool newer = fillet && IsRightLevelForNewParameters(fillet);
    // A radius parameter the fillet holds: the first whose name before its "." is a radius name.
    ZOVListValZOVISpecObject_var children;
    ZOVIDescendants_var(fillet.get())->GetDirectChildren(nullptr, children);
    ZOVISpecObject_var taken;
    for (int i = 1; !taken && i <= children.Size(); ++i) {
      if (!ZOVIVogParm_var(children[i].get())) continue;
      ZOVUnicodeString name = children[i]->GetName();
      const int dot = name.SearchSubString(ZOVUnicodeString("."), 0);
      if (dot > 0) name = name.SubString(0, dot);
      if (name == ZOVUnicodeString(strRadius) || name == ZOVUnicodeString(strChordalLength)) taken = children[i];
    }
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!taken) {
      ZOVIVogParmFactory_var parms(self ? self->GetFeatContainer().get() : nullptr);
      ZOVIVogParm_var made = parms ? parms->CreateLength(newer ? "" : strRadius, 5.0) : ZOVIVogParm_var();
      if (!made) return;
      if (!newer && chordal) ChordalName(made);
      if (newer) Number(made, fillet, chordal);
      if (ZOVIVogParm_var old = ZOVIVogParm_var(iOld.get())) {
        if (ZOVIVogRelation_var relation = old->GetRelation()) relation->SubstituteParameter(old.get(), made.get());
        if (LifeCycleObject_var life = LifeCycleObject_var(iOld.get())) life->remove();
      }
      // The value goes in whatever its sign: before the range, which would refuse a negative one.
      parm = ZOVISpecObject_var(made.get());
      Valuate(parm, iValue);
      ZOVPrtKnowledgeServices::GiveLengthRange(self, made, 1.0, 5.0);
      if (access) access->SetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusRadius(), parm.get(), 0);
      if (ZOVIDescendants_var mine = ZOVIDescendants_var(GetImpl())) mine->AddChild(parm.get());
      return;
    }
    // Taken over: valued (and made the part's default radius) only for a positive value.
    if (ext && iValue > 0.0) {
      Valuate(taken, iValue);
      ext->SetDefaultRadius(iValue);
    }
    ZOVIVogParm_var moved(taken.get());
    if (!newer && chordal) ChordalName(moved);
    if (ZOVIDescendants_var former = ZOVIDescendants_var(fillet.get())) former->RemoveChild(taken.get());
    if (ZOVIDescendants_var mine = ZOVIDescendants_var(GetImpl())) mine->AddChild(taken.get());
    // Those following the radius point's model are told of the parameter now under it.
    if (ZOVIModelEvents_var events = ZOVIModelEvents_var(GetImpl())) {
      ZOVCreate connected(taken->GetImpl(), GetImpl());
      events->Dispatch(connected);
    }
    if (access) access->SetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusRadius(), taken.get(), 0);
    if (newer) Number(moved, fillet, chordal);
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
  static HRESULT Valuate(const ZOVISpecObject_var& iParm, double iValue) {
    ZOVIParmAsStored_var stored(iParm.get());
    return stored ? stored->ValuateStored(iValue) : E_FAIL;
  }
  // The older chordal name: the catalog's text of "ChordalLength", given while the parameter is open.
  static void ChordalName(const ZOVIVogParm_var& iParm) {
    if (!iParm) return;
    ZOVUnicodeString text;
    ConvertToNLS("PymNLS", "ChordalLength", text);
    if (text.IsNull() || text == ZOVUnicodeString("")) text = ZOVUnicodeString("ChordalLength");
    const int state = iParm->GetAccessLevel();
    iParm->SetAccessLevel(4);
    iParm->Rename(text);
    iParm->SetAccessLevel(state);
  }
  // The newer name: the base name numbered one more than the highest number of the fillet's radius
  // points' parameters.
  static void Number(ZOVIVogParm_var iParm, const ZOVISpecObject_var& iFillet, int iChordal) {
    int highest = 0;
    if (ZOVIPrtEdgeFillet_var ext = ZOVIPrtEdgeFillet_var(iFillet.get())) {
      ZOVListValZOVISpecObject_var ribbons;
      std::unique_ptr<ZOVListValZOVISpecObject_var> points(ext->GetVariableRadiusObjects(ribbons));
      for (int i = 1; points && i <= points->Size(); ++i) {
        ZOVIPrtFilletRadius_var radius((*points)[i].get());
        ZOVISpecObject_var parm(radius ? radius->GetRadius().get() : nullptr);
        if (!parm) continue;
        int number = 0;
        GetDigitFromParamName(parm->GetName(), number);
        highest = std::max(highest, number);
      }
    }
    ZOVUnicodeString name(iChordal ? "ChordalLength" : strRadius);
    int next = highest + 1;
    RenameParam(iParm, name, next);
  }
};

ZOVImplementClass(ZOVPrtFilletRadius, BOAImplementation, ZOVIPrtFilletRadius, "FilletRadius");
ZOVImplementBOA(ZOVIPrtFilletRadius, ZOVPrtFilletRadius);
