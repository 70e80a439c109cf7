/*
 * Creates an automatic draft: makes its start-ups available, instantiates and places the feature,
 * links its faces, and gives it a main angle parameter as a child. The inputs are written after
 * the placement and the stamp comes last. A container without parameter factory still yields a
 * stamped draft, but without angle, mode and orientation.
 */
#include "ZOVPrtFAutoDraft.h"

#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"

ZOVISpecObject_var& ZOVPrtFAutoDraft::CreateAutoDraft(ZOVISpecObject_var& oDraft, ZOVIContainer_var& iContainer,
                                                      const ZOVListValZOVISpecObject_var* iFaces, double iAngle, int,
                                                      const void*, ZOVISpecObject_var& iTarget) {
  MakeSureOfGenericStartUp(iContainer, "MfContextualFeature");
  // Called for its effect, after the generic start-up, from which the type derives; the result is
  // dropped.
  LookUpStartUp(iContainer, strAutoDraft);
  oDraft = Instanciate(iContainer, strAutoDraft);
  if (oDraft) ZOVPrtFRecipe::InsertInContext(oDraft, iTarget, 0);
  // A null draft gives a null access, which skips all the inputs below.
  ZOVISpecAttrAccess_var access(oDraft.get());
  if (access) {
    // The list counts from 1. A null list ends the loop at once and null entries are passed over.
    for (int i = 1; iFaces && i <= iFaces->Size(); ++i)
      if ((*iFaces)[i]) access->SetSpecObject(ZOVKeySetPym::GetKeyAutoDraftFSurf(), (*iFaces)[i].get(), 0, 0);
    ZOVIVogParmFactory_var parms(iContainer.get());
    if (parms) {
      ZOVIVogParm_var angle = parms->CreateAngle(strMainAngle, 0.0);
      ZOVIParmManipulator_var m = parms->CreateParmManipulator();
      if (angle && m) {
        m->SetBounds(0, 2, 0, 0);
        m->SetStep(1);
        m->AddValue(3);
        angle->SetManipulator(m.get());
      }
      access->SetSpecObject(ZOVKeySetPym::GetKeyAutoDraftMAng(), angle.get(), 0, 0);
      // The parameter is created at 0 and takes the requested angle only here, once it is linked
      // to the draft.
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(angle.get())) stored->ValuateStored(iAngle);
      if (angle) ZOVPrtFRecipe::AddChild(oDraft, ZOVISpecObject_var(angle.get()));
      // The mode is 1 whatever the caller passes, as the int parameter is unnamed and unread.
      access->SetInteger(ZOVKeySetPym::GetKeyAutoDraftMode(), 1, 0);
      access->SetInteger(ZOVKeySetPym::GetKeyAutoDraftPOrnt(), 1, 0);
    }
  }
  if (oDraft) ZOVPrtFRecipe::Stamp(oDraft);
  return oDraft;
}

void ZOVPrtFAutoDraft::LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer) {
  oStartUp = LookUpStartUp(iContainer, strAutoDraft);
}
