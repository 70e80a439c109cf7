#ifndef ZOVIChamfer_h
#define ZOVIChamfer_h
// A chamfer feature: its elements (edges and faces) held in ribbons, the mode, values, propagation and
// reference face its ribbons share (the values live on the first ribbon), its context and support.
// Modes: 0 two lengths, 1 length and angle, 2 chordal length and angle, 3 height and angle, 4 and 5
// with hold curves. Contexts: 0 the part's solid, 1 and 4 a support feature, 5 under a functional
// chamfer. None of the operations builds.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"

#define ZOVIChamfer_OPS(X)                                                                              \
  /* First value: the length, chordal length or height of the mode; ignored when not above 0. */       \
  X(void, SetFirstValue, (double iValue), (iValue))                                                    \
  /* Second value: the second length in mode 0, the angle otherwise; ignored when not above 0, and in  \
     mode 1 from 90 up. */                                                                              \
  X(void, SetSecondValue, (double iValue), (iValue))                                                   \
  X(void, SetPropagation, (int iPropagation), (iPropagation))                                          \
  /* Values outside 0 to 5 are ignored. */                                                              \
  X(void, SetMode, (int iMode), (iMode))                                                               \
  /* The side measured by every ribbon, or (single-axis editing) by the given one. */                  \
  X(void, SetReferenceFace, (int iChoice, ZOVISpecObject_var iRibbon), (iChoice, iRibbon))             \
  X(void, SetReferenceFace, (int iChoice), (iChoice))                                                  \
  /* Files the elements into ribbons; refused whole ("PrtFilletInp1" a smooth edge, "PrtFilletInp2" a  \
     face without sharp edge, "PrtFilletInp12" an element held already). */                            \
  X(void, AddElements, (ZOVListValZOVISpecObject_var iElements), (iElements))                          \
  /* Removes the elements held as the given ones; a ribbon left empty goes, the first stays. */         \
  X(void, RemoveObjects, (ZOVListValZOVISpecObject_var iObjects), (iObjects))                          \
  X(double, GetFirstValue, (), ())                                                                     \
  X(ZOVIVogParm_var, GetLength1Parm, (), ())                                                           \
  X(double, GetSecondValue, (), ())                                                                    \
  X(ZOVIVogParm_var, GetLength2Parm, (), ())                                                           \
  X(ZOVIVogParm_var, GetAngleParm, (), ())                                                             \
  /* Shared by every ribbon: 0 tangency, 1 minimal; 0 when they differ. */                             \
  X(int, GetPropagation, (), ())                                                                       \
  /* Shared by every ribbon; 1 when they differ. */                                                    \
  X(int, GetMode, (), ())                                                                              \
  /* The first ribbon's reference face: 0 or 1 (the face the first value is measured on). */           \
  X(int, GetReferenceFace, (), ())                                                                     \
  /* A new list of every ribbon's objects, ribbon after ribbon (the caller deletes it). */             \
  X(ZOVListValZOVISpecObject_var*, GetChamferEdges, (), ())                                            \
  /* The same objects appended to ioObjects, with their ribbon's reference face appended to ioFaces. */ \
  X(void, GetChamferEdgesAndReferenceFaces, (ZOVListValZOVISpecObject_var & ioObjects, ZOVListVal<int> & ioFaces), \
    (ioObjects, ioFaces))                                                                              \
  X(void, GetChamferContext, (int& oContext), (oContext))                                              \
  X(void, SetChamferContext, (int& iContext), (iContext))                                              \
  X(HRESULT, SetTrimSupportMode, (int iMode), (iMode))                                                 \
  X(HRESULT, GetTrimSupportMode, (int& oMode), (oMode))                                                \
  X(HRESULT, SetExtremities, (int iExtremities), (iExtremities))                                       \
  X(HRESULT, GetExtremities, (int& oExtremities), (oExtremities))                                      \
  X(HRESULT, SetChamferSupport, (ZOVISpecObject_var & iSupport), (iSupport))                           \
  /* "ResultIN" when valuated, else the support (its master when it is a slave). */                    \
  X(HRESULT, GetChamferSupport, (ZOVISpecObject_var & oSupport), (oSupport))                           \
  /* The first ribbon's symmetric relation; E_FAIL without a ribbon. */                                \
  X(HRESULT, SetSymmetric, (bool& iSymmetric), (iSymmetric))                                           \
  X(HRESULT, IsSymmetric, (bool& oSymmetric), (oSymmetric))                                            \
  X(HRESULT, SetCornerCapMode, (bool& iCornerCap), (iCornerCap))                                       \
  X(HRESULT, GetCornerCapMode, (bool& ioCornerCap), (ioCornerCap))                                     \
  /* Hold curves, in order, children of the chamfer (E_FAIL for a null curve or a missing key). */     \
  X(HRESULT, SetHoldCurve, (ZOVISpecObject_var iCurve), (iCurve))                                      \
  X(HRESULT, GetHoldCurves, (ZOVListValZOVISpecObject_var & oCurves), (oCurves))                       \
  X(HRESULT, RemoveHoldCurve, (ZOVISpecObject_var iCurve), (iCurve))                                   \
  X(HRESULT, GetChordalLengthParm, (ZOVIVogParm_var & oParm), (oParm))                                 \
  X(HRESULT, GetHeightParm, (ZOVIVogParm_var & oParm), (oParm))
#define ZOVIChamfer_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIChamfer_OPS(X)
ZOVDeclareInterface(ZOVIChamfer, ZOVIShape, ZOVIShape_ALLOPS, ZOVIChamfer_OPS, "")

#endif
