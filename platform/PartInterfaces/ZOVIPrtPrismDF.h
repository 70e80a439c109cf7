#ifndef ZOVIPrtPrismDF_h
#define ZOVIPrtPrismDF_h
// Faces and edges of a pad's or pocket's result for a draft and fillets applied over it, found
// through the names of the prism's procedural report and handed out as references (in the prism's
// context for faces, in the given context feature for edges). "Emptied" operations clear their out
// list first; the others append.
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtPrismDF_OPS(X)                                                                       \
  /* Emptied: the lateral faces swept from the cells of the profile's first element. */             \
  X(void, GetLateralFaces, (ZOVListValZOVISpecObject_var & oFaces), (oFaces))                        \
  /* Appended: the faces extruded from the given profile elements. */                               \
  X(void, GetFacesExtrudedFrom,                                                                     \
    (const ZOVListValZOVISpecObject_var& iInputs, int iUnused, ZOVListValZOVISpecObject_var& ioFaces), \
    (iInputs, iUnused, ioFaces))                                                                     \
  /* Emptied: edges between neighbouring lateral faces. */                                          \
  X(void, GetLateralEdges, (const ZOVISpecObject_var& iContext, ZOVListValZOVISpecObject_var& oEdges), \
    (iContext, oEdges))                                                                              \
  /* Appended: edges between the faces of consecutive inputs, contour by contour (iSizes: the      \
     number of inputs of each contour). */                                                          \
  X(void, GetLateralEdgesOfContours,                                                                \
    (const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iInputs,                \
     const ZOVRawCollint& iSizes, ZOVListValZOVISpecObject_var& ioEdges),                             \
    (iContext, iInputs, iSizes, ioEdges))                                                            \
  /* Emptied: the edges of the top face as they stand in the current result. */                     \
  X(void, GetTopEdges, (const ZOVISpecObject_var& iContext, ZOVListValZOVISpecObject_var& oEdges),   \
    (iContext, oEdges))                                                                              \
  /* Appended: the edges between the top face and the faces extruded from the inputs. */          \
  X(void, GetTopEdgesOfInputs,                                                                      \
    (const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iInputs,                \
     ZOVListValZOVISpecObject_var& ioEdges),                                                          \
    (iContext, iInputs, ioEdges))                                                                    \
  /* Appended: edges of the start limit's face that match edges of the given faces, each once. */   \
  X(void, GetLimitEdges,                                                                            \
    (const ZOVISpecObject_var& iContext, const ZOVListValZOVISpecObject_var& iFaces,                 \
     ZOVListValZOVISpecObject_var& ioEdges),                                                          \
    (iContext, iFaces, ioEdges))                                                                     \
  /* Emptied: one access per cell of the profile's first element, the lateral face swept from it. */ \
  X(void, GetLateralFaceBReps, (ZOVListValZOVBaseUnknown_var & oAccesses), (oAccesses))
#define ZOVIPrtPrismDF_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrismDF_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrismDF, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPrismDF_OPS, "")

#endif
