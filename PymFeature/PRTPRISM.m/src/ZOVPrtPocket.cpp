// The pocket's feature object: a prism removed from the solid.
#include "ZOVIPocket.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtPrismFeatureImpl.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtPocket : public ZOVPrtPrismFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtPocket() {
    _booleanType = ZOVBooleanRemoval;
    _typeName = strPocket;
  }
};

ZOVImplementClass(ZOVPrtPocket, DataExtension, ZOVBaseUnknown, "Pocket");
ZOVImplementTIE(ZOVIPocket, ZOVPrtPocket);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtPocket);
