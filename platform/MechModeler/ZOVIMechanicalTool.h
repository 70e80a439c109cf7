#ifndef ZOVIMechanicalTool_h
#define ZOVIMechanicalTool_h
// A body or geometrical set: ordered features, polarity, insertion position.
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalTool_OPS(X)                                                                 \
  /* PrtAdd or PrtRemove for bodies, None for sets. */                                            \
  X(ZOVUnicodeString, GetPolarity, (), ())                                                        \
  X(HRESULT, SetPolarity, (const ZOVUnicodeString& iPolarity), (iPolarity))                       \
  /* The tool's feature: the shape feature whose result is the tool's current result (the last   \
     shape feature up to the insertion position), or null. */                                     \
  X(ZOVISpecObject_var, GetShapeFeature, (), ())                                                  \
  /* Insertion position: the feature after which the next is inserted (null: at the end). */      \
  X(ZOVISpecObject_var, GetCurrentFeature, (), ())                                                \
  X(HRESULT, SetCurrentFeature, (ZOVISpecObject * iFeature), (iFeature))                          \
  X(HRESULT, ListFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))             \
  X(HRESULT, ListShapeFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))        \
  X(int, IsASolidTool, (), ())                                                                    \
  X(int, IsAGeometricalSet, (), ())                                                               \
  X(int, IsAnOrderedGeometricalSet, (), ())
#define ZOVIMechanicalTool_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalTool_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalTool, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalTool_OPS, "")

#endif
