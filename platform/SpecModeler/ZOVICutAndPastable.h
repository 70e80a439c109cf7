#ifndef ZOVICutAndPastable_h
#define ZOVICutAndPastable_h
// Cut, copy and delete of a container's objects: the boundary of a selection (what goes with it)
// and the removal of a boundary. Answered by feature containers ("ZOVFeatCont").
#include "ZOVSpecTypes.h"

// A clipboard format (opaque; null: the container's own).
class ZOVFormat;

#define ZOVICutAndPastable_OPS(X)                                                                   \
  /* Completes the list with the boundary of its objects: each spec object of this container once   \
     (objects already in iAlready, of another container or no spec object are dropped); the         \
     objects aggregated under one go with it. 1 when the boundary holds an object, else 0. */       \
  X(int, BoundaryExtract,                                                                          \
    (ZOVListValZOVBaseUnknown_var & ioObjects, const ZOVListValZOVBaseUnknown_var* iAlready,       \
     const ZOVFormat* iFormat),                                                                    \
    (ioObjects, iAlready, iFormat))                                                                \
  /* Removes the objects of the list (each through its life cycle, with what it aggregates); the   \
     list is emptied. 1 when every object was removed, else 0. */                                   \
  X(int, Remove, (ZOVListValZOVBaseUnknown_var & ioObjects, const ZOVFormat* iFormat), (ioObjects, iFormat))
#define ZOVICutAndPastable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVICutAndPastable_OPS(X)
ZOVDeclareInterface(ZOVICutAndPastable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVICutAndPastable_OPS, "")

#endif
