#ifndef ZOVIPrtProfile_h
#define ZOVIPrtProfile_h
// A profile: the section of a sketch-based feature (a "Profile" sub-feature holding an ordered list
// of elements: sketches, planar wire results, edges of wire results, 2D outputs of a sketch, faces;
// and an optional support), or a sketch used directly as a profile of one element, itself.
//
// The geometric operations recompute the element bodies each time. Checks answer 1 (valid) or 0
// with a code in oCode (0x20001 no contour, an open contour among several, or a contour without
// edges; 0x20006 an isolated point; the family interfaces add codes of their own) and never throw
// for a bad profile. GetBody throws ZOVPrtSketchInputError "PrtSketchInp12" (0x20012) when a closed
// wire crosses itself and "PrtSketchInp1" (0x20001) when no face can be made.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtProfile_OPS(X)                                                                        \
  /* Element list: number of positions, append, read (output emptied first; out of range leaves   \
     it empty), remove by value (an empty handle does nothing), by position (out of range removes  \
     nothing), all. Edits notify the profile's subscribers (ZOVPrtModifyProfileNotification). */  \
  X(int, GetNbElements, (), ())                                                                     \
  X(HRESULT, AddElement, (const ZOVISpecObject_var& iElement), (iElement))                          \
  X(HRESULT, GetElement, (int iPosition, ZOVISpecObject_var& oElement), (iPosition, oElement))      \
  X(HRESULT, RemoveElement, (const ZOVISpecObject_var& iElement), (iElement))                       \
  X(HRESULT, RemoveElementAt, (int iPosition), (iPosition))                                         \
  X(HRESULT, RemoveAllElements, (), ())                                                             \
  /* Wires of the profile's element bodies, each handed out as a new contour (1 to count; out of   \
     range leaves the output untouched). */                                                        \
  X(int, GetNbContours, (), ())                                                                     \
  X(HRESULT, GetContour, (int iIndex, ZOVIPrtContour_var& oContour), (iIndex, oContour))            \
  /* Support, plane and mathematical plane of the first element; E_FAIL from GetSketchMathPlane    \
     without one. */                                                                                \
  X(HRESULT, GetSketchSupport, (ZOVBaseUnknown_var & oSupport), (oSupport))                         \
  X(HRESULT, GetSketchPlane, (ZOVPlane_var & oPlane), (oPlane))                                     \
  X(HRESULT, GetSketchMathPlane, (ZOVMathPlane & oPlane), (oPlane))                                 \
  /* The profile's own support (aggregated under it; an empty one only ends the old aggregation). */ \
  X(HRESULT, SetSupport, (const ZOVISpecObject_var& iSupport), (iSupport))                          \
  X(HRESULT, GetSupport, (ZOVISpecObject_var & oSupport), (oSupport))                               \
  /* Box of the element bodies (empty without) and its centre ((0, 0, 0) for an empty box). */     \
  X(HRESULT, GetBoundingBox, (ZOVMathBox & oBox), (oBox))                                           \
  X(HRESULT, GetBoxCenter, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                      \
  /* One body of the profile. Options (bits): 1 a face body when the profile is closed or has      \
     several wires, 2 no effect, 4 the operators record into the owner feature's journal. Without  \
     any element body the output is left untouched. */                                             \
  X(HRESULT, GetBody, (int iOptions, ZOVBody_var& oBody), (iOptions, oBody))                        \
  /* A point of the profile and the in-plane direction there toward the side of iElement (a line  \
     or a body); the result tells whether the side was decided (see the contour). */               \
  X(int, GetPointAndDirection, (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,           \
                                ZOVMathDirection& oDirection, int& oCode),                          \
    (iElement, oPoint, oDirection, oCode))                                                          \
  X(int, CheckProfile, (int iFlag, int& oCode), (iFlag, oCode))                                     \
  /* Start point of the first edge of the element bodies; 0 without an edge. */                    \
  X(int, GetFirstPoint, (ZOVMathPoint & oPoint), (oPoint))                                          \
  /* The first point where the line through the box centre along iDirection meets the profile's    \
     wire body (output unchanged when none); always 0. */                                          \
  X(int, IntersectLine, (const ZOVMathDirection& iDirection, ZOVMathPoint& oPoint), (iDirection, oPoint)) \
  /* 1 when a line along iDirection through an end of some edge meets its body twice or more. */  \
  X(int, IsCrossedTwice, (const ZOVMathDirection& iDirection), (iDirection))                        \
  /* 1 when the line (a ZOVLine; the X axis when empty) meets the box of the profile's body. */    \
  X(int, IsLineCrossingBox, (const ZOVBaseUnknown_var& iLine), (iLine))                             \
  X(int, IsMultiBody, (), ())                                                                       \
  /* Non-zero when the profile cannot be extruded along the unit direction: its faces (or, without  \
     face, its plane) meet the direction tangentially somewhere, or face it on both sides. */      \
  X(int, CheckPrismDirection, (const ZOVMathDirection& iDirection), (iDirection))
#define ZOVIPrtProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtProfile_OPS, "")

#endif
