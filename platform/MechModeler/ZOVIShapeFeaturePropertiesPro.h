#ifndef ZOVIShapeFeaturePropertiesPro_h
#define ZOVIShapeFeaturePropertiesPro_h
// Further properties of a shape feature: its axis (revolutions, holes, patterns) and the plane
// that bounds it.
#include "ZOVMathPlane.h"
#include "ZOVSpecTypes.h"

#define ZOVIShapeFeaturePropertiesPro_OPS(X)                                                \
  /* 1 when the feature has an axis, written to oAxis. */                                   \
  X(int, HasAnAxis, (ZOVBaseUnknown_var & oAxis), (oAxis))                                  \
  X(int, HasAnAxis, (), ())                                                                 \
  /* The bounding plane; ioName may receive the name of the element it comes from. */       \
  X(ZOVMathPlane, GetBoundingPlane, (ZOVUnicodeString & ioName), (ioName))
#define ZOVIShapeFeaturePropertiesPro_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeFeaturePropertiesPro_OPS(X)
ZOVDeclareInterface(ZOVIShapeFeaturePropertiesPro, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIShapeFeaturePropertiesPro_OPS, "")

#endif
