#ifndef ZOVIPrtSolidCombine_h
#define ZOVIPrtSolidCombine_h
// What a solid combine's two components are: the element defining each direction, whether a
// direction is its profile's normal or lies in its sketch's plane, whether a profile is a surface,
// whether the two directions are equal; and the edits of directions.
#include "ZOVISpecObject.h"

#define ZOVIPrtSolidCombine_OPS(X)                                                      \
  X(ZOVISpecObject_var, GetFirstDirectionElement, (), ())                               \
  X(ZOVISpecObject_var, GetSecondDirectionElement, (), ())                              \
  X(int, IsFirstDirectionNormalToProfile, (), ())                                       \
  X(int, IsSecondDirectionNormalToProfile, (), ())                                      \
  X(void, ReverseFirstDirection, (), ())                                                \
  X(void, ReverseSecondDirection, (), ())                                               \
  X(int, IsFirstProfileASurface, (), ())                                                \
  X(int, IsSecondProfileASurface, (), ())                                               \
  X(ZOVISpecObject_var, GetFirstProfileElement, (), ())                                 \
  X(ZOVISpecObject_var, GetSecondProfileElement, (), ())                                \
  X(void, SetFirstDirectionNormalToProfile, (), ())                                     \
  X(void, SetSecondDirectionNormalToProfile, (), ())                                    \
  X(bool, AreComponentDirectionsEqual, (), ())                                          \
  X(int, IsComponentElement, (const ZOVISpecObject_var& iElement, int iComponent),      \
    (iElement, iComponent))                                                             \
  X(int, IsFirstDirectionInProfilePlane, (), ())                                        \
  X(int, IsSecondDirectionInProfilePlane, (), ())
#define ZOVIPrtSolidCombine_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSolidCombine_OPS(X)
ZOVDeclareInterface(ZOVIPrtSolidCombine, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSolidCombine_OPS, "")

#endif
