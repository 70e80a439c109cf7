/*
 * Declares an interface whose operations classify geometry, find the feature behind a face or
 * selection, change the in-work object, reset pattern settings and compare the order of two
 * features. Each operation returns an HRESULT, so answers such as a type, a feature or a flag come
 * back through reference parameters. The operations are written once as a macro list, which the
 * full list and the interface declaration below both reuse.
 */
#ifndef ZOVIHixUERobotTransformationServices_h
#define ZOVIHixUERobotTransformationServices_h
// Services of the host's direct-manipulation commands that move or transform a selected face or
// feature. Geometry types: 0 unknown, 1 surface, 2 solid, 3 volume.
#include "ZOVClassMacros.h"
#include "ZOVIPrtPart.h"
#include "ZOVSpecTypes.h"

// Each entry gives X a return type, a name, the parameters and the same parameters as bare
// arguments in the same order. The inner parentheses keep a list with commas as one macro
// argument. Notes between entries need the block form, since a line comment would swallow the
// continued lines after it.
#define ZOVIHixUERobotTransformationServices_OPS(X)                                                      \
  X(HRESULT, RetrieveGeometryType, (const ZOVBaseUnknown_var& iFeature, int& oType), (iFeature, oType))  \
  X(HRESULT, InitTransformationFeature, (const ZOVISpecObject_var& iFeature, int iType), (iFeature, iType)) \
  X(HRESULT, ChangeInWorkObject,                                                                         \
    (const ZOVIPrtPart_var& iPart, const ZOVISpecObject_var& iFeature, bool iMakeFeatureCurrent,         \
     bool iMakeBodyCurrent, int iType, ZOVISpecObject_var& oPrevious),                                   \
    (iPart, iFeature, iMakeFeatureCurrent, iMakeBodyCurrent, iType, oPrevious))                          \
  /* The face reference: a B-rep object or a B-rep access. */                                           \
  X(HRESULT, RetrieveFeatureOfFace, (const ZOVBaseUnknown_var& iFace, ZOVISpecObject_var& oFeature),     \
    (iFace, oFeature))                                                                                   \
  X(HRESULT, RetrieveFeatureOfSelection,                                                                 \
    (const ZOVBaseUnknown_var& iElement, ZOVISpecObject_var& oFeature, int iValue), (iElement, oFeature, iValue)) \
  X(HRESULT, ResetPatternReferenceSite, (const ZOVISpecObject_var& iPattern), (iPattern))               \
  X(HRESULT, ResetPatternOptions, (const ZOVISpecObject_var& iPattern), (iPattern))                     \
  X(HRESULT, ChangeInWorkObjectForFeature,                                                               \
    (const ZOVIPrtPart_var& iPart, const ZOVISpecObject_var& iFeature, int iType, ZOVISpecObject_var& oPrevious), \
    (iPart, iFeature, iType, oPrevious))                                                                 \
  X(HRESULT, IsFeatureAfter, (const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB, bool& oAfter), \
    (iA, iB, oAfter))
// Base operations come first, then this interface's own.
#define ZOVIHixUERobotTransformationServices_ALLOPS(X) \
  ZOVBaseUnknown_ALLOPS(X) ZOVIHixUERobotTransformationServices_OPS(X)
// The list macros are passed by name, without parentheses, so they are not expanded at this point.
ZOVDeclareInterface(ZOVIHixUERobotTransformationServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIHixUERobotTransformationServices_OPS, "")

#endif
