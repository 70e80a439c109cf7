#ifndef ZOVIGeometricalElement_h
#define ZOVIGeometricalElement_h
// A geometrical element of the mechanical modeler: its result body and geometry, its scope in the
// naming graph and the B-rep features that reference its result.
#include "ZOVLists.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

// A scope of the naming graph (opaque).
class ZOVBrpScope;

typedef ZOVListVal<ZOVMathPoint> ZOVListValZOVMathPoint;
typedef ZOVListVal<ZOVMathDirection> ZOVListValZOVMathDirection;

#define ZOVIGeometricalElement_OPS(X)                                                              \
  /* The element's naming scope of a report type (0 result, 1 own shape), made when missing. */   \
  X(HRESULT, CreateScope, (int iReportType), (iReportType))                                        \
  /* That scope with a node for each cell of the body held (named now when it has no names). */    \
  X(HRESULT, CreateScopeAndNodes, (int iReportType), (iReportType))                                \
  X(HRESULT, DeleteScope, (), ())                                                                  \
  /* Highest dimension of the result body (3 solid ... 0 points), -1 without body. */              \
  X(int, GetGeometricalType, (), ())                                                               \
  /* The first body of the element's result, or null. */                                          \
  X(ZOVBaseUnknown_var, GetBodyResult, (), ())                                                     \
  /* The spec object holding the result body (the result-out, or the element), or null. */         \
  X(ZOVISpecObject_var, GetGeometryResult, (), ())                                                 \
  /* Points and directions characterising the result (appended); the count added. */               \
  X(int, GetCharacteristicPoints, (ZOVListValZOVMathPoint & ioPoints), (ioPoints))                 \
  X(int, GetCharacteristicDirections, (ZOVListValZOVMathDirection & ioDirections), (ioDirections)) \
  /* The element's result becomes a copy of (the very body of) another element's result. */         \
  X(HRESULT, CopyBodyResultOf, (ZOVBaseUnknown * iElement), (iElement))                            \
  X(HRESULT, CopyGeometryResultOf, (ZOVBaseUnknown * iElement), (iElement))                        \
  /* The element's scope in its naming graph (borrowed), or null. */                               \
  X(ZOVBrpScope*, GetScope, (), ())                                                                \
  X(HRESULT, SetScope, (ZOVBrpScope * iScope), (iScope))                                           \
  /* B-rep features answering the named interface (null: ZOVIMfBRep) that reference the element's  \
     result: a new list that the caller deletes. */                                                \
  X(ZOVListValZOVISpecObject_var*, GetBRepFeatures, (const char* iInterfaceName), (iInterfaceName))
#define ZOVIGeometricalElement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIGeometricalElement_OPS(X)
ZOVDeclareInterface(ZOVIGeometricalElement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIGeometricalElement_OPS, "")

#endif
