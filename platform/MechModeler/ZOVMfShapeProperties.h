#ifndef ZOVMfShapeProperties_h
#define ZOVMfShapeProperties_h
// The activity of a mechanical feature as every feature answers it (ZOVIMechanicalProperties); a
// feature type's own extension derives from it to react to its activation. A change of activity
// is followed by the reaction of the feature's ZOVIMechanicalActivity, when it answers one; this
// class's own reactions do nothing.
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalActivity.h"
#include "ZOVIMechanicalProperties.h"

class ZOV_EXPORT ZOVMfShapeProperties : public virtual ZOVIMechanicalProperties,
                                        public virtual ZOVIMechanicalActivity {
  ZOVDeclareClass;

 public:
  ZOVMfShapeProperties();
  ~ZOVMfShapeProperties() override;
  int IsInactive() override;
  HRESULT Activate() override;
  HRESULT Deactivate() override;
  HRESULT InActivate() override;
  HRESULT ReactWhenActivated() override;
  HRESULT ReactWhenInActivated() override;

 private:
  HRESULT Set(int iValue);
};

#endif
