#ifndef ZOVIThread_h
#define ZOVIThread_h
// The thread (and tap): the build operations, then its inputs (the support face, the limit face, the
// bottom type and its limit face, the diameter, depth and pitch, the side, the reversed direction,
// the standard and the designation of a size), and what its last build found (the support's kind,
// diameter and depth, the internal diameter, a warning key, the thread volume).
//
// Bottom types: 0 the depth as given, 1 up to the support's end, 2 up to the bottom limit (a plane).
// Thread types: 0 a thread on a shaft, 1 a tap in a hole; the build sets it from the support. Sides:
// 0 right, 1 left. The standard is the name of a thread standard file (empty: none); its size is the
// designation, else the one of the diameter.
#include "ZOVIShape.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

#define ZOVIThread_OPS(X)                                                                          \
  X(HRESULT, SetSupport, (const ZOVISpecObject_var& iFace), (iFace))                              \
  X(HRESULT, GetSupport, (ZOVISpecObject_var& oFace), (oFace))                                    \
  X(HRESULT, SetLimit, (const ZOVISpecObject_var& iFace), (iFace))                                \
  X(HRESULT, GetLimit, (ZOVISpecObject_var& oFace), (oFace))                                      \
  /* E_FAIL above 2; types 0 and 1 clear the bottom limit. */                                     \
  X(HRESULT, SetBottomType, (int iType), (iType))                                                 \
  X(HRESULT, GetBottomType, (int& oType), (oType))                                                \
  X(HRESULT, SetBottomLimit, (const ZOVISpecObject_var& iFace), (iFace))                          \
  X(HRESULT, GetBottomLimit, (ZOVISpecObject_var& oFace), (oFace))                                \
  X(HRESULT, SetDiameter, (double iValue), (iValue))                                              \
  X(HRESULT, GetDiameter, (double& oValue), (oValue))                                             \
  X(HRESULT, SetDepth, (double iValue), (iValue))                                                 \
  X(HRESULT, GetDepth, (double& oValue), (oValue))                                                \
  X(HRESULT, SetPitch, (double iValue), (iValue))                                                 \
  X(HRESULT, GetPitch, (double& oValue), (oValue))                                                \
  X(HRESULT, SetSide, (int iSide), (iSide))                                                       \
  X(HRESULT, GetSide, (int& oSide), (oSide))                                                      \
  /* 0 or 1 (E_FAIL otherwise); notifies the reversal. */                                        \
  X(HRESULT, SetDirection, (int iDirection), (iDirection))                                        \
  X(HRESULT, GetDirection, (int& oDirection), (oDirection))                                       \
  /* The user's type, 0 or 1 (E_FAIL otherwise): marked explicit, notified. GetType: -1 unset. */ \
  X(HRESULT, SetType, (int iType), (iType))                                                       \
  X(HRESULT, GetType, (int& oType), (oType))                                                      \
  /* SetDirection with 1 for any non-zero value. */                                               \
  X(HRESULT, SetReverse, (int iReverse), (iReverse))                                              \
  X(HRESULT, GetReverse, (int& oReverse), (oReverse))                                             \
  /* The stored type as the factory and the build write it, not marked explicit. */               \
  X(HRESULT, SetThreadType, (int iType), (iType))                                                 \
  X(HRESULT, GetThreadType, (int& oType), (oType))                                                \
  X(HRESULT, SetStandard, (const ZOVUnicodeString& iName), (iName))                               \
  X(HRESULT, GetStandard, (ZOVUnicodeString& oName), (oName))                                     \
  X(HRESULT, SetDescription, (const ZOVUnicodeString& iText), (iText))                            \
  X(HRESULT, GetDescription, (ZOVUnicodeString& oText), (oText))                                  \
  X(HRESULT, GetSupportDiameter, (double& oValue), (oValue))                                      \
  X(HRESULT, GetSupportDepth, (double& oValue), (oValue))                                         \
  X(HRESULT, GetInternalDiameter, (double& oValue), (oValue))                                     \
  /* The key of the last build's warning (empty when none). */                                    \
  X(HRESULT, GetWarning, (ZOVUnicodeString& oKey), (oKey))                                        \
  /* The solid between the thread and support diameters, in the part's geometry; null before a    \
     successful build. */                                                                          \
  X(ZOVBody_var, CreateThreadBody, (), ())
#define ZOVIThread_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIThread_OPS(X)
ZOVDeclareInterface(ZOVIThread, ZOVIShape, ZOVIShape_ALLOPS, ZOVIThread_OPS, "")

#endif
