#ifndef ZOVIMmiVisPropertiesDelegation_h
#define ZOVIMmiVisPropertiesDelegation_h
// Whether a feature's graphic properties continue those of what it is made from.
#include "ZOVClassMacros.h"
#include "ZOVISpecObject.h"
#include "ZOVSpecTypes.h"

// Continuity modes: 0 the feature shows the properties of its input, 1 it breaks with them for
// data of the older generation, 2 it has properties of its own.
enum ZOVMmiGPContinuityMode { ZOVMmiGPContinuity_Keep = 0, ZOVMmiGPContinuity_BreakOlder = 1, ZOVMmiGPContinuity_Break = 2 };

#define ZOVIMmiVisPropertiesDelegation_OPS(X)                                                      \
  /* E_NOTIMPL when the feature leaves the decision to its properties (oMode 0). */              \
  X(HRESULT, BreaksGPContinuity, (int& oMode), (oMode))                                          \
  /* The feature whose properties this one takes over (null: none). */                           \
  X(ZOVISpecObject_var, GetDelegatingFeature, (), ())
#define ZOVIMmiVisPropertiesDelegation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiVisPropertiesDelegation_OPS(X)
ZOVDeclareInterface(ZOVIMmiVisPropertiesDelegation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMmiVisPropertiesDelegation_OPS, "")

// The host's delegation of a geometrical element: no decision of its own, no delegating feature.
class ZOV_EXPORT ZOVMmrVisPropertiesDelegationForGeometricalElement : public virtual ZOVIMmiVisPropertiesDelegation {
  ZOVDeclareClass;

 public:
  HRESULT BreaksGPContinuity(int& oMode) override {
    oMode = ZOVMmiGPContinuity_Keep;
    return E_NOTIMPL;
  }
  ZOVISpecObject_var GetDelegatingFeature() override { return ZOVISpecObject_var(); }
};

#define ZOVIMmiVisPropertiesFederator_OPS(X)                                                              \
  /* Appends the features whose properties this one federates with, and those it shows for. */          \
  X(HRESULT, GetFederatingFeatures, (ZOVListValZOVBaseUnknown_var & ioFeatures), (ioFeatures))           \
  X(HRESULT, GetFederatedFeatures, (ZOVListValZOVBaseUnknown_var & ioFeatures), (ioFeatures))
#define ZOVIMmiVisPropertiesFederator_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiVisPropertiesFederator_OPS(X)
ZOVDeclareInterface(ZOVIMmiVisPropertiesFederator, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMmiVisPropertiesFederator_OPS, "")

// The host's federator: nothing federated.
class ZOV_EXPORT ZOVMmrVisPropertiesFederatorAdapter : public virtual ZOVIMmiVisPropertiesFederator {
  ZOVDeclareClass;

 public:
  HRESULT GetFederatingFeatures(ZOVListValZOVBaseUnknown_var&) override { return S_OK; }
  HRESULT GetFederatedFeatures(ZOVListValZOVBaseUnknown_var&) override { return S_OK; }
};

#endif
