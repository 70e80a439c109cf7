#ifndef ZOVIFaceFillet_h
#define ZOVIFaceFillet_h
// A face-face fillet: a round between two supports (a face or a set of faces each), at a radius or
// held by a curve along a spine. None of the operations builds.
#include "ZOVIFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIVogParm.h"

#define ZOVIFaceFillet_OPS(X)                                                                          \
  /* Values above 0 are stored in the radius parameter; others change nothing. */                      \
  X(void, SetRadiusValue, (double iRadius), (iRadius))                                                 \
  /* A support designating one of the current supports is refused ("PrtFilletInp12"); an empty one    \
     unsets it. Given as a B-rep feature or as a B-rep selection. */                                   \
  X(void, SetFace1Feature, (const ZOVIMfBRepFeature_var& iFace), (iFace))                              \
  X(void, SetFace1, (const ZOVIMfBRep_var& iFace), (iFace))                                            \
  X(void, SetFace2Feature, (const ZOVIMfBRepFeature_var& iFace), (iFace))                              \
  X(void, SetFace2, (const ZOVIMfBRep_var& iFace), (iFace))                                            \
  /* 0.0 without radius parameter. */                                                                  \
  X(double, GetRadiusValue, (), ())                                                                    \
  X(ZOVIVogParm_var, GetRadius, (), ())                                                                \
  X(ZOVIMfBRepFeature_var, GetFace1Feature, (), ())                                                    \
  X(ZOVIMfBRep_var, GetFace1, (), ())                                                                  \
  X(ZOVIMfBRepFeature_var, GetFace2Feature, (), ())                                                    \
  X(ZOVIMfBRep_var, GetFace2, (), ())                                                                  \
  /* A curve the round passes through and its spine; an empty one unsets it; E_FAIL on an error. */    \
  X(HRESULT, SetHoldCurve, (const ZOVISpecObject_var& iCurve), (iCurve))                               \
  X(HRESULT, GetHoldCurve, (ZOVISpecObject_var & oCurve), (oCurve))                                    \
  X(HRESULT, SetSpine, (const ZOVISpecObject_var& iSpine), (iSpine))                                   \
  X(HRESULT, GetSpine, (ZOVISpecObject_var & oSpine), (oSpine))                                        \
  /* The two supports (face references; either may be empty). */                                       \
  X(HRESULT, GetSupports, (ZOVISpecObject_var & oFirst, ZOVISpecObject_var & oSecond), (oFirst, oSecond))
#define ZOVIFaceFillet_ALLOPS(X) ZOVIFillet_ALLOPS(X) ZOVIFaceFillet_OPS(X)
ZOVDeclareInterface(ZOVIFaceFillet, ZOVIFillet, ZOVIFillet_ALLOPS, ZOVIFaceFillet_OPS, "")

#endif
