#ifndef ZOVPrtMultiPrismFeatureImpl_h
#define ZOVPrtMultiPrismFeatureImpl_h
// What the multi-pad's and the multi-pocket's feature objects share: their builder
// (ZOVPrtMultiPrism), the multi-prism operations of ZOVIMultiPrism handed to it, and the preview.
// Without a builder the operations do nothing and answer E_FAIL, 0 or null. No field, no
// meta-class: the multi-pad and the multi-pocket register themselves.
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtMultiPrism.h"

class ZOVPrtMultiPrismFeatureImpl : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtMultiPrismFeatureImpl();
  ~ZOVPrtMultiPrismFeatureImpl() override;

  // --- ZOVIMultiPrism
  HRESULT GetProfile(ZOVISpecObject_var& oProfile);
  HRESULT SetDirectionElement(const ZOVISpecObject_var& iElement);
  HRESULT SetDirection(const ZOVMathDirection& iDirection);
  HRESULT Reverse();
  HRESULT GetDirectionFeature(ZOVISpecObject_var& oDirection);
  HRESULT GetDirection(ZOVMathDirection& oDirection);
  HRESULT GetDirectionElement(ZOVBaseUnknown_var& oElement);
  int IsReversed();
  int GetNbDomains();
  HRESULT AddDomain(const ZOVBaseUnknown_var& iWire);
  HRESULT GetDomain(int iIndex, ZOVISpecObject_var& oDomain);
  HRESULT RemoveDomain(int iIndex);

  // --- ZOVIPrtPreview: the builder's shape-only build as a partial run with the feature's boolean
  // type and no configuration; 0 whatever it did (a failure is dropped).
  int Preview();

  ZOVPrtMultiPrism* GetMultiPrism() const { return dynamic_cast<ZOVPrtMultiPrism*>(_builder); }
};

#endif
