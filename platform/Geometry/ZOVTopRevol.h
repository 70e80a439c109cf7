#ifndef ZOVTopRevol_h
#define ZOVTopRevol_h
// Revolution of a planar profile about an axis, from a first to a second angle (degrees, about the
// axis's third direction; a span of 360 or more is a full turn).
//
// Profile: a face body, closed planar wires (made into faces), or one open planar wire in a plane that
// holds the axis; a face in a plane holding the axis that lies on both sides of it is refused
// (TopOpInAxisProfileIntersection). An end of the open wire on the axis closes the section there; an end off the axis is
// extended along the axis to a limit, the section being closed by the axis. The end lying further along
// the axis's third direction goes to limit 0 (toward +axis), the other to limit 1 (toward -axis).
//
// Axial limits (SetLimit with a ZOVTopLimit; they act only on a side that an open end reaches, a closed
// side meeting its length by itself):
//   mode 0  a length along the axis from the origin (the plane normal to the axis at that distance)
//   mode 1  up to an element: a plane or surface geometry, faces (cells), or the faces of a body; the
//           extent is an offset beyond it
//   mode 2  up to next: the first face of the current solid met from the axis origin along the side
//   mode 3  up to last: the last face of the current solid met
//   mode 4  through all
// Modes 0 to 3 relimit the whole revolution: what lies beyond the limit is removed, so a profile that
// reaches past it is cut back as an extension that falls short is lengthened.
// The current solid is the limit's body, else the operand body (SetOperandBody).
//
// Boolean: as for the prism (SetBooleanFlag, SetBooleanType, SetOperandBody, GetBooleanResult).
//
// Journal (in the ZOVTopData's journal): every cell is created (21) from the profile's cells:
//   ZOVRoxInfoLateral  a face swept by a profile edge from that edge; an edge swept by a profile vertex,
//                      and the face swept by an open end's extension, from that vertex
//   ZOVRoxInfoStart    the start face of a partial turn (from the profile face, or the profile's edges),
//                      and the faces that limit 0 makes (from the open end and the limiting cells)
//   ZOVRoxInfoEnd      likewise at the second angle and for limit 1
//   ZOVRoxInfoNone     the volume, from the profile face or edges
//
// Angular limits (SetAngularLimit; index 0 the first angle, 1 the second): mode 0 keeps the angle the
// operator was made with, measured the other way about the axis when the limit's orientation flag is
// set (a first angle of 30 so flagged turns 30 degrees backward, as -30 unflagged); mode 1 turns up to
// an element, its extent an angular offset (degrees) beyond it, whatever the flag. A plane that holds the axis (a plane geometry, or planar faces of cells or a body) gives the exact
// angle at which the turn first meets one of its two halves, forward from the profile for the second
// angle and backward for the first; any other element is refused (TopOpInBadLimit).
//
// Thin solid (SetThinSolidMode): every wire of the profile is thickened in its plane (thickness 1 on the
// right of its travel seen along the normal of the plane through the axis and the wire, thickness 2 on
// its left) and the thin faces are turned; the wires need not end on the axis.
//
// Surface (SetSurfaceMode): the profile's edges are turned as they are, neither closed along the axis
// nor relimited; the result is the skin they sweep (each face created from its edge, ZOVRoxInfoLateral).
//
// Not honoured, recorded in GetUnhonouredOptions: relimitation modes (one algorithm), the freeze, old-
// shape and twist-check options, the thin mode on a face profile (the faces are revolved as they are),
// up-to limits on a side that no open end reaches, offsets of non-planar limits (applied as a translation
// along the axis) and offsets on the current-solid modes.
#include "ZOVMathAxis.h"
#include "ZOVTopPrism.h"

class ZOV_EXPORT ZOVTopRevol : public ZOVTopExtrude {
 public:
  ZOVTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, const ZOVMathAxis& iAxis,
              double iFirstAngle, double iSecondAngle);

  const ZOVMathAxis& GetAxis() const { return _axis; }
  double GetFirstAngle() const { return _angles[0]; }
  double GetSecondAngle() const { return _angles[1]; }

  // The angular limit of the index (0 the first angle, 1 the second); other indexes are ignored.
  void SetAngularLimit(int iIndex, const ZOVTopLimit& iLimit);
  // The swept skin of the profile's edges in place of a solid (see above).
  void SetSurfaceMode() { _surface = true; }
  int GetSurfaceMode() const { return _surface ? 1 : 0; }

  // The angles turned by the last run, once its angular limits were resolved.
  double GetComputedAngle(int iIndex) const { return _computed[iIndex == 0 ? 0 : 1]; }

  // Input errors found before running (as the prism's); null when there are none.
  ZOVListPtr<ZOVError>* GetListOfInputErrors() const override;

  // The extent of the result from a point along a direction: the greatest (P - origin) . direction
  // over its points (the direction made unit). Throws ZOVTopOpInError without a result.
  double GetExtent(const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection) const;

  // Revolutions run in this process so far.
  static unsigned long GetRunCount();
  // The options that the last revolution of this process that succeeded did not honour.
  static ZOVListVal<ZOVUnicodeString> GetLastUnhonouredOptions();

 protected:
  void RunOperator() override;

 private:
  // The angle of the index as given: the operator's, negated by a flagged angular limit of mode 0.
  double GivenAngle(int iIndex) const;
  // The angles once the angular limits are resolved against the profile's position.
  void ResolveAngularLimits(double oAngles[2]);
  // One run's steps and what they share.
  struct RunSteps;
  ZOVMathAxis _axis;
  double _angles[2];
  double _computed[2] = {0.0, 0.0};
  Limit _angular[2];
  bool _surface = false;
};

// Null when the factory or the profile is missing.
ZOV_EXPORT ZOVTopRevol* ZOVCreateTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                                          const ZOVMathAxis& iAxis, double iFirstAngle, double iSecondAngle);
// The same operator under the creator name of the thread geometry.
inline ZOVTopRevol* ZOVVebbCreateTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                                          const ZOVMathAxis& iAxis, double iFirstAngle, double iSecondAngle) {
  return ZOVCreateTopRevol(iFactory, iTopData, iProfile, iAxis, iFirstAngle, iSecondAngle);
}

#endif
