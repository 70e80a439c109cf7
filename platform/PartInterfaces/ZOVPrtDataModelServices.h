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
  // Writes iValue into the feature's spec-object attribute of that name (a list gets it appended) and,
  // when iAggregate is not 0, makes it a child of the feature. iFlag is the write's flag. S_OK;
  // S_FALSE (1) when the feature has no attribute of that name; E_FAIL without feature, access, name
  // or value, for an attribute of another kind or when the write fails.
  static HRESULT SetSpecFromAttrAccess(const ZOVISpecObject_var& iFeature, const char* iName,
                                       const ZOVISpecObject_var& iValue, int iAggregate, int iFlag);
};

#endif
