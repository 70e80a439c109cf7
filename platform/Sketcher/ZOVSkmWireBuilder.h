#ifndef ZOVSkmWireBuilder_h
#define ZOVSkmWireBuilder_h
// Platform-private: the wire body of a sketch's topology, in 3D.
#include "ZOVGeoFactory.h"
#include "ZOVSkmModel.h"

// A new body of the factory (held by it, no reference added for the caller): one wire per curve
// domain (its curves in chain order, with one vertex per merged end, so a closed chain is closed
// exactly), one vertex per point domain. Null with oFaultKey set when the modeller refuses an edge.
// oOrigins gets, for every edge and vertex of the body, its persistent tag and the position of the
// element it comes from (the curve of an edge; the point element at a curve end, the full circle,
// or the isolated point of a vertex).
ZOVBody* ZOVSkmBuildBody(ZOVGeoFactory* iFactory, const ZOVSkmSketchData& iData, const ZOVSkmTopology& iTopology,
                         std::string& oFaultKey, std::string& oFaultElement,
                         std::vector<std::pair<unsigned int, int>>& oOrigins);

#endif
