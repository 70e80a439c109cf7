// The part's design tables of thread standards: a table made from a standard file when a thread
// names it, read back by size, label and unit, and the part's collection of tables (users, removal,
// new file paths, cleaning, reroute into another part, the old metric descriptions).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ThreadShaftFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVIMechanicalInstanciate.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIPrtThreadStandardServices.h"
#include "ZOVIPrtThreadable.h"
#include "ZOVIThread.h"
#include "ZOVIThreadManagement.h"
#include "ZOVILinkableObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfBRepServices.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVStdServices.h"
#include "ZOVOsmExternalServices.h"
#include "ZOVVogImpl.h"
#include "ZOVVogLiterals.h"
#include "ZOVZARNError.h"

using namespace holefix;

namespace {

using ShaftPart = threadfix::ShaftBlock;
using threadfix::TableOf;

ZOVIVogSheet_var SheetOf(const ZOVISpecObject_var& iTable) {
  ZOVIDesignTable_var table(iTable.get());
  return table ? table->GetSheet() : ZOVIVogSheet_var();
}

// Runs the call; the key and identifier of the error it raised ("" when none) and its parameters.
std::string Raised(const std::function<void()>& iCall, long* oId = nullptr, std::vector<std::string>* oParams = nullptr) {
  std::string key;
  ZOVTry { iCall(); }
  ZOVCatch(ZOVError, e) {
    key = e->GetNLSMessageId();
    if (oId) *oId = e->GetId();
    if (oParams)
      for (const ZOVUnicodeString& p : e->GetNLSParameters()) oParams->push_back(p.str());
    e->Flush();
  }
  ZOVEndTry;
  return key;
}

// A standard directory of the test's own holding one thread standard file.
struct OwnStandard {
  OwnStandard(const char* iName, const std::string& iXml) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zovstd-XXXXXX").string();
    root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root + "/thread");
    std::ofstream(root + "/thread/" + iName + ".xml") << iXml;
  }
  ~OwnStandard() {
    ZOVStdServices::SetStandardDirectory(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::string root;
};

const char kInchXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Standard>
  <Values>
    <Column name="NominalDiameter" type="real"/>
    <Column name="Pitch" type="real"/>
    <Column name="MinorDiameter" type="real"/>
    <Row NominalDiameter="0.25" Pitch="0.05" MinorDiameter="0.19"/>
    <Row NominalDiameter="0.5" Pitch="0.077" MinorDiameter="0.41"/>
  </Values>
  <Unit>in</Unit>
</Standard>)";

TEST(ThreadStandardTables, AThreadOnAStandardHoldsThePartsTableOfIt) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  ZOVISpecObject_var table = TableOf(thread);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ("Metric_Thick_Pitch", table->GetName().str());
  ZOVListValZOVISpecObject_var tables = p.Tables();
  ASSERT_EQ(1, tables.Size());
  EXPECT_TRUE(tables[1].get() == table.get());
  // The sheet: the headings, then one size a row, lengths with the unit.
  ZOVIVogSheet_var sheet = SheetOf(table);
  ASSERT_TRUE(sheet != NULL_var);
  EXPECT_EQ("Nominaldiam", sheet->CellAsString(1, 1).str());
  EXPECT_EQ("Pitch", sheet->CellAsString(1, 2).str());
  EXPECT_EQ("Minordiam", sheet->CellAsString(1, 3).str());
  const int m10 = sheet->LocateRow(4, "M10x1.5");
  ASSERT_GT(m10, 1);
  EXPECT_EQ("10mm", sheet->CellAsString(m10, 1).str());
  EXPECT_EQ("1.5mm", sheet->CellAsString(m10, 2).str());
  EXPECT_EQ("8.376mm", sheet->CellAsString(m10, 3).str());
  EXPECT_NE(std::string::npos, sheet->GetFilePath().str().find("thread/Metric_Thick_Pitch.xml"));
  // The thread's values are the table's; a second thread on it shares the table.
  double internal = 0;
  ZOVIThread_var(thread.get())->GetInternalDiameter(internal);
  EXPECT_NEAR(8.376, internal, 1e-9);
  ZOVISpecObject_var second = p.Thread(12, "Metric_Thick_Pitch");
  EXPECT_TRUE(TableOf(second).get() == table.get());
  EXPECT_EQ(1, p.Tables().Size());

  // Reading answers on that table.
  ZOVUnicodeString heading("kept");
  ts->GetKeyOfThread(heading);
  EXPECT_EQ(sheet->CellAsString(1, 4), heading);
  EXPECT_EQ(S_OK, ts->HasSpecificDescription());
  EXPECT_EQ(1, ts->IsUserStandardTableValid(table));
  EXPECT_EQ(0, ts->IsUserStandardTableValid(ZOVISpecObject_var()));
  ZOVUnicodeString tableUnit("none"), currentUnit("none");
  EXPECT_EQ(S_OK, ts->CheckStandardUnit(table, tableUnit, currentUnit));
  EXPECT_EQ("none", tableUnit.str());
  ZOVListValZOVUnicodeString labels;
  ts->FindDesignTableListValue(table, labels);
  EXPECT_EQ(sheet->GetRowCount() - 1, labels.Size());
  EXPECT_EQ("M10x1.5", labels[m10 - 1].str());
  ZOVUnicodeString description;
  ts->GetThreadDescription(description);
  EXPECT_EQ("M10x1.5", description.str());

  // Threads dropping the standard: the table stays while one still uses it.
  int left = 1;
  for (const ZOVISpecObject_var& t : {second, thread}) {
    ZOVIThread_var(t.get())->SetStandard("");
    ASSERT_EQ("", UpdateKey(t));
    EXPECT_TRUE(TableOf(t) == NULL_var);
    EXPECT_EQ(left--, p.Tables().Size());
  }
}

TEST(ThreadStandardTables, SizesAreFoundByRowDesignationOrDiameter) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  ts->CreateUserDesignTable("", "User_Thread");
  ZOVISpecObject_var coarse = TableOf(thread), user;
  ts->StoreThreadDesignTable("User_Thread", user);
  ASSERT_TRUE(user != NULL_var);
  const int m10 = SheetOf(coarse)->LocateRow(4, "M10x1.5");
  const struct Case {
    const char* name;
    bool userTable;
    int row;
    const char* designation;
    double nominal;
    int found;
    const char* outDesignation;
    double outNominal, outMinor, outPitch;
  } cases[] = {
      {"a designation", false, 0, "M10x1.5", 0, m10, "M10x1.5", 10, 8.376, 1.5},
      {"a nominal diameter", false, 0, "", 10, m10, "M10x1.5", 10, 8.376, 1.5},
      {"the other decimal separator", true, 0, "M10,5", 0, 3, "M10.5", 10.5, 9.147, 1.25},
      {"row 3 whatever the designation", true, 3, "M7", 0, 3, "M10.5", 10.5, 9.147, 1.25},
      {"row 1: the headings, nothing read", true, 1, "M7", 0, 1, "M7", 0, -1, -1},
      {"no such size", true, 0, "M99", 0, 0, "M99", 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVUnicodeString designation(c.designation);
    double nominal = c.nominal, minor = -1, pitch = -1;
    int found = -7;
    ts->FindValueInDesignTable(c.userTable ? user : coarse, c.row, designation, nominal, minor, pitch, found);
    EXPECT_EQ(c.found, found);
    EXPECT_EQ(c.outDesignation, designation.str());
    EXPECT_NEAR(c.outNominal, nominal, 1e-9);
    EXPECT_NEAR(c.outMinor, minor, 1e-9);
    EXPECT_NEAR(c.outPitch, pitch, 1e-9);
  }
  // A nominal diameter matches within the part's length tolerance.
  ZOVIPrtContainer_var container(thread->GetFeatContainer().get());
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get());
  ASSERT_TRUE(factory != nullptr);
  const double resolution = factory->GetToleranceForLengthes(2);
  for (const auto& t : {std::make_pair(resolution, 0), std::make_pair(0.01, m10)}) {
    factory->SetToleranceForLengthes(2, t.first);
    ZOVUnicodeString designation;
    double nominal = 10.005, minor = -1, pitch = -1;
    int found = -7;
    ts->FindValueInDesignTable(coarse, 0, designation, nominal, minor, pitch, found);
    EXPECT_EQ(t.second, found) << "tolerance " << t.first;
  }
  factory->SetToleranceForLengthes(2, resolution);
  int untouched = -7;
  ZOVUnicodeString d;
  double n = 0, m = 0, q = 0;
  ts->FindValueInDesignTable(ZOVISpecObject_var(), 0, d, n, m, q, untouched);
  EXPECT_EQ(-7, untouched);

  // One cell as a length: "," read as ".".
  ZOVIDesignTable_var design(user.get());
  SheetOf(user)->SetCell(2, 2, "0,5mm", 0, 0);
  double value = -1;
  ts->FindDesignTableCellValue(design, ZOVParmDictionary::FindMagnitude("Length"), 2, 2, value);
  EXPECT_NEAR(0.5, value, 1e-12);
  value = -1;
  ts->FindDesignTableCellValue(design, nullptr, 2, 2, value);
  EXPECT_EQ(-1, value);
}

TEST(ThreadStandardTables, DrawingsAndUnitsFollowTheStandardsHeadings) {
  ShaftPart p;
  // The user standard asks drawings to show the description; the coarse one does not.
  // The user standard lists no size of the Ø10 shaft: its table is set by name, which sizes nothing.
  ZOVISpecObject_var user = p.Thread(12);
  ASSERT_EQ(S_OK, ZOVIThreadManagement_var(user.get())->SetThreadStandardByName("User_Thread"));
  ZOVIThread_var(user.get())->SetDescription("M10.5");
  ZOVIPrtThreadStandard_var ts(user.get());
  EXPECT_EQ("DESC_IN_DRAFTING", SheetOf(TableOf(user))->CellAsString(1, 5).str());
  EXPECT_EQ(S_OK, ts->DisplayInDraftingWithDescription());

  // A standard in inches without designations: labels are the diameters, no specific description,
  // and the unit differs from the model's.
  OwnStandard own("Inch_Thread", kInchXml);
  ZOVStdServices::SetStandardDirectory(own.root.c_str());
  ts->CreateUserDesignTable(own.root + "/thread/Inch_Thread.xml", "Inch_Thread");
  ZOVISpecObject_var inch;
  ts->StoreThreadDesignTable("Inch_Thread", inch);
  ASSERT_TRUE(inch != NULL_var);
  EXPECT_EQ("0.25in", SheetOf(inch)->CellAsString(2, 1).str());
  EXPECT_EQ(1, ts->IsUserStandardTableValid(inch));
  ZOVUnicodeString tableUnit, currentUnit;
  EXPECT_EQ(E_FAIL, ts->CheckStandardUnit(inch, tableUnit, currentUnit));
  EXPECT_EQ("in", tableUnit.str());
  EXPECT_EQ("mm", currentUnit.str());
  ZOVListValZOVUnicodeString labels;
  ts->FindDesignTableListValue(inch, labels);
  ASSERT_EQ(2, labels.Size());
  EXPECT_EQ("6.35", labels[1].str());  // 0.25 in shown in the model's millimetres
  ts->SetStandardTable(inch);
  EXPECT_EQ(E_FAIL, ts->HasSpecificDescription());
  ZOVUnicodeString heading("kept");
  ts->GetKeyOfThread(heading);
  EXPECT_EQ("kept", heading.str());
}

TEST(ThreadStandardTables, AUserTableIsLoadedInTheDocumentsStandardManagerFirst) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thin_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  ZOVIStandardManager_var manager = ZOVMfGetStandardManager(thread.get());
  ASSERT_TRUE(manager != NULL_var);
  auto held = [&](const char* iName) {
    ZOVListValZOVUnicodeString names;
    EXPECT_EQ(S_OK, manager->ListStandards(names));
    return names.Locate(iName) != 0;
  };
  EXPECT_FALSE(held("User_Thread"));
  const int before = p.Tables().Size();
  ts->CreateUserDesignTable("", "User_Thread");
  EXPECT_TRUE(held("User_Thread"));
  EXPECT_EQ(before + 1, p.Tables().Size());
  // A standard the manager cannot load makes no table.
  ts->CreateUserDesignTable("", "No_Such_Thread");
  EXPECT_FALSE(held("No_Such_Thread"));
  EXPECT_EQ(before + 1, p.Tables().Size());
}

TEST(ThreadStandardTables, ThePartTellsUserTablesFromDefaultOnes) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thin_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  ts->CreateUserDesignTable("", "User_Thread");  // a standard file's: a default standard
  {
    OwnStandard own("MyThreads", kInchXml);
    ZOVStdServices::SetStandardDirectory(own.root.c_str());
    ts->CreateUserDesignTable(own.root + "/thread/MyThreads.xml", "MyThreads");
  }
  ASSERT_EQ(3, p.Tables().Size());
  ZOVListValZOVUnicodeString names;
  ts->GetNameOfLstUserTable(names);
  ASSERT_EQ(1, names.Size());
  EXPECT_EQ("MyThreads", names[1].str());
  int count = -7;
  ts->GetNumberUserTable(count);
  EXPECT_EQ(1, count);
  ZOVISpecObject_var found;
  ts->StoreThreadDesignTable(" ", found);
  EXPECT_TRUE(found == NULL_var);
  ZOVUnicodeString name;
  EXPECT_EQ(1, ts->CheckExistenceOfUserStandardThread("/somewhere/MyThreads.xml", name));
  EXPECT_EQ("MyThreads", name.str());
  EXPECT_EQ(0, ts->CheckExistenceOfUserStandardThread("/somewhere/Other.xml", name));
  EXPECT_EQ("Other", name.str());
}

TEST(ThreadStandardTables, AStandardTypeOfAnotherUnitIsReportedAndAShaftWithoutItsSizeLeavesIt) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  {
    OwnStandard own("MyThreads", kInchXml);
    ZOVStdServices::SetStandardDirectory(own.root.c_str());
    ts->CreateUserDesignTable(own.root + "/thread/MyThreads.xml", "MyThreads");
  }
  ZOVLifErrorManager* manager = ZOVLifErrorManager::Instance();
  ASSERT_NE(nullptr, manager);
  manager->ClearErrors();
  // A user table is a standard type; its inches are not the model's millimetres.
  ZOVIVogParm_var type = ZOVVog_GetParm(ZOVISpecAttrAccess_var(thread.get()).get(), ZOVKeySetPym::GetKeyThreadStandardType(), 0);
  ASSERT_TRUE(type != NULL_var);
  ASSERT_EQ(S_OK, type->Valuate(ZOVUnicodeString("MyThreads")));
  ASSERT_EQ(1, manager->GetErrorCount());
  EXPECT_EQ(thread->GetBaseObject(), manager->GetError(1)->GetObjectAtFault()->GetBaseObject());
  EXPECT_NE(std::string::npos, std::string(manager->GetError(1)->GetNLSMessage().str()).find("(23)"));
  manager->ClearErrors();
  // Neither 6.35 nor 12.7 is the Ø10 support's size: the shaft leaves the standard, its diameter the support's.
  EXPECT_TRUE(TableOf(thread) == NULL_var);
  ZOVUnicodeString text;
  ZOVIThread_var t(thread.get());
  t->GetStandard(text);
  EXPECT_EQ("No_Std", text.str());
  t->GetDescription(text);
  EXPECT_EQ("", text.str());
  double diameter = 0.0;
  t->GetDiameter(diameter);
  EXPECT_DOUBLE_EQ(10.0, diameter);
  // The coarse table, this thread's alone, left the part; the user table stays.
  ASSERT_EQ(1, p.Tables().Size());
  EXPECT_EQ("MyThreads", p.Tables()[1]->GetName().str());
}

TEST(ThreadStandardTables, ATableInUseIsNotRemoved) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  ts->CreateUserDesignTable("", "User_Thread");
  ZOVISpecObject_var user;
  ts->StoreThreadDesignTable("User_Thread", user);
  // A hole holding the user table uses it as well as a thread.
  ZOVISpecObject_var hole = p.part.Hole(5, 5, 0, 6, 5);
  ZOVIPrtThreadStandard_var(hole.get())->SetStandardTable(user);
  hole->SetDisplayName("Hole.7");
  for (const char* name : {"Metric_Thick_Pitch", "User_Thread"}) {
    SCOPED_TRACE(name);
    long id = 0;
    std::vector<std::string> params;
    ZOVListValZOVUnicodeString names;
    names.Append(name);
    EXPECT_EQ("PrtHoleInp10", Raised([&] { ts->RemoveDesignTable(names); }, &id, &params));
    EXPECT_EQ(0x20010, id);
    ASSERT_EQ(2u, params.size());
    EXPECT_EQ(name, params[0]);
    EXPECT_EQ(2, p.Tables().Size());
  }
  EXPECT_TRUE(TableOf(hole).get() == user.get());
  // Once unused, it goes, its sheet with it.
  ZOVIPrtThreadStandard_var(hole.get())->SetStandardTable(ZOVISpecObject_var());
  ZOVListValZOVUnicodeString names;
  names.Append("User_Thread");
  EXPECT_EQ("", Raised([&] { ts->RemoveDesignTable(names); }));
  ASSERT_EQ(1, p.Tables().Size());
  EXPECT_EQ("Metric_Thick_Pitch", p.Tables()[1]->GetName().str());
}

TEST(ThreadStandardTables, ATableTakesAnotherFileOfItsOwnStandardOnly) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVIPrtThreadStandard_var ts(thread.get());
  ZOVISpecObject_var table = TableOf(thread);
  const std::string before = SheetOf(table)->GetFilePath().str();
  const int rows = SheetOf(table)->GetRowCount();
  long id = 0;
  std::vector<std::string> params;
  EXPECT_EQ("PrtHoleInp13", Raised([&] { ts->RestorePathThread(table, "/elsewhere/User_Thread.xml"); }, &id, &params));
  EXPECT_EQ(0x20013, id);
  ASSERT_EQ(1u, params.size());
  EXPECT_EQ("Metric_Thick_Pitch", params[0]);
  EXPECT_EQ(before, SheetOf(table)->GetFilePath().str());
  EXPECT_EQ("", Raised([&] { ts->RestorePathThread(table, "/elsewhere/Metric_Thick_Pitch.xml"); }));
  EXPECT_EQ("/elsewhere/Metric_Thick_Pitch.xml", SheetOf(table)->GetFilePath().str());
  EXPECT_EQ(rows, SheetOf(table)->GetRowCount());
  ts->ReplaceDesignTable("/moved/Metric_Thick_Pitch.xml", "Metric_Thick_Pitch");
  EXPECT_EQ("/moved/Metric_Thick_Pitch.xml", SheetOf(table)->GetFilePath().str());
  EXPECT_EQ(1, SheetOf(table)->GetFlag());
  // The reloaded sheet keeps its path as text, no longer linked to the file.
  ASSERT_TRUE(ZOVVogSheetImpl::From(SheetOf(table).get()));
  EXPECT_EQ(0, ZOVVogSheetImpl::From(SheetOf(table).get())->IsFileLinked());
  EXPECT_TRUE(TableOf(thread).get() == table.get());
}

TEST(ThreadStandardTables, ADefaultTableLeavesThePartWithItsLastThread) {
  ShaftPart p;
  ZOVISpecObject_var first = p.Thread(12, "Metric_Thick_Pitch");
  ZOVISpecObject_var table = TableOf(first);
  ZOVIPrtThreadStandard_var ts(first.get());
  unsigned char flag = 7;
  // Used by two threads: never cleaned.
  ZOVISpecObject_var second = p.Thread(12, "Metric_Thick_Pitch");
  EXPECT_EQ(E_FAIL, ts->CleanDefaultStandardInPart(table, flag));
  EXPECT_EQ(0, flag);
  // The second thread moves to the fine standard: the coarse one stays for the first.
  ZOVIThread_var(second.get())->SetStandard("Metric_Thin_Pitch");
  ASSERT_EQ("", UpdateKey(second));
  EXPECT_EQ("Metric_Thin_Pitch", TableOf(second)->GetName().str());
  EXPECT_EQ(2, p.Tables().Size());
  // A standard that cannot be read keeps the thread's table (nothing is let go first).
  ZOVIThread_var(second.get())->SetStandard("No_Such_Standard");
  UpdateKey(second);
  EXPECT_EQ("Metric_Thin_Pitch", TableOf(second)->GetName().str());
  EXPECT_EQ(2, p.Tables().Size());
  // Used by this thread only: out of the part's lists, not deleted, flag 1.
  EXPECT_EQ(E_FAIL, ts->CleanDefaultStandardInPart(table, flag));
  EXPECT_EQ(1, flag);
  EXPECT_EQ(1, p.Tables().Size());
  EXPECT_TRUE(SheetOf(table) != NULL_var);
  // A user table used once is left in place.
  OwnStandard own("MyThreads", kInchXml);
  ZOVStdServices::SetStandardDirectory(own.root.c_str());
  ts->CreateUserDesignTable("", "MyThreads");
  ZOVStdServices::SetStandardDirectory(nullptr);
  ZOVISpecObject_var mine;
  ts->StoreThreadDesignTable("MyThreads", mine);
  ts->SetStandardTable(mine);
  EXPECT_EQ(E_FAIL, ts->CleanDefaultStandardInPart(mine, flag));
  EXPECT_EQ(0, flag);
  EXPECT_EQ(2, p.Tables().Size());
}

TEST(ThreadStandardTables, ACopiedThreadTakesTheTableOfItsNewPart) {
  ShaftPart from, to;
  ZOVISpecObject_var source = from.Thread(12, "Metric_Thick_Pitch");
  ZOVISpecObject_var target = to.Thread(12, "");
  ZOVIPrtThreadStandard_var ts(target.get());
  ts->RerouteThreadStandardInNewPart(TableOf(source));
  ZOVISpecObject_var table = TableOf(target);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ("Metric_Thick_Pitch", table->GetName().str());
  EXPECT_FALSE(table.get() == TableOf(source).get());
  ASSERT_EQ(1, to.Tables().Size());
  EXPECT_TRUE(to.Tables()[1].get() == table.get());
  // Asked again, the part's table is found, not made twice.
  ts->RerouteThreadStandardInNewPart(TableOf(source));
  EXPECT_EQ(1, to.Tables().Size());
}

TEST(ThreadStandardTables, AnOldMetricDescriptionGainsItsPitch) {
  const struct Case {
    const char* standard;
    const char* description;
    double pitch;
    const char* after;
  } cases[] = {
      {"Metric_Thin_Pitch", "M6", 0.75, "M6x0.75"},
      {"Metric_Thin_Pitch", "M6", 1, "M6"},           // no M6x1 in the fine series
      {"Metric_Thick_Pitch", "M24", 3, "M24x3"},       // the last size too
      {"Metric_Thick_Pitch", "M6x1", 1, "M6x1"},       // already a label
      {"User_Thread", "M7", 1, "M7"},                  // not a metric default table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + c.description);
    ShaftPart p;
    ZOVISpecObject_var thread = p.Thread(12, c.standard);
    ZOVIThread_var t(thread.get());
    t->SetDescription(c.description);
    t->SetPitch(c.pitch);
    ZOVIPrtThreadStandard_var(thread.get())->RerouteMetricStandardCreatedBeforeYorl();
    ZOVUnicodeString description;
    t->GetDescription(description);
    EXPECT_EQ(c.after, description.str());
  }
}

TEST(ThreadStandardTables, ThreadsAndThreadedHolesAreThreadable) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "");
  ZOVISpecObject_var hole = p.part.Hole(5, 5, 0, 6, 5);
  EXPECT_TRUE(ZOVIPrtThreadable_var(thread.get()) != NULL_var);
  EXPECT_TRUE(ZOVIPrtThreadable_var(hole.get()) == NULL_var);
  ZOVIThreadManagement_var management(hole.get());
  ASSERT_TRUE(management != NULL_var);
  ZOVUnicodeString name("kept");
  EXPECT_EQ(E_FAIL, management->GetThreadStandardName(name));
  EXPECT_EQ(E_FAIL, management->SetThreadStandardByName("Metric_Thick_Pitch"));
  ZOVINewHole_var(hole.get())->SetThreadType(1);
  EXPECT_TRUE(ZOVIPrtThreadable_var(hole.get()) != NULL_var);
  EXPECT_EQ(S_OK, management->GetThreadStandardName(name));
  EXPECT_EQ("kept", name.str());
  // Without standard, the description is refused.
  ZOVUnicodeString text("kept");
  EXPECT_EQ(E_FAIL, ZOVIThreadManagement_var(thread.get())->GetThreadDescriptionText(text));
  EXPECT_EQ("kept", text.str());
  // A threaded hole takes a standard by name: its part's table, made from the file.
  EXPECT_EQ(S_OK, management->SetThreadStandardByName("Metric_Thick_Pitch"));
  EXPECT_EQ(S_OK, management->GetThreadStandardName(name));
  EXPECT_EQ("Metric_Thick_Pitch", name.str());
  EXPECT_EQ(1, p.Tables().Size());
  EXPECT_EQ(S_OK, management->SetThreadDescriptionText("M10x1.5"));
  EXPECT_EQ(S_OK, management->GetThreadDescriptionText(text));
  EXPECT_EQ("M10x1.5", text.str());
}

TEST(ThreadStandardTables, AThreadChangesItsStandardByName) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVIThreadManagement_var management(thread.get());
  ASSERT_TRUE(management != NULL_var);
  ZOVISpecObject_var coarse = TableOf(thread);
  // A standard file's name: the new table, and the coarse one, this thread's alone, leaves the part.
  EXPECT_EQ(S_OK, management->SetThreadStandardByName("Metric_Thin_Pitch"));
  EXPECT_EQ("Metric_Thin_Pitch", TableOf(thread)->GetName().str());
  ASSERT_EQ(1, p.Tables().Size());
  EXPECT_EQ("Metric_Thin_Pitch", p.Tables()[1]->GetName().str());
  ZOVUnicodeString standard;
  ZOVIThread_var(thread.get())->GetStandard(standard);
  EXPECT_EQ("Metric_Thin_Pitch", standard.str());
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
  EXPECT_EQ("Metric_Thin_Pitch", TableOf(thread)->GetName().str());
  // A standard file that cannot be read: refused, the present standard kept.
  OwnStandard own("Broken", "<Standard><Key>");
  for (const auto& shipped :
       std::filesystem::directory_iterator(std::filesystem::path(ZOVStdServices::GetStandardDirectory().str()) / "thread"))
    std::filesystem::copy_file(shipped.path(), own.root + "/thread/" + shipped.path().filename().string());
  ZOVStdServices::SetStandardDirectory(own.root.c_str());
  EXPECT_EQ(E_FAIL, management->SetThreadStandardByName("Broken"));
  EXPECT_EQ("Metric_Thin_Pitch", TableOf(thread)->GetName().str());
  EXPECT_EQ(1, p.Tables().Size());
  // Another name: the part's table of it; the empty name clears the standard.
  EXPECT_EQ(E_FAIL, management->SetThreadStandardByName("Nobody"));
  EXPECT_TRUE(TableOf(thread) == NULL_var);
  EXPECT_EQ(S_OK, management->SetThreadStandardByName("Metric_Thin_Pitch"));
  EXPECT_EQ(S_OK, management->SetThreadStandardByName(""));
  EXPECT_TRUE(TableOf(thread) == NULL_var);
  // Without any standard file: refused, nothing changed.
  std::filesystem::remove_all(own.root + "/thread");
  std::filesystem::create_directories(own.root + "/thread");
  EXPECT_EQ(E_FAIL, management->SetThreadStandardByName("Metric_Thick_Pitch"));
  EXPECT_TRUE(TableOf(thread) == NULL_var);
}

TEST(ThreadStandardTables, AnInstantiatedThreadKeepsItsOwnPartsTable) {
  ShaftPart from, to;
  ZOVISpecObject_var source = from.Thread(12, "Metric_Thin_Pitch");
  ZOVISpecObject_var target = to.Thread(12, "");
  ZOVIPrtThreadStandard_var ts(target.get());
  // Within its part, nothing changes.
  ZOVIMechanicalInstanciate_var(source.get())->PostInstanciate(nullptr);
  EXPECT_EQ(1, from.Tables().Size());
  EXPECT_TRUE(TableOf(source)->GetFather() != NULL_var);
  // Copied into another part with the table of its former part and an old description.
  ts->SetStandardTable(TableOf(source));
  ZOVIThread_var(target.get())->SetDescription("M6");
  ZOVIThread_var(target.get())->SetPitch(0.75);
  ZOVIMechanicalInstanciate_var instanciate(target.get());
  ASSERT_TRUE(instanciate != NULL_var);
  instanciate->PostInstanciate(nullptr);
  ZOVISpecObject_var table = TableOf(target);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_FALSE(table.get() == TableOf(source).get());
  ASSERT_EQ(1, to.Tables().Size());
  EXPECT_TRUE(to.Tables()[1].get() == table.get());
  ZOVUnicodeString description;
  ZOVIThread_var(target.get())->GetDescription(description);
  EXPECT_EQ("M6x0.75", description.str());
}

}  // namespace

namespace {

// The standard-table services other libraries create by name: any feature of the part reaches its
// tables; a table in use stays.
TEST(ThreadStandardTables, TheServicesMakeReadAndRemoveAPartsTableOfAFile) {
  ShaftPart p;
  std::unique_ptr<ZOVBaseUnknown, void (*)(ZOVBaseUnknown*)> made(
      ZOVDictionary::CreateByName("ZOVPrtThreadStandardServicesImpl"), [](ZOVBaseUnknown* b) { if (b) b->Release(); });
  ZOVIPrtThreadStandardServices_var services(made.get());
  ASSERT_TRUE(services != NULL_var);
  const ZOVUnicodeString folder = ZOVStdServices::GetStandardDirectory() + "/thread";
  const ZOVISpecObject_var pad = p.post;
  const struct Refused {
    const char* name;
    ZOVUnicodeString directory;
    const char* file;
    bool feature;
  } refused[] = {
      {"no feature", folder, "Metric_Thick_Pitch.xml", false},
      {"no file", folder, "", true},
      {"another folder", "/tmp", "Metric_Thick_Pitch.xml", true},
      {"a name leaving the folder", folder, "../thread/Metric_Thick_Pitch.xml", true},
      {"no such standard", folder, "Nothing.xml", true},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(E_INVALIDARG, services->CreateDesignTableFromFile(r.directory, r.file, r.feature ? pad : ZOVISpecObject_var()));
  }
  EXPECT_EQ(0, p.Tables().Size());
  EXPECT_EQ(S_OK, services->CreateDesignTableFromFile(folder, "Metric_Thick_Pitch.xml", pad));
  EXPECT_EQ(1, services->CreateDesignTableFromFile(folder, "Metric_Thick_Pitch.xml", pad));
  ASSERT_EQ(1, p.Tables().Size());
  EXPECT_EQ("Metric_Thick_Pitch", std::string(p.Tables()[1]->GetName().str()));
  EXPECT_FALSE(ZOVIDesignTable_var(p.Tables()[1].get())->IsLinkedToFile());
  ZOVIVogSheet_var fromFile = ZOVIDesignTable_var(p.Tables()[1].get())->GetSheet();
  ASSERT_TRUE(fromFile != NULL_var);
  EXPECT_EQ(1, fromFile->GetFlag());
  EXPECT_EQ(0, ZOVVogSheetImpl::From(fromFile.get())->IsFileLinked());
  EXPECT_EQ(E_FAIL, ZOVOsmExternalServices::Break(pad.get(), "filepath", 0));  // no such link

  ZOVListValZOVUnicodeString designations;
  EXPECT_EQ(S_OK, services->ListThreadDesignations("Metric_Thick_Pitch.xml", pad, designations));
  EXPECT_GT(designations.Locate("M10x1.5"), 0);
  EXPECT_EQ("M3x0.5", std::string(designations[1].str()));
  ZOVUnicodeString designation("M10x1,5");
  double minor = 0, nominal = 0, pitch = 0;
  ASSERT_EQ(S_OK, services->FindThreadValues("Metric_Thick_Pitch.xml", pad, designation, minor, nominal, pitch));
  EXPECT_EQ("M10x1.5", std::string(designation.str()));
  EXPECT_NEAR(10.0, nominal, 1e-9);
  EXPECT_NEAR(1.5, pitch, 1e-9);
  EXPECT_NEAR(8.376, minor, 1e-9);
  designation = "M99";
  EXPECT_EQ(E_FAIL, services->FindThreadValues("Metric_Thick_Pitch.xml", pad, designation, minor, nominal, pitch));
  designation = "";
  EXPECT_EQ(E_INVALIDARG, services->FindThreadValues("Metric_Thick_Pitch.xml", pad, designation, minor, nominal, pitch));
  EXPECT_EQ(E_FAIL, services->ListThreadDesignations("Metric_Thin_Pitch.xml", pad, designations));

  // A thread holding the table keeps it; once it lets go the table leaves the part.
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ASSERT_TRUE(TableOf(thread).get() == p.Tables()[1].get());
  EXPECT_EQ(1, services->RemoveDesignTableOfFile("Metric_Thick_Pitch.xml", pad));
  EXPECT_EQ(1, p.Tables().Size());
  ZOVIPrtThreadStandard_var(thread.get())->SetStandardTable(NULL_var);
  EXPECT_EQ(S_OK, services->RemoveDesignTableOfFile("Metric_Thick_Pitch.xml", pad));
  EXPECT_EQ(0, p.Tables().Size());
  EXPECT_EQ(E_FAIL, services->RemoveDesignTableOfFile("Metric_Thick_Pitch.xml", pad));
  EXPECT_EQ(E_INVALIDARG, services->RemoveDesignTableOfFile("", pad));
}

}  // namespace

// A hole or a thread whose description was never set answers its parameter, or none, and throws
// nothing, whatever the hole switch.
TEST(ThreadStandardTables, TheDescriptionParameterOfAFeatureWithoutDescriptionIsAnswered) {
  threadfix::ShaftBlock p;
  ZOVISpecObject_var thread = p.Thread(12);
  ZOVISpecObject_var hole = p.part.Hole(5, 5, 0, 6, 5);
  for (int newKeys : {0, 1}) {
    ZOVPrtSwitchOverride keys("prt_newlit_hole", newKeys);
    for (const ZOVISpecObject_var& feature : {hole, thread}) {
      ZOVIVogParm_var parm;
      EXPECT_NO_THROW(ZOVIPrtThreadStandard_var(feature.get())->GetThreadDescription(parm)) << newKeys;
      ZOVUnicodeString text("kept");
      EXPECT_NO_THROW(ZOVIPrtThreadStandard_var(feature.get())->GetThreadDescription(text)) << newKeys;
    }
  }
}

namespace {

// A hole that stops being threaded lets its standard go: the default table it alone used leaves
// the part, one another thread uses stays; threading it again takes no table back.
TEST(ThreadStandardTables, AnUnthreadedHoleLetsItsStandardGo) {
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "the table shared with a thread" : "the hole's alone");
    ShaftPart p;
    ZOVISpecObject_var thread;
    if (shared) thread = p.Thread(12, "Metric_Thick_Pitch");
    ZOVISpecObject_var hole = p.part.Hole(5, 5, 0, 6, 5);
    H(hole)->SetThreadType(1);
    ASSERT_EQ(S_OK, ZOVIThreadManagement_var(hole.get())->SetThreadStandardByName("Metric_Thick_Pitch"));
    ASSERT_TRUE(TableOf(hole) != NULL_var);
    ASSERT_EQ(1, p.Tables().Size());
    H(hole)->SetThreadType(0);
    EXPECT_TRUE(TableOf(hole) == NULL_var);
    EXPECT_EQ(shared ? 1 : 0, p.Tables().Size());
    if (shared) EXPECT_TRUE(TableOf(thread) != NULL_var);
    H(hole)->SetThreadType(1);
    EXPECT_TRUE(TableOf(hole) == NULL_var);
  }
}

}  // namespace
