#ifndef ZOVISplit_h
#define ZOVISplit_h
// The split: the build operations, then its splitting element (a surface, a plane or a face
// reference), the side it keeps (0 the side the element's normal points to, 1 the other), the
// sewing switches (0 or 1; 1 unless a stored 0) and its extrapolation mode.
#include "ZOVISuSplit.h"

#define ZOVISplit_OPS(X)                                                    \
  X(HRESULT, GetSewingIntersectMode, (int& oMode), (oMode))                 \
  X(HRESULT, SetSewingIntersectMode, (int iMode), (iMode))                  \
  X(HRESULT, GetSewingSimplifyMode, (int& oMode), (oMode))                  \
  X(HRESULT, SetSewingSimplifyMode, (int iMode), (iMode))                   \
  X(int, GetSplitExtrapolation, (), ())                                     \
  X(void, SetSplitExtrapolation, (int iMode), (iMode))
#define ZOVISplit_ALLOPS(X) ZOVISuSplit_ALLOPS(X) ZOVISplit_OPS(X)
ZOVDeclareInterface(ZOVISplit, ZOVISuSplit, ZOVISuSplit_ALLOPS, ZOVISplit_OPS, "")

#endif
