#ifndef ZOVIPrtMonoDimPlanarResult_h
#define ZOVIPrtMonoDimPlanarResult_h
// A planar wireframe element ("GeometricalElement3D" with a one-dimensional result, or a sketch
// output) used as a profile: its result laid down on a plane skin, the wires of that result as
// contours, its plane, and its check as a profile. Answered only for elements whose result lies in
// one plane. The result is computed on demand and recomputed when the element changes.
//
// Check codes: 0x20001 no contour, an open contour among several, or a contour without edges.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;

#define ZOVIPrtMonoDimPlanarResult_OPS(X)                                                            \
  /* Computes (again) the planar result, into the journal of the build of a profile that uses the   \
     element when there is one. Nothing for a sketch output. */                                     \
  X(HRESULT, ComputeResult, (), ())                                                                  \
  /* Drops the stored result, plane and journal. */                                                 \
  X(HRESULT, ClearResult, (), ())                                                                    \
  /* Wires of the result (1 to count), each handed out as a new contour without profile; out of     \
     range leaves the output unchanged. */                                                          \
  X(int, GetNbContours, (), ())                                                                      \
  X(HRESULT, GetContour, (int iIndex, ZOVIPrtContour_var& oContour), (iIndex, oContour))             \
  /* The plane surface of the result and its mathematical plane (a sketch output: its sketch's);     \
     GetPlane empties its output first, GetMathPlane leaves it unchanged when there is none and     \
     answers 0. */                                                                                  \
  X(HRESULT, GetPlane, (ZOVPlane_var & oPlane), (oPlane))                                            \
  X(int, GetMathPlane, (ZOVMathPlane & oPlane), (oPlane))                                            \
  /* The result body (output emptied first); the stored journal is transferred into ioJournal when  \
     both exist. A sketch output gives its first body. */                                           \
  X(HRESULT, GetResultBody, (ZOVBody_var & oBody, ZOVRoxJournalList * ioJournal), (oBody, ioJournal)) \
  /* Non-zero shows the element, 0 hides it (nothing when it is so already). */                     \
  X(HRESULT, ChangeShowState, (int iShow), (iShow))                                                  \
  /* 1 when every contour is usable (iFlag is not read), else 0 with oErrorId; never throws. */     \
  X(int, CheckContours, (int iFlag, int& oErrorId), (iFlag, oErrorId))
#define ZOVIPrtMonoDimPlanarResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtMonoDimPlanarResult_OPS(X)
ZOVDeclareInterface(ZOVIPrtMonoDimPlanarResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtMonoDimPlanarResult_OPS, "")

#endif
