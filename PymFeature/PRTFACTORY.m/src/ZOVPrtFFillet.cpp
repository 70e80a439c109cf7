#include "ZOVPrtFFillet.h"

#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFRecipe.h"

namespace {
// Flag of "FeatureKeep" recording a constant fillet (type 0).
const int kConstantFilletKeep = 8;
}  // namespace

ZOVISpecObject_var ZOVPrtFFillet::CreateCstEdgeRibbon(const ZOVIContainer_var& iContainer) {
  LookUpStartUp(iContainer, strEdgeRibbon);
  ZOVISpecObject_var ribbon = Instanciate(iContainer, strCstEdgeRibbon);
  if (!ribbon) return ribbon;
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var radius = parms ? parms->CreateLength(strRadius, 0.0) : ZOVIVogParm_var();
  if (radius) ZOVPrtFRecipe::SetOwned(ribbon, ZOVKeySetPym::GetKeyCstEdgeRibbonRadius(), ZOVISpecObject_var(radius.get()));
  ZOVIPrtEdgeRibbon_var(ribbon.get())->SetFilletType(0);
  return ribbon;
}

ZOVISpecObject_var ZOVPrtFFillet::CreateConstantEdgeFillet(const ZOVIContainer_var& iContainer, int iContext) {
  LookUpStartUp(iContainer, strFillet);
  ZOVISpecObject_var fillet = Instanciate(iContainer, strEdgeFillet);
  if (!fillet) return fillet;
  if (FAILED(ZOVPrtFRecipe::InsertInContext(fillet, ZOVISpecObject_var(), iContext))) {
    ZOVPrtFRecipe::Remove(fillet);
    return fillet;
  }
  ZOVISpecObject_var ribbon = CreateCstEdgeRibbon(iContainer);
  ZOVISpecAttrAccess_var access(fillet.get());
  if (ribbon && access) {
    ZOVPrtFRecipe::AddChild(fillet, ribbon);
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbon.get(), 0);
  }
  if (access) {
    access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), 1);
    access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), kConstantFilletKeep);
  }
  return fillet;
}

ZOVISpecObject_var ZOVPrtFFillet::CreateConstantFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iElements, int iPropagation,
                                                       double iRadius, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                       const ZOVISpecObject_var& iDestination, int iContext) {
  LookUpStartUp(iContainer, strFillet);
  ZOVISpecObject_var fillet = Instanciate(iContainer, strEdgeFillet);
  if (!fillet) return fillet;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(fillet);
  try {
    if (FAILED(ZOVPrtFRecipe::InsertInContext(fillet, iDestination, iContext))) {
      ZOVPrtFRecipe::Remove(fillet);
      ZOVPrtFRecipe::CloseInsertion(insertion);
      return fillet;
    }
    ZOVISpecObject_var ribbon = CreateCstEdgeRibbon(iContainer);
    ZOVISpecAttrAccess_var access(fillet.get());
    if (!ribbon || !access) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    ZOVPrtFRecipe::AddChild(fillet, ribbon);
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbon.get(), 0);
    ZOVIPrtCstEdgeRibbon_var cst(ribbon.get());
    cst->SetRadius(iRadius);
    cst->SetPropagation(iPropagation);
    access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), 1);
    access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), kConstantFilletKeep);
    ZOVIEdgeFillet_var edgeFillet(fillet.get());
    if (iEdgesToKeep && iEdgesToKeep->Size()) cst->AddKeepEdges(*iEdgesToKeep);
    if (iElements && iElements->Size()) edgeFillet->AddObjectsToFillet(*iElements);
    ZOVPrtFRecipe::Stamp(fillet);
  } catch (ZOVError*) {
    // Nothing half-made stays: the fillet goes with its ribbons.
    ZOVPrtFRecipe::Remove(fillet);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    throw;
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return fillet;
}
