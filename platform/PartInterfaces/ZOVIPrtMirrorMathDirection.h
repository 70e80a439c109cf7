#ifndef ZOVIPrtMirrorMathDirection_h
#define ZOVIPrtMirrorMathDirection_h
// A feature whose stored direction follows a transformation of its copy (a pattern instance, a
// mirror): 1 when the direction was changed.
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtMirrorMathDirection_OPS(X) \
  X(int, TransformDirection, (const ZOVMathTransformation& iTransformation), (iTransformation))
#define ZOVIPrtMirrorMathDirection_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtMirrorMathDirection_OPS(X)
ZOVDeclareInterface(ZOVIPrtMirrorMathDirection, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtMirrorMathDirection_OPS, "")

#endif
