// Parameter management of the limiting element: its orientation; its element by name.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVIPrtLimitingElement.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtParameterMngtKeys.h"
#include "ZOVPrtStartUpNames.h"

// Lists one key, the orientation, for a feature answering ZOVIPrtLimitingElement, and gives a
// class to one attribute name, strElement.
class ZOVEMbiParameterMngtLimitingElement : public ZOVPrtParameterMngtMember<1> {
  ZOVDeclareClass;

 public:
  HRESULT ListParameterKeys(ZOVListValZOVISpecAttrKey_var& ioKeys, int, ZOVListValZOVBaseUnknown_var** ioOwners,
                            ZOVListValZOVUnicodeString** ioNames) override {
    // No empty answer is passed, so the default E_FAIL applies when the key is null and the
    // caller's list was empty on entry; a list that already had keys gives S_OK.
    return ZOVPrtListParameterKeys(GetImpl(), !!ZOVIPrtLimitingElement_var(GetImpl()),
                                   {ZOVKeySetPym::GetKeyLimitingElementOrientation()}, ioKeys, ioOwners, ioNames);
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override {
    // Another name sets oClass to none and answers S_FALSE, which SUCCEEDED still accepts.
    return ZOVPrtClassifyByName(iName == ZOVUnicodeString(strElement), ZOVMbiParameterClass_Element, oClass);
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtLimitingElement, BOAImplementation, ZOVEMbiParameterMngtAdpt, "LimitingElement");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtLimitingElement);
