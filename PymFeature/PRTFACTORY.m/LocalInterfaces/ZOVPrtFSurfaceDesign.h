#ifndef ZOVPrtFSurfaceDesign_h
#define ZOVPrtFSurfaceDesign_h
// What the factory does with a loft or a transformation the surface-design factory made: types it
// (surface-design type 2; a loft adds, 2, or removes, 3) and inserts it at the current position of
// the body. A null feature is returned as it is.
#include "ZOVILudFactory.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFSurfaceDesign {
 public:
  // The container's surface-design factory, or null.
  static ZOVILudFactory_var Factory(const ZOVIContainer_var& iContainer);
  // iLoftType 0 for a transformation.
  static ZOVISpecObject_var Place(const ZOVISpecObject_var& iFeature, int iLoftType = 0);
};

#endif
