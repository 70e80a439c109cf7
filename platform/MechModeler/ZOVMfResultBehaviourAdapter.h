#ifndef ZOVMfResultBehaviourAdapter_h
#define ZOVMfResultBehaviourAdapter_h
// Base of a feature type's result behaviour (ZOVIMfResultBehaviour): the behaviour code is left as
// the caller set it and names are searched through the result's own nodes only (flag 0). A type
// overrides what it decides.
#include "ZOVClassMacros.h"
#include "ZOVIMfResultBehaviour.h"

class ZOV_EXPORT ZOVMfResultBehaviourAdapter : public virtual ZOVIMfResultBehaviour {
  ZOVDeclareClass;

 public:
  ZOVMfResultBehaviourAdapter();
  ~ZOVMfResultBehaviourAdapter() override;
  HRESULT GetBehaviourType(int& oType) override;
  HRESULT GetBehaviourType(const ZOVBaseUnknown_var& iContext, int& oType) override;
  HRESULT SearchWithAllNodes(int& oFlag) override;
};

#endif
