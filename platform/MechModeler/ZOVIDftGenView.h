#ifndef ZOVIDftGenView_h
#define ZOVIDftGenView_h
// The generative-view extension of a drawing view: the elements the view is generated from (the
// mechanical tools, bodies and features it shows), in the view's order. The host's drawing modeller
// answers it; a test may give its own view.
#include "ZOVSpecTypes.h"

#define ZOVIDftGenView_OPS(X) \
  X(HRESULT, GetGeneratingElements, (ZOVListValZOVBaseUnknown_var& oElements), (oElements))
#define ZOVIDftGenView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDftGenView_OPS(X)
ZOVDeclareInterface(ZOVIDftGenView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDftGenView_OPS, "")

#endif
