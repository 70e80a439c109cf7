#ifndef ZOVPrtShapeTrace_h
#define ZOVPrtShapeTrace_h
#include "MfShapeTrace.h"
// The shape trace channel "MMShape", alive from loading to unloading.
MfShapeTrace& ZOVPrtShapeTraceChannel();
#endif
