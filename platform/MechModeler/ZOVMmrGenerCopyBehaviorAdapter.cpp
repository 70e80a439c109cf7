// Counts behavior changes per feature in a static map keyed by the base object, which the
// notification and the query both go through.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include <map>

#include "ZOVIMmiGenerCopyBehavior.h"

ZOVImplementAbstractClass(ZOVMmrGenerCopyBehaviorAdapter, BOAImplementation, ZOVIMmiGenerCopyBehavior, nullptr);

namespace {
std::map<const ZOVBaseUnknown*, int>& Changes() {
  static std::map<const ZOVBaseUnknown*, int> m;
  return m;
}
}  // namespace

ZOVMmrGenerCopyBehaviorAdapter::ZOVMmrGenerCopyBehaviorAdapter() = default;
// Without this, a later object at the same address would start with the old count.
ZOVMmrGenerCopyBehaviorAdapter::~ZOVMmrGenerCopyBehaviorAdapter() { Changes().erase(GetBaseObject()); }

HRESULT ZOVMmrGenerCopyBehaviorAdapter::GetCopyColorBehavior(int& oKeep) {
  oKeep = 1;
  return S_OK;
}

HRESULT ZOVMmrGenerCopyBehaviorAdapter::OnChangeBehavior() {
  ++Changes()[GetBaseObject()];
  return S_OK;
}

int ZOVMmrGenerCopyBehaviorAdapter::GetBehaviorChangeCount(ZOVBaseUnknown* iFeature) {
  if (!iFeature) return 0;
  // Uses find rather than indexing, so asking about a feature adds no entry.
  auto it = Changes().find(iFeature->GetBaseObject());
  return it == Changes().end() ? 0 : it->second;
}
