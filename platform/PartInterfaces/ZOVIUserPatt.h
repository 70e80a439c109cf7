#ifndef ZOVIUserPatt_h
#define ZOVIUserPatt_h
// A user pattern: its item repeated at chosen positions, the vertices of its positioning elements
// (the points of a sketch, projected on the sketch's plane, or B-rep vertices), each copy moved by
// the translation from the anchor point (the item's reference point) to its position. A position at
// the anchor point is the item's own place. NbCopy counts the positions and the item.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"

#define ZOVIUserPatt_OPS(X)                                                                        \
  /* The instance vectors, (1 + positions) x 1, vector (0, 0) zero; a new grid the caller deletes. \
     Unsized without positioning element. */                                                       \
  X(ZOVMathGridOfVectors*, GetTransfo, (), ())                                                     \
  X(int, GetRotation, (ZOVMathTransformation & ioRotation, int i, int j), (ioRotation, i, j))      \
  X(ZOVISpecObject_var, GetItem, (), ())                                                           \
  X(HRESULT, ModifyItem, (const ZOVISpecObject_var& iItem), (iItem))                               \
  X(ZOVISpecObject_var, GetSite, (), ())                                                           \
  X(HRESULT, GetNumberOfInstances, (int& oCount1, int& oCount2), (oCount1, oCount2))               \
  /* The positioning elements, in order (a new list the caller deletes). */                        \
  X(ZOVListValZOVISpecObject_var*, GetPositioningElements, (), ())                                 \
  X(void, SetPositioningElements, (const ZOVListValZOVISpecObject_var& iElements), (iElements))    \
  /* The item's reference point, the origin without item. */                                       \
  X(ZOVMathPoint, GetAnchorPoint, (), ())                                                          \
  X(int, GetNbCopy, (), ())                                                                        \
  X(ZOVIVogParm_var, GetNbCopyParm, (), ())                                                        \
  /* oOff 1 when position i is switched off in the site; the pattern has one row, so j becomes 0. */ \
  X(int, IsInstanceAtLocationDeactivated, (int& i, int& j, unsigned char& oOff), (i, j, oOff))
#define ZOVIUserPatt_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIUserPatt_OPS(X)
ZOVDeclareInterface(ZOVIUserPatt, ZOVIShape, ZOVIShape_ALLOPS, ZOVIUserPatt_OPS, "")

#endif
