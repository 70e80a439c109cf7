#ifndef ZOVIShape_h
#define ZOVIShape_h
// The build operations of a solid feature's feature object: the common head of every feature
// interface (ZOVIPad, ZOVINewHole, ...), which derive from it.
//
// The attribute operations work on the part's attribute holder (part-wide named attributes), not
// on the feature. Selection tests take the path of a picked element and answer 0 (accepted) or
// E_FAIL.
#include "ZOVSpecTypes.h"

class ZOVPathElement;

#define ZOVIShape_OPS(X)                                                                                  \
  /* Hands the feature object's type name to its builder. */                                              \
  X(void, TransmitTypeName, (), ())                                                                       \
  /* Builds the feature (0 when done); errors are thrown as update errors. */                             \
  X(int, Build, (), ())                                                                                   \
  /* Builds the feature's own shape only (no boolean with the shape before it). */                        \
  X(int, BuildShape, (), ())                                                                              \
  X(HRESULT, SetObjectAttribute, (const ZOVUnicodeString& iName, const ZOVISpecObject_var& iValue),       \
    (iName, iValue))                                                                                      \
  X(HRESULT, SetDoubleAttribute, (const ZOVUnicodeString& iName, double iValue), (iName, iValue))         \
  X(HRESULT, SetIntegerAttribute, (const ZOVUnicodeString& iName, int iValue), (iName, iValue))           \
  /* Getters leave the out value unchanged when the attribute holds no value (and create a missing      \
     attribute). */                                                                                       \
  X(HRESULT, GetObjectAttribute, (const ZOVUnicodeString& iName, ZOVISpecObject_var& oValue),             \
    (iName, oValue))                                                                                      \
  X(HRESULT, GetDoubleAttribute, (const ZOVUnicodeString& iName, double& oValue), (iName, oValue))        \
  X(HRESULT, GetIntegerAttribute, (const ZOVUnicodeString& iName, int& oValue), (iName, oValue))          \
  /* 1 when the path lies in the feature's body and its element in the feature's input shape. */          \
  X(int, IsValidInputPath, (ZOVPathElement * iPath), (iPath))                                             \
  /* 1 when the feature is the one its body designates. */                                                \
  X(int, IsBodyFeature, (), ())                                                                           \
  /* 0 when the feature is its body's feature and has no input shape; else 1. */                          \
  X(int, CheckInputShape, (), ())                                                                         \
  X(double, GetLengthTolerance, (), ())                                                                   \
  /* 1 when an element of that input feature may be used by this feature (3D behaviours agree). */        \
  X(int, IsInputCompatible, (ZOVBaseUnknown * iInput), (iInput))                                          \
  X(HRESULT, IsElementInInputShape, (ZOVPathElement * iPath), (iPath))                                    \
  X(HRESULT, IsPathInFeatureBody, (ZOVPathElement * iPath), (iPath))                                      \
  X(HRESULT, IsElementFromOtherFeature, (ZOVPathElement * iPath), (iPath))
#define ZOVIShape_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShape_OPS(X)
ZOVDeclareInterface(ZOVIShape, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShape_OPS, "")

#endif
