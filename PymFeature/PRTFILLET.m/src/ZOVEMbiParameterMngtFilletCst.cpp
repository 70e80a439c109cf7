// Parameter management of the fillet constraint: nothing to watch.
#include "ZOVIMbiParameterMngt.h"

class ZOVEMbiParameterMngtFilletCst : public ZOVEMbiParameterMngtAdpt {
  ZOVDeclareClass;

 public:
  HRESULT IsManaged(unsigned char& oFlag) override {
    oFlag = 0;
    return S_OK;
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString&, int& oClass) override {
    oClass = ZOVMbiParameterClass_None;
    return S_OK;
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtFilletCst, BOAImplementation, ZOVEMbiParameterMngtAdpt, "FilletCst");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtFilletCst);
