// Hole standards as design tables of the part: the sheets built from the standard files, the
// queries on a hole's standard, and holes valuated from a size of the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVHoleFixture.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"

using namespace holefix;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The relation factory is an interface of the container that holds the feature, so tables and
// sheets made through it land in that feature's own part.
ZOVIVogRelationFactory_var Relations(const ZOVISpecObject_var& iFeature) {
  return ZOVIVogRelationFactory_var(iFeature->GetFeatContainer().get());
}

// The sheet of a sample standard, as the part would store it.
ZOVIVogSheet_var SampleSheet(const ZOVISpecObject_var& iFeature, int iType, const char* iName) {
  ZOVIVogRelationFactory_var factory = Relations(iFeature);
  ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
  // The key joins the type's name and the standard's name with a colon, as in
  // "SimpleHole:MetricTapped" for type 0. The path stays empty, so the standard is found by the
  // key alone.
  ZOVUnicodeString path, key = ZOVUnicodeString(ZOVPrtHoleStandardType(iType)) + ":" + iName;
  ZOVIVogSheet_var sheet;
  // This has to be EXPECT, since a gtest ASSERT cannot stand in a function that returns a value. A
  // failure may therefore hand back a null sheet, and callers test for that before they use it.
  EXPECT_EQ(S_OK, CreateHoleStandardSheet(iType, factory, manager, path, key, sheet));
  return sheet;
}

// The hole refers to the part's table of the standard of that name.
void SetStandardName(const ZOVISpecObject_var& iHole, const char* iName) {
  ZOVISpecObject_var table = ZOVPrtHoleStandardTableNamed(iHole, ZOVUnicodeString(iName));
  // A failed ASSERT leaves only this helper, not the calling test, which goes on with the hole's
  // previous standard.
  ASSERT_TRUE(table != NULL_var) << iName;
  ASSERT_EQ(S_OK, ZOVIPrtHoleManagement_var(iHole.get())->SetGeometricStandard(table));
}

// A table of one's own, stored in the part under the name and given to the hole (iSheet false:
// a table without sheet).
ZOVISpecObject_var OwnTable(const ZOVISpecObject_var& iHole, const char* iName, const Rows& iRows, bool iSheet = true) {
  // The steps build on each other: the table is created, its sheet is filled, committed and
  // attached, the table is aggregated into the part, and only then is it given to the hole by
  // name.
  ZOVIVogRelationFactory_var factory = Relations(iHole);
  ZOVIDesignTable_var table = factory->CreateDesignTable(iName, iName, ZOVUnicodeString(), 1, 0);
  if (iSheet) {
    ZOVIVogSheet_var sheet = factory->CreateSheet(ZOVUnicodeString(), 4);
    // The vectors count from 0 and the sheet's cells from 1, so iRows[0][0] goes to cell (1, 1),
    // the start of the header. Empty strings are skipped and their cells are never set, which is
    // how a test makes a blank cell.
    for (size_t r = 0; r < iRows.size(); ++r)
      for (size_t c = 0; c < iRows[r].size(); ++c)
        if (!iRows[r][c].empty()) sheet->SetCell((int)r + 1, (int)c + 1, iRows[r][c], 0, 0);
    sheet->Commit(5);
    table->SetSheet(sheet.get());
  }
  ZOVISpecObject_var spec(table.get()), hole = iHole;
  // The aggregation must come before SetStandardName, which looks the table up by name. The names
  // used by the tests belong to no sample standard, so the lookup can succeed only once the part
  // holds the table.
  EXPECT_EQ(S_OK, AgregationOfGeomDesignTable(hole, spec));
  SetStandardName(iHole, iName);
  return spec;
}

// Row 1 of a current simple sheet (n = 7) with its option cells, of iWidth columns.
std::vector<std::string> SimpleHeader(const char* iThread, const char* iBottom, const char* iDepth,
                                      const char* iThreadDepth, const char* iDescription, int iWidth = 15) {
  // Columns 1 to 7 are the size values. The options follow: 8 thread, 9 and 10 the units, 11
  // bottom, 12 main depth, 13 thread depth, 14 a title and 15 the thread description.
  std::vector<std::string> h = {"Description", "Nominaldiam", "Maindepth", "BottomAngle", "ThreadDiameter",
                                "ThreadDepth", "Pitch", iThread, "mm", "deg", iBottom, iDepth, iThreadDepth,
                                "ThreadDescription", iDescription};
  // A width of 14 removes column 15 altogether. That is a different case from an empty cell in it,
  // because the queries then fail for want of the column.
  h.resize(iWidth);
  return h;
}

// Builds one sheet for each hole type and checks its size, its header and one row of values. The
// header positions are counted from nb, the number of value columns of the type, so the same
// checks serve all five layouts.
TEST(HoleStandardSheets, EachSampleStandardGivesTheSheetOfItsType) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  // The widths follow from nb: eight option columns come after the values, so type 0 has 7 + 8 =
  // 15 columns and type 3 has 11 + 8 = 19. Type 4 adds two more behind its options, 10 + 8 + 2 =
  // 20. Row 1 is the header, so m6Row 5 is the fourth size.
  const struct {
    int type;
    const char* name;
    int nb, columns, rows;
    const char *thread, *threadDepth, *description;
    std::vector<std::pair<int, std::string>> m6;  // cells of the row of M6 (or the third size)
    int m6Row;
  } cases[] = {
      {0, "MetricTapped", 7, 15, 8, "Yes", "Yes_ThreadDepth", "Yes_ThreadDescription",
       {{1, "M6"}, {2, "5mm"}, {3, "15mm"}, {4, "118deg"}, {5, "6mm"}, {6, "12mm"}, {7, "1mm"}, {14, "M6x1"}}, 5},
      {1, "Taper1In16", 9, 17, 5, "No", "No_ThreadDepth", "No_ThreadDescription",
       {{1, "T10"}, {2, "10mm"}, {4, "1.79deg"}, {5, "0"}, {6, "118deg"}}, 4},
      {2, "SocketHeadCapScrew", 9, 17, 8, "No", "No_ThreadDepth", "No_ThreadDescription",
       {{1, "M6"}, {2, "6.6mm"}, {4, "11mm"}, {5, "6.4mm"}, {6, "118deg"}}, 5},
      {3, "CountersunkScrew", 11, 19, 7, "No", "No_ThreadDepth", "No_ThreadDescription",
       {{1, "M6"}, {4, "2"}, {5, "3.55mm"}, {6, "90deg"}, {7, "13.7mm"}, {8, "118deg"}}, 5},
      {4, "Counterdrilled", 10, 20, 6, "No", "No_ThreadDepth", "No_ThreadDescription",
       {{1, "M6"}, {4, "11mm"}, {5, "6mm"}, {6, "90deg"}, {7, "118deg"}, {19, "0"}, {20, "12mm"}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIVogSheet_var sheet = SampleSheet(hole, c.type, c.name);
    ASSERT_TRUE(sheet != NULL_var);
    EXPECT_EQ(c.columns, sheet->GetColumnCount());
    EXPECT_EQ(c.rows, sheet->GetRowCount());
    EXPECT_EQ("Description", sheet->CellAsString(1, 1).str());
    EXPECT_EQ("Nominaldiam", sheet->CellAsString(1, 2).str());
    // The first option stands directly behind the values: column 8 for the simple hole with nb =
    // 7, column 12 for the countersunk one with nb = 11.
    EXPECT_EQ(c.thread, sheet->CellAsString(1, c.nb + 1).str());
    EXPECT_EQ("mm", sheet->CellAsString(1, c.nb + 2).str());
    EXPECT_EQ("deg", sheet->CellAsString(1, c.nb + 3).str());
    EXPECT_EQ("V-BOTTOM", sheet->CellAsString(1, c.nb + 4).str());
    EXPECT_EQ("Yes_MainDepth", sheet->CellAsString(1, c.nb + 5).str());
    EXPECT_EQ(c.threadDepth, sheet->CellAsString(1, c.nb + 6).str());
    EXPECT_EQ("ThreadDescription", sheet->CellAsString(1, c.nb + 7).str());
    EXPECT_EQ(c.description, sheet->CellAsString(1, c.nb + 8).str());
    for (const auto& cell : c.m6) EXPECT_EQ(cell.second, sheet->CellAsString(c.m6Row, cell.first).str()) << cell.first;
  }
  // The counterdrilled layout names its last two columns.
  ZOVIVogSheet_var drilled = SampleSheet(hole, 4, "Counterdrilled");
  // The options of this layout end at column 10 + 8 = 18, so these two stand outside the block
  // that is counted from nb.
  EXPECT_EQ("Mode", drilled->CellAsString(1, 19).str());
  EXPECT_EQ("CDSDiameter", drilled->CellAsString(1, 20).str());

  // A standard the manager cannot give leaves the header row; without factory or manager nothing.
  for (const char* key : {"SimpleHole:NoSuchStandard", "SimpleHole:../CounterBoredHole/SocketHeadCapScrew"}) {
    SCOPED_TRACE(key);
    ZOVIVogRelationFactory_var factory = Relations(hole);
    ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
    ZOVUnicodeString path, standardKey(key);
    int type = 0;
    ZOVIVogSheet_var sheet;
    // S_OK does not mean that the standard was read. A caller can tell a failed read by the single
    // row and by the manager's diagnostic.
    ASSERT_EQ(S_OK, CreateHoleStandardSheet(type, factory, manager, path, standardKey, sheet));
    EXPECT_EQ(1, sheet->GetRowCount());
    // One column fewer than a filled simple sheet, which has 15: the option cell for the thread
    // description is not there.
    EXPECT_EQ(14, sheet->GetColumnCount());
    EXPECT_NE("", manager->GetLastDiagnostic().str());
    ZOVIVogRelationFactory_var none;
    EXPECT_EQ(E_FAIL, CreateHoleStandardSheet(type, none, manager, path, standardKey, sheet));
  }
}

TEST(HoleStandardSheets, FileColumnsGoToTheColumnsAndUnitsOfTheirType) {
  // The same file column can go to different places: "Mode" is column 4 for type 3 but 19 for type
  // 4. Column 0 means that the type does not store it, as with "Colour" or the countersink angle
  // of a counterbored hole.
  const struct {
    int type;
    const char* file;
    int column;
    const char* unit;
  } cases[] = {{0, "Name", 1, "mm"},          {3, "MainDepth", 3, "mm"},          {0, "BottomAngle", 4, "deg"},
               {0, "Pitch", 7, "mm"},         {0, "ThreadDescription", 14, "mm"}, {1, "TaperedAngle", 4, "deg"},
               {1, "AnchorPoint", 5, "mm"},   {2, "CounterBoredDepth", 5, "mm"},  {3, "Mode", 4, "mm"},
               {3, "CounterSunkAngle", 6, "deg"}, {4, "Mode", 19, "mm"},         {4, "CounterSunkDiameter", 20, "mm"},
               {4, "CounterDrilledAngle", 6, "deg"}, {2, "CounterSunkAngle", 0, "mm"}, {0, "Colour", 0, "mm"},
               {7, "Pitch", 0, "kept"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.file);
    // The start values -1 and "kept" are no valid answers, so they show what each call wrote. For
    // the unknown type 7 the column is set to 0 while the unit keeps its old text.
    int type = c.type, column = -1;
    ZOVUnicodeString file(c.file), length("mm"), angle("deg"), unit("kept");
    EXPECT_EQ(S_OK, RetreiveIndiceOfColumToStore(type, file, column));
    EXPECT_EQ(c.column, column);
    // Angle columns get the angle unit and the other columns of a known type the length unit, even
    // text such as "Name" and columns that are not stored.
    EXPECT_EQ(S_OK, ManageUnitForSheetCreation(type, file, length, angle, unit));
    EXPECT_EQ(c.unit, unit.str());
  }
  // These are the value columns in front of the options, which place every option cell. The
  // counterdrilled count is 10 and leaves out its two trailing columns.
  int nb[5] = {};
  FindSimpleHoleNbParm(nb[0]);
  FindTaperedHoleNbParm(nb[1]);
  FindCounterBoredHoleNbParm(nb[2]);
  FindCounterSunkHoleNbParm(nb[3]);
  FindCounterDrilledHoleNbParm(nb[4]);
  EXPECT_EQ((std::vector<int>{7, 9, 9, 11, 10}), std::vector<int>(nb, nb + 5));
  ZOVIVogSheet_var none;
  int n = -1;
  // A null sheet is refused before the count is written, so n keeps its -1.
  EXPECT_EQ(E_FAIL, CreateSimpleHoleSheet(none, n));
  EXPECT_EQ(-1, n);
}

// Puts the queries to a hole with a tapped standard, first with none set, then on the stored
// table, its sizes and units, and last on the modes of two other hole types.
TEST(HoleStandardQueries, TheHolesStandardTellsWhatItGives) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  int flag = -1;
  // Without standard there is nothing to ask.
  EXPECT_EQ(E_FAIL, IsBottomAngleIncludedInHoleStandard(hole, flag));
  // The failing query still writes its flag: -1 becomes 0, so a caller that ignores the return
  // code reads "not included".
  EXPECT_EQ(0, flag);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
  using Query = HRESULT (*)(ZOVISpecObject_var&, int&);
  for (Query q : {IsThreadStandardIncludedInHoleStandard, IsBottomAngleIncludedInHoleStandard,
                  IsMainDepthIncludedInHoleStandard, IsThreadDepthIncludedInHoleStandard,
                  IsThreadDescriptionIncludedInHoleStandard}) {
    // The flag is reset for each query, otherwise the 1 of the query before would hide one that
    // writes nothing.
    flag = -1;
    EXPECT_EQ(S_OK, q(hole, flag));
    EXPECT_EQ(1, flag);
  }
  int n = 0, mode = -1;
  unsigned char old = 1;
  EXPECT_EQ(S_OK, FindHoleNbParm(hole, n));
  EXPECT_EQ(7, n);
  EXPECT_EQ(S_OK, IsStandardCreatedBefore2014level(hole, old));
  EXPECT_EQ(0, old);
  // A simple hole has no countersink mode. The call fails and sets the mode to 0, which is also a
  // real mode, so only the return code tells the two apart.
  EXPECT_EQ(E_FAIL, FindCSModeInHoleStandard(hole, mode));
  EXPECT_EQ(0, mode);

  // The part stores the standard's table once, under the standard's name.
  ZOVISpecObject_var table = ZOVPrtHoleGeometricStandardTable(hole);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ(table.get(), ZOVPrtHoleGeometricStandardTable(hole).get());
  ZOVISpecObject_var found;
  unsigned char stored = 0;
  ZOVUnicodeString name("MetricTapped");
  EXPECT_EQ(S_OK, IsStandardAlreadyStoredInData(hole, name, found, stored));
  EXPECT_EQ(1, stored);
  EXPECT_EQ(table.get(), found.get());
  EXPECT_EQ(S_OK, IsStandardAlreadyStoredOnFeature(hole, name, stored));
  EXPECT_EQ(1, stored);
  ZOVListValZOVUnicodeString sizes;
  int type = 0;
  ASSERT_EQ(S_OK, GetListOfDescriptionForStandard(table, type, sizes));
  // The sheet has 8 rows and the header is not a size, which leaves 7. The list counts from 1, so
  // sizes[1] comes from row 2.
  ASSERT_EQ(7, sizes.Size());
  EXPECT_EQ("M3", sizes[1].str());
  EXPECT_EQ("M12", sizes[7].str());
  flag = -1;
  // This variant takes the table and the type instead of a hole, so a standard can be asked before
  // any hole refers to it.
  EXPECT_EQ(S_OK, IsThreadDescriptionIncludedInStandard(table, type, flag));
  EXPECT_EQ(1, flag);

  // Units: the standard's are the model's.
  ZOVUnicodeString length, angle, currentLength, currentAngle;
  unsigned char lengthDiffers = 1, angleDiffers = 1;
  // With equal units the call returns E_FAIL and yet fills the unit texts and clears both flags.
  // The flags, not the return code, say whether the units differ.
  EXPECT_EQ(E_FAIL, CheckGeometricStandardUnit(hole, table, length, angle, currentLength, currentAngle, lengthDiffers,
                                               angleDiffers));
  EXPECT_EQ("mm", length.str());
  EXPECT_EQ("deg", angle.str());
  EXPECT_EQ("mm", currentLength.str());
  EXPECT_EQ(0, lengthDiffers);
  EXPECT_EQ(0, angleDiffers);

  // The modes of a countersunk and a counterdrilled standard, read from their first size.
  ZOVISpecObject_var sunk = part.Hole(5, 5, 3, 6, 10), drilled = part.Hole(15, 15, 4, 6, 10);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(sunk, "CountersunkScrew", "M6"));
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(drilled, "Counterdrilled", "M6"));
  EXPECT_EQ(S_OK, FindCSModeInHoleStandard(sunk, mode));
  // The 2 is the cell in column 4 of the countersunk sheet. The counterdrilled mode comes from
  // column 19, where the sample holds 0.
  EXPECT_EQ(2, mode);
  // The expected answer is 0, so the variable must not hold 0 beforehand.
  mode = -1;
  EXPECT_EQ(S_OK, FindCDModeInHoleStandard(drilled, mode));
  EXPECT_EQ(0, mode);
  EXPECT_EQ(E_FAIL, FindCDModeInHoleStandard(sunk, mode));
  flag = -1;
  // The standard has the thread option and it says "No", so the query succeeds with 0. It fails
  // when there is no standard to ask.
  EXPECT_EQ(S_OK, IsThreadStandardIncludedInHoleStandard(sunk, flag));
  EXPECT_EQ(0, flag);
}

// The option columns of the hole's standard decide who drives the start limit's bottom angle and
// length and the thread depth and description: the standard (1) when included, else the user (3).
TEST(HoleStandardQueries, TheOptionColumnsGiveTheUserAccessOfTheValuesTheyInclude) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  // The diameter has no option column, so it stays with the standard even when every option says
  // no. In "Narrow" the description column is missing, and a missing option counts as not
  // included: access 3.
  const struct {
    const char* name;
    std::vector<std::string> header;
    int diameter, bottom, length, threadDepth, description;
  } cases[] = {
      {"Included", SimpleHeader("Yes", "V-BOTTOM", "Yes_MainDepth", "Yes_ThreadDepth", "Yes_ThreadDescription"),
       1, 1, 1, 1, 1},
      {"Excluded", SimpleHeader("No", "FLAT", "No_MainDepth", "No_ThreadDepth", "No_ThreadDescription"), 1, 3, 3, 3, 3},
      {"Narrow", SimpleHeader("Yes", "V-BOTTOM", "Yes_MainDepth", "Yes_ThreadDepth", "", 14), 1, 1, 1, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All rounds use the same hole, so the access levels must switch both ways: the bottom angle
    // goes from 1 to 3 and back to 1. A level left over from the round before would show.
    OwnTable(hole, c.name, {c.header});
    // Giving the hole a table is followed by this call, which sets the access levels from the
    // table's options. The parameters are read only after it.
    ZOVIPrtHoleManagement_var(hole.get())->ManageUserAccessParmGeometricStandard();
    ZOVIVogParm_var diameter, bottom, length, threadDepth, description;
    H(hole)->GetDiameter(diameter);
    Limit(hole)->GetBottomAngleParm(bottom);
    Limit(hole)->GetLengthParm(length);
    H(hole)->GetThreadDepth(threadDepth);
    ZOVIPrtThreadStandard_var(hole.get())->GetThreadDescription(description);
    ASSERT_TRUE(diameter != NULL_var && bottom != NULL_var && length != NULL_var && threadDepth != NULL_var &&
                description != NULL_var);
    EXPECT_EQ(c.diameter, diameter->GetAccessLevel());
    EXPECT_EQ(c.bottom, bottom->GetAccessLevel());
    EXPECT_EQ(c.length, length->GetAccessLevel());
    EXPECT_EQ(c.threadDepth, threadDepth->GetAccessLevel());
    EXPECT_EQ(c.description, description->GetAccessLevel());
  }
}

TEST(HoleStandardQueries, OptionCellsAreReadAtTheColumnsOfTheLayout) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  // The return code and the flag say different things. S_OK with 0 means that the option is there
  // and says no, as in "Flat". E_FAIL with 0 means that its column does not exist, as in "Narrow".
  // The older layout has n = 6, so its bottom, main depth and thread depth options stand in
  // columns 10, 11 and 12, and the description would need column 14 of a sheet with 12.
  const struct {
    const char* name;
    Rows rows;
    int nb;
    unsigned char old;
    HRESULT bottomRc, depthRc, threadDepthRc, descriptionRc;
    int bottom, depth, threadDepth, description;
  } cases[] = {
      {"Current", {SimpleHeader("Yes", "V-BOTTOM", "Yes_MainDepth", "Yes_ThreadDepth", "Yes_ThreadDescription")},
       7, 0, S_OK, S_OK, S_OK, S_OK, 1, 1, 1, 1},
      {"Flat", {SimpleHeader("No", "FLAT", "No_MainDepth", "No_ThreadDepth", "No_ThreadDescription")},
       7, 0, S_OK, S_OK, S_OK, S_OK, 0, 0, 0, 0},
      // 14 columns: the thread-description option is missing, the thread depth is still read.
      {"Narrow", {SimpleHeader("Yes", "V-BOTTOM", "Yes_MainDepth", "Yes_ThreadDepth", "", 14)},
       7, 0, S_OK, S_OK, S_OK, E_FAIL, 1, 1, 1, 0},
      // 12 columns: the older layout, n = 6; "Yes" gives the main depth.
      {"Older", {{"Description", "Nominaldiam", "Maindepth", "ThreadDiameter", "ThreadDepth", "Pitch", "Yes", "mm",
                  "deg", "V-BOTTOM", "Yes", "Yes"}},
       6, 1, S_OK, S_OK, S_OK, E_FAIL, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnTable(hole, c.name, c.rows);
    int n = 0, flag = -1;
    unsigned char old = 9;
    EXPECT_EQ(S_OK, FindHoleNbParm(hole, n));
    EXPECT_EQ(c.nb, n);
    EXPECT_EQ(S_OK, IsStandardCreatedBefore2014level(hole, old));
    EXPECT_EQ(c.old, old);
    EXPECT_EQ(c.bottomRc, IsBottomAngleIncludedInHoleStandard(hole, flag));
    EXPECT_EQ(c.bottom, flag);
    EXPECT_EQ(c.depthRc, IsMainDepthIncludedInHoleStandard(hole, flag));
    EXPECT_EQ(c.depth, flag);
    EXPECT_EQ(c.threadDepthRc, IsThreadDepthIncludedInHoleStandard(hole, flag));
    EXPECT_EQ(c.threadDepth, flag);
    EXPECT_EQ(c.descriptionRc, IsThreadDescriptionIncludedInHoleStandard(hole, flag));
    EXPECT_EQ(c.description, flag);
  }
  // A table without sheet: no flag, but no layout either.
  OwnTable(hole, "Sheetless", {}, false);
  int flag = -1;
  unsigned char old = 9;
  EXPECT_EQ(S_OK, IsBottomAngleIncludedInHoleStandard(hole, flag));
  EXPECT_EQ(0, flag);
  EXPECT_EQ(E_FAIL, IsStandardCreatedBefore2014level(hole, old));
  ZOVListValZOVUnicodeString sizes;
  // The entry put in beforehand shows that the query empties the list and does not append to it.
  // This holds even for a table without sheet, where nothing is added.
  sizes.Append("stale");
  int type = 0;
  ZOVISpecObject_var table = ZOVPrtHoleGeometricStandardTable(hole);
  EXPECT_EQ(S_OK, GetListOfDescriptionForStandard(table, type, sizes));
  EXPECT_EQ(0, sizes.Size());
  // A header alone lists no size.
  ZOVISpecObject_var header = OwnTable(hole, "HeaderOnly", {SimpleHeader("No", "FLAT", "No", "No", "No")});
  // A sheet with no size row is a failure, while a table without sheet succeeds with an empty
  // list.
  EXPECT_EQ(E_FAIL, GetListOfDescriptionForStandard(header, type, sizes));
}

// The values a hole holds after a valuation.
struct Values {
  double diameter = 0, depth = 0, bottomAngle = 0, threadDiameter = 0, pitch = 0, threadDepth = 0;
  int bottom = -1, threaded = -1, limitType = -1;
  std::string geometric;
  // The meaning of the slots depends on the hole type, for example diameter and depth for a
  // counterbore but diameter and angle for a countersink. Slots a type does not use stay 0 and so
  // compare equal.
  double type[3] = {0, 0, 0};
  int mode = -1;

  explicit Values(const ZOVISpecObject_var& iHole) {
    H(iHole)->GetDiameter(diameter);
    depth = Limit(iHole)->GetLength();
    limitType = Limit(iHole)->GetLimitType();
    Limit(iHole)->GetBottomAngle(bottomAngle);
    H(iHole)->GetBottomType(bottom);
    H(iHole)->GetThreadType(threaded);
    H(iHole)->GetThreadDiameter(threadDiameter);
    H(iHole)->GetThreadPitch(pitch);
    H(iHole)->GetThreadDepth(threadDepth);
    ZOVUnicodeString text;
    ZOVIPrtHoleManagement_var(iHole.get())->GetGeometricDescription(text);
    geometric = text.str();
    int kind = 0;
    // The type has to be known first, because the getters below belong to interfaces of the single
    // hole types.
    H(iHole)->GetType(kind);
    if (kind == 1) ZOVITaperedHole_var(iHole.get())->GetTaperedAngle(type[0]);
    if (kind == 2) {
      ZOVICounterBoredHole_var(iHole.get())->GetCounterBoredDiameter(type[0]);
      ZOVICounterBoredHole_var(iHole.get())->GetCounterBoredDepth(type[1]);
    }
    if (kind == 3) {
      ZOVICounterSunkHole_var(iHole.get())->GetCounterSunkDiameter(type[0]);
      ZOVICounterSunkHole_var(iHole.get())->GetCounterSunkAngle(type[1]);
      ZOVICounterSunkHole_var(iHole.get())->GetCounterSunkMode(mode);
    }
    if (kind == 4) {
      ZOVICounterDrilledHole_var(iHole.get())->GetCounterDrilledDiameter(type[0]);
      ZOVICounterDrilledHole_var(iHole.get())->GetCounterDrilledDepth(type[1]);
      ZOVICounterDrilledHole_var(iHole.get())->GetCounterDrilledAngle(type[2]);
      ZOVIPrtCDSHoleManagement_var(iHole.get())->GetCounterDrilledMode(mode);
    }
  }
};

// The checks are EXPECTs, so one run reports every value that differs. The caller's SCOPED_TRACE
// names the standard and the size.
void ExpectSame(const Values& a, const Values& b) {
  EXPECT_DOUBLE_EQ(a.diameter, b.diameter);
  EXPECT_DOUBLE_EQ(a.depth, b.depth);
  EXPECT_EQ(a.limitType, b.limitType);
  EXPECT_DOUBLE_EQ(a.bottomAngle, b.bottomAngle);
  EXPECT_EQ(a.bottom, b.bottom);
  EXPECT_EQ(a.threaded, b.threaded);
  EXPECT_DOUBLE_EQ(a.threadDiameter, b.threadDiameter);
  EXPECT_DOUBLE_EQ(a.pitch, b.pitch);
  EXPECT_DOUBLE_EQ(a.threadDepth, b.threadDepth);
  EXPECT_EQ(a.geometric, b.geometric);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a.type[i], b.type[i], 1e-12) << i;
  EXPECT_EQ(a.mode, b.mode);
}

// Every size of every sample standard valuates a hole through its sheet as the standard file
// does, and both holes cut the same volume.
TEST(HoleStandardValuation, EverySampleSizeGivesTheValuesOfItsStandardFile) {
  const struct {
    int type;
    const char* name;
  } standards[] = {{0, "MetricTapped"}, {1, "Taper1In16"}, {2, "SocketHeadCapScrew"}, {3, "CountersunkScrew"},
                   {4, "Counterdrilled"}};
  for (const auto& s : standards) {
    // Each hole gets a part of its own, at the same place and with the same start values, so the
    // volume removed by one is not mixed with that of the other.
    HolePart byFile(30), bySheet(30);
    ZOVISpecObject_var reference = byFile.Hole(15, 15, s.type, 4, 5), hole = bySheet.Hole(15, 15, s.type, 4, 5);
    SetStandardName(hole, s.name);
    ZOVISpecObject_var table = ZOVPrtHoleGeometricStandardTable(hole);
    ASSERT_TRUE(table != NULL_var) << s.name;
    ZOVListValZOVUnicodeString sizes;
    int type = s.type;
    ASSERT_EQ(S_OK, GetListOfDescriptionForStandard(table, type, sizes));
    for (int i = 1; i <= sizes.Size(); ++i) {
      SCOPED_TRACE(std::string(s.name) + " " + sizes[i].str());
      // The reference takes the size by the standard's name, the other hole through the rows of
      // the table. Both go through the sizes in the same order, so whatever a size leaves unset
      // has the same past in both.
      ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(reference, s.name, sizes[i]));
      ZOVUnicodeString size = sizes[i];
      ASSERT_EQ(S_OK, ValuateHoleParametersWithStandardTable(hole, type, size));
      // The values are taken before either part is updated, so they show what the valuation wrote.
      const Values expected(reference), valued(hole);
      ExpectSame(expected, valued);
      EXPECT_EQ(sizes[i].str(), valued.geometric);
      std::string diagnostic;
      ASSERT_EQ("", UpdateKey(reference, &diagnostic)) << diagnostic;
      ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
      EXPECT_NEAR(Removed(byFile, reference), Removed(bySheet, hole), 1e-6);
    }
    // A size the standard does not list changes nothing.
    const Values before(hole);
    ZOVUnicodeString unknown("M7");
    // "M7" is in none of the samples. The lookup must fail before anything is written, or the
    // snapshot taken above would no longer match.
    EXPECT_EQ(E_FAIL, ValuateHoleParametersWithStandardTable(hole, type, unknown));
    ExpectSame(before, Values(hole));
  }
  // The tapped M6 through the sheet: 5 mm drilled 15 deep with a 118 degree point, thread 6 x 1.
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  SetStandardName(hole, "MetricTapped");
  int type = 0;
  ZOVUnicodeString m6("M6");
  ASSERT_EQ(S_OK, ValuateHoleParametersWithStandardTable(hole, type, m6));
  ZOVUnicodeString thread;
  ZOVIPrtThreadStandard_var(hole.get())->GetThreadDescription(thread);
  EXPECT_EQ("M6x1", thread.str());
  ASSERT_EQ("", UpdateKey(hole));
  // The cylinder is pi * 2.5 * 2.5 * 15, about 294.52. The point is a cone with half of 118
  // degrees, so its height is 2.5 / tan(59), about 1.50, and its volume about 9.83. Together that
  // is about 304.36 cubic mm. The thread adds nothing to it.
  EXPECT_NEAR(kPi * 6.25 * 15 + kPi * 2.5 * 2.5 * 2.5 / (3 * std::tan(59 * kPi / 180)), Removed(part, hole), 1e-5);
}

TEST(HoleStandardValuation, TheRowsAndOptionsOfTheSheetDecideWhatIsWritten) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
  // The hole starts threaded and with a V bottom, so that the options "No" and "FLAT" below have
  // something to undo.
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(5);
  H(hole)->SetThreadPitch(0.8);
  H(hole)->SetBottomType(1);
  const Rows rows = {SimpleHeader("No", "FLAT", "Yes_MainDepth", "No_ThreadDepth", "No_ThreadDescription"),
                     {"First", "6,5mm", "8mm", "", "", "", ""},
                     {"Blank", "", "9mm"},
                     {"First", "7mm", "7mm"}};
  ZOVISpecObject_var table = OwnTable(hole, "Own", rows);
  // Index 1 reads the row under the header and comes back as that row; a thread option "No" and a
  // flat bottom undo the thread and the V, the thread values stay; the comma is a point.
  int index = 1;
  ASSERT_EQ(S_OK, ValuateSimpleHoleParametersWithStandard(hole, table, index));
  EXPECT_EQ(2, index);
  Values v(hole);
  EXPECT_DOUBLE_EQ(6.5, v.diameter);
  EXPECT_DOUBLE_EQ(8, v.depth);
  EXPECT_EQ(0, v.threaded);
  EXPECT_EQ(0, v.bottom);
  EXPECT_DOUBLE_EQ(5, v.threadDiameter);
  EXPECT_EQ("First", v.geometric);
  // An empty cell writes nothing: the hole keeps its diameter.
  index = 2;
  // Going in, the index counts sizes; coming out, it is a sheet row. Size 2 is row 3, "Blank",
  // with depth 9. The index has to be set again before each call, since the row handed back would
  // select a later size.
  ASSERT_EQ(S_OK, ValuateSimpleHoleParametersWithStandard(hole, table, index));
  EXPECT_DOUBLE_EQ(6.5, Values(hole).diameter);
  EXPECT_DOUBLE_EQ(9, Values(hole).depth);
  // A repeated description selects its first row.
  int t = 0;
  ZOVUnicodeString first("First");
  ASSERT_EQ(S_OK, ValuateHoleParametersWithStandardTable(hole, t, first));
  EXPECT_DOUBLE_EQ(6.5, Values(hole).diameter);
  ASSERT_EQ("", UpdateKey(hole));
  // A flat bottom leaves a plain cylinder without a cone: pi * 6.5 * 6.5 / 4 * 8, about 265.46.
  // The depth is 8 again and not the 9 of "Blank", because the first row was written anew.
  EXPECT_NEAR(kPi * 6.5 * 6.5 / 4 * 8, Removed(part, hole), 1e-6);

  // A header alone fails and leaves the index; a table without sheet does nothing.
  ZOVISpecObject_var header = OwnTable(hole, "Header", {rows[0]});
  index = 1;
  EXPECT_EQ(E_FAIL, ValuateSimpleHoleParametersWithStandard(hole, header, index));
  EXPECT_EQ(1, index);
  ZOVISpecObject_var sheetless = OwnTable(hole, "Sheetless", {}, false);
  // S_OK can also mean that nothing was written. The unchanged index tells this case from a real
  // valuation, which hands back the row.
  EXPECT_EQ(S_OK, ValuateSimpleHoleParametersWithStandard(hole, sheetless, index));
  EXPECT_EQ(1, index);
  // Not a design table, not a hole.
  ZOVISpecObject_var notTable = part.block;
  EXPECT_EQ(E_FAIL, ValuateTaperedHoleParametersWithStandard(hole, notTable, index));
  EXPECT_EQ(E_FAIL, ValuateTaperedHoleParametersWithStandard(notTable, table, index));
  // The two valuators answer differently for a feature that is no hole: the tapered one fails, the
  // simple one returns S_OK.
  EXPECT_EQ(S_OK, ValuateSimpleHoleParametersWithStandard(notTable, table, index));
}

TEST(HoleStandardValuation, CountersinksTakeTheValuesOfTheirMode) {
  HolePart part(30);
  // A negative depth or angle means that the value is not compared. Mode 3 is not taken over, so
  // the hole keeps mode 0 and its 5, 90 and 15. The older layout writes the mode as text, and its
  // columns A and B change meaning with it: depth and diameter for "Depth-Diameter", but diameter
  // and then angle for "Angle-Diameter", so 11mm is the diameter and 82deg the angle.
  const struct {
    const char* name;
    Rows rows;
    bool old;
    int mode;
    double depth, angle, diameter;
  } cases[] = {
      {"Mode3", {{"Description", "Nominaldiam", "Maindepth", "CSMode", "CSDepth", "CSAngle", "CSDiam", "BottomAngle",
                  "ThreadDiameter", "ThreadDepth", "Pitch", "No", "mm", "deg", "FLAT", "Yes_MainDepth", "No", "x", "No"},
                 {"S", "6mm", "10mm", "3", "2mm", "80deg", "9mm"}},
       false, 0, 5, 90, 15},
      {"Mode1", {{"Description", "Nominaldiam", "Maindepth", "CSMode", "CSDepth", "CSAngle", "CSDiam", "BottomAngle",
                  "ThreadDiameter", "ThreadDepth", "Pitch", "No", "mm", "deg", "FLAT", "Yes_MainDepth", "No", "x", "No"},
                 {"S", "6mm", "10mm", "1", "2mm", "80deg", "9mm"}},
       false, 1, 2, -1, 9},
      {"DepthDiameter", {{"Description", "Nominaldiam", "Maindepth", "CSMode", "A", "B", "ThreadDiameter",
                          "ThreadDepth", "Pitch", "No", "mm", "deg", "FLAT", "Yes", "No"},
                         {"S", "6mm", "10mm", "Depth-Diameter", "2mm", "9.5mm"}},
       true, 1, 2, -1, 9.5},
      {"AngleDiameter", {{"Description", "Nominaldiam", "Maindepth", "CSMode", "A", "B", "ThreadDiameter",
                          "ThreadDepth", "Pitch", "No", "mm", "deg", "FLAT", "Yes", "No"},
                         {"S", "6mm", "10mm", "Angle-Diameter", "11mm", "82deg"}},
       true, 2, -1, 82, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var hole = part.Hole(15, 15, 3, 4, 5);
    ZOVICounterSunkHole_var sunk(hole.get());
    // These start values differ from every value in the rows, so a countersink value that was
    // written can be told from one that was kept.
    sunk->SetCounterSunkMode(0);
    sunk->SetCounterSunkDepth(5);
    sunk->SetCounterSunkAngle(90);
    sunk->SetCounterSunkDiameter(15);
    double depth0 = 0, angle0 = 0, diameter0 = 0;
    sunk->GetCounterSunkDepth(depth0);
    sunk->GetCounterSunkAngle(angle0);
    sunk->GetCounterSunkDiameter(diameter0);
    OwnTable(hole, c.name, c.rows);
    unsigned char old = 9;
    IsStandardCreatedBefore2014level(hole, old);
    // The older rows have 15 columns where the current countersunk layout has 19. The layout
    // decides whether the mode is read as a number or as text.
    EXPECT_EQ(c.old, old != 0);
    int type = 3;
    ZOVUnicodeString size("S");
    ASSERT_EQ(S_OK, ValuateHoleParametersWithStandardTable(hole, type, size));
    int mode = -1;
    double depth = 0, angle = 0, diameter = 0, main = 0;
    sunk->GetCounterSunkMode(mode);
    sunk->GetCounterSunkDepth(depth);
    sunk->GetCounterSunkAngle(angle);
    sunk->GetCounterSunkDiameter(diameter);
    H(hole)->GetDiameter(main);
    EXPECT_EQ(c.mode, mode);
    // The main diameter comes from the row in every case, even where the mode is not accepted:
    // only the countersink values depend on the mode.
    EXPECT_DOUBLE_EQ(6, main);
    if (c.depth >= 0) {
      EXPECT_DOUBLE_EQ(c.depth, depth);
    }
    if (c.angle >= 0) {
      EXPECT_DOUBLE_EQ(c.angle, angle);
    }
    EXPECT_DOUBLE_EQ(c.diameter, diameter);
    EXPECT_EQ("S", Values(hole).geometric);
  }
}

}  // namespace
