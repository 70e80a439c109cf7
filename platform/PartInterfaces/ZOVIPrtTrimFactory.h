#ifndef ZOVIPrtTrimFactory_h
#define ZOVIPrtTrimFactory_h
// Creation of the trim between two bodies in the part's feature container: the first operand (the
// shape trimmed), the second (the tool body) and the initial face selections (each list may be
// null): faces to remove, to keep, to remove by adjacent faces with those adjacent faces, to keep
// by adjacent faces with those adjacent faces. Null when nothing was made.
#include "ZOVSpecTypes.h"

#define ZOVIPrtTrimFactory_OPS(X)                                                                       \
  X(ZOVISpecObject_var, CreateTrim,                                                                     \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, ZOVListValZOVISpecObject_var* iRemove,       \
     ZOVListValZOVISpecObject_var* iKeep, ZOVListValZOVISpecObject_var* iRemoveByAdjacent,               \
     ZOVListValZOVISpecObject_var* iAdjacentForRemove, ZOVListValZOVISpecObject_var* iKeepByAdjacent,    \
     ZOVListValZOVISpecObject_var* iAdjacentForKeep),                                                    \
    (iFirst, iSecond, iRemove, iKeep, iRemoveByAdjacent, iAdjacentForRemove, iKeepByAdjacent, iAdjacentForKeep)) \
  X(ZOVISpecObject_var, GetTrimStartUp, (const ZOVBaseUnknown_var& iContainer), (iContainer))
#define ZOVIPrtTrimFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTrimFactory_OPS(X)
ZOVDeclareInterface(ZOVIPrtTrimFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtTrimFactory_OPS, "")

#endif
