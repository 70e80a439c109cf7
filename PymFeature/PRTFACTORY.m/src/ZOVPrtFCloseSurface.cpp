#include "ZOVPrtFCloseSurface.h"

#include "ZOVIContainer.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtSettingsReaders.h"

ZOVISpecObject_var& ZOVPrtFCloseSurface::CreateCloseSurface(ZOVISpecObject_var& oClose, ZOVBaseUnknown_var iContainer,
                                                            ZOVISpecObject_var iElement) {
  oClose = Instanciate(ZOVIContainer_var(iContainer), strCloseSurface);
  if (!oClose) return oClose;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(oClose);
  if (FAILED(ZOVPrtFRecipe::InsertInContext(oClose, ZOVISpecObject_var(), 0))) {
    ZOVPrtFRecipe::Remove(oClose);
  } else {
    ZOVPrtFRecipe::SetReference(oClose, ZOVKeySetPym::GetKeyCloseSurfaceCloseElement(), iElement, 0);
  }
  ZOVMecModServices::SetSolidDeactivateWithResult(oClose);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return oClose;
}

ZOVISpecObject_var& ZOVPrtFCloseSurface::CreateCloseSurface(ZOVISpecObject_var& oClose, ZOVBaseUnknown_var iContainer,
                                                            ZOVISpecObject_var iElement, bool iStamp, int iContext) {
  oClose = Instanciate(ZOVIContainer_var(iContainer), strCloseSurface);
  if (!oClose) return oClose;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(oClose);
  ZOVISpecAttrAccess_var access(oClose.get());
  if (access) access->SetInteger(ZOVKeySetPym::GetKeyCloseSurfaceCloseContext(), iContext);
  bool placed = SUCCEEDED(ZOVPrtFRecipe::InsertInContext(oClose, ZOVISpecObject_var(), iContext));
  if (access) {
    access->SetSpecObject(ZOVKeySetPym::GetKeyCloseSurfaceCloseElement(), iElement, 0);
    SetSurfaceColorMode(oClose);
  }
  if (!placed) ZOVPrtFRecipe::Remove(oClose);
  if (oClose && iStamp) ZOVMfAlgoConfigServices::CreateConfigurationData(oClose);
  if (oClose) ZOVMecModServices::SetSolidDeactivateWithResult(oClose);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return oClose;
}

ZOVISpecObject_var& ZOVPrtFCloseSurface::LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVBaseUnknown_var iContainer) {
  oStartUp = LookUpStartUp(ZOVIContainer_var(iContainer), strCloseSurface);
  return oStartUp;
}
