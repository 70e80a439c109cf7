#ifndef ZOVITerTechResUpdateEvents_h
#define ZOVITerTechResUpdateEvents_h
// Asked of a feature carrying technological results: watch knowledge parameters whose changes
// must rebuild those results (ZOVForceCorrespondingTechnologicalResultsToBeRebuilt).
#include "ZOVSpecTypes.h"

#define ZOVITerTechResUpdateEvents_OPS(X)                                                  \
  /* One parameter, or with null every parameter the feature propagates. S_OK or E_FAIL. */ \
  X(HRESULT, SubscribeParameters, (ZOVBaseUnknown * iParameter), (iParameter))            \
  /* One watched parameter, or with null all of them. S_OK or E_FAIL. */                    \
  X(HRESULT, UnsubscribeParameters, (ZOVBaseUnknown * iParameter), (iParameter))
#define ZOVITerTechResUpdateEvents_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITerTechResUpdateEvents_OPS(X)
ZOVDeclareInterface(ZOVITerTechResUpdateEvents, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITerTechResUpdateEvents_OPS,
                    "{3260253E-F297-47D4-A85A-0154C8926B3C}")

// The parameters of a feature whose changes reach its technological results.
#define ZOVITerTechResParameterSetToPropagate_OPS(X) \
  X(HRESULT, ListParametersToPropagate, (ZOVListValZOVBaseUnknown_var & ioParameters), (ioParameters))
#define ZOVITerTechResParameterSetToPropagate_ALLOPS(X) \
  ZOVBaseUnknown_ALLOPS(X) ZOVITerTechResParameterSetToPropagate_OPS(X)
ZOVDeclareInterface(ZOVITerTechResParameterSetToPropagate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVITerTechResParameterSetToPropagate_OPS, "{AF6A6F15-6CF0-4197-907D-FA8DBE35100C}")

// The host's technological-result framework is told that the results of the object (a feature or
// an extension of it) must be rebuilt. This platform records the requests per base object.
ZOV_EXPORT void ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(ZOVBaseUnknown* iObject);
ZOV_EXPORT int ZOVTechnologicalResultsRebuildRequests(ZOVBaseUnknown* iObject);

#endif
