#include "ZOVWeakRef.h"

#include <unordered_map>

struct ZOVWeakRef::Anchor {
  ZOVBaseUnknown* object = nullptr;  // null once the object is gone
};

namespace {
// One anchor per base object that some weak reference names; dropped when the object goes.
std::unordered_map<const ZOVBaseUnknown*, std::weak_ptr<ZOVWeakRef::Anchor>>& Anchors() {
  static auto* anchors = new std::unordered_map<const ZOVBaseUnknown*, std::weak_ptr<ZOVWeakRef::Anchor>>;
  return *anchors;
}
}  // namespace

void ZOVWeakRef::Set(ZOVBaseUnknown* iObject, unsigned long long iStamp) {
  _stamp = iStamp;
  _anchor.reset();
  if (!iObject) return;
  ZOVBaseUnknown* base = iObject->GetBaseObject();
  std::weak_ptr<Anchor>& slot = Anchors()[base];
  _anchor = slot.lock();
  if (!_anchor) {
    _anchor = std::make_shared<Anchor>();
    _anchor->object = base;
    slot = _anchor;
  }
}

void ZOVWeakRef::Reset() {
  _anchor.reset();
  _stamp = 0;
}

ZOVBaseUnknown* ZOVWeakRef::Lock() const {
  if (IsExpired()) return nullptr;
  _anchor->object->AddRef();
  return _anchor->object;
}

bool ZOVWeakRef::IsExpired() const { return !_anchor || !_anchor->object; }

void ZOVWeakRef::ObjectGone(const ZOVBaseUnknown* iObject) {
  auto& anchors = Anchors();
  if (anchors.empty()) return;
  auto it = anchors.find(iObject);
  if (it == anchors.end()) return;
  if (std::shared_ptr<Anchor> anchor = it->second.lock()) anchor->object = nullptr;
  anchors.erase(it);
}
