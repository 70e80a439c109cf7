/*
 * Creates aligns, either placed by a context or inserted in the procedural view. Both ways
 * instantiate the start-up, place the feature, write its split plane and split type through one
 * shared helper, and stamp it last. The result goes into the caller's handle, which is also the
 * return value. In the contextual way a failed placement removes the align before any input is
 * written.
 */
#include "ZOVPrtFAlign.h"

#include "ZOVIPrtAlign.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIContainer.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"

namespace {
// Split plane (a B-rep plane becomes a child of the align) and split type.
void WriteSplit(const ZOVISpecObject_var& iAlign, const ZOVISpecObject_var& iSplitPlane, int iSplitType) {
  ZOVISpecAttrAccess_var access(iAlign.get());
  // Without attribute access the align keeps no split inputs; the callers still go on to stamp it.
  if (!access) return;
  ZOVPrtFRecipe::SetReference(iAlign, ZOVKeySetPym::GetKeyAlignSplitPlane(access), iSplitPlane);
  access->SetInteger(ZOVKeySetPym::GetKeyAlignSplitType(access), iSplitType, 0);
}
}  // namespace

ZOVISpecObject_var& ZOVPrtFAlign::CreateContextualAlign(ZOVISpecObject_var& oAlign,
                                                        const ZOVBaseUnknown_var& iContainer,
                                                        const ZOVISpecObject_var& iSplitPlane, int& iSplitType,
                                                        int& iContext, const ZOVISpecObject_var& iTarget) {
  // The caller's handle is emptied first, so a failed instantiation cannot leave an earlier
  // feature in it.
  oAlign = nullptr;
  oAlign = ZOVPrtFBase::Instanciate(ZOVIContainer_var(iContainer), strAlign);
  if (!oAlign) return oAlign;
  // Opened only once there is an align; the failed and the successful placement both run on to the
  // closing call below, so no return may be added in between.
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(oAlign);
  ZOVIPrtAlign_var align(oAlign.get());
  // The context is recorded before the placement that uses the same value.
  if (align) align->SetAlignContext(iContext);
  if (FAILED(ZOVPrtFRecipe::InsertInContext(oAlign, iTarget, iContext))) {
    ZOVPrtFRecipe::Remove(oAlign);
  } else {
    WriteSplit(oAlign, iSplitPlane, iSplitType);
    ZOVPrtFRecipe::Stamp(oAlign);
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return oAlign;
}

// Plain forwarding to the contextual form.
ZOVISpecObject_var& ZOVPrtFAlign::CreateAlign(ZOVISpecObject_var& oAlign, const ZOVBaseUnknown_var& iContainer,
                                              const ZOVISpecObject_var& iSplitPlane, int& iSplitType, int& iContext,
                                              const ZOVISpecObject_var& iTarget) {
  return CreateContextualAlign(oAlign, iContainer, iSplitPlane, iSplitType, iContext, iTarget);
}

// This overload has no context and no target: it passes a null target to the procedural view and
// opens no insertion operation.
ZOVISpecObject_var& ZOVPrtFAlign::CreateAlign(ZOVISpecObject_var& oAlign, ZOVBaseUnknown_var iContainer,
                                              ZOVISpecObject_var iSplitPlane, int iSplitType) {
  oAlign = nullptr;
  oAlign = ZOVPrtFBase::Instanciate(ZOVIContainer_var(iContainer), strAlign);
  if (!oAlign) return oAlign;  // nothing to stamp
  ZOVPrtFRecipe::InsertInProceduralView(oAlign, ZOVISpecObject_var());
  WriteSplit(oAlign, iSplitPlane, iSplitType);
  ZOVPrtFRecipe::Stamp(oAlign);
  return oAlign;
}

// Looks the start-up up without instantiating it; null when it is not found.
ZOVISpecObject_var& ZOVPrtFAlign::LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVBaseUnknown_var& iContainer) {
  oStartUp = nullptr;
  oStartUp = ZOVPrtFBase::LookUpStartUp(ZOVIContainer_var(iContainer), strAlign);
  return oStartUp;
}
