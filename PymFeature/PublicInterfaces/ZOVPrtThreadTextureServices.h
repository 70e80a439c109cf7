#ifndef ZOVPrtThreadTextureServices_h
#define ZOVPrtThreadTextureServices_h
// Thread-texture display of thread features and threaded holes.
//
// The texture effect of a feature is recorded as its texture identifier, the string attribute
// "VisuThreadUUID" of the feature (added when missing); every change is announced to the part's
// model events (ZOVIModelEvents) when the part answers them. A feature qualifies when it is a thread
// feature ("Thread") or a hole (ZOVINewHole) whose thread type is not 0.
#include "ZOVSpecTypes.h"

// Puts the texture effect on a qualifying feature: S_OK; E_INVALIDARG for a null feature, E_FAIL
// for a feature that does not qualify or cannot hold the identifier.
ZOV_EXPORT HRESULT ComputeThreadTapTextureEffect(const ZOVISpecObject_var& iFeature);
// oCreated is cleared, then set to 1 when the feature holds a texture identifier; a hole whose
// thread type is 0 leaves it 0. S_OK; E_INVALIDARG for a null feature.
ZOV_EXPORT HRESULT IsVizualisationTextureAlreadyCreated(const ZOVISpecObject_var& iFeature, int& oCreated);
// Takes the texture effect away from a qualifying feature: S_OK (also when there was none);
// E_INVALIDARG for a null feature, E_FAIL for a feature that does not qualify.
ZOV_EXPORT HRESULT ResetThreadTapTextureEffect(const ZOVISpecObject_var& iFeature);

#endif
