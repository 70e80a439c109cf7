#ifndef ZOVPrtHoleInertiaServices_h
#define ZOVPrtHoleInertiaServices_h
// The thread material of copies of a threaded hole measured on a result of volume iVolume: the
// part of it that the ring between the drill (iHoleDiameter) and the thread (iThreadDiameter)
// makes of the thread's cylinder, along iThreadDepth. E_FAIL, nothing written, for a thread of
// no size (a zero or negative diameter or depth) or one no wider than the drill.
#include "ZOVSpecTypes.h"

ZOV_EXPORT HRESULT ZOVPrtThreadMaterialOfVolume(double iVolume, double iThreadDiameter, double iHoleDiameter,
                                                double iThreadDepth, double& oValue);

#endif
