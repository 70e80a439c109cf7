#ifndef ZOVPrtThreadTechResGeometry_h
#define ZOVPrtThreadTechResGeometry_h
// The thread geometry of a technological result to propagate (ZOVITerTechResToPropagateBase and
// ZOVIPrtTechResToPropagateThread): its factory, its extent along its axis, its position point, its
// revolved thread body with the two profile edges, its external skin and its part of the solid.
// Every function answers E_FAIL for a null result; the host's errors of the operators are caught and
// the function answers as if the operator had made nothing.
#include "ZOVGeoFactory.h"
#include "ZOVMathPoint.h"
#include "ZOVElementarySurface.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopology.h"

// The part's factory of the result's owner feature (null when the owner, its container or the
// geometric container is missing); E_NOINTERFACE without the base interface.
ZOV_EXPORT HRESULT RetrieveFactoryFromTRTP(const ZOVBaseUnknown_var& iResult, ZOVGeoFactory_var& oFactory);

// The extent of the result's faces along its axis, from the axis origin. E_FAIL without factory or
// faces.
ZOV_EXPORT HRESULT ComputeHeightAndMinAndMax(const ZOVBaseUnknown_var& iResult, double& oHeight, double& oMin,
                                             double& oMax);

// The axis origin, moved onto the plane of the faces' start when they reach behind it (minimum <= 0).
ZOV_EXPORT HRESULT ComputePositionPoint(const ZOVBaseUnknown_var& iResult, ZOVMathPoint& oPoint, double& oMin);

// The support length available from the position point: its distance to the faces' far end, or
// to their near end plus their height when it lies outside them.
ZOV_EXPORT HRESULT GetRelativeHeight(const ZOVBaseUnknown_var& iResult, double& oHeight);

// The diameters of the profile: a tap's the nominal and the support's, a shaft's the minor and the
// support's; both raised by the cone's diameter change when the support diameter is nearer the cone's
// low end. oUsable 1 when a profile can be made; oCone the first conical face's surface.
ZOV_EXPORT HRESULT ManageConicalThreadTap(const ZOVBaseUnknown_var& iResult, double& ioThreadDiameter,
                                          double& oSupportDiameter, unsigned char& oUsable, ZOVCone_var& oCone);

// The revolved thread body, its profile edges and its two thread-end points, recorded in ioJournal
// (when given).
ZOV_EXPORT HRESULT CreateProfileAndRevoluteTRTP(const ZOVBaseUnknown_var& iResult, int iBuildFlag, ZOVEdge_var& oFirst,
                                                ZOVEdge_var& oSecond, ZOVRoxJournalList*& ioJournal,
                                                ZOVMathPoint& oThreadEnd, ZOVMathPoint& oSupportEnd,
                                                ZOVBody_var& oBody);

// The skin of the faces the revolution made from both profile edges (no end face). iBody is not read.
ZOV_EXPORT HRESULT CreateExternalSkinTRTP(const ZOVBaseUnknown_var& iResult, ZOVEdge_var& iFirst, ZOVEdge_var& iSecond,
                                          ZOVRoxJournalList*& ioJournal, const ZOVMathPoint& iThreadEnd,
                                          const ZOVMathPoint& iSupportEnd, const ZOVBody_var& iBody,
                                          ZOVBody_var& oSkin);

// The thread body inside the solid of the body that holds the owner feature (none without solid).
ZOV_EXPORT HRESULT CreateIntersectionBodyTRTP(const ZOVBaseUnknown_var& iResult, ZOVRoxJournalList*& ioJournal,
                                              const ZOVBody_var& iThreadBody, ZOVBody_var& oBody);

#endif
