#ifndef ZOVSkt2DWire_h
#define ZOVSkt2DWire_h
// The 2D wire feature ("Skt2DWire") that carries a hole's profile: a plane and a polyline of 2D
// points stored under "WirePts" (first direction, second direction and origin, three reals each,
// then the points as pairs u, v), the mode under "WireMode". Its build makes the wire body, held by
// the feature, and labels its edges and end vertices in the feature's own scope.
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVGeoFactory.h"
#include "ZOVI2DWire.h"
#include "ZOVMf3DGeometricalElement.h"

class ZOVSkt2DWire : public ZOVMf3DGeometricalElement {
  ZOVDeclareClass;

 public:
  ZOVSkt2DWire();
  ~ZOVSkt2DWire() override;

  // --- ZOVI2DWire, in slot order
  HRESULT SetPoints(int iCount, const double* iPoints, unsigned char iMode);
  HRESULT GetPoints(int& oCount, double** oPoints, unsigned char& oMode);
  HRESULT SetPlane(const double* iOrigin, const double* iFirstDirection, const double* iSecondDirection);

  // The spec object's build: the wire body from the stored plane and points, made again only when
  // they changed since the last build. Always 0.
  int Build() override;

  // The label of the k-th of n edges (1-based) of a wire of that mode.
  static int EdgeLabel(int iRank, int iCount, int iMode);

 private:
  HRESULT BuildGeometry();
  HRESULT MakeWire(ZOVBody_var& oWire, int& oLines);
  void LabelWire(ZOVBody* iWire, int iLines);

  ZOVGeoFactory_var _factory;
  double _plane[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  unsigned char _mode = 0;
  std::vector<double> _points;
  int _count = -1;
};

#endif
