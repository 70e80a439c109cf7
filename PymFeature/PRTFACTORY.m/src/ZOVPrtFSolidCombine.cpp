// Creation of solid combines.
#include "ZOVPrtFSolidCombine.h"

#include "ZOVIDescendants.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtProfile.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// A component's profile: the element itself when it is a profile, else a new one.
ZOVISpecObject_var ProfileOf(const ZOVIPrtFactory_var& iFactory, const ZOVISpecObject_var& iElement) {
  // A null element takes the second path too, so a component without input still gets a profile,
  // though an empty one.
  if (iElement && iElement->IsSubTypeOf(strProfile)) return iElement;
  return iFactory ? iFactory->CreateProfile() : ZOVISpecObject_var();
}

// A component's direction: an axis following its profile.
ZOVISpecObject_var DirectionOf(const ZOVIPrtFactory_var& iFactory, const ZOVISpecObject_var& iProfile) {
  // The six zeros are placeholders for the coordinates; the direction comes from the profile set
  // on the next line.
  ZOVISpecObject_var axis = iFactory ? iFactory->CreateAxis1(0.0, 0.0, 0.0, 0.0, 0.0, 0.0) : ZOVISpecObject_var();
  if (ZOVIPrtAxis1_var axisItf = ZOVIPrtAxis1_var(axis.get())) axisItf->SetDirectionElement(iProfile);
  return axis;
}

}  // namespace

// Works on both components in parallel, with index 0 for iFirst and index 1 for iSecond in every
// array. The profiles must exist before the axes, because each axis takes its direction from the
// profile of the same index.
ZOVISpecObject_var ZOVPrtFSolidCombine::CreateSolidCombine(const ZOVIContainer_var& iContainer,
                                                           const ZOVISpecObject_var& iFirst,
                                                           const ZOVISpecObject_var& iSecond) {
  ZOVISpecObject_var feature = Instanciate(iContainer, strSolidCombine);
  if (!feature) return feature;
  // This object lives until the function returns, so the configuration data and the deactivation
  // below are also handled within its lifetime.
  InsertionScope insertion(feature);
  if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(feature.get())) view->InsertInProceduralView(NULL_var);
  ZOVIPrtFactory_var factory(iContainer.get());
  const ZOVISpecObject_var elements[2] = {iFirst, iSecond};
  const ZOVISpecObject_var profiles[2] = {ProfileOf(factory, iFirst), ProfileOf(factory, iSecond)};
  const ZOVISpecObject_var axes[2] = {DirectionOf(factory, profiles[0]), DirectionOf(factory, profiles[1])};
  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());
  if (access && children) {
    // One row per component; the columns are the profile, the direction and the inversion flag, in
    // the order the loop below reads them.
    ZOVISpecAttrKey* keys[2][3] = {
        {ZOVKeySetPym::GetKeySolidCombineFirstComponentProfile(), ZOVKeySetPym::GetKeySolidCombineFirstComponentDirection(),
         ZOVKeySetPym::GetKeySolidCombineFirstComponentInvDir()},
        {ZOVKeySetPym::GetKeySolidCombineSecondComponentProfile(),
         ZOVKeySetPym::GetKeySolidCombineSecondComponentDirection(), ZOVKeySetPym::GetKeySolidCombineSecondComponentInvDir()}};
    for (int k = 0; k < 2; ++k) {
      access->SetSpecObject(keys[k][0], profiles[k].get(), 0);
      if (profiles[k]) children->AddChild(profiles[k]);
      access->SetSpecObject(keys[k][1], axes[k].get(), 0);
      if (axes[k]) children->AddChild(axes[k]);
      access->SetInteger(keys[k][2], 1);
    }
    // Only an element that is not itself a profile has to be put into the new one. If iFirst is a
    // profile and iSecond is not, profiles[0] is iFirst and is left alone, while profiles[1] is
    // new and receives iSecond. This runs after the profiles are attached to the feature.
    for (int k = 0; k < 2; ++k)
      if (elements[k] && !elements[k]->IsSubTypeOf(strProfile))
        if (ZOVIPrtProfile_var profile = ZOVIPrtProfile_var(profiles[k].get())) profile->AddElement(elements[k]);
  }
  ZOVMfAlgoConfigServices::CreateConfigurationData(feature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(feature.get());
  return feature;
}
