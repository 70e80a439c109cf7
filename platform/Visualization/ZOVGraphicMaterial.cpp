#include "ZOVGraphicMaterial.h"

ZOVGraphicMaterial::~ZOVGraphicMaterial() { SetMappingOperator(nullptr); }

void ZOVGraphicMaterial::SetMappingOperator(ZOVMappingOperator* iOperator) {
  if (iOperator) iOperator->AddRef();
  if (_mapping) _mapping->Release();
  _mapping = iOperator;
}

void ZOVGraphicMaterial::SetColor(int iIndex, float iRed, float iGreen, float iBlue) {
  if (iIndex < 0 || iIndex > 2) return;
  _colors[iIndex][0] = iRed, _colors[iIndex][1] = iGreen, _colors[iIndex][2] = iBlue;
}

void ZOVGraphicMaterial::GetColor(int iIndex, float& oRed, float& oGreen, float& oBlue) const {
  oRed = oGreen = oBlue = 0.0f;
  if (iIndex < 0 || iIndex > 2) return;
  oRed = _colors[iIndex][0], oGreen = _colors[iIndex][1], oBlue = _colors[iIndex][2];
}

void ZOVGraphicMaterial::SetCoefficient(int iIndex, float iValue) {
  if (iIndex >= 0 && iIndex <= 5) _coefficients[iIndex] = iValue;
}

float ZOVGraphicMaterial::GetCoefficient(int iIndex) const {
  return iIndex >= 0 && iIndex <= 5 ? _coefficients[iIndex] : 0.0f;
}
