#ifndef ZOVPrtFLimit_h
#define ZOVPrtFLimit_h
// Creation of the limit of a pad or pocket ("Limit"): the type parameter of the simple limit and a
// length parameter.
#include "ZOVPrtFSimpleLimit.h"

class ZOVPrtFLimit : public ZOVPrtFSimpleLimit {
 public:
  ZOVPrtFLimit() = default;
  ~ZOVPrtFLimit() override = default;

  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer) override;
  // The limit (NULL_var when not instantiated) with its type parameter of the enumeration
  // iTypeName and a length parameter named iParmName ("Length" when empty), stored value iLength.
  virtual ZOVISpecObject_var CreateLimit(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iTypeName,
                                         double iLength, const ZOVUnicodeString& iParmName);

  // The length parameter of a limit: created with 0, written under GetKeyLimitLength, stored value
  // iLength, aggregated under the limit. The host's null-pointer error when the factory, the
  // limit's attribute access or descendants, or the parameter's stored-value access are missing.
  void CreateLength(const ZOVIVogParmFactory_var& iParmFactory, const ZOVISpecObject_var& iLimit, double iLength,
                    const ZOVUnicodeString& iParmName);
};

#endif
