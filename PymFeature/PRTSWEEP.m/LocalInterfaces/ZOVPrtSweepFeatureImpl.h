#ifndef ZOVPrtSweepFeatureImpl_h
#define ZOVPrtSweepFeatureImpl_h
// What the rib's and the slot's feature objects share: the sweep operations of ZOVISweep handed to
// their builder (ZOVPrtSweep), and the preview. SetLimitType passes only the limits 1 and 2 with the
// type names strNone and strUpToNext; SetThin, SetNeutralFiber and SetMergeThin only 0 and 1; any
// other value is dropped silently (S_OK, nothing changes). Without a builder a setter does nothing
// and a getter answers its default.
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtSweep.h"

#define ZOV_BY_HAND_SetLimitType ZOV_MARKED
#define ZOV_BY_HAND_SetThin ZOV_MARKED
#define ZOV_BY_HAND_SetNeutralFiber ZOV_MARKED
#define ZOV_BY_HAND_SetMergeThin ZOV_MARKED

class ZOVPrtSweepFeatureImpl : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtSweepFeatureImpl();
  ~ZOVPrtSweepFeatureImpl() override;

  ZOVISweep_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview
  int ComputePreview();

  ZOVPrtSweep* GetSweep() const { return dynamic_cast<ZOVPrtSweep*>(_builder); }
};

#endif
