#ifndef ZOVMathCircle_h
#define ZOVMathCircle_h
// A circle: its axis (origin the centre, third direction the normal, first toward parameter 0) and
// its radius.
#include "ZOVMathAxis.h"

class ZOVMathCircle {
 public:
  ZOVMathCircle() = default;
  ZOVMathCircle(const ZOVMathAxis& iAxis, double iRadius) : _axis(iAxis), _radius(iRadius) {}

  const char* IsA() const { return "ZOVMathCircle"; }
  const ZOVMathAxis& GetAxis() const { return _axis; }
  const ZOVMathPoint& GetCenter() const { return _axis.GetOrigin(); }
  void GetCenter(ZOVMathPoint& oCenter) const { oCenter = _axis.GetOrigin(); }
  double GetRadius() const { return _radius; }
  const ZOVMathDirection& GetNormal() const { return _axis.GetThirdDirection(); }

 private:
  ZOVMathAxis _axis;
  double _radius = 0.0;
};

#endif
