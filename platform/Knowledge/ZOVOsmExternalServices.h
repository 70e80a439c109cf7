#ifndef ZOVOsmExternalServices_h
#define ZOVOsmExternalServices_h
// External links of the model's objects: an attribute that points at something outside the
// document (a sheet's "filepath" at its file).
#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOVOsmExternalServices {
 public:
  // Breaks the external link of the object's attribute (mode 0: the value stays as it is, the link
  // goes). 0; E_INVALIDARG for a null object or name; E_FAIL for an object without such a link.
  static HRESULT Break(ZOVBaseUnknown* iObject, const char* iAttribute, int iMode);
};

#endif
