#ifndef ZOVPrtThreadTextureData_h
#define ZOVPrtThreadTextureData_h
// What the thread texture reads of its feature: a hole's values, a thread's placement and support,
// and the threaded faces.
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

// A hole's values as stored (lengths in model units, angles in degrees).
struct ZOVPrtHoleTextureData {
  int threading = 0, type = 0, anchor = 0;
  double depth = 0.0;  // length of the start limit, 0 without one
  double diameter = 0.0;
  double counterboreDepth = 0.0;
  int sinkMode = 0;
  double sinkDepth = 0.0, sinkDiameter = 0.0, sinkAngle = 0.0;
  bool drilled = false;  // the counterdrill values below were read
  int drillMode = 0;
  double drillDiameter = 0.0, drillAngle = 0.0, drillDepth = 0.0, drillSinkDiameter = 0.0;
  double taperAngle = 0.0;
  ZOVMathPoint origin;
  ZOVMathVector direction{1.0, 0.0, 0.0};
};

// False when the feature is no hole.
bool ZOVPrtReadHoleTextureData(const ZOVISpecObject_var& iFeature, ZOVPrtHoleTextureData& oData);

// The height of a cone of that full angle (degrees) from the drill's diameter out to a wider one
// (a countersink or counterdrill head); false, oHeight untouched, when the angle's tangent is 0.
bool ZOVPrtConeHeight(double iWide, double iDiameter, double iAngle, double& oHeight);

// A thread's threaded zone: the axis point where it starts, the direction along it, its length
// (the support's extent along the direction), the support's radius there and its seam direction
// (the support surface's first axis, square to the direction); a cone's tangent of half-angle,
// signed positive when the radius grows along the direction.
struct ZOVPrtThreadZone {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  double length = 0.0, radius = 0.0;
  ZOVMathVector seam{1.0, 0.0, 0.0};
  double coneSlope = 0.0;
};
// False for a thread never built or whose support face is not found in its result.
bool ZOVPrtReadThreadZone(const ZOVISpecObject_var& iFeature, ZOVPrtThreadZone& oZone);

// The threaded faces of a thread (its support face in its result) or a hole, as B-rep accesses,
// appended; and the same as cells of the feature's result.
HRESULT ZOVPrtThreadedFaces(const ZOVISpecObject_var& iFeature, ZOVListValZOVBaseUnknown_var& ioFaces);
HRESULT ZOVPrtThreadedFaceCells(const ZOVISpecObject_var& iFeature, ZOVListPtrZOVFace& ioFaces,
                                std::vector<ZOVCell_var>& ioHeld);

#endif
