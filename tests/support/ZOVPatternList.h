// A pattern made a pattern of a list: its list replaced by the features appended in tree order (sketches left out), the
// first becoming the item. A user pattern, which has no list to append to, is given the list it would
// hold when stored.
//   ASSERT_EQ(S_OK, pattfix::ListFeatures(pattern, features));
#ifndef ZOVPatternList_h
#define ZOVPatternList_h

#include "ZOVIPrtPatternObj.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIUserPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtPatternServices.h"

namespace pattfix {

inline HRESULT ListFeatures(const ZOVISpecObject_var& iPattern, const ZOVListValZOVISpecObject_var& iFeatures) {
  ZOVIPrtPatternObj_var object(iPattern.get());
  ZOVISpecAttrAccess_var access(iPattern.get());
  if (!object || !access) return E_FAIL;
  const bool user = ZOVIUserPatt_var(iPattern.get()) != NULL_var;
  access->UnsetAttributeValue(user ? ZOVKeySetPym::GetKeyUserPatternListSpecItem() : ZOVKeySetPym::GetKeyPatternListSpec());
  ZOVListValZOVISpecObject_var ordered;
  ZOVPrtPatternServices::ManageListInput(iFeatures, ordered);
  ZOVISpecObject_var first;
  for (const ZOVISpecObject_var& f : ordered) {
    if (!f || ZOVISketch_var(f.get())) continue;
    const HRESULT hr = user ? access->SetSpecObject(ZOVKeySetPym::GetKeyUserPatternListSpecItem(), f.get(), 0)
                            : object->SetListSpec(f);
    if (FAILED(hr)) return hr;
    if (!first) first = f;
  }
  return first ? object->SetItemAttribute(first) : S_OK;
}

}  // namespace pattfix

#endif
