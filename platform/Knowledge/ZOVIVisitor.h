#ifndef ZOVIVisitor_h
#define ZOVIVisitor_h
// A visitor of the knowledge objects a publisher shows (ZOVIParmPublisher::VisitChildren).
#include "ZOVInterface.h"

#define ZOVIVisitor_OPS(X)                                                                         \
  /* One object presented; a failure stops the visit. */                                         \
  X(HRESULT, Visit, (ZOVBaseUnknown * iObject), (iObject))
#define ZOVIVisitor_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVisitor_OPS(X)
ZOVDeclareInterface(ZOVIVisitor, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVisitor_OPS, "")

#endif
