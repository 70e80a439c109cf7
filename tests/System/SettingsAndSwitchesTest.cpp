// The settings repositories and the switch table.
#include <gtest/gtest.h>

#include <algorithm>

#include "ZOVPrtSwitches.h"
#include "ZOVSysSettingRepository.h"
#include "ZOVTempResourceDir.h"
#include "ZOVTypes.h"

namespace {

const char* const kPartSettings[] = {"PRT_Settings_Vid_Panel",
                                     "PRT_Settings_SurfaceBased_Color",
                                     "PRT_Settings_Surface_IWO",
                                     "PRT_Settings_Technological_Result_Parms",
                                     "PRT_Settings_Thread_Standard",
                                     "PRT_Settings_Thread"};

// How the part library's readers use the repository: the value starts at 0, the read goes into it.
HRESULT ReadPartSetting(const char* iName, int& oValue) {
  oValue = 0;
  ZOVSysSettingRepository* rep = ZOVSysSettingRepository::GetRepository("Part", 0);
  if (!rep) return E_FAIL;
  rep->ReadAttr(iName, &oValue, 1);
  return S_OK;
}

class Settings : public ::testing::Test {
 protected:
  void TearDown() override { ZOVSysSettingRepository::ResetRepositories(); }
};

TEST_F(Settings, ShippedPartRepositoryHoldsTheSixSettingsAtZero) {
  ZOVSysSettingRepository::ResetRepositories();
  ZOVSysSettingRepository* rep = ZOVSysSettingRepository::GetRepository("Part");
  ASSERT_NE(rep, nullptr);
  EXPECT_STREQ(rep->GetName(), "Part");
  for (const char* name : kPartSettings) {
    int v = -2;
    EXPECT_EQ(rep->ReadSetting(name, v), S_OK) << name;
    EXPECT_EQ(v, 0) << name;
  }
  EXPECT_EQ(ZOVSysSettingRepository::GetRepository("Part"), rep);  // one repository per name
}

TEST_F(Settings, ReaderWithAndWithoutTheRepository) {
  ZOVSysSettingRepository::GetRepository("Part")->WriteSetting("PRT_Settings_SurfaceBased_Color", 2);
  int v = -2;
  EXPECT_EQ(ReadPartSetting("PRT_Settings_SurfaceBased_Color", v), S_OK);
  EXPECT_EQ(v, 2);
  // A setting the repository lacks: the read fails, the status does not, the value stays 0.
  v = -2;
  EXPECT_EQ(ReadPartSetting("PRT_Settings_NoSuch", v), S_OK);
  EXPECT_EQ(v, 0);

  ZOVSysSettingRepository::SetRepositoryMissing("Part");
  EXPECT_EQ(ZOVSysSettingRepository::GetRepository("Part", 0), nullptr);
  v = -2;
  EXPECT_EQ(ReadPartSetting("PRT_Settings_SurfaceBased_Color", v), E_FAIL);
  EXPECT_EQ(v, 0);

  // Present again, with the value written before.
  ZOVSysSettingRepository::SetRepositoryMissing("Part", 0);
  EXPECT_EQ(ReadPartSetting("PRT_Settings_SurfaceBased_Color", v), S_OK);
  EXPECT_EQ(v, 2);
}

TEST_F(Settings, ReadAndWriteStatuses) {
  ZOVSysSettingRepository* rep = ZOVSysSettingRepository::GetRepository("ZOVTestRepository");
  ASSERT_NE(rep, nullptr);
  int three[3] = {4, 5, 6};
  EXPECT_EQ(rep->WriteAttr("Triple", three, 3), S_OK);
  int out[3] = {0, 0, 0};
  EXPECT_EQ(rep->ReadAttr("Triple", out, 3), S_OK);
  EXPECT_EQ(out[2], 6);
  int more[4] = {-1, -1, -1, -1};
  EXPECT_EQ(rep->ReadAttr("Triple", more, 4), E_FAIL);  // holds fewer: nothing written
  EXPECT_EQ(more[0], -1);
  int one = 9;
  EXPECT_EQ(rep->ReadAttr("Absent", &one, 1), E_FAIL);
  EXPECT_EQ(one, 9);
  EXPECT_EQ(rep->ReadAttr(nullptr, &one, 1), E_INVALIDARG);
  EXPECT_EQ(rep->ReadAttr("Triple", nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(rep->ReadAttr("Triple", &one, 0), E_INVALIDARG);
  EXPECT_EQ(rep->WriteAttr("", three, 1), E_INVALIDARG);
  EXPECT_EQ(rep->RemoveSetting("Triple"), S_OK);
  EXPECT_EQ(rep->HasSetting("Triple"), 0);
  EXPECT_EQ(rep->RemoveSetting("Triple"), E_FAIL);
}

TEST_F(Settings, NamesThatAreNotPlainFileNamesGiveNoRepository) {
  for (const char* name : {"", "../Part", "settings/Part", "/etc/passwd", "..", "a\\b"})
    EXPECT_EQ(ZOVSysSettingRepository::GetRepository(name), nullptr) << name;
  EXPECT_EQ(ZOVSysSettingRepository::GetRepository(nullptr), nullptr);
}

TEST_F(Settings, ValuesComeFromTheRepositoryFile) {
  ZOVTempResourceDir res;
  res.Write("settings/Part.settings",
            "// preferences\n"
            "PRT_Settings_Thread = 1;\n"
            "PRT_Settings_Vid_Panel=3\n"
            "Pair = 7 8;\n"
            "Broken = seven;\n"
            "NoValue = ;\n");
  ZOVSysSettingRepository* rep = ZOVSysSettingRepository::GetRepository("Part");
  ASSERT_NE(rep, nullptr);
  int v = 0;
  EXPECT_EQ(rep->ReadSetting("PRT_Settings_Thread", v), S_OK);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(rep->ReadSetting("PRT_Settings_Vid_Panel", v), S_OK);
  EXPECT_EQ(v, 3);
  int pair[2] = {0, 0};
  EXPECT_EQ(rep->ReadAttr("Pair", pair, 2), S_OK);
  EXPECT_EQ(pair[1], 8);
  EXPECT_EQ(rep->HasSetting("Broken"), 0);
  EXPECT_EQ(rep->HasSetting("NoValue"), 0);
  // A repository without a file exists, empty.
  ZOVSysSettingRepository* other = ZOVSysSettingRepository::GetRepository("ZOVNoFileRepository");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->SettingNames().empty());
}

// --- switches ---

class Switches : public ::testing::Test {
 protected:
  void TearDown() override { ZOVResetPrtSwitches(); }
};

TEST_F(Switches, EverySwitchReadsZeroUntilSet) {
  ZOVResetPrtSwitches();
  std::vector<std::string> names = ZOVPrtSwitchNames();
  EXPECT_EQ(names.size(), (size_t)ZOVSwitch_Count);
  for (const char* required : {"prt_no_both_mode_prism", "prt_thread_symbolic_view", "optim_update", "force_relim_1",
                               "force_relim_4", "auto_agreg_onfly", "draft_visu_error",
                               "mirror_no_inputvalidity_check"})
    EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
  for (const std::string& n : names) {
    EXPECT_EQ(ZOVPrtSwitch(n.c_str()), 0) << n;
    EXPECT_TRUE(ZOVIsKnownPrtSwitch(n.c_str())) << n;
  }
  EXPECT_TRUE(ZOVUnknownPrtSwitchReads().empty());
}

TEST_F(Switches, SetByNameOrIdReadsBackAndResets) {
  ZOVSetPrtSwitch("prt_no_both_mode_prism", 1);
  EXPECT_EQ(ZOVPrtSwitch("prt_no_both_mode_prism"), 1);
  EXPECT_EQ(ZOVPrtSwitch(ZOVSwitch_prt_no_both_mode_prism), 1);
  EXPECT_EQ(ZOVPrtSwitch("prt_no_both_mode_revol"), 0);  // the others stay
  ZOVSetPrtSwitch(ZOVSwitch_force_relim_3, 2);
  EXPECT_EQ(ZOVPrtSwitch("force_relim_3"), 2);
  EXPECT_STREQ(ZOVPrtSwitchName(ZOVSwitch_force_relim_3), "force_relim_3");
  EXPECT_STREQ(ZOVPrtSwitchName(ZOVSwitch_Count), "");
  ZOVResetPrtSwitches();
  EXPECT_EQ(ZOVPrtSwitch("prt_no_both_mode_prism"), 0);
  EXPECT_EQ(ZOVPrtSwitch(ZOVSwitch_force_relim_3), 0);
}

TEST_F(Switches, UnknownNamesReadZeroAndAreNoted) {
  EXPECT_EQ(ZOVPrtSwitch("prt_no_such_switch"), 0);
  EXPECT_EQ(ZOVPrtSwitch(nullptr), 0);
  EXPECT_FALSE(ZOVIsKnownPrtSwitch("prt_no_such_switch"));
  std::vector<std::string> unknown = ZOVUnknownPrtSwitchReads();
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0], "prt_no_such_switch");
  ZOVSetPrtSwitch("prt_no_such_switch", 5);  // a test may still set any name
  EXPECT_EQ(ZOVPrtSwitch("prt_no_such_switch"), 5);
}

TEST_F(Switches, OverrideRestoresThePreviousValue) {
  ZOVSetPrtSwitch("prt_newlit_hole", 3);
  {
    ZOVPrtSwitchOverride on("prt_newlit_hole", 1);
    ZOVPrtSwitchOverride other("optim_update", 1);
    EXPECT_EQ(ZOVPrtSwitch("prt_newlit_hole"), 1);
    EXPECT_EQ(ZOVPrtSwitch("optim_update"), 1);
  }
  EXPECT_EQ(ZOVPrtSwitch("prt_newlit_hole"), 3);
  EXPECT_EQ(ZOVPrtSwitch("optim_update"), 0);
}

}  // namespace
