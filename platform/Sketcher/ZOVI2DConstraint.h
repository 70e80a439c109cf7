#ifndef ZOVI2DConstraint_h
#define ZOVI2DConstraint_h
// A geometric constraint of a sketch: its elements (2D elements or 3D references), its type and two
// options, as given to ZOVI2DWFFactory::CreateConstraint. Constraints are recorded with the sketch
// (its references are inputs of the sketch); the sketcher solves none of them.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DConstraint_OPS(X)                                                                    \
  /* Appends the constrained elements, in order. */                                               \
  X(HRESULT, GetConstrainedElements, (ZOVListValZOVISpecObject_var & ioElements), (ioElements))    \
  X(int, GetConstraintType, (), ())                                                                \
  X(HRESULT, GetOptions, (int& oFirst, int& oSecond), (oFirst, oSecond))                           \
  /* 0: recorded, not satisfied by the sketcher. */                                               \
  X(int, IsSolved, (), ())
#define ZOVI2DConstraint_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DConstraint_OPS(X)
ZOVDeclareInterface(ZOVI2DConstraint, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DConstraint_OPS, "")

#endif
