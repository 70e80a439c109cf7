// Creation of ribs and slots.
#include "ZOVPrtFSweep.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISweepLimit.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"

// Kind 3 gives a rib; any other value gives a slot. CreateSweep instantiates the start-up named by
// this choice.
ZOVPrtFSweep::ZOVPrtFSweep(int iKind) : _type(iKind == 3 ? strRib : strSlot) {}

// Ribs and slots are built alike: two limits, a profile, a center curve, a direction axis and two
// thicknesses are made and attached in that order. The container must support ZOVIPrtFactory and
// the feature ZOVIPrtProceduralView, as both are used directly.
ZOVISpecObject_var ZOVPrtFSweep::CreateSweep(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iProfile,
                                             const ZOVISpecObject_var& iCenterCurve) {
  ZOVISpecObject_var feature = Instanciate(iContainer, _type);
  if (!feature) return feature;
  {
    // The enclosing braces end this object's life before the configuration data is created and the
    // solid deactivated, unlike in CreateSolidCombine, where it lasts until the return.
    InsertionScope insertion(feature);
    ZOVIPrtProceduralView_var(feature.get())->InsertInProceduralView(NULL_var);
    ZOVIPrtFactory_var factory(iContainer.get());
    ZOVIDescendants_var children(feature.get());
    ZOVISpecAttrAccess_var access(feature.get());
    if (access && children) {
      // Sets the attribute and the child link together, so an object held by the sweep is also
      // placed under it. It captures access and children by reference and is usable only inside
      // this block.
      auto hold = [&](ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iObject) {
        access->SetSpecObject(iKey, iObject.get(), 0);
        children->AddChild(iObject);
      };
      const std::pair<ZOVISpecAttrKey*, const char*> limits[] = {
          {ZOVKeySetPym::GetKeySweepStartLimit(), strStartLimit}, {ZOVKeySetPym::GetKeySweepEndLimit(), strEndLimit}};
      for (const auto& [key, name] : limits) {
        ZOVISpecObject_var limit(factory->CreateSweepLimit().get());
        ZOVISweepLimit_var(limit.get())->SetLimitType(0);
        limit->SetDisplayName(name);
        hold(key, limit);
      }
      ZOVISpecObject_var profile = factory->CreateProfile();
      hold(ZOVKeySetPym::GetKeySweepExtendedProfile(), profile);
      // The new profile is attached first and filled afterwards; a null iProfile leaves it
      // attached but empty. The center curve below is treated in the same way.
      if (iProfile) ZOVIPrtProfile_var(profile.get())->AddElement(iProfile);
      ZOVISpecObject_var curve = factory->CreateCenterCrv(ZOVISpecObject_var());
      hold(ZOVKeySetPym::GetKeySweepExtendedCenterCurve(), curve);
      if (iCenterCurve) ZOVIPrtCenterCurve_var(curve.get())->SetCenterCurve(iCenterCurve);
      // The axis is created with zero coordinates, and no direction is derived from the profile
      // here, unlike in CreateSolidCombine.
      ZOVISpecObject_var axis = factory->CreateAxis1(0, 0, 0, 0, 0, 0);
      axis->SetDisplayName(strPullingDirection);
      hold(ZOVKeySetPym::GetKeySweepDirection(), axis);

      const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
      if (ZOVIVogParmFactory_var parms = ZOVIVogParmFactory_var(iContainer.get())) {
        const std::pair<const char*, double> thicknesses[] = {{strThickThin1, 1.0 * scale}, {strThickThin2, 0.0}};
        ZOVISpecAttrKey* keys[] = {ZOVKeySetPym::GetKeySweepThickThin1(), ZOVKeySetPym::GetKeySweepThickThin2()};
        // Both arrays are read with the same index, so their order must match. Each length is
        // created at 0.0 and then given its stored value: with a scale of 1000 the first becomes
        // 1000 and the second stays 0. A length that could not be made is skipped, and its
        // attribute is not written.
        for (int i = 0; i < 2; ++i) {
          ZOVIVogParm_var thickness = parms->CreateLength(thicknesses[i].first, 0.0);
          if (!thickness) continue;
          if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(thickness.get())) stored->ValuateStored(thicknesses[i].second);
          hold(keys[i], ZOVISpecObject_var(thickness.get()));
        }
      }
      access->SetInteger(ZOVKeySetPym::GetKeySweepTwistReduction(), 0);
      access->SetDouble(ZOVKeySetPym::GetKeySweepSweepTolerance(), -1.0);
    }
  }
  ZOVMfAlgoConfigServices::CreateConfigurationData(feature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(feature.get());
  return feature;
}

// The start-up found is dropped, so callers get only the effect of the look-up and no sign of
// whether it succeeded.
void ZOVPrtFSweep::GetStartUp(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType) {
  LookUpStartUp(iContainer, iType);
}

void ZOVPrtFSweep::GetRibStartUp(const ZOVIContainer_var& iContainer) { GetStartUp(iContainer, strRib); }

void ZOVPrtFSweep::GetSlotStartUp(const ZOVIContainer_var& iContainer) { GetStartUp(iContainer, strSlot); }
