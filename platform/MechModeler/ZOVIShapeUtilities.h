#ifndef ZOVIShapeUtilities_h
#define ZOVIShapeUtilities_h
// Services of modifying and replicating features for the host's editing commands.
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVSoftwareConfiguration;

#define ZOVIShapeUtilities_OPS(X)                                                                     \
  /* Cross-section bodies of a fillet at the given positions (points on its edges); bodies and,      \
     with iOrientationFlag, the positions' orientations (1 or -1) appended. */                      \
  X(HRESULT, BuildFilletRibbonBodies,                                                                 \
    (ZOVListValZOVISpecObject_var & iPositions, ZOVRawCollint & iOrientationMarks,                    \
     ZOVSoftwareConfiguration * iConfiguration, int iOrientationFlag, ZOVListPtrZOVBody& ioBodies,    \
     ZOVRawCollint& ioOrientations, int iMode),                                                       \
    (iPositions, iOrientationMarks, iConfiguration, iOrientationFlag, ioBodies, ioOrientations, iMode)) \
  /* The feature's body-in becomes the body of the first object (else the second). */                \
  X(HRESULT, SetPreviousBody, (const ZOVBaseUnknown_var& iFirst, const ZOVBaseUnknown_var& iSecond,  \
                               int iCheck), (iFirst, iSecond, iCheck))                                \
  /* Chooses the body or geometrical set that receives the feature and inserts it there. */          \
  X(HRESULT, InsertIntoValidTool, (const ZOVBaseUnknown_var& iReference, int iMode), (iReference, iMode)) \
  /* 0 when the feature may be inserted where it stands. */                                          \
  X(HRESULT, ValidateInsertion, (), ())
#define ZOVIShapeUtilities_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeUtilities_OPS(X)
ZOVDeclareInterface(ZOVIShapeUtilities, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeUtilities_OPS, "")

#endif
