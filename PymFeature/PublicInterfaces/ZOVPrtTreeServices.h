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

// A tessellated copy placed in the tree. Its input: with the surface-set flag, the feature itself;
// else the feature's feature-in, or with the in-body flag (the feature is a body) the feature-out
// of the body's shape feature. A surface-set copy goes into the feature's father just after the
// feature; else, with the in-body flag, at the end of the body, without it after the child before
// the feature (not inserted for a first child, nor when there is nothing to copy). The copy is then updated: a failed update leaves
// its update error on it. Empty for a null container or feature, or a copy that cannot be made.
ZOV_EXPORT ZOVISpecObject_var CreateAndInsertTessellateFeature(ZOVIContainer_var& iContainer,
                                                               ZOVISpecObject_var& iFeature,
                                                               unsigned char iInBody, unsigned char iSurfaceSet);

// The same for hosts that find the library's entries by name: the copy in oMade; S_OK, or E_FAIL
// when nothing was made.
extern "C" ZOV_EXPORT long ZOVPrtTessellateFeature(ZOVIContainer_var* iContainer, ZOVISpecObject_var* iFeature,
                                                   unsigned char iInBody, unsigned char iSurfaceSet,
                                                   ZOVISpecObject_var* oMade);

// True when the feature's update error is polyhedral of the kind "TopObInMixPolyExactInputs".
ZOV_EXPORT bool CheckIfErrorIsPolyhedral(ZOVISpecObject_var& iFeature);

#endif
