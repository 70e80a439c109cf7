// Parameter management of the variable edge ribbon: its radius list by name.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVPrtParameterMngtKeys.h"
#include "ZOVPrtStartUpNames.h"

// Counts as managed, yet overrides no key listing, so ListParameterKeys stays the adapter's. Its
// own answer is by name: strFilletRadiusList is a sub-feature list, other names have no class and
// give S_FALSE.
class ZOVEMbiParameterMngtVarEdgeRibbon : public ZOVPrtParameterMngtMember<1> {
  ZOVDeclareClass;

 public:
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override {
    return ZOVPrtClassifyByName(iName == ZOVUnicodeString(strFilletRadiusList), ZOVMbiParameterClass_SubFeatureList,
                                oClass);
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtVarEdgeRibbon, BOAImplementation, ZOVEMbiParameterMngtAdpt, "VarEdgeRibbon");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtVarEdgeRibbon);
