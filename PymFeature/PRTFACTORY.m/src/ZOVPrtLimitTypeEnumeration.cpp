// The enumerations of the limit types, carried by their start-ups.
#include "ZOVPrtLimitTypeEnumeration.h"

#include "ZOVISpecObject.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtStartUpNames.h"

// Attached as an extension to four limit start-ups, this answers the enumeration and type queries
// by forwarding them to a real enumerated type built on first use. Enumeration() picks the values
// from the start-up's own type name and keeps the result in _enumeration, so later queries on the
// same extension reuse it.
ZOVImplementClassExtending(ZOVPrtLimitTypeEnumeration, BOAImplementation, ZOVIEnumere, "PrismLimitType",
                           "SweepLimitType", "RevolLimitType", "HoleLimitType");
ZOVImplementBOA(ZOVIEnumere, ZOVPrtLimitTypeEnumeration);
ZOVImplementBOA(ZOVIVogType, ZOVPrtLimitTypeEnumeration);

ZOVPrtLimitTypeEnumeration::ZOVPrtLimitTypeEnumeration() = default;
ZOVPrtLimitTypeEnumeration::~ZOVPrtLimitTypeEnumeration() = default;

ZOVIEnumere* ZOVPrtLimitTypeEnumeration::Enumeration() {
  // A null result is not remembered: if no spec object was found, the next query tries again.
  if (_enumeration) return _enumeration;
  ZOVISpecObject_var startUp(GetImpl());
  if (!startUp) return nullptr;
  ZOVUnicodeString name = startUp->GetType();
  ZOVListValZOVUnicodeString values;
  values.Append(name == strHoleLimitType ? strBlind : strDimension);
  // The bound is exclusive, so ZOVPrtLimitUpThruNext enters only through the last append. A hole
  // thus gets strBlind, the codes before it, then ZOVPrtLimitUpThruNext; a sweep starts with
  // strDimension and ends with ZOVPrtLimitUntil.
  for (int code = ZOVPrtLimitUpToNext; code < ZOVPrtLimitUpThruNext; ++code) values.Append(ZOVPrtLimitTypeValueNames[code]);
  // A simple limit (a sweep's, a hole's top) can stop at the body entering its feature instead.
  values.Append(ZOVPrtLimitTypeValueNames[name == strSweepLimitType ? ZOVPrtLimitUntil : ZOVPrtLimitUpThruNext]);
  _enumeration = ZOVParmDictionary::CreateEnumereType(name.ConvertToChar(), values);
  return _enumeration;
}

ZOVUnicodeString ZOVPrtLimitTypeEnumeration::GetTypeName() {
  ZOVIEnumere* e = Enumeration();
  return e ? e->GetTypeName() : ZOVUnicodeString();
}
int ZOVPrtLimitTypeEnumeration::GetTypeKind() {
  ZOVIEnumere* e = Enumeration();
  // The kind is still reported as an enumeration when none could be built.
  return e ? e->GetTypeKind() : ZOVVogKindEnum;
}
int ZOVPrtLimitTypeEnumeration::IsSameType(ZOVIVogType* iOther) {
  ZOVIEnumere* e = Enumeration();
  return e && e->IsSameType(iOther);
}
int ZOVPrtLimitTypeEnumeration::GetValueCount() {
  ZOVIEnumere* e = Enumeration();
  return e ? e->GetValueCount() : 0;
}
ZOVUnicodeString ZOVPrtLimitTypeEnumeration::GetValueName(int iPosition) {
  ZOVIEnumere* e = Enumeration();
  return e ? e->GetValueName(iPosition) : ZOVUnicodeString();
}
int ZOVPrtLimitTypeEnumeration::LocateValue(const ZOVUnicodeString& iName) {
  ZOVIEnumere* e = Enumeration();
  return e ? e->LocateValue(iName) : 0;
}
