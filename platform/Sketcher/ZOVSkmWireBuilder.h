#ifndef ZOVSkmWireBuilder_h
#define ZOVSkmWireBuilder_h
// Platform-private: the wire body of a sketch's topology, in 3D.
#include "ZOVGeoFactory.h"
#include "ZOVSkmModel.h"

// A new body of the factory (held by it, no reference added for the caller): one wire per curve
// domain (its curves in chain order, with one vertex per merged end, so a closed chain is closed
// exactly), one vertex per point domain. Null with oFaultKey set when the modeller refuses an edge.
ZOVBody* ZOVSkmBuildBody(ZOVGeoFactory* iFactory, const ZOVSkmSketchData& iData, const ZOVSkmTopology& iTopology,
                         std::string& oFaultKey, std::string& oFaultElement);

#endif
