#ifndef ZOVPrtThreadServices_h
#define ZOVPrtThreadServices_h
// Geometry of a thread from plain numbers: the revolved body that stands for the threaded zone.
//
// Terms: the axis V runs from the thread start O into the thread; U is a radial direction; the thread
// length L runs along V from O; D6 is the diameter the thread reaches (the minor diameter of a thread
// on a shaft, type 0; the nominal diameter of a tap, type 1); D7 the diameter of the support; L8 the
// support's length along V from O.
//
// Profile, in the half-plane (U, V) through O: P1 = (D6/2, 0), P2 = (D6/2, L). When the thread
// stops short of the support's end (L8 - L beyond the tolerance) a run-out follows it, a 30 degree
// cone from P2 to P3 = (D7/2, L + |D6 - D7|/2 * sqrt(3)), cut back to the support's end. Build flags:
//   1  no run-out (P3 at the thread length)
//   2  the solid between the two diameters (the thread volume): P1, P2, P3, (D7/2, 0)
//   4  never a run-out
//   other: the profile closed on the axis (a full solid of revolution up to the thread diameter)
#include "ZOVMathAxis.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;

class ZOV_EXPORT ZOVPrtThreadServices {
 public:
  virtual ~ZOVPrtThreadServices();

  // The revolved body of the profile (full turn about the axis through O along V); null when no
  // body could be made (a degenerate profile). oThreadEnd is P2, oSupportEnd (D7/2, L).
  static ZOVBody_var CreateProfileAndRevol(ZOVGeoFactory* iFactory, const ZOVMathVector& iAxis,
                                           const ZOVMathPoint& iOrigin, const ZOVMathDirection& iRadial, double iLength,
                                           double iD6, double iD7, double iSupportLength, int iBuildFlag,
                                           ZOVMathPoint* oThreadEnd = nullptr, ZOVMathPoint* oSupportEnd = nullptr);

  // The points (u along the radial direction, v along the axis) of the profile, in order.
  static void ComputeProfile(double iLength, double iD6, double iD7, double iSupportLength, int iBuildFlag,
                             double iTolerance, double oPoints[5][2], int& oCount);
};

#endif
