// Readers of the integer preferences of the settings repository "Part".
#include "ZOVPrtSettingsReaders.h"

#include "ZOVPrtSwitches.h"
#include "ZOVSysSettingRepository.h"

namespace {
const char kPartRepository[] = "Part";

// Sets oValue to 0, then reads one integer of the repository "Part" into it; S_OK when the
// repository exists, E_FAIL otherwise. The read's own status is not used: a missing setting leaves 0.
HRESULT ReadPartSetting(const char* iSetting, int& oValue) {
  oValue = 0;
  ZOVSysSettingRepository* repository = ZOVSysSettingRepository::GetRepository(kPartRepository, 0);
  if (!repository) return E_FAIL;
  repository->ReadAttr(iSetting, &oValue, 1);
  return S_OK;
}
}  // namespace

void RetrievePanelVidDisplayOption(int& oValue) { ReadPartSetting("PRT_Settings_Vid_Panel", oValue); }

HRESULT RetrieveSurfaceColorInheritanceOption(int& oValue) {
  return ReadPartSetting("PRT_Settings_SurfaceBased_Color", oValue);
}

HRESULT RetrieveSurfaceIWOOption(int& oValue) { return ReadPartSetting("PRT_Settings_Surface_IWO", oValue); }

HRESULT RetrieveTRParmsDisplayOption(int& oValue) {
  return ReadPartSetting("PRT_Settings_Technological_Result_Parms", oValue);
}

HRESULT RetrieveThreadStandardManagementOption(int& oValue) {
  return ReadPartSetting("PRT_Settings_Thread_Standard", oValue);
}

HRESULT RetrieveThreadTapVisuOption(int& oValue) {
  if (!ZOVPrtSwitch(ZOVSwitch_prt_thread_symbolic_view)) {
    oValue = 0;
    return S_OK;
  }
  return ReadPartSetting("PRT_Settings_Thread", oValue);
}
