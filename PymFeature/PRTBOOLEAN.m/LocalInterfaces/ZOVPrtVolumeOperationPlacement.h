#ifndef ZOVPrtVolumeOperationPlacement_h
#define ZOVPrtVolumeOperationPlacement_h
// Placement of a new volume operation (context 4) by its shape utilities, shared by the boolean
// and trim factories.
#include "ZOVSpecTypes.h"

// Places the operation for its first operand and context 4; then, when the tool is a body that is
// not hybrid or iShowAlways is set, shows the operation consuming the tool in the tree. false when
// the placement failed (no set took the operation, which has no father then): the caller places it
// itself.
bool ZOVPrtPlaceVolumeOperation(const ZOVISpecObject_var& iOperation, const ZOVISpecObject_var& iFirst,
                                const ZOVISpecObject_var& iTool, bool iShowAlways);

#endif
