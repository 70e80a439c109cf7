#ifndef ZOVTopMathEvalToolKit_h
#define ZOVTopMathEvalToolKit_h
// Evaluations on cells of a body: the normal of a face at a point (ZOVVebbCreateTopMathEvalToolKit).
#include "ZOVTopology.h"

class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVTopMathEvalToolKit {
 public:
  ZOVTopMathEvalToolKit(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration);
  virtual ~ZOVTopMathEvalToolKit();
  // The unit normal of the face, outward from its body's material (ZOVFace::EvalNormal oriented), at
  // the point of its surface nearest iPoint. E_INVALIDARG without face or surface.
  HRESULT GetNormal(ZOVFace* iFace, const ZOVMathPoint& iPoint, ZOVMathVector& oNormal) const;

 private:
  ZOVGeoFactory* _factory;
  ZOVSoftwareConfiguration* _configuration;
};

// A new tool kit the caller deletes; null without factory.
ZOV_EXPORT ZOVTopMathEvalToolKit* ZOVVebbCreateTopMathEvalToolKit(ZOVGeoFactory* iFactory,
                                                                  ZOVSoftwareConfiguration* iConfiguration);

#endif
