// What a hole shows to the knowledge engine: the mechanical feature's children without the hole's
// profile, the profile's own children and the hole's topology-storage features; a parameter
// published or withdrawn makes the hole's technological results out of date. Visitors also see the
// literal parameters of the hole and of its type object while literal hole parameters are on. The
// hole's comment and links are the publisher's.
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIPrtHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtThreadParmPublisherAdapter.h"

namespace {

ZOVBaseUnknown* BaseOf(const ZOVBaseUnknown_var& iObject) { return iObject ? iObject->GetBaseObject() : nullptr; }

// Removes every element that is the object.
void RemoveObject(ZOVListValZOVBaseUnknown_var& ioList, ZOVBaseUnknown* iBase) {
  for (int i = ioList.Size(); iBase && i >= 1; --i)
    if (BaseOf(ioList[i]) == iBase) ioList.RemovePosition(i);
}

bool Holds(const ZOVListValZOVBaseUnknown_var& iList, ZOVBaseUnknown* iBase) {
  for (int i = 1; iBase && i <= iList.Size(); ++i)
    if (BaseOf(iList[i]) == iBase) return true;
  return false;
}

}  // namespace

class ZOVHoleParmPublisherExt : public ZOVPrtThreadParmPublisherAdapter {
  ZOVDeclareClass;

 public:
  HRESULT VisitChildren(ZOVIVisitor* iVisitor, int iRecursive) override {
    HRESULT rc = ZOVPrtThreadParmPublisherAdapter::VisitChildren(iVisitor, iRecursive);
    if (FAILED(rc) || !iVisitor || !ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole)) return rc;
    rc = ZOVVog_VisitNewLitt(GetImpl(), iVisitor, 1, iRecursive);
    ZOVBaseUnknown_var type = Under(ZOVKeySetPym::GetKeyHoleTypeObject());
    if (SUCCEEDED(rc) && type) rc = ZOVVog_VisitNewLitt(type.get(), iVisitor, 1, iRecursive);
    return rc;
  }

  HRESULT GetAllChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override {
    HRESULT rc = ZOVPrtThreadParmPublisherAdapter::GetAllChildren(iInterfaceName, ioList);
    RemoveObject(ioList, BaseOf(Profile()));
    return rc;
  }

  HRESULT GetDirectChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override {
    HRESULT rc = ZOVPrtThreadParmPublisherAdapter::GetDirectChildren(iInterfaceName, ioList);
    if (!ZOVIPrtHole_var(GetImpl())) return rc;
    ZOVBaseUnknown_var profile = Profile();
    if (ZOVBaseUnknown* base = BaseOf(profile); base && Holds(ioList, base)) {
      RemoveObject(ioList, base);
      // The profile publishes its own children: they are not the hole's.
      ZOVIParmPublisher_var publisher(profile.get());
      ZOVListValZOVBaseUnknown_var own;
      if (publisher) publisher->GetAllChildren(iInterfaceName, own);
      for (int i = 1; i <= own.Size(); ++i) RemoveObject(ioList, BaseOf(own[i]));
    }
    for (int i = ioList.Size(); i >= 1; --i) {
      ZOVISpecObject_var spec(ioList[i].get());
      if (spec && spec->GetName().SearchSubString("ZOVZYL_FeatForTopoStorage") >= 0) ioList.RemovePosition(i);
    }
    return rc;
  }

 private:
  ZOVBaseUnknown_var Profile() { return Under(ZOVKeySetPym::GetKeyHoleProfile()); }
  // The object the hole holds under the key; null without one.
  ZOVBaseUnknown_var Under(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVBaseUnknown_var();
    return ZOVBaseUnknown_var(access->GetSpecObject(iKey).get());
  }
};

ZOVImplementClass(ZOVHoleParmPublisherExt, DataExtension, ZOVPrtThreadParmPublisherAdapter, "Hole");
ZOVImplementTIE(ZOVIParmPublisher, ZOVHoleParmPublisherExt);
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVHoleParmPublisherExt);
