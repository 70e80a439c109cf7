// Input description of the defeaturing: a modifying feature (type 1) of its main input, except
// without main input or as a shape whose feature type is 1 (type 0).
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVPrtAdapterInputDescription.h"

class ZOVEPrtDefeaturingInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 1;
    ZOVBaseUnknown_var main;
    ComputeMainInput(main);
    ZOVIMf3DBehavior_var behavior(GetImpl());
    ZOVILudFeatureType_var type(GetImpl());
    int keep = 0;
    const bool shapeOfType1 = behavior && behavior->IsAShape() == 0 && type &&
                              SUCCEEDED(type->GetFeatureKeepMode(keep)) && keep == 1;
    if (!main || shapeOfType1) oType = 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription,
                  "Defeaturing");
ZOVImplementBOA(ZOVIInputDescription, ZOVEPrtDefeaturingInputDescription);
