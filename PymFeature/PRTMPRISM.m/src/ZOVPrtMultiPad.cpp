// The multi-pad's feature object: the extrusion domains of a sketch added to the solid.
#include "ZOVIMultiPad.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtMultiPrismFeatureImpl.h"

class ZOVPrtMultiPad : public ZOVPrtMultiPrismFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtMultiPad() { _booleanType = ZOVBooleanUnion; }
};

ZOVImplementClass(ZOVPrtMultiPad, DataExtension, ZOVBaseUnknown, "MultiPad");
ZOVImplementTIE(ZOVIMultiPad, ZOVPrtMultiPad);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtMultiPad);
