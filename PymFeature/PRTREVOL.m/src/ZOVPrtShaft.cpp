// The shaft's feature object: a revolution added to the solid.
#include "ZOVIShaft.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtRevDirAxis.h"
#include "ZOVPrtRevolFeatureImpl.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtShaft : public ZOVPrtRevolFeatureImpl {
  ZOVDeclareClass;

 public:
  // Both members are inherited, and setting them here is the whole specialisation: the class
  // overrides nothing, so the operation and type name must be in place from construction.
  ZOVPrtShaft() {
    _booleanType = ZOVBooleanUnion;
    _typeName = strShaft;
  }
};

ZOVImplementClass(ZOVPrtShaft, DataExtension, ZOVBaseUnknown, "Shaft");
ZOVImplementTIE(ZOVIShaft, ZOVPrtShaft);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtShaft);
ZOVImplementTIE(ZOVIPrtRevDirAxis, ZOVPrtShaft);
