// The transfer checker's entries: feature extensions hand the questions to the feature they extend,
// spec objects report their master feature; the generic search switch
// counts only when the library loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "ZOVEnvironment.h"
#include "ZOVIDescendants.h"
#include "ZOVIJubQelCheckerEntry.h"
#include "ZOVIJubQelCheckerInfos.h"
#include "ZOVIPrism.h"
#include "ZOVPadFixture.h"
#include "ZOVSpecObject.h"

using namespace padfix;

namespace {

const char* const kGenericSwitch = "JubQelCHECKER_DBG_GENERIC_GETVISIBLE_SEARCH";

struct Block {
  PadPart part;
  ZOVISpecObject_var pad;
  Block() {
    pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
    EXPECT_EQ(0, pad->Update(NULL_var));
  }
  // A feature extension of the feature (none when null).
  ZOVISpecObject_var Extension(const ZOVISpecObject_var& iFeature) {
    ZOVSpecObject* ext = ZOVSpecObject::Create("FeatExt", part.Container());
    ZOVISpecObject_var held(static_cast<ZOVISpecObject*>(ext));
    ext->Release();
    if (iFeature) {
      EXPECT_EQ(S_OK, ZOVIDescendants_var(iFeature.get())->AddChild(held.get()));
    }
    return held;
  }
  ZOVListValZOVBaseUnknown_var Entries(const ZOVISpecObject_var& iObject, HRESULT iExpected = S_OK) {
    ZOVListValZOVBaseUnknown_var entries;
    ZOVIJubQelCheckerInfos_var infos(iObject.get());
    EXPECT_TRUE(infos);
    if (infos) {
      EXPECT_EQ(iExpected, infos->GetJubQelCheckerEntries(entries));
    }
    return entries;
  }
};

bool Same(const ZOVBaseUnknown_var& a, const ZOVISpecObject_var& b) {
  return ZOVISpecObject_var(a.get()).get() == b.get();
}

}  // namespace

TEST(CheckerEntries, AnExtensionAnswersWithTheEntryOfTheFeatureItExtends) {
  Block b;
  ZOVISpecObject_var ext = b.Extension(b.pad);
  ZOVIJubQelCheckerEntry_var entry(ext.get()), padEntry(b.pad.get());
  ASSERT_TRUE(entry);
  ASSERT_TRUE(padEntry);
  ZOVUnicodeString title, padTitle, description;
  ASSERT_EQ(S_OK, entry->GetTitle(title));
  ASSERT_EQ(S_OK, padEntry->GetTitle(padTitle));
  EXPECT_EQ(title, padTitle);
  ASSERT_EQ(S_OK, entry->GetLongDescription(description));
  EXPECT_EQ(description, ZOVUnicodeString("Pad"));
  EXPECT_EQ(entry->CanBeDeleted(), 1);
  ZOVPathElement* path = nullptr;
  ASSERT_EQ(S_OK, entry->GetMainPathElement(path));
  ASSERT_TRUE(path);
  ASSERT_GE(path->GetSize(), 3);  // part, body, pad
  EXPECT_EQ(ZOVISpecObject_var((*path)[path->GetSize() - 1]).get(), b.pad.get());
  path->Release();
  ZOVListValZOVBaseUnknown_var data;
  ASSERT_EQ(S_OK, entry->GetListOfAssociatedData(data));
  ASSERT_EQ(data.Size(), 1);
  EXPECT_TRUE(Same(data[1], b.pad));
  // The extension's infos are the pad's: its master feature, the pad itself.
  ZOVListValZOVBaseUnknown_var entries = b.Entries(ext);
  ASSERT_EQ(entries.Size(), 1);
  EXPECT_TRUE(Same(entries[1], b.pad));
  // Deleting through the extension deletes the pad.
  ZOVISpecObject_var body = b.pad->GetFather();
  ASSERT_TRUE(body);
  ASSERT_EQ(S_OK, entry->InternalDeleteData());
  EXPECT_FALSE(b.pad->GetFather());
}

TEST(CheckerEntries, AnExtensionOfNothingAnswersTheDefaults) {
  Block b;
  ZOVISpecObject_var ext = b.Extension(ZOVISpecObject_var());
  ZOVIJubQelCheckerEntry_var entry(ext.get());
  ASSERT_TRUE(entry);
  ZOVUnicodeString title, description;
  ASSERT_EQ(S_OK, entry->GetTitle(title));
  EXPECT_EQ(title, ext->GetDisplayName());
  ASSERT_EQ(S_OK, entry->GetLongDescription(description));
  EXPECT_EQ(description, ZOVUnicodeString("FeatExt"));
  EXPECT_EQ(entry->CanBeDeleted(), 0);  // no father
  ZOVListValZOVBaseUnknown_var data;
  ASSERT_EQ(S_OK, entry->GetListOfAssociatedData(data));
  ASSERT_EQ(data.Size(), 1);
  EXPECT_FALSE(data[1]);  // the extended feature is not found
  ZOVListValZOVBaseUnknown_var entries;
  EXPECT_EQ(E_FAIL, ZOVIJubQelCheckerInfos_var(ext.get())->GetJubQelCheckerEntries(entries));
  EXPECT_EQ(entries.Size(), 0);
}

TEST(CheckerEntries, SpecObjectsReportTheirMasterFeature) {
  Block b;
  ZOVIPrism_var prism(b.pad.get());
  ZOVISpecObject_var limit = prism ? prism->GetEndLimit() : ZOVISpecObject_var();
  ASSERT_TRUE(limit);
  for (const ZOVISpecObject_var& o : {b.pad, limit}) {
    ZOVListValZOVBaseUnknown_var entries = b.Entries(o);
    ASSERT_EQ(entries.Size(), 1);
    EXPECT_TRUE(Same(entries[1], b.pad));
  }
  // An object with no feature above it has no entry.
  ZOVSpecObject* lone = ZOVSpecObject::Create("LoneObject");
  ZOVISpecObject_var loneHeld(static_cast<ZOVISpecObject*>(lone));
  lone->Release();
  EXPECT_EQ(b.Entries(loneHeld, E_FAIL).Size(), 0);
}

TEST(CheckerEntries, TheGenericSearchSwitchCountsOnlyWhenTheLibraryLoads) {
  if (std::getenv("ZOV_CHECKER_SWITCH_CHILD")) {
    // Run with the switch defined at load: the generic entries, the pad then its children.
    Block b;
    ZOVListValZOVBaseUnknown_var entries = b.Entries(b.pad);
    ASSERT_GT(entries.Size(), 1);
    EXPECT_TRUE(Same(entries[1], b.pad));
    return;
  }
  {
    ZOVSetEnvOverride(kGenericSwitch, "1");
    Block b;
    ZOVListValZOVBaseUnknown_var entries = b.Entries(b.pad);
    EXPECT_EQ(entries.Size(), 1);  // defined after loading: still the master feature
    ZOVClearEnvOverrides();
  }
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  const std::string command = std::string("env ") + kGenericSwitch + "=1 ZOV_CHECKER_SWITCH_CHILD=1 " + self +
                              " --gtest_filter=CheckerEntries.TheGenericSearchSwitchCountsOnlyWhenTheLibraryLoads"
                              " > /dev/null 2>&1";
  EXPECT_EQ(0, std::system(command.c_str()));
}
