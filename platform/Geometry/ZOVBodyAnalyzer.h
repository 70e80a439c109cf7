#ifndef ZOVBodyAnalyzer_h
#define ZOVBodyAnalyzer_h
// Analyses of turned bodies: whether the faces of a body turn about common axes, and for one face
// its axis of revolution and its distance from it.
#include <vector>

#include "ZOVMathLine.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVSoftwareConfiguration;

// What the turned-body test asks: iWhole, that every face be of revolution about a group's axis
// or a plane across it; iMinFaces, the number of faces of revolution a group needs.
struct ZOV_EXPORT ZOVIsTurnedOptions {
  ZOVIsTurnedOptions(bool iWhole = false, int iMinFaces = 1) : whole(iWhole), minFaces(iMinFaces) {}
  bool whole;
  int minFaces;
};

class ZOV_EXPORT ZOVBodyAnalyzer {
 public:
  // The faces of a body, or those bounding one of its volumes.
  explicit ZOVBodyAnalyzer(ZOVBody* iBody);
  explicit ZOVBodyAnalyzer(ZOVCell* iVolume);
  // The faces of revolution (cylinders, cones, spheres, tori, surfaces of revolution) grouped by
  // their common axis, in the order the body lists them, with each group's axis and its faces'
  // greatest distance from it. 1 when there is at least one group of the options' size (and, with
  // iWhole, no other face), else 0 (the lists then empty).
  int IsTurned(const ZOVIsTurnedOptions& iOptions, std::vector<ZOVListPtrZOVFace>& oFaces,
               std::vector<ZOVMathLine>& oAxes, std::vector<double>& oValues);

 private:
  std::vector<ZOVFace_var> _faces;
};

// Null without factory or body (volume).
ZOV_EXPORT ZOVBodyAnalyzer* ZOVVebbCreateBodyAnalyzer(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVBody* iBody);
ZOV_EXPORT ZOVBodyAnalyzer* ZOVVebbCreateBodyAnalyzer(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVCell* iVolume);

class ZOV_EXPORT ZOVFaceAnalyzer {
 public:
  explicit ZOVFaceAnalyzer(ZOVFace* iFace) : _face(iFace) {}
  // A face of revolution: a point of its axis, the axis' direction and the distance from the axis
  // of the face's middle point (its parameters' mid range). E_FAIL for any other face.
  HRESULT GetRevolution(ZOVMathPoint& oPoint, ZOVMathVector& oAxis, double& oValue);

 private:
  ZOVFace_var _face;
};

// Null without face.
ZOV_EXPORT ZOVFaceAnalyzer* ZOVCreateFaceAnalyzer(ZOVSoftwareConfiguration* iConfig, ZOVFace* iFace);

#endif
