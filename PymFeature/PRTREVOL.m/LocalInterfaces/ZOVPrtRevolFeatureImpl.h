#ifndef ZOVPrtRevolFeatureImpl_h
#define ZOVPrtRevolFeatureImpl_h
// What the shaft's and the groove's feature objects share: the revolution operations of ZOVIRevol
// handed to their builder (ZOVPrtRevol), the preview and the axis's turning sense. Without a builder a setter does nothing
// and a getter answers its default. The shaft and the groove register themselves.
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtRevol.h"

class ZOVPrtRevolFeatureImpl : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtRevolFeatureImpl();
  ~ZOVPrtRevolFeatureImpl() override;

  ZOVIRevol_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview
  int ComputePreview();

  // --- ZOVIPrtRevDirAxis
  HRESULT ReverseAxis();
  int IsAxisNotReversed();

  ZOVPrtRevol* GetRevol() const { return dynamic_cast<ZOVPrtRevol*>(_builder); }
};

#endif
