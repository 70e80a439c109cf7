#ifndef ZOVPrtFormShapeImpl_h
#define ZOVPrtFormShapeImpl_h
// Feature-object base of the features that add or remove material (pad, pocket, hole, patterns,
// shaft, groove, rib, slot, stiffener, solid combine, close and thick surface, booleans).
#include "ZOVPrtShapeImpl.h"

class ZOV_EXPORT ZOVPrtFormShapeImpl : public ZOVPrtShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtFormShapeImpl();
  ~ZOVPrtFormShapeImpl() override;
};

#endif
