#include "ZOVPrtFOffset.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtFShell.h"
#include "ZOVPrtStartUpNames.h"

void ZOVPrtFOffset::SetInputs(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFeature,
                              const ZOVISpecObject_var& iSurface, int iSense, double iTop, double iBottom) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVPrtFRecipe::SetReference(iFeature, ZOVKeySetPym::GetKeyThickSurfaceSurface(), iSurface);
  access->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceIsensOffset(), iSense);
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFOwnLength(parms, iFeature, strTopOffset, ZOVKeySetPym::GetKeyThickSurfaceTopOffset(), 0.0 * scale, iTop);
  ZOVPrtFOwnLength(parms, iFeature, strBotOffset, ZOVKeySetPym::GetKeyThickSurfaceBotOffset(), 0.0 * scale, iBottom);
}

ZOVISpecObject_var ZOVPrtFOffset::CreateThickSurface(const ZOVIContainer_var& iContainer,
                                                     const ZOVISpecObject_var& iSurface, int iSense, double iTop,
                                                     double iBottom, bool iStamp, int iContext) {
  ZOVISpecObject_var thick = Instanciate(iContainer, strThickSurface);
  if (!thick) return thick;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(thick);
  ZOVISpecAttrAccess_var access(thick.get());
  access->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceOffsetContext(), iContext);
  if (FAILED(ZOVPrtFRecipe::InsertInContext(thick, ZOVISpecObject_var(), iContext))) {
    ZOVPrtFRecipe::Remove(thick);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return thick;
  }
  SetInputs(iContainer, thick, iSurface, iSense, iTop, iBottom);
  access->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceSmoothing(), 0);
  access->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceConstantThickness(), 0);
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFMaxDeviation(ZOVIVogParmFactory_var(iContainer.get()), thick, ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation(), scale);
  if (iStamp) ZOVMfAlgoConfigServices::CreateConfigurationData(thick);
  ZOVMecModServices::SetSolidDeactivateWithResult(thick);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return thick;
}

ZOVISpecObject_var ZOVPrtFOffset::CreateBasicThickSurface(const ZOVIContainer_var& iContainer,
                                                          const ZOVISpecObject_var& iSurface, int iSense, double iTop,
                                                          double iBottom) {
  ZOVISpecObject_var thick = Instanciate(iContainer, strThickSurface);
  if (!thick) return thick;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(thick);
  ZOVPrtFRecipe::InsertInProceduralView(thick, ZOVISpecObject_var());
  SetInputs(iContainer, thick, iSurface, iSense, iTop, iBottom);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return thick;
}

ZOVISpecObject_var ZOVPrtFOffsetSubElemSkin::CreateOffsetSubElemSkin(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var skin = Instanciate(iContainer, strOffsetSubElemSkin);
  if (!skin) return skin;
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFOwnLength(parms, skin, strTopOffset, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset(), 0.0 * scale, 0.0 * scale);
  ZOVPrtFOwnLength(parms, skin, strBotOffset, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset(), 0.0 * scale, 0.0 * scale);
  return skin;
}

ZOVISpecObject_var ZOVPrtFOffset::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strThickSurface);
}
