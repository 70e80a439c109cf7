#ifndef ZOVFaceMesh_h
#define ZOVFaceMesh_h
// The tessellation of one face, as the display makes it: triangles of points on the face within
// the sag (chordal deviation) and the angle.
#include <vector>

#include "ZOVTopology.h"

struct ZOVFaceMesh {
  std::vector<float> points;  // three coordinates a point
  std::vector<int> triangles;  // three point indices (from 0) a triangle, oriented as the face
};

// E_FAIL for a null face, a sag not above 0 or a face the mesher cannot triangulate.
ZOV_EXPORT HRESULT ZOVMeshFace(const ZOVFace* iFace, double iSag, double iAngleDegrees, ZOVFaceMesh& oMesh);

#endif
