#ifndef ZOVI2DGeomReport_h
#define ZOVI2DGeomReport_h
// Naming report of a sketch element: identifiers that a new element takes over from the element it
// replaces, so that names built on them survive the replacement.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DGeomReport_OPS(X)                                                                    \
  /* Appends the identifiers; E_FAIL when the element carries no report. */                      \
  X(HRESULT, GetReport, (ZOVRawCollint & ioIdentifiers), (ioIdentifiers))                          \
  /* Replaces the identifiers (an empty list removes the report). */                              \
  X(HRESULT, SetReport, (const ZOVRawCollint& iIdentifiers), (iIdentifiers))                       \
  X(int, HasReport, (), ())
#define ZOVI2DGeomReport_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DGeomReport_OPS(X)
ZOVDeclareInterface(ZOVI2DGeomReport, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DGeomReport_OPS, "")

#endif
