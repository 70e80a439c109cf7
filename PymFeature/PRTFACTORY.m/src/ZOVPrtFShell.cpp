/*
 * Builds shells and shell skins, and looks up their start-ups. MakeShell instantiates the feature,
 * opens an insertion, places the shell in a context or in the procedural view, and only then
 * writes faces, offsets and settings before it closes the insertion. The skin takes a shorter
 * path, without insertion or configuration data. The two free functions, which make a length
 * parameter and attach it to a feature, also serve ZOVPrtFThick, so a change to them reaches thick
 * features as well.
 */
#include "ZOVPrtFShell.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

// The parameter is created with iCreated, and iStored is put in through ZOVIParmAsStored after the
// attribute refers to it. MakeShell, for instance, creates the inner offset at 0.0 and then stores
// iInner. iParms and iFeature must be valid handles.
ZOVIVogParm_var ZOVPrtFOwnLength(const ZOVIVogParmFactory_var& iParms, const ZOVISpecObject_var& iFeature,
                                 const char* iName, ZOVISpecAttrKey* iKey, double iCreated, double iStored) {
  ZOVIVogParm_var parm = iParms->CreateLength(iName, iCreated);
  ZOVISpecAttrAccess_var access(iFeature.get());
  access->SetSpecObject(iKey, parm.get(), 0);
  ZOVIParmAsStored_var stored(parm.get());
  if (stored) stored->ValuateStored(iStored);
  ZOVIDescendants_var(iFeature.get())->AddChild(ZOVISpecObject_var(parm.get()));
  return parm;
}

// Value and step both follow the scale factor: scale 1 gives a deviation of 0.1 with a step of
// 0.01, scale 1000 gives 100 and 10.
ZOVIVogParm_var ZOVPrtFMaxDeviation(const ZOVIVogParmFactory_var& iParms, const ZOVISpecObject_var& iFeature,
                                    ZOVISpecAttrKey* iKey, double iScale) {
  ZOVIVogParm_var deviation = ZOVPrtFOwnLength(iParms, iFeature, strMaxDeviation, iKey, 0.1 * iScale, 0.1 * iScale);
  if (deviation) deviation->SetAccessLevel(0);
  ZOVIParmManipulator_var manipulator = iParms->CreateParmManipulator();
  if (manipulator && deviation) {
    manipulator->SetBounds(0.0, 2, 0.0, 0);
    manipulator->SetStep(0.01 * iScale);
    deviation->SetManipulator(manipulator.get());
  }
  return deviation;
}

ZOVISpecObject_var ZOVPrtFShell::MakeShell(const ZOVIContainer_var& iContainer, int iContext,
                                           const ZOVISpecObject_var& iDestination,
                                           const ZOVListValZOVISpecObject_var* iFaces, double iInner, double iOuter) {
  ZOVISpecObject_var shell = Instanciate(iContainer, strShell);
  if (!shell) return shell;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(shell);
  ZOVIDescendants_var children(shell.get());
  ZOVISpecAttrAccess_var access(shell.get());
  if (iContext == 4) {
    if (access) access->SetInteger(ZOVKeySetPym::GetKeyShellShellContext(), 4);
    // The context integer is written before this insertion. On failure the feature is removed
    // while the operation is still open, then the operation is closed, so this early exit also
    // ends what OpenInsertion began.
    if (FAILED(ZOVPrtFRecipe::InsertInContext(shell, iDestination, iContext))) {
      ZOVPrtFRecipe::Remove(shell);
      ZOVPrtFRecipe::CloseInsertion(insertion);
      return shell;
    }
  } else {
    // iDestination has no effect on this path.
    ZOVPrtFRecipe::InsertInProceduralView(shell, ZOVISpecObject_var());
  }
  // A face listed twice is one face.
  if (iFaces)
    for (const ZOVISpecObject_var& face : ZOVPrtDistinctElements(*iFaces)) {
      access->SetSpecObject(ZOVKeySetPym::GetKeyShellFaceList(), face.get(), 0);
      // The face list attribute receives each distinct face, but only a face that supports
      // ZOVIMfBRep also becomes a child of the shell.
      if (face && ZOVIMfBRep_var(face.get())) children->AddChild(face);
    }
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFOwnLength(parms, shell, strIntOffset, ZOVKeySetPym::GetKeyShellIntOffset(), 0.0 * scale, iInner);
  ZOVPrtFOwnLength(parms, shell, strExtOffset, ZOVKeySetPym::GetKeyShellExtOffset(), 0.0 * scale, iOuter);
  access->SetInteger(ZOVKeySetPym::GetKeyShellSmoothing(), 0);
  access->SetInteger(ZOVKeySetPym::GetKeyShellConstantThickness(), 0);
  ZOVPrtFMaxDeviation(parms, shell, ZOVKeySetPym::GetKeyShellMaxDeviation(), scale);
  ZOVMfAlgoConfigServices::CreateConfigurationData(shell);
  ZOVMecModServices::SetSolidDeactivateWithResult(shell);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return shell;
}

// Both offsets start at zero whatever the scale, and the caller sets real values later if it needs
// them.
ZOVISpecObject_var ZOVPrtFShellSkin::CreateShellSkin(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var skin = Instanciate(iContainer, strShellSkin);
  if (!skin) return skin;
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFOwnLength(parms, skin, strIntOffset, ZOVKeySetPym::GetKeyShellSkinIntOffset(), 0.0 * scale, 0.0 * scale);
  ZOVPrtFOwnLength(parms, skin, strExtOffset, ZOVKeySetPym::GetKeyShellSkinExtOffset(), 0.0 * scale, 0.0 * scale);
  return skin;
}

ZOVISpecObject_var ZOVPrtFShell::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strShell);
}

ZOVISpecObject_var ZOVPrtFShellSkin::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strShellSkin);
}
