#ifndef ZOVDynFaceFaceFilletRibbon_h
#define ZOVDynFaceFaceFilletRibbon_h
// A ribbon of the advanced fillet between two sets of faces of its body, at a radius (the first of its
// radii) or held by a curve along a spine.
//
// The operator rounds a radius ribbon as follows: faces of the two sets that share edges get those
// edges filleted; sets apart, each on one plane, the planes at an angle, get the section arc tangent to
// both planes swept over their common extent and added by one boolean where the region beside the arc
// is empty (a groove), removed where it is material; the operator's near point picks between arcs. A
// held ribbon's round touches the first faces on the laid curve: the edges its sets share filleted at
// the radius that does so, or between sets apart the arc of that radius (ZOVOccHeldFaceFaceRound).
// A face-face ribbon is the only ribbon of its run.
//
// Errors: a face that is no face of the body, no radius, no arc of the radius on the faces, no round
// held by the curve: ZOVTopOpInError 6103/6101; supports apart that are not planes with a common
// direction (for a held ribbon, or a curve not along it), a ribbon with other ribbons, a modeller
// failure: ZOVTopOpIntError 28. Not honoured (listed by
// the operator): conic sections, kept edges, maximum options, point limits of a round between faces
// apart (those of shared edges keep the fillet on their side).
#include "ZOVVebbDynAdvancedFillet.h"

class ZOV_EXPORT ZOVDynFaceFaceFilletRibbon : public ZOVDynFilletRibbon {
 public:
  // At the radii (the caller's; the first is the radius); the edge crossing and the edges are kept.
  ZOVDynFaceFaceFilletRibbon(const ZOVListPtrZOVCell& iFirst, const ZOVListPtrZOVCell& iSecond,
                             const ZOVListPtrZOVDynFilletRadius& iRadii, ZOVDynEdgeCrossing iEdgeCrossing,
                             const ZOVListPtrZOVCell& iEdges);
  // Held by the curve laid down on the first faces, along the spine: the curve with its domain and
  // side, then each set of faces with its body, domain and side.
  ZOVDynFaceFaceFilletRibbon(ZOVBody* iHoldCurve, ZOVDomain* iCurveDomain, int iCurveSide, ZOVBody* iFirstBody,
                             ZOVDomain* iFirstDomain, int iFirstSide, const ZOVListPtrZOVCell& iFirst,
                             ZOVBody* iSecondBody, ZOVDomain* iSecondDomain, int iSecondSide,
                             const ZOVListPtrZOVCell& iSecond, ZOVBody* iSpine, const ZOVListPtrZOVCell& iKeepEdges);
  ~ZOVDynFaceFaceFilletRibbon() override;

  const ZOVListPtrZOVCell& GetFirstFaces() const { return _first; }
  const ZOVListPtrZOVCell& GetSecondFaces() const { return _second; }
  int IsHeldByCurve() const { return _holdCurve ? 1 : 0; }
  // The laid curve of a held ribbon (null for a radius ribbon).
  ZOVBody* GetHoldCurve() const { return _holdCurve.get(); }
  int GetEdgeCrossing() const { return _edgeCrossing; }
  // A held ribbon's domains and sides: 0 the curve, 1 the first faces, 2 the second faces.
  ZOVDomain* GetDomain(int iWhich) const { return iWhich >= 0 && iWhich < 3 ? _domains[iWhich] : nullptr; }
  int GetSide(int iWhich) const { return iWhich >= 0 && iWhich < 3 ? _sides[iWhich] : 0; }
  void SetFilletTool(int iTool) { _tool = iTool; }
  int GetFilletTool() const { return _tool; }

 private:
  ZOVListPtrZOVCell _first, _second, _edges;
  ZOVBody_var _holdCurve, _spine;
  int _edgeCrossing = 0, _tool = 0;
  ZOVDomain* _domains[3] = {nullptr, nullptr, nullptr};
  int _sides[3] = {0, 0, 0};
};

#endif
