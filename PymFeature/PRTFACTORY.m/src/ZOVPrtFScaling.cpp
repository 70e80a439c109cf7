/*
 * Creates a scaling feature from a reference and a factor, between an explicit OpenInsertion and
 * CloseInsertion. The reference is only pointed at unless it is a BRep, while the factor parameter
 * is owned by the feature. A return added between the two insertion calls would have to close the
 * operation itself.
 */
#include "ZOVPrtFScaling.h"

#include "ZOVIVogParmFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFScaling::CreateScaling(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iReference,
                                                 double iFactor) {
  ZOVISpecObject_var scaling = Instanciate(iContainer, strScaling);
  if (!scaling) return scaling;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(scaling);
  ZOVPrtFRecipe::InsertInProceduralView(scaling, ZOVISpecObject_var());
  // Both attributes are reached by their names.
  ZOVISpecAttrAccess_var access(scaling.get());
  if (access) ZOVPrtFRecipe::SetReference(scaling, access->GetAttrKey(strRefSupport), iReference);
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var factor = parms->CreateReal(strFactor, 1.0);
  if (factor) {
    // The parameter starts at 1.0, a neutral scaling, before it takes the caller's factor.
    factor->Valuate(iFactor);
    ZOVIParmManipulator_var manipulator = parms->CreateParmManipulator();
    if (manipulator) {
      manipulator->SetBounds(0.0, 2, 0.0, 0);
      // The manipulator moves the factor by 0.1 at a time, for example from 1.0 to 1.1.
      manipulator->SetStep(0.1);
      factor->SetManipulator(manipulator.get());
    }
  }
  if (access) ZOVPrtFRecipe::SetOwned(scaling, access->GetAttrKey(strFactor), ZOVISpecObject_var(factor.get()));
  // A scaling carries no configuration stamp and no activity mark.
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return scaling;
}

ZOVISpecObject_var ZOVPrtFScaling::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strScaling);
}
