#ifndef ZOVIPrtSplit_h
#define ZOVIPrtSplit_h
// The split's data of the part library: its partition volumes (a single volume of the older form,
// then a list; B-rep volumes are also children of the feature), the extrapolation limit (in
// partition mode the side kept, 1 or 2), the split mode (6: partition) and its context (4: a
// volume). Operations answer 0, or E_FAIL when the feature has no such attribute.
#include "ZOVSpecTypes.h"

#define ZOVIPrtSplit_OPS(X)                                                        \
  X(HRESULT, RemoveSplitVolume, (ZOVISpecObject_var iVolume), (iVolume))           \
  X(HRESULT, RemoveAllSplitVolumes, (), ())                                        \
  X(HRESULT, AddSplitVolume, (ZOVISpecObject_var iVolume), (iVolume))              \
  X(HRESULT, GetSplitVolume, (ZOVISpecObject_var& oVolume), (oVolume))             \
  X(HRESULT, GetSplitVolumes, (ZOVListValZOVISpecObject_var& ioVolumes), (ioVolumes)) \
  X(HRESULT, SetExtrapolationLimit, (int iLimit), (iLimit))                        \
  X(HRESULT, GetExtrapolationLimit, (int& oLimit), (oLimit))                       \
  X(HRESULT, GetSplitWSType, (int& oType), (oType))                                \
  X(HRESULT, SetSplitWSType, (int iType), (iType))                                 \
  X(HRESULT, SetSplitVolume, (ZOVISpecObject_var iVolume), (iVolume))              \
  X(void, SetAlignContext, (int iContext), (iContext))                             \
  X(void, GetAlignContext, (int& oContext), (oContext))
#define ZOVIPrtSplit_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSplit_OPS(X)
ZOVDeclareInterface(ZOVIPrtSplit, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSplit_OPS, "")

#endif
