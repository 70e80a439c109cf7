#ifndef ZOVPrtElementDirection_h
#define ZOVPrtElementDirection_h
// The direction an element gives (a pulling direction): the oriented normal of its first face at an
// inner point, else the unit tangent of its first edge at the middle of its range. The element is
// decoded in the context (null: the feature it selects on). False, the vector untouched, when it
// gives neither.
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"

ZOV_EXPORT bool ZOVPrtDirectionOfElement(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iContext,
                                         ZOVMathVector& oDirection);

#endif
