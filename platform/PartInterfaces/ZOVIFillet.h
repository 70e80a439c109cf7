#ifndef ZOVIFillet_h
#define ZOVIFillet_h
// Every fillet feature (edge, face-face, tritangent): the build head, then what all fillets share.
#include "ZOVIShape.h"

#define ZOVIFillet_OPS(X)                                                                              \
  /* Relimitation of the fillet's boundaries, 0 to 5 (default 1); other values are ignored. */         \
  X(void, SetBoundariesRelimitationMode, (int iMode), (iMode))                                         \
  X(int, GetBoundariesRelimitationMode, (), ())                                                        \
  /* Transitional corner mode, 0 to 3 (default 1, also for a fillet without the attribute); other      \
     values are ignored. */                                                                            \
  X(void, SetTransitionalCornerMode, (int iMode), (iMode))                                             \
  X(int, GetTransitionalCornerMode, (), ())                                                            \
  /* Trim-support mode, 0 or 1 (default 1); E_FAIL for another value, which is not written. */        \
  X(HRESULT, SetTrimSupportMode, (int iMode), (iMode))                                                 \
  X(HRESULT, GetTrimSupportMode, (int& oMode), (oMode))                                                \
  /* A new list of the limiting elements (the caller deletes it). */                                   \
  X(ZOVListValZOVISpecObject_var*, GetLimitingElements, (), ())                                        \
  X(void, AddLimitingElement, (ZOVISpecObject_var iElement), (iElement))                               \
  /* Removes the limiting element at a position (1-based); nothing outside the list. */                \
  X(void, RemoveLimitingElement, (int iPosition), (iPosition))                                         \
  /* Orientations of the limiting elements, one per position (0 unless set): 0 keeps the fillet on the \
     side of the element's normal, 1 on the other side. A new list the caller deletes. */              \
  X(ZOVRawCollint*, GetOrientations, (), ())                                                           \
  /* Orientations alone: appended, or removed at a position (1-based) without their element. */        \
  X(void, AddOrientation, (int iOrientation), (iOrientation))                                          \
  X(void, RemoveOrientation, (int iPosition), (iPosition))                                             \
  X(void, SetLimitingElementOrientation, (int iPosition, int iOrientation), (iPosition, iOrientation))  \
  /* The fillet workshop (5: made by a functional fillet, its father, which receives its errors); both \
     answer S_OK. */                                                                                   \
  X(HRESULT, SetFilletWorkShop, (int iWorkShop), (iWorkShop))                                          \
  X(HRESULT, GetFilletWorkShop, (int& oWorkShop), (oWorkShop))
#define ZOVIFillet_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIFillet_OPS(X)
ZOVDeclareInterface(ZOVIFillet, ZOVIShape, ZOVIShape_ALLOPS, ZOVIFillet_OPS, "")

#endif
