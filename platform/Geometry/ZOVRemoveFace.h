#ifndef ZOVRemoveFace_h
#define ZOVRemoveFace_h
// The face-removal operator made with its faces (see ZOVRemoveFaceOperatorBase).
#include "ZOVRemoveFaceOperatorBase.h"

class ZOV_EXPORT ZOVRemoveFace : public ZOVRemoveFaceOperatorBase {
 public:
  ZOVRemoveFace(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces);
  ~ZOVRemoveFace() override;
};

// Made in the body's factory; null without body.
ZOV_EXPORT ZOVRemoveFace* ZOVCreateRemoveFace(ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces);

#endif
