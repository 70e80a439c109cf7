// Valuation of a hole from one size of its standard's sheet: the option appliers of row 1, the
// reading of cells as values, and the valuation of each hole type and sheet layout.
//
// A numeric cell that reads as no value (empty, not a number, past the sheet, or a magnitude the
// dictionary lacks) is carried as NaN and writes nothing: the hole keeps that parameter.
#include <cmath>
#include <limits>

#include "ZOVExtremeScaleServices.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVITaperedHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"

namespace {

const double kUnread = std::numeric_limits<double>::quiet_NaN();

bool Read(double iValue) { return !std::isnan(iValue); }

// The option text of row 1, column iColumn; iDefault when the sheet is narrower.
ZOVUnicodeString Option(ZOVIVogSheet_var& iSheet, int iColumn, const char* iDefault) {
  return iSheet && iSheet->GetColumnCount() >= iColumn ? iSheet->CellAsString(1, iColumn) : ZOVUnicodeString(iDefault);
}

// One row of a standard's table being read.
struct Row {
  ZOVISpecObject_var& hole;
  ZOVIDesignTable_var table;
  ZOVIVogSheet_var sheet;
  ZOVIVogMagnitude_var length, angle;
  int row = 0;

  explicit Row(ZOVISpecObject_var& iHole) : hole(iHole) {}

  // A length in mm.
  double Length(int iColumn) const { return Value(length, iColumn, 0); }
  // An angle in the current angle unit of the table's model.
  double Angle(int iColumn) const { return Value(angle, iColumn, 1); }
  // A type angle: an angle, in degrees when the hole's current angle unit is no degree unit.
  double TypeAngle(int iColumn) const {
    double value = Angle(iColumn);
    ZOVIVogMagnitude_var m = angle;
    ZOVBaseUnknown_var context(hole.get());
    if (Read(value)) ConvertAngleValueIfRequire(m, value, context);
    return value;
  }
  int Integer(int iColumn) const {
    int value = 0;
    sheet->CellAsString(row, iColumn).ConvertToNum(&value);
    return value;
  }
  ZOVUnicodeString Text(int iColumn) const { return sheet->CellAsString(row, iColumn); }

 private:
  double Value(const ZOVIVogMagnitude_var& iMagnitude, int iColumn, unsigned char iToCurrent) const {
    if (!iMagnitude) return kUnread;
    int r = row, c = iColumn;
    double value = kUnread;
    ZOVIDesignTable_var t = table;
    ZOVIVogMagnitude_var m = iMagnitude;
    FindDesignTableCellValue(t, m, r, c, iToCurrent, value);
    return value;
  }
};

// The common road of the valuations: the row of ioIndex read, or a status to return.
HRESULT Open(Row& oRow, ZOVISpecObject_var& iStandard, int& ioIndex, bool iNeedsNewHole, bool iAngle) {
  oRow.table = ZOVIDesignTable_var(iStandard.get());
  if (!oRow.table) return E_FAIL;
  if (iNeedsNewHole && !ZOVINewHole_var(oRow.hole.get())) return E_FAIL;
  oRow.sheet = oRow.table->GetSheet();
  if (!oRow.sheet) return S_FALSE;
  if (oRow.sheet->GetColumnCount() == 0 || oRow.sheet->GetRowCount() == 1) return E_FAIL;
  oRow.row = ++ioIndex;
  oRow.length = ZOVIVogMagnitude_var(ZOVParmDictionary::FindMagnitude("Length"));
  if (iAngle) oRow.angle = ZOVIVogMagnitude_var(ZOVParmDictionary::FindMagnitude("Angle"));
  return S_OK;
}

// The size's main values and options (the bottom only in the current layout).
void Apply(Row& iRow, int iNb, int iBottom, int iThread, const ZOVUnicodeString& iThreadDescription) {
  double diameter = iRow.Length(2), depth = iRow.Length(3);
  double threadDiameter = iRow.Length(iThread), threadDepth = iRow.Length(iThread + 1), pitch = iRow.Length(iThread + 2);
  int nb = iNb;
  ZOVUnicodeString threadDescription = iThreadDescription;
  ManageDiamDepthValues(iRow.hole, iRow.sheet, nb, diameter, depth);
  ManageThreadOptionValues(iRow.hole, iRow.sheet, nb, threadDiameter, threadDepth, pitch, threadDescription);
  if (iBottom > 0) {
    double bottomAngle = iRow.Angle(iBottom);
    ManageBottomOptionValues(iRow.hole, iRow.sheet, nb, bottomAngle);
  }
}

void SetDescription(Row& iRow, const ZOVUnicodeString& iDescription) {
  ZOVUnicodeString description = iDescription;
  if (ZOVIPrtHoleManagement_var management{iRow.hole.get()}) management->SetGeometricDescription(description);
}

template <class Itf, class Setter>
void SetOn(const ZOVISpecObject_var& iHole, double iValue, Setter iSet) {
  Itf itf(iHole.get());
  if (itf && Read(iValue)) iSet(itf, iValue);
}

// The countersink values by mode (0 depth and angle, 1 depth and diameter, 2 diameter and angle).
void SetCountersink(const ZOVISpecObject_var& iHole, int iMode, double iDepth, double iAngle, double iDiameter) {
  ZOVICounterSunkHole_var sunk(iHole.get());
  if (!sunk || iMode < 0 || iMode > 2) return;
  sunk->SetCounterSunkMode(iMode);
  if (iMode != 2 && Read(iDepth)) sunk->SetCounterSunkDepth(iDepth);
  if (iMode != 0 && Read(iDiameter)) sunk->SetCounterSunkDiameter(iDiameter);
  if (iMode != 1 && Read(iAngle)) sunk->SetCounterSunkAngle(iAngle);
}

void SetCounterdrill(const ZOVISpecObject_var& iHole, double iDiameter, double iAngle, double iDepth) {
  SetOn<ZOVICounterDrilledHole_var>(iHole, iDiameter, [](auto& h, double v) { h->SetCounterDrilledDiameter(v); });
  SetOn<ZOVICounterDrilledHole_var>(iHole, iAngle, [](auto& h, double v) { h->SetCounterDrilledAngle(v); });
  SetOn<ZOVICounterDrilledHole_var>(iHole, iDepth, [](auto& h, double v) { h->SetCounterDrilledDepth(v); });
}

// One valuation: the hole type, the layout, and the sheet columns of its values.
HRESULT Valuate(ZOVISpecObject_var& iHole, ZOVISpecObject_var& iStandard, int& ioIndex, int iType, bool iOld) {
  Row row(iHole);
  const bool needsNewHole = iOld || iType != 0;
  const bool readsAngles = !(iOld && (iType == 0 || iType == 2));
  HRESULT rc = Open(row, iStandard, ioIndex, needsNewHole, readsAngles);
  if (rc != S_OK) return rc == S_FALSE ? S_OK : rc;
  // Columns of the bottom angle (0: none) and the thread diameter; n.
  static const int current[5][3] = {{4, 5, 7}, {6, 7, 9}, {6, 7, 9}, {8, 9, 11}, {7, 8, 10}};
  static const int old[5][3] = {{0, 4, 6}, {0, 5, 7}, {0, 6, 8}, {0, 7, 9}, {0, 7, 9}};
  const int* c = iOld ? old[iType] : current[iType];
  const int nb = c[2];
  const int columns = row.sheet->GetColumnCount();
  ZOVUnicodeString threadDescription;
  if (!iOld && columns >= nb + 7) threadDescription = row.Text(nb + 7);
  const ZOVUnicodeString description = row.Text(1);
  Apply(row, nb, c[0], c[1], threadDescription);
  switch (iType) {
    case 1: {
      SetOn<ZOVITaperedHole_var>(iHole, row.TypeAngle(4), [](auto& h, double v) { h->SetTaperedAngle(v); });
      if (!iOld)
        if (ZOVINewHole_var hole{iHole.get()}) hole->SetAnchorType(row.Integer(5));
      break;
    }
    case 2:
      SetOn<ZOVICounterBoredHole_var>(iHole, row.Length(4), [](auto& h, double v) { h->SetCounterBoredDiameter(v); });
      SetOn<ZOVICounterBoredHole_var>(iHole, row.Length(5), [](auto& h, double v) { h->SetCounterBoredDepth(v); });
      break;
    case 3:
      if (!iOld) {
        SetCountersink(iHole, row.Integer(4), row.Length(5), row.TypeAngle(6), row.Length(7));
      } else {
        const ZOVUnicodeString mode = row.Text(4);
        const int m = mode == "Depth-Angle" ? 0 : mode == "Depth-Diameter" ? 1 : mode == "Angle-Diameter" ? 2 : -1;
        const double first = row.Length(5), second = m == 1 ? row.Length(6) : row.TypeAngle(6);
        SetCountersink(iHole, m, m == 2 ? kUnread : first, second, m == 2 ? first : second);
      }
      break;
    case 4:
      if (!iOld && columns >= 19 && ZOVICounterDrilledHole_var(iHole.get()))
        if (ZOVIPrtCDSHoleManagement_var cds{iHole.get()}) {
          const int mode = row.Integer(19);
          cds->SetCounterDrilledMode(mode);
          const double sink = row.Length(20);
          if (mode == 1 && Read(sink)) cds->SetCounterDrilledSinkDiameter(sink);
        }
      SetCounterdrill(iHole, row.Length(4), row.TypeAngle(6), row.Length(5));
      break;
    default:
      break;
  }
  SetDescription(row, description);
  return S_OK;
}

}  // namespace

#define ZOV_VALUATION(name, type, old) \
  HRESULT name(ZOVISpecObject_var& iHole, ZOVISpecObject_var& iStandard, int& ioIndex) { \
    return Valuate(iHole, iStandard, ioIndex, type, old);                                  \
  }
ZOV_VALUATION(ValuateSimpleHoleParametersWithStandard, 0, false)
ZOV_VALUATION(ValuateTaperedHoleParametersWithStandard, 1, false)
ZOV_VALUATION(ValuateCounterBoredHoleParametersWithStandard, 2, false)
ZOV_VALUATION(ValuateCounterSunkHoleParametersWithStandard, 3, false)
ZOV_VALUATION(ValuateCounterDrilledHoleParametersWithStandard, 4, false)
ZOV_VALUATION(ValuateSimpleHoleParametersWithStandardBefore2014, 0, true)
ZOV_VALUATION(ValuateTaperedHoleParametersWithStandardBefore2014, 1, true)
ZOV_VALUATION(ValuateCounterBoredHoleParametersWithStandardBefore2014, 2, true)
ZOV_VALUATION(ValuateCounterSunkHoleParametersWithStandardBefore2014, 3, true)
ZOV_VALUATION(ValuateCounterDrilledHoleParametersWithStandardBefore2014, 4, true)
#undef ZOV_VALUATION

HRESULT ValuateHoleParametersWithStandard(ZOVISpecObject_var& iHole, int& iHoleType, ZOVUnicodeString& iDescription) {
  if (!iHole) return E_FAIL;
  ZOVISpecObject_var standard;
  if (ZOVIPrtHoleManagement_var management{iHole.get()}) management->GetGeometricStandard(standard);
  ZOVListValZOVUnicodeString descriptions;
  int type = iHoleType;
  if (standard) GetListOfDescriptionForStandard(standard, type, descriptions);
  int position = descriptions.Locate(iDescription);
  if (position == 0) return E_FAIL;
  unsigned char old = 0;
  IsStandardCreatedBefore2014level(iHole, old);
  using Valuation = HRESULT (*)(ZOVISpecObject_var&, ZOVISpecObject_var&, int&);
  static const Valuation current[5] = {
      ValuateSimpleHoleParametersWithStandard, ValuateTaperedHoleParametersWithStandard,
      ValuateCounterBoredHoleParametersWithStandard, ValuateCounterSunkHoleParametersWithStandard,
      ValuateCounterDrilledHoleParametersWithStandard};
  static const Valuation older[5] = {ValuateSimpleHoleParametersWithStandardBefore2014,
                                     ValuateTaperedHoleParametersWithStandardBefore2014,
                                     ValuateCounterBoredHoleParametersWithStandardBefore2014,
                                     ValuateCounterSunkHoleParametersWithStandardBefore2014,
                                     ValuateCounterDrilledHoleParametersWithStandardBefore2014};
  if (iHoleType >= 0 && iHoleType <= 4) (old ? older : current)[iHoleType](iHole, standard, position);
  return S_OK;
}

HRESULT ValuateHoleParametersWithStandardTable(ZOVISpecObject_var& iHole, int& iHoleType,
                                               ZOVUnicodeString& iDescription) {
  return ValuateHoleParametersWithStandard(iHole, iHoleType, iDescription);
}

// ---------------------------------------------------------------------------------------------

void ManageBottomOptionValues(ZOVISpecObject_var& iHole, ZOVIVogSheet_var& iSheet, int& iNb, double& iBottomAngle) {
  ZOVINewHole_var hole(iHole.get());
  if (!hole || !iSheet) return;
  int bottom = 0;
  hole->GetBottomType(bottom);
  if (Option(iSheet, iNb + 4, "FLAT") == "V-BOTTOM") {
    if (bottom == 0) hole->SetBottomType(1);
    ZOVISpecObject_var limit;
    hole->GetLimit(limit);
    if (ZOVIHoleLimit_var holeLimit{limit.get()})
      if (Read(iBottomAngle)) holeLimit->SetBottomAngle(iBottomAngle);
  } else if (bottom == 1) {
    hole->SetBottomType(0);
  }
}

void ManageDiamDepthValues(ZOVISpecObject_var& iHole, ZOVIVogSheet_var& iSheet, int& iNb, double& iDiameter,
                           double& iDepth) {
  ZOVINewHole_var hole(iHole.get());
  if (hole && Read(iDiameter)) hole->SetDiameter(iDiameter);
  const ZOVUnicodeString option = Option(iSheet, iNb + 5, "No");
  if (!hole || !(option == "Yes" || option == "Yes_MainDepth")) return;
  ZOVISpecObject_var limit;
  hole->GetLimit(limit);
  ZOVIHoleLimit_var holeLimit(limit.get());
  if (!holeLimit || !Read(iDepth)) return;
  if (holeLimit->GetLimitType() != 0) holeLimit->SetLimitType(0);
  holeLimit->SetLength(iDepth);
}

void ManageThreadOptionValues(ZOVISpecObject_var& iHole, ZOVIVogSheet_var& iSheet, int& iNb, double& iThreadDiameter,
                              double& iThreadDepth, double& iPitch, ZOVUnicodeString& iThreadDescription) {
  ZOVINewHole_var hole(iHole.get());
  if (!hole || !iSheet) return;
  if (Option(iSheet, iNb + 1, "No") == "Yes") {
    if (Read(iThreadDiameter)) hole->SetThreadDiameter(iThreadDiameter);
    if (Read(iPitch)) hole->SetThreadPitch(iPitch);
    hole->SetThreadType(1);
    const ZOVUnicodeString depth = Option(iSheet, iNb + 6, "No");
    if ((depth == "Yes" || depth == "Yes_ThreadDepth") && Read(iThreadDepth)) hole->SetThreadDepth(iThreadDepth);
    if (Option(iSheet, iNb + 8, "No") == "Yes_ThreadDescription")
      if (ZOVIPrtThreadStandard_var thread{iHole.get()}) thread->SetThreadDescription(iThreadDescription);
  } else {
    int threaded = 0;
    hole->GetThreadType(threaded);
    if (threaded == 1) hole->SetThreadType(0);
  }
}

HRESULT FindDesignTableCellValue(ZOVIDesignTable_var& iTable, ZOVIVogMagnitude_var& iMagnitude, int& iRow,
                                 int& iColumn, unsigned char& iToCurrentUnit, double& ioValue) {
  if (!iTable || !iMagnitude) return S_OK;
  ZOVUnicodeString text = iTable->CellAsString(iRow, iColumn);
  SwitchVirgToPoint(text);
  // A number without a unit comes from a standard that declares none: it is in the model's unit.
  double bare = 0.0;
  ZOVIVogUnit_var storage = iMagnitude->GetStorageUnit();
  if (storage && text.Strip().ConvertToNum(&bare)) text = text.Strip() + storage->GetSymbol();
  double value = 0.0;
  if (FAILED(iMagnitude->ParseValue(text, value))) return S_OK;
  if (iToCurrentUnit) {
    if (ZOVIVogUnit* unit = ZOVExtremeScaleServices::GetCurrentUnit(iMagnitude.get(), iTable.get()))
      ioValue = unit->Convert(value);
  } else {
    ioValue = value * 1000.0;
  }
  return S_OK;
}

void ConvertAngleValueIfRequire(ZOVIVogMagnitude_var& iMagnitude, double& ioValue, ZOVBaseUnknown_var& iContext) {
  if (!iMagnitude) return;
  ZOVIVogUnit* unit = ZOVExtremeScaleServices::GetCurrentUnit(iMagnitude.get(), iContext.get());
  if (unit && unit->GetUnitName().SearchSubString("DEGREE") < 0) ioValue *= ZOVRadianToDegree;
}

void SwitchVirgToPoint(ZOVUnicodeString& ioText) {
  if (ioText.SearchSubString(",") >= 0) ioText.ReplaceSubString(",", ".");
}
