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
//
// Profile edges: the first is the segment P1-P2 (on the thread diameter), the second P2-P3 (the
// run-out). The revolution's journal gives the faces made from them: the top skin of the first, the
// bottom skin of the second. A four-point profile has no second edge unless its edges come in
// another order than its points.
#include <utility>
#include <vector>

#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVMathAxis.h"
#include "ZOVMathTransformation.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVRoxJournalList;
class ZOVTopData;

class ZOV_EXPORT ZOVPrtThreadServices {
 public:
  virtual ~ZOVPrtThreadServices();

  // The diameters of a thread's profile from its type: a tap (1) reaches its nominal diameter from
  // the support's (2 x iSupportRadius), usable when wider; a shaft thread (0) reaches the minor
  // diameter of its size in the table, else 0.9 of the nominal, from the nominal (ioNominal takes the
  // size's). 1 when the diameters are usable (a length and a nominal diameter given), else 0 and
  // nothing written (also for a table without the standard that reads it).
  static int ComputeDiametersFromThreadType(int iType, double& ioNominal, double iLength, const ZOVISpecObject_var& iTable,
                                            ZOVIPrtThreadStandard* iStandard, double iSupportRadius, double& oD6,
                                            double& oD7);

  // The revolved body of the profile (full turn about the axis through O along V); null when no
  // body could be made (a degenerate profile). oThreadEnd is P2, oSupportEnd the support's radius
  // at L. A support surface that is a cone tapers the profile with it.
  static ZOVBody_var CreateProfileAndRevol(ZOVGeoFactory* iFactory, const ZOVMathVector& iAxis,
                                           const ZOVMathPoint& iOrigin, const ZOVMathDirection& iRadial, double iLength,
                                           double iD6, double iD7, double iSupportLength, int iBuildFlag,
                                           ZOVMathPoint* oThreadEnd = nullptr, ZOVMathPoint* oSupportEnd = nullptr,
                                           ZOVBaseUnknown* iSupport = nullptr);

  // The same with the revolution recorded in iTopData's journal (when it has one) and the profile
  // edges; E_FAIL without body, E_INVALIDARG without factory.
  static HRESULT CreateProfileAndRevol(ZOVGeoFactory* iFactory, const ZOVMathVector& iAxis, const ZOVMathPoint& iOrigin,
                                       const ZOVMathDirection& iRadial, double iLength, double iD6, double iD7,
                                       double iSupportLength, int iBuildFlag, ZOVTopData* iTopData, ZOVBody_var& oBody,
                                       ZOVMathPoint* oThreadEnd, ZOVMathPoint* oSupportEnd, ZOVEdge_var* oFirst,
                                       ZOVEdge_var* oSecond, ZOVBaseUnknown* iSupport = nullptr);

  // A closed polygon of points (u along the frame's first direction, v along its third, from its
  // origin) turned a full turn about the frame's third axis, recorded in iTopData's journal; the
  // edges P1-P2 and P2-P3 of its wire are the profile edges (oFirst, oSecond may be null). E_FAIL
  // without body, E_INVALIDARG without factory.
  static HRESULT RevolvePolygon(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathAxis& iFrame,
                                const std::vector<std::pair<double, double>>& iPoints, ZOVBody_var& oBody,
                                ZOVEdge_var* oFirst, ZOVEdge_var* oSecond);

  // The skins of a revolved threaded zone and its end ring: the last faces the journal gives for the
  // first edge (top skin) and the second edge (bottom skin), appended to ioFaces, and the ring turned
  // from the thread end on the thread diameter to the one on the support diameter about (O, axis).
  // oWireFlag is 1 when the two skins meet in one closed wire (the ring needs no relimitation); a
  // non-zero iSkip leaves the meeting unlooked for (flag 0). E_FAIL when the top skin, the bottom skin or the ring is
  // missing (the steps after a missing one are not run), E_INVALIDARG without factory.
  static HRESULT CreateExternalSkinTopBottomAndRevol(ZOVGeoFactory* iFactory, const ZOVMathPoint& iOrigin,
                                                     const ZOVMathDirection& iAxis, int iSkip,
                                                     ZOVRoxJournalList* iJournal, ZOVTopData* iTopData,
                                                     ZOVEdge* iFirst, ZOVEdge* iSecond, const ZOVMathPoint& iThreadEnd,
                                                     const ZOVMathPoint& iSupportEnd, ZOVListPtrZOVCell& ioFaces,
                                                     ZOVBody_var& oEndFace, int& oWireFlag);

  // The symbolic representation of a revolved threaded zone: its skins and its end ring (moved by
  // iMove when given, and relimited by iSolid when given, unless the skins meet in a closed wire,
  // which is not looked for when iSkip is not 0),
  // gathered in one simplified skin body; oFace is the ring's first face (null without ring). The
  // temporary bodies leave the factory. E_FAIL when no skin is found.
  static HRESULT CreateSymbolicRepresentation(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal, ZOVEdge* iFirst,
                                              ZOVEdge* iSecond, const ZOVMathPoint& iOrigin,
                                              const ZOVMathDirection& iAxis, const ZOVMathPoint& iThreadEnd,
                                              const ZOVMathPoint& iSupportEnd, const ZOVMathTransformation* iMove,
                                              ZOVBody* iSolid, int iSkip, ZOVBody_var& oBody, ZOVFace_var& oFace);

  // The solid of a body (mechanical tool): its shape feature's result, else the first body it gives
  // out; null when none.
  static ZOVBody_var SolidOfTool(const ZOVIMechanicalTool_var& iTool);

  // The body moved by the transformation (a move recorded in iTopData's journal); the old body
  // leaves the factory. Throws the operator's error.
  static ZOVBody_var MoveBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVBody_var& iBody,
                              const ZOVMathTransformation& iTransformation);

  // The points (u along the radial direction, v along the axis) of the profile, in order. On a cone
  // of half angle iHalfAngle (radians, 0 for a cylinder) whose axis runs with the thread's (iSense 1)
  // or against it (-1), the radii at the thread's end follow the taper; oSupportEndRadius gets the
  // support's radius there.
  static void ComputeProfile(double iLength, double iD6, double iD7, double iSupportLength, int iBuildFlag,
                             double iTolerance, double oPoints[5][2], int& oCount, double iHalfAngle = 0.0,
                             int iSense = 1, double* oSupportEndRadius = nullptr);

  // The edges of the profile wire from iP1 to iP2 (first) and from iP2 to iP3 (second), in the
  // wire's order; with 4 points or fewer the search ends at the first edge.
  static HRESULT FindEdgesFromProfile(ZOVGeoFactory* iFactory, ZOVBody* iProfile, int iNbPoints, ZOVEdge_var& oFirst,
                                      ZOVEdge_var& oSecond, const ZOVMathPoint& iP1, const ZOVMathPoint& iP2,
                                      const ZOVMathPoint& iP3);

 private:
  // A skin of the faces the journal's last images of the edge are (1 the first edge, else the
  // second); the faces are appended to ioFaces. E_FAIL when none is found.
  static HRESULT CreateExternalSkinBody(ZOVGeoFactory* iFactory, int iSkin, ZOVRoxJournalList* iJournal,
                                        ZOVEdge* iFirst, ZOVEdge* iSecond, ZOVListPtrZOVCell& ioFaces,
                                        ZOVBody_var& oSkin);
  // The skins of the first (top) and the second (bottom) edge.
  static HRESULT CreateExternalSkinTopBody(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal, ZOVEdge* iFirst,
                                           ZOVEdge* iSecond, ZOVListPtrZOVCell& ioFaces, ZOVBody_var& oSkin);
  static HRESULT CreateExternalSkinBottomBody(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal, ZOVEdge* iFirst,
                                              ZOVEdge* iSecond, ZOVListPtrZOVCell& ioFaces, ZOVBody_var& oSkin);
  // The end ring, turned from the thread end on the thread diameter to the one on the support
  // diameter; oWireFlag 1 when the two skins meet in one closed wire (not looked for with iSkip).
  // E_INVALIDARG without factory or skin, E_FAIL without ring.
  static HRESULT CreateExternalSkinFaceRevol(ZOVGeoFactory* iFactory, const ZOVBody_var& iTop, const ZOVBody_var& iBottom,
                                             const ZOVMathPoint& iOrigin, const ZOVMathDirection& iAxis, int iSkip,
                                             const ZOVMathPoint& iThreadEnd, const ZOVMathPoint& iSupportEnd,
                                             ZOVBody_var& oEndFace, int& oWireFlag);
};

#endif
