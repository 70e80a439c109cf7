// Input description of the fillets: a fillet modifies its main input, unless it is a shape that keeps
// its support untrimmed or makes a surface.
#include "ZOVIFillet.h"
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtFilletInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = ZOVInputDescription_Modification;
    ZOVBaseUnknown_var input;
    ComputeMainInput(input);
    if (!input) return oType = 0, S_OK;
    ZOVIMf3DBehavior_var behavior(GetImpl());
    if (!behavior || FAILED(behavior->IsAShape())) return S_OK;
    int surfaceType = 0;
    if (ZOVILudFeatureType_var type = ZOVILudFeatureType_var(GetImpl()))
      if (FAILED(type->GetFeatureKeepMode(surfaceType))) surfaceType = 0;
    int trim = 0;
    if (ZOVIFillet_var fillet = ZOVIFillet_var(GetImpl())) fillet->GetTrimSupportMode(trim);
    if (trim == 1 || surfaceType == 1) oType = 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtFilletInputDescription, BOAImplementation, ZOVIniInputDescriptionAdaptor, "Fillet");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtFilletInputDescription);
