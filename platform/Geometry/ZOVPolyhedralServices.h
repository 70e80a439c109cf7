#ifndef ZOVPolyhedralServices_h
#define ZOVPolyhedralServices_h
// Polyhedral bodies and their exact twins. The modeller makes exact bodies only: no body is
// polyhedral and no twin exists.
#include "ZOVTopology.h"

class ZOVRoxJournalList;

// 1 for a polyhedral body: always 0.
ZOV_EXPORT int IsAPolyhedralBody(const ZOVBody* iBody);

// The twin of a feature's result (its body in the other representation) and the journal relating
// the two: none exists, oTwin and oJournal are cleared and the result is E_FAIL.
ZOV_EXPORT HRESULT CreateOrRetrieveTwinComponent(ZOVBaseUnknown* iFeature, ZOVBody_var& oTwin,
                                                 ZOVRoxJournalList*& oJournal);

#endif
