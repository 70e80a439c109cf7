#ifndef ZOVPrtFHole_h
#define ZOVPrtFHole_h
// Creation of holes: the start-up "Hole" inserted in the procedural view (context 0), a position
// sketch on the support's plane through the hole's point holding one 2D point at its origin (the
// sketch keeps to the support face when the part changes), the hole's limits and parameters with
// their defaults (the values the part keeps of the last hole built, else: simple hole, depth 10 x
// scale, flat bottom of 120 degrees, diameter 10 x scale, thread depth 10 (at most a depth the
// part keeps), thread diameter 11 and pitch 1 x scale, not threaded), the direction element and
// the configuration stamped. A failure after the hole was made removes what was made (hole and
// sketch) and passes the error on: no half-valued hole stays in the part.
//
// Supports are planes or faces. On a curved face the sketch lies on a plane feature touching the
// face at the point of the face nearest the hole's point (which becomes the hole's origin), or
// nearest the point element of that form, facing out of the face; the plane is made again at each
// update, so the sketch follows the face when the part changes, and it is the hole's reference
// plane. The hole's direction follows the face's normal.
// Any other element fails with ZOVPrtInputError "PrtInp1" before anything is made.
#include <functional>

#include "ZOVI2DWFFactory.h"
#include "ZOVISketch.h"
#include "ZOVMathVector.h"
#include "ZOVMathPoint.h"
#include "ZOVPrtFBase.h"
#include "ZOVUnicodeString.h"

// The values a new hole starts with (lengths in the model's unit, the angle in degrees).
struct ZOVPrtFHoleDefaults {
  int type = 0, limitType = 0, bottomType = 0, threadType = 0, anchorType = 0;
  double diameter = 0.0, depth = 0.0, bottomAngle = 120.0, threadDepth = 0.0, threadDiameter = 0.0, pitch = 0.0;
  int threadSense = 0;
  ZOVISpecObject_var standardTable;
  ZOVUnicodeString threadDescription;
  ZOVISpecObject_var geometricStandard;
  ZOVUnicodeString geometricDescription;
};

class ZOV_EXPORT ZOVPrtFHole : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  virtual ZOVISpecObject_var CreateHoleStartUp(const ZOVIContainer_var& iContainer);
  // Context 0 inserts the hole in the procedural view; another context does not.
  void InitializeContext(int& iContext) { _context = iContext; }

  // The forms that end in a top element keep it for this object and its later forms, then run
  // their base form. The top element is the element the hole starts at (a plane or face above or
  // inside the body): the top limit (type 6) in context 0, for a hole of level 120 or more in a
  // body that does not remove material and holds another feature.
  //
  // Every form checks its support (PrtInp1 for one without surface) before the hole is made,
  // answers the hole (also unvalued when no sketch was made) and null when nothing was made.

  // The point, its sketch point tied to one or two references (edges or curves; the first is
  // required): to a circular edge on a face by a constraint of type 3, else by distances (type 1).
  // With a direction element the references are not looked at. PrtInp1 for a reference that is
  // neither an edge nor a curve.
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                const ZOVISpecObject_var& iFirstReference, const ZOVISpecObject_var& iSecondReference,
                                const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection);
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                const ZOVISpecObject_var& iFirstReference, const ZOVISpecObject_var& iSecondReference,
                                const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                const ZOVISpecObject* iTopElement);
  // The point, brought onto the support when iOnSupport is 0; the centre of a planar disc face
  // (two circular edges of one centre and radius) when there is no direction.
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                int iOnSupport);
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                int iOnSupport, const ZOVISpecObject* iTopElement);
  // The caller's sketch (the first element is not used): a 2D point is added at its origin when it
  // has none.
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstElement,
                                const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iDirection);
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstElement,
                                const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iDirection,
                                const ZOVISpecObject* iTopElement);
  // The point element's point (a point or a vertex), brought onto the support when iOnSupport is
  // 0; the sketch's point is tied to the element (a constraint of type 7). PrtInp1 for an element
  // that is no point.
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPointElement,
                                const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                int iOnSupport);
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPointElement,
                                const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                int iOnSupport, const ZOVISpecObject* iTopElement);
  // The centre of the support face's boundary (the average of its edges' end points), or the origin
  // of a support plane; on a curved face the start of its first edge.
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSupport,
                                const ZOVISpecObject_var& iDirection);
  ZOVISpecObject_var CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSupport,
                                const ZOVISpecObject_var& iDirection, const ZOVISpecObject* iTopElement);

 private:
  // The fixed defaults (scaled) overridden by the values the part's attribute holder keeps. The
  // thread depth is at most the depth when the holder has a thread depth. A thread description
  // stands only with a thread standard table or when the geometric standard includes it, a
  // standard only with its description. The geometric standard is kept as given unless the holder
  // has one.
  void _GetDefaultValues(const ZOVIContainer_var& iContainer, ZOVPrtFHoleDefaults& ioValues);
  virtual ZOVISpecObject_var _Instanciate(const ZOVIContainer_var& iContainer);
  // The top limit: the top element (type 6) or the body before the hole (type 1) in a body that
  // does not remove material and holds another feature, else the sketch's support (type 3).
  void InitializeTopLimit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iHole);
  // The hole's sketch through the point: on the support's plane, or on a plane feature touching a
  // curved support at its point nearest iPoint (the hole's support and reference plane). Null
  // without sketch factory; PrtInp1 for a support without surface.
  ZOVISketch_var _CreatePositionSketch(const ZOVISpecObject_var& iHole, ZOVMathPoint& iPoint,
                                       ZOVISpecObject_var iSupport, ZOVISpecObject_var iPointElement);
  // The point of the support nearest iPoint (and the support's normal there), through the hole's
  // own evaluation; the outputs stay as they are when the hole cannot tell.
  void _EvalOnSurface(const ZOVIContainer_var& iContainer, ZOVMathPoint iPoint, const ZOVISpecObject_var& iSupport,
                      ZOVMathPoint& oPoint, ZOVISpecObject_var& iHole);
  void _EvalOnSurface(const ZOVIContainer_var& iContainer, ZOVMathPoint iPoint, const ZOVISpecObject_var& iSupport,
                      ZOVMathPoint& oPoint, ZOVMathVector& oNormal, ZOVISpecObject_var& iHole);
  // The hole's attributes, limits, parameters, sketch and direction; a hole without support takes
  // the sketch's.
  void _Valuate(ZOVISpecObject_var iHole, ZOVISketch_var iSketch, ZOVISpecObject_var iDirection);
  void KeepTopElement(const ZOVISpecObject* iTopElement);
  // Ties the sketch's 2D point to the form's elements (constraints recorded by the sketch).
  using Tie = std::function<void(const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D)>;
  // The common flow after the position point: the sketch with its 2D point and constraints (the
  // log forbidden meanwhile), the thread bottom type 0, the valuation. A failure removes the hole
  // and what was made for it, and passes on.
  ZOVISpecObject_var Build(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iHole,
                           const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iSupport,
                           const ZOVISpecObject_var& iDirection, const Tie& iTie = Tie(),
                           const ZOVISpecObject_var& iPointElement = NULL_var);

  int _context = 0;
  ZOVISpecObject_var _topElement;
};

#endif
