#ifndef ZOVIBasicTool_h
#define ZOVIBasicTool_h
// A tool of the part, whatever its kind (solid body, hybrid body, geometrical set): an ordered
// container of features with an insertion position. ZOVIMechanicalTool adds its polarity and
// kind queries.
#include "ZOVSpecTypes.h"

#define ZOVIBasicTool_OPS(X)                                                                \
  /* The tool's features, in their order (appended). */                                    \
  X(HRESULT, ListFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))       \
  /* Insertion position: the feature after which the next is inserted (null: at the end). */ \
  X(ZOVISpecObject_var, GetCurrentFeature, (), ())
#define ZOVIBasicTool_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBasicTool_OPS(X)
ZOVDeclareInterface(ZOVIBasicTool, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBasicTool_OPS, "")

#endif
