#ifndef ZOVIDimVisualization_h
#define ZOVIDimVisualization_h
// Display of a feature's dimensions: receives the provider of the dimensions after a build.
#include "ZOVIDimProvider.h"

#define ZOVIDimVisualization_OPS(X) X(HRESULT, SetDimProvider, (ZOVIDimProvider * iProvider), (iProvider))
#define ZOVIDimVisualization_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDimVisualization_OPS(X)
ZOVDeclareInterface(ZOVIDimVisualization, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDimVisualization_OPS, "")

#endif
