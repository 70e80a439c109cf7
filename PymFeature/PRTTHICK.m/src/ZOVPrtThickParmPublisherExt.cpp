// What a thickness shows to the knowledge engine: the mechanical feature's children, without its
// default thickness parameter from the thickness level 110.
#include "ZOVIPrtThick.h"
#include "ZOVIVogParm.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfOtherParmPublisherExt.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"

// Lets the base publisher fill the list of children, then takes the default thickness parameter
// out of it. Both listing methods share this step and return the base's status unchanged. The list
// is left whole when the configuration, the extension or the parameter is missing, or when the
// level is below 110.
class ZOVPrtThickParmPublisherExt : public ZOVMfOtherParmPublisherExt {
  ZOVDeclareClass;

 public:
  HRESULT GetDirectChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override {
    const HRESULT rc = ZOVMfOtherParmPublisherExt::GetDirectChildren(iInterfaceName, ioList);
    WithdrawThicknessParm(ioList);
    return rc;
  }
  HRESULT GetAllChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override {
    const HRESULT rc = ZOVMfOtherParmPublisherExt::GetAllChildren(iInterfaceName, ioList);
    WithdrawThicknessParm(ioList);
    return rc;
  }

 private:
  void WithdrawThicknessParm(ZOVListValZOVBaseUnknown_var& ioList) {
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    if (!config) return;
    const int level = config->GetModificationLevel(ModifThicknessID);
    ZOVIPrtThick_var thick(GetImpl());
    ZOVIVogParm_var parm;
    if (level < 110 || !thick || FAILED(thick->GetThicknessParm(parm)) || !parm) return;
    // Entries are compared by base object, since the same parameter can be listed through a
    // different interface pointer.
    ZOVBaseUnknown* base = parm->GetBaseObject();
    // Walking down keeps the positions still to visit valid: removing entry 3 shifts only entries
    // 4 and up.
    for (int i = ioList.Size(); i >= 1; --i)
      if (ioList[i] && ioList[i]->GetBaseObject() == base) ioList.RemovePosition(i);
  }
};

ZOVImplementClass(ZOVPrtThickParmPublisherExt, CodeExtension, ZOVMfOtherParmPublisherExt, "Thickness");
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVPrtThickParmPublisherExt);
ZOVImplementTIE(ZOVIParmPublisher, ZOVPrtThickParmPublisherExt);
