#ifndef ZOVPrtTreeServices_h
#define ZOVPrtTreeServices_h
// General services on the feature tree and on selection paths. None of them keeps state.
#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"
#include "ZOVPathElement.h"

// Whether an ancestor of the feature is deactivated. The walk starts at the feature's father (the
// feature itself is not examined) and climbs father by father, from a body to the boolean
// operation that consumes it; it stops at the part, at a body that no operation consumes, or at
// the first deactivated ancestor. S_OK with oDeactivated 1 when one was found; E_FAIL with 0
// otherwise (also for a null feature).
ZOV_EXPORT HRESULT IsDeactiveInHierarchy(ZOVISpecObject_var& iFeature, unsigned char& oDeactivated);

// True when the feature is a "2DOutputPlane"; false for a null feature.
ZOV_EXPORT bool IsFeatureAnOutputPlane(ZOVISpecObject_var& iFeature);

// Which of the selections holds the picked element: the rank (from 1) of the first selection that
// holds one of its cells (a face, an edge or a vertex), or that is a B-rep reference of the same
// dimension designating one of them; 0 when none (or for null arguments).
ZOV_EXPORT int LocatePath(ZOVIBRepAccess_var& iAccess, ZOVListValZOVISpecObject_var* iSelections);
// The same for the B-rep access found in the path; every host error gives 0.
ZOV_EXPORT int LocatePath(ZOVPathElement* iPath, ZOVListValZOVISpecObject_var* iSelections);
// The rank of the first path whose face (its B-rep access, or its B-rep reference's faces) is the
// face of iPath; 0 when none, when iPath has no face, or on a host error.
ZOV_EXPORT int LocatePath(ZOVPathElement* iPath, ZOVListPtrZOVPathElement* iPaths);

// Makes every object pointing at the old feature point at the new one, in each attribute that
// holds it, through the pointing object's ZOVIReplace. With an interface identifier, only the
// pointing objects answering that interface are changed. Reports nothing.
ZOV_EXPORT void ReplaceOnPointings(ZOVISpecObject_var& iOldFeature, ZOVISpecObject_var& iNewFeature,
                                   const IID* iInterface);

// True when the feature's update error is polyhedral of the kind "TopObInMixPolyExactInputs".
ZOV_EXPORT bool CheckIfErrorIsPolyhedral(ZOVISpecObject_var& iFeature);

#endif
