#ifndef ZOVPrtOperationServices_h
#define ZOVPrtOperationServices_h
// Services of the boolean operations between bodies.
#include "ZOVIMechanicalTool.h"
#include "ZOVISpecObject.h"

// The boolean operation (a feature answering ZOVIPrtBooleanOperation) that consumes the body as
// its tool: the body's father when that is a boolean operation; else the first operation pointing
// at the body's result-out (or, without one, at the body itself) whose tool is the body. Empty when
// there is none, which ends the callers' climb from a body to the operations above it. Changes
// nothing and throws nothing.
ZOV_EXPORT ZOVISpecObject_var GetBooleanOperationOfSolidTool(const ZOVIMechanicalTool_var& iTool);

#endif
