#ifndef ZOVVebbPointOperators_h
#define ZOVVebbPointOperators_h
// Operators on points and bodies that tell a point's side of a skin:
//   ZOVVebbVertexOperator       a body of one vertex at a point of the factory;
//   ZOVVebbDistancePointBody    the distance between a point and a body (and the body's nearest point);
//   ZOVVebbTopBooleanOperator   the part of a body (skin, wire) inside or outside a solid;
//   ZOVLudGetNormale            the normal of a body's face at (or nearest) a point.
#include "ZOVGeoOperator.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"

class ZOV_EXPORT ZOVVebbVertexOperator : public ZOVTopOperator {
 public:
  ZOVVebbVertexOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVPoint* iPoint);
  ~ZOVVebbVertexOperator() override;

 protected:
  // Throws ZOVTopOpInError NullInput without a point.
  void RunOperator() override;

 private:
  ZOVPoint_var _point;
};

class ZOV_EXPORT ZOVVebbDistancePointBody : public ZOVGeoOperator {
 public:
  ZOVVebbDistancePointBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                           const ZOVMathPoint& iPoint, ZOVBody* iBody);
  ~ZOVVebbDistancePointBody() override;
  double GetDistance() const { return _distance; }
  ZOVMathPoint GetNearestPoint() const { return _nearest; }

 protected:
  // Throws ZOVTopOpInError NullInput for a missing or empty body; ZOVTopOpIntError when the
  // modeller finds no distance.
  void RunOperator() override;

 private:
  ZOVMathPoint _point, _nearest;
  ZOVBody_var _body;
  double _distance = 0.0;
};

// iInside 1 keeps the part of the body inside the solid, 0 the part outside; the result is a new
// body of the factory, its journal in the ZOVTopData's. The run throws as ZOVDynBoolean
// (EmptyResult when nothing is left).
class ZOV_EXPORT ZOVVebbTopBooleanOperator : public ZOVTopOperator {
 public:
  ZOVVebbTopBooleanOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSolid, ZOVBody* iBody,
                            int iInside);
  ~ZOVVebbTopBooleanOperator() override;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _solid, _body;
  int _inside = 1;
};

// Null without factory or point.
ZOV_EXPORT ZOVVebbVertexOperator* ZOVVebbCreateVertexOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                              ZOVPoint* iPoint);
// Null without factory or body.
ZOV_EXPORT ZOVVebbDistancePointBody* ZOVVebbCreateDistancePointBody(ZOVGeoFactory* iFactory,
                                                                     ZOVSoftwareConfiguration* iConfiguration,
                                                                     const ZOVMathPoint& iPoint, ZOVBody* iBody);
// Null without factory, solid or body.
ZOV_EXPORT ZOVVebbTopBooleanOperator* ZOVVebbCreateTopBooleanOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                      ZOVBody* iSolid, ZOVBody* iBody, int iInside);

// The normal, as the face is oriented in the body, of the body's face at the point nearest iPoint
// (on an edge or a vertex, of the first face found there). iMode 1 gives it reversed. A null
// vector without factory or body, or when the body has no face.
ZOV_EXPORT ZOVMathVector ZOVLudGetNormale(ZOVGeoFactory* iFactory, ZOVBody* iBody, const ZOVMathPoint& iPoint,
                                          int iMode);

#endif
