/*
 * Lists the operations on a defeaturing's filters, context and input body once, as a macro, and
 * builds the interface from that list. The macro passed as X decides what each entry turns into.
 * The interface extends ZOVIShape, so a defeaturing answers the shape operations as well.
 */
#ifndef ZOVIPrtDefeaturing_h
#define ZOVIPrtDefeaturing_h
// The defeaturing: the build operations, then its filters (positions from 1; a filter belongs to one
// defeaturing), its context (4: a volume) and its input body. The geometry is built by the host's
// defeaturing build from the filters.
#include "ZOVIPrtDefeaturingFilter.h"
#include "ZOVIShape.h"
#include "ZOVLists.h"

typedef ZOVListVal<ZOVIPrtDefeaturingFilter_var> ZOVListValZOVIPrtDefeaturingFilter_var;

// Each entry gives return type, name, parameters and bare argument names. The inner parentheses
// keep commas within one macro argument, and the last two groups must agree in names and order:
// GetFilter declares iPosition then oFilter and passes (iPosition, oFilter).
#define ZOVIPrtDefeaturing_OPS(X)                                                                           \
  X(HRESULT, AddFilter, (const ZOVIPrtDefeaturingFilter_var& iFilter), (iFilter))                           \
  X(HRESULT, CreateFilter, (const ZOVUnicodeString& iType, int iWithDefaults), (iType, iWithDefaults))      \
  X(HRESULT, RemoveFilter, (const ZOVIPrtDefeaturingFilter_var& iFilter), (iFilter))                        \
  X(HRESULT, RemoveFilterAt, (int iPosition), (iPosition))                                                  \
  X(HRESULT, RemoveAllFilters, (), ())                                                                      \
  X(HRESULT, GetFilters, (ZOVListValZOVIPrtDefeaturingFilter_var & oFilters), (oFilters))                   \
  X(HRESULT, GetFilter, (int iPosition, ZOVIPrtDefeaturingFilter_var& oFilter), (iPosition, oFilter))       \
  X(int, GetNumberOfFilters, (), ())                                                                        \
  X(HRESULT, StoreFiltersDefaultValues, (), ())                                                             \
  X(HRESULT, SetDefeaturingContext, (int iContext), (iContext))                                             \
  X(HRESULT, GetDefeaturingContext, (int& oContext), (oContext))                                            \
  X(HRESULT, SetInputBody, (const ZOVBaseUnknown_var& iBody), (iBody))                                      \
  X(HRESULT, ReservedOperation, (), ())
// Inherited entries come first. An interface derived from this one would pass this macro as its
// base list, as ZOVIShape_ALLOPS is passed below.
#define ZOVIPrtDefeaturing_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIPrtDefeaturing_OPS(X)
ZOVDeclareInterface(ZOVIPrtDefeaturing, ZOVIShape, ZOVIShape_ALLOPS, ZOVIPrtDefeaturing_OPS, "")

#endif
