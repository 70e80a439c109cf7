/*
 * Backs the merge context table with a string map and gives the merge and share adapters their
 * default answers. The table class is local to this source, so callers reach it through
 * ZOVCreateColMergeContextTable and use it as an interface. The adapters only check that a table
 * was passed and neither read nor write it; the share mode is the one value they keep between
 * calls.
 */
#include "ZOVColAdapters.h"

#include <map>

namespace {

class ZOVColMergeContextTable : public virtual ZOVIColMergeContextTable {
  ZOVDeclareClass;

 public:
  HRESULT SetStringValue(const ZOVUnicodeString& iName, const ZOVUnicodeString& iValue) override {
    // Entries are keyed by the converted text of the name, so GetStringValue must convert the same
    // way to find them.
    _values[iName.ConvertToChar()] = iValue;
    return S_OK;
  }
  HRESULT GetStringValue(const ZOVUnicodeString& iName, ZOVUnicodeString& oValue) override {
    auto found = _values.find(iName.ConvertToChar());
    if (found == _values.end()) return E_FAIL;
    oValue = found->second;
    return S_OK;
  }

 private:
  std::map<std::string, ZOVUnicodeString> _values;
};

}  // namespace

ZOVImplementClass(ZOVColMergeContextTable, Implementation, ZOVIColMergeContextTable, nullptr);
ZOVImplementAbstractClass(ZOVColIMergeableAdapter, BOAImplementation, ZOVIColMergeable, nullptr);
ZOVImplementAbstractClass(ZOVColISharableAdapter, BOAImplementation, ZOVIColSharable, nullptr);

ZOVIColMergeContextTable_var ZOVCreateColMergeContextTable() {
  ZOVIColMergeContextTable_var table;
  table.Attach(new ZOVColMergeContextTable());
  return table;
}

ZOVColIMergeableAdapter::ZOVColIMergeableAdapter() = default;
ZOVColIMergeableAdapter::~ZOVColIMergeableAdapter() = default;
HRESULT ZOVColIMergeableAdapter::Merge(ZOVIColMergeContextTable* iTable) { return iTable ? S_OK : E_FAIL; }

ZOVColISharableAdapter::ZOVColISharableAdapter() = default;
ZOVColISharableAdapter::~ZOVColISharableAdapter() = default;
HRESULT ZOVColISharableAdapter::FillMergeContextTable(ZOVIColMergeContextTable** ioTable) {
  // Both levels are tested because the caller supplies the table: a null table inside a valid
  // pointer gives E_FAIL, and none is created here.
  return ioTable && *ioTable ? S_OK : E_FAIL;
}
HRESULT ZOVColISharableAdapter::PrepareShare() { return S_OK; }
HRESULT ZOVColISharableAdapter::GetShareMode(int& oMode) {
  oMode = _shareMode;
  return S_OK;
}
HRESULT ZOVColISharableAdapter::SetShareMode(int iMode) {
  _shareMode = iMode;
  return S_OK;
}
