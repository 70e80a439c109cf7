#ifndef ZOVPrtLimitTypeEnumeration_h
#define ZOVPrtLimitTypeEnumeration_h
// The enumerations of the limit types: the start-ups "PrismLimitType", "SweepLimitType",
// "RevolLimitType" and "HoleLimitType" of "Pym.feat" answer ZOVIEnumere (and ZOVIVogType) with the
// knowledge engine's enumeration of their name, whose values are the limit types at positions 1 to
// 6 (limit type codes 0 to 5): Dimension (Blind for holes), UpToNext, UpToLast, UpToPlane,
// UpToSurface, UpThruNext.
#include "ZOVClassMacros.h"
#include "ZOVIVogType.h"

class ZOVPrtLimitTypeEnumeration : public virtual ZOVIEnumere {
  ZOVDeclareClass;

 public:
  ZOVPrtLimitTypeEnumeration();
  ~ZOVPrtLimitTypeEnumeration() override;

  ZOVUnicodeString GetTypeName() override;
  int GetTypeKind() override;
  int IsSameType(ZOVIVogType* iOther) override;
  int GetValueCount() override;
  ZOVUnicodeString GetValueName(int iPosition) override;
  int LocateValue(const ZOVUnicodeString& iName) override;

 private:
  // The engine's enumeration of the start-up's name (borrowed; lives with the process).
  ZOVIEnumere* Enumeration();
  ZOVIEnumere* _enumeration = nullptr;
};

#endif
