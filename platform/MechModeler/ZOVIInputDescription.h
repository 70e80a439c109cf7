#ifndef ZOVIInputDescription_h
#define ZOVIInputDescription_h
// What a feature does with its inputs: whether it creates a new shape or modifies an existing
// one, and which input it modifies.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

// Feature types answered by GetFeatureType.
enum ZOVInputDescriptionFeatureType {
  ZOVInputDescription_Creation = 0,      // builds a new shape
  ZOVInputDescription_Modification = 1,  // modifies an existing input
  ZOVInputDescription_Unknown = 2
};

#define ZOVIInputDescription_OPS(X)                                                              \
  /* Features the feature modifies (appended). */                                                \
  X(HRESULT, ListModifiedFeatures, (ZOVListValZOVBaseUnknown_var & ioFeatures), (ioFeatures))    \
  /* The main input the feature modifies. */                                                     \
  X(HRESULT, FindMainInput, (ZOVBaseUnknown_var & oInput), (oInput))                             \
  X(HRESULT, GetFeatureType, (int& oType), (oType))
#define ZOVIInputDescription_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIInputDescription_OPS(X)
ZOVDeclareInterface(ZOVIInputDescription, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIInputDescription_OPS, "")

// The host's adaptor of the interface: nothing is modified, no main input, the type is unknown
// (E_NOTIMPL each); implementations derive from it and answer what they know.
class ZOV_EXPORT ZOVIniInputDescriptionAdaptor : public virtual ZOVIInputDescription {
  ZOVDeclareClass;

 public:
  ZOVIniInputDescriptionAdaptor();
  ~ZOVIniInputDescriptionAdaptor() override;
  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override;
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override;
  HRESULT GetFeatureType(int& oType) override;
};

#endif
