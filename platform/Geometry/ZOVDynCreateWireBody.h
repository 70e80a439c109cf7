#ifndef ZOVDynCreateWireBody_h
#define ZOVDynCreateWireBody_h
// A wire body of edges in a geometry factory: the edges themselves (same cells, same tags), those
// that share a vertex in one wire, the others each in a wire of its own, no journal (the edge-body
// operator). Null without factory or edge; the caller holds one reference.
#include "ZOVBody.h"

class ZOVGeoFactory;

ZOV_EXPORT ZOVBody* ZOVDynCreateWireBody(ZOVGeoFactory* iFactory, const ZOVListPtrZOVCell& iEdges);

#endif
