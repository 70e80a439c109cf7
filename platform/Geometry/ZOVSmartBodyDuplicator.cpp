// Fills the target body by handing it the source's own domain objects, so nothing is copied here.
// Run measures all domains first, then adds them in index order; the factory function repeats its
// null and same-body checks.
#define ZOV_FRAMEWORK_NAME "Geometry"
#include "ZOVSmartBodyDuplicator.h"

#include <algorithm>

ZOVSmartBodyDuplicator::ZOVSmartBodyDuplicator(ZOVBody* iTarget, ZOVBody* iSource, ZOVTopData* iTopData)
    : _target(iTarget), _source(iSource), _topData(iTopData) {}

HRESULT ZOVSmartBodyDuplicator::Run() {
  if (!_target || !_source || _target.get() == _source.get()) return E_FAIL;
  const int n = _source->GetNbDomains();
  // Starts below any real dimension. With a solid (3) and a loose wire (1), top becomes 3 and the
  // wire is skipped unless full duplication is on.
  int top = -1;
  for (int i = 1; i <= n; ++i)
    if (ZOVDomain* d = _source->GetDomain(i)) top = std::max(top, d->GetLowDimension());
  for (int i = 1; i <= n; ++i) {
    ZOVDomain* d = _source->GetDomain(i);
    if (!d || (!_full && d->GetLowDimension() != top)) continue;
    if (FAILED(_target->AddDomain(d))) return E_FAIL;
  }
  return S_OK;
}

ZOVSmartBodyDuplicator* ZOVCreateSmartBodyDuplicator(ZOVBody* iTarget, ZOVBody* iSource, ZOVTopData* iTopData) {
  if (!iTarget || !iSource || iTarget == iSource) return nullptr;
  return new ZOVSmartBodyDuplicator(iTarget, iSource, iTopData);
}
