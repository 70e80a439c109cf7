#ifndef ZOVTopLimit_h
#define ZOVTopLimit_h
// Where an extrusion operator stops at one side: its limiting mode and what that mode needs.
#include "ZOVTopology.h"

class ZOVGeometry;

// Limiting modes of the extrusion operators.
enum ZOVTopLimitMode {
  ZOVTopLimitLength = 0,     // a length along the side's direction
  ZOVTopLimitUpToElement = 1,  // a geometry, cells or the faces of a body, the extent an offset beyond
  ZOVTopLimitUpToNext = 2,   // the first face of the current solid met from the profile
  ZOVTopLimitUpToLast = 3,   // the last face of the current solid met
  ZOVTopLimitThroughAll = 4  // through the whole current solid
};

// One limit handed to an operator. The geometry, cells and body are borrowed; the operator keeps
// references of its own.
struct ZOVTopLimit {
  ZOVTopLimitMode mode = ZOVTopLimitLength;
  double extent = 0.0;                     // the length, else the offset
  ZOVGeometry* geometry = nullptr;         // up to element: a plane or surface geometry
  const ZOVListPtrZOVCell* cells = nullptr;  // up to element: faces (instead of the geometry)
  ZOVBody* body = nullptr;                 // the limit's body (the current solid for modes 2 to 4)
  int supportType = 0;                     // 0 a geometric element, 2 a solid body
  int hasOffset = 0;                       // 1 when the offset is not null
  // An angular limit's angle measured the other way about the axis (positive turning backward, as a
  // start angle is held); read by the revolution's angular limits only.
  bool orientation = false;
};

#endif
