// The readers of the "Part" preferences: each reads its own setting, starts from 0, and tells
// whether the repository exists.
#include <gtest/gtest.h>

#include <vector>

#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSysSettingRepository.h"
#include "ZOVTempResourceDir.h"

namespace {

struct Reader {
  const char* setting;
  HRESULT (*read)(int&);
};

HRESULT ReadPanel(int& oValue) {
  RetrievePanelVidDisplayOption(oValue);
  return S_OK;  // the panel reader reports nothing
}

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"PRT_Settings_Vid_Panel", &ReadPanel},
      {"PRT_Settings_SurfaceBased_Color", &RetrieveSurfaceColorInheritanceOption},
      {"PRT_Settings_Surface_IWO", &RetrieveSurfaceIWOOption},
      {"PRT_Settings_Technological_Result_Parms", &RetrieveTRParmsDisplayOption},
      {"PRT_Settings_Thread_Standard", &RetrieveThreadStandardManagementOption},
      {"PRT_Settings_Thread", &RetrieveThreadTapVisuOption},
  };
  return readers;
}

class SettingsReaders : public ::testing::Test {
 protected:
  void SetUp() override { ZOVResetPrtSwitches(); }
  void TearDown() override { ZOVResetPrtSwitches(); }
  static ZOVSysSettingRepository* Part() { return ZOVSysSettingRepository::GetRepository("Part", 0); }
  ZOVTempResourceDir _resources;  // a repository of our own for each test
};

TEST_F(SettingsReaders, EachReaderReturnsItsOwnStoredValue) {
  ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 1);
  ASSERT_NE(nullptr, Part());
  for (size_t i = 0; i < Readers().size(); ++i) Part()->WriteSetting(Readers()[i].setting, int(10 + i));
  for (size_t i = 0; i < Readers().size(); ++i) {
    SCOPED_TRACE(Readers()[i].setting);
    int value = -2;
    EXPECT_EQ(S_OK, Readers()[i].read(value));
    EXPECT_EQ(int(10 + i), value);
  }
}

TEST_F(SettingsReaders, NoRepositoryGivesZeroAndFailure) {
  ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 1);
  Part()->WriteSetting("PRT_Settings_SurfaceBased_Color", 1);
  ZOVSysSettingRepository::SetRepositoryMissing("Part");
  for (const Reader& r : Readers()) {
    SCOPED_TRACE(r.setting);
    int value = -2;  // what the creators put there before the call
    HRESULT rc = r.read(value);
    EXPECT_EQ(0, value);
    if (r.read != &ReadPanel) {
      EXPECT_EQ(E_FAIL, rc);
    }
  }
  ZOVSysSettingRepository::SetRepositoryMissing("Part", 0);
}

TEST_F(SettingsReaders, AFailedReadInAnExistingRepositoryStillSucceedsWithZero) {
  ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 1);
  for (const Reader& r : Readers()) Part()->RemoveSetting(r.setting);
  for (const Reader& r : Readers()) {
    SCOPED_TRACE(r.setting);
    int value = -2;
    EXPECT_EQ(S_OK, r.read(value));
    EXPECT_EQ(0, value);
  }
}

TEST_F(SettingsReaders, ThreadVisualisationIsReadOnlyUnderTheSymbolicViewSwitch) {
  Part()->WriteSetting("PRT_Settings_Thread", 1);
  int value = -2;
  EXPECT_EQ(S_OK, RetrieveThreadTapVisuOption(value));
  EXPECT_EQ(0, value);
  ZOVSysSettingRepository::SetRepositoryMissing("Part");
  value = -2;
  EXPECT_EQ(S_OK, RetrieveThreadTapVisuOption(value));  // the repository is not even opened
  EXPECT_EQ(0, value);
  ZOVSysSettingRepository::SetRepositoryMissing("Part", 0);
  ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 1);
  EXPECT_EQ(S_OK, RetrieveThreadTapVisuOption(value));
  EXPECT_EQ(1, value);
}

TEST_F(SettingsReaders, ReadersNeverWriteTheRepository) {
  ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 1);
  Part()->WriteSetting("PRT_Settings_Thread_Standard", 3);
  std::vector<std::string> before = Part()->SettingNames();
  for (const Reader& r : Readers()) {
    int value = 0;
    r.read(value);
  }
  EXPECT_EQ(before, Part()->SettingNames());
  int stored = 0;
  EXPECT_EQ(S_OK, Part()->ReadSetting("PRT_Settings_Thread_Standard", stored));
  EXPECT_EQ(3, stored);
}

}  // namespace
