#ifndef ZOVMfIntersectionEdgeServices_h
#define ZOVMfIntersectionEdgeServices_h
// Intersection edges (ZOVIMfIntersectionEdge.h): made over two lists of features, resolved in the
// result of a feature as the edges between a face named after a first operand and a face named
// after a second one (a face is named after the feature whose report created it, whatever later
// features modified it).
#include "ZOVIMfIntersectionEdge.h"

// A new intersection edge in the container of the first operand; empty without operands of both kinds.
ZOV_EXPORT ZOVISpecObject_var CreateIntersectionEdge(const ZOVListValZOVISpecObject_var& iFirst,
                                                     const ZOVListValZOVISpecObject_var& iSecond);
// Resolution mode, an integer kept with the edge (1 unless set); E_FAIL for no intersection edge.
ZOV_EXPORT HRESULT SetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int iMode);
ZOV_EXPORT HRESULT GetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int& oMode);

#endif
