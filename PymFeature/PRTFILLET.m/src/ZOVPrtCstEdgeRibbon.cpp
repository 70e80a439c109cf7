// Constant-radius edge ribbon: the edge ribbon with its radius parameter.
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtEdgeRibbon.h"

class ZOVPrtCstEdgeRibbon : public ZOVPrtEdgeRibbon {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetRadius() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCstEdgeRibbonRadius();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
  double GetRadiusValue() {
    ZOVIParmAsStored_var stored(GetRadius().get());
    return stored ? stored->ValueStored() : 0.0;
  }
  HRESULT SetRadius(double iRadius) {
    ZOVIParmAsStored_var stored(GetRadius().get());
    return stored ? stored->ValuateStored(iRadius) : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtCstEdgeRibbon, CodeExtension, ZOVBaseUnknown, "CstEdgeRibbon");
ZOVImplementTIE(ZOVIPrtCstEdgeRibbon, ZOVPrtCstEdgeRibbon);
