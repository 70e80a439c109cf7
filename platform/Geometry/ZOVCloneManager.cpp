/*
 * Holds the added originals in one map and their images in another, both keyed by the original's
 * address; Run fills the second from the first.
 */
#include "ZOVCloneManager.h"

#include "ZOVGeoFactory.h"
#include "ZOVGeoParams.h"

ZOVCloneManager::ZOVCloneManager(ZOVGeoFactory* iTarget) : _target(iTarget) {}

ZOVCloneManager::~ZOVCloneManager() = default;

HRESULT ZOVCloneManager::Add(ZOVGeometry* iObject) {
  if (!iObject) return E_INVALIDARG;
  _objects.emplace(iObject, ZOVGeometry_var(iObject));
  return S_OK;
}

void ZOVCloneManager::Run() {
  if (!_target) return;
  for (const auto& entry : _objects) {
    // Objects handled by an earlier run are passed over, so repeated runs make no second image.
    if (_images.count(entry.first)) continue;
    ZOVGeometry* image = nullptr;
    if (auto* plane = dynamic_cast<ZOVPlane*>(entry.first)) {
      ZOVSurLimits limits;
      plane->GetLimits(limits);
      image = _target->CreatePlane(plane->GetMathPlane(), limits);
    }
    // A null is stored too, so an uncopied object is not tried again.
    _images[entry.first] = image;
  }
}

ZOVGeometry* ZOVCloneManager::ReadImage(ZOVGeometry* iObject) const {
  auto found = _images.find(iObject);
  return found == _images.end() ? nullptr : found->second;
}
