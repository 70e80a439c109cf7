// Input description of the patterns: a pattern of solids modifies its input (type 1); a pattern of
// surfaces stands alone (type 0), and so does a pattern of volumes kept as a surface design.
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtPatternInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 1;
    ZOVIMf3DBehavior_var behavior(GetImpl());
    if (!behavior || FAILED(behavior->IsAShape())) return S_OK;
    ZOVIMf3DBehavior2_var volume(GetImpl());
    ZOVILudFeatureType_var type(GetImpl());
    int keep = 0;
    if (!volume || FAILED(volume->IsAVolume()) || (type && SUCCEEDED(type->GetFeatureKeepMode(keep)) && keep == 1))
      oType = 0;
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVPrtPatternInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription,
                           "RectPattern", "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtPatternInputDescription);
