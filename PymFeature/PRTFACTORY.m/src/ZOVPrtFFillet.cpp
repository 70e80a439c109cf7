/*
 * Creates edge, variable edge, face and tritangent fillets and places them in the model. Each
 * creation method supplies a completion function to MakeFillet, which loads the start-ups,
 * instantiates the feature, inserts it through InsertFillet, runs the completion and writes the
 * configuration data. The edge fillets go through MakeEdgeFillet first, which adds a first ribbon
 * and the common settings around the caller's own completion. Insertion comes before completion,
 * and an error thrown during either removes the fillet and is passed on.
 */
#include "ZOVPrtFFillet.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVITritangentFillet.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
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
#include "ZOVMechModNames.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtFEdgeRibbon.h"
#include "ZOVPrtFRecipe.h"

namespace {
// Flag of "FeatureKeep" recording a constant fillet (type 0).
const int kConstantFilletKeep = 8;

}  // namespace

// The ribbon gets a radius of 0.0 that the caller is expected to value, as MakeEdgeFillet does
// with SetRadius. A missing parameter factory only leaves the radius out; the ribbon is still
// typed and returned. A null ribbon is returned at once, since the last step uses it without a
// test.
ZOVISpecObject_var ZOVPrtFFillet::CreateCstEdgeRibbon(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var ribbon = ZOVPrtFEdgeRibbon().CreateCstEdgeRibbon(ZOVBaseUnknown_var(iContainer.get()));
  if (!ribbon) return ribbon;
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var radius = parms ? parms->CreateLength(strRadius, 0.0) : ZOVIVogParm_var();
  if (radius) ZOVPrtFRecipe::SetOwned(ribbon, ZOVKeySetPym::GetKeyCstEdgeRibbonRadius(), ZOVISpecObject_var(radius.get()));
  ZOVIPrtCstEdgeRibbon_var(ribbon.get())->SetFilletType(0);
  return ribbon;
}

// The generic start-up is ensured before the strFillet lookup, in the same order as in
// LoadStartUp. MakeFillet calls this before it instantiates a type.
void ZOVPrtFFillet::LoadFilletStartUps(const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfContextualFeature);
  LookUpStartUp(iContainer, strFillet);
}

// Returns the strFillet start-up in oStartUp, null when the lookup finds none, and prepares it for
// use. Both relimitation attributes are added if missing and set to 0 in either case, so a value
// already held there is overwritten.
void ZOVPrtFFillet::LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfContextualFeature);
  oStartUp = LookUpStartUp(iContainer, strFillet);
  if (!oStartUp) return;
  for (const char* mode : {strBoundariesRelimitationMode, strTrimSupportMode}) {
    ZOVISpecAttribute_var attribute = oStartUp->GetAttribute(mode);
    if (!attribute) attribute = oStartUp->AddAttribute(mode, tk_integer, sp_IN);
    if (attribute) attribute->SetInteger(0);
  }
  ZOVMfAlgoConfigServices::CreateConfigurationData(oStartUp.get());
}

// Places ioFillet in the context of iTarget. A failed insertion removes the fillet here and
// returns the failure code, so the caller has only the open insertion operation left to close.
HRESULT ZOVPrtFFillet::InsertFillet(const ZOVISpecObject_var& iTarget, ZOVISpecObject_var& ioFillet, int iContext) {
  // Context 5 reports success without inserting or setting anything; MakeFillet then goes on to
  // complete the fillet as usual.
  if (iContext == 5) return 0;
  ZOVIFillet_var fillet(ioFillet.get());
  // Context -1 is recorded as workshop 0; other values are passed through, so 2 stays 2.
  if (fillet) fillet->SetFilletWorkShop(iContext == -1 ? 0 : iContext);
  HRESULT rc = ZOVMecModServices::SetSolidDeactivateWithResult(ioFillet.get());
  // An object without ZOVIShapeUtilities is not inserted, and the result of the deactivation call
  // above becomes the result of the method.
  if (!ZOVIShapeUtilities_var(ioFillet.get())) return rc;
  rc = ZOVPrtFRecipe::InsertInContext(ioFillet, iTarget, iContext);
  if (FAILED(rc)) {
    ZOVPrtFRecipe::Remove(ioFillet);
    return rc;
  }
  // The workshop set earlier is replaced by 4 when the target answers that it is a volume. This
  // waits until the insertion has succeeded.
  ZOVIMf3DBehavior2_var behavior(iTarget.get());
  if (fillet && behavior && SUCCEEDED(behavior->IsAVolume())) fillet->SetFilletWorkShop(4);
  return rc;
}

// Runs the steps shared by the fillets of this class. The result is null when the type cannot be
// instantiated or the insertion fails, while an error from the completion reaches the caller as an
// exception. Callers therefore have to handle both ways of failing.
ZOVISpecObject_var ZOVPrtFFillet::MakeFillet(const ZOVIContainer_var& iContainer, const char* iType,
                                             const ZOVISpecObject_var& iDestination, int iContext,
                                             const std::function<void(const ZOVISpecObject_var&)>& iComplete) {
  LoadFilletStartUps(iContainer);
  ZOVISpecObject_var fillet = Instanciate(iContainer, iType);
  if (!fillet) return fillet;
  // From here on the insertion operation is open, and the failure return, the catch block and the
  // normal end each close it. A new exit added in between has to close it too.
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(fillet);
  try {
    if (FAILED(InsertFillet(iDestination, fillet, iContext))) {
      ZOVPrtFRecipe::CloseInsertion(insertion);
      return ZOVISpecObject_var();
    }
    // The completion works on a fillet that is already inserted. The configuration data is written
    // after it, once ribbons, radius and faces have been set.
    iComplete(fillet);
    ZOVMfAlgoConfigServices::CreateConfigurationData(fillet.get());
  } catch (ZOVError*) {
    // The fillet is removed while the insertion is still open, then the insertion is closed and
    // the same error is thrown again.
    ZOVPrtFRecipe::Remove(fillet);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    throw;
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return fillet;
}

// Wraps iComplete with what constant and variable edge fillets share. The first ribbon, holding
// radius, propagation and kept edges, is ready before iComplete runs; corner mode and conic
// defaults follow after it.
ZOVISpecObject_var ZOVPrtFFillet::MakeEdgeFillet(const ZOVIContainer_var& iContainer, double iRadius, int iPropagation,
                                                 const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                 const ZOVISpecObject_var& iDestination, int iContext,
                                                 const std::function<void(const ZOVISpecObject_var&)>& iComplete) {
  return MakeFillet(iContainer, strEdgeFillet, iDestination, iContext, [&](const ZOVISpecObject_var& iFillet) {
        ZOVISpecObject_var ribbon = CreateCstEdgeRibbon(iContainer);
        ZOVISpecAttrAccess_var access(iFillet.get());
        if (!ribbon || !access) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
        // The ribbon is made a child of the fillet and also entered in its ribbon list.
        // CreateEdgeFillet later reads entry 1 of that list, so this must be done before iComplete
        // is called.
        ZOVPrtFRecipe::AddChild(iFillet, ribbon);
        access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbon.get(), 0);
        ZOVIPrtCstEdgeRibbon_var cst(ribbon.get());
        cst->SetRadius(iRadius);
        cst->SetPropagation(iPropagation);
        access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), 1);
        // A null or an empty list both mean that there are no edges to keep.
        if (iEdgesToKeep && iEdgesToKeep->Size()) cst->AddKeepEdges(*iEdgesToKeep);
        iComplete(iFillet);
        if (ZOVISpecAttribute_var corner = iFillet->AddAttribute(strTransitionalCornerMode, tk_integer, sp_NEUTRAL))
          corner->SetInteger(1);
        SetEdgeFilletDefaults(iFillet);
      });
}

// Constant radius form of the edge fillet. Its completion records the constant type and
// distributes the elements, either through the fillet's own operator or, under the switch, one
// ribbon at a time.
ZOVISpecObject_var ZOVPrtFFillet::CreateEdgeFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iElements, int iPropagation,
                                                       double iRadius, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                       const ZOVISpecObject_var& iDestination, int iContext) {
  return MakeEdgeFillet(iContainer, iRadius, iPropagation, iEdgesToKeep, iDestination, iContext,
                        [&](const ZOVISpecObject_var& iFillet) {
                          ZOVISpecAttrAccess_var(iFillet.get())
                              ->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), kConstantFilletKeep);
                          // Without elements the fillet keeps just the empty first ribbon. The
                          // return leaves only this completion, so MakeEdgeFillet still sets the
                          // corner mode and the defaults.
                          if (!iElements || !iElements->Size()) return;
                          // The fillet stores each entry; its operator rounds a repeated edge once.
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
                          // Lists count from 1. If the distinct elements are A and B, pass 1
                          // fetches the existing ribbon and gives it A, and pass 2 creates,
                          // attaches and lists a new ribbon for B.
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
                            // Set on each ribbon, because a ribbon made in this loop has not been
                            // through MakeEdgeFillet's SetPropagation.
                            edgeRibbon->SetPropagation(iPropagation);
                          }
                        });
}

// Copies the default conic settings into the fillet. An object without ZOVIPrtEdgeFillet is left
// alone, and the return value is 0 in every case.
int ZOVPrtFFillet::SetEdgeFilletDefaults(const ZOVISpecObject_var& iFillet) {
  ZOVIPrtEdgeFillet_var ext(iFillet.get());
  if (!ext) return 0;
  int sharp = 0;
  ext->GetDefaultSharpEdgeRemoval(sharp);
  // The default conic mode is written only when the sharp edge default is 0; otherwise the fillet
  // keeps the mode it has. The ratio below is written either way.
  if (sharp == 0) {
    int conic = 0;
    ext->GetDefaultConicMode(conic);
    ext->SetConicMode(&conic);
  }
  double ratio = 0.5;
  ext->GetDefaultConicParameter(ratio);
  // The conic parameters are created before the ratio is set on them; 0.5 is used if the default
  // call leaves ratio unchanged.
  ext->CreateConicParameters();
  ext->SetConicRatio(&ratio);
  return 0;
}

ZOVISpecObject_var ZOVPrtFFillet::CreateVarEdgeRibbon(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var ribbon = ZOVPrtFEdgeRibbon().CreateVarEdgeRibbon(ZOVBaseUnknown_var(iContainer.get()));
  // Marks the ribbon with type 1, where CreateCstEdgeRibbon uses 0. When the attributes are not
  // accessible the ribbon is returned unmarked.
  if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(ribbon.get()))
    access->SetInteger(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), 1);
  return ribbon;
}

ZOVISpecObject_var ZOVPrtFFillet::CreateVariableEdgeFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iElements, int iPropagation,
                                                       int iVariation, const ZOVListValZOVISpecObject_var* iEdgesToKeep,
                                                       const ZOVISpecObject_var& iDestination, int iContext,
                                                       bool iPlain) {
  // The first ribbon's radius: 5, whatever the model's scale.
  const double radius = 5.0;
  // The first ribbon comes from MakeEdgeFillet with the radius 5. The completion then turns the
  // fillet into a variable one, adds its elements and spreads propagation and variation over the
  // ribbons.
  return MakeEdgeFillet(iContainer, radius, iPropagation, iEdgesToKeep, iDestination, iContext,
                        [&](const ZOVISpecObject_var& iFillet) {
    ZOVIPrtEdgeFillet_var ext(iFillet.get());
    if (!ext) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    int validation = 0;
    ext->SetVarFilletValidation(&validation);
    int variable = 1;
    ext->SetFilletType(&variable);
    // Each interface is tested by itself, so a ribbon that is no variable ribbon still gets its
    // propagation and merely skips the variation.
    auto propagateAndVary = [&](const ZOVISpecObject_var& iRibbon) {
      if (ZOVIPrtEdgeRibbon_var r = ZOVIPrtEdgeRibbon_var(iRibbon.get())) r->SetPropagation(iPropagation);
      if (ZOVIPrtVarEdgeRibbon_var r = ZOVIPrtVarEdgeRibbon_var(iRibbon.get())) r->SetVariation(iVariation);
    };
    // In the plain form the default for sharp edge removal is also stored in the fillet's own
    // attribute.
    if (iPlain) {
      int sharp = 0;
      ext->GetDefaultSharpEdgeRemoval(sharp);
      ZOVISpecAttrAccess_var(iFillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletSharpEdgeRemoval(), sharp);
    }
    // Only a null list takes this path: one variable ribbon without elements is added and the
    // validation value changes from 0 to -99. An empty list that is not null goes on to
    // AddObjectsToFillet.
    if (!iElements) {
      ZOVISpecObject_var var;
      ZOVIPrtVariableEdgeFillet_var(iFillet.get())->AddVariableRibbon(var);
      validation = -99;
      ext->SetVarFilletValidation(&validation);
      propagateAndVary(var);
      return;
    }
    ZOVIEdgeFillet_var(iFillet.get())->AddObjectsToFillet(*iElements);
    ZOVListValZOVISpecObject_var ribbons;
    // The ribbons are read back after the elements have been added, so the loop covers the ones
    // the fillet lists by then and not just the first.
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    for (int i = 1; i <= ribbons.Size(); ++i) propagateAndVary(ribbons[i]);
  });
}

ZOVISpecObject_var ZOVPrtFFillet::CreateFaceFillet(const ZOVIContainer_var& iContainer,
                                                   const ZOVISpecObject_var& iFirstFace,
                                                       const ZOVISpecObject_var& iSecondFace, double iRadius,
                                                       const ZOVISpecObject_var& iDestination, int iContext) {
  // Goes through this class's MakeFillet, so the workshop and the configuration data are handled
  // as for edge fillets.
  return MakeFillet(iContainer, strFaceFillet, iDestination, iContext, [&](const ZOVISpecObject_var& iFillet) {
    // The radius: 5 mm at the model's scale for its range, valued with the caller's radius.
    const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
    ZOVIVogParmFactory_var parms(iContainer.get());
    ZOVIVogParm_var radius = parms ? parms->CreateLength(strRadius, 5.0 * scale) : ZOVIVogParm_var();
    // Past this test parms is known to exist too, because the radius can only come from it.
    if (!radius) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    if (ZOVIParmManipulator_var range = parms->CreateParmManipulator()) {
      range->SetBounds(0.0, 2, 0.0, 0);
      range->SetStep(scale);
      range->SetDefaultValue(5.0 * scale);
      radius->SetManipulator(range.get());
    }
    // The radius is attached to the fillet first and then given the caller's value, which is not
    // scaled. With a scale of 10 the default is 50, while an iRadius of 5 is stored as 5.
    ZOVPrtFRecipe::SetOwned(iFillet, ZOVKeySetPym::GetKeyFaceFilletRadius(), ZOVISpecObject_var(radius.get()));
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(radius.get())) stored->ValuateStored(iRadius);
    if (ZOVIPrtFaceFillet_var ext = ZOVIPrtFaceFillet_var(iFillet.get())) {
      ext->CreateConicParameters();
      int mode = 0;
      double ratio = 0.5;
      ext->GetConicModeSetting(mode);
      ext->GetConicParameterSetting(ratio);
      ext->SetConicMode(mode);
      ext->SetConicRatio(ratio);
    }
    ZOVIFaceFillet_var fillet(iFillet.get());
    // A null face is left unset, which allows a fillet whose faces are chosen later.
    if (iFirstFace) fillet->SetFace1(ZOVIMfBRep_var(iFirstFace.get()));
    if (iSecondFace) fillet->SetFace2(ZOVIMfBRep_var(iSecondFace.get()));
  });
}

ZOVISpecObject_var ZOVPrtFFillet::CreateTritangentFillet(const ZOVIContainer_var& iContainer,
                                                             const ZOVISpecObject_var& iFirstFace,
                                                             const ZOVISpecObject_var& iSecondFace,
                                                             const ZOVISpecObject_var& iFaceToRemove,
                                                             const ZOVISpecObject_var& iDestination, int iContext) {
  // No radius is created for this type; the completion only hands over the three faces, each of
  // them optional.
  return MakeFillet(iContainer, strTritangentFillet, iDestination, iContext, [&](const ZOVISpecObject_var& iFillet) {
    ZOVITritangentFillet_var fillet(iFillet.get());
    if (iFirstFace) fillet->SetFace1(ZOVIMfBRep_var(iFirstFace.get()));
    if (iSecondFace) fillet->SetFace2(ZOVIMfBRep_var(iSecondFace.get()));
    if (iFaceToRemove) fillet->SetRemoveFace(ZOVIMfBRep_var(iFaceToRemove.get()));
  });
}
