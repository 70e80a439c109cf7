#define ZOV_FRAMEWORK_NAME "MechModeler"
// Properties of a feature's result-out as shape-feature properties: its polarity is that of the
// body holding the producing feature ("None" outside a body).
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecObject.h"
#include "ZOVMechModNames.h"

class ZOVMfResultPropertiesExt : public virtual ZOVIShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVMfResultPropertiesExt() = default;
  ~ZOVMfResultPropertiesExt() override = default;
  int IsAContextualFeature() override { return 0; }
  int IsAFreeFormFeature() override { return 0; }
  ZOVUnicodeString GetPolarity() override {
    ZOVIMechanicalFeature_var feature(GetImpl());
    ZOVIMechanicalTool_var tool(feature ? feature->GetMechanicalFather().get() : nullptr);
    return tool ? tool->GetPolarity() : ZOVUnicodeString(PrtNone);
  }
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var&) override { return S_OK; }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var&) override { return S_OK; }
  int CanBePatterned() override { return 0; }
};

ZOVImplementClass(ZOVMfResultPropertiesExt, CodeExtension, ZOVBaseUnknown, "MfSolidGeom");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVMfResultPropertiesExt);
