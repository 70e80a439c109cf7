#ifndef ZOVSkmModel_h
#define ZOVSkmModel_h
// Platform-private: a sketch read into plain data, and its topology (which curve ends are one
// vertex, which curves make a chain). One reading and one grouping serve the sketch's build, its
// topological analysis and the queries of its elements.
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZOVGeometry.h"
#include "ZOVMathPlane.h"
#include "ZOVSpecObject.h"
#include "ZOVSketcherNames.h"

// One 2D element as read (coordinates in the sketch's axis, angles in degrees).
struct ZOVSkmElement {
  ZOVSpecObject* object = nullptr;  // borrowed: the sketch holds it
  int type = 0;                     // ZOVSkmGeometricType
  int mode = 0;                     // ZOVSkmMode
  int role = ZOVSkmStandalonePoint; // points
  double a[2] = {0.0, 0.0};         // point; line start; circle centre
  double b[2] = {0.0, 0.0};         // line end
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;  // circles: endAngle > startAngle
  bool full = false;
  int startPoint = -1, endPoint = -1, center = -1;  // positions of point elements (0-based), -1 none

  bool IsStandard() const { return mode == ZOVSkmStandard; }
  bool IsCurve() const { return type == ZOVSkmLineType || type == ZOVSkmCircleType; }
  bool IsOpenCurve() const { return type == ZOVSkmLineType || (type == ZOVSkmCircleType && !full); }
  void Start(double oUV[2]) const;
  void End(double oUV[2]) const;
  double Length() const;
};

struct ZOVSkmSketchData {
  ZOVMathPoint origin;
  ZOVMathDirection h, v, normal;
  std::vector<ZOVSkmElement> elements;
  std::unordered_map<const ZOVSpecObject*, int> positions;  // of the elements, for Find
  ZOVMathPoint To3D(const double iUV[2]) const { return origin + h * iUV[0] + v * iUV[1]; }
  void To2D(const ZOVMathPoint& iPoint, double oUV[2]) const;
  int Find(const ZOVSpecObject* iObject) const;
};

// A fault found while reading or checking: the message key (catalog "ZOVSketcher") and the
// element at fault.
struct ZOVSkmFault {
  std::string key;
  std::string element;
  bool IsSet() const { return !key.empty(); }
};

// The absolute axis of a sketch; false when it gives no plane (missing or degenerate values).
bool ZOVSkmReadAxis(ZOVSpecObject* iSketch, ZOVMathPoint& oOrigin, ZOVMathDirection& oH, ZOVMathDirection& oV);

// Reads the sketch's 2D elements, in the sketch's order. Arc ends are computed from the arc, and
// the points that end arcs take those positions; associative projections follow their 3D elements.
// False with a fault when the data is unusable (an axis without plane, a curve without its points,
// a projection whose 3D element has no geometry left).
bool ZOVSkmReadSketch(ZOVSpecObject* iSketch, ZOVSkmSketchData& oData, ZOVSkmFault& oFault);

// Degenerate standard curves (or all curves): false with a fault.
bool ZOVSkmCheckGeometry(const ZOVSkmSketchData& iData, double iTolerance, bool iStandardOnly, ZOVSkmFault& oFault);

// Geometry of one of the classes named (in that order of preference) behind a 3D element: the
// element itself, the geometry its ZOVIMfGeom gives, what it answers as that class, or the first
// such geometry among its results; for a B-rep reference, the first such cell it selects on its
// feature's current result. Empty when none.
ZOVGeometry_var ZOVSkmGeometryOf(ZOVBaseUnknown* iElement, std::initializer_list<const char*> iClassNames);

// Projection of a 3D element on the sketch's plane: a point (kind ZOVSkmPointType, oA) or a line
// (ZOVSkmLineType, from oA to oB). A straight line normal to the plane projects on a point. False
// when the element has no point or line geometry.
bool ZOVSkmProject(ZOVBaseUnknown* iElement, const ZOVSkmSketchData& iPlane, double iTolerance, int& oKind,
                   double oA[2], double oB[2]);

// Topology of the elements taken (standard ones, or all): vertices merged within the tolerance,
// chains of curves, isolated points.
struct ZOVSkmDomain {
  std::vector<std::pair<int, int>> curves;  // element position and orientation (1 along, -1 against)
  int point = -1;                           // element position of an isolated point
  bool closed = false;
  bool branched = false;                    // a vertex with more than two curve ends
};

struct ZOVSkmTopology {
  std::vector<ZOVSkmDomain> domains;        // curve domains (by their first curve), then points
  std::vector<int> startNode, endNode;      // per element: vertex of its start and end (-1 none)
  struct Node {
    double uv[2] = {0.0, 0.0};
    double deviation = 0.0;                 // farthest curve end merged into it
  };
  std::vector<Node> nodes;
};

void ZOVSkmComputeTopology(const ZOVSkmSketchData& iData, double iTolerance, bool iStandardOnly,
                           bool iWithPoints, ZOVSkmTopology& oTopology);

#endif
