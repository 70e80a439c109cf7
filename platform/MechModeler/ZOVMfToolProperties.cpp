// Gives bodies and sets the shape-feature interface with fixed answers: not contextual, not free
// form, not to be patterned. Polarity alone is looked up, through the ZOVIMechanicalTool of the
// object extended.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Properties of bodies and sets as shape-feature properties: a body's polarity is the tool's.
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMechModNames.h"

class ZOVMfToolPropertiesExt : public virtual ZOVIShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVMfToolPropertiesExt() = default;
  ~ZOVMfToolPropertiesExt() override = default;
  int IsAContextualFeature() override { return 0; }
  int IsAFreeFormFeature() override { return 0; }
  ZOVUnicodeString GetPolarity() override {
    ZOVIMechanicalTool_var tool(GetImpl());
    // A set that does not answer ZOVIMechanicalTool has the polarity PrtNone.
    return tool ? tool->GetPolarity() : ZOVUnicodeString(PrtNone);
  }
  // Succeeds without touching the list, so a caller sees no sketches added rather than an error;
  // the B-rep specifications below work alike.
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var&) override { return S_OK; }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var&) override { return S_OK; }
  int CanBePatterned() override { return 0; }
};

ZOVImplementClass(ZOVMfToolPropertiesExt, CodeExtension, ZOVBaseUnknown, "MechanicalSet");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVMfToolPropertiesExt);
