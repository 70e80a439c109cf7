/*
 * Finds the scope of a contextual feature through the element its output attribute gives, and
 * accepts SetScope without storing anything.
 */
#include "ZOVPrtContextualFeat.h"

#include "ZOVPrtDataModelServices.h"

ZOVImplementAbstractClass(ZOVPrtContextualFeat, DataExtension, ZOVPrtShapeFeat, nullptr);

ZOVPrtContextualFeat::ZOVPrtContextualFeat() = default;
ZOVPrtContextualFeat::~ZOVPrtContextualFeat() = default;

ZOVBrpScope* ZOVPrtContextualFeat::GetScope() {
  ZOVISpecAttrAccess_var access(Self());
  ZOVISpecObject_var result;
  if (ZOVPrtDataModelServices::GetSpecFromAttrAccess(access.get(), "ResultOUT", result) == S_FALSE)
    ZOVPrtDataModelServices::GetSpecFromAttrAccess(access.get(), "ShapeFeatureOut", result);
  ZOVIGeometricalElement_var element(result.get());
  // A feature that is its own result gets null, since asking it for its scope would lead back
  // here.
  if (!element || element->IsEqual(Self())) return nullptr;
  return element->GetScope();
}

HRESULT ZOVPrtContextualFeat::SetScope(ZOVBrpScope*) { return S_OK; }
