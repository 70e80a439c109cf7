#include "ZOVPrtFFillet.h"

#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFillet.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVIPrtVariableEdgeFillet.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVISpecAttribute.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtFEdgeRibbon.h"
#include "ZOVPrtFRecipe.h"

namespace {
// Flag of "FeatureKeep" recording a constant fillet (type 0).
const int kConstantFilletKeep = 8;

// The workshop of a placed fillet: its context (0 for -1), 4 on a volume target; none in context 5.
void SetWorkshop(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iTarget, int iContext) {
  ZOVIFillet_var fillet(iFillet.get());
  if (iContext == 5 || !fillet) return;
  fillet->SetFilletWorkShop(iContext == -1 ? 0 : iContext);
  ZOVIMf3DBehavior2_var behavior(iTarget.get());
  if (behavior && SUCCEEDED(behavior->IsAVolume())) fillet->SetFilletWorkShop(4);
}
}  // namespace

ZOVISpecObject_var ZOVPrtFFillet::CreateCstEdgeRibbon(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var ribbon = ZOVPrtFEdgeRibbon().CreateCstEdgeRibbon(ZOVBaseUnknown_var(iContainer.get()));
  if (!ribbon) return ribbon;
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var radius = parms ? parms->CreateLength(strRadius, 0.0) : ZOVIVogParm_var();
  if (radius) ZOVPrtFRecipe::SetOwned(ribbon, ZOVKeySetPym::GetKeyCstEdgeRibbonRadius(), ZOVISpecObject_var(radius.get()));
  ZOVIPrtEdgeRibbon_var(ribbon.get())->SetFilletType(0);
  return ribbon;
}

ZOVISpecObject_var ZOVPrtFFillet::MakeEdgeFillet(const ZOVIContainer_var& iContainer, double iRadius, int iPropagation,
                                                 const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                 const ZOVISpecObject_var& iDestination, int iContext,
                                                 const std::function<void(const ZOVISpecObject_var&)>& iComplete) {
  LookUpStartUp(iContainer, strFillet);
  return ZOVPrtFRecipe::PlaceAndComplete(
      Instanciate(iContainer, strEdgeFillet), iDestination, iContext, [&](const ZOVISpecObject_var& iFillet) {
        SetWorkshop(iFillet, iDestination, iContext);
        ZOVISpecObject_var ribbon = CreateCstEdgeRibbon(iContainer);
        ZOVISpecAttrAccess_var access(iFillet.get());
        if (!ribbon || !access) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
        ZOVPrtFRecipe::AddChild(iFillet, ribbon);
        access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbon.get(), 0);
        ZOVIPrtCstEdgeRibbon_var cst(ribbon.get());
        cst->SetRadius(iRadius);
        cst->SetPropagation(iPropagation);
        access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), 1);
        if (iEdgesToKeep && iEdgesToKeep->Size()) cst->AddKeepEdges(*iEdgesToKeep);
        iComplete(iFillet);
        if (ZOVISpecAttribute_var corner = iFillet->AddAttribute(strTransitionalCornerMode, tk_integer, sp_NEUTRAL))
          corner->SetInteger(1);
        SetEdgeFilletDefaults(iFillet);
      });
}

ZOVISpecObject_var ZOVPrtFFillet::CreateEdgeFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iElements, int iPropagation,
                                                       double iRadius, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                       const ZOVISpecObject_var& iDestination, int iContext) {
  return MakeEdgeFillet(iContainer, iRadius, iPropagation, iEdgesToKeep, iDestination, iContext,
                        [&](const ZOVISpecObject_var& iFillet) {
                          ZOVISpecAttrAccess_var(iFillet.get())
                              ->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), kConstantFilletKeep);
                          if (!iElements || !iElements->Size()) return;
                          // The fillet merges the repeats of what it is given.
                          if (!ZOVPrtSwitch(ZOVSwitch_force_old_fillet_ribbon)) {
                            ZOVIEdgeFillet_var(iFillet.get())->AddObjectsToFillet(*iElements);
                            return;
                          }
                          // One ribbon per distinct element; the first, made already, holds the radius and
                          // kept edges.
                          const ZOVListValZOVISpecObject_var distinct = ZOVPrtDistinctElements(*iElements);
                          const ZOVListValZOVISpecObject_var* elements = &distinct;
                          ZOVISpecAttrAccess_var access(iFillet.get());
                          ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
                          for (int i = 1; i <= elements->Size(); ++i) {
                            ZOVISpecObject_var ribbon = i == 1 ? access->GetSpecObject(key, 1) : CreateCstEdgeRibbon(iContainer);
                            if (!ribbon) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
                            if (i > 1) {
                              ZOVPrtFRecipe::AddChild(iFillet, ribbon);
                              access->SetSpecObject(key, ribbon.get(), 0);
                            }
                            ZOVListValZOVISpecObject_var one;
                            one.Append((*elements)[i]);
                            ZOVIPrtEdgeRibbon_var edgeRibbon(ribbon.get());
                            edgeRibbon->AddObjects(one);
                            edgeRibbon->SetPropagation(iPropagation);
                          }
                        });
}

int ZOVPrtFFillet::SetEdgeFilletDefaults(const ZOVISpecObject_var& iFillet) {
  ZOVIPrtEdgeFillet_var ext(iFillet.get());
  if (!ext) return 0;
  int sharp = 0;
  ext->GetDefaultSharpEdgeRemoval(sharp);
  if (sharp == 0) {
    int conic = 0;
    ext->GetDefaultConicMode(conic);
    ext->SetConicMode(&conic);
  }
  double ratio = 0.5;
  ext->GetDefaultConicParameter(ratio);
  ext->SetConicParameter(&ratio);
  return 0;
}

ZOVISpecObject_var ZOVPrtFFillet::CreateVarEdgeRibbon(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var ribbon = ZOVPrtFEdgeRibbon().CreateVarEdgeRibbon(ZOVBaseUnknown_var(iContainer.get()));
  if (ribbon) ZOVIPrtEdgeRibbon_var(ribbon.get())->SetFilletType(1);
  return ribbon;
}

ZOVISpecObject_var ZOVPrtFFillet::CreateVariableEdgeFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iElements, int iPropagation,
                                                       int iVariation, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                       const ZOVISpecObject_var& iDestination, int iContext,
                                                       bool iPlain) {
  // The first ribbon's radius: 5, whatever the model's scale.
  const double radius = 5.0;
  return MakeEdgeFillet(iContainer, radius, iPropagation, iEdgesToKeep, iDestination, iContext,
                        [&](const ZOVISpecObject_var& iFillet) {
    ZOVIPrtEdgeFillet_var ext(iFillet.get());
    if (!ext) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    ext->SetVarFilletValidation(0);
    int variable = 1;
    ext->SetFeatureKeep(&variable);
    auto propagateAndVary = [&](const ZOVISpecObject_var& iRibbon) {
      if (ZOVIPrtEdgeRibbon_var r = ZOVIPrtEdgeRibbon_var(iRibbon.get())) r->SetPropagation(iPropagation);
      if (ZOVIPrtVarEdgeRibbon_var r = ZOVIPrtVarEdgeRibbon_var(iRibbon.get())) r->SetVariation(iVariation);
    };
    if (iPlain) {
      int sharp = 0;
      ext->GetDefaultSharpEdgeRemoval(sharp);
      ZOVISpecAttrAccess_var(iFillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletSharpEdgeRemoval(), sharp);
    }
    if (!iElements) {
      ZOVISpecObject_var var;
      ZOVIPrtVariableEdgeFillet_var(iFillet.get())->AddVariableRibbon(var);
      ext->SetVarFilletValidation(-99);
      propagateAndVary(var);
      return;
    }
    ZOVIEdgeFillet_var(iFillet.get())->AddObjectsToFillet(*iElements);
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    for (int i = 1; i <= ribbons.Size(); ++i) propagateAndVary(ribbons[i]);
  });
}
