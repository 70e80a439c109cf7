// A limiting element of a fillet, kept as a sub-feature of the fillet: the element at which the fillet
// is cut off and the side kept. A B-rep element without a father is aggregated under the sub-feature.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtLimitingElement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

class ZOVPrtLimitingElement : public virtual ZOVIPrtLimitingElement {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetElement() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyLimitingElementElement();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
  HRESULT SetElement(const ZOVISpecObject_var& iElement) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecObject_var previous = GetElement();
    ZOVIDescendants_var children(GetImpl());
    if (previous && children && children->GetPosition(previous.get()) > 0 && previous.get() != iElement.get())
      children->RemoveChild(previous.get());
    access->SetSpecObject(ZOVKeySetPym::GetKeyLimitingElementElement(), iElement.get(), 0);
    if (iElement && children && ZOVIMfBRep_var(iElement.get()) && !iElement->GetFather())
      children->AddChild(iElement.get());
    return S_OK;
  }
  // 0 while unset.
  int GetOrientation() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    int orientation = 0;
    if (access) access->GetIntegerValue(ZOVKeySetPym::GetKeyLimitingElementOrientation(), orientation);
    return orientation;
  }
  HRESULT SetOrientation(int iOrientation) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access ? access->SetInteger(ZOVKeySetPym::GetKeyLimitingElementOrientation(), iOrientation) : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtLimitingElement, BOAImplementation, ZOVIPrtLimitingElement, "LimitingElement");
ZOVImplementBOA(ZOVIPrtLimitingElement, ZOVPrtLimitingElement);
