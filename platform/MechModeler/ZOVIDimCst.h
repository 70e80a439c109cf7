#ifndef ZOVIDimCst_h
#define ZOVIDimCst_h
// A dimension constraint of the model: a child of the feature it constrains. A feature's
// constraints are its children answering this interface (ZOVIDescendants::GetDirectChildren with
// the interface's name).
#include "ZOVSpecTypes.h"

#define ZOVIDimCst_OPS(X)
#define ZOVIDimCst_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDimCst_OPS(X)
ZOVDeclareInterface(ZOVIDimCst, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDimCst_OPS, "")

#endif
