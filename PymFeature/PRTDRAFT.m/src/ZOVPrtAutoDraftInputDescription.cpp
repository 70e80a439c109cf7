// Input description of the automatic draft: it modifies its feature-in, unless it is a shape kept
// as a surface.
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtAutoDraftInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = ZOVInputDescription_Modification;
    ZOVIMf3DBehavior_var behavior(GetImpl());
    int surfaceType = 0;
    if (ZOVILudFeatureType_var type = ZOVILudFeatureType_var(GetImpl())) type->GetFeatureKeepMode(surfaceType);
    if (behavior && SUCCEEDED(behavior->IsAShape()) && surfaceType == 1) oType = 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtAutoDraftInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "AutoDraft");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtAutoDraftInputDescription);
