#ifndef ZOVPrtExtrusionDomainSVChild_h
#define ZOVPrtExtrusionDomainSVChild_h
// Children of an extrusion domain in the specification tree: B-rep references shown (1), its
// parameters hidden (0), its two limits shown as sub-features (2), others as any feature's child.
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOV_EXPORT ZOVPrtExtrusionDomainSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  ZOVPrtExtrusionDomainSVChild();
  ~ZOVPrtExtrusionDomainSVChild() override;

  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override;
};

#endif
