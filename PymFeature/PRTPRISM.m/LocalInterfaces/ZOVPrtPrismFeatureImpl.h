#ifndef ZOVPrtPrismFeatureImpl_h
#define ZOVPrtPrismFeatureImpl_h
// What the pad's and the pocket's feature objects share: the prism operations of ZOVIPrism handed
// to their builder (ZOVPrtPrism), with the argument filters of the interface, and the preview.
// Without a builder a setter does nothing and a getter answers its default. No field, no
// meta-class: the pad and the pocket register themselves.
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtPrism.h"

class ZOVPrtPrismFeatureImpl : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtPrismFeatureImpl();
  ~ZOVPrtPrismFeatureImpl() override;

  // --- ZOVIPrism, in slot order. Argument filters (E_INVALIDARG for other values): SetSymmetric,
  // SetNeutralFiber, SetMergeThin and SetThin take 0 or 1, SetSide -1 or 1, SetStartType 0 to 5.
  // Without a builder the limit types answer -1.
  ZOVIPrism_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview (ZOVPrtPreviewWithBuilder)
  int ComputePreview();

  ZOVPrtPrism* GetPrism() const { return dynamic_cast<ZOVPrtPrism*>(_builder); }
};

#endif
