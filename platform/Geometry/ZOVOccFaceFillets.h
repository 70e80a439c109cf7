#ifndef ZOVOccFaceFillets_h
#define ZOVOccFaceFillets_h
// Rounds between faces of a solid that need no filleted edge: a section swept along the faces' common
// direction and added to or removed from the solid.
#include <string>
#include <utility>
#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "ZOVGeoFactory.h"
#include "ZOVOccTopTools.h"

class ZOVRoxJournalList;

// Answers of the face rounds.
enum ZOVOccFaceRoundStatus {
  ZOVOccFaceRoundDone = 0,
  ZOVOccFaceRoundNotMade = 1,     // the modeller made no round (oMessage tells why)
  ZOVOccFaceRoundNotHandled = 2,  // a configuration no round is computed for (oMessage tells which)
  ZOVOccFaceRoundFailure = 3      // a modeller exception or an invalid result
};

// The faces of the solid that are these faces, oriented as in the solid.
std::vector<TopoDS_Face> ZOVOccFacesInSolid(const TopoDS_Shape& iSolid, const std::vector<TopoDS_Shape>& iFaces);

// Round of radius iRadius between two sets of faces of the solid. Faces of the two sets that share
// edges: those edges are filleted. Sets that do not touch, each on one plane, the planes at an angle:
// the section arc tangent to both planes, its tangency lines on the faces, swept over the faces' common
// extent along the planes' common direction, and the region between the arc and the planes added where
// it is empty beside the arc (a groove) or removed where it is material. Among several arcs the near point
// (when given) picks the one whose centre is nearest. Limits (a plane through the point, normal to
// the direction) keep the fillet of shared edges on the side the direction points to; a round of sets
// apart is not limited (oLimited false). Journal from the modeller's history.
ZOVOccFaceRoundStatus ZOVOccFaceFaceRound(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                                          const std::vector<TopoDS_Shape>& iFirst,
                                          const std::vector<TopoDS_Shape>& iSecond, double iRadius,
                                          const gp_Pnt* iNear, const std::vector<ZOVOccFilletLimit>& iLimits,
                                          ZOVRoxJournalList* iJournal, ZOVBody*& oResult, bool& oLimited,
                                          std::string& oMessage);

// Round between two sets of faces of the solid held by a curve lying on the first set, touching the
// first faces on the curve. Sets that share edges: those edges filleted at the radius that does so (at
// each of nine points of every edge, the curve at d from the edge in the section normal to it, the
// faces' wedge at angle a: the radius d tan(a / 2), varying linearly between the points). Sets apart,
// each on one plane, the planes at an angle, the curve along their common direction: the round of
// ZOVOccFaceFaceRound at the radius of the arc tangent to the first plane on the curve and to the
// second plane on its faces (the smallest such arc). Other sets apart are not handled. Limits,
// journal and oLimited as ZOVOccFaceFaceRound.
ZOVOccFaceRoundStatus ZOVOccHeldFaceFaceRound(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                                              const std::vector<TopoDS_Shape>& iFirst,
                                              const std::vector<TopoDS_Shape>& iSecond, const TopoDS_Shape& iHoldCurve,
                                              const std::vector<ZOVOccFilletLimit>& iLimits,
                                              ZOVRoxJournalList* iJournal, ZOVBody*& oResult, bool& oLimited,
                                              std::string& oMessage);

// The extent along iAxis common to every shape (their vertices projected); false when they share none.
bool ZOVOccCommonExtent(const std::vector<TopoDS_Shape>& iShapes, const gp_Dir& iAxis, double& oMin, double& oMax);

// A planar section normal to iAxis swept from the axial coordinate iFrom to iTo and fused with (iAdd)
// or cut from the solid of the body; with a kept region, only the sweep's part inside it.
ZOVOccFaceRoundStatus ZOVOccSweptSectionBoolean(ZOVGeoFactory* iFactory, ZOVBody* iBody, const TopoDS_Shape& iSection,
                                                const gp_Dir& iAxis, double iFrom, double iTo, bool iAdd,
                                                ZOVRoxJournalList* iJournal, ZOVBody*& oResult,
                                                std::string& oMessage, const TopoDS_Shape* iKept = nullptr);

#endif
