#ifndef ZOVILudTransformationAxis_h
#define ZOVILudTransformationAxis_h
// The axis system a surface-design transformation (translation, rotation, symmetry, axis to axis)
// is expressed in: its directions, axes and planes are read in that system once it is given.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudTransformationAxis_OPS(X)                                                           \
  /* E_INVALIDARG for a null axis system. */                                                       \
  X(HRESULT, SetAxisSystem, (const ZOVISpecObject_var& iAxisSystem), (iAxisSystem))                \
  /* The axis system given, or null (the part's absolute axes). */                                 \
  X(ZOVISpecObject_var, GetAxisSystem, (), ())
#define ZOVILudTransformationAxis_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudTransformationAxis_OPS(X)
ZOVDeclareInterface(ZOVILudTransformationAxis, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudTransformationAxis_OPS, "")

#endif
