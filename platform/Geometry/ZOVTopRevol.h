#ifndef ZOVTopRevol_h
#define ZOVTopRevol_h
// Revolution of a planar profile about an axis, from a first to a second angle (degrees, about the
// axis's third direction; a span of 360 or more is a full turn).
//
// Profile: a face body, closed planar wires (made into faces), or one open planar wire in a plane that
// holds the axis. An end of the open wire on the axis closes the section there; an end off the axis is
// extended along the axis to a limit, the section being closed by the axis. The end lying further along
// the axis's third direction goes to limit 0 (toward +axis), the other to limit 1 (toward -axis).
//
// Axial limits (SetLimit or SetAxialLimit; they act only on a side that an open end reaches, a closed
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
// Not honoured, recorded in GetUnhonouredOptions: relimitation modes (one algorithm), the freeze, old-
// shape and twist-check options, the thin-solid mode (the profile is revolved as it is), up-to limits
// on a side that no open end reaches, offsets of non-planar limits (applied as a translation along the axis)
// and offsets on the current-solid modes.
#include "ZOVMathAxis.h"
#include "ZOVTopPrism.h"

// One axial limit of a revolution.
struct ZOV_EXPORT ZOVTopRevolLimit {
  int mode = 0;
  double extent = 0.0;               // the length (mode 0) or the offset beyond the element
  ZOVGeometry* geometry = nullptr;   // plane, surface, cell or body of mode 1
  ZOVListPtrZOVCell cells;           // limiting faces of mode 1 (used when not empty)
  ZOVBody* body = nullptr;           // the current solid of modes 2 to 4 (else the operand body)
  int supportType = 0;
  int hasOffset = 0;
};

class ZOV_EXPORT ZOVTopRevol : public ZOVTopExtrude {
 public:
  ZOVTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, const ZOVMathAxis& iAxis,
              double iFirstAngle, double iSecondAngle);

  void SetAxialLimit(int iIndex, const ZOVTopRevolLimit& iLimit);
  const ZOVMathAxis& GetAxis() const { return _axis; }
  double GetFirstAngle() const { return _angles[0]; }
  double GetSecondAngle() const { return _angles[1]; }

  // Input errors found before running (as the prism's); null when there are none.
  ZOVListPtr<ZOVError>* GetListOfInputErrors() const override;

  // The extent of the result from a point along a direction: the greatest (P - origin) . direction
  // over its points (the direction made unit). Throws ZOVTopOpInError without a result.
  double GetExtent(const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection) const;

  // Revolutions run in this process so far.
  static unsigned long GetRunCount();

 protected:
  void RunOperator() override;

 private:
  ZOVMathAxis _axis;
  double _angles[2];
};

// Null when the factory or the profile is missing.
ZOV_EXPORT ZOVTopRevol* ZOVCreateTopRevol(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                                          const ZOVMathAxis& iAxis, double iFirstAngle, double iSecondAngle);

#endif
