#ifndef ZOVPrtSettingsReaders_h
#define ZOVPrtSettingsReaders_h
// Readers of the part design preferences (integer settings of the repository "Part").
//
// Each reader first sets its out value to 0, then reads its one setting. The status readers
// answer S_OK when the repository exists (whatever the read of the setting gave: a setting the
// repository lacks leaves 0) and E_FAIL when it is missing (the value stays 0). None throws and
// none writes a setting.
#include "ZOVTypes.h"

// "PRT_Settings_Vid_Panel"; reports nothing.
ZOV_EXPORT void RetrievePanelVidDisplayOption(int& oValue);
// "PRT_Settings_SurfaceBased_Color": colour inheritance of surface-based features ("ColorMode").
ZOV_EXPORT HRESULT RetrieveSurfaceColorInheritanceOption(int& oValue);
// "PRT_Settings_Surface_IWO".
ZOV_EXPORT HRESULT RetrieveSurfaceIWOOption(int& oValue);
// "PRT_Settings_Technological_Result_Parms".
ZOV_EXPORT HRESULT RetrieveTRParmsDisplayOption(int& oValue);
// "PRT_Settings_Thread_Standard".
ZOV_EXPORT HRESULT RetrieveThreadStandardManagementOption(int& oValue);
// "PRT_Settings_Thread": thread-tap texture display. Read only when the switch
// prt_thread_symbolic_view is set; otherwise 0 and S_OK without opening the repository.
ZOV_EXPORT HRESULT RetrieveThreadTapVisuOption(int& oValue);

#endif
