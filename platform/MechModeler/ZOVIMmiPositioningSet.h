#ifndef ZOVIMmiPositioningSet_h
#define ZOVIMmiPositioningSet_h
// The positioning of an imported feature: the geometrical set whose axis system (its last child)
// places the import in the part. Answered by the features an import command makes.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIMmiPositioningSet_OPS(X)                                                  \
  /* S_OK when the feature is positioned through a set. */                           \
  X(HRESULT, IsPositioned, (), ())                                                    \
  /* The geometrical set holding the positioning axis system; E_FAIL without one. */ \
  X(HRESULT, GetPositioningSet, (ZOVISpecObject_var & oSet), (oSet))
#define ZOVIMmiPositioningSet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiPositioningSet_OPS(X)
ZOVDeclareInterface(ZOVIMmiPositioningSet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiPositioningSet_OPS, "")

#endif
