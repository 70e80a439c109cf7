// The standard files of a hole type, the tables the part stores for them, and a hole's standard
// taken away again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LifeCycleObject.h"
#include "ZOVHoleFixture.h"
#include "ZOVILinkableObject.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtStartUpNames.h"

using namespace holefix;

namespace {

std::vector<std::string> Texts(const ZOVListValZOVUnicodeString& iList) {
  std::vector<std::string> texts;
  for (int i = 1; i <= iList.Size(); ++i) texts.push_back(iList[i].str());
  return texts;
}

ZOVUnicodeString StandardOf(const ZOVISpecObject_var& iHole) {
  ZOVUnicodeString text;
  ZOVIPrtHoleManagement_var(iHole.get())->GetGeometricStandard(text);
  return text;
}

bool Stored(ZOVISpecObject_var iFeature, const char* iName) {
  ZOVUnicodeString name(iName);
  ZOVISpecObject_var table;
  unsigned char found = 0;
  IsStandardAlreadyStoredInData(iFeature, name, table, found);
  return found != 0;
}

TEST(HoleStandardFiles, TheStandardsOfATypeAreItsFilesWithoutExtension) {
  ZOVListValZOVUnicodeString files, paths, names;
  int type = 2;
  EXPECT_EQ(E_FAIL, GetListOfStandardFiles(type, files, paths));
  EXPECT_EQ(std::vector<std::string>{"SocketHeadCapScrew.xml"}, Texts(files));
  EXPECT_EQ(0, paths.Size());
  EXPECT_EQ(S_OK, GetNamesOfHoleStandard(type, names));
  EXPECT_EQ(std::vector<std::string>{"SocketHeadCapScrew"}, Texts(names));
  type = 7;
  files.RemoveAll();
  GetListOfStandardFiles(type, files, paths);
  EXPECT_EQ(0, files.Size());

  ZOVListValZOVUnicodeString in, stems;
  for (const char* n : {"a.b.xml", ".xml", "plain", "M.xml"}) in.Append(n);
  EXPECT_EQ(S_OK, RemoveFileExtensions(in, stems));
  EXPECT_EQ((std::vector<std::string>{"a", ".xml", "plain", "M"}), Texts(stems));
  ZOVListValZOVUnicodeString none;
  stems.RemoveAll();
  EXPECT_EQ(S_OK, RemoveFileExtensions(none, stems));
  EXPECT_EQ(0, stems.Size());
}

// Standard directories of one's own: an empty standard directory and collections given by the
// environment, forgotten at the end.
class HoleStandardCollections : public ::testing::Test {
 protected:
  std::filesystem::path root;
  void SetUp() override {
    char tmpl[] = "/tmp/zovholecollXXXXXX";
    root = mkdtemp(tmpl);
    std::filesystem::create_directories(root / "empty");
    ZOVStdServices::SetStandardDirectory((root / "empty").c_str());
  }
  void TearDown() override {
    unsetenv("ZOVDefaultCollectionStandard");
    unsetenv("ZOVCollectionStandard");
    ZOVStdServices::SetStandardDirectory(nullptr);
    std::filesystem::remove_all(root);
  }
  void File(const std::filesystem::path& iRelative, const std::string& iText = "<Standard/>") {
    std::filesystem::create_directories((root / iRelative).parent_path());
    std::ofstream(root / iRelative) << iText;
  }
  std::string At(const char* iRelative) const { return (root / iRelative).string(); }
};

TEST_F(HoleStandardCollections, TheEnvironmentsDirectoriesAreSearchedByMode) {
  File("D/CounterBoredHole/Bores.xml");
  File("A/a.xml");
  File("A/TaperedHole/t.xml");
  File("B/standard/TaperedHole/u.xml");
  // One default directory: its folder of the type.
  setenv("ZOVDefaultCollectionStandard", At("D").c_str(), 1);
  ZOVListValZOVUnicodeString files, paths;
  int type = 2;
  GetListOfStandardFiles(type, files, paths);
  EXPECT_EQ(std::vector<std::string>{"Bores.xml"}, Texts(files));
  EXPECT_EQ(std::vector<std::string>{At("D/CounterBoredHole/Bores.xml")}, Texts(paths));

  // A;B/standard: mode 0 reads A itself and no collection root once A gave entries; mode 1 reads
  // the type's folder of both. The list is left holding its last directory.
  const struct {
    int mode;
    std::vector<std::string> files;
  } cases[] = {{0, {"TaperedHole", "a.xml"}}, {1, {"t.xml", "u.xml"}}, {2, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ZOVUnicodeString list(At("A") + ";" + At("B/standard"));
    ZOVListValZOVUnicodeString found, foundPaths;
    int mode = c.mode;
    EXPECT_EQ(S_OK, RetrieveStandardFiles("TaperedHole", list, mode, found, foundPaths));
    EXPECT_EQ(c.files, Texts(found));
    EXPECT_EQ(found.Size(), foundPaths.Size());
    EXPECT_EQ(At("B/standard"), list.str());
  }
  // A refused type name reads nothing.
  ZOVUnicodeString list(At("A"));
  ZOVListValZOVUnicodeString found, foundPaths;
  int mode = 1;
  RetrieveStandardFiles("../A", list, mode, found, foundPaths);
  EXPECT_EQ(0, found.Size());
}

TEST_F(HoleStandardCollections, ABrokenFileOrAMissingColumnGivesADiagnosticNotACrash) {
  File("empty/SimpleHole/BrokenSizes.xml", "<Standard><Values><Column name=\"Name\"");
  File("empty/SimpleHole/Untapped.xml",
       "<Standard><Units><Length>mm</Length></Units><Values><Column name=\"Name\" type=\"text\"/>"
       "<Column name=\"MainDiameter\" type=\"real\"/><Column name=\"ThreadDiameter\" type=\"real\"/>"
       "<Row Name=\"U5\" MainDiameter=\"5\" ThreadDiameter=\"6\"/></Values></Standard>");
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
  int type = 0;
  // A file that does not read makes no table and says why.
  ZOVUnicodeString path, broken("BrokenSizes");
  ZOVISpecObject_var table;
  EXPECT_EQ(S_OK, CreateUserDesignTable(hole, type, path, broken, table));
  EXPECT_TRUE(table == NULL_var);
  EXPECT_NE("", ZOVMfGetStandardManager(hole.get())->GetLastDiagnostic().str());  // the part's manager
  EXPECT_TRUE(ZOVPrtHoleStandardTableNamed(hole, broken) == NULL_var);
  EXPECT_EQ("", StandardOf(hole).str());
  int flag = -1;
  EXPECT_EQ(E_FAIL, IsThreadStandardIncludedInHoleStandard(hole, flag));
  ZOVUnicodeString size("U5");
  EXPECT_EQ(E_FAIL, ValuateHoleParametersWithStandardTable(hole, type, size));
  // Names that are no standard of the type, or could name a file elsewhere, are refused.
  for (const char* name : {"NoSuchStandard", "../CounterBoredHole/SocketHeadCapScrew", "..", ""}) {
    SCOPED_TRACE(name);
    ZOVUnicodeString empty, n(name);
    ZOVISpecObject_var none;
    EXPECT_EQ(E_FAIL, CreateUserDesignTable(hole, type, empty, n, none));
    EXPECT_TRUE(none == NULL_var);
  }
  // Without "Pitch" the standard gives no thread: the hole is valuated untapped.
  ZOVISpecObject_var untapped = ZOVPrtHoleStandardTableNamed(hole, ZOVUnicodeString("Untapped"));
  ASSERT_TRUE(untapped != NULL_var);
  ASSERT_EQ(S_OK, ZOVIPrtHoleManagement_var(hole.get())->SetGeometricStandard(untapped));
  EXPECT_EQ("Untapped", StandardOf(hole).str());
  H(hole)->SetThreadType(1);
  EXPECT_EQ(S_OK, IsThreadStandardIncludedInHoleStandard(hole, flag));
  EXPECT_EQ(0, flag);
  ASSERT_EQ(S_OK, ValuateHoleParametersWithStandardTable(hole, type, size));
  double diameter = 0;
  int threaded = -1;
  H(hole)->GetDiameter(diameter);
  H(hole)->GetThreadType(threaded);
  EXPECT_DOUBLE_EQ(5, diameter);
  EXPECT_EQ(0, threaded);
  EXPECT_DOUBLE_EQ(5, Limit(hole)->GetLength());
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_NEAR(kPi * 6.25 * 5, Removed(part, hole), 1e-6);
}

TEST(HoleStandardStorage, ThePartRegistersAndAggregatesEachTableOnce) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10), none;
  ZOVISpecAttribute_var list;
  EXPECT_EQ(E_FAIL, ReturnGeomDesignTableList(none, list));
  EXPECT_EQ(S_OK, ReturnGeomDesignTableListExistinginData(hole, list));
  EXPECT_TRUE(list == NULL_var);
  EXPECT_FALSE(Stored(hole, "MetricTapped"));
  int type = 0;
  ZOVUnicodeString path, name("MetricTapped");
  ZOVISpecObject_var table;
  ASSERT_EQ(S_OK, CreateUserDesignTable(hole, type, path, name, table));
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ("MetricTapped", table->GetName().str());
  EXPECT_TRUE(Stored(hole, "MetricTapped"));
  EXPECT_EQ(S_OK, ReturnGeomDesignTableListExistinginData(hole, list));
  EXPECT_TRUE(list != NULL_var);
  EXPECT_EQ(S_OK, ReturnGeomDesignTableList(hole, list));
  ASSERT_TRUE(list != NULL_var);
  ZOVISpecObject_var partFeature = ZOVIPrtContainer_var(hole->GetFeatContainer().get())->GetPart();
  ZOVISpecAttrAccess_var access(partFeature.get());
  EXPECT_EQ(1, access->GetListSize(access->GetAttrKey(strHole_GeomStandard)));
  EXPECT_EQ(1, access->GetListSize(access->GetAttrKey(strHole_ListStdGeom)));
  ZOVIVogSheet_var sheet = ZOVIDesignTable_var(table.get())->GetSheet();
  ASSERT_TRUE(sheet != NULL_var);
  EXPECT_EQ(8, sheet->GetRowCount());
  // Taken out of the aggregation, it is no longer found.
  EXPECT_EQ(S_OK, RemoveAgregationOfGeomDesignTable(hole, table));
  EXPECT_FALSE(Stored(hole, "MetricTapped"));
}

// Deleting the last hole that uses a default geometric standard takes its table out of the part; a
// table another hole still uses stays.
TEST(HoleStandardStorage, DeletingTheLastUserOfADefaultStandardDetachesItsTable) {
  HolePart part(30);
  ZOVISpecObject_var first = part.Hole(8, 8), second = part.Hole(20, 20), anchor = part.Hole(15, 15);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(first, "MetricTapped", "M6"));
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(second, "MetricTapped", "M8"));
  ASSERT_EQ(S_OK, LifeCycleObject_var(first.get())->remove(0));
  EXPECT_TRUE(Stored(anchor, "MetricTapped"));
  ASSERT_EQ(S_OK, LifeCycleObject_var(second.get())->remove(0));
  EXPECT_FALSE(Stored(anchor, "MetricTapped"));
}

// A hole refers to its standard's table itself; the clean-up finds the table's users through those
// references and detaches a default table only for its one referring hole.
TEST(HoleStandardStorage, ADefaultTableIsDetachedOnlyForItsOneReferringHole) {
  HolePart part(30);
  ZOVISpecObject_var first = part.Hole(8, 8), second = part.Hole(20, 20);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(first, "MetricTapped", "M6"));
  ZOVISpecObject_var table = ZOVPrtHoleGeometricStandardTable(first);
  ASSERT_TRUE(table != NULL_var);
  ZOVISpecAttrAccess_var access(first.get());
  EXPECT_EQ(table.get(), access->GetSpecObject(ZOVKeySetPym::GetKeyHoleGeometricStandard()).get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> users(table->InverseAttrLink("ZOVINewHole", strGeometricStandard));
  ASSERT_EQ(1, users->Size());
  EXPECT_EQ(first->GetBaseObject(), ZOVISpecObject_var((*users)[1].get())->GetBaseObject());
  EXPECT_TRUE(ZOVPrtHoleGeometricStandardTable(second) == NULL_var);

  ZOVIVogRelationFactory_var factory(first->GetFeatContainer().get());
  ZOVISpecObject_var own(factory->CreateDesignTable("OwnSizes", "", "", 1, 0).get()), unused;
  int type = 2;
  ZOVUnicodeString path, name("SocketHeadCapScrew");
  ASSERT_EQ(S_OK, CreateUserDesignTable(first, type, path, name, unused));
  ASSERT_TRUE(unused != NULL_var);
  const struct {
    const char* what;
    ZOVISpecObject_var feature, table;
    int isDefault;
    bool stays;
  } cases[] = {
      {"a default table asked by a hole that does not use it", second, table, 1, true},
      {"a table no hole refers to", first, unused, 0, true},
      {"a default table asked by its one user", first, table, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVISpecObject_var feature = c.feature, t = c.table;
    unsigned char isDefault = 9;
    EXPECT_EQ(E_FAIL, CleanDefaultGeomStandardInPart(feature, t, isDefault));
    EXPECT_EQ(c.isDefault, isDefault);
    EXPECT_EQ(c.stays, Stored(first, t->GetName().str().c_str()));
  }
  // A user table of one hole is never detached.
  ZOVIPrtHoleManagement_var management(second.get());
  ASSERT_EQ(S_OK, management->SetGeometricStandard(own));
  unsigned char isDefault = 9;
  EXPECT_EQ(E_FAIL, CleanDefaultGeomStandardInPart(second, own, isDefault));
  EXPECT_EQ(0, isDefault);
  EXPECT_TRUE(Stored(second, "OwnSizes"));
  // A table handed over replaces the one held: the old table loses its referring hole.
  ZOVISpecObject_var shared = ZOVPrtHoleStandardTableNamed(first, ZOVUnicodeString("SocketHeadCapScrew"));
  EXPECT_EQ(unused.get(), shared.get());
  ASSERT_EQ(S_OK, management->SetGeometricStandard(shared));
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> left(own->InverseAttrLink("ZOVINewHole", strGeometricStandard));
  EXPECT_EQ(0, left->Size());
  EXPECT_EQ("SocketHeadCapScrew", StandardOf(second).str());
}

TEST(HoleStandardStorage, AResetHoleLosesItsStandardAndTheLastUserOfADefaultOneItsTable) {
  HolePart part(30);
  ZOVISpecObject_var first = part.Hole(8, 8), second = part.Hole(20, 20);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(first, "MetricTapped", "M6"));
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(second, "MetricTapped", "M8"));
  ZOVISpecObject_var table = ZOVPrtHoleGeometricStandardTable(first);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ(table.get(), ZOVPrtHoleGeometricStandardTable(second).get());
  unsigned char isDefault = 9;
  EXPECT_EQ(E_FAIL, CleanDefaultGeomStandardInPart(first, table, isDefault));
  EXPECT_EQ(0, isDefault);  // two holes use it

  ASSERT_EQ(S_OK, ResetHoleModelGeometricStandard(first));
  int threaded = -1;
  H(first)->GetThreadType(threaded);
  EXPECT_EQ("", StandardOf(first).str());
  EXPECT_EQ(0, threaded);
  EXPECT_TRUE(Stored(first, "MetricTapped"));
  ASSERT_EQ("", UpdateKey(second));

  // The last user of a default standard lets its table go.
  ASSERT_EQ(S_OK, ResetHoleModelGeometricStandard(second));
  EXPECT_FALSE(Stored(second, "MetricTapped"));
  EXPECT_EQ("", StandardOf(second).str());
  ASSERT_EQ("", UpdateKey(second));
  // A hole's standard taken again is stored anew.
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(second, "MetricTapped", "M8"));
  EXPECT_TRUE(ZOVPrtHoleGeometricStandardTable(second) != NULL_var);
  EXPECT_TRUE(Stored(second, "MetricTapped"));
  // The hole's management gives and takes the table itself.
  ZOVIPrtHoleManagement_var management(second.get());
  ZOVISpecObject_var given;
  ASSERT_EQ(S_OK, management->GetGeometricStandard(given));
  EXPECT_EQ(ZOVPrtHoleGeometricStandardTable(second).get(), given.get());
  ZOVIVogRelationFactory_var factory(second->GetFeatContainer().get());
  ZOVISpecObject_var own(factory->CreateDesignTable("OwnSizes", "", "", 1, 0).get()),
      far(factory->CreateDesignTable("../OwnSizes", "", "", 1, 0).get());
  // A table is referred to whatever its name: no file is looked up by it.
  ASSERT_EQ(S_OK, management->SetGeometricStandard(far));
  EXPECT_EQ("../OwnSizes", StandardOf(second).str());
  EXPECT_EQ(far.get(), ZOVPrtHoleGeometricStandardTable(second).get());
  ASSERT_EQ(S_OK, management->SetGeometricStandard(own));
  EXPECT_EQ("OwnSizes", StandardOf(second).str());
  EXPECT_TRUE(Stored(second, "OwnSizes"));
  ASSERT_EQ(S_OK, management->GetGeometricStandard(given));
  EXPECT_EQ(own.get(), given.get());
  ZOVISpecObject_var nothing;
  ASSERT_EQ(S_OK, management->SetGeometricStandard(nothing));
  EXPECT_EQ("", StandardOf(second).str());
  ASSERT_EQ(S_OK, management->GetGeometricStandard(given));
  EXPECT_TRUE(given == NULL_var);
  // Neither a null nor a non-hole can be reset.
  ZOVISpecObject_var none, block = part.block;
  EXPECT_EQ(E_FAIL, ResetHoleModelGeometricStandard(none));
  EXPECT_EQ(E_FAIL, ResetHoleModelGeometricStandard(block));
}

}  // namespace
