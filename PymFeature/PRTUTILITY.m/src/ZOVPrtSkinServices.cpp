// Numbered skins of the offsetting features.
#include "ZOVPrtSkinServices.h"

#include "ZOVPrtKnowledgeServices.h"

std::vector<ZOVIVogParm_var> ZOVPrtLastSkinParms(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iListKey,
                                                 const std::vector<ZOVISpecAttrKey*>& iParmKeys) {
  // The result has one slot per key, in key order, and a slot stays empty when there is no skin or
  // no parameter. Callers can thus index it in parallel with iParmKeys.
  std::vector<ZOVIVogParm_var> parms(iParmKeys.size());
  const int count = iAccess && iListKey ? iAccess->GetListSize(iListKey) : 0;
  if (count <= 0) return parms;
  // The list is 1-based, so the count is also the index of the last skin.
  ZOVISpecAttrAccess_var skin(iAccess->GetSpecObject(iListKey, count).get());
  for (size_t i = 0; i < iParmKeys.size(); ++i) parms[i] = ZOVIVogParm_var(GetHeldObject(skin, iParmKeys[i]).get());
  return parms;
}

ZOVISpecObject_var ZOVPrtAddNumberedSkin(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iListKey,
                                         const std::vector<ZOVISpecAttrKey*>& iParmKeys,
                                         const std::function<ZOVISpecObject_var(ZOVIPrtFactory*)>& iCreate,
                                         const std::function<void(const ZOVISpecObject_var&)>& iSetUp) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access || !iListKey) return ZOVISpecObject_var();
  ZOVIPrtFactory_var factory(iFeature->GetFeatContainer().get());
  if (!factory) return ZOVISpecObject_var();
  std::vector<int> numbers(iParmKeys.size(), 0);
  // The numbers must be read before the new skin joins the list; afterwards the last skin would be
  // the new one. Without an earlier skin they stay 0.
  std::vector<ZOVIVogParm_var> last = ZOVPrtLastSkinParms(access, iListKey, iParmKeys);
  for (size_t i = 0; i < last.size(); ++i)
    if (last[i]) GetDigitFromParamName(last[i]->GetName(), numbers[i]);
  ZOVISpecObject_var skin = iCreate(factory.get());
  if (!skin) return skin;
  if (iSetUp) iSetUp(skin);
  access->SetSpecObject(iListKey, skin.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(iFeature.get())) children->AddChild(skin);
  // Reading again now relies on the new skin being the last entry, and each of its parameters gets
  // the number found at the same key before.
  last = ZOVPrtLastSkinParms(access, iListKey, iParmKeys);
  ZOVUnicodeString empty;
  for (size_t i = 0; i < last.size(); ++i)
    if (last[i]) AppendNumToParam(last[i], empty, numbers[i]);
  return skin;
}
