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
#include "ZOVIVogParm.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

#define ZOVIThread_OPS(X)                                                                          \
  /* Diameter, depth and pitch: the value as stored of the knowledge parameter (0.0 without one);  \
     a setter values the parameter as stored and does nothing without one. */                     \
  X(void, GetDiameter, (double& oValue), (oValue))                                                \
  X(void, GetDiameter, (ZOVIVogParm_var& oParm), (oParm))                                         \
  X(void, SetDiameter, (double iValue), (iValue))                                                 \
  X(void, GetDepth, (double& oValue), (oValue))                                                   \
  X(void, GetDepth, (ZOVIVogParm_var& oParm), (oParm))                                            \
  X(void, SetDepth, (double iValue), (iValue))                                                    \
  X(void, GetPitch, (double& oValue), (oValue))                                                   \
  X(void, GetPitch, (ZOVIVogParm_var& oParm), (oParm))                                            \
  X(void, SetPitch, (double iValue), (iValue))                                                    \
  /* 0 or 1 (others ignored); a new side rebuilds the technological results. */                   \
  X(void, GetSide, (int& oSide), (oSide))                                                         \
  X(void, SetSide, (int iSide), (iSide))                                                          \
  X(void, GetSupport, (ZOVISpecObject_var& oFace), (oFace))                                       \
  X(void, SetSupport, (const ZOVISpecObject_var& iFace), (iFace))                                 \
  X(void, GetLimit, (ZOVISpecObject_var& oFace), (oFace))                                         \
  X(void, SetLimit, (const ZOVISpecObject_var& iFace), (iFace))                                   \
  /* 0 or 1 (others ignored); notifies the reversal. */                                           \
  X(void, GetDirection, (int& oDirection), (oDirection))                                          \
  X(void, SetDirection, (int iDirection), (iDirection))                                           \
  /* The user's type, 0 or 1 (others ignored): marked explicit, notified. GetType: -1 unset. */   \
  X(void, GetType, (int& oType), (oType))                                                         \
  X(void, SetType, (int iType), (iType))                                                          \
  X(HRESULT, GetBottomLimit, (ZOVISpecObject_var& oFace), (oFace))                                \
  X(HRESULT, SetBottomLimit, (const ZOVISpecObject_var& iFace), (iFace))                          \
  /* S_FALSE with 0 when no bottom type is stored. */                                             \
  X(HRESULT, GetBottomType, (int& oType), (oType))                                                \
  /* E_FAIL above 2; types 0 and 1 clear the bottom limit. */                                     \
  X(HRESULT, SetBottomType, (int iType), (iType))                                                 \
  /* The support values the last build wrote (ZOVIPrtThread's). */                                \
  X(HRESULT, GetSupportDepth, (double& oValue), (oValue))                                         \
  X(HRESULT, GetSupportDiameter, (double& oValue), (oValue))                                      \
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
  X(HRESULT, GetInternalDiameter, (double& oValue), (oValue))                                     \
  /* The key of the last build's warning (empty when none). */                                    \
  X(HRESULT, GetWarning, (ZOVUnicodeString& oKey), (oKey))                                        \
  /* The solid between the thread and support diameters, in the part's geometry; null before a    \
     successful build. */                                                                          \
  X(ZOVBody_var, CreateThreadBody, (), ())
#define ZOVIThread_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIThread_OPS(X)
ZOVDeclareInterface(ZOVIThread, ZOVIShape, ZOVIShape_ALLOPS, ZOVIThread_OPS, "")

#endif
