#ifndef ZOVIPrtSite_h
#define ZOVIPrtSite_h
// The site of a pattern: one state per position (i, j) of its grid of instances (-1 as computed,
// 0 and 5 removed, 1 and 2 treated individually), kept in the site feature's "SitePosj" table,
// and the triples (i, j, state) of "SitePosi". A reader loads the table into a cache, resizes it
// to the pattern's counts, reads and sets values, and releases the cache (written back with 1).
#include "ZOVSpecTypes.h"

#define ZOVIPrtSite_OPS(X)                                                                       \
  X(void, SetValueInAttribute, (int i, int j, int iValue), (i, j, iValue))                       \
  X(int, GetValue, (int i, int j), (i, j))                                                       \
  X(void, RemoveSitePosi, (int i, int j, int iValue), (i, j, iValue))                            \
  X(void, ClearSitePosi, (), ())                                                                 \
  X(void, PurgeSitePosi, (), ())                                                                 \
  X(int, GetNumberOfValues, (), ())                                                              \
  X(HRESULT, SetValue, (int i, int j, int iValue), (i, j, iValue))                               \
  X(HRESULT, Init, (int iCount1, int iCount2), (iCount1, iCount2))                               \
  X(HRESULT, ResetValues, (int iCount1, int iCount2), (iCount1, iCount2))                        \
  X(HRESULT, Resize, (), ())                                                                     \
  /* The cache released (written back when iSave is 1 and it changed). */                        \
  X(HRESULT, ReleaseCache, (int iSave), (iSave))                                                 \
  X(HRESULT, Load, (), ())                                                                       \
  X(HRESULT, RemoveUserPosition, (int i, int j), (i, j))
#define ZOVIPrtSite_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSite_OPS(X)
ZOVDeclareInterface(ZOVIPrtSite, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSite_OPS, "")

#endif
