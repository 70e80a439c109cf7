#ifndef ZOVIMoveFamily_h
#define ZOVIMoveFamily_h
// Moves features that a feature keeps (its copies and their sketches) by a transformation: a
// sketch's axis is carried by it; features placed by their sketches follow them.
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"

#define ZOVIMoveFamily_OPS(X)                                                                     \
  /* One feature; E_FAIL when it cannot be moved. */                                             \
  X(HRESULT, MoveFeature, (const ZOVISpecObject_var& iFeature, const ZOVMathTransformation& iMove), \
    (iFeature, iMove))                                                                            \
  /* Every listed feature; oMoved receives those moved. E_FAIL when one could not be. */          \
  X(HRESULT, MoveFeatures,                                                                        \
    (const ZOVListValZOVISpecObject_var& iFeatures, const ZOVMathTransformation& iMove,           \
     ZOVListValZOVISpecObject_var& oMoved),                                                       \
    (iFeatures, iMove, oMoved))
#define ZOVIMoveFamily_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMoveFamily_OPS(X)
ZOVDeclareInterface(ZOVIMoveFamily, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMoveFamily_OPS, "")

#endif
