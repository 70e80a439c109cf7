#ifndef ZOVIZarnCustomNaming_h
#define ZOVIZarnCustomNaming_h
// Custom naming of a feature by the knowledge engine: whether its name follows a functional rule,
// and what the rule gives.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIZarnCustomNaming_OPS(X)                              \
  /* The feature is named by a functional rule. */               \
  X(int, IsNamedByRule, (), ())                                  \
  X(int, IsNameEditable, (), ())                                 \
  X(int, IsNameLocked, (), ())                                   \
  X(ZOVUnicodeString, GetRuleName, (), ())                       \
  X(ZOVBaseUnknown_var, GetRuleContext, (), ())
#define ZOVIZarnCustomNaming_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIZarnCustomNaming_OPS(X)
ZOVDeclareInterface(ZOVIZarnCustomNaming, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIZarnCustomNaming_OPS, "")

#endif
