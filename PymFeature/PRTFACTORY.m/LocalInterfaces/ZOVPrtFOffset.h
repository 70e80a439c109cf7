#ifndef ZOVPrtFOffset_h
#define ZOVPrtFOffset_h
// Creation of the thick surface. The full creation writes the context (0 in the procedural view of
// the body, 1 and 4 in a geometrical set, 4 a volume; NULL_var, and nothing left in the part, when it
// cannot be placed), the surface, the side, both offsets (stored as given), no smoothing, constant
// thickness 0 and a maximum deviation of 0.1 model scale; it stamps the configuration when asked.
// The basic creation inserts in the procedural view and writes the surface, side and offsets only.
// A sub-element skin holds a top and a bottom offset of 0.
#include "ZOVPrtFBase.h"

class ZOVPrtFOffset : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateThickSurface(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSurface,
                                        int iSense, double iTop, double iBottom, bool iStamp, int iContext);
  ZOVISpecObject_var CreateBasicThickSurface(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSurface,
                                             int iSense, double iTop, double iBottom);

 private:
  // The surface, the side and the two offsets.
  static void SetInputs(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFeature,
                        const ZOVISpecObject_var& iSurface, int iSense, double iTop, double iBottom);
};

class ZOVPrtFOffsetSubElemSkin : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateOffsetSubElemSkin(const ZOVIContainer_var& iContainer);
};

#endif
