// Input description of the thick surface: a solid one modifies its main input when it has one; one
// that works on a volume modifies nothing.
#include "ZOVIMf3DBehavior.h"
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtOffsetInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 0;
    ZOVIMf3DBehavior_var behavior(GetImpl());
    if (!behavior || behavior->IsASolid() < 0) return S_OK;
    ZOVBaseUnknown_var main;
    ComputeMainInput(main);
    if (main) oType = 1;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtOffsetInputDescription, BOAImplementation, ZOVIniInputDescriptionAdaptor, "ThickSurface");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtOffsetInputDescription);
