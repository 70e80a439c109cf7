#ifndef ZOVIPrtThreadStandard_h
#define ZOVIPrtThreadStandard_h
// The thread values and standard of a threaded feature: a thread (or tap) or a hole, answered by
// ZOVPrtAdapterThreadStandard and the extension registered on both. Out values
// are cleared first (reals 0, parameters null, type and threaded flag -1); a feature of neither
// kind leaves them cleared.
#include "ZOVClassMacros.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"
#include "ZOVUuid.h"

#define ZOVIPrtThreadStandard_OPS(X)                                                                       \
  /* oThreaded 1 for a thread, for a hole 1 when its thread type is 1, else 0; S_OK; E_FAIL (-1) for      \
     a feature of neither kind. */                                                                         \
  X(HRESULT, IsElementThreaded, (int& oThreaded), (oThreaded))                                            \
  X(void, GetThreadDiameter, (double& oDiameter), (oDiameter))                                            \
  X(void, GetThreadDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))                                  \
  X(void, GetThreadDepth, (double& oDepth), (oDepth))                                                     \
  X(void, GetThreadDepth, (ZOVIVogParm_var & oDepth), (oDepth))                                           \
  /* 0 a thread on a shaft, 1 a tap or a hole. */                                                          \
  X(void, GetType, (int& oType), (oType))                                                                 \
  /* The thread standard files: entry names, paths (directory "/" name; only when the environment's     \
     directories are searched) and names without extension, appended. E_FAIL always: callers read the   \
     lists. */                                                                                             \
  X(HRESULT, GetListOfStandardFiles,                                                                       \
    (ZOVListValZOVUnicodeString & oFiles, ZOVListValZOVUnicodeString & oPaths, ZOVListValZOVUnicodeString & oNames), \
    (oFiles, oPaths, oNames))                                                                              \
  /* The description: the parameter's text, else (a threaded feature without one) the description of    \
     its table's row of its diameter. */                                                                   \
  X(void, GetThreadDescription, (ZOVUnicodeString & oText), (oText))                                      \
  X(void, GetThreadDescription, (ZOVIVogParm_var & oParm), (oParm))                                       \
  X(HRESULT, UnsetThreadDescription, (), ())                                                              \
  X(void, GetThreadPitch, (double& oPitch), (oPitch))                                                     \
  X(void, GetThreadPitch, (ZOVIVogParm_var & oPitch), (oPitch))                                           \
  /* The identifier of the feature's thread texture: stored, read (a new object the caller deletes,      \
     null when none) and erased. E_FAIL / null for a feature of neither kind. */                           \
  X(HRESULT, SetUuid, (const ZOVUuid* iId), (iId))                                                        \
  X(ZOVUuid*, GetUuid, (), ())                                                                            \
  X(HRESULT, ResetUuid, (), ())                                                                           \
  /* The feature's standard table (null to remove). */                                                    \
  X(void, SetStandardTable, (const ZOVISpecObject_var& iTable), (iTable))                                 \
  X(void, GetStandardTable, (ZOVISpecObject_var & oTable), (oTable))                                      \
  X(void, SetThreadDescription, (const ZOVUnicodeString& iText), (iText))
#define ZOVIPrtThreadStandard_ALLOPS(X) ZOVIPrtThreadStandard_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadStandard, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtThreadStandard_OPS, "")

#endif
