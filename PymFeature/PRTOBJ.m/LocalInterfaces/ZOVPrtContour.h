#ifndef ZOVPrtContour_h
#define ZOVPrtContour_h
// One wire domain of a profile's planar result as a contour: its oriented edges, closure, box,
// extremities, and the side test of an open contour against a line or a body.
//
// Made with new on (profile, wire) and handed out as ZOVIPrtContour (answered by the contour
// extensions registered on the type "ZOVPrtContour"); the caller then releases its own reference.
// The profile (answering ZOVIPrtProfile) gives the plane normal, the part's tolerances and its
// geometry factory for the side test; a contour without profile answers every query from its wire
// and decides no side. Both references are kept unchanged for the contour's life.
//
// Conventions: lists are 1-based and appended to; the orientation of an edge is the wire's (1 along
// the edge, -1 against it). Edges and curves handed out carry one added reference each.
#include "ZOVClassMacros.h"
#include "ZOVGeometry.h"
#include "ZOVTopology.h"

class ZOVPrtContour : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPrtContour();
  ZOVPrtContour(const ZOVBaseUnknown_var& iProfile, const ZOVBaseUnknown_var& iWire);
  ~ZOVPrtContour() override;

  // The contour's extensions are found under this type.
  const char* GetLateType() const override { return "ZOVPrtContour"; }

  // The curve of each edge that has one (one reference added), with the curve's sense times the
  // edge's orientation.
  virtual void GetCurves(ZOVListPtrZOVCurve& oCurves, ZOVRawCollint& oOrientations);
  // Edges of the wire in order (one reference added each), one orientation per edge.
  virtual void GetEdges(ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oOrientations);
  // The wire's closure; false without a wire.
  virtual bool IsClosed();
  // The wire's box; unchanged without a wire.
  virtual void GetBoundingBox(ZOVMathBox& ioBox);
  // Centre of the wire's box (of an empty box without a wire).
  virtual void GetBoxCenter(ZOVMathPoint& oCenter);
  // Start of edge 1 and end of edge n, with their orientations; a point whose vertex is missing is
  // left unchanged.
  virtual void GetExtremities(ZOVMathPoint& oStart, ZOVMathPoint& oEnd);
  // Side of a line (taken as an axis) or a body for an open contour: oPoint the middle point of the
  // middle edge, oDirection the in-plane normal there turned toward the element, oSide the sign of
  // (N x V) . oDirection. 1 when the side was decided. Closed contour, no edge or no profile: 0, and
  // only oSide (0) is written. Host errors are flushed (the outputs keep what was written).
  virtual int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                   ZOVMathDirection& oDirection, int& oSide);
  // The same for a body, probing from both ends of every edge until a probe meets the body on one
  // side only. Host errors are thrown on, after everything allocated is freed.
  virtual int GetPointAndDirectionAlongEdges(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                             ZOVMathDirection& oDirection, int& oSide);

 private:
  ZOVWire* Wire() const;

  ZOVBaseUnknown_var _profile;
  ZOVBaseUnknown_var _wire;
};

#endif
