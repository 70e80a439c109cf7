#ifndef ZOVPrtSkinServices_h
#define ZOVPrtSkinServices_h
// Skins of the features that offset faces (shell, thickness, thick surface): child features that
// give one face offsets of its own, listed under the feature's skin key and aggregated as its
// children. Each skin's length parameters are numbered on from those of the skin made before it.
#include <functional>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIPrtFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtBRepListServices.h"

// The length parameters that the skin listed last holds under the keys, in their order (null where
// it holds none); all null without skin or attribute access.
ZOV_EXPORT std::vector<ZOVIVogParm_var> ZOVPrtLastSkinParms(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iListKey,
                                                            const std::vector<ZOVISpecAttrKey*>& iParmKeys);

// Makes a skin with the feature's factory (iCreate), sets it up (iSetUp), lists it under iListKey
// and aggregates it; then numbers each of its parameters under iParmKeys on from the number that
// the last skin's parameter of the same key had before. Null, and nothing listed, when the feature
// has no attribute access or factory or the factory makes no skin.
ZOV_EXPORT ZOVISpecObject_var ZOVPrtAddNumberedSkin(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iListKey,
                                                    const std::vector<ZOVISpecAttrKey*>& iParmKeys,
                                                    const std::function<ZOVISpecObject_var(ZOVIPrtFactory*)>& iCreate,
                                                    const std::function<void(const ZOVISpecObject_var&)>& iSetUp);

// Takes the skin of the face (a skin interface with GetInitFace and RemoveInitFace) out of the list
// and the children, the skin forgetting its face; nothing when no skin listed has that face.
template <class SkinVar>
void ZOVPrtRemoveSkinOfFace(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iListKey, const ZOVISpecObject_var& iFace) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access || !iFace) return;
  ZOVListValZOVISpecObject_var skins;
  GetSpecListFromAttribute(access, skins, iListKey);
  for (const ZOVISpecObject_var& s : skins) {
    SkinVar skin(s.get());
    if (!skin || skin->GetInitFace() != iFace) continue;
    skin->RemoveInitFace(iFace);
    RemoveAndUnaggregateSpec(access, ZOVIDescendants_var(iFeature.get()), s, iListKey);
    return;
  }
}

#endif
