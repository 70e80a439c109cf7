// Generic naming of bodies: the mode each body keeps, and the interface every body answers.
#define ZOV_FRAMEWORK_NAME "Geometry"
#include "ZOVClassMacros.h"
#include "ZOVIGenericNamed.h"

HRESULT ZOVBody::SetGenericNamingMode(int iMode) {
  if (iMode != 0 && iMode != 1) return E_INVALIDARG;
  _genericNaming = iMode;
  return S_OK;
}

ZOVImplementTIE(ZOVIGenericNamed, ZOVBody);
