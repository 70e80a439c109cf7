#ifndef ZOVIMMNotifier_h
#define ZOVIMMNotifier_h
// Tells the viewers that a feature's display changed: an integer event (0 after the feature was
// shown, 1 after it was hidden), or the replacement of one object by another. Answered for every
// "MechanicalFeature" by the platform, which counts what was sent (tests read it back).
#include "ZOVSpecTypes.h"

#define ZOVIMMNotifier_OPS(X)                                                                        \
  X(HRESULT, SendNotification, (int iValue), (iValue))                                               \
  X(HRESULT, SendReplacement, (const ZOVISpecObject_var& iOld, const ZOVISpecObject_var& iNew), (iOld, iNew)) \
  /* Integer events sent so far, and the last value (-1 before any). */                             \
  X(int, GetNbNotifications, (), ())                                                                 \
  X(int, GetLastNotification, (), ())
#define ZOVIMMNotifier_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMMNotifier_OPS(X)
ZOVDeclareInterface(ZOVIMMNotifier, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMMNotifier_OPS, "")

#endif
