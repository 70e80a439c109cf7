#ifndef ZOVPolyhedralServices_h
#define ZOVPolyhedralServices_h
// Polyhedral bodies and their exact twins. A polyhedral body is one the tessellation made: planar
// triangles sewn together. No exact twin is kept for it.
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVRoxJournalList;

// 1 for a body made by ZOVCreatePolyhedralCopy (or on the same shape), else 0.
ZOV_EXPORT int IsAPolyhedralBody(const ZOVBody* iBody);

// A polyhedral copy of a body, in the factory: its faces meshed within the chordal deflection and
// the angular deflection (degrees), each triangle a planar face, the faces sharing their corners and
// sides (corners within the factory's distance tolerance are one); a closed
// shell becomes a solid. Null for an empty body, a body without faces, bad deflections or a
// failed mesh.
ZOV_EXPORT ZOVBody* ZOVCreatePolyhedralCopy(ZOVGeoFactory* iFactory, const ZOVBody* iBody, double iDeflection,
                                            double iAngleDeg);

// The twin of a feature's result (its body in the other representation) and the journal relating
// the two: none exists, oTwin and oJournal are cleared and the result is E_FAIL.
ZOV_EXPORT HRESULT CreateOrRetrieveTwinComponent(ZOVBaseUnknown* iFeature, ZOVBody_var& oTwin,
                                                 ZOVRoxJournalList*& oJournal);

#endif
