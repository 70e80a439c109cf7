// Parameter management of the setback: its orientation and value; its constraint by name.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtParameterMngtKeys.h"
#include "ZOVPrtStartUpNames.h"

// Lists the orientation and value keys of a setback and classifies the name strFilletCst as a
// sub-feature list; other names get no class and S_FALSE.
class ZOVEMbiParameterMngtSetback : public ZOVPrtParameterMngtMember<1> {
  ZOVDeclareClass;

 public:
  HRESULT ListParameterKeys(ZOVListValZOVISpecAttrKey_var& ioKeys, int, ZOVListValZOVBaseUnknown_var** ioOwners,
                            ZOVListValZOVUnicodeString** ioNames) override {
    // S_OK replaces the default E_FAIL for an empty list, so success does not prove that owners or
    // names were filled. A feature without ZOVIPrtSetBack still gets E_FAIL.
    return ZOVPrtListParameterKeys(
        GetImpl(), !!ZOVIPrtSetBack_var(GetImpl()),
        {ZOVKeySetPym::GetKeySetBackSetBackOrientation(), ZOVKeySetPym::GetKeySetBackSetBackValue()}, ioKeys, ioOwners,
        ioNames, S_OK);
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override {
    return ZOVPrtClassifyByName(iName == ZOVUnicodeString(strFilletCst), ZOVMbiParameterClass_SubFeatureList, oClass);
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtSetback, BOAImplementation, ZOVEMbiParameterMngtAdpt, "SetBack");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtSetback);
