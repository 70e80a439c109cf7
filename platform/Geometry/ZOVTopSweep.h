#ifndef ZOVTopSweep_h
#define ZOVTopSweep_h
// Sweep of a planar profile along a path (the first wire of a wire body), as a pipe of the profile's
// section moved along the path.
//
// Profile: a face body (each face's outer wire swept, its inner wires swept and removed), closed planar
// wires (made into faces by containment), or, with the thin-solid mode, every wire thickened in its
// plane (thickness 1 on the right of its travel seen along the plane's normal, thickness 2 on its left)
// before it is swept.
// Trihedron along the path: Frenet's by default; SetPullingDirection keeps the section's binormal
// along that direction (a draft-like sweep); without one, SetReferenceSurface keeps it along the
// normal of the surface's first face when that face is a plane the path starts along (another
// surface is recorded as not honoured, and Frenet's trihedron kept).
// Boolean: as for the prism (SetBooleanFlag, SetBooleanType, SetOperandBody, GetBooleanResult).
// A section that turns over itself along the path (the pipe fails, or its shells are not closed and
// consistently oriented) is refused with TopOpInSweepTwisted (7027).
//
// Journal (in the ZOVTopData's journal): every cell is created (21) from the profile's cells:
//   ZOVRoxInfoLateral  a face swept by a profile edge, an edge swept by a profile vertex
//   ZOVRoxInfoStart    the section at the path's start (from the profile face or its edges)
//   ZOVRoxInfoEnd      the section at the path's end
//   ZOVRoxInfoNone     the volume
//
// Not honoured, recorded in GetUnhonouredOptions: the limits (the sweep runs along the whole path),
// relimitation modes, the freeze, old-shape and twist-check options, the domain lists of the thin mode.
#include "ZOVMathVector.h"
#include "ZOVTopPrism.h"

class ZOV_EXPORT ZOVTopSweep : public ZOVTopExtrude {
 public:
  ZOVTopSweep(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, ZOVBody* iPath);

  // The binormal kept along the path; a null vector returns to Frenet's trihedron.
  void SetPullingDirection(const ZOVMathVector& iDirection);
  // The surface whose normal is the binormal when no pulling direction is given; null for none.
  void SetReferenceSurface(ZOVBody* iSurface);

  ZOVListPtr<ZOVError>* GetListOfInputErrors() const override;

  // Sweeps run in this process so far.
  static unsigned long GetRunCount();

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _path, _reference;
  ZOVMathVector _pulling;
};

// Null when the factory, the profile or the path is missing.
ZOV_EXPORT ZOVTopSweep* ZOVCreateTopSweep(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                                          ZOVBody* iPath);

#endif
