#ifndef ZOVIMechanicalActivity_h
#define ZOVIMechanicalActivity_h
// A feature's reactions to its activation and deactivation (ZOVIMechanicalProperties): called
// after the activity changed, when the feature answers this interface.
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalActivity_OPS(X) \
  X(HRESULT, ReactWhenActivated, (), ()) \
  X(HRESULT, ReactWhenInActivated, (), ())
#define ZOVIMechanicalActivity_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalActivity_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalActivity, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalActivity_OPS, "")

#endif
