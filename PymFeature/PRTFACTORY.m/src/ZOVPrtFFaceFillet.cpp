/*
 * Builds face-face and tritangent fillets. Both methods pass a type name and a completion function
 * to the local MakeFillet, which looks up the strFillet start-up, instantiates the type and hands
 * the new object to ZOVPrtFRecipe::PlaceAndComplete. The completion functions fill in the radius,
 * conic settings and faces. They capture the caller's arguments by reference, so they must not be
 * kept beyond the call.
 */
#include "ZOVPrtFFaceFillet.h"

#include <functional>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVITritangentFillet.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// A fillet of the type, placed for the context and completed (removed when the completion throws).
ZOVISpecObject_var MakeFillet(const ZOVIContainer_var& iContainer, const char* iType,
                              const ZOVISpecObject_var& iDestination, int iContext,
                              const std::function<void(const ZOVISpecObject_var&)>& iComplete) {
  // The result of the lookup is not needed here; the call stands before Instanciate so that the
  // strFillet start-up has been asked for first.
  ZOVPrtFBase::LookUpStartUp(iContainer, strFillet);
  return ZOVPrtFRecipe::PlaceAndComplete(ZOVPrtFBase::Instanciate(iContainer, iType), iDestination, iContext,
                                         iComplete);
}

}  // namespace

ZOVISpecObject_var ZOVPrtFFaceFillet::CreateFaceFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVISpecObject_var& iFirstFace,
                                                       const ZOVISpecObject_var& iSecondFace, double iRadius,
                                                       const ZOVISpecObject_var& iDestination, int iContext) {
  return MakeFillet(iContainer, strFaceFillet, iDestination, iContext, [&](const ZOVISpecObject_var& iFillet) {
    // The radius: 5 mm at the model's scale for its range, valued with the caller's radius.
    const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
    // Without a factory no radius is made and the throw below ends the completion, so parms can be
    // used unchecked after that test.
    ZOVIVogParmFactory_var parms(iContainer.get());
    ZOVIVogParm_var radius = parms ? parms->CreateLength(strRadius, 5.0 * scale) : ZOVIVogParm_var();
    if (!radius) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    if (ZOVIParmManipulator_var range = parms->CreateParmManipulator()) {
      range->SetBounds(0.0, 2, 0.0, 0);
      range->SetStep(scale);
      // Only the creation value, step and default follow the scale; iRadius is stored as given.
      // With a scale of 0.1 and a radius of 3, the step is 0.1, the default 0.5 and the stored
      // value 3.
      range->SetDefaultValue(5.0 * scale);
      radius->SetManipulator(range.get());
    }
    ZOVPrtFRecipe::SetOwned(iFillet, ZOVKeySetPym::GetKeyFaceFilletRadius(), ZOVISpecObject_var(radius.get()));
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(radius.get())) stored->ValuateStored(iRadius);
    if (ZOVIPrtFaceFillet_var ext = ZOVIPrtFaceFillet_var(iFillet.get())) {
      ext->CreateConicParameters();
      // These starting values are what gets written back if a setting call leaves its argument
      // untouched.
      int mode = 0;
      double ratio = 0.5;
      ext->GetConicModeSetting(mode);
      ext->GetConicParameterSetting(ratio);
      ext->SetConicMode(mode);
      ext->SetConicRatio(ratio);
    }
    ZOVIFaceFillet_var fillet(iFillet.get());
    // A null face is skipped, so a fillet can be created with one face or none and completed
    // later.
    if (iFirstFace) fillet->SetFace1(ZOVIMfBRep_var(iFirstFace.get()));
    if (iSecondFace) fillet->SetFace2(ZOVIMfBRep_var(iSecondFace.get()));
  });
}

ZOVISpecObject_var ZOVPrtFFaceFillet::CreateTritangentFillet(const ZOVIContainer_var& iContainer,
                                                             const ZOVISpecObject_var& iFirstFace,
                                                             const ZOVISpecObject_var& iSecondFace,
                                                             const ZOVISpecObject_var& iFaceToRemove,
                                                             const ZOVISpecObject_var& iDestination, int iContext) {
  return MakeFillet(iContainer, strTritangentFillet, iDestination, iContext, [&](const ZOVISpecObject_var& iFillet) {
    ZOVITritangentFillet_var fillet(iFillet.get());
    if (iFirstFace) fillet->SetFace1(ZOVIMfBRep_var(iFirstFace.get()));
    if (iSecondFace) fillet->SetFace2(ZOVIMfBRep_var(iSecondFace.get()));
    // The face to remove is optional in the same way as the two support faces.
    if (iFaceToRemove) fillet->SetRemoveFace(ZOVIMfBRep_var(iFaceToRemove.get()));
  });
}
