#ifndef ZOVPrtFRevolLimit_h
#define ZOVPrtFRevolLimit_h
// Creation of the angular limit of a shaft or groove: a "Limit" whose type parameter is of the
// revolution's enumeration and whose "LimitLength" parameter is an angle.
#include "ZOVPrtFLimit.h"

class ZOVPrtFRevolLimit : public ZOVPrtFLimit {
 public:
  ZOVPrtFRevolLimit() = default;
  ~ZOVPrtFRevolLimit() override = default;

  // The limit, or NULL_var when it could not be instantiated. With a parameter factory on the
  // container the type parameter and the angle parameter are made in any case (unattached when
  // there is no limit); the angle gets its value once it is held by the limit.
  ZOVISpecObject_var CreateLimit(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iTypeName,
                                 double iAngle, const ZOVUnicodeString& iParmName) override;

  // The angle parameter, at 0 and named iParmName ("Length" when empty), written under
  // GetKeyLimitLength with the stored value iAngle and aggregated under the limit. Each step is
  // skipped when what it needs is missing.
  void CreateAngleParameter(const ZOVIVogParmFactory_var& iParmFactory, const ZOVISpecObject_var& iLimit,
                            double iAngle, ZOVUnicodeString iParmName);
};

#endif
