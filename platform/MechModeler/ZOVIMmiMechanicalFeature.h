#ifndef ZOVIMmiMechanicalFeature_h
#define ZOVIMmiMechanicalFeature_h
// Mechanical feature navigation: its part, its mechanical father (the body or set holding it).
#include "ZOVSpecTypes.h"

class ZOVIMmiMechanicalFeature;
typedef ZOVVar<ZOVIMmiMechanicalFeature> ZOVIMmiMechanicalFeature_var;

#define ZOVIMmiMechanicalFeature_OPS(X)                                                          \
  X(ZOVISpecObject_var, GetMechanicalPart, (), ())                                               \
  X(ZOVISpecObject_var, GetMechanicalFather, (), ())                                             \
  /* Moves the feature at the end of the new father's children (a body, a set or the part). */   \
  X(HRESULT, ChangeMechanicalFather, (const ZOVIMmiMechanicalFeature_var& iNewFather), (iNewFather)) \
  X(ZOVIContainer_var, GetPrtContainer, (), ())
#define ZOVIMmiMechanicalFeature_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiMechanicalFeature_OPS(X)
ZOVDeclareInterface(ZOVIMmiMechanicalFeature, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiMechanicalFeature_OPS, "")

#endif
