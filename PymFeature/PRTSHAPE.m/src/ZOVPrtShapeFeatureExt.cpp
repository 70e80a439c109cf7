#include "ZOVPrtShapeFeatureExt.h"

#include "ZOVI3DGeometricalElement.h"
#include "ZOVIMechanicalCCP.h"
#include "ZOVIMfActivityRestore.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeFeaturePropertiesPro.h"

ZOVImplementClass(ZOVPrtShapeFeatureExt, DataExtension, ZOVMfSolidGeom, "MechanicalShapeFeature");
ZOVImplementTIE(ZOVI3DGeometricalElement, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIGeometricalElement, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMechanicalCCP, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMechanicalFeature, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMfActivityRestore, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMfGeom, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMfScopeAccess, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIShapeFeatureProperties, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtShapeFeatureExt);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtShapeFeatureExt);

ZOVPrtShapeFeatureExt::ZOVPrtShapeFeatureExt() = default;
ZOVPrtShapeFeatureExt::~ZOVPrtShapeFeatureExt() = default;

HRESULT ZOVPrtShapeFeatureExt::RestoreActivitySubscription() { return S_OK; }
