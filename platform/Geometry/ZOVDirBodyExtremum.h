#ifndef ZOVDirBodyExtremum_h
#define ZOVDirBodyExtremum_h
// Extremum of a body along a direction: the least (ZOVMin) or greatest (ZOVMax) value of
// (P - origin) . direction over the points P of the body, the direction made unit. The result body
// (held by the factory: remove it when done) holds the body's edges that lie wholly at that value
// (a circle normal to the direction), or else a vertex at a point where the value is reached.
// Run throws ZOVTopOpInError NullInput for an empty body and NullDirection for a null direction.
#include "ZOVGeoOperator.h"

typedef int ZOVMinMax;
enum { ZOVMin = 0, ZOVMax = 1 };

class ZOV_EXPORT ZOVDirBodyExtremumCoord : public ZOVGeoOperator {
 public:
  ZOVDirBodyExtremumCoord(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iBody,
                          const ZOVMathVector& iDirection, const ZOVMathPoint& iOrigin, ZOVMinMax iMinMax);
  ~ZOVDirBodyExtremumCoord() override;
  double GetValue() const { return _value; }
  ZOVMathPoint GetExtremumPoint() const { return _point; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVMathVector _direction;
  ZOVMathPoint _origin;
  ZOVMinMax _minMax;
  double _value = 0.0;
  ZOVMathPoint _point;
};

// Null without factory or body.
ZOV_EXPORT ZOVDirBodyExtremumCoord* ZOVCreateDirBodyExtremumCoord(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                  ZOVBody* iBody, const ZOVMathVector& iDirection,
                                                                  const ZOVMathPoint& iOrigin, ZOVMinMax iMinMax);
// The same operator under its shorter creator name.
inline ZOVDirBodyExtremumCoord* ZOVCreateDirBodyExtremum(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                         const ZOVMathVector& iDirection, const ZOVMathPoint& iOrigin,
                                                         ZOVMinMax iMinMax) {
  return ZOVCreateDirBodyExtremumCoord(iFactory, iTopData, iBody, iDirection, iOrigin, iMinMax);
}

#endif
