#ifndef ZOVMf3DBehavior2Adapter_h
#define ZOVMf3DBehavior2Adapter_h
// Base of a feature type's further 3D behaviour (ZOVIMf3DBehavior2): a feature is a volume when it
// lies in a geometrical set (a tool that is no solid tool) and its current result holds a solid.
// A type overrides what it decides and falls back on this answer.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior2.h"

class ZOV_EXPORT ZOVMf3DBehavior2Adapter : public virtual ZOVIMf3DBehavior2 {
  ZOVDeclareClass;

 public:
  ZOVMf3DBehavior2Adapter();
  ~ZOVMf3DBehavior2Adapter() override;
  HRESULT IsAVolume() override;
};

#endif
