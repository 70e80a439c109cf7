// Creation of pads and pockets.
#include "ZOVPrtFPrism.h"

#include <cmath>
#include <utility>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// The alias is optional: an object that does not offer ZOVIAlias stays unnamed and the creation
// goes on.
void SetAliasIfAny(ZOVBaseUnknown* iObject, const char* iAlias) {
  ZOVIAlias_var alias(iObject);
  if (alias) alias->SetAlias(iAlias);
}

// A thin-solid thickness: a length parameter created with 0, then stored as iValue.
void CreateThickness(const ZOVIVogParmFactory_var& iParms, const ZOVISpecAttrAccess_var& iAccess,
                     const ZOVIDescendants_var& iChildren, const char* iName, ZOVISpecAttrKey* iKey, double iValue) {
  ZOVIVogParm_var thickness = iParms->CreateLength(iName, 0.0);
  if (!thickness) return;
  ZOVIParmAsStored_var stored(thickness.get());
  if (stored) stored->ValuateStored(iValue);
  iAccess->SetSpecObject(iKey, thickness.get(), 0);
  iChildren->AddChild(ZOVISpecObject_var(thickness.get()));
}

}  // namespace

// Shorthand for a default prism: a first length of 20 and a second of 0, both multiplied by the
// container's scale, and a null direction that makes the full overload orient the axis by the
// profile. With a scale of 10 the first length is 200.
ZOVISpecObject_var ZOVPrtFPrism::CreatePrism(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                             const ZOVISpecObject_var& iElement) {
  double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  return CreatePrism(iContainer, iType, iElement, 20.0 * scale, 0.0 * scale, 0.0, 0.0, 0.0);
}

// Builds the limits, profile, axis and relation as separate objects, then attaches them to the
// feature in one loop. The lengths are used as passed, so the caller applies the scale. A failed
// instantiation returns the null handle before anything else is created.
ZOVISpecObject_var ZOVPrtFPrism::CreatePrism(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                             const ZOVISpecObject_var& iElement, double iFirstLength,
                                             double iSecondLength, double iDX, double iDY, double iDZ) {
  ZOVISpecObject_var feature = Instanciate(iContainer, iType);
  if (!feature) return feature;

  InsertionScope insertion(feature);
  ZOVIPrtProceduralView_var(feature.get())->InsertInProceduralView(NULL_var);

  ZOVIPrtFactory_var factory(iContainer.get());
  const bool isPad = iType == strPad;
  // Both limits get the same parameter name, and a type other than strPad takes the depth name.
  const ZOVUnicodeString parmName = isPad ? strLength : strDepth;

  ZOVISpecObject_var endLimit(factory->CreatePrismLimit(iFirstLength, parmName).get());
  SetAliasIfAny(endLimit.get(), strFirstLimit);
  ZOVIVogParm_var endLength;
  ZOVIPrismLimit_var(endLimit.get())->GetLengthParm(endLength);

  ZOVISpecObject_var startLimit(factory->CreatePrismLimit(iSecondLength, parmName).get());
  SetAliasIfAny(startLimit.get(), strSecondLimit);
  ZOVIVogParm_var startLength;
  ZOVIPrismLimit_var(startLimit.get())->GetLengthParm(startLength);

  // An element that is already a profile is used directly. Otherwise a new profile is created, and
  // the element, if there is one, is added to it once the feature holds it.
  const bool isProfile = iElement && iElement->IsSubTypeOf(strProfile);
  ZOVISpecObject_var profile = isProfile ? iElement : factory->CreateProfile();

  ZOVISpecObject_var axis = factory->CreateAxis1(0.0, 0.0, 0.0, iDX, iDY, iDZ);
  // A null vector stands for no direction given: the axis then follows the profile and is reversed
  // for a pocket. With (0, 0, 1) the axis keeps that vector, and a pocket is not reversed either.
  if (std::sqrt(iDX * iDX + iDY * iDY + iDZ * iDZ) == 0.0) {
    ZOVIPrtAxis1_var axisItf(axis.get());
    axisItf->SetDirectionElement(profile);
    if (iType == strPocket) axisItf->Reverse();
  }
  SetAliasIfAny(axis.get(), strDirection);

  ZOVIVogRelationFactory_var relations(iContainer.get());
  // Factor 1 and offset 0 express equality: one length is 1 times the other plus 0.
  ZOVIVogRelation_var symmetry = relations->CreateFactorOffsetRelation(strSymRel, "comment", "family", endLength.get(),
                                                                       startLength.get(), 1.0, 0.0);

  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());
  if (children && access) {
    const std::pair<ZOVISpecAttrKey*, ZOVBaseUnknown*> held[] = {
        {ZOVKeySetPym::GetKeyPrismDirection(), axis.get()},
        {ZOVKeySetPym::GetKeyPrismEndLimit(), endLimit.get()},
        {ZOVKeySetPym::GetKeyPrismStartLimit(), startLimit.get()},
        {ZOVKeySetPym::GetKeyPrismSymRel(), symmetry.get()},
        {ZOVKeySetPym::GetKeyPrismProfile(), profile.get()}};
    // Each object is both referenced by its key and aggregated as a child, so a new entry in the
    // table gets both.
    for (const auto& h : held) {
      access->SetSpecObject(h.first, h.second, 0);
      children->AddChild(ZOVISpecObject_var(h.second));
    }
    if (iElement && !isProfile) ZOVIPrtProfile_var(profile.get())->AddElement(iElement);

    ZOVIVogParmFactory_var parms(iContainer.get());
    if (parms) {
      double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
      CreateThickness(parms, access, children, strThickThin1, ZOVKeySetPym::GetKeyPrismThickThin1(), 1.0 * scale);
      CreateThickness(parms, access, children, strThickThin2, ZOVKeySetPym::GetKeyPrismThickThin2(), 0.0 * scale);
    }
  }

  ZOVMfAlgoConfigServices::CreateConfigurationData(feature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(feature.get());
  return feature;
}
