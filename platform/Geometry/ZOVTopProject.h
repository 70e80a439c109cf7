#ifndef ZOVTopProject_h
#define ZOVTopProject_h
// Projection of a wire body onto a body along a direction: the curves where the surface swept by the
// wire along the direction (both ways, limited by the wire's ends) meets the faces of the body, chained
// into wires. Every edge of the result is created (21, ZOVRoxInfoSection) from the wire's edges and the
// body's faces it lies on.
// Run throws ZOVTopOpInError NullInput for a wire without edge or a body without face, NullDirection for
// a null direction, and EmptyResult when the swept surface meets no face of the body.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopProject : public ZOVTopOperator {
 public:
  ZOVTopProject(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire, ZOVBody* iTarget,
                      const ZOVMathVector& iDirection);
  ~ZOVTopProject() override;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _wire, _target;
  ZOVMathVector _direction;
};

// Null without factory, wire or target.
ZOV_EXPORT ZOVTopProject* ZOVCreateTopProject(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire,
                                                          ZOVBody* iTarget, const ZOVMathVector& iDirection);

#endif
