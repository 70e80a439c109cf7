// The rib's feature object: a sweep added to the solid.
#include "ZOVIRib.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSweepFeatureImpl.h"

class ZOVPrtRib : public ZOVPrtSweepFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtRib() {
    _booleanType = ZOVBooleanUnion;
    _typeName = strRib;
  }
};

ZOVImplementClass(ZOVPrtRib, DataExtension, ZOVBaseUnknown, "Rib");
ZOVImplementTIE(ZOVIRib, ZOVPrtRib);
ZOVImplementTIE(ZOVISweep, ZOVPrtRib);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtRib);
