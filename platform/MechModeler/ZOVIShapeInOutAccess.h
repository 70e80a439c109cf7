#ifndef ZOVIShapeInOutAccess_h
#define ZOVIShapeInOutAccess_h
// A shape feature's input and output: feature-in is the result object it consumes (the
// result-out of the shape feature before it), feature-out its own result-out; bodies are what
// those results hold.
#include "ZOVSpecTypes.h"

#define ZOVIShapeInOutAccess_OPS(X)                                                               \
  X(ZOVISpecObject_var, GetFeatureInOnCurrentContext, (), ())                                     \
  X(ZOVISpecObject_var, GetFeatureOutOnCurrentContext, (), ())                                    \
  X(ZOVBaseUnknown_var, GetBodyInOnCurrentContext, (), ())                                        \
  X(ZOVBaseUnknown_var, GetBodyOutOnCurrentContext, (), ())                                       \
  X(ZOVISpecAttribute_var, GetAttributeInOnCurrentContext, (), ())                                \
  X(ZOVISpecAttribute_var, GetAttributeOutOnCurrentContext, (), ())                               \
  X(HRESULT, GetAttributesInOnCurrentContext, (ZOVListValZOVISpecAttribute_var & ioList), (ioList)) \
  X(HRESULT, GetAttributesOutOnCurrentContext, (ZOVListValZOVISpecAttribute_var & ioList), (ioList))
#define ZOVIShapeInOutAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeInOutAccess_OPS(X)
ZOVDeclareInterface(ZOVIShapeInOutAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeInOutAccess_OPS, "")

// In- and out-plugs: the result-in and result-out attributes of a shape feature.
#define ZOVIShapeInOutPlugs_OPS(X)                                                                \
  X(HRESULT, GetInPlugs, (ZOVListValZOVISpecAttribute_var & ioList), (ioList))                    \
  X(HRESULT, GetOutPlugs, (ZOVListValZOVISpecAttribute_var & ioList), (ioList))                   \
  X(HRESULT, GetInOutPlugs, (ZOVListValZOVISpecAttribute_var & ioIn, ZOVListValZOVISpecAttribute_var & ioOut), \
    (ioIn, ioOut))                                                                                \
  /* Plugs of the feature that hold (in) or are held by (out) the given object. */               \
  X(HRESULT, GetInOutPlugsWith, (ZOVBaseUnknown * iObject, ZOVListValZOVISpecAttribute_var & ioIn, \
                                 ZOVListValZOVISpecAttribute_var & ioOut), (iObject, ioIn, ioOut)) \
  X(HRESULT, UpdateAfterInsertion, (), ())
#define ZOVIShapeInOutPlugs_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeInOutPlugs_OPS(X)
ZOVDeclareInterface(ZOVIShapeInOutPlugs, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeInOutPlugs_OPS, "")

#endif
