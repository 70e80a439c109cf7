#include "ZOVPrtFThreadAna.h"

#include "LifeCycleObject.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFThreadAna::CreateThreadAna(ZOVIContainer_var iContainer) {
  return Create(iContainer, strThreadAna, true);
}

ZOVISpecObject_var ZOVPrtFThreadAna::CreateThreadAnaPseudoBody(ZOVIContainer_var iContainer) {
  return Create(iContainer, strThreadAnaPseudoBody, false);
}

ZOVISpecObject_var ZOVPrtFThreadAna::CreateThreadAnaSurface(ZOVIContainer_var iContainer) {
  return Create(iContainer, strThreadAnaSurface, false);
}

ZOVISpecObject_var ZOVPrtFThreadAna::Create(const ZOVIContainer_var& iContainer, const char* iType, bool iAnalysis) {
  ZOVISpecObject_var result;
  ZOVIMmiInsertionOperation_var insertion;
  try {
    result = Instanciate(iContainer, iType);
    if (result) {
      insertion = ZOVPrtFRecipe::OpenInsertion(result);
      if (iAnalysis) ZOVMfAlgoConfigServices::CreateConfigurationData(result.get());
      ZOVIShapeUtilities_var utilities(result.get());
      if (utilities && FAILED(utilities->InsertIntoValidTool(ZOVBaseUnknown_var(), 0))) {
        // A feature without life cycle stays where the insertion put it.
        if (LifeCycleObject_var(result.get())) ZOVPrtFRecipe::Remove(result);
      }
    }
    if (iAnalysis && result) AddPseudoBody(result);
  } catch (ZOVError*) {
    result = nullptr;
    ZOVPrtFRecipe::CloseInsertion(insertion);
    throw;
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return result;
}

// The pseudo body comes from the private factory of the analysis's container (the host's
// null-pointer error when it has none), as a child updated at once.
void ZOVPrtFThreadAna::AddPseudoBody(const ZOVISpecObject_var& iAnalysis) {
  ZOVIDescendants_var children(iAnalysis.get());
  if (!children) return;
  ZOVIPrtPrivateFactory_var factory(iAnalysis->GetFeatContainer().get());
  ZOVISpecObject_var pseudoBody = factory->CreateThreadAnaPseudoBody();
  if (!pseudoBody) return;
  children->AddChild(pseudoBody.get());
  pseudoBody->Update(ZOVBaseUnknown_var());
}
