#ifndef ZOVIFunctionalSpecification_h
#define ZOVIFunctionalSpecification_h
// A functional specification: a set whose bodies describe functions of the part (what it must
// hold or leave free) rather than its shape. Answered by the "FunctionalSpecification" start-up.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIFunctionalSpecification_OPS(X)                                                          \
  /* The bodies and sets it holds, appended in order. */                                           \
  X(HRESULT, ListSpecifiedTools, (ZOVListValZOVISpecObject_var & ioTools), (ioTools))
#define ZOVIFunctionalSpecification_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIFunctionalSpecification_OPS(X)
ZOVDeclareInterface(ZOVIFunctionalSpecification, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIFunctionalSpecification_OPS, "")

#endif
