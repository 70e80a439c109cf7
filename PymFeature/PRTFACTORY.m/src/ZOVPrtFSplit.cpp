/*
 * Creates splits in three ways that share the same start: the start-ups are ensured, the feature
 * is instantiated and an insertion is opened. CreateSplit and CreateSimpleSplit place the split in
 * the procedural view, while CreateContextualSplit inserts it in a context and can fail there.
 * SetInputs then writes the splitting element and the type, after the placement in each case.
 * Finish adds the closing settings for the first and the contextual form; the simple form does
 * only the deactivation.
 */
#include "ZOVPrtFSplit.h"

#include "ZOVIPrtSplit.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"

void ZOVPrtFSplit::SetInputs(const ZOVISpecObject_var& iSplit, const ZOVISpecObject_var& iElement, int iType) {
  ZOVPrtFRecipe::SetReference(iSplit, ZOVKeySetPym::GetKeySplitSplitPlane(), iElement);
  ZOVISpecAttrAccess_var access(iSplit.get());
  if (access) access->SetInteger(ZOVKeySetPym::GetKeySplitSplitType(), iType);
}

// iSplit must not be null. iStamp decides only whether configuration data is created; the other
// steps run either way.
void ZOVPrtFSplit::Finish(const ZOVISpecObject_var& iSplit, bool iStamp) {
  SetSurfaceColorMode(iSplit);
  // The 1 here is not the attribute's value: it stands in the argument where ZOVPrtFThread passes
  // sp_NEUTRAL. The value is written below, and only when the switch is on.
  if (!iSplit->GetAttribute("ForceCreation")) iSplit->AddAttribute("ForceCreation", tk_integer, 1);
  if (ZOVPrtSwitch(ZOVSwitch_prt_ForceCreation)) {
    ZOVISpecAttrAccess_var access(iSplit.get());
    if (access) access->SetInteger(ZOVSpecAttrKeyOf("ForceCreation"), 1);
  }
  if (iStamp) ZOVMfAlgoConfigServices::CreateConfigurationData(iSplit);
  ZOVMecModServices::SetSolidDeactivateWithResult(iSplit);
}

ZOVISpecObject_var ZOVPrtFSplit::CreateSplit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iElement,
                                             int iType, bool iStamp) {
  // Called for its effect, with the result dropped: it ensures the generic contextual start-up
  // before the split is instantiated.
  GetStartUp(iContainer);
  ZOVISpecObject_var split = Instanciate(iContainer, strSplit);
  if (!split) return split;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(split);
  ZOVPrtFRecipe::InsertInProceduralView(split, ZOVISpecObject_var());
  SetInputs(split, iElement, iType);
  Finish(split, iStamp);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return split;
}

ZOVISpecObject_var ZOVPrtFSplit::CreateContextualSplit(const ZOVIContainer_var& iContainer,
                                                       const ZOVISpecObject_var& iElement, int iType, bool iStamp,
                                                       int iContext) {
  GetStartUp(iContainer);
  ZOVISpecObject_var split = Instanciate(iContainer, strSplit);
  if (!split) return split;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(split);
  // The align context is set before the insertion, while the inputs wait until it has succeeded,
  // so a failed insertion never reaches SetInputs.
  if (ZOVIPrtSplit_var context{split.get()}) context->SetAlignContext(iContext);
  if (FAILED(ZOVPrtFRecipe::InsertInContext(split, ZOVISpecObject_var(), iContext))) {
    ZOVPrtFRecipe::Remove(split);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return split;
  }
  SetInputs(split, iElement, iType);
  Finish(split, iStamp);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return split;
}

ZOVISpecObject_var ZOVPrtFSplit::CreateSimpleSplit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iElement,
                                                   int iType) {
  GetStartUp(iContainer);
  ZOVISpecObject_var split = Instanciate(iContainer, strSplit);
  if (!split) return split;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(split);
  ZOVPrtFRecipe::InsertInProceduralView(split, ZOVISpecObject_var());
  SetInputs(split, iElement, iType);
  // Finish is bypassed, so a simple split gets no surface color mode, no ForceCreation attribute
  // and no configuration data from here.
  ZOVMecModServices::SetSolidDeactivateWithResult(split);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return split;
}

ZOVISpecObject_var ZOVPrtFSplit::GetStartUp(const ZOVIContainer_var& iContainer) {
  // The generic start-up comes first, ahead of the look-up of the split's own start-up.
  MakeSureOfGenericStartUp(iContainer, MfContextualFeature);
  return LookUpStartUp(iContainer, strSplit);
}
