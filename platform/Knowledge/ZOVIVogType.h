#ifndef ZOVIVogType_h
#define ZOVIVogType_h
// Knowledge types: the type of a parameter (ZOVIVogType), units (ZOVIVogUnit), magnitudes
// (ZOVIVogMagnitude: a dimensioned type with its units) and enumerations (ZOVIEnumere).
// The dictionary of types is ZOVParmDictionary.
#include "ZOVVogTypes.h"

#define ZOVIVogType_OPS(X)                                   \
  X(ZOVUnicodeString, GetTypeName, (), ())                   \
  /* ZOVVogParmKind of the parameters of this type (or ZOVVogKindList, ZOVVogKindFeature). */ \
  X(int, GetTypeKind, (), ())                                \
  X(int, IsSameType, (ZOVIVogType * iOther), (iOther))
#define ZOVIVogType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogType_OPS(X)
ZOVDeclareInterface(ZOVIVogType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogType_OPS, "")

// A unit of a magnitude: name ("MILLIMETER", "DEGREE"), symbol ("mm", "deg") and its factor to
// the magnitude's SI unit (one unit = factor SI units).
#define ZOVIVogUnit_OPS(X)                                        \
  X(ZOVUnicodeString, GetUnitName, (), ())                        \
  X(ZOVUnicodeString, GetSymbol, (), ())                          \
  X(double, GetFactor, (), ())                                    \
  /* SI value to a value in this unit, and back. */               \
  X(double, Convert, (double iSIValue), (iSIValue))               \
  X(double, ConvertToSI, (double iValue), (iValue))
#define ZOVIVogUnit_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogUnit_OPS(X)
ZOVDeclareInterface(ZOVIVogUnit, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogUnit_OPS, "")

// A magnitude ("Length", "Angle"). Texts are a number and an optional unit symbol or name, as
// "6.6mm", "2 in", "118deg", "1.5rad", "1e-3m"; a number alone is in the SI unit (m, rad).
#define ZOVIVogMagnitude_OPS(X)                                                                  \
  X(ZOVIVogUnit_var, GetSIUnit, (), ())                                                          \
  /* Unit of the stored values (mm, deg). */                                                     \
  X(ZOVIVogUnit_var, GetStorageUnit, (), ())                                                     \
  X(int, GetUnitCount, (), ())                                                                   \
  /* Unit at a 1-based position; NULL_var outside 1..GetUnitCount. */                            \
  X(ZOVIVogUnit_var, GetUnit, (int iPosition), (iPosition))                                      \
  /* Unit by symbol or name, case ignored; NULL_var when the magnitude has none such. */         \
  X(ZOVIVogUnit_var, FindUnit, (const ZOVUnicodeString& iSymbolOrName), (iSymbolOrName))         \
  /* Text to SI value: S_OK; E_INVALIDARG for a text that is no number with a unit of this       \
     magnitude (oValue unchanged). */                                                            \
  X(HRESULT, ParseValue, (const ZOVUnicodeString& iText, double& oValue), (iText, oValue))       \
  /* SI value shown in a unit (the storage unit when null), as "20mm". */                        \
  X(ZOVUnicodeString, ShowValue, (double iSIValue, ZOVIVogUnit* iUnit), (iSIValue, iUnit))       \
  /* Stored value (mm, deg) to knowledge value (m, rad), and back. */                            \
  X(double, StoredToValue, (double iStored), (iStored))                                          \
  X(double, ValueToStored, (double iValue), (iValue))                                            \
  /* ZOVVogCheckOK for a value of this magnitude; ZOVVogCheckAboveInclusive for a value beyond   \
     its extent (a length over 1e6 m in size, an angle over 1e6 rad); ZOVVogCheckBadValue for a   \
     number that is not finite. */                                                               \
  X(int, CheckValue, (double iSIValue), (iSIValue))
#define ZOVIVogMagnitude_ALLOPS(X) ZOVIVogType_ALLOPS(X) ZOVIVogMagnitude_OPS(X)
ZOVDeclareInterface(ZOVIVogMagnitude, ZOVIVogType, ZOVIVogType_ALLOPS, ZOVIVogMagnitude_OPS, "")

// An enumeration: its value names, at positions 1..GetValueCount.
#define ZOVIEnumere_OPS(X)                                                       \
  X(int, GetValueCount, (), ())                                                  \
  /* Name at a position; empty outside 1..GetValueCount. */                      \
  X(ZOVUnicodeString, GetValueName, (int iPosition), (iPosition))                \
  /* Position of a name (exact), 0 when absent. */                               \
  X(int, LocateValue, (const ZOVUnicodeString& iName), (iName))
#define ZOVIEnumere_ALLOPS(X) ZOVIVogType_ALLOPS(X) ZOVIEnumere_OPS(X)
ZOVDeclareInterface(ZOVIEnumere, ZOVIVogType, ZOVIVogType_ALLOPS, ZOVIEnumere_OPS, "")

#endif
