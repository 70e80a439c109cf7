#ifndef ZOVDynTransformation_h
#define ZOVDynTransformation_h
// A body moved (or mirrored, scaled) by a transformation into a new body.
//
// Mode (SetMode): 0 the result replaces the input (each result cell is reported as a modification, 23,
// of the input cell it moves); 1 the result is a new instance beside the input (each result cell is
// reported as created, 21, from the input cell, information number ZOVRoxInfoCopy). The identity gives
// a new body sharing the input's cells (same tags, no item).
#include "ZOVMathTransformation.h"
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynTransformation : public ZOVTopOperator {
 public:
  ZOVDynTransformation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  void SetMode(int iMode) { _mode = iMode; }
  int GetMode() const { return _mode; }
  void SetTransformation(const ZOVMathTransformation& iTransformation) { _transformation = iTransformation; }
  const ZOVMathTransformation& GetTransformation() const { return _transformation; }
  // Affinity of ratio iFactor along the plane's normal (-1.0: the symmetry through the plane).
  void SetAffinity(const ZOVMathPlane& iPlane, double iFactor) {
    _transformation = ZOVMathTransformation::Affinity(iPlane, iFactor);
  }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  int _mode = 0;
  ZOVMathTransformation _transformation;
};

// Null when the factory or the body is missing.
ZOV_EXPORT ZOVDynTransformation* ZOVCreateDynTransformation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
ZOV_EXPORT ZOVDynTransformation* ZOVDynCreateTransformation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

#endif
