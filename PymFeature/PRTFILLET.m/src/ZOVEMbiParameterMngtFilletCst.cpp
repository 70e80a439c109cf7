// Parameter management of the fillet constraint: nothing to watch.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVPrtParameterMngtKeys.h"

// Declares the fillet constraint not managed through the flag 0, and answers every attribute name
// with no class and S_OK, whatever the name is.
class ZOVEMbiParameterMngtFilletCst : public ZOVPrtParameterMngtMember<0> {
  ZOVDeclareClass;

 public:
  HRESULT ClassifyAttribute(const ZOVUnicodeString&, int& oClass) override {
    oClass = ZOVMbiParameterClass_None;
    return S_OK;
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtFilletCst, BOAImplementation, ZOVEMbiParameterMngtAdpt, "FilletCst");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtFilletCst);
