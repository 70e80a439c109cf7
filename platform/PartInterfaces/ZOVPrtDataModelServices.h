#ifndef ZOVPrtDataModelServices_h
#define ZOVPrtDataModelServices_h
// Reading a feature's attributes by name through its attribute access.
#include "ZOVISpecAttrAccess.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtDataModelServices {
 public:
  // The spec object an attribute of that name holds (its first value): S_OK; S_FALSE when the
  // feature has no such attribute or it holds no value (oSpec emptied); E_INVALIDARG without access
  // or name; E_FAIL when the attribute holds no spec object.
  static HRESULT GetSpecFromAttrAccess(ZOVISpecAttrAccess* iAccess, const char* iName, ZOVISpecObject_var& oSpec);
};

#endif
