#define ZOV_FRAMEWORK_NAME "MechModeler"
// The contextual state of every mechanical feature, kept by a data extension of the feature (it
// lives and dies with the feature; it is no attribute, so setting it does not edit the feature).
#include "ZOVClassMacros.h"
#include "ZOVIMmiContextualManager.h"

class ZOVMmiContextualManagerExt : public virtual ZOVIMmiContextualManager {
  ZOVDeclareClass;

 public:
  HRESULT GetContextualState(int& oState) override {
    oState = _state;
    return S_OK;
  }
  HRESULT SetContextualState(int iState) override {
    _state = iState;
    return S_OK;
  }

 private:
  int _state = 0;
};

ZOVImplementClass(ZOVMmiContextualManagerExt, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIMmiContextualManager, ZOVMmiContextualManagerExt);
