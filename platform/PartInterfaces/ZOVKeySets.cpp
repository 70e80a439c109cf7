#include "ZOVKeySetMechMod.h"
#include "ZOVKeySetPym.h"

#define ZOV_KEYSET_DEFINE(Set, acc, name)                       \
  ZOVISpecAttrKey* Set::GetKey##acc(ZOVISpecAttrAccess*) {       \
    static ZOVISpecAttrKey* const key = ZOVSpecAttrKeyOf(name);  \
    return key;                                                 \
  }
#define ZOV_KEYSET_PYM_DEFINE(acc, name) ZOV_KEYSET_DEFINE(ZOVKeySetPym, acc, name)
#define ZOV_KEYSET_MECHMOD_DEFINE(acc, name) ZOV_KEYSET_DEFINE(ZOVKeySetMechMod, acc, name)
ZOV_KEYSET_PYM(ZOV_KEYSET_PYM_DEFINE)
ZOV_KEYSET_MECHMOD(ZOV_KEYSET_MECHMOD_DEFINE)
