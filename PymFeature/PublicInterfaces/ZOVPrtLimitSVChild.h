#ifndef ZOVPrtLimitSVChild_h
#define ZOVPrtLimitSVChild_h
// Children of a limit in the specification tree: its length, offset and type parameters hidden,
// others as any feature's child.
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOV_EXPORT ZOVPrtLimitSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  ZOVPrtLimitSVChild();
  ~ZOVPrtLimitSVChild() override;

  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override;
};

#endif
