#ifndef ZOVLudSettings_h
#define ZOVLudSettings_h
// Preferences of the surface-design library, read from the settings repository "SurfaceDesign"
// (ZOVSysSettingRepository.h; a missing setting reads 0).
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVLudSettings {
 public:
  // The settings (borrowed, kept for the process); null when the repository is missing.
  static ZOVLudSettings* GetLudSettings();

  // "UnusedCtxFeatsRemovalMode": 1 deletes the unused elements a feature aggregated itself, 0 keeps
  // them in the tree. S_OK; E_FAIL when the repository went missing since.
  HRESULT GetUnusedCtxFeatsRemovalMode(int& oMode) const;

 private:
  ZOVLudSettings() = default;
};

#endif
