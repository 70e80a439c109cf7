// Input description of the automatic draft: it modifies its feature-in, unless it is a shape kept
// as a surface.
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtAutoDraftInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override { return ModificationUnlessKeptSurface(oType); }
};

ZOVImplementClass(ZOVPrtAutoDraftInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "AutoDraft");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtAutoDraftInputDescription);
