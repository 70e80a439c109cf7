#ifndef ZOVPrtThreadMappingOperator_h
#define ZOVPrtThreadMappingOperator_h
// Lays the thread texture on the threaded faces of a thread or a threaded hole: u is a vertex's
// angle about the thread axis from the seam half-plane over 2 pi, v its distance along the axis from
// the start of the threaded zone over the zone's length. Faces of copies whose axis is parallel to
// the feature's (pattern copies) are mapped as if the zone stood on their axis.
#include <vector>

#include "ZOVMappingOperator.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVPrtThreadMappingOperator : public ZOVMappingOperator {
 public:
  ZOVPrtThreadMappingOperator() = default;
  // Reads the feature's zone, threaded faces and tolerances; 0.
  int Initialize(const ZOVISpecObject_var& iFeature);

  using ZOVMappingOperator::ComputeTextureCoordinates;
  // Writes (u, v, 0) for every vertex when the feature gives a frame; nothing otherwise.
  void ComputeTextureCoordinates(const float* iVertices, int iCount, const float* iNormals, int iStrip, int iFans,
                                 int iFlags, float* oTexture, ZOVBaseUnknown* iOwner) override;

 private:
  ~ZOVPrtThreadMappingOperator() override = default;

  struct Frame {
    ZOVMathPoint c0, c1, s0, s1;
    ZOVMathVector axis;
    double length = 0.0;
  };
  bool BuildFrame(ZOVBaseUnknown* iOwner, Frame& oFrame) const;
  void SnapSeam(ZOVMathPoint& ioSeam, const ZOVMathPoint& iStart, ZOVMathVector iAxis) const;
  void MoveToCopy(const ZOVFace* iFace, Frame& ioFrame) const;
  int SeamSide(const Frame& iFrame, const std::vector<ZOVMathPoint>& iPoints) const;
  void Coordinates(const Frame& iFrame, const ZOVMathPoint& iPoint, int iSide, float& oU, float& oV) const;

  bool _ready = false;
  bool _thread = false;  // else a threaded hole
  double _lengthTolerance = 1e-3;
  double _circleTolerance = 0.0;
  // The zone at the feature's place: start on the axis, unit direction, length, radius at the
  // start, seam direction and the radius change over the zone (a cone or a taper).
  ZOVMathPoint _start;
  ZOVMathVector _direction{1.0, 0.0, 0.0};
  double _length = 0.0, _radius = 0.0, _radiusChange = 0.0;
  ZOVMathVector _seam{1.0, 0.0, 0.0};
  std::vector<ZOVMathPoint> _vertices;   // of the threaded faces
  std::vector<unsigned int> _ownFaces;   // tags of the feature's own threaded faces
};

#endif
