#ifndef ZOVSkt2DWire_h
#define ZOVSkt2DWire_h
// The 2D wire feature ("Skt2DWire") that carries a hole's profile: a plane and a polyline of 2D
// points stored under "WirePts" (first direction, second direction and origin, three reals each,
// then the points as pairs u, v), the mode under "WireMode". Answers ZOVI2DWire.
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVI2DWire.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVTopData;

class ZOVSkt2DWire : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVSkt2DWire();
  ~ZOVSkt2DWire() override;

  // --- ZOVI2DWire, in slot order
  HRESULT SetPoints(int iCount, const double* iPoints, unsigned char iMode);
  HRESULT GetPoints(int& oCount, double** oPoints, unsigned char& oMode);
  HRESULT SetPlane(const double* iOrigin, const double* iFirstDirection, const double* iSecondDirection);
};

// The wire body of a 2D wire feature: one line per pair of consecutive points that do not coincide
// within the factory's tolerance, chained into one wire, made in the factory. Null when the feature
// holds no plane or fewer than two distinct points, or the wire cannot be made (the error flushed).
ZOVBody_var ZOVPrtMake2DWireBody(ZOVBaseUnknown* iWire, ZOVGeoFactory* iFactory, ZOVTopData* iTopData);

#endif
