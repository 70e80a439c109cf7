#ifndef ZOVISpecNavigator_h
#define ZOVISpecNavigator_h
// Navigation of the specification tree of shapes: the shape before and after a feature, and the
// feature and result shown for a view.
#include "ZOVSpecTypes.h"

#define ZOVISpecNavigator_OPS(X)                                                                   \
  X(HRESULT, ListPreviousShape, (ZOVListValZOVBaseUnknown_var & ioList), (ioList))                 \
  X(HRESULT, ListNextShape, (ZOVListValZOVBaseUnknown_var & ioList), (ioList))                     \
  X(HRESULT, GetShapeForView, (const ZOVUnicodeString& iViewName, ZOVBaseUnknown_var& oFeature,    \
                               ZOVBaseUnknown_var& oResult, const ZOVBaseUnknown_var& iBody),      \
    (iViewName, oFeature, oResult, iBody))
#define ZOVISpecNavigator_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecNavigator_OPS(X)
ZOVDeclareInterface(ZOVISpecNavigator, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecNavigator_OPS, "")

#endif
