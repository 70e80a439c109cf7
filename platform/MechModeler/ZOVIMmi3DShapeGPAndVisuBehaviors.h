#ifndef ZOVIMmi3DShapeGPAndVisuBehaviors_h
#define ZOVIMmi3DShapeGPAndVisuBehaviors_h
// How a part shows the graphic properties of its 3D shapes.
#include "ZOVSpecTypes.h"

#define ZOVIMmi3DShapeGPAndVisuBehaviors_OPS(X)                                             \
  /* 1 when the shapes' graphic properties are shared with their results. */                \
  X(int, AreGraphicPropertiesShared, (), ())                                                \
  /* The part's graphic-behaviour mode (2: colours follow each feature's "ColorMode"). */   \
  X(int, GetGraphicBehaviorMode, (), ())
#define ZOVIMmi3DShapeGPAndVisuBehaviors_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmi3DShapeGPAndVisuBehaviors_OPS(X)
ZOVDeclareInterface(ZOVIMmi3DShapeGPAndVisuBehaviors, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMmi3DShapeGPAndVisuBehaviors_OPS, "")

#endif
