#ifndef ZOVMfGeometricalElement_h
#define ZOVMfGeometricalElement_h
// The host base of geometrical elements and their graph services (declared with the mechanical
// feature bases).
#include "ZOVMfMechanicalFeature.h"

#endif
