#ifndef ZOVIMfWireFvertex_h
#define ZOVIMfWireFvertex_h
// A vertex reference on a wire (a vertex bounding edges of no face). Its B-rep status
// (ZOVIMfBRep::GetStatus) is a ZOVMfBRepStatus: MfBRepValid (0) while the reference resolves.
#include "ZOVIMfBRep.h"

ZOVDeclareInterface(ZOVIMfWireFvertex, ZOVIMfFvertex, ZOVIMfFvertex_ALLOPS, ZOV_NO_OPS, "")

#endif
