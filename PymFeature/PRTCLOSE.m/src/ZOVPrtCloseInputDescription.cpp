// Input description of the close surface: it modifies its main input when it has one.
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtCloseInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    ZOVBaseUnknown_var main;
    ComputeMainInput(main);
    oType = main ? 1 : 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtCloseInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "CloseSurface");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtCloseInputDescription);
