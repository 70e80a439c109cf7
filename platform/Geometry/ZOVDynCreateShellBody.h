#ifndef ZOVDynCreateShellBody_h
#define ZOVDynCreateShellBody_h
// A shell body of faces in a geometry factory: the faces themselves (same cells, same tags), those
// that share edges in one shell, no journal (the skin operator). Null without factory or face, or
// when the faces make no body; the caller holds one reference.
#include "ZOVBody.h"

class ZOVGeoFactory;

ZOV_EXPORT ZOVBody* ZOVDynCreateShellBody(ZOVGeoFactory* iFactory, const ZOVListPtrZOVCell& iFaces);

#endif
