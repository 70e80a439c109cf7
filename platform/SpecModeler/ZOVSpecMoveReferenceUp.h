#ifndef ZOVSpecMoveReferenceUp_h
#define ZOVSpecMoveReferenceUp_h
// Moves the reference of a copy (ZOVISpecObject::GetReference) up its chain of references.
#include "ZOVSpecTypes.h"
#include "ZOVTypes.h"

// The object's reference becomes, iLevels times, its reference's own reference (a copy of an
// original becomes a standalone object); with iAggregated set, the same for the objects aggregated
// under it, at every depth. E_FAIL for a null object or one that is no spec object of this modeler,
// E_INVALIDARG for a negative number of levels.
ZOV_EXPORT HRESULT ZOVSpecMoveReferenceUp(ZOVISpecObject* iObject, int iLevels, int iAggregated);

#endif
