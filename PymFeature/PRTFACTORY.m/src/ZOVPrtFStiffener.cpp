// Creation of stiffeners.
#include "ZOVPrtFStiffener.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtFShell.h"
#include "ZOVPrtStartUpNames.h"

// The stiffener always asks for a new profile and puts iProfile into it as an element, rather than
// using iProfile directly. Without iProfile the new profile stays empty and the depth direction
// remains 0.
ZOVISpecObject_var ZOVPrtFStiffener::CreateStiffener(const ZOVIContainer_var& iContainer,
                                                     const ZOVISpecObject_var& iProfile) {
  ZOVISpecObject_var stiffener = Instanciate(iContainer, strStiffener);
  if (!stiffener) return stiffener;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(stiffener);
  // An error must not leave the insertion open, so the work between opening and closing is
  // guarded. The handler closes the operation and throws the same ZOVError pointer on, which
  // leaves its handling to the caller.
  try {
    ZOVPrtFRecipe::InsertInProceduralView(stiffener, ZOVISpecObject_var());
    ZOVIPrtFactory_var factory(iContainer.get());
    ZOVISpecObject_var profile = factory ? factory->CreateProfile() : ZOVISpecObject_var();
    // The thickness, then the top thickness, made before either is written.
    const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
    ZOVIVogParmFactory_var parms(iContainer.get());
    ZOVIVogParm_var thickness, top;
    if (parms) {
      // With a scale of 1000 the thickness is 1000 and the top thickness 0. Without a parameter
      // factory both handles stay null, and the attributes below are then written with null.
      thickness = parms->CreateLength(strThickParm, 1.0 * scale);
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(thickness.get())) stored->ValuateStored(1.0 * scale);
      top = parms->CreateLength(strThicknessTop, 0.0);
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(top.get())) stored->ValuateStored(0.0 * scale);
    }
    ZOVIDescendants_var children(stiffener.get());
    ZOVISpecAttrAccess_var access(stiffener.get());
    if (children && access) {
      const ZOVISpecObject_var topSpec(top.get()), thicknessSpec(thickness.get());
      // Children are added in the order top thickness, thickness, profile, which differs from the
      // order in which the parameters were created.
      access->SetSpecObject(ZOVKeySetPym::GetKeyStiffenerThicknessTop(), topSpec.get(), 0);
      if (topSpec) children->AddChild(topSpec);
      access->SetInteger(ZOVKeySetPym::GetKeyStiffenerStiffenerMode(), 0);
      access->SetSpecObject(ZOVKeySetPym::GetKeyStiffenerThicknessValue(), thicknessSpec.get(), 0);
      if (thicknessSpec) children->AddChild(thicknessSpec);
      access->SetInteger(ZOVKeySetPym::GetKeyStiffenerThicknessDirection(), 1);
      access->SetInteger(ZOVKeySetPym::GetKeyStiffenerSym(), 1);
      access->SetSpecObject(ZOVKeySetPym::GetKeyStiffenerExtendedProfile(), profile.get(), 0);
      if (profile) children->AddChild(profile);
      ZOVIPrtProfile_var prtProfile(profile.get());
      if (iProfile && prtProfile) prtProfile->AddElement(iProfile);
      // This start value has to be written before the update from the contour, or it would
      // overwrite what the update sets.
      access->SetInteger(ZOVKeySetPym::GetKeyStiffenerDepthDirection(), 0);
      ZOVIPrtStiffener_var prtStiffener(stiffener.get());
      // The update needs exactly one element in the profile, normally the iProfile just added.
      // With a count of 0 or 2 the direction keeps the value 0.
      if (iProfile && prtStiffener && prtProfile && prtProfile->GetNbElements() == 1)
        prtStiffener->UpdateDepthDirectionFromContour();
    }
    ZOVMfAlgoConfigServices::CreateConfigurationData(stiffener);
    ZOVMecModServices::SetSolidDeactivateWithResult(stiffener);
  } catch (ZOVError* e) {
    ZOVPrtFRecipe::CloseInsertion(insertion);
    throw e;
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return stiffener;
}
