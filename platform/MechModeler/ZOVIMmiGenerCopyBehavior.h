#ifndef ZOVIMmiGenerCopyBehavior_h
#define ZOVIMmiGenerCopyBehavior_h
// Whether a generative copy of a feature's result keeps the colours of the copied feature.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIMmiGenerCopyBehavior_OPS(X)                                               \
  /* oKeep: 1 keeps the colours, 0 does not. */                                       \
  X(HRESULT, GetCopyColorBehavior, (int& oKeep), (oKeep))                             \
  /* Tells the host the behaviour changed. */                                         \
  X(HRESULT, OnChangeBehavior, (), ())
#define ZOVIMmiGenerCopyBehavior_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiGenerCopyBehavior_OPS(X)
ZOVDeclareInterface(ZOVIMmiGenerCopyBehavior, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiGenerCopyBehavior_OPS, "")

// The host's adapter: copies keep colours; a change is counted per feature (the colour-mode
// change event of the host), readable with GetBehaviorChangeCount.
class ZOV_EXPORT ZOVMmrGenerCopyBehaviorAdapter : public virtual ZOVIMmiGenerCopyBehavior {
  ZOVDeclareClass;

 public:
  ZOVMmrGenerCopyBehaviorAdapter();
  ~ZOVMmrGenerCopyBehaviorAdapter() override;
  HRESULT GetCopyColorBehavior(int& oKeep) override;
  HRESULT OnChangeBehavior() override;
  // Changes announced for that feature since the start.
  static int GetBehaviorChangeCount(ZOVBaseUnknown* iFeature);
};

#endif
