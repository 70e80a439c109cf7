#ifndef ZOVIMmiLiveStructure_h
#define ZOVIMmiLiveStructure_h
// A live structure: the feature that stands for each dimension (0 points to 3 volumes) of what it
// structures. Answered by the "LiveStructure" start-up.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIMmiLiveStructure_OPS(X)                                                                 \
  /* The feature of that dimension (0 to 3); E_FAIL, and null, when it has none. */               \
  X(HRESULT, GetFeatureOfDimension, (int iDimension, ZOVISpecObject_var& oFeature), (iDimension, oFeature)) \
  /* E_INVALIDARG for a dimension outside 0 to 3; null removes the feature of that dimension. */   \
  X(HRESULT, SetFeatureOfDimension, (int iDimension, const ZOVISpecObject_var& iFeature), (iDimension, iFeature))
#define ZOVIMmiLiveStructure_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiLiveStructure_OPS(X)
ZOVDeclareInterface(ZOVIMmiLiveStructure, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiLiveStructure_OPS, "")

#endif
