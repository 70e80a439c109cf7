#ifndef ZOVIMfBorderFvertex_h
#define ZOVIMfBorderFvertex_h
// A vertex reference on the free border of a surface (a vertex bounding edges of one face only). Its
// B-rep status (ZOVIMfBRep::GetStatus) is a ZOVMfBRepStatus: MfBRepValid (0) while the reference
// resolves, another code when it no longer does.
#include "ZOVIMfBRep.h"

ZOVDeclareInterface(ZOVIMfBorderFvertex, ZOVIMfFvertex, ZOVIMfFvertex_ALLOPS, ZOV_NO_OPS, "")

#endif
