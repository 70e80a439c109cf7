/*
 * Builds thick features and thick skins with the parameter helpers from ZOVPrtFShell. MakeThick
 * opens an insertion, lets InsertThick place the feature, and writes faces, thickness and settings
 * only if that succeeded. The insertion is closed on both the failed and the successful path. A
 * thick skin needs none of this and gets a single offset.
 */
#include "ZOVPrtFThick.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtFShell.h"
#include "ZOVPrtStartUpNames.h"

// Context 4 is the only one that can report a failure. Any other value goes to the procedural
// view, ignores iDestination and returns 0, which counts as success for the FAILED test in
// MakeThick.
HRESULT ZOVPrtFThick::InsertThick(const ZOVISpecObject_var& iDestination, const ZOVISpecObject_var& iThick,
                                  int iContext) {
  if (iContext != 4) {
    ZOVPrtFRecipe::InsertInProceduralView(iThick, ZOVISpecObject_var());
    return 0;
  }
  // The context is recorded on the feature before the insertion is tried.
  if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(iThick.get()))
    access->SetInteger(ZOVKeySetPym::GetKeyThicknessThickContext(), 4);
  return ZOVPrtFRecipe::InsertInContext(iThick, iDestination, iContext);
}

ZOVISpecObject_var ZOVPrtFThick::MakeThick(const ZOVIContainer_var& iContainer, int iContext,
                                           const ZOVISpecObject_var& iDestination,
                                           const ZOVListValZOVISpecObject_var* iFaces, double iThickness) {
  ZOVISpecObject_var thick = Instanciate(iContainer, strThickness);
  if (!thick) return thick;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(thick);
  // Nothing but the placement has been done at this point, so removing the feature and closing the
  // insertion is the whole clean-up.
  if (FAILED(InsertThick(iDestination, thick, iContext))) {
    ZOVPrtFRecipe::Remove(thick);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return thick;
  }
  ZOVISpecAttrAccess_var access(thick.get());
  ZOVIDescendants_var children(thick.get());
  if (iFaces)
    for (const ZOVISpecObject_var& face : *iFaces) {
      access->SetSpecObject(ZOVKeySetPym::GetKeyThicknessFaceList(), face.get(), 0);
      if (face && ZOVIMfBRep_var(face.get())) children->AddChild(face);
    }
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVIVogParm_var thickness = ZOVPrtFOwnLength(parms, thick, strThick, ZOVKeySetPym::GetKeyThicknessThickness(),
                                               0.0 * scale, iThickness);
  // This manipulator gets no bounds or step here, unlike the one ZOVPrtFMaxDeviation makes.
  ZOVIParmManipulator_var manipulator = parms->CreateParmManipulator();
  if (thickness) thickness->SetManipulator(manipulator.get());
  ZOVIParmAsStored_var stored(thickness.get());
  // The helper has already stored this value; it is stored again once the manipulator is in place.
  if (stored) stored->ValuateStored(iThickness);
  access->SetInteger(ZOVKeySetPym::GetKeyThicknessSmoothing(), 0);
  ZOVPrtFMaxDeviation(parms, thick, ZOVKeySetPym::GetKeyThicknessMaxDeviation(), scale);
  ZOVMfAlgoConfigServices::CreateConfigurationData(thick);
  ZOVMecModServices::SetSolidDeactivateWithResult(thick);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return thick;
}

// The offset is created and stored as zero for any scale, and no insertion is opened.
ZOVISpecObject_var ZOVPrtFThickSkin::CreateThickSkin(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var skin = Instanciate(iContainer, strThickSkin);
  if (!skin) return skin;
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFOwnLength(parms, skin, strThickOffset, ZOVKeySetPym::GetKeyThickSkinOffset(), 0.0 * scale, 0.0 * scale);
  return skin;
}

ZOVISpecObject_var ZOVPrtFThick::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strThickness);
}

ZOVISpecObject_var ZOVPrtFThickSkin::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strThickSkin);
}
