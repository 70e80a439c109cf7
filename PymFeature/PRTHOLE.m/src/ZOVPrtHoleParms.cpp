// Hole parameters in their older or newer form.
#include "ZOVPrtHoleParms.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"

// Fetches a hole parameter by its newer key when the switch is on and such a key is given,
// otherwise by the older one. The attribute types are declared before the newer lookup. A missing
// value gives a null handle, which ZOVPrtHoleStored reads as 0.0.
ZOVIVogParm_var ZOVPrtHoleParm(ZOVBaseUnknown* iObject, ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey) {
  ZOVISpecAttrAccess_var access(iObject);
  if (!access || !iKey) return ZOVIVogParm_var();
  if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole) && iNewKey) {
    ZOVPrtDeclareHoleLiterals();
    ZOVIVogParm* parm = nullptr;
    if (FAILED(GetParamFromKeys(access.get(), iKey, iNewKey, &parm, 1)) || !parm) return ZOVIVogParm_var();
    ZOVIVogParm_var held(parm);
    // The handle holds its own reference by now, so the one received from the call is given back.
    parm->Release();
    return held;
  }
  if (!access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVIVogParm_var();
  return ZOVIVogParm_var(access->GetSpecObject(iKey).get());
}

double ZOVPrtHoleStored(const ZOVIVogParm_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}
