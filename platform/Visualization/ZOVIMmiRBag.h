#ifndef ZOVIMmiRBag_h
#define ZOVIMmiRBag_h
// A part's rendering bag: graphic properties kept per face of the part's results, by the face's
// key (its feature and cell name). It answers ZOVIRmaPartEffects for the part's effects.
#include "ZOVClassMacros.h"
#include "ZOVIVisProperties.h"

#define ZOVIMmiRBag_OPS(X)                                                                               \
  /* E_FAIL when the face holds no properties of that type. */                                         \
  X(HRESULT, GetFaceProperties, (const ZOVUnicodeString& iFace, int iType, ZOVVisPropertiesValues& oValues), \
    (iFace, iType, oValues))                                                                             \
  X(HRESULT, SetFaceProperties,                                                                          \
    (const ZOVUnicodeString& iFace, int iType, const ZOVVisPropertiesValues& iValues),                  \
    (iFace, iType, iValues))                                                                             \
  /* E_FAIL when there was nothing to reset. */                                                         \
  X(HRESULT, ResetFaceProperties, (const ZOVUnicodeString& iFace, int iType), (iFace, iType))           \
  /* The keys of the faces that show the effect (face properties of type 11 naming it), appended. */    \
  X(HRESULT, ListFacesOfEffect, (const ZOVUnicodeString& iEffect, ZOVListValZOVUnicodeString& ioFaces), \
    (iEffect, ioFaces))
#define ZOVIMmiRBag_ALLOPS(X) ZOVIMmiRBag_OPS(X)
ZOVDeclareInterface(ZOVIMmiRBag, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiRBag_OPS, "")

#endif
