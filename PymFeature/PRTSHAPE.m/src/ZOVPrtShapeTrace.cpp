/*
 * Holds one static trace object, built with "MMShape", and hands out a reference.
 */
#include "ZOVPrtShapeTrace.h"

static MfShapeTrace zovShapeTrace("MMShape");

MfShapeTrace& ZOVPrtShapeTraceChannel() { return zovShapeTrace; }
