// Children of a pattern spacing in the specification tree: its parameters hidden.
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtPattSpacingSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    // The test stands before the call to the adapter, whose own answer for a parameter is thus
    // never asked. A null child has already been refused, so a real object is tested.
    if (IsKnowledgeParameter(iChild)) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtPattSpacingSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "PatternSpacing");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtPattSpacingSVChild);
