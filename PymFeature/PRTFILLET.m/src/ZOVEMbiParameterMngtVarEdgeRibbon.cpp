// Parameter management of the variable edge ribbon: its radius list by name.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVPrtParameterMngtKeys.h"
#include "ZOVPrtStartUpNames.h"

class ZOVEMbiParameterMngtVarEdgeRibbon : public ZOVEMbiParameterMngtAdpt {
  ZOVDeclareClass;

 public:
  HRESULT IsManaged(unsigned char& oFlag) override {
    oFlag = 1;
    return S_OK;
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override {
    return ZOVPrtClassifyByName(iName == ZOVUnicodeString(strFilletRadiusList), ZOVMbiParameterClass_SubFeatureList,
                                oClass);
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtVarEdgeRibbon, BOAImplementation, ZOVEMbiParameterMngtAdpt, "VarEdgeRibbon");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtVarEdgeRibbon);
