// Parameter management of the radius point: its radius; the class of a name left as the caller set it.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtParameterMngtKeys.h"

class ZOVEMbiParameterMngtFilletRadius : public ZOVPrtParameterMngtMember<1> {
  ZOVDeclareClass;

 public:
  HRESULT ListParameterKeys(ZOVListValZOVISpecAttrKey_var& ioKeys, int, ZOVListValZOVBaseUnknown_var** ioOwners,
                            ZOVListValZOVUnicodeString** ioNames) override {
    return ZOVPrtListParameterKeys(GetImpl(), !!ZOVIPrtFilletRadius_var(GetImpl()),
                                   {ZOVKeySetPym::GetKeyFilletRadiusRadius()}, ioKeys, ioOwners, ioNames);
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString&, int&) override { return S_OK; }
};

ZOVImplementClass(ZOVEMbiParameterMngtFilletRadius, BOAImplementation, ZOVEMbiParameterMngtAdpt, "FilletRadius");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtFilletRadius);
