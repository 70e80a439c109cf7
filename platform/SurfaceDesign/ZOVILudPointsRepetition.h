#ifndef ZOVILudPointsRepetition_h
#define ZOVILudPointsRepetition_h
// A points repetition of the surface-design library ("LudPointsRepetition"): points it generates
// along a curve. Its body (listed by the class name "ZOVBody") holds one vertex per point; each
// generated point is a point reference (ZOVILudDirection, kind 0) at that vertex.
// Kinds: 0 points along a curve (its points listed by selector 4); 1 points and planes (its
// points listed by selector 1). This platform makes kind 0.
#include "ZOVSpecTypes.h"

#define ZOVILudPointsRepetition_OPS(X)                                                         \
  X(HRESULT, GetRepetitionKind, (int& oKind), (oKind))                                         \
  /* Appends the generated features the selector names (none for another selector); E_FAIL  \
     when the repetition holds none. */                                                        \
  X(HRESULT, GetGeneratedFeatures, (int iSelector, ZOVListValZOVISpecObject_var& ioFeatures), \
    (iSelector, ioFeatures))
#define ZOVILudPointsRepetition_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPointsRepetition_OPS(X)
ZOVDeclareInterface(ZOVILudPointsRepetition, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPointsRepetition_OPS, "")

#endif
