/*
 * Keeps a permission flag and a set of active features for the whole process; a feature counts as
 * active only while both agree. Activation, query and deactivation first turn the object into a
 * key, and return its error unchanged.
 */
#include "ZOVTeskApplicativeFastRunServices.h"

#include <set>

#include "ZOVSpecObject.h"

namespace {
bool g_allowed = false;
// Active features by identity (never dereferenced).
std::set<const void*>& Active() {
  static std::set<const void*> s;
  return s;
}

HRESULT Key(ZOVBaseUnknown* iFeature, const void*& oKey) {
  oKey = nullptr;
  if (!iFeature) return E_INVALIDARG;
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  if (!f) return E_FAIL;
  oKey = f;
  return S_OK;
}
}  // namespace

HRESULT ZOVTeskApplicativeFastRunServices::TryToActivateFastRunForThisFeature(ZOVBaseUnknown* iFeature) {
  const void* k;
  HRESULT rc = Key(iFeature, k);
  if (FAILED(rc)) return rc;
  // Tested after the key, so a null feature gets E_INVALIDARG even while fast run is off.
  if (!g_allowed) return S_FALSE;
  Active().insert(k);
  return S_OK;
}

HRESULT ZOVTeskApplicativeFastRunServices::IsFastRunActiveForThisFeature(ZOVBaseUnknown* iFeature) {
  const void* k;
  HRESULT rc = Key(iFeature, k);
  if (FAILED(rc)) return rc;
  return (g_allowed && Active().count(k)) ? 0 : 1;
}

HRESULT ZOVTeskApplicativeFastRunServices::DeactivateFastRunForThisFeature(ZOVBaseUnknown* iFeature) {
  const void* k;
  HRESULT rc = Key(iFeature, k);
  if (FAILED(rc)) return rc;
  Active().erase(k);
  return S_OK;
}

void ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(int iAllowed) {
  g_allowed = iAllowed != 0;
  // Emptied so that allowing fast run again revives no earlier activation.
  if (!g_allowed) Active().clear();
}

int ZOVTeskApplicativeFastRunServices::IsFastRunAllowed() { return g_allowed ? 1 : 0; }
