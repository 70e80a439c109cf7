#ifndef ZOVIMechanicalFeature_h
#define ZOVIMechanicalFeature_h
// Mechanical feature: fathers, part, family and specifications.
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalFeature_OPS(X)                                                               \
  X(ZOVISpecObject_var, GetMechanicalFather, (), ())                                               \
  X(ZOVISpecObject_var, GetPart, (), ())                                                           \
  X(HRESULT, ChangeMechanicalFather, (ZOVISpecObject * iNewFather), (iNewFather))                  \
  /* Objects the feature is made of: its aggregated children (appended). */                        \
  X(HRESULT, GetFamily, (ZOVListValZOVISpecObject_var & ioFamily), (ioFamily))                      \
  /* Input objects (non-output object attributes) split into those aggregated under the feature    \
     (internal) and the others (external); both appended. */                                       \
  X(HRESULT, GetExternalSpecifications, (ZOVListValZOVISpecObject_var & ioInternal,                 \
                                         ZOVListValZOVISpecObject_var & ioExternal), (ioInternal, ioExternal)) \
  /* The features it is made from (ZOVIParentChildrenList), each once (appended). */               \
  X(HRESULT, GetParents, (ZOVListValZOVISpecObject_var & ioParents), (ioParents))                  \
  /* Its fathers in the tree, nearest first (its body or set, the sets holding that, ..., the       \
     part), appended. */                                                                           \
  X(HRESULT, ListMechanicalFathers, (ZOVListValZOVISpecObject_var & ioFathers), (ioFathers))      \
  /* The object before it among its father's children; null for the first or without father. */   \
  X(ZOVISpecObject_var, GetPrevious, (), ())                                                     \
  /* The object after it among its father's children; null for the last or without father. */     \
  X(ZOVISpecObject_var, GetNext, (), ())                                                         \
  /* Brought up to date as by its update (its inputs first), unless it is one of iHeldBack (0, left \
     as it is): the update's status. A build error is thrown. */                                   \
  X(int, UpdateFeature, (const ZOVListValZOVISpecObject_var& iHeldBack), (iHeldBack))
#define ZOVIMechanicalFeature_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalFeature_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalFeature, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalFeature_OPS, "")

#endif
