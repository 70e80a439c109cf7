#ifndef ZOVDynMassProperties3D_h
#define ZOVDynMassProperties3D_h
// Mass properties of a body: volume (of its solids), wet area (of its faces), centre of gravity
// (of the volume, else of the faces, else of the edges), length (of its edges). Each is computed
// when first asked for, on the shape the body had at creation; a failure of the modeller throws
// ZOVTopOpIntError ModellerFailure.
#include <functional>
#include <memory>

#include "ZOVTopology.h"

class ZOVTopData;

class ZOV_EXPORT ZOVDynMassProperties3D {
 public:
  explicit ZOVDynMassProperties3D(const ZOVBody* iBody);
  ~ZOVDynMassProperties3D();
  ZOVDynMassProperties3D(const ZOVDynMassProperties3D&) = delete;
  ZOVDynMassProperties3D& operator=(const ZOVDynMassProperties3D&) = delete;
  double GetVolume() const;
  double GetWetArea() const;
  double GetLength() const;
  ZOVMathPoint GetCenterOfGravity() const;
  void GetCenterOfGravity(ZOVMathPoint& oPoint) const { oPoint = GetCenterOfGravity(); }
  // Matrix of inertia about the centre of gravity (row major, for a density of 1).
  void GetInertiaMatrix(double oMatrix[9]) const;
  // Test hook: the next iRuns measurements (ZOVRunMeasurement: mass properties, a body's cell
  // counts and boxes) meet a failure of the modeller (0 clears).
  static void SetTestFailures(int iRuns);

 private:
  struct Cache;
  std::unique_ptr<Cache> _cache;  // the shape and what was computed of it
};

// Runs a measurement on the modeller: a failure of the modeller it meets becomes ZOVTopOpIntError
// ModellerFailure (with the modeller's message).
ZOV_EXPORT void ZOVRunMeasurement(const std::function<void()>& iMeasure);

// Null without a body.
ZOV_EXPORT ZOVDynMassProperties3D* ZOVDynCreateMassProperties3D(ZOVTopData* iTopData, const ZOVBody* iBody);

// Length and centre of one edge.
class ZOV_EXPORT ZOVDynMassProperties1DOnEdge {
 public:
  explicit ZOVDynMassProperties1DOnEdge(const ZOVEdge* iEdge);
  double GetLength() const { return _length; }
  // The length of the edge's piece between two of its parameters (whatever their order).
  double GetLength(const ZOVCrvParam& iFrom, const ZOVCrvParam& iTo) const;
  ZOVMathPoint GetCenterOfGravity() const { return _center; }

 private:
  const ZOVEdge* _edge = nullptr;  // owned by its body
  double _length = 0.0;
  ZOVMathPoint _center;
};
ZOV_EXPORT ZOVDynMassProperties1DOnEdge* ZOVDynCreateMassProperties1DOnEdge(ZOVTopData* iTopData, const ZOVEdge* iEdge);

#endif
