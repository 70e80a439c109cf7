#ifndef ZOVEHixUERobotTransformationServices_h
#define ZOVEHixUERobotTransformationServices_h
// The direct-manipulation transformation services of the part: what a selection is, which body
// is in work while a command inserts a feature, whether one feature comes after another. Made by
// its class name.
#include "ZOVIHixUERobotTransformationServices.h"

class ZOVEHixUERobotTransformationServices : public virtual ZOVIHixUERobotTransformationServices {
  ZOVDeclareClass;

 public:
  ZOVEHixUERobotTransformationServices();
  ~ZOVEHixUERobotTransformationServices() override;
  ZOVIHixUERobotTransformationServices_OPS(ZOV_DECLARE_OVERRIDE)
};

#endif
