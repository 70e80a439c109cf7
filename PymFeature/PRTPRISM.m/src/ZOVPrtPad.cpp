// The pad's feature object: a prism added to the solid.
#include "ZOVIPad.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtPrismFeatureImpl.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtPad : public ZOVPrtPrismFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtPad() {
    _booleanType = ZOVBooleanUnion;
    _typeName = strPad;
  }
};

ZOVImplementClass(ZOVPrtPad, DataExtension, ZOVBaseUnknown, "Pad");
ZOVImplementTIE(ZOVIPad, ZOVPrtPad);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtPad);
