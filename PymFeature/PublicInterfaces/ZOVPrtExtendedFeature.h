#ifndef ZOVPrtExtendedFeature_h
#define ZOVPrtExtendedFeature_h
// The feature a feature extension extends (through ZOVIOsmExtension); null when the object is no
// extension or extends nothing.
#include "ZOVISpecObject.h"

ZOV_EXPORT ZOVISpecObject_var ZOVPrtGetExtendedFeature(ZOVBaseUnknown* iExtension);

#endif
