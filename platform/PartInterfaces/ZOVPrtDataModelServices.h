#ifndef ZOVPrtDataModelServices_h
#define ZOVPrtDataModelServices_h
// Reading the part library's data model by attribute name.
#include "ZOVISpecAttrAccess.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtDataModelServices {
 public:
  // The object the attribute of that name holds (a spec-object or component attribute; a list's first
  // element): S_OK with the object (null when the attribute has no value); S_FALSE (1) when the
  // feature has no attribute of that name; E_FAIL without access or name, or for an attribute of
  // another kind.
  static HRESULT GetSpecFromAttrAccess(ZOVISpecAttrAccess* iAccess, const char* iName, ZOVISpecObject_var& oObject);
};

#endif
