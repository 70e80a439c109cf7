// The multi-pocket's feature object: the extrusion domains of a sketch removed from the solid.
#include "ZOVIMultiPocket.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtMultiPrismFeatureImpl.h"

class ZOVPrtMultiPocket : public ZOVPrtMultiPrismFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtMultiPocket() { _booleanType = ZOVBooleanRemoval; }
};

ZOVImplementClass(ZOVPrtMultiPocket, DataExtension, ZOVBaseUnknown, "MultiPocket");
ZOVImplementTIE(ZOVIMultiPocket, ZOVPrtMultiPocket);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtMultiPocket);
