#ifndef ZOVIRmaPartEffects_h
#define ZOVIRmaPartEffects_h
// The rendering effects of a part, each under an identifier, each with a graphic material owned by
// the part's rendering bag.
#include "ZOVClassMacros.h"
#include "ZOVGraphicMaterial.h"
#include "ZOVUuid.h"

#define ZOVIRmaPartEffects_OPS(X)                                                                      \
  /* A new effect of that type with a new material; E_FAIL when the identifier has one already. */   \
  X(HRESULT, CreateEffect, (int iType, const ZOVUuid& iId), (iType, iId))                            \
  /* The material of the identifier's effect (owned by the bag), null and E_FAIL when none. */       \
  X(HRESULT, GetMaterial, (const ZOVUuid& iId, ZOVGraphicMaterial*& oMaterial), (iId, oMaterial))    \
  /* E_FAIL when the identifier has no effect. */                                                    \
  X(HRESULT, RemoveEffect, (const ZOVUuid& iId), (iId))                                              \
  X(int, GetEffectCount, (), ())                                                                     \
  /* The effect's type, -1 when the identifier has none. */                                          \
  X(int, GetEffectType, (const ZOVUuid& iId), (iId))
#define ZOVIRmaPartEffects_ALLOPS(X) ZOVIRmaPartEffects_OPS(X)
ZOVDeclareInterface(ZOVIRmaPartEffects, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIRmaPartEffects_OPS, "")

#endif
