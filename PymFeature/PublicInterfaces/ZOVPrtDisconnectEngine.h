#ifndef ZOVPrtDisconnectEngine_h
#define ZOVPrtDisconnectEngine_h
// Splits a planar wire body (the wires of a sketch profile) into the regions its edges bound, in the
// plane of the wires: registers the edges and their connections (from ZOVPrtPropagationManager's
// work set) with the host's planar disconnection engine, answers its two ray-test callbacks, and hands
// back the edges of each region.
//
// Use: construct with body, plane and configuration; Run; GetResult. Built without a body it does
// nothing and returns no region. The body and the plane are not owned; one reference is held on the
// configuration.
#include "ZOVDisconnectEngine.h"
#include "ZOVGeometry.h"
#include "ZOVTopology.h"

class ZOV_EXPORT ZOVPrtDisconnectEngine : public ZOVDisconnectEngine {
 public:
  ZOVPrtDisconnectEngine(ZOVBody* iBody, ZOVPlane* iPlane, ZOVSoftwareConfiguration* iConfiguration);
  ~ZOVPrtDisconnectEngine() override;

  void Run();
  // Appends, region after region, the number of its edges to oCounts and its edges to oEdges. Returns
  // the number of -1 end codes met while the work set was loaded.
  int GetResult(ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oCounts);

  // 1 when the edge of iClientId lies inside the loop of the iNb edges.
  int IsContainedCB(ZOVDisconnectClientId iClientId, int iNb, const ZOVDisconnectClientId* iLoop) const override;
  // 1 when the loop holds matter on the side chosen by its first code.
  int IsMatterInsideCB(int iNb, const ZOVDisconnectClientId* iLoop, const int* iCodes) const override;

 private:
  void LoadWorkSet();
  // Ray test from the middle of iCurve (its current limits) with tangent iTangent: tries directions
  // from iStartDeg down to (not reaching) iStopDeg, by one degree; a direction decides when at least
  // iMinimum distinct intersections with the loop remain; oBehind is then the count strictly behind
  // the test point. Returns 0 when no direction decides.
  int RayTest(ZOVCurve* iCurve, const ZOVMathVector& iTangent, double iSideSign, int iNb,
              const ZOVDisconnectClientId* iLoop, bool iLimitLoopCurves, double iStartDeg, double iStopDeg,
              int iMinimum, int& oBehind) const;

  int _minusOneCount = 0;
  ZOVBody* _body = nullptr;
  ZOVPlane* _plane = nullptr;
  ZOVSoftwareConfiguration* _configuration = nullptr;
};

#endif
