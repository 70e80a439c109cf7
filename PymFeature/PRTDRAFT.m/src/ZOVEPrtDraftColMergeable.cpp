// Merging a draft takes back the pulling-direction upgrade values a shared copy handed on; a value
// missing or unreadable comes back as -1.
#include <cstdio>

#include "ZOVColAdapters.h"
#include "ZOVIPrtDraft.h"

class ZOVEPrtDraftColMergeable : public ZOVColIMergeableAdapter {
  ZOVDeclareClass;

 public:
  HRESULT Merge(ZOVIColMergeContextTable* iTable) override {
    if (!iTable || FAILED(ZOVColIMergeableAdapter::Merge(iTable))) return E_FAIL;
    const int side1 = Value(iTable, "PullDirUpgradeAttrSide1");
    const int side2 = Value(iTable, "PullDirUpgradeAttrSide2");
    ZOVIPrtDraft_var draft(GetImpl());
    if (!draft) return E_FAIL;
    draft->SetUpgradeValues(side1, side2);
    return S_OK;
  }

 private:
  static int Value(ZOVIColMergeContextTable* iTable, const char* iName) {
    ZOVUnicodeString text;
    int value = -1;
    if (FAILED(iTable->GetStringValue(iName, text)) || std::sscanf(text.ConvertToChar(), "%d", &value) != 1) return -1;
    return value;
  }
};

ZOVImplementClass(ZOVEPrtDraftColMergeable, BOAImplementation, ZOVColIMergeableAdapter, "Draft");
ZOVImplementBOA(ZOVIColMergeable, ZOVEPrtDraftColMergeable);
