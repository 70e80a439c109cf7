// The standard-file lookup and the standard manager: the sample hole standards, values by key, the
// search through the environment's directories, refused names and malformed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZOVEnvironment.h"
#include "ZOVMsgCatalog.h"
#include "ZOVSpecContainer.h"
#include "ZOVStdServices.h"

namespace fs = std::filesystem;

namespace {

// Each name serves both as the type argument of the lookup and as the part of a standard's key
// before the colon.
const char* const kHoleTypes[] = {"SimpleHole", "TaperedHole", "CounterBoredHole", "CounterSunkHole", "CounterDrilledHole"};

// The child of a standard whose name holds the text (null when none).
ZOVIStandardObject_var ChildNamed(ZOVIStandardObject* o, const char* iPart) {
  // Children are counted from 1 up to and including GetNbChildren().
  for (int i = 1; i <= o->GetNbChildren(); ++i) {
    ZOVIStandardObject_var c = o->GetChild(i);
    // A child's name is its full key, such as "SimpleHole:MetricTapped.Values", so the text is
    // searched for anywhere in it and the first match wins. A text that also occurs in the
    // standard's own name would match the wrong child.
    if (c->GetName().str().find(iPart) != std::string::npos) return c;
  }
  return nullptr;
}

// Asks the manager for its value-reading interface, so both handles work on the same loaded
// standards. When the query fails, the handle comes back as constructed, with nothing attached.
ZOVIStandardValue_var ValuesOf(const ZOVIStandardManager_var& m) {
  ZOVIStandardValue_var v;
  ZOVIStandardValue* p = nullptr;
  if (SUCCEEDED(m->QueryInterface(ZOVIStandardValue::ClassId(), (void**)&p))) v.Attach(p);
  return v;
}

// Row of the sizes table whose "Name" is the text, 0 when none.
int RowOf(ZOVIStandardValue* v, const std::string& table, const char* iName) {
  // Rows count from 1, which leaves 0 free to mean "not found". A row whose name can't be read is
  // passed over.
  for (int r = 1; r <= v->GetNbValues(table); ++r) {
    ZOVUnicodeString n;
    if (SUCCEEDED(v->GetTextValue(table + ".Name", r, n)) && n.str() == iName) return r;
  }
  return 0;
}

// The key is table, dot and column. EXPECT_EQ records a failed read without stopping the test, and
// the column name in the message tells which of several calls failed.
double Real(ZOVIStandardValue* v, const std::string& table, const char* column, int row) {
  double d = -1.0;
  EXPECT_EQ(v->GetRealValue(table + "." + column, row, d), S_OK) << column;
  return d;
}

// A scratch tree of directories and files, forgotten with the overrides at the end.
class StandardFiles : public ::testing::Test {
 protected:
  fs::path root;
  // Points the lookup at an empty scratch "std" directory, so tests of this fixture find only the
  // files they write themselves.
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/zovstdXXXXXX";
    root = mkdtemp(tmpl);
    fs::create_directories(root / "std" / "SimpleHole");
    ZOVStdServices::SetStandardDirectory((root / "std").c_str());
  }
  void TearDown() override {
    // The directory is a static setting that outlives the fixture. It must be reset because the
    // StandardSamples tests run in the same process and expect the shipped samples.
    ZOVStdServices::SetStandardDirectory(nullptr);
    ZOVClearEnvOverrides();
    fs::remove_all(root);
  }
  // Creates missing parent folders, so a test can name a path in a new directory. An existing file
  // is replaced, and the temporary stream closes at the end of its statement, so the text is on
  // disk before a manager reads it.
  void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Builds the smallest useful standard: one text column, one real column and one row.
  // std::to_string writes six decimals, so Table("A", 1) gives MainDiameter="1.000000".
  static std::string Table(const char* name, double diameter) {
    return std::string("<Standard><Values><Column name=\"Name\" type=\"text\"/><Column name=\"MainDiameter\" type=\"real\"/>") +
           "<Row Name=\"" + name + "\" MainDiameter=\"" + std::to_string(diameter) + "\"/></Values></Standard>";
  }
  // Loads by key alone and reads row 1. The result is -1.0 when the standard can't be had, which
  // no table written here uses as a diameter, so the result also tells which of several files was
  // picked.
  double FirstDiameter(const ZOVIStandardManager_var& m, const char* key) {
    ZOVIStandardObject_var s;
    if (FAILED(m->GetStandard(key, s))) return -1.0;
    ZOVIStandardObject_var values = ChildNamed(s, "Values");
    double d = -1.0;
    ValuesOf(m)->GetRealValue(values->GetName().str() + ".MainDiameter", 1, d);
    return d;
  }
};

}  // namespace

TEST(StandardSamples, EveryHoleTypeHasAStandardInMillimetresAndDegrees) {
  for (const char* type : kHoleTypes) {
    // The caller owns the returned list. It is null, not empty, for a type without a folder, hence
    // the null check before the size check.
    std::unique_ptr<ZOVListVal<ZOVUnicodeString>> files(ZOVStdServices::GetStandardFiles(type));
    ASSERT_NE(files, nullptr) << type;
    ASSERT_GE(files->Size(), 1) << type;
    ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
    ASSERT_EQ(m->LoadStandard((*files)[1], type), S_OK) << type << " " << m->GetLastDiagnostic().str();
    // The standard's name is the file name up to its first dot: "MetricTapped.xml" is cut at index
    // 12 to "MetricTapped", and the key becomes "SimpleHole:MetricTapped".
    std::string name = (*files)[1].str().substr(0, (*files)[1].str().find('.'));
    ZOVIStandardObject_var s;
    ASSERT_EQ(m->GetStandard(std::string(type) + ":" + name, s), S_OK);
    EXPECT_EQ(s->GetName().str(), std::string(type) + ":" + name);
    ZOVIStandardObject_var values = ChildNamed(s, "Values"), units = ChildNamed(s, "Units");
    ASSERT_NE(values, nullptr) << type;
    ASSERT_NE(units, nullptr) << type;
    ZOVIStandardValue_var v = ValuesOf(m);
    ASSERT_NE(v, nullptr);
    ZOVListVal<ZOVUnicodeString> columns;
    ASSERT_EQ(v->GetColumnNames(values->GetName(), columns), S_OK);
    // Locate gives a position counted from 1, so anything above 0 means that the column exists.
    // These three are the columns all hole types share.
    for (const char* c : {"Name", "MainDiameter", "MainDepth"}) EXPECT_GT(columns.Locate(c), 0) << type << " " << c;
    EXPECT_GE(v->GetNbValues(values->GetName()), 4) << type;
    EXPECT_EQ(v->GetValueType(values->GetName().str() + ".Name"), ZOVStdText);
    EXPECT_EQ(v->GetValueType(values->GetName().str() + ".MainDiameter"), ZOVStdReal);
    // Units are nested one level deeper than the table, and each unit is a single text value read
    // at position 1 under its own key.
    ZOVIStandardObject_var length = ChildNamed(units, "Length"), angle = ChildNamed(units, "Angle");
    ASSERT_NE(length, nullptr);
    ASSERT_NE(angle, nullptr);
    ZOVUnicodeString mm, deg;
    EXPECT_EQ(v->GetNbValues(length->GetName()), 1);
    EXPECT_EQ(v->GetValueType(length->GetName()), ZOVStdText);
    v->GetTextValue(length->GetName(), 1, mm);
    v->GetTextValue(angle->GetName(), 1, deg);
    EXPECT_EQ(mm.str(), "mm");
    EXPECT_EQ(deg.str(), "deg");
  }
}

TEST(StandardSamples, MetricTappedSizes) {
  ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
  ZOVIStandardObject_var s;
  // No LoadStandard comes first: GetStandard finds and loads the file from the key by itself.
  ASSERT_EQ(m->GetStandard("SimpleHole:MetricTapped", s), S_OK) << m->GetLastDiagnostic().str();
  ZOVListVal<ZOVUnicodeString> names;
  m->ListStandards(names);
  EXPECT_EQ(names.Size(), 1);
  ZOVIStandardValue_var v = ValuesOf(m);
  std::string table = ChildNamed(s, "Values")->GetName().str();
  EXPECT_EQ(table, "SimpleHole:MetricTapped.Values");
  for (const char* size : {"M3", "M4", "M5", "M6", "M8", "M10", "M12"}) EXPECT_GT(RowOf(v, table, size), 0) << size;
  // The expected numbers are tied together: the hole diameter is the thread diameter less the
  // pitch, 6 - 1 = 5 for M6 and 10 - 1.5 = 8.5 for M10.
  struct Size {
    const char* name;
    double diameter, depth, angle, thread, pitch, threadDepth;
  } sizes[] = {{"M6", 5, 15, 118, 6, 1, 12}, {"M10", 8.5, 25, 118, 10, 1.5, 20}};
  for (const Size& z : sizes) {
    int r = RowOf(v, table, z.name);
    ASSERT_GT(r, 0);
    EXPECT_DOUBLE_EQ(Real(v, table, "MainDiameter", r), z.diameter) << z.name;
    EXPECT_DOUBLE_EQ(Real(v, table, "MainDepth", r), z.depth) << z.name;
    EXPECT_DOUBLE_EQ(Real(v, table, "BottomAngle", r), z.angle) << z.name;
    EXPECT_DOUBLE_EQ(Real(v, table, "ThreadDiameter", r), z.thread) << z.name;
    EXPECT_DOUBLE_EQ(Real(v, table, "Pitch", r), z.pitch) << z.name;
    EXPECT_DOUBLE_EQ(Real(v, table, "ThreadDepth", r), z.threadDepth) << z.name;
  }
  // Positions outside and unknown keys give nothing.
  ZOVUnicodeString t("unchanged");
  EXPECT_EQ(v->GetTextValue(table + ".Name", 0, t), E_FAIL);
  // The table has exactly the seven sizes looked up above, so 8 is the first position past the
  // end. Adding a size to the sample means raising this number.
  EXPECT_EQ(v->GetTextValue(table + ".Name", 8, t), E_FAIL);
  EXPECT_EQ(v->GetTextValue(table + ".NoSuchColumn", 1, t), E_FAIL);
  // A failed read must leave the caller's text as it was; the one variable goes through all three
  // failures.
  EXPECT_EQ(t.str(), "unchanged");
  EXPECT_EQ(v->GetNbValues("SimpleHole:Other.Values"), 0);
}

// Each file holds a different diameter, so the number read shows which directory supplied it.
// "Both" exists twice and must give 1 from the standard directory, not 2 from the default one.
TEST_F(StandardFiles, TheStandardDirectoryComesFirstThenTheEnvironment) {
  Write(root / "std" / "SimpleHole" / "Both.xml", Table("A", 1));
  Write(root / "default" / "SimpleHole" / "Both.xml", Table("B", 2));
  Write(root / "default" / "SimpleHole" / "Default.xml", Table("C", 3));
  // This file lies directly in its directory, without a SimpleHole folder, and is still found
  // under the key "SimpleHole:User".
  Write(root / "user" / "User.xml", Table("D", 4));
  // The variable holds several directories separated by semicolons. The first one doesn't exist
  // and must be skipped without ending the search.
  ZOVSetEnvOverride("ZOVDefaultCollectionStandard", (root / "nowhere").string().append(";").append((root / "default").string()).c_str());
  ZOVSetEnvOverride("ZOVCollectionStandard", (root / "user").c_str());
  ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
  EXPECT_DOUBLE_EQ(FirstDiameter(m, "SimpleHole:Both"), 1.0);
  EXPECT_DOUBLE_EQ(FirstDiameter(m, "SimpleHole:Default"), 3.0);
  EXPECT_DOUBLE_EQ(FirstDiameter(m, "SimpleHole:User"), 4.0);
  std::unique_ptr<ZOVListVal<ZOVUnicodeString>> files(ZOVStdServices::GetStandardFiles("SimpleHole"));
  ASSERT_NE(files, nullptr);
  // The listing covers the standard directory only: Default.xml and User.xml can be loaded by key
  // but don't appear here.
  ASSERT_EQ(files->Size(), 1);
  EXPECT_EQ((*files)[1].str(), "Both.xml");
  EXPECT_EQ(ZOVStdServices::GetStandardFiles("TaperedHole"), nullptr);
  ZOVListVal<ZOVUnicodeString> loaded;
  m->ListStandards(loaded);
  // Both, Default and User. The second Both.xml was never loaded, so it adds no entry.
  EXPECT_EQ(loaded.Size(), 3);
}

TEST_F(StandardFiles, NamesThatWouldLeaveTheDirectoriesAreRefused) {
  // A valid standard just outside the standard directory's type folder, and one outside it all.
  Write(root / "std" / "Outside.xml", Table("X", 9));
  // These files exist and are well formed, so a failure below can only come from the name. With
  // type ".." and file "Secret.xml", for example, the joined path would reach this one.
  Write(root / "Secret.xml", Table("Y", 9));
  ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
  // The step upwards is tried in the file, in the type and behind a valid type; a backslash and an
  // empty file or type are refused as well.
  struct Case {
    const char* file;
    const char* type;
  } cases[] = {{"../Outside.xml", "SimpleHole"}, {"../../Secret.xml", "SimpleHole"}, {"Secret.xml", ".."},
               {"Outside.xml", "SimpleHole/.."}, {"a\\b.xml", "SimpleHole"}, {"", "SimpleHole"}, {"x.xml", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(m->LoadStandard(c.file, c.type), E_FAIL) << c.file << " " << c.type;
    // The word "refused" sets this outcome apart from a file that was looked for and not found.
    EXPECT_NE(m->GetLastDiagnostic().str().find("refused"), std::string::npos) << c.file << " " << c.type;
  }
  ZOVIStandardObject_var s;
  // The same names packed into keys, plus "NoType", which has no colon to separate type from name.
  for (const char* key : {"SimpleHole:../Outside", "SimpleHole:../../Secret", "..:Secret", "NoType"}) {
    EXPECT_EQ(m->GetStandard(key, s), E_FAIL) << key;
    EXPECT_EQ(s, nullptr);
    EXPECT_FALSE(m->GetLastDiagnostic().IsNull()) << key;
  }
  // Both types lead to directories that exist in the scratch tree, so null here is a refusal and
  // not a missing folder.
  EXPECT_EQ(ZOVStdServices::GetStandardFiles(".."), nullptr);
  EXPECT_EQ(ZOVStdServices::GetStandardFiles("SimpleHole/../.."), nullptr);
  ZOVListVal<ZOVUnicodeString> loaded;
  m->ListStandards(loaded);
  EXPECT_EQ(loaded.Size(), 0);
}

TEST_F(StandardFiles, MissingAndMalformedFilesGiveADiagnostic) {
  struct Case {
    const char* text;
    const char* diagnosis;  // a part of the diagnostic
  } cases[] = {
      {"<Standard><Values>", "Bad.xml"},
      {"not xml at all", "Bad.xml"},
      {"<Other/>", "root element"},
      {"<Standard><Values><Column name=\"A\" type=\"complex\"/></Values></Standard>", "type other than"},
      {"<Standard><Values><Column type=\"real\"/></Values></Standard>", "without a name"},
      {"<Standard><Values><Column name=\"A\" type=\"real\"/><Column name=\"A\" type=\"text\"/></Values></Standard>", "twice"},
      {"<Standard><Values><Column name=\"A\" type=\"real\"/><Row B=\"1\"/></Values></Standard>", "no column: B"},
      {"<Standard><Values><Column name=\"A\" type=\"real\"/><Units/></Values></Standard>", "mixes"},
  };
  // Every case rewrites the same Bad.xml, so each needs a new manager to keep one case's state out
  // of the next.
  for (const Case& c : cases) {
    Write(root / "std" / "SimpleHole" / "Bad.xml", c.text);
    ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
    EXPECT_EQ(m->LoadStandard("Bad.xml", "SimpleHole"), E_FAIL) << c.text;
    // For text that isn't well-formed XML only the file name is expected in the message, which
    // leaves the parser's own wording free.
    EXPECT_NE(m->GetLastDiagnostic().str().find(c.diagnosis), std::string::npos) << c.text << ": " << m->GetLastDiagnostic().str();
    ZOVIStandardObject_var s;
    // A file that failed to load must not become reachable through its key either.
    EXPECT_EQ(m->GetStandard("SimpleHole:Bad", s), E_FAIL);
  }
  ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
  EXPECT_EQ(m->LoadStandard("Missing.xml", "SimpleHole"), E_FAIL);
  EXPECT_NE(m->GetLastDiagnostic().str().find("not found"), std::string::npos);
}

TEST_F(StandardFiles, ValuesThatAreNoNumbersAreNotRead) {
  // Row a holds readable cells, row b holds cells that don't fit their column's type, and row c
  // leaves out D and Mode altogether.
  Write(root / "std" / "SimpleHole" / "Cells.xml",
        "<Standard><Key><Value>Designation</Value><Value>DESC</Value></Key><Values>"
        "<Column name=\"Name\" type=\"text\"/><Column name=\"D\" type=\"real\"/><Column name=\"Mode\" type=\"integer\"/>"
        "<Row Name=\"a\" D=\"6,6\" Mode=\"2\"/><Row Name=\"b\" D=\"wide\" Mode=\"2.5\"/><Row Name=\"c\"/></Values></Standard>");
  ZOVIStandardManager_var m = ZOVStdServices::CreateStandardManager();
  ZOVIStandardObject_var s;
  ASSERT_EQ(m->GetStandard("SimpleHole:Cells", s), S_OK) << m->GetLastDiagnostic().str();
  ZOVIStandardValue_var v = ValuesOf(m);
  const std::string t = "SimpleHole:Cells.Values";
  double d = -1.0;
  int i = -1;
  EXPECT_EQ(v->GetRealValue(t + ".D", 1, d), S_OK);
  // A comma counts as the decimal separator: "6,6" reads as 6.6.
  EXPECT_DOUBLE_EQ(d, 6.6);
  EXPECT_EQ(v->GetIntegerValue(t + ".Mode", 1, i), S_OK);
  EXPECT_EQ(i, 2);
  // Reset so that the checks after the failing reads can show that none of them wrote to its
  // output.
  d = -1.0;
  i = -1;
  EXPECT_EQ(v->GetRealValue(t + ".D", 2, d), E_FAIL);
  // "2.5" is refused for an integer column rather than cut to 2.
  EXPECT_EQ(v->GetIntegerValue(t + ".Mode", 2, i), E_FAIL);
  EXPECT_EQ(v->GetRealValue(t + ".D", 3, d), E_FAIL);
  EXPECT_EQ(v->GetRealValue(t + ".Name", 1, d), E_FAIL);
  EXPECT_DOUBLE_EQ(d, -1.0);
  EXPECT_EQ(i, -1);
  ZOVUnicodeString empty("x");
  // A missing cell is no number but is a valid empty text: the same cell that fails as a real
  // succeeds here. Starting from "x" proves that the text was really emptied.
  EXPECT_EQ(v->GetTextValue(t + ".D", 3, empty), S_OK);
  EXPECT_TRUE(empty.IsNull());
  // A list of texts.
  ZOVIStandardObject_var key = ChildNamed(s, "Key");
  ASSERT_NE(key, nullptr);
  // The repeated Value elements under Key form a list, read by position under the key itself
  // without a column name.
  EXPECT_EQ(v->GetNbValues(key->GetName()), 2);
  EXPECT_EQ(v->GetValueType(key->GetName()), ZOVStdText);
  ZOVUnicodeString second;
  v->GetTextValue(key->GetName(), 2, second);
  EXPECT_EQ(second.str(), "DESC");
}

TEST(StandardSamples, APartContainerHasAManagerOfItsOwn) {
  ZOVSpecContainer* container = ZOVSpecContainer::Create("Part");
  ZOVIContainer* asContainer = static_cast<ZOVIContainer*>(container);
  {
    // Both handles come from the container and share its standards: what m loads is read through
    // v. The inner scope ends their lifetime before the container is closed and released.
    ZOVIStandardManager_var m(asContainer);
    ZOVIStandardValue_var v(asContainer);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(v, nullptr);
    ZOVIStandardObject_var s;
    ASSERT_EQ(m->GetStandard("SimpleHole:MetricTapped", s), S_OK) << m->GetLastDiagnostic().str();
    double d = 0.0;
    int r = RowOf(v, "SimpleHole:MetricTapped.Values", "M10");
    ASSERT_GT(r, 0);
    EXPECT_EQ(v->GetRealValue("SimpleHole:MetricTapped.Values.MainDiameter", r, d), S_OK);
    EXPECT_DOUBLE_EQ(d, 8.5);
    // Another part's manager has loaded nothing.
    ZOVSpecContainer* other = ZOVSpecContainer::Create("Part");
    {
      ZOVIStandardManager_var m2(static_cast<ZOVIContainer*>(other));
      ZOVListVal<ZOVUnicodeString> names;
      m2->ListStandards(names);
      // The first container has already loaded MetricTapped by now, so an empty list shows that
      // loaded standards belong to one container and not to the process.
      EXPECT_EQ(names.Size(), 0);
    }
    other->Close();
    static_cast<ZOVIContainer*>(other)->Release();
  }
  container->Close();
  asContainer->Release();
}
