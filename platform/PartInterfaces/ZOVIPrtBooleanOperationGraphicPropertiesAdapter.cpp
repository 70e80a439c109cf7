#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIPrtBooleanOperationGraphicPropertiesAdapter.h"

ZOVIPrtBooleanOperationGraphicPropertiesAdapter::ZOVIPrtBooleanOperationGraphicPropertiesAdapter() = default;
ZOVIPrtBooleanOperationGraphicPropertiesAdapter::~ZOVIPrtBooleanOperationGraphicPropertiesAdapter() = default;

HRESULT ZOVIPrtBooleanOperationGraphicPropertiesAdapter::SetColorMode(int&) { return S_OK; }
HRESULT ZOVIPrtBooleanOperationGraphicPropertiesAdapter::GetColorMode(int& oMode) {
  oMode = 0;
  return S_OK;
}
HRESULT ZOVIPrtBooleanOperationGraphicPropertiesAdapter::IsColorModeAvailable(unsigned char& oFlag) {
  oFlag = 0;
  return S_OK;
}
HRESULT ZOVIPrtBooleanOperationGraphicPropertiesAdapter::IsColorModeApplicable(unsigned char& oFlag) {
  oFlag = 0;
  return S_OK;
}

ZOVImplementAbstractClass(ZOVIPrtBooleanOperationGraphicPropertiesAdapter, BOAImplementation,
                          ZOVIPrtBooleanOperationGraphicProperties, nullptr);
