// What a fillet constraint shows to the knowledge engine: its children without its radius parameter,
// and the user information (comment and links) of the basic adapter.
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogCheck.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfOtherParmPublisherExt.h"

class ZOVPrtFilletCstParmPublisherExt : public ZOVMfOtherParmPublisherExt {
  ZOVDeclareClass;

 public:
  HRESULT GetAllChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override {
    HRESULT rc = ZOVMfOtherParmPublisherExt::GetAllChildren(iInterfaceName, ioList);
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletCstCstRadius();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return rc;
    ZOVISpecObject_var radius = access->GetSpecObject(key);
    ZOVBaseUnknown* base = radius ? radius->GetBaseObject() : nullptr;
    for (int i = 1; base && i <= ioList.Size(); ++i)
      if (ioList[i] && ioList[i]->GetBaseObject() == base) {
        ioList.RemovePosition(i);
        break;
      }
    return rc;
  }
};

ZOVImplementClass(ZOVPrtFilletCstParmPublisherExt, CodeExtension, ZOVBaseUnknown, "FilletCst");
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVPrtFilletCstParmPublisherExt);
ZOVImplementTIE(ZOVIParmPublisher, ZOVPrtFilletCstParmPublisherExt);
