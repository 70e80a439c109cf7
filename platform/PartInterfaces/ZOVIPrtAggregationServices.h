#ifndef ZOVIPrtAggregationServices_h
#define ZOVIPrtAggregationServices_h
// Aggregation of elements (sketches, wireframe) under the feature that uses them, and their release
// to the feature's father. The services are created by class name:
// ZOVCreateZOVIPrtAggregationServices. Every service answers S_OK or E_FAIL.
#include "ZOVDictionary.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtAggregationServices_OPS(X)                                                                     \
  /* The feature's father is a hybrid body. */                                                              \
  X(HRESULT, IsInHybridBody, (ZOVISpecObject_var & iFeature), (iFeature))                                     \
  /* The feature's father is a surface-design set. */                                                       \
  X(HRESULT, IsInGeometricalSet, (ZOVISpecObject_var & iFeature), (iFeature))                                 \
  X(HRESULT, HaveSameFather, (ZOVISpecObject_var & iFeatureA, ZOVISpecObject_var & iFeatureB), (iFeatureA, iFeatureB)) \
  /* Neither of the two above. */                                                                           \
  X(HRESULT, IsInNeitherSet, (ZOVISpecObject_var & iFeature), (iFeature))                                     \
  /* S_OK when the element comes before the feature; oOffset is minus the steps back (-1: just before). */  \
  X(HRESULT, GetRelativePosition, (ZOVISpecObject_var & iElement, ZOVISpecObject_var & iFeature, int& oOffset), \
    (iElement, iFeature, oOffset))                                                                          \
  /* Aggregates the element under the feature (it must be a sibling no further back than iMinimalOffset)   \
     or, when it is aggregated already, releases it to the feature's father at the feature's position.     \
     S_OK exactly when the element's father changed. */                                                     \
  X(HRESULT, ChangeAggregation, (ZOVISpecObject_var & iElement, ZOVISpecObject_var & iFeature, int iMinimalOffset), \
    (iElement, iFeature, iMinimalOffset))                                                                   \
  X(HRESULT, IsAggregatedIn, (ZOVISpecObject_var & iElement, ZOVISpecObject_var & iFeature), (iElement, iFeature)) \
  /* Releases the feature's aggregated elements that nothing uses any more; S_OK. */                        \
  X(HRESULT, ReleaseUnusedElements, (ZOVISpecObject_var & iFeature), (iFeature))                              \
  /* The same, deleting those the feature aggregated itself when the settings say so; S_OK. */              \
  X(HRESULT, RemoveUnusedElements, (ZOVISpecObject_var & iFeature), (iFeature))
#define ZOVIPrtAggregationServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtAggregationServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtAggregationServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtAggregationServices_OPS, "")

// The services of the class registered under "ZOVEPrtAggregationServices" (one reference for the
// caller): S_OK; E_INVALIDARG for a null out pointer; E_FAIL when no such class is registered.
inline HRESULT ZOVCreateZOVIPrtAggregationServices(ZOVIPrtAggregationServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = nullptr;
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtAggregationServices");
  if (!made) return E_FAIL;
  HRESULT rc = made->QueryInterface(ZOVIPrtAggregationServices::ClassId(), reinterpret_cast<void**>(oServices));
  made->Release();
  return SUCCEEDED(rc) && *oServices ? S_OK : E_FAIL;
}

#endif
