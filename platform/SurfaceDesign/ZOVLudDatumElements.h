#ifndef ZOVLudDatumElements_h
#define ZOVLudDatumElements_h
// Datum elements of the surface-design library, the least the part library's tests and recipes need:
// geometrical elements of the container holding one body under their "Skin" attribute (read as their
// geometry). They are made once from their values and do not follow changes.
//   - a plane: a square planar face of 2 x iHalfSize through the origin, its normal the one given;
//   - a point: a body of one vertex;
//   - a line: a straight edge of 2 x iHalfLength centred on the origin, along the direction;
//   - an extruded surface: a sheet swept by a wire (a sketch's result) along a direction, from
//     -iLength2 to iLength1; its normal is the wire's travel crossed with the direction (t x d), so
//     that side 0 lies right of the travel seen along the extrusion.
// A datum plane answers ZOVILudPlane, a datum line ZOVILudLine.
// Each answers NULL_var when the container has no feature factory or the input gives no geometry.
#include "ZOVGeoFactory.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVLudDatumElements {
 public:
  // A geometrical element holding the body (the element keeps it).
  static ZOVISpecObject_var CreateDatum(ZOVBaseUnknown* iContainer, ZOVBody* iBody);
  // A datum holding no body yet (ZOVILudFactory::CreateDatum); it answers ZOVIMfScopeAccess, whose
  // CreateScopeAndNodes with a body gives it its body.
  static ZOVISpecObject_var CreateEmptyDatum(ZOVBaseUnknown* iContainer);
  // The body a datum holds from now on (the former one let go); E_FAIL for no datum.
  static HRESULT SetDatumBody(ZOVBaseUnknown* iDatum, ZOVBody* iBody);
  static ZOVISpecObject_var CreatePlane(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory, const ZOVMathPoint& iOrigin,
                                        const ZOVMathVector& iNormal, double iHalfSize = 1.0e4);
  static ZOVISpecObject_var CreatePoint(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory, const ZOVMathPoint& iPoint);
  static ZOVISpecObject_var CreateLine(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory, const ZOVMathPoint& iOrigin,
                                       const ZOVMathVector& iDirection, double iHalfLength = 1.0e4);
  static ZOVISpecObject_var CreateExtrudedSurface(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory, ZOVBody* iWire,
                                                  const ZOVMathVector& iDirection, double iLength1, double iLength2);
};

#endif
