// Readers of the integer preferences of the settings repository "Part".
#include "ZOVPrtSettingsReaders.h"

#include "ZOVPrtSwitches.h"
#include "ZOVSysSettingRepository.h"

namespace {
const char kPartRepository[] = "Part";

// Reads one integer of the repository "Part" into ioValue (already 0); S_OK when the repository
// exists, E_FAIL otherwise. The read's own status is not used: a missing setting leaves ioValue.
HRESULT ReadPartSetting(const char* iSetting, int& ioValue) {
  ZOVSysSettingRepository* repository = ZOVSysSettingRepository::GetRepository(kPartRepository, 0);
  if (!repository) return E_FAIL;
  repository->ReadAttr(iSetting, &ioValue, 1);
  return S_OK;
}
}  // namespace

void RetrievePanelVidDisplayOption(int& oValue) {
  oValue = 0;
  ReadPartSetting("PRT_Settings_Vid_Panel", oValue);
}

HRESULT RetrieveSurfaceColorInheritanceOption(int& oValue) {
  oValue = 0;
  return ReadPartSetting("PRT_Settings_SurfaceBased_Color", oValue);
}

HRESULT RetrieveSurfaceIWOOption(int& oValue) {
  oValue = 0;
  return ReadPartSetting("PRT_Settings_Surface_IWO", oValue);
}

HRESULT RetrieveTRParmsDisplayOption(int& oValue) {
  oValue = 0;
  return ReadPartSetting("PRT_Settings_Technological_Result_Parms", oValue);
}

HRESULT RetrieveThreadStandardManagementOption(int& oValue) {
  oValue = 0;
  return ReadPartSetting("PRT_Settings_Thread_Standard", oValue);
}

HRESULT RetrieveThreadTapVisuOption(int& oValue) {
  oValue = 0;
  if (!ZOVPrtSwitch(ZOVSwitch_prt_thread_symbolic_view)) return S_OK;
  return ReadPartSetting("PRT_Settings_Thread", oValue);
}
