#include "ZOVPrtFPattern.h"

#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIVogParm.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"

ZOVISpecObject_var ZOVPrtFPattern::Begin(const ZOVIContainer_var& iContainer, const char* iStartUp,
                                         ZOVISpecAttrKey* iDesignIntentKey, ZOVIMmiInsertionOperation_var& oInsertion) {
  ZOVISpecObject_var pattern = ZOVPrtFBase::Instanciate(iContainer, iStartUp);
  if (!pattern) return pattern;
  oInsertion = ZOVPrtFRecipe::OpenInsertion(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  if (!access) {
    ZOVPrtFRecipe::CloseInsertion(oInsertion);
    return ZOVISpecObject_var();
  }
  access->SetInteger(iDesignIntentKey, 0);
  Place(iContainer, pattern);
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

void ZOVPrtFPattern::Place(const ZOVIContainer_var&, const ZOVISpecObject_var& iPattern) {
  ZOVMfAlgoConfigServices::CreateConfigurationData(iPattern);
  ZOVPrtFRecipe::InsertInProceduralView(iPattern, ZOVISpecObject_var());
  ZOVMecModServices::SetSolidDeactivateWithResult(iPattern);
}

void ZOVPrtFPattern::MakeCurrent(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPattern) {
  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
  if (management) management->SetCurrentFeature(iPattern.get());
}
