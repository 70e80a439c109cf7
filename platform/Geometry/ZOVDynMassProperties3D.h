#ifndef ZOVDynMassProperties3D_h
#define ZOVDynMassProperties3D_h
// Mass properties of a body, computed at creation: volume (of its solids), wet area (of its faces),
// centre of gravity (of the volume, else of the faces, else of the edges), length (of its edges).
#include "ZOVTopology.h"

class ZOVTopData;

class ZOV_EXPORT ZOVDynMassProperties3D {
 public:
  explicit ZOVDynMassProperties3D(const ZOVBody* iBody);
  double GetVolume() const { return _volume; }
  double GetWetArea() const { return _area; }
  double GetLength() const { return _length; }
  ZOVMathPoint GetCenterOfGravity() const { return _center; }
  void GetCenterOfGravity(ZOVMathPoint& oPoint) const { oPoint = _center; }
  // Matrix of inertia about the centre of gravity (row major, for a density of 1).
  void GetInertiaMatrix(double oMatrix[9]) const;

 private:
  double _volume = 0.0, _area = 0.0, _length = 0.0;
  ZOVMathPoint _center;
  double _inertia[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// Null without a body.
ZOV_EXPORT ZOVDynMassProperties3D* ZOVDynCreateMassProperties3D(ZOVTopData* iTopData, const ZOVBody* iBody);

// Length and centre of one edge.
class ZOV_EXPORT ZOVDynMassProperties1DOnEdge {
 public:
  explicit ZOVDynMassProperties1DOnEdge(const ZOVEdge* iEdge);
  double GetLength() const { return _length; }
  ZOVMathPoint GetCenterOfGravity() const { return _center; }

 private:
  double _length = 0.0;
  ZOVMathPoint _center;
};
ZOV_EXPORT ZOVDynMassProperties1DOnEdge* ZOVDynCreateMassProperties1DOnEdge(ZOVTopData* iTopData, const ZOVEdge* iEdge);

#endif
