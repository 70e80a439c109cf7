#ifndef ZOVIShapeFeatureBody_h
#define ZOVIShapeFeatureBody_h
// A shape feature's bodies: body-out (held by its result-out), body-in (held by its result-in),
// and its own shape (what its operator made before any boolean with body-in).
// Lists returned by pointer are new and belong to the caller; a class name filters the objects
// (IsAKindOf or answering the interface of that name); null or empty takes all.
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVSpecTypes.h"

#define ZOVIShapeFeatureBody_OPS(X)                                                               \
  X(HRESULT, GetResultOUT, (ZOVIMmiMechanicalFeature_var & oResult), (oResult))                   \
  X(ZOVListValZOVBaseUnknown_var*, GetBodyOUT, (const char* iClassName), (iClassName))            \
  X(ZOVListValZOVBaseUnknown_var*, GetShape, (const char* iClassName), (iClassName))              \
  X(ZOVListValZOVBaseUnknown_var*, GetBodyIN, (const char* iClassName), (iClassName))             \
  X(HRESULT, GetBodyINAttributes, (ZOVListValZOVISpecAttribute_var & ioList), (ioList))           \
  X(ZOVISpecObject_var, GetNextShape, (), ())                                                     \
  X(ZOVISpecObject_var, GetPreviousShape, (), ())                                                 \
  X(HRESULT, ListPreviousShapeFeatures, (ZOVListValZOVISpecObject_var & ioList), (ioList))        \
  X(HRESULT, ListNextShapeFeatures, (ZOVListValZOVISpecObject_var & ioList), (ioList))            \
  X(ZOVISpecObject_var, GetResultIN, (), ())
#define ZOVIShapeFeatureBody_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeFeatureBody_OPS(X)
ZOVDeclareInterface(ZOVIShapeFeatureBody, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeFeatureBody_OPS, "")

#define ZOVIShapeFeatureBodyPro_OPS(X)                                                            \
  X(HRESULT, GetBodyOUTAttributes, (ZOVListValZOVISpecAttribute_var & ioList), (ioList))          \
  /* Result-out holds this body (null: none); the result-out is made on first use. */            \
  X(HRESULT, SetBodyOUT, (const ZOVBaseUnknown_var& iBody), (iBody))                              \
  X(HRESULT, SetBodyOUT, (ZOVListValZOVBaseUnknown_var * iBodies), (iBodies))                     \
  X(HRESULT, SetShape, (const ZOVBaseUnknown_var& iShape), (iShape))                              \
  X(HRESULT, SetShape, (ZOVListValZOVBaseUnknown_var * iShapes), (iShapes))                       \
  X(HRESULT, SetBodyIN, (const ZOVBaseUnknown_var& iBody), (iBody))                               \
  X(HRESULT, SetBodyIN, (ZOVListValZOVBaseUnknown_var * iBodies), (iBodies))
#define ZOVIShapeFeatureBodyPro_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeFeatureBodyPro_OPS(X)
ZOVDeclareInterface(ZOVIShapeFeatureBodyPro, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeFeatureBodyPro_OPS, "")

#endif
