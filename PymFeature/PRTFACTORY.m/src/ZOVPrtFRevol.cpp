// Creation of shafts and grooves.
#include "ZOVPrtFRevol.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtRevol.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"

// Creates the feature with a full turn by default, 360 for the first angle and 0 for the second,
// held either as limits or as plain angle parameters. Unlike CreatePrism, which uses a profile
// element directly, it always asks for a new profile and adds the element to that.
ZOVISpecObject_var ZOVPrtFRevol::CreateRevol(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                             const ZOVISpecObject_var& iElement) {
  ZOVISpecObject_var feature = Instanciate(iContainer, iType);
  if (!feature) return feature;

  InsertionScope insertion(feature);
  ZOVIPrtProceduralView_var(feature.get())->InsertInProceduralView(NULL_var);

  ZOVIPrtFactory_var factory(iContainer.get());
  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());
  ZOVISpecObject_var profile = factory ? factory->CreateProfile() : ZOVISpecObject_var();
  ZOVIVogParmFactory_var parms(iContainer.get());

  // Pairs the reference with the aggregation, so an object held this way is both reachable by its
  // key and a child of the feature. It tests neither access nor children.
  auto hold = [&](ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iObject) {
    access->SetSpecObject(iKey, iObject, 0);
    children->AddChild(ZOVISpecObject_var(iObject));
  };

  // Limits in place of angles when the switch asks for them and the record level grants them.
  ZOVIPrtRevol_var revol(feature.get());
  const bool granted = revol && revol->IsUpToLevelGranted(2);
  // Both conditions are needed: with the switch on but level 2 not granted, the feature still gets
  // plain angles. The two branches write different keys, so a reader of the feature has to know
  // which form it has.
  if (ZOVPrtSwitch(ZOVSwitch_prt_revol_upto) && granted) {
    ZOVISpecObject_var end, start;
    if (factory) {
      end = ZOVISpecObject_var(factory->CreateRevolLimit(360.0, "FirstAngle").get());
      start = ZOVISpecObject_var(factory->CreateRevolLimit(0.0, "SecondAngle").get());
    }
    // The aliases tell the two limits apart, as in a prism.
    if (ZOVIAlias_var alias = ZOVIAlias_var(end.get())) alias->SetAlias(strFirstLimit);
    if (ZOVIAlias_var alias = ZOVIAlias_var(start.get())) alias->SetAlias(strSecondLimit);
    if (access && children) {
      hold(ZOVKeySetPym::GetKeyRevolEndLimit(), end.get());
      hold(ZOVKeySetPym::GetKeyRevolStartLimit(), start.get());
    }
  } else {
    ZOVIVogParm_var first = parms->CreateAngle(strFirstAngle, 0.0);
    // The first angle is created at 0 and then stored as 360; the second simply keeps its initial
    // 0.
    ZOVIParmAsStored_var(first.get())->ValuateStored(360.0);
    ZOVIVogParm_var second = parms->CreateAngle(strSecondAngle, 0.0);
    hold(ZOVKeySetPym::GetKeyRevolEndAngle(), first.get());
    hold(ZOVKeySetPym::GetKeyRevolStartAngle(), second.get());
  }

  hold(ZOVKeySetPym::GetKeyRevolProfile(), profile.get());
  // The element goes in after the profile has become a child of the feature.
  if (iElement) ZOVIPrtProfile_var(profile.get())->AddElement(iElement);

  if (parms) {
    const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
    const std::pair<const char*, double> thicknesses[] = {{strThickThin1, 1.0 * scale}, {strThickThin2, 0.0}};
    // The keys run parallel to the thicknesses above and are matched by index, so both arrays must
    // keep the same order. With a scale of 10 the stored values are 10 and 0.
    ZOVISpecAttrKey* keys[] = {ZOVKeySetPym::GetKeyRevolThickThin1(), ZOVKeySetPym::GetKeyRevolThickThin2()};
    for (int i = 0; i < 2; ++i) {
      ZOVIVogParm_var thickness = parms->CreateLength(thicknesses[i].first, 0.0);
      ZOVIParmAsStored_var stored(thickness.get());
      if (stored) stored->ValuateStored(thicknesses[i].second);
      if (access) access->SetSpecObject(keys[i], thickness.get(), 0);
      if (children) children->AddChild(ZOVISpecObject_var(thickness.get()));
    }
  }

  ZOVMfAlgoConfigServices::CreateConfigurationData(feature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(feature.get());
  return feature;
}

// The lookup names the shaft alone, and nothing is returned to the caller.
void ZOVPrtFRevol::GetStartUp(const ZOVIContainer_var& iContainer) { LookUpStartUp(iContainer, strShaft); }
