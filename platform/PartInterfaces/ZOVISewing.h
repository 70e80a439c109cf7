#ifndef ZOVISewing_h
#define ZOVISewing_h
// The sew surface: the build operations, then the surface it sews (its splitting element), the side
// (0 keeps the material the surface's normal points to, 1 the other), the intersect and simplify
// switches (0 or 1; 1 unless a stored 0), the support of sewing context 1, and the sewing deviation
// (a length parameter) with its mode (2 unless set; 3 uses the parameter).
#include "ZOVISuSplit.h"
#include "ZOVIVogParm.h"

#define ZOVISewing_OPS(X)                                                           \
  X(HRESULT, GetSewingIntersectMode, (int& oMode), (oMode))                         \
  X(HRESULT, SetSewingIntersectMode, (int iMode), (iMode))                          \
  X(HRESULT, GetSewingSimplifyMode, (int& oMode), (oMode))                          \
  X(HRESULT, SetSewingSimplifyMode, (int iMode), (iMode))                           \
  X(HRESULT, SetSupport, (ZOVISpecObject_var iSupport), (iSupport))                 \
  X(HRESULT, GetSupport, (ZOVISpecObject_var& oSupport), (oSupport))                \
  X(HRESULT, SetDeviation, (ZOVIVogParm_var iDeviation), (iDeviation))              \
  X(HRESULT, GetDeviation, (ZOVIVogParm_var& oDeviation), (oDeviation))             \
  X(HRESULT, SetDeviationMode, (int iMode), (iMode))                                \
  X(HRESULT, GetDeviationMode, (int& oMode), (oMode))
#define ZOVISewing_ALLOPS(X) ZOVISuSplit_ALLOPS(X) ZOVISewing_OPS(X)
ZOVDeclareInterface(ZOVISewing, ZOVISuSplit, ZOVISuSplit_ALLOPS, ZOVISewing_OPS, "")

#endif
