#ifndef ZOVSkt2DWire_h
#define ZOVSkt2DWire_h
// The 2D wire feature ("Skt2DWire") that carries a hole's profile: a plane and a polyline of 2D
// points stored under "WirePts" (first direction, second direction and origin, three reals each,
// then the points as pairs u, v), the mode under "WireMode". Its build makes the wire body, held by
// the feature, and labels its edges and end vertices in the scope the document's naming graph holds
// under the feature's tag.
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVGeoFactory.h"
#include "ZOVI2DWire.h"
#include "ZOVMf3DGeometricalElement.h"

class ZOVBrpGraph;
class ZOVBrpScope;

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
  HRESULT MakeWire(ZOVPlane* iPlane, ZOVBody_var& oWire, int& oLines);
  void LabelWire(ZOVBrpScope* iScope, ZOVBody* iWire, int iLines);

  unsigned int _tag = 0;         // the naming tag of the wire's scope (fetched at the first build)
  ZOVBrpGraph* _graph = nullptr;  // the part's naming graph
  ZOVGeoFactory_var _factory;
  double _plane[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  unsigned char _mode = 0;
  std::vector<double> _points;
  int _count = -1;
};

#endif
