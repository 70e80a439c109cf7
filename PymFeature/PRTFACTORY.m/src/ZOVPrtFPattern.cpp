#include "ZOVPrtFPattern.h"

#include <string>

#include "ZOVError.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIParmRestore.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMecModServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtFShapeInsertion.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVISketch.h"

int ZOVPrtFPattern::PlacePattern(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iPattern, int iContext) {
  if (ZOVIPrtPattern_var pattern = ZOVIPrtPattern_var(iPattern.get())) pattern->ModifyContext(iContext);
  ZOVPrtFShapeInsertion().InsertShapeFeature(iItem, iPattern, iContext);
  return 0;
}

int ZOVPrtFPattern::SurfaceContextOf(const ZOVISpecObject_var& iItem) {
  ZOVIMf3DBehavior2_var behavior(iItem.get());
  return behavior && SUCCEEDED(behavior->IsAVolume()) ? 4 : 1;
}

namespace {

// The new pattern placed by its context; false when it could not be placed.
bool Place(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iItem, int iContext) {
  if (iContext != 1 && iContext != 4) {
    ZOVPrtFPattern::PlacePattern(iItem, iPattern, iContext);
    // A pattern left outside every tree is no pattern of the part.
    return iPattern->GetFather() != NULL_var;
  }
  ZOVIPrtPattern_var(iPattern.get())->ModifyContext(iContext);
  if (FAILED(ZOVPrtFRecipe::InsertInContext(iPattern, iContext == 4 ? iItem : ZOVISpecObject_var(), iContext)))
    return false;
  // A pattern of surfaces or volumes is its own result.
  ZOVISpecAttrAccess_var(iPattern.get())
      ->SetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(), iPattern.get(), 0);
  return true;
}

// The design intent a new pattern starts with: for an item that is neither a body nor a pattern,
// the value the part keeps under "<iDefaults>_DesignIntent" (made there when missing), else 0.
int InitialDesignIntent(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iItem, const char* iDefaults) {
  int value = 0;
  if (ZOVIMechanicalTool_var(iItem.get()) || ZOVIPrtPattern_var(iItem.get())) return value;
  ZOVIPrtPattern_var pattern(iPattern.get());
  ZOVPrtShapeImpl* impl = pattern ? dynamic_cast<ZOVPrtShapeImpl*>(pattern->GetImpl()) : nullptr;
  if (impl) impl->GetIntegerAttribute(ZOVUnicodeString(std::string(iDefaults) + "_" + StrDesignIntent), value);
  return value;
}

}  // namespace

ZOVISpecObject_var ZOVPrtFPattern::Make(const ZOVIContainer_var& iContainer, const char* iStartUp,
                                        const char* iDefaults, ZOVISpecAttrKey* iDesignIntentKey, const Fill& iFill,
                                        const ZOVISpecObject_var& iItem, int iContext) {
  ZOVISpecObject_var pattern = ZOVPrtFBase::Instanciate(iContainer, iStartUp);
  if (!pattern) return pattern;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  if (access) access->SetInteger(iDesignIntentKey, InitialDesignIntent(pattern, iItem, iDefaults));
  if (access) ZOVMfAlgoConfigServices::CreateConfigurationData(pattern);
  ZOVPrtFBase::SetSurfaceColorMode(pattern);
  if (!access || !Place(pattern, iItem, iContext)) {
    ZOVPrtFRecipe::Remove(pattern);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return pattern;
  }
  try {
    ZOVMecModServices::SetSolidDeactivateWithResult(pattern);
    iFill(pattern, access);
  } catch (ZOVError*) {
    // Out of the tree first: the feature before it becomes current again and the body replugs.
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(pattern.get())) view->ExtractFromProceduralView();
    ZOVPrtFRecipe::Remove(pattern);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    throw;
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return pattern;
}

void ZOVPrtFPattern::Restore(const ZOVISpecObject_var& iPattern) {
  if (ZOVIParmRestore_var restore{iPattern.get()}) restore->RestoreParameters();
}

void ZOVPrtFPattern::Hold(const ZOVISpecObject_var& iPattern, ZOVISpecAttrKey* iKey, const ZOVIVogParm_var& iParm) {
  if (iParm) ZOVPrtFRecipe::SetOwned(iPattern, iKey, ZOVISpecObject_var(iParm.get()));
}

ZOVISpecObject_var ZOVPrtFPattern::InternalShape(const ZOVIContainer_var& iContainer) {
  ZOVITeskFeatureFactory_var factory(iContainer.get());
  if (!factory) return ZOVISpecObject_var();
  ZOVPrtFBase::MakeSureOfGenericStartUp(iContainer, MfShapeFeature);
  return factory->InstanciateStartUp(MfShapeFeature, "InternalPattern");
}

ZOVIVogParm_var ZOVPrtFPattern::Integer(const ZOVIVogParmFactory_var& iParms, const char* iName, int iValue) {
  ZOVIVogParm_var parm = iParms->CreateInteger(iName, 1);
  if (parm) parm->Valuate(iValue);
  return parm;
}

ZOVIVogParm_var ZOVPrtFPattern::Stored(const ZOVIVogParm_var& iParm, double iStored) {
  ZOVIParmAsStored_var stored(iParm.get());
  if (stored) stored->ValuateStored(iStored);
  return iParm;
}

ZOVISpecObject_var ZOVPrtFPattern::MakeListed(const ZOVISpecObject_var& iPattern,
                                              const ZOVListValZOVISpecObject_var& iFeatures) {
  if (!iPattern || !iFeatures.Size()) return iPattern;
  ZOVIPrtPatternObj_var object(iPattern.get());
  ZOVIPrtPattern_var pattern(iPattern.get());
  ZOVIPattern_var query(iPattern.get());
  // The features in tree order, each followed by its sketches held elsewhere, appended one by one.
  ZOVListValZOVISpecObject_var ordered;
  ZOVPrtPatternServices::ManageListInput(iFeatures, ordered);
  bool listed = object && pattern && query;
  for (int k = 1; listed && k <= ordered.Size(); ++k) {
    const ZOVISpecObject_var& feature = ordered[k];
    if (!feature || ZOVISketch_var(feature.get())) continue;
    listed = SUCCEEDED(object->SetListSpec(feature));
    ZOVListValZOVISpecObject_var sketches;
    ZOVPrtPatternServices::GetSketchesOfFeature(feature, sketches);
    for (const ZOVISpecObject_var& sketch : sketches)
      if (listed && ZOVISketch_var(sketch.get()) && !feature->IsEqual(sketch->GetFather().get()))
        listed = SUCCEEDED(object->SetListSpec(sketch));
  }
  if (!listed || pattern->SetDesignIntent(1) != 1 || FAILED(query->RecreateGenerToolAttr())) {
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(iPattern.get())) view->ExtractFromProceduralView();
    ZOVISpecObject_var removed = iPattern;
    ZOVPrtFRecipe::Remove(removed);
    return ZOVISpecObject_var();
  }
  ZOVIPrtContainer_var container(iPattern->GetFeatContainer().get());
  ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
  if (management) management->SetCurrentFeature(iPattern.get());
  return iPattern;
}

ZOVIVogParm_var ZOVPrtFPattern::Ranged(const ZOVIVogParmFactory_var& iParms, const ZOVIVogParm_var& iParm, double iLower,
                                       bool iLowerOn, double iUpper, bool iUpperOn, double iStep) {
  ZOVIParmManipulator_var range = iParm && iParms ? iParms->CreateParmManipulator() : ZOVIParmManipulator_var();
  if (!range) return iParm;
  range->SetRange(iLower, iLowerOn ? ZOVVog::True : ZOVVog::False, iUpper, iUpperOn ? ZOVVog::True : ZOVVog::False);
  range->SetStep(iStep);
  iParm->SetManipulator(range.get());
  return iParm;
}
