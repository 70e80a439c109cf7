#ifndef ZOVIDimProvider_h
#define ZOVIDimProvider_h
// Provider of a feature's dimensions for the display: made on the part's feature container and
// handed to the feature's ZOVIDimVisualization after a build.
#include "ZOVSpecTypes.h"

#define ZOVIDimProvider_OPS(X)                                                                      \
  X(ZOVIContainer_var, GetContainer, (), ())                                                        \
  /* The dimension shown for a parameter of the feature forgotten (the parameter is going away). */ \
  X(HRESULT, RemoveDimension, (const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iParameter), \
    (iFeature, iParameter))
#define ZOVIDimProvider_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDimProvider_OPS(X)
ZOVDeclareInterface(ZOVIDimProvider, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDimProvider_OPS, "")

// The host's plain provider, base of the providers of the libraries (one reference at creation).
class ZOV_EXPORT ZOVDimLiteProvider : public virtual ZOVIDimProvider {
 public:
  explicit ZOVDimLiteProvider(ZOVIContainer* iContainer);
  ~ZOVDimLiteProvider() override;
  ZOVIContainer_var GetContainer() override;
  // Nothing is shown here: S_OK.
  HRESULT RemoveDimension(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iParameter) override;

 private:
  ZOVBaseUnknown* _container;  // weak: the container outlives the display of its dimensions
};

#endif
