// The slot's feature object: a sweep removed from the solid.
#include "ZOVISlot.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSweepFeatureImpl.h"

class ZOVPrtSlot : public ZOVPrtSweepFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtSlot() {
    _booleanType = ZOVBooleanRemoval;
    _typeName = strSlot;
  }
};

ZOVImplementClass(ZOVPrtSlot, DataExtension, ZOVBaseUnknown, "Slot");
ZOVImplementTIE(ZOVISlot, ZOVPrtSlot);
ZOVImplementTIE(ZOVISweep, ZOVPrtSlot);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtSlot);
