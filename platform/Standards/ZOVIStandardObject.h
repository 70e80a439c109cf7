#ifndef ZOVIStandardObject_h
#define ZOVIStandardObject_h
// An object of a loaded standard: the standard itself (named by its key, "<type>:<name>") or one of
// its elements, named by its parent's name, "." and the element's own name (so a table of sizes of
// the standard "SimpleHole:MetricTapped" is "SimpleHole:MetricTapped.Values"). The names are the keys
// under which ZOVIStandardValue reads the objects' values.
#include "ZOVInterface.h"
#include "ZOVUnicodeString.h"

class ZOVIStandardObject;
typedef ZOVVar<ZOVIStandardObject> ZOVIStandardObject_var;

#define ZOVIStandardObject_OPS(X)                                                                 \
  X(ZOVUnicodeString, GetName, (), ())                                                           \
  X(int, GetNbChildren, (), ())                                                                  \
  /* The child at a position from 1 (null outside). */                                           \
  X(ZOVIStandardObject_var, GetChild, (int iPosition), (iPosition))
#define ZOVIStandardObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIStandardObject_OPS(X)
ZOVDeclareInterface(ZOVIStandardObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIStandardObject_OPS, "")

#endif
