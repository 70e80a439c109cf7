#ifndef ZOVIPrtMirror_h
#define ZOVIPrtMirror_h
// A mirror as the pattern engine sees it (its pattern operations first), then its plane and list,
// and its generating tool: the copies of its list that a mirror with design intent rebuilds.
#include "ZOVIPrtPattern.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtMirror_OPS(X)                                                                      \
  X(void, SetSymPlane, (ZOVISpecObject_var iPlane), (iPlane))                                     \
  X(ZOVISpecObject_var, GetSymPlane, (), ())                                                      \
  X(ZOVListValZOVISpecObject_var*, GetListSpec, (), ())                                           \
  X(int, AddToListSpec, (ZOVISpecObject_var iFeature), (iFeature))                                \
  X(ZOVISpecObject_var, GetGenerTool, (), ())                                                     \
  /* The mirror's tool (made when it has none) takes copies of the list (with the sketches   \
     its features use from outside); E_FAIL for an empty list or copies that cannot be made. */ \
  X(HRESULT, SetListInput, (const ZOVListValZOVISpecObject_var& iList), (iList))                  \
  /* The mirror no longer holds a tool. */                                                       \
  X(HRESULT, RemoveGenerTool, (), ())                                                             \
  X(int, IsOldMirrorAsResult, (), ())                                                             \
  /* Brings the mirror up to date through its tool: 0, or 1 for a deactivated mirror; a failure   \
     is set on the mirror and thrown. Nothing is done (0) without tool. */                       \
  X(int, BuildGenerTool, (), ())
#define ZOVIPrtMirror_ALLOPS(X) ZOVIPrtPattern_ALLOPS(X) ZOVIPrtMirror_OPS(X)
ZOVDeclareInterface(ZOVIPrtMirror, ZOVIPrtPattern, ZOVIPrtPattern_ALLOPS, ZOVIPrtMirror_OPS, "")

#endif
