#ifndef ZOVIPattern_h
#define ZOVIPattern_h
// What a pattern answers about what it repeats and its grid (the patterns' own interfaces say the
// rest).
#include "ZOVClassMacros.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"

#define ZOVIPattern_OPS(X)                                                                       \
  /* Appends the elements the pattern repeats, in order. */                                      \
  X(HRESULT, ListPatternedElements, (ZOVListValZOVISpecObject_var & ioElements), (ioElements))   \
  /* Its counts of instances along its first and second directions. */                           \
  X(HRESULT, GetNumberOfInstances, (int& oFirst, int& oSecond), (oFirst, oSecond))                  \
  /* Appends a new transformation per instance the site keeps (moving positions, scan order); the  \
     caller deletes them. */                                                                     \
  X(int, GetListOfTransformations, (ZOVListPtrZOVMathTransformation & ioTransformations), (ioTransformations)) \
  /* The same with each instance's grid numbers (i, j); E_FAIL without site or grid. */            \
  X(HRESULT, GetListOfTransformationsWithRef,                                                      \
    (ZOVListPtrZOVMathTransformation & ioTransformations, ZOVRawCollint & ioFirsts, ZOVRawCollint & ioSeconds), \
    (ioTransformations, ioFirsts, ioSeconds))
#define ZOVIPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPattern_OPS(X)
ZOVDeclareInterface(ZOVIPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPattern_OPS, "")

#endif
