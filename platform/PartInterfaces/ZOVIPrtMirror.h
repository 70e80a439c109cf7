#ifndef ZOVIPrtMirror_h
#define ZOVIPrtMirror_h
// A mirror's generating tool: the copies of its list that a mirror with design intent rebuilds.
#include "ZOVSpecTypes.h"

#define ZOVIPrtMirror_OPS(X)                                                                      \
  /* A new tool holding copies of the list (with the sketches its features use from outside);   \
     E_FAIL, nothing changed, for an empty list or copies that cannot be made. */                \
  X(HRESULT, SetListInput, (const ZOVListValZOVISpecObject_var& iList), (iList))                  \
  /* The mirror no longer holds a tool. */                                                       \
  X(HRESULT, RemoveGenerTool, (), ())                                                             \
  /* Brings the mirror up to date through its tool: 0, or 1 for a deactivated mirror; a failure   \
     is set on the mirror and thrown. Nothing is done (0) without tool. */                       \
  X(int, BuildGenerTool, (), ())
#define ZOVIPrtMirror_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtMirror_OPS(X)
ZOVDeclareInterface(ZOVIPrtMirror, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtMirror_OPS, "")

#endif
