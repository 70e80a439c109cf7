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

  // --- ZOVIMultiPrism, in slot order
  ZOVIMultiPrism_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview (ZOVPrtPreviewWithBuilder)
  int ComputePreview();

  ZOVPrtMultiPrism* GetMultiPrism() const { return dynamic_cast<ZOVPrtMultiPrism*>(_builder); }
};

#endif
