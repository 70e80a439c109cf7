#ifndef ZOVMfShapeProperties_h
#define ZOVMfShapeProperties_h
// The activity of a mechanical feature as every feature answers it (ZOVIMechanicalProperties); a
// feature type's own extension derives from it to react to its activation.
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalProperties.h"

class ZOV_EXPORT ZOVMfShapeProperties : public virtual ZOVIMechanicalProperties {
  ZOVDeclareClass;

 public:
  ZOVMfShapeProperties();
  ~ZOVMfShapeProperties() override;
  int IsInactive() override;
  HRESULT Activate() override;
  HRESULT Deactivate() override;

 private:
  HRESULT Set(int iValue);
};

#endif
