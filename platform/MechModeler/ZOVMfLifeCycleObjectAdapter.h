#ifndef ZOVMfLifeCycleObjectAdapter_h
#define ZOVMfLifeCycleObjectAdapter_h
// Base of a feature type's own removal (LifeCycleObject answered by an extension registered for
// its late type): remove runs the object's native removal. The native removal hands each child and
// component it takes along to the LifeCycleObject the dictionary gives for it, so a type's own
// removal also runs when its feature goes with its father.
#include "ZOVClassMacros.h"
#include "LifeCycleObject.h"

class ZOV_EXPORT ZOVMfLifeCycleObjectAdapter : public virtual LifeCycleObject {
  ZOVDeclareClass;

 public:
  ZOVMfLifeCycleObjectAdapter();
  ~ZOVMfLifeCycleObjectAdapter() override;
  // The native removal of the extended object; E_FAIL when it extends no spec object.
  HRESULT remove(int iForCloseContext = 0) override;
};

#endif
