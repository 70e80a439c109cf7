#ifndef ZOVPrtFSimpleLimit_h
#define ZOVPrtFSimpleLimit_h
// Creation of the simple limit of a rib or slot ("SimpleLimit"): the limit with its enumerated
// type parameter, named after the enumeration, at position 1.
#include "ZOVISpecObject.h"
#include "ZOVIVogParmFactory.h"

class ZOVPrtFSimpleLimit {
 public:
  ZOVPrtFSimpleLimit() = default;
  virtual ~ZOVPrtFSimpleLimit() = default;

  // The limit (NULL_var when not instantiated) with the type parameter of the enumeration iTypeName.
  virtual ZOVISpecObject_var CreateSimpleLimit(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iTypeName);
  virtual ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);

  // The enumerated type parameter of a limit: the enumeration is the start-up of "Pym.feat" named
  // iTypeName (it answers ZOVIEnumere), the parameter is named iTypeName, at position 1, locked
  // for the user, written under GetKeySimpleLimitType and aggregated under the limit. The host's
  // null-pointer error without a parameter factory.
  void CreateLimitType(const ZOVIContainer_var& iContainer, const ZOVIVogParmFactory_var& iParmFactory,
                  const ZOVISpecObject_var& iLimit, const ZOVUnicodeString& iTypeName);
};

#endif
