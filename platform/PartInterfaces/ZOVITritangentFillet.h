#ifndef ZOVITritangentFillet_h
#define ZOVITritangentFillet_h
// A tritangent fillet: a round tangent to two supports that replaces a third face. None of the
// operations builds.
#include "ZOVIFillet.h"
#include "ZOVIMfBRep.h"

#define ZOVITritangentFillet_OPS(X)                                                                  \
  /* A face designating one of the current three is refused ("PrtFilletInp12"); an empty one unsets  \
     it. Given as a B-rep feature or as a B-rep selection. */                                        \
  X(void, SetFace1Feature, (const ZOVIMfBRepFeature_var& iFace), (iFace))                            \
  X(void, SetFace1, (const ZOVIMfBRep_var& iFace), (iFace))                                          \
  X(void, SetFace2Feature, (const ZOVIMfBRepFeature_var& iFace), (iFace))                            \
  X(void, SetFace2, (const ZOVIMfBRep_var& iFace), (iFace))                                          \
  X(void, SetRemoveFaceFeature, (const ZOVIMfBRepFeature_var& iFace), (iFace))                       \
  X(void, SetRemoveFace, (const ZOVIMfBRep_var& iFace), (iFace))                                     \
  X(ZOVIMfBRepFeature_var, GetFace1Feature, (), ())                                                  \
  X(ZOVIMfBRep_var, GetFace1, (), ())                                                                \
  X(ZOVIMfBRepFeature_var, GetFace2Feature, (), ())                                                  \
  X(ZOVIMfBRep_var, GetFace2, (), ())                                                                \
  X(ZOVIMfBRepFeature_var, GetRemoveFaceFeature, (), ())                                             \
  X(ZOVIMfBRep_var, GetRemoveFace, (), ())                                                           \
  /* The three supports (face references; any may be empty). */                                      \
  X(HRESULT, GetSupports, (ZOVISpecObject_var & oFirst, ZOVISpecObject_var & oSecond, ZOVISpecObject_var & oThird), \
    (oFirst, oSecond, oThird))
#define ZOVITritangentFillet_ALLOPS(X) ZOVIFillet_ALLOPS(X) ZOVITritangentFillet_OPS(X)
ZOVDeclareInterface(ZOVITritangentFillet, ZOVIFillet, ZOVIFillet_ALLOPS, ZOVITritangentFillet_OPS, "")

#endif
