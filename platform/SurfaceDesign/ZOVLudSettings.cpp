/*
 * Looks the repository up again on each call, so a repository that goes missing is noticed at the
 * next read.
 */
#include "ZOVLudSettings.h"

#include "ZOVSysSettingRepository.h"

namespace {
const char kRepository[] = "SurfaceDesign";
}

ZOVLudSettings* ZOVLudSettings::GetLudSettings() {
  static ZOVLudSettings settings;
  return ZOVSysSettingRepository::GetRepository(kRepository, 0) ? &settings : nullptr;
}

HRESULT ZOVLudSettings::GetUnusedCtxFeatsRemovalMode(int& oMode) const {
  // Set first, so the caller reads 0 even when E_FAIL is returned.
  oMode = 0;
  ZOVSysSettingRepository* repository = ZOVSysSettingRepository::GetRepository(kRepository, 0);
  if (!repository) return E_FAIL;
  repository->ReadAttr("UnusedCtxFeatsRemovalMode", &oMode, 1);
  return S_OK;
}
