// A pad or pocket turned over: extruded the other way from its sketch.
#include "ZOVClassMacros.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtInvDirection.h"

class ZOVPrtPrismInvDirection : public virtual ZOVIPrtInvDirection {
  ZOVDeclareClass;

 public:
  HRESULT InvertDirection() override {
    ZOVIPrism_var prism(GetImpl());
    if (!prism) return E_FAIL;
    prism->Reverse();
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVPrtPrismInvDirection, BOAImplementation, ZOVIPrtInvDirection, "Pad", "Pocket");
ZOVImplementBOA(ZOVIPrtInvDirection, ZOVPrtPrismInvDirection);
