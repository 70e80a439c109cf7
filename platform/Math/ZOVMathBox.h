#ifndef ZOVMathBox_h
#define ZOVMathBox_h
// An axis-aligned box; a new box is empty.
#include "ZOVMathLine.h"

class ZOV_EXPORT ZOVMathBox {
 public:
  ZOVMathBox() = default;
  ZOVMathBox(const ZOVMathPoint& iLow, const ZOVMathPoint& iHigh);
  ZOVMathBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);

  int IsEmpty() const { return _empty ? 1 : 0; }
  void SetToEmpty() { _empty = true; _low = _high = ZOVMathPoint(); }
  void AddInside(const ZOVMathPoint& iPoint);
  void AddInside(const ZOVMathBox& iBox);
  // Grows every side by iGap (nothing for an empty box).
  void Enlarge(double iGap);

  // Corners; the origin for an empty box.
  void GetLow(ZOVMathPoint& oLow) const { oLow = _low; }
  void GetHigh(ZOVMathPoint& oHigh) const { oHigh = _high; }
  const ZOVMathPoint& GetLow() const { return _low; }
  const ZOVMathPoint& GetHigh() const { return _high; }
  void GetLimits(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax) const;
  ZOVMathPoint GetCenter() const { return (_low + _high) * 0.5; }
  double GetDiagonal() const { return _empty ? 0.0 : _low.DistanceTo(_high); }

  // 1 when the point lies in the box (within iTolerance).
  int IsContaining(const ZOVMathPoint& iPoint, double iTolerance = 0.0) const;
  // 1 when the boxes overlap (within iTolerance); an empty box meets nothing.
  int IsIntersecting(const ZOVMathBox& iOther, double iTolerance = 0.0) const;
  // 1 when the infinite line meets the box (within iTolerance).
  int IsIntersecting(const ZOVMathLine& iLine, double iTolerance = 0.0) const;
  // 1 when the segment between the points meets the box (within iTolerance).
  int IsSegmentIntersecting(const ZOVMathPoint& iFrom, const ZOVMathPoint& iTo, double iTolerance = 0.0) const;

 private:
  bool ClipRange(const double iOrigin[3], const double iDirection[3], double iTolerance, double& ioMin, double& ioMax) const;
  bool _empty = true;
  ZOVMathPoint _low, _high;
};

#endif
