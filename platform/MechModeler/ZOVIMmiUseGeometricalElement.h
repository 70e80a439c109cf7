#ifndef ZOVIMmiUseGeometricalElement_h
#define ZOVIMmiUseGeometricalElement_h
// A geometrical element as the mechanical modeler hands it to its users: its result body, the
// points and directions of its geometry and the B-rep selections that reference it.
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVSpecTypes.h"

#define ZOVIMmiUseGeometricalElement_OPS(X)                                                  \
  /* The first body of the element's result, or null. */                                    \
  X(ZOVBaseUnknown_var, GetBodyResult, (), ())                                               \
  /* Characteristic points and directions of the result (appended); the count added. */      \
  X(int, GetGeomCharacteristicPoints, (ZOVListValZOVMathPoint & ioPoints), (ioPoints))       \
  X(int, GetGeomCharacteristicDirections, (ZOVListValZOVMathDirection & ioDirections), (ioDirections)) \
  /* B-rep selections referencing the element's result (appended). */                       \
  X(HRESULT, GetBRepFeatures, (ZOVListValZOVIMmiUseMfBRep_var & ioBReps), (ioBReps))
#define ZOVIMmiUseGeometricalElement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiUseGeometricalElement_OPS(X)
ZOVDeclareInterface(ZOVIMmiUseGeometricalElement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMmiUseGeometricalElement_OPS, "")

#endif
