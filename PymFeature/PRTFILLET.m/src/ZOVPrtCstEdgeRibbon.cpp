// Constant-radius edge ribbon: the edge ribbon answering the fillet's radius, held by its first ribbon.
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtEdgeRibbon.h"

// Reads and writes the radius that the ribbons of one fillet share. GetRadius and
// GetRadiusParameter go through the father's ribbon list to its first entry, so each ribbon of a
// fillet reads the same parameter, while SetRadius writes the parameter held by the ribbon itself.
class ZOVPrtCstEdgeRibbon : public ZOVPrtEdgeRibbon {
  ZOVDeclareClass;

 public:
  // 0 or 1 as stored; any other stored value reads as 0.
  int GetFilletType() {
    ZOVISpecAttrAccess_var access(GetImpl());
    int value = 0;
    if (!access || FAILED(access->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), value))) return 0;
    return value == 1 ? 1 : 0;
  }
  HRESULT SetRadius(double iRadius) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCstEdgeRibbonRadius();
    if (!access) return E_FAIL;
    ZOVISpecObject_var own = access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    // The first ribbon of a fillet makes the radius parameter it holds for the fillet.
    if (!own && FirstOfFather() == nullptr) {
      ZOVISpecObject_var self(GetImpl());
      ZOVIVogParmFactory_var parms(self->GetFeatContainer().get());
      ZOVIVogParm_var made = parms ? parms->CreateLength(strRadius, 5.0) : ZOVIVogParm_var();
      if (made) {
        if (ZOVIParmManipulator_var range = parms->CreateParmManipulator()) {
          range->SetBounds(0.0, 2, 0.0, 0);
          range->SetStep(1.0);
          range->SetDefaultValue(5.0);
          made->SetManipulator(range.get());
        }
        access->SetSpecObject(key, made.get(), 0);
        if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(ZOVISpecObject_var(made.get()).get());
        own = ZOVISpecObject_var(made.get());
      }
    }
    ZOVIParmAsStored_var stored(own.get());
    return stored ? stored->ValuateStored(iRadius) : E_FAIL;
  }
  // 0.0 stands for no stored radius; the edge fillet's ConstantRadiusOf then takes the fillet's
  // value instead.
  double GetRadius() {
    ZOVIParmAsStored_var stored(GetRadiusParameter().get());
    return stored ? stored->ValueStored() : 0.0;
  }
  ZOVIVogParm_var GetRadiusParameter() {
    ZOVISpecObject_var first = FirstOfFather();
    ZOVISpecAttrAccess_var access(first.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCstEdgeRibbonRadius();
    return ZOVIVogParm_var(access && access->HasAttribute(key) ? access->GetSpecObject(key).get() : nullptr);
  }

 private:
  // The first ribbon of the fillet holding this one, or empty.
  ZOVISpecObject_var FirstOfFather() {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var father = self ? self->GetFather() : ZOVISpecObject_var();
    ZOVISpecAttrAccess_var access(father.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    // Spec lists count from 1, so the size is tested before entry 1 is read.
    if (!access || !access->HasAttribute(list) || access->GetListSize(list) < 1) return ZOVISpecObject_var();
    return access->GetSpecObject(list, 1);
  }
};

ZOVImplementClass(ZOVPrtCstEdgeRibbon, CodeExtension, ZOVBaseUnknown, "CstEdgeRibbon");
ZOVImplementTIE(ZOVIPrtCstEdgeRibbon, ZOVPrtCstEdgeRibbon);
