// Sharing a draft hands on its pulling-direction upgrade values, one per side.
#include <cstdio>

#include "ZOVColAdapters.h"
#include "ZOVIPrtDraft.h"

// Writes the draft's two upgrade values as decimal text under the names the merging adapter reads
// back. Both stay 0 when the object has no draft interface, so the table still receives two
// readable entries.
class ZOVEPrtDraftColSharable : public ZOVColISharableAdapter {
  ZOVDeclareClass;

 public:
  HRESULT FillMergeContextTable(ZOVIColMergeContextTable** ioTable) override {
    if (!ioTable || !*ioTable) return E_FAIL;
    int side1 = 0, side2 = 0;
    if (ZOVIPrtDraft_var draft = ZOVIPrtDraft_var(GetImpl())) draft->GetUpgradeValues(side1, side2);
    (*ioTable)->SetStringValue("PullDirUpgradeAttrSide1", Text(side1));
    (*ioTable)->SetStringValue("PullDirUpgradeAttrSide2", Text(side2));
    return S_OK;
  }
  HRESULT PrepareShare() override { return S_OK; }

 private:
  static ZOVUnicodeString Text(int iValue) {
    // The longest int, -2147483648, takes 11 characters and a terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", iValue);
    return ZOVUnicodeString(text);
  }
};

ZOVImplementClass(ZOVEPrtDraftColSharable, BOAImplementation, ZOVColISharableAdapter, "Draft");
ZOVImplementBOA(ZOVIColSharable, ZOVEPrtDraftColSharable);
