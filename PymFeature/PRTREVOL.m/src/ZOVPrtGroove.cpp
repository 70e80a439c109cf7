// The groove's feature object: a revolution removed from the solid.
#include "ZOVIGroove.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtRevDirAxis.h"
#include "ZOVPrtRevolFeatureImpl.h"
#include "ZOVPrtStartUpNames.h"

// Sets up the shared revolution feature object as a groove by choosing boolean removal and the
// groove's type name; the operations, preview and axis sense come from the base class.
class ZOVPrtGroove : public ZOVPrtRevolFeatureImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtGroove() {
    _booleanType = ZOVBooleanRemoval;
    _typeName = strGroove;
  }
};

ZOVImplementClass(ZOVPrtGroove, DataExtension, ZOVBaseUnknown, "Groove");
ZOVImplementTIE(ZOVIGroove, ZOVPrtGroove);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtGroove);
ZOVImplementTIE(ZOVIPrtRevDirAxis, ZOVPrtGroove);
