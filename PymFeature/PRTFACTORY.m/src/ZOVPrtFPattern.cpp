#include "ZOVPrtFPattern.h"

#include "ZOVError.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIVogParm.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"

ZOVISpecObject_var ZOVPrtFPattern::Make(const ZOVIContainer_var& iContainer, const char* iStartUp,
                                        ZOVISpecAttrKey* iDesignIntentKey, const Fill& iFill) {
  ZOVISpecObject_var pattern = ZOVPrtFBase::Instanciate(iContainer, iStartUp);
  if (!pattern) return pattern;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  if (access) access->SetInteger(iDesignIntentKey, 0);
  if (access) ZOVMfAlgoConfigServices::CreateConfigurationData(pattern);
  if (!access || FAILED(ZOVPrtFRecipe::InsertInProceduralView(pattern, ZOVISpecObject_var()))) {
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
  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
  if (management) management->SetCurrentFeature(pattern.get());
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return pattern;
}

void ZOVPrtFPattern::Hold(const ZOVISpecObject_var& iPattern, ZOVISpecAttrKey* iKey, const ZOVIVogParm_var& iParm) {
  if (iParm) ZOVPrtFRecipe::SetOwned(iPattern, iKey, ZOVISpecObject_var(iParm.get()));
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
