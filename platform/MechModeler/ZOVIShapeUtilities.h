#ifndef ZOVIShapeUtilities_h
#define ZOVIShapeUtilities_h
// Services of modifying and replicating features for the host's editing commands.
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVSoftwareConfiguration;
class ZOVTopData;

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
  X(HRESULT, ValidateInsertion, (), ())                                                               \
  /* The limiting bodies of a fillet's limiting elements (with iOrientationFlag, their orientations:   \
     1 for a stored 0, else -1); the last two arguments are not read. */                               \
  X(HRESULT, BuildLimitingBodies,                                                                     \
    (ZOVListValZOVISpecObject_var & iElements, ZOVRawCollint & iOrientations,                         \
     ZOVSoftwareConfiguration * iConfiguration, int iOrientationFlag, ZOVListPtrZOVBody& ioBodies,    \
     ZOVRawCollint& ioOrientations, int iMode, ZOVTopData* iUnused1, ZOVListPtrZOVBody* iUnused2),     \
    (iElements, iOrientations, iConfiguration, iOrientationFlag, ioBodies, ioOrientations, iMode, iUnused1, \
     iUnused2))
#define ZOVIShapeUtilities_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeUtilities_OPS(X)
ZOVDeclareInterface(ZOVIShapeUtilities, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeUtilities_OPS, "")

#endif
