#ifndef ZOVDynIntersectionCrvBody_h
#define ZOVDynIntersectionCrvBody_h
// Intersection of a curve (within its current limits) with a body: the isolated points where the
// curve meets the body's edges or crosses its faces, and the pieces where it runs along an edge or
// lies in a face.
//
// Points are sorted by their parameter on the curve; points closer than the length tolerance
// (application 2) of the factory are one point. A point inside a piece is not listed as a point. For a
// line made from a point and a direction (ZOVGeoFactory::CreateLine) the parameter is the signed
// distance from that point.
// It makes no body and writes no journal. Run throws ZOVTopOpInError NullInput without curve or body.
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynIntersectionCrvBody : public ZOVTopOperator {
 public:
  ZOVDynIntersectionCrvBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVCurve* iCurve, ZOVBody* iBody);
  ~ZOVDynIntersectionCrvBody() override;

  int GetNumberOfPoints() const { return (int)_points.size(); }
  // Point at a position from 1, with its parameter on the curve; E_FAIL outside.
  HRESULT GetPoint(int iPosition, ZOVMathPoint& oPoint, ZOVCrvParam& oParamOnCurve) const;
  HRESULT GetParamOnCurve(int iPosition, ZOVCrvParam& oParam) const;
  // Pieces of the curve lying on the body, as parameter ranges on the curve (sorted, merged).
  int GetNumberOfSegments() const { return (int)_segments.size(); }
  HRESULT GetSegment(int iPosition, ZOVCrvLimits& oOnCurve) const;

 protected:
  void RunOperator() override;

 private:
  struct Pt {
    ZOVMathPoint p;
    double t;
  };
  ZOVCurve_var _curve;
  ZOVBody_var _body;
  std::vector<Pt> _points;
  std::vector<ZOVCrvLimits> _segments;
};

// Null without factory, curve or body.
ZOV_EXPORT ZOVDynIntersectionCrvBody* ZOVDynCreateIntersectionCrvBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                      ZOVCurve* iCurve, ZOVBody* iBody);

#endif
