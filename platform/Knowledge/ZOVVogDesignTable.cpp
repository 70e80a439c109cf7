#include <algorithm>

#include "ZOVVogImpl.h"
#include "ZOVVogText.h"

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"
ZOVImplementAbstractClass(ZOVVogSheetImpl, Implementation, ZOVBaseUnknown, nullptr);
ZOVImplementAbstractClass(ZOVVogDesignTable, Implementation, ZOVBaseUnknown, nullptr);

namespace {
const int kMaxRows = 100000;
const int kMaxColumns = 10000;
const char* DeclaredType(const char* iType) {
  ZOVVogDeclareTypes();
  return iType;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Sheet

ZOVVogSheetImpl::ZOVVogSheetImpl(const ZOVUnicodeString& iFilePath, int iKind)
    : ZOVSpecObject(DeclaredType(ZOVVogSheetType)), _path(iFilePath.str()), _kind(iKind) {}

ZOVVogSheetImpl* ZOVVogSheetImpl::From(ZOVBaseUnknown* iObject) {
  return iObject ? dynamic_cast<ZOVVogSheetImpl*>(iObject->GetBaseObject()) : nullptr;
}

HRESULT ZOVVogSheetImpl::GetCell(int iRow, int iColumn, ZOVUnicodeString& oText) {
  if (iRow < 1 || iRow > (int)_cells.size() || iColumn < 1 || iColumn > _columns) return E_INVALIDARG;
  const std::vector<Cell>& row = _cells[iRow - 1];
  oText = iColumn <= (int)row.size() ? row[iColumn - 1].text : std::string();
  return S_OK;
}

ZOVUnicodeString ZOVVogSheetImpl::CellAsString(int iRow, int iColumn) {
  ZOVUnicodeString t;
  GetCell(iRow, iColumn, t);
  return t;
}

HRESULT ZOVVogSheetImpl::SetCell(int iRow, int iColumn, const ZOVUnicodeString& iText, int iHeading, int iFlag2) {
  if (iRow < 1 || iRow > kMaxRows || iColumn < 1 || iColumn > kMaxColumns) return E_INVALIDARG;
  if ((int)_cells.size() < iRow) _cells.resize(iRow);
  std::vector<Cell>& row = _cells[iRow - 1];
  if ((int)row.size() < iColumn) row.resize(iColumn);
  row[iColumn - 1].text = iText.str();
  row[iColumn - 1].heading = iHeading;
  row[iColumn - 1].flag2 = iFlag2;
  _columns = std::max(_columns, iColumn);
  Touch();
  return S_OK;
}

int ZOVVogSheetImpl::LocateColumn(const ZOVUnicodeString& iHeading) {
  if (_cells.empty()) return 0;
  const std::vector<Cell>& head = _cells.front();
  for (size_t c = 0; c < head.size(); ++c)
    if (head[c].text == iHeading.str()) return (int)c + 1;
  return 0;
}

int ZOVVogSheetImpl::LocateRow(int iColumn, const ZOVUnicodeString& iText) {
  if (iColumn < 1) return 0;
  for (size_t r = 1; r < _cells.size(); ++r)
    if (iColumn <= (int)_cells[r].size() && _cells[r][iColumn - 1].text == iText.str()) return (int)r + 1;
  return 0;
}

HRESULT ZOVVogSheetImpl::Commit(int iCode) {
  for (std::vector<Cell>& row : _cells)
    if ((int)row.size() < _columns) row.resize(_columns);
  _commitCode = iCode;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Design table

ZOVVogDesignTable::ZOVVogDesignTable(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                     const ZOVUnicodeString& iPath, int iActive, int iLinkedToFile)
    : ZOVVogRelationImpl(ZOVVogDesignTableType, iName, iComment, ZOVUnicodeString()),
      _path(iPath.str()),
      _linked(iLinkedToFile ? 1 : 0) {
  _active = iActive != 0;
}

ZOVVogDesignTable::~ZOVVogDesignTable() = default;

HRESULT ZOVVogDesignTable::ResetConfiguration() {
  ZOVBaseUnknown_var self(static_cast<ZOVIVogRelation*>(this));
  _row = 0;
  DropOutputs();
  _headings.clear();
  return S_OK;
}

ZOVIVogSheet_var ZOVVogDesignTable::GetSheet() { return _sheet; }

HRESULT ZOVVogDesignTable::SetSheet(ZOVIVogSheet* iSheet) {
  _sheet = iSheet;
  _row = 0;
  Touch();
  return S_OK;
}

ZOVUnicodeString ZOVVogDesignTable::CellAsString(int iRow, int iColumn) {
  return _sheet ? _sheet->CellAsString(iRow, iColumn) : ZOVUnicodeString();
}

HRESULT ZOVVogDesignTable::Associate(ZOVIVogParm* iParm, const ZOVUnicodeString& iHeading) {
  ZOVVogParmImpl* p = ZOVVogParmImpl::From(iParm);
  if (!p || !_sheet || _sheet->LocateColumn(iHeading) <= 0) return E_INVALIDARG;
  for (auto& h : _headings)
    if (h.first == p) {
      h.second = iHeading.str();
      return S_OK;
    }
  if (!AddOutput(p)) return E_INVALIDARG;
  _headings.emplace_back(p, iHeading.str());
  return S_OK;
}

void ZOVVogDesignTable::ForgetOutput(ZOVVogParmImpl* iParm) {
  ZOVVogRelationImpl::ForgetOutput(iParm);
  _headings.erase(std::remove_if(_headings.begin(), _headings.end(),
                                 [iParm](const std::pair<ZOVVogParmImpl*, std::string>& h) { return h.first == iParm; }),
                  _headings.end());
}

HRESULT ZOVVogDesignTable::SetConfiguration(int iRow) {
  if (!_sheet || iRow < 2 || iRow > _sheet->GetRowCount()) return E_INVALIDARG;
  int previous = _row;
  _row = iRow;
  if (_active && _inSet && FAILED(Evaluate())) {
    _row = previous;
    return E_FAIL;
  }
  Touch();
  return S_OK;
}

bool ZOVVogDesignTable::Compute(std::string& oWhy) {
  if (_row == 0) return true;
  if (!_sheet) {
    oWhy = "the design table has no sheet";
    return false;
  }
  // Every cell is read and checked before any parameter changes.
  std::vector<std::pair<ZOVVogParmImpl*, ZOVVogParmImpl::Value>> values;
  for (ZOVVogParmImpl* out : _outputs) {
    std::string heading;
    for (auto& h : _headings)
      if (h.first == out) heading = h.second;
    int column = _sheet->LocateColumn(heading);
    if (column <= 0) {
      oWhy = "the sheet has no column '" + heading + "'";
      return false;
    }
    std::string text = _sheet->CellAsString(_row, column).str();
    ZOVVogParmImpl::Value v;
    if (FAILED(out->Convert(text, v)) || (out->IsNumeric() && out->CheckValue(v.num) != ZOVVogCheckOK)) {
      oWhy = "the cell (" + std::to_string(_row) + ", " + std::to_string(column) + ") '" + text +
             "' is no value of " + out->ZOVSpecObject::GetName().str();
      return false;
    }
    values.emplace_back(out, v);
  }
  for (auto& pv : values)
    if (FAILED(pv.first->Apply(pv.second, true))) {
      oWhy = "the value of " + pv.first->ZOVSpecObject::GetName().str() + " was refused";
      return false;
    }
  return true;
}
