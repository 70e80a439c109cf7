// Children of a corner: the setbacks it lists shown as its inputs (2), others as any feature's child.
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

// Asks the key-based classification first and falls back on the adapter's answer when the setback
// list key is missing or the child is not classified by it.
class ZOVPrtCornerSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iChild || !access) return E_FAIL;
    ZOVISpecAttrKey* key = access->GetAttrKey(strSetBackList);
    HRESULT rc = key ? ClassifyKeyedChildAsCode2(key, access, iChild, oCode) : E_FAIL;
    if (FAILED(rc)) rc = ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    else rc = S_OK;
    // The key is released after the classification that uses it, whichever of the two answers is
    // returned.
    if (key) key->Release();
    return rc;
  }
};

ZOVImplementClass(ZOVPrtCornerSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Corner");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtCornerSVChild);
