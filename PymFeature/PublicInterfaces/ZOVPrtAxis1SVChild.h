#ifndef ZOVPrtAxis1SVChild_h
#define ZOVPrtAxis1SVChild_h
// Children of an axis in the specification tree: its direction element shown when it is a B-rep
// reference and hidden otherwise (a Direction sub-feature); other children as any feature's.
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOV_EXPORT ZOVPrtAxis1SVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  ZOVPrtAxis1SVChild();
  ~ZOVPrtAxis1SVChild() override;

  // E_FAIL for a null child or an axis without attribute access.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override;
};

#endif
