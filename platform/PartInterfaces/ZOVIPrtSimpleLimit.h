#ifndef ZOVIPrtSimpleLimit_h
#define ZOVIPrtSimpleLimit_h
// A limit of a sketch-based feature: where its extrusion or revolution stops. The type code says
// how (0 a length, 1, 2 and 5 the current solid, 3 up to a plane, 4 up to a surface or face, 6 up
// to the body entering the owning feature); the init is the limiting element.
//
// The builds compute the limiting data, read it, then reset it:
//   limit->ComputeLimitingElement();          // throws ZOVPrtLimitInputError ("PrtLimitInp1".."5")
//   limit->GetLimitingMode(mode); ...         // the cached results
//   limit->ResetLimitingElement();
// The geometry, body and feature handed out carry their own reference; the cells appended by
// GetLimitingCells are borrowed from the limit and stay valid until ResetLimitingElement.
#include "ZOVISpecObject.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtSimpleLimit_OPS(X)                                                                      \
  /* Type by code 0 to 6 (ZOVPrtLimitInputError "PrtLimitInp4" otherwise); a change of code clears   \
     the init. Nothing happens without a type parameter. */                                            \
  X(HRESULT, SetLimitType, (int iCode), (iCode))                                                        \
  /* Type by the enumeration's value name; a change of name clears the init. */                       \
  X(HRESULT, SetLimitTypeByName, (const ZOVUnicodeString& iName), (iName))                            \
  /* The limiting element; a null one unsets it. B-rep references are aggregated under the limit. */  \
  X(HRESULT, SetLimitInit, (const ZOVISpecObject_var& iElement), (iElement))                          \
  /* The type code; -1 without a type parameter. */                                                    \
  X(int, GetLimitType, (), ())                                                                          \
  /* The type's value name; empty without a type parameter. */                                         \
  X(ZOVUnicodeString, GetLimitTypeName, (), ())                                                         \
  X(ZOVISpecObject_var, GetLimitInit, (), ())                                                           \
  X(HRESULT, ComputeLimitingElement, (), ())                                                            \
  /* Forgets the limiting geometry, cells, body and feature (mode and support type stay). */          \
  X(HRESULT, ResetLimitingElement, (), ())                                                              \
  X(int, GetLimitingMode, (int& oMode), (oMode))                                                        \
  X(int, GetLimitingSupportType, (int& oSupportType), (oSupportType))                                   \
  X(HRESULT, GetLimitingGeometry, (ZOVBaseUnknown_var & oGeometry), (oGeometry))                       \
  /* Appends the limiting cells (faces chosen on a body), borrowed. */                                 \
  X(HRESULT, GetLimitingCells, (ZOVListPtrZOVCell & ioCells), (ioCells))                               \
  X(HRESULT, GetLimitingBody, (ZOVBaseUnknown_var & oBody), (oBody))                                   \
  X(HRESULT, GetLimitingFeature, (ZOVBaseUnknown_var & oFeature), (oFeature))
#define ZOVIPrtSimpleLimit_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSimpleLimit_OPS(X)
ZOVDeclareInterface(ZOVIPrtSimpleLimit, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSimpleLimit_OPS, "")

#endif
