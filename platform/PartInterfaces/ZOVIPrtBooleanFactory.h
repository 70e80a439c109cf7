#ifndef ZOVIPrtBooleanFactory_h
#define ZOVIPrtBooleanFactory_h
// Creation of the boolean operations between bodies (add, remove, intersect, assemble) in the part's
// feature container, and their start-ups. Each creation takes the first operand (the shape it
// modifies), the second operand (the tool body), and a context (0 in a body, 4 between volumes, -1
// as 0) or an aggregation flag (1: the tool body may become a child of the operation); null when
// nothing was made.
#include "ZOVSpecTypes.h"

#define ZOVIPrtBooleanFactory_OPS(X)                                                                          \
  X(ZOVISpecObject_var, CreateAdd, (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, int iContext),       \
    (iFirst, iSecond, iContext))                                                                               \
  X(ZOVISpecObject_var, CreateAdd, (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), \
    (iFirst, iSecond, iAggregate))                                                                             \
  X(ZOVISpecObject_var, CreateRemove, (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, int iContext),    \
    (iFirst, iSecond, iContext))                                                                               \
  X(ZOVISpecObject_var, CreateRemove, (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), \
    (iFirst, iSecond, iAggregate))                                                                             \
  X(ZOVISpecObject_var, CreateIntersect, (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, int iContext), \
    (iFirst, iSecond, iContext))                                                                               \
  X(ZOVISpecObject_var, CreateIntersect,                                                                      \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), (iFirst, iSecond, iAggregate)) \
  X(ZOVISpecObject_var, CreateAssembleOperation,                                                              \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, int iContext), (iFirst, iSecond, iContext))         \
  X(ZOVISpecObject_var, CreateAssembleOperation,                                                              \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), (iFirst, iSecond, iAggregate)) \
  X(ZOVISpecObject_var, GetBooleanOperationStartUp, (const ZOVBaseUnknown_var& iContainer), (iContainer))       \
  X(ZOVISpecObject_var, GetAddStartUp, (const ZOVBaseUnknown_var& iContainer), (iContainer))                    \
  X(ZOVISpecObject_var, GetRemoveStartUp, (const ZOVBaseUnknown_var& iContainer), (iContainer))                 \
  X(ZOVISpecObject_var, GetIntersectStartUp, (const ZOVBaseUnknown_var& iContainer), (iContainer))              \
  X(ZOVISpecObject_var, GetAssembleStartUp, (const ZOVBaseUnknown_var& iContainer), (iContainer))               \
  X(ZOVISpecObject_var, CreateVolumeAdd,                                                                      \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), (iFirst, iSecond, iAggregate)) \
  X(ZOVISpecObject_var, CreateVolumeRemove,                                                                   \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), (iFirst, iSecond, iAggregate)) \
  X(ZOVISpecObject_var, CreateVolumeIntersect,                                                                \
    (ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, unsigned char iAggregate), (iFirst, iSecond, iAggregate))
#define ZOVIPrtBooleanFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtBooleanFactory_OPS(X)
ZOVDeclareInterface(ZOVIPrtBooleanFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtBooleanFactory_OPS, "")

#endif
