#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVIVisProperties.h"

ZOVImplementClass(ZOVEGeom3DVisProperties, DataExtension, ZOVBaseUnknown, "MechanicalSet");
ZOVImplementBOA(ZOVIVisProperties, ZOVEGeom3DVisProperties);

ZOVEGeom3DVisProperties::ZOVEGeom3DVisProperties() = default;
ZOVEGeom3DVisProperties::~ZOVEGeom3DVisProperties() = default;

HRESULT ZOVEGeom3DVisProperties::GetPropertiesAtt(ZOVVisPropertiesValues& oValues, int iType, int, int, int) {
  if (iType != ZOVVPColor && iType != ZOVVPOpacity) return E_FAIL;
  oValues = _values[iType];
  oValues.type = iType;
  return S_OK;
}

HRESULT ZOVEGeom3DVisProperties::SetPropertiesAtt(const ZOVVisPropertiesValues& iValues, int iType, int, int, int) {
  if (iType != ZOVVPColor && iType != ZOVVPOpacity) return E_FAIL;
  _values[iType] = iValues;
  _values[iType].type = iType;
  return S_OK;
}

HRESULT ZOVEGeom3DVisProperties::ResetPropertiesAtt(int iType, int, int, int) {
  if (iType != ZOVVPColor && iType != ZOVVPOpacity) return E_FAIL;
  _values[iType] = ZOVVisPropertiesValues();
  return S_OK;
}

ZOVIVisPropertiesAbstract* ZOVEGeom3DVisProperties::GetPropertyOwner(int, int, unsigned int) {
  AddRef();
  return this;
}
