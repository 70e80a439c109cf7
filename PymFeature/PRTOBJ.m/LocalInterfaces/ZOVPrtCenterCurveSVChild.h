#ifndef ZOVPrtCenterCurveSVChild_h
#define ZOVPrtCenterCurveSVChild_h
// Children of a center curve in the specification tree: its curve element shown (code 1) when it is
// a B-rep reference or an intersection edge, hidden (0) otherwise; other children as any feature's.
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtCenterCurveSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  ZOVPrtCenterCurveSVChild();
  ~ZOVPrtCenterCurveSVChild() override;

  // E_FAIL for a null child or a center curve without attribute access.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override;
};

#endif
