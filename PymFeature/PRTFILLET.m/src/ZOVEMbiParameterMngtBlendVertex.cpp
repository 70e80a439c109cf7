// Parameter management of the blend vertex: its setback list is a list of sub-features.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVPrtParameterMngtKeys.h"
#include "ZOVPrtStartUpNames.h"

class ZOVEMbiParameterMngtBlendVertex : public ZOVPrtParameterMngtMember<0> {
  ZOVDeclareClass;

 public:
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override {
    return ZOVPrtClassifyByName(iName == ZOVUnicodeString(strSetBackList), ZOVMbiParameterClass_SubFeatureList, oClass);
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtBlendVertex, BOAImplementation, ZOVEMbiParameterMngtAdpt, "BlendVertex");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtBlendVertex);
