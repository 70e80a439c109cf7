// Shape-feature properties of the thick surface. Before the thick-surface level 5 one built on faces
// of another result is contextual, not free-form, of no polarity; from level 5 every thick surface
// is free-form and adds material, unless it follows a free-form feature in a set whose polarity
// it then takes. Its only B-rep specification is its surface when that is a B-rep.
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVIOffset.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVPrtOffsetProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  int IsAContextualFeature() override { return Level() < 5 && SurfaceIsBRep() ? 1 : 0; }
  int IsAFreeFormFeature() override { return Level() >= 5 || !SurfaceIsBRep() ? 1 : 0; }
  ZOVUnicodeString GetPolarity() override;
  int CanBePatterned() override {
    ZOVIMf3DBehavior2_var behavior(GetImpl());
    if (behavior && behavior->IsAVolume() >= 0) return 1;
    return IsAFreeFormFeature();
  }
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var specs;
    if (SurfaceIsBRep()) specs.Append(Surface());
    return specs;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(Surface().get())) ioBReps.Append(brep);
    return S_OK;
  }

 private:
  int Level() {
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    if (!config) return 0;
    const int level = config->GetModificationLevel(ModifThickSurface1);
    return level;
  }
  ZOVISpecObject_var Surface() {
    ZOVIOffset_var offset(GetImpl());
    return offset ? offset->GetSurface() : ZOVISpecObject_var();
  }
  bool SurfaceIsBRep() { return ZOVIMfBRep_var(Surface().get()) != NULL_var; }
  // Whether a previous shape feature of the body is free-form, the previous shape being active.
  bool FollowsAFreeFormFeature();
};

ZOVUnicodeString ZOVPrtOffsetProp::GetPolarity() {
  if (Level() < 5) return SurfaceIsBRep() ? ZOVUnicodeString(PrtNone) : ZOVUnicodeString(PrtAdd);
  if (!FollowsAFreeFormFeature()) return PrtAdd;
  ZOVISpecObject_var self(GetImpl());
  ZOVISpecObject_var father = self ? self->GetFather() : ZOVISpecObject_var();
  ZOVIMmiSetServices* sets = nullptr;
  ZOVMmiImplementServicesAccess::CreateMmiSetServices(sets);
  if (!sets) return PrtAdd;
  const bool inSet = father && (sets->IsASolidBodyKind(father.get()) == S_OK || sets->IsAnHybridBodyKind(father.get()) == S_OK);
  sets->Release();
  ZOVIShapeFeatureProperties_var fatherProperties(father.get());
  return inSet && fatherProperties ? fatherProperties->GetPolarity() : ZOVUnicodeString(PrtAdd);
}

bool ZOVPrtOffsetProp::FollowsAFreeFormFeature() {
  ZOVIShapeFeatureBody_var body(GetImpl());
  if (!body) return false;
  ZOVISpecObject_var previous = body->GetPreviousShape();
  ZOVIMechanicalProperties_var properties(previous.get());
  if (!properties || properties->IsInactive()) return false;
  ZOVListValZOVISpecObject_var features;
  body->ListPreviousShapeFeatures(features);
  for (const ZOVISpecObject_var& feature : features) {
    ZOVIShapeFeatureProperties_var featureProperties(feature.get());
    if (featureProperties && featureProperties->IsAFreeFormFeature() == 1) return true;
  }
  return false;
}

ZOVImplementClass(ZOVPrtOffsetProp, BOAImplementation, ZOVIShapeFeatureProperties, "ThickSurface");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtOffsetProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtOffsetProp);
