// Sheets of hole standards: their layout per hole type, their building from a loaded standard, and
// the queries on the standard of a hole.
#include "ZOVPrtHoleStandardSheets.h"

#include <cstdio>
#include <cstring>

#include "ZOVExtremeScaleServices.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtHoleStandardServices.h"

namespace {

// One parameter column of a layout: the sheet heading and the standard file's column.
struct Column {
  // Counted from 1. The gaps in a layout, 8 to 13 for a simple hole, are the cells of row 1 that
  // hold options and units.
  int index;
  const char* heading;
  // Matched against the column names of the standard when a sheet is filled; a name found in no
  // entry of the layout is not stored.
  const char* file;
};

// Current layouts, by hole type.
const Column kSimple[] = {{1, "Description", "Name"},         {2, "Nominaldiam", "MainDiameter"},
                          {3, "Maindepth", "MainDepth"},      {4, "BottomAngle", "BottomAngle"},
                          {5, "ThreadDiameter", "ThreadDiameter"}, {6, "ThreadDepth", "ThreadDepth"},
                          {7, "Pitch", "Pitch"},              {14, "ThreadDescription", "ThreadDescription"}};
// Nine parameter columns, so n is 9 and the thread description stands at n + 7 = 16. It lies
// outside the parameter count, as in the other layouts.
const Column kTapered[] = {{1, "Description", "Name"},         {2, "Nominaldiam", "MainDiameter"},
                           {3, "Maindepth", "MainDepth"},      {4, "TAngle", "TaperedAngle"},
                           {5, "AnchorPoint", "AnchorPoint"},  {6, "BottomAngle", "BottomAngle"},
                           {7, "ThreadDiameter", "ThreadDiameter"}, {8, "ThreadDepth", "ThreadDepth"},
                           {9, "Pitch", "Pitch"},              {16, "ThreadDescription", "ThreadDescription"}};
const Column kBored[] = {{1, "Description", "Name"},
                         {2, "Nominaldiam", "MainDiameter"},
                         {3, "Maindepth", "MainDepth"},
                         {4, "CounterBoreDiam", "CounterBoredDiameter"},
                         {5, "CounterBoredDepth", "CounterBoredDepth"},
                         {6, "BottomAngle", "BottomAngle"},
                         {7, "ThreadDiameter", "ThreadDiameter"},
                         {8, "ThreadDepth", "ThreadDepth"},
                         {9, "Pitch", "Pitch"},
                         {16, "ThreadDescription", "ThreadDescription"}};
// The mode at column 4 is the cell FindCSModeInHoleStandard reads; moving it means changing that
// query too.
const Column kSunk[] = {{1, "Description", "Name"},          {2, "Nominaldiam", "MainDiameter"},
                        {3, "Maindepth", "MainDepth"},       {4, "CSMode", "Mode"},
                        {5, "CSDepth", "CounterSunkDepth"},  {6, "CSAngle", "CounterSunkAngle"},
                        {7, "CSDiam", "CounterSunkDiameter"}, {8, "BottomAngle", "BottomAngle"},
                        {9, "ThreadDiameter", "ThreadDiameter"}, {10, "ThreadDepth", "ThreadDepth"},
                        {11, "Pitch", "Pitch"},              {18, "ThreadDescription", "ThreadDescription"}};
// Here n is 10 and the options end at n + 8 = 18. The mode and the countersink diameter come after
// them, at 19 and 20, so they do not shift n or the options, and an older sheet of 15 columns has
// neither.
const Column kDrilled[] = {{1, "Description", "Name"},
                           {2, "Nominaldiam", "MainDiameter"},
                           {3, "Maindepth", "MainDepth"},
                           {4, "CDDiam", "CounterDrilledDiameter"},
                           {5, "CDDepth", "CounterDrilledDepth"},
                           {6, "CDAngle", "CounterDrilledAngle"},
                           {7, "BottomAngle", "BottomAngle"},
                           {8, "ThreadDiameter", "ThreadDiameter"},
                           {9, "ThreadDepth", "ThreadDepth"},
                           {10, "Pitch", "Pitch"},
                           {17, "ThreadDescription", "ThreadDescription"},
                           {19, "Mode", "Mode"},
                           {20, "CDSDiameter", "CounterSunkDiameter"}};

// The count n of parameter columns fixes the rest of row 1: thread option at n + 1, length unit at
// n + 2, angle unit at n + 3, bottom at n + 4, main depth at n + 5, thread depth at n + 6, thread
// description heading at n + 7 and its option at n + 8. Writer and queries both rely on these
// offsets, so a change to one must be made in the other.
struct Layout {
  const Column* columns;
  // Must equal the length of the array, since the loops over columns trust it. It exceeds nb
  // because it also counts the columns placed after the options.
  int count;
  int nb;         // parameter columns, current layout
  int oldNb;      // parameter columns, older layout
  // Equals oldNb + 6, as an older sheet stops at the thread depth option: 6 + 6 = 12 for a simple
  // hole. This width is the only mark by which an older sheet is recognised.
  int oldTotal;   // total columns of an older sheet
  const char* angle;  // the type's angle file column besides "BottomAngle"
};

// The entries stand in hole type order: simple, tapered, counterbored, countersunk,
// counterdrilled. Any other type gives null, which callers with a type read from a hole must test.
const Layout* LayoutOf(int iHoleType) {
  static const Layout layouts[] = {
      {kSimple, 8, 7, 6, 12, nullptr},
      {kTapered, 10, 9, 7, 13, "TaperedAngle"},
      {kBored, 10, 9, 8, 14, nullptr},
      {kSunk, 12, 11, 9, 15, "CounterSunkAngle"},
      {kDrilled, 13, 10, 9, 15, "CounterDrilledAngle"}};
  return iHoleType >= 0 && iHoleType <= 4 ? &layouts[iHoleType] : nullptr;
}

HRESULT NbOf(int iHoleType, int& oNb) {
  // No null test: the callers pass the constants 0 to 4.
  oNb = LayoutOf(iHoleType)->nb;
  return S_OK;
}

HRESULT WriteHeadings(int iHoleType, ZOVIVogSheet_var& ioSheet, int& oNb) {
  if (!ioSheet) return E_FAIL;
  // The type must be a known one, as the layout is used untested; CreateHoleStandardSheet checks
  // this before it calls.
  const Layout* layout = LayoutOf(iHoleType);
  for (int i = 0; i < layout->count; ++i) ioSheet->SetCell(1, layout->columns[i].index, layout->columns[i].heading, 0, 0);
  oNb = layout->nb;
  return S_OK;
}

bool IsAngleColumn(int iHoleType, const ZOVUnicodeString& iFileColumn) {
  const Layout* layout = LayoutOf(iHoleType);
  // Depends on the type: "CounterSunkAngle" is an angle for type 3 but not for type 0, while
  // "BottomAngle" is one for every type.
  return iFileColumn == "BottomAngle" || (layout && layout->angle && iFileColumn == layout->angle);
}

// The hole's interfaces and its standard's sheet, as the queries take them.
struct Standard {
  // Starts as a failure, so each early return of ReadStandard reports E_FAIL without setting it.
  HRESULT rc = E_FAIL;
  ZOVIDesignTable_var table;
  ZOVIVogSheet_var sheet;
  // Stays -1 when the hole gives no type; LayoutOf has no layout for it.
  int type = -1;
  int nb = 0;
  int columns = 0, rows = 0;
};

// Steps common to the queries: E_FAIL without hole management (or without ZOVINewHole when asked)
// or a design table; S_OK with a null sheet when the table has none; E_FAIL for an empty sheet or
// one narrower than iColumn (n + iOffset when iColumn is 0).
Standard ReadStandard(ZOVISpecObject_var& iHole, bool iNeedsNewHole, int iOffset, int iColumn = 0) {
  Standard s;
  ZOVIPrtHoleManagement_var management(iHole.get());
  ZOVINewHole_var hole(iHole.get());
  if (!management || (iNeedsNewHole && !hole)) return s;
  ZOVISpecObject_var standard;
  management->GetGeometricStandard(standard);
  s.table = ZOVIDesignTable_var(standard.get());
  if (!s.table) return s;
  // The count already follows the age of the sheet, so the offsets added to it fit older and
  // current sheets alike.
  FindHoleNbParm(iHole, s.nb);
  if (hole) hole->GetType(s.type);
  s.sheet = s.table->GetSheet();
  if (!s.sheet) {
    s.rc = S_OK;
    return s;
  }
  s.columns = s.sheet->GetColumnCount();
  s.rows = s.sheet->GetRowCount();
  // For a simple hole and offset 8, a current sheet needs 7 + 8 = 15 columns. An older one needs 6
  // + 8 = 14 but has 12, so the query fails instead of reading past the last column.
  const int column = iColumn > 0 ? iColumn : s.nb + iOffset;
  if (s.columns == 0 || s.rows == 0 || s.columns < column) return s;
  s.rc = S_OK;
  return s;
}

// A flag query on row 1, column n + iOffset.
HRESULT FlagQuery(ZOVISpecObject_var& iHole, int& oFlag, int iOffset, std::initializer_list<const char*> iTexts,
                  bool iNeedsNewHole = false) {
  // Cleared first, so a caller that ignores the return code reads "not included" after a failure.
  oFlag = 0;
  Standard s = ReadStandard(iHole, iNeedsNewHole, iOffset);
  if (FAILED(s.rc) || !s.sheet) return s.rc;
  // The whole text must match one of the given ones. Some queries accept a plain "Yes" besides the
  // longer text that CreateHoleStandardSheet writes.
  const ZOVUnicodeString text = s.sheet->CellAsString(1, s.nb + iOffset);
  for (const char* t : iTexts)
    if (text == t) oFlag = 1;
  return S_OK;
}

// The integer of row 2 (the first size), column iColumn, of a sheet at least iWidth wide.
HRESULT ModeQuery(ZOVISpecObject_var& iHole, int& oMode, int iType, int iColumn, int iWidth) {
  oMode = 0;
  ZOVINewHole_var hole(iHole.get());
  int type = -1;
  if (hole) hole->GetType(type);
  // The mode columns mean something for one type only, so a hole of another type is refused before
  // its sheet is read.
  if (!ZOVIPrtHoleManagement_var(iHole.get()) || !hole || type != iType) return E_FAIL;
  // A positive width replaces the n + offset rule, because the mode columns have fixed places.
  Standard s = ReadStandard(iHole, true, 0, iWidth);
  if (FAILED(s.rc) || !s.sheet) return s.rc;
  // A sheet with headings alone has no size to take the mode from.
  if (s.rows < 2) return E_FAIL;
  int mode = 0;
  s.sheet->CellAsString(2, iColumn).ConvertToNum(&mode);
  oMode = mode;
  return S_OK;
}

}  // namespace

// These five give the current layout's count without looking at a sheet; for the count that fits a
// given hole's sheet, use FindHoleNbParm.
HRESULT FindSimpleHoleNbParm(int& oNb) { return NbOf(0, oNb); }
HRESULT FindTaperedHoleNbParm(int& oNb) { return NbOf(1, oNb); }
HRESULT FindCounterBoredHoleNbParm(int& oNb) { return NbOf(2, oNb); }
HRESULT FindCounterSunkHoleNbParm(int& oNb) { return NbOf(3, oNb); }
HRESULT FindCounterDrilledHoleNbParm(int& oNb) { return NbOf(4, oNb); }

HRESULT CreateSimpleHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb) { return WriteHeadings(0, ioSheet, oNb); }
HRESULT CreateTaperedHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb) { return WriteHeadings(1, ioSheet, oNb); }
HRESULT CreateCounterboredHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb) { return WriteHeadings(2, ioSheet, oNb); }
HRESULT CreateCountersunkHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb) { return WriteHeadings(3, ioSheet, oNb); }
HRESULT CreateCounterdrilledHoleSheet(ZOVIVogSheet_var& ioSheet, int& oNb) { return WriteHeadings(4, ioSheet, oNb); }

// Gives 0 for a name that has no column, which the sheet builder takes as "skip". The same name
// can land elsewhere by type: "CounterSunkDiameter" gives 7 for type 3 and 20 for type 4.
HRESULT RetreiveIndiceOfColumToStore(int& iHoleType, ZOVUnicodeString& iFileColumn, int& oColumn) {
  oColumn = 0;
  // These three columns hold the same place in every layout, so they are found even for an unknown
  // hole type.
  static const char* const common[] = {"Name", "MainDiameter", "MainDepth"};
  for (int i = 0; i < 3; ++i)
    if (iFileColumn == common[i]) oColumn = i + 1;
  const Layout* layout = LayoutOf(iHoleType);
  for (int i = 0; layout && oColumn == 0 && i < layout->count; ++i)
    if (iFileColumn == layout->columns[i].file) oColumn = layout->columns[i].index;
  return S_OK;
}

HRESULT ManageUnitForSheetCreation(int& iHoleType, ZOVUnicodeString& iFileColumn, ZOVUnicodeString& iLengthUnit,
                                   ZOVUnicodeString& iAngleUnit, ZOVUnicodeString& ioUnit) {
  // An unknown type leaves ioUnit as the caller passed it. For a known type, whatever is not an
  // angle gets the length unit, even a text column.
  if (!LayoutOf(iHoleType)) return S_OK;
  ioUnit = IsAngleColumn(iHoleType, iFileColumn) ? iAngleUnit : iLengthUnit;
  return S_OK;
}

HRESULT CreateHoleStandardSheet(int& iHoleType, ZOVIVogRelationFactory_var& iFactory, ZOVIStandardManager_var& iManager,
                                ZOVUnicodeString& iPath, ZOVUnicodeString& iStandardKey, ZOVIVogSheet_var& oSheet) {
  if (!iFactory || !iManager) return E_FAIL;
  oSheet = iFactory->CreateSheet(iPath, 4);
  if (!oSheet) return E_FAIL;
  int nb = 0;
  // Headings come first because nb, set here, places the units and options written further down.
  if (LayoutOf(iHoleType)) WriteHeadings(iHoleType, oSheet, nb);
  ZOVIStandardObject_var standard;
  ZOVIStandardValue_var values(iManager.get());
  if (SUCCEEDED(iManager->GetStandard(iStandardKey, standard)) && standard && values) {
    // The table of sizes and the unit elements.
    ZOVUnicodeString key = standard->GetName();
    ZOVIStandardObject_var table, units, length, angle;
    // Children count from 1, and the search ends as soon as both the values table and the units
    // are found.
    for (int i = 1; i <= standard->GetNbChildren() && !(table && units); ++i) {
      ZOVIStandardObject_var child = standard->GetChild(i);
      if (!child) continue;
      if (child->GetName().SearchSubString("Values") >= 0) {
        table = child;
      } else if (child->GetName().SearchSubString("Units") >= 0) {
        units = child;
        for (int j = 1; j <= units->GetNbChildren(); ++j) {
          ZOVIStandardObject_var unit = units->GetChild(j);
          if (!unit) continue;
          if (unit->GetName().SearchSubString("Length") >= 0)
            length = unit;
          else if (unit->GetName().SearchSubString("Angle") >= 0)
            angle = unit;
        }
      }
    }
    int sizes = values->GetNbValues(key);
    ZOVListValZOVUnicodeString names;
    if (table) {
      key = table->GetName();
      sizes = values->GetNbValues(key);
      // The column names are read only from a values table. Without one the list stays empty, so
      // the options below say "No" or "FLAT" and no size is written, whatever the number of sizes.
      values->GetColumnNames(key, names);
    }
    // Units.
    ZOVUnicodeString unitText[2];
    const ZOVIStandardObject_var unitItems[2] = {length, angle};
    for (int u = 0; units && u < 2; ++u) {
      if (!unitItems[u]) continue;
      const ZOVUnicodeString item = unitItems[u]->GetName();
      // Only an item with fewer than two values is taken as a unit.
      if (values->GetNbValues(item) >= 2) continue;
      if (values->GetValueType(item) == ZOVStdText) values->GetTextValue(item, 1, unitText[u]);
      // Length goes to n + 2 and angle to n + 3, the cells CheckGeometricStandardUnit reads back.
      // The text is also kept in unitText for the values below.
      oSheet->SetCell(1, nb + 2 + u, unitText[u], 0, 0);
    }
    // Options.
    auto has = [&](const char* iName) { return names.Locate(iName) > 0; };
    // A thread needs both its pitch and its diameter. With only one of them, the thread depth and
    // thread description options say "No" too, even if the standard has those columns.
    const bool thread = has("Pitch") && has("ThreadDiameter");
    // The texts written here are compared word for word by the queries below, so they must be
    // changed together.
    oSheet->SetCell(1, nb + 1, thread ? "Yes" : "No", 0, 0);
    oSheet->SetCell(1, nb + 6, thread && has("ThreadDepth") ? "Yes_ThreadDepth" : "No_ThreadDepth", 0, 0);
    oSheet->SetCell(1, nb + 8, thread && has("ThreadDescription") ? "Yes_ThreadDescription" : "No_ThreadDescription", 0, 0);
    oSheet->SetCell(1, nb + 4, has("BottomAngle") ? "V-BOTTOM" : "FLAT", 0, 0);
    oSheet->SetCell(1, nb + 5, has("MainDepth") ? "Yes_MainDepth" : "No_MainDepth", 0, 0);
    // Values.
    for (int r = 1; r <= sizes; ++r) {
      for (int c = 1; c <= names.Size(); ++c) {
        ZOVUnicodeString name = names[c];
        const ZOVUnicodeString item = key + "." + name;
        int column = 0;
        // Columns are placed by name, so the order in which the standard lists them does not
        // matter.
        RetreiveIndiceOfColumToStore(iHoleType, name, column);
        if (column == 0) continue;
        ZOVUnicodeString text;
        char buffer[64];
        switch (values->GetValueType(item)) {
          case ZOVStdReal: {
            // A size that gives no value leaves the cell empty: a 0 would valuate a hole of no size.
            double value = 0.0;
            if (FAILED(values->GetRealValue(item, r, value))) continue;
            std::snprintf(buffer, sizeof buffer, "%g", value);
            // The unit is joined to the number: 10 with the unit text "mm" gives "10mm". When the
            // standard names no unit, the bare number is stored. The "%g" format keeps six
            // significant digits, so 12.3456789 becomes 12.3457.
            text = ZOVUnicodeString(buffer) + unitText[IsAngleColumn(iHoleType, name) ? 1 : 0];
            break;
          }
          case ZOVStdText:
            values->GetTextValue(item, r, text);
            break;
          case ZOVStdInteger: {
            int value = 0;
            values->GetIntegerValue(item, r, value);
            std::snprintf(buffer, sizeof buffer, "%d", value);
            text = buffer;
            break;
          }
          default:
            // Goes on to the next column of the loop, not merely out of the switch, so a value of
            // another type writes no cell.
            continue;
        }
        // Row 1 holds the headings, so size r is stored in row r + 1.
        oSheet->SetCell(r + 1, column, text, 0, 0);
      }
    }
  }
  // Reached even when the standard was not found: the sheet then has its headings alone, and the
  // call still succeeds.
  oSheet->Commit(5);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------

HRESULT FindHoleNbParm(ZOVISpecObject_var& iHole, int& oNb) {
  oNb = 0;
  ZOVINewHole_var hole(iHole.get());
  if (!hole) return E_FAIL;
  int type = -1;
  hole->GetType(type);
  const Layout* layout = LayoutOf(type);
  // An unknown type is no error: the count stays 0 and the call succeeds.
  if (!layout) return S_OK;
  unsigned char old = 0;
  IsStandardCreatedBefore2014level(iHole, old);
  // When the age cannot be told, old stays 0 and the current count is used. A tapered hole's sheet
  // of 13 columns gives 7, so its thread option is read at column 8; a sheet of 17 gives 9, and
  // the option is at column 10.
  oNb = old ? layout->oldNb : layout->nb;
  return S_OK;
}

HRESULT IsStandardCreatedBefore2014level(ZOVISpecObject_var& iHole, unsigned char& oOldLayout) {
  oOldLayout = 0;
  ZOVINewHole_var hole(iHole.get());
  ZOVIPrtHoleManagement_var management(iHole.get());
  if (!hole || !management) return E_FAIL;
  ZOVISpecObject_var standard;
  management->GetGeometricStandard(standard);
  ZOVIDesignTable_var table(standard.get());
  ZOVIVogSheet_var sheet = table ? table->GetSheet() : ZOVIVogSheet_var();
  // Without a filled sheet the age is unknown: the flag stays 0 and the return code tells this
  // apart from a current sheet.
  if (!sheet || sheet->GetColumnCount() == 0) return E_FAIL;
  int type = -1;
  hole->GetType(type);
  const Layout* layout = LayoutOf(type);
  // The width must match exactly; a sheet of any other width counts as current.
  oOldLayout = layout && sheet->GetColumnCount() == layout->oldTotal ? 1 : 0;
  return S_OK;
}

HRESULT IsThreadStandardIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag) {
  // The only flag query that also requires ZOVINewHole on the hole.
  return FlagQuery(iHole, oFlag, 1, {"Yes"}, true);
}
HRESULT IsBottomAngleIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag) {
  return FlagQuery(iHole, oFlag, 4, {"V-BOTTOM"});
}
HRESULT IsMainDepthIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag) {
  return FlagQuery(iHole, oFlag, 5, {"Yes", "Yes_MainDepth"});
}
HRESULT IsThreadDepthIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag) {
  return FlagQuery(iHole, oFlag, 6, {"Yes", "Yes_ThreadDepth"});
}
HRESULT IsThreadDescriptionIncludedInHoleStandard(ZOVISpecObject_var& iHole, int& oFlag) {
  // An older sheet ends at n + 6, so this query returns E_FAIL on it, with the flag at 0.
  return FlagQuery(iHole, oFlag, 8, {"Yes_ThreadDescription"});
}

HRESULT IsThreadDescriptionIncludedInStandard(ZOVISpecObject_var& iTable, int& iHoleType, int& oFlag) {
  oFlag = 0;
  ZOVIDesignTable_var table(iTable.get());
  if (!table) return E_FAIL;
  ZOVIVogSheet_var sheet = table->GetSheet();
  if (!sheet) return S_OK;
  const Layout* layout = LayoutOf(iHoleType);
  // Works from a table and a type, with no hole, and so takes the current count: a tapered sheet
  // must have 9 + 8 = 17 columns. An older one, 13 wide, gives E_FAIL.
  const int column = (layout ? layout->nb : 0) + 8;
  if (sheet->GetColumnCount() == 0 || sheet->GetRowCount() == 0 || sheet->GetColumnCount() < column) return E_FAIL;
  if (sheet->CellAsString(1, column) == "Yes_ThreadDescription") oFlag = 1;
  return S_OK;
}

HRESULT FindCSModeInHoleStandard(ZOVISpecObject_var& iHole, int& oMode) { return ModeQuery(iHole, oMode, 3, 4, 4); }
// Reads column 19 but asks for 20, the full width of the current counterdrilled layout.
HRESULT FindCDModeInHoleStandard(ZOVISpecObject_var& iHole, int& oMode) { return ModeQuery(iHole, oMode, 4, 19, 20); }

HRESULT GetListOfDescriptionForStandard(ZOVISpecObject_var& iTable, int&, ZOVListValZOVUnicodeString& oDescriptions) {
  oDescriptions.RemoveAll();
  ZOVIDesignTable_var table(iTable.get());
  if (!table) return E_FAIL;
  ZOVIVogSheet_var sheet = table->GetSheet();
  // No sheet or no rows gives an empty list and success, while a sheet with only its heading row
  // is reported as a failure just below.
  if (!sheet || sheet->GetRowCount() == 0) return S_OK;
  if (sheet->GetColumnCount() == 0 || sheet->GetRowCount() == 1) return E_FAIL;
  // Starts below the headings and takes column 1, the description in every layout.
  for (int r = 2; r <= sheet->GetRowCount(); ++r) oDescriptions.Append(sheet->CellAsString(r, 1));
  return S_OK;
}

HRESULT CheckGeometricStandardUnit(ZOVISpecObject_var& iHole, ZOVISpecObject_var& iTable,
                                   ZOVUnicodeString& oStandardLengthUnit, ZOVUnicodeString& oStandardAngleUnit,
                                   ZOVUnicodeString& oCurrentLengthUnit, ZOVUnicodeString& oCurrentAngleUnit,
                                   unsigned char& oLengthDiffers, unsigned char& oAngleDiffers) {
  oLengthDiffers = oAngleDiffers = 0;
  if (!iTable) return E_FAIL;
  ZOVIDesignTable_var table(iTable.get());
  if (ZOVIVogSheet_var sheet = table ? table->GetSheet() : ZOVIVogSheet_var()) {
    int nb = 0;
    // The hole, not the table, gives the count, so the unit cells are located by the layout of the
    // standard the hole carries now.
    FindHoleNbParm(iHole, nb);
    oStandardLengthUnit = sheet->CellAsString(1, nb + 2);
    oStandardAngleUnit = sheet->CellAsString(1, nb + 3);
  }
  const char* magnitudes[2] = {"Length", "Angle"};
  ZOVUnicodeString* current[2] = {&oCurrentLengthUnit, &oCurrentAngleUnit};
  for (int i = 0; i < 2; ++i) {
    ZOVIVogMagnitude* magnitude = ZOVParmDictionary::FindMagnitude(magnitudes[i]);
    // A magnitude or unit that cannot be found leaves the caller's text as it was.
    if (ZOVIVogUnit* unit = magnitude ? ZOVExtremeScaleServices::GetCurrentUnit(magnitude, iHole.get()) : nullptr)
      *current[i] = unit->GetSymbol();
  }
  // A difference is noted only when both units are known; an empty one on either side leaves the
  // flag at 0.
  oLengthDiffers = !oStandardLengthUnit.IsNull() && !oCurrentLengthUnit.IsNull() &&
                   oStandardLengthUnit.Compare(oCurrentLengthUnit) != 2;
  oAngleDiffers = !oStandardAngleUnit.IsNull() && !oCurrentAngleUnit.IsNull() &&
                  oStandardAngleUnit.Compare(oCurrentAngleUnit) != 2;
  return E_FAIL;
}
