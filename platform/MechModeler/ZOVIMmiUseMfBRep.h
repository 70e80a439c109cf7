#ifndef ZOVIMmiUseMfBRep_h
#define ZOVIMmiUseMfBRep_h
// A B-rep selection (a face, edge or vertex reference of a feature's result) as the mechanical
// modeler hands it to its users; query it for the B-rep interfaces for more.
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIMmiUseMfBRep, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
