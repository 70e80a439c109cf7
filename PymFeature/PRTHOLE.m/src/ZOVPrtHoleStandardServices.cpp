// Valuation of holes from the sizes of their geometric standards.
#include "ZOVPrtHoleStandardServices.h"

#include <string>

#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVITaperedHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVStdServices.h"

namespace {

// One size of a loaded standard: its cells by column name.
struct Size {
  ZOVIStandardValue_var values;
  std::string table;
  int row = 0;
  // The real of the column; false when the cell is missing, empty or not a number.
  bool Real(const char* iColumn, double& oValue) const {
    return row > 0 && SUCCEEDED(values->GetRealValue((table + "." + iColumn).c_str(), row, oValue));
  }
  bool Text(const char* iColumn, ZOVUnicodeString& oValue) const {
    return row > 0 && SUCCEEDED(values->GetTextValue((table + "." + iColumn).c_str(), row, oValue)) &&
           oValue.GetLengthInChar() > 0;
  }
};

// The row of the size in the standard of the type; row 0 when the standard or the size is missing.
Size FindSize(const char* iType, const ZOVUnicodeString& iStandard, const ZOVUnicodeString& iDescription) {
  Size size;
  if (!iType || !ZOVStdServices::IsSafeName(iStandard)) return size;
  ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
  ZOVIStandardObject_var standard;
  const std::string key = std::string(iType) + ":" + iStandard.str();
  if (!manager || FAILED(manager->GetStandard(key.c_str(), standard)) || !standard) return size;
  size.values = ZOVIStandardValue_var(manager.get());
  if (!size.values) return size;
  size.table = key + ".Values";
  for (int r = 1; r <= size.values->GetNbValues(size.table.c_str()); ++r) {
    ZOVUnicodeString name;
    if (SUCCEEDED(size.values->GetTextValue((size.table + ".Name").c_str(), r, name)) && name == iDescription) {
      size.row = r;
      break;
    }
  }
  return size;
}

template <class Itf, class Setter>
void SetIfGiven(const Size& iSize, const char* iColumn, const ZOVISpecObject_var& iHole, Setter iSet) {
  double value = 0.0;
  Itf itf(iHole.get());
  if (itf && iSize.Real(iColumn, value)) iSet(itf, value);
}

void Valuate(const Size& iSize, int iType, const ZOVISpecObject_var& iHole) {
  ZOVINewHole_var hole(iHole.get());
  ZOVISpecObject_var limitObject;
  hole->GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  double value = 0.0;
  if (iSize.Real("MainDiameter", value)) hole->SetDiameter(value);
  if (limit && iSize.Real("MainDepth", value)) {
    limit->SetLimitType(0);
    limit->SetLength(value);
  }
  if (limit && iSize.Real("BottomAngle", value) && value > 0.0) {
    hole->SetBottomType(1);
    limit->SetBottomAngle(value);
  }
  // A tapped size threads the hole.
  double threadDiameter = 0.0;
  if (iSize.Real("ThreadDiameter", threadDiameter)) {
    hole->SetThreadType(1);
    hole->SetThreadDiameter(threadDiameter);
    if (iSize.Real("ThreadDepth", value)) hole->SetThreadDepth(value);
    if (iSize.Real("Pitch", value)) hole->SetThreadPitch(value);
    ZOVUnicodeString description;
    ZOVISpecAttrAccess_var access(iHole.get());
    if (access && iSize.Text("ThreadDescription", description))
      access->SetString(ZOVKeySetPym::GetKeyHoleThreadDescription(), description);
  }
  switch (iType) {
    case 1:
      SetIfGiven<ZOVITaperedHole_var>(iSize, "TaperedAngle", iHole, [](auto& h, double v) { h->SetTaperedAngle(v); });
      SetIfGiven<ZOVINewHole_var>(iSize, "AnchorPoint", iHole, [](auto& h, double v) { h->SetAnchorType((int)v); });
      break;
    case 2:
      SetIfGiven<ZOVICounterBoredHole_var>(iSize, "CounterBoredDiameter", iHole,
                                           [](auto& h, double v) { h->SetCounterBoredDiameter(v); });
      SetIfGiven<ZOVICounterBoredHole_var>(iSize, "CounterBoredDepth", iHole,
                                           [](auto& h, double v) { h->SetCounterBoredDepth(v); });
      break;
    case 3:
      SetIfGiven<ZOVICounterSunkHole_var>(iSize, "Mode", iHole, [](auto& h, double v) { h->SetCounterSunkMode((int)v); });
      SetIfGiven<ZOVICounterSunkHole_var>(iSize, "CounterSunkDepth", iHole, [](auto& h, double v) { h->SetCounterSunkDepth(v); });
      SetIfGiven<ZOVICounterSunkHole_var>(iSize, "CounterSunkAngle", iHole, [](auto& h, double v) { h->SetCounterSunkAngle(v); });
      SetIfGiven<ZOVICounterSunkHole_var>(iSize, "CounterSunkDiameter", iHole,
                                          [](auto& h, double v) { h->SetCounterSunkDiameter(v); });
      break;
    case 4:
      SetIfGiven<ZOVICounterDrilledHole_var>(iSize, "CounterDrilledDiameter", iHole,
                                             [](auto& h, double v) { h->SetCounterDrilledDiameter(v); });
      SetIfGiven<ZOVICounterDrilledHole_var>(iSize, "CounterDrilledDepth", iHole,
                                             [](auto& h, double v) { h->SetCounterDrilledDepth(v); });
      SetIfGiven<ZOVICounterDrilledHole_var>(iSize, "CounterDrilledAngle", iHole,
                                             [](auto& h, double v) { h->SetCounterDrilledAngle(v); });
      SetIfGiven<ZOVIPrtCDSHoleManagement_var>(iSize, "Mode", iHole,
                                               [](auto& h, double v) { h->SetCounterDrilledMode((int)v); });
      SetIfGiven<ZOVIPrtCDSHoleManagement_var>(iSize, "CounterSunkDiameter", iHole,
                                               [](auto& h, double v) { h->SetCounterDrilledSinkDiameter(v); });
      break;
    default:
      break;
  }
}

ZOVUnicodeString StringOf(const ZOVISpecObject_var& iHole, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iHole.get());
  ZOVUnicodeString text;
  if (access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey)) access->GetStringValue(iKey, text);
  return text;
}

}  // namespace

const char* ZOVPrtHoleStandardType(int iHoleType) {
  static const char* const names[] = {"SimpleHole", "TaperedHole", "CounterBoredHole", "CounterSunkHole",
                                      "CounterDrilledHole"};
  return iHoleType >= 0 && iHoleType <= 4 ? names[iHoleType] : nullptr;
}

HRESULT ValuateHoleParametersWithStandard(ZOVISpecObject_var& iHole, int& ioHoleType, ZOVUnicodeString& ioDescription) {
  ZOVINewHole_var hole(iHole.get());
  if (!hole) return E_FAIL;
  if (ioHoleType < 0) hole->GetType(ioHoleType);
  const ZOVUnicodeString standard = StringOf(iHole, ZOVKeySetPym::GetKeyHoleGeometricStandard());
  if (standard.GetLengthInChar() == 0) return E_FAIL;
  Size size = FindSize(ZOVPrtHoleStandardType(ioHoleType), standard, ioDescription);
  if (size.row == 0) return E_FAIL;
  Valuate(size, ioHoleType, iHole);
  return S_OK;
}

HRESULT ZOVPrtSetHoleStandard(const ZOVISpecObject_var& iHole, const ZOVUnicodeString& iStandard,
                              const ZOVUnicodeString& iDescription) {
  ZOVINewHole_var hole(iHole.get());
  ZOVISpecAttrAccess_var access(iHole.get());
  if (!hole || !access) return E_FAIL;
  int type = 0;
  hole->GetType(type);
  Size size = FindSize(ZOVPrtHoleStandardType(type), iStandard, iDescription);
  if (size.row == 0) return E_FAIL;
  access->SetString(ZOVKeySetPym::GetKeyHoleGeometricStandard(), iStandard);
  access->SetString(ZOVKeySetPym::GetKeyHoleGeometricDescription(), iDescription);
  Valuate(size, type, iHole);
  return S_OK;
}
