#ifndef ZOVPrtThreadMappingOperator_h
#define ZOVPrtThreadMappingOperator_h
// Lays the thread texture on the threaded faces of a thread or a threaded hole: u is a vertex's
// angle about the thread axis from the seam half-plane over 2 pi, v its distance along the axis from
// the start of the threaded zone over the zone's length. Faces of copies (patterns, mirrors) are
// mapped with the zone carried onto the copy.
#include <vector>

#include "ZOVMappingOperator.h"
#include "ZOVMathTransformation.h"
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
  // The transformation carrying the feature's zone onto the copy the face belongs to; the identity
  // for the feature's own faces and for faces not found as copies.
  ZOVMathTransformation InstanceTransformation(const ZOVFace* iFace, const Frame& iFrame) const;
  // Flags and the mirror's transformation of the feature that copies the face.
  void FindCopy(const ZOVFace* iFace, bool& oCircular, bool& oPattern, bool& oMirror,
                ZOVMathTransformation& oMirrorTransformation) const;
  void AlignAlongAxis(ZOVMathTransformation& ioT2, const Frame& iFrame, const ZOVMathPoint& iReference,
                      const ZOVMathPoint& iFaceOnAxis) const;
  void Resnap(const ZOVFace* iFace, Frame& ioFrame) const;
  int SeamSide(const Frame& iFrame, const std::vector<ZOVMathPoint>& iPoints) const;
  void Coordinates(const Frame& iFrame, const ZOVMathPoint& iPoint, int iSide, float& oU, float& oV) const;

  ZOVISpecObject_var _feature;
  bool _ready = false;
  bool _thread = false;  // else a threaded hole
  double _lengthTolerance = 1e-3;
  double _circleTolerance = 0.0;
  double _angleTolerance = 0.0;
  bool _placed = false;  // the feature's transformation is not the identity
  // The zone at the feature's place: start on the axis, unit direction, length, radius at the
  // start, seam direction and the radius change over the zone (a cone or a taper).
  ZOVMathPoint _start;
  ZOVMathVector _direction{1.0, 0.0, 0.0};
  double _length = 0.0, _radius = 0.0, _radiusChange = 0.0;
  ZOVMathVector _seam{1.0, 0.0, 0.0};
  std::vector<ZOVMathPoint> _vertices;   // of the threaded faces
  std::vector<unsigned int> _ownFaces;   // tags of the feature's own threaded faces
  ZOVMathPoint _axisOrigin;              // the feature's axis line: hole origin or thread start
  ZOVMathPoint _reference;               // the point of the first of the feature's threaded faces
};

#endif
