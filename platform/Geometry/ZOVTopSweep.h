#ifndef ZOVTopSweep_h
#define ZOVTopSweep_h
// Sweep of a planar profile along a path (the first wire of a wire body), as a pipe of the profile's
// section moved along the path.
//
// Profile: a face body (each face's outer wire swept, its inner wires swept and removed), closed planar
// wires (made into faces by containment), or, with the thin-solid mode, every wire thickened in its
// plane (thickness 1 on the right of its travel seen along the plane's normal, thickness 2 on its left,
// a negative one moving its side across the wire) before it is swept.
// Trihedron along the path: Frenet's by default; SetPullingDirection keeps the section's binormal
// along that direction (a draft-like sweep); without one, SetReferenceSurface keeps it along the
// normal of the surface's first face when that face is a plane the path starts along (another
// surface is recorded as not honoured, and Frenet's trihedron kept).
// Boolean: as for the prism (SetBooleanFlag, SetBooleanType, SetOperandBody, GetBooleanResult).
// A section that turns over itself along the path (the pipe fails, or its shells are not closed and
// consistently oriented) is refused with TopOpInSweepTwisted (7027), unless UnsetCheckTopoTwist asks
// for the pipe as the modeller makes it (a failed pipe still fails).
// Limits (SetLimit, index 0 the start, 1 the end), mode 2 only (up to next; the current solid is the
// limit's body, else the operand body): the sweep is split by the current solid and cut back to the
// stretch that holds its start section, up to the first face it crosses (end limit), or to the
// stretch that holds its end section, from the last face it crosses (start limit).
// TopOpInLimitNotReached (7009) when the sweep crosses no face of it. With both limits up to next
// only the end limit applies. The sweep is made along the path only: it never extends beyond it.
//
// Journal (in the ZOVTopData's journal): every cell is created (21) from the profile's cells:
//   ZOVRoxInfoLateral  a face swept by a profile edge, an edge swept by a profile vertex
//   ZOVRoxInfoStart    the section at the path's start (from the profile face or its edges)
//   ZOVRoxInfoEnd      the section at the path's end
//   ZOVRoxInfoNone     the volume
//
// Not honoured, recorded in GetUnhonouredOptions: limits of modes 1, 3 and 4, the start limit beside
// an end limit up to next, relimitation modes, the freeze and old-shape options, the twist reduction,
// the level switches and the level-6 setting, the domain lists of the thin mode, the open-wire mode
// on a thin open wire (its ends are not merged with the solid; a solid open wire is refused).
#include "ZOVMathVector.h"
#include "ZOVTopPrism.h"

class ZOV_EXPORT ZOVTopSweep : public ZOVTopExtrude {
 public:
  ZOVTopSweep(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, ZOVBody* iPath);

  // The binormal kept along the path; a null vector returns to Frenet's trihedron.
  void SetPullingDirection(const ZOVMathVector& iDirection);
  // The surface whose normal is the binormal when no pulling direction is given; null for none.
  void SetReferenceSurface(ZOVBody* iSurface);

  // The pipe as the modeller makes it, without the test that the section does not turn over itself.
  void UnsetCheckTopoTwist(int iOn) override;
  // The host's twist reduction (with its offset), first and second level switches and level-6
  // setting: recorded, one pipe algorithm.
  void SetTwistReduction(int iOn, double iOffset);
  void SetFirstLevelSwitch(int iOn);
  void SetSecondLevelSwitch(int iValue);
  void SetLevel6Setting();

  ZOVListPtr<ZOVError>* GetListOfInputErrors() const override;

  // Sweeps run in this process so far.
  static unsigned long GetRunCount();
  // The options that the last sweep of this process that succeeded did not honour.
  static ZOVListVal<ZOVUnicodeString> GetLastUnhonouredOptions();

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _path, _reference;
  ZOVMathVector _pulling;
  bool _checkTwist = true;
};

// Null when the factory, the profile or the path is missing.
ZOV_EXPORT ZOVTopSweep* ZOVCreateTopSweep(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                                          ZOVBody* iPath);

#endif
