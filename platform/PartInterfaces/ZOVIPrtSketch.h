#ifndef ZOVIPrtSketch_h
#define ZOVIPrtSketch_h
// The part library's view of a sketch ("PRTSketch"): its result body (the first ZOVBody of its
// results), the wires of that body as contours, its plane, support and box, its display state while
// profiles use it, and its validity as a profile.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtSketch_OPS(X)                                                                         \
  /* Wires of the sketch body, each handed out as a new contour (1 to count; out of range leaves   \
     the output untouched). */                                                                     \
  X(int, GetNbContours, (), ())                                                                     \
  X(HRESULT, GetContour, (int iIndex, ZOVIPrtContour_var& oContour), (iIndex, oContour))            \
  /* The support element when its geometry is a plane, else the sketch's own plane element. */     \
  X(HRESULT, GetSupport, (ZOVBaseUnknown_var & oSupport), (oSupport))                               \
  /* The plane of the sketch's own plane element; GetMathPlane answers E_FAIL without one. */      \
  X(HRESULT, GetPlane, (ZOVPlane_var & oPlane), (oPlane))                                           \
  X(HRESULT, GetMathPlane, (ZOVMathPlane & oPlane), (oPlane))                                       \
  /* Box of the sketch body (empty without) and its centre ((0, 0, 0) for an empty box). */        \
  X(HRESULT, GetBoundingBox, (ZOVMathBox & oBox), (oBox))                                           \
  X(HRESULT, GetBoxCenter, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                      \
  /* The sketch body (output emptied first). */                                                    \
  X(HRESULT, GetBody, (ZOVBody_var & oBody), (oBody))                                               \
  /* Brings the sketch up to date before it serves in a profile (host errors are swallowed). */    \
  X(HRESULT, UpdateForProfile, (), ())                                                              \
  /* 1 shows the sketch unless a profile still points to it, 0 hides it. */                         \
  X(HRESULT, ShowSketch, (int iShow), (iShow))                                                      \
  /* 1 valid, 0 with oCode 0x20006 (isolated point) or 0x20001 (no contour, an open contour among  \
     several, a contour without edges); iFlag is not used. Never throws for a bad sketch. */       \
  X(int, CheckSketch, (int iFlag, int& oCode), (iFlag, oCode))                                      \
  /* For each domain of the sketch's topological analysis, the geometry of its elements appended   \
     to oElements and their number to oCounts (domains without geometry are left out). */         \
  X(HRESULT, GetDomainsGeometry, (ZOVListValZOVISpecObject_var & oElements, ZOVRawCollint & oCounts), \
    (oElements, oCounts))
#define ZOVIPrtSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSketch_OPS, "")

#endif
