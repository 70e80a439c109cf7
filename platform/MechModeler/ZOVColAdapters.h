#ifndef ZOVColAdapters_h
#define ZOVColAdapters_h
// Collaborative merge and share of a feature: the shared copy fills a merge context table with the
// values it hands on, the merged copy reads them back. The adapters give the default answers (nothing
// handed on, every merge accepted, share mode 0); a feature's extension overrides what it carries.
#include "ZOVClassMacros.h"
#include "ZOVIColMergeContextTable.h"

#define ZOVIColMergeable_OPS(X) X(HRESULT, Merge, (ZOVIColMergeContextTable * iTable), (iTable))
#define ZOVIColMergeable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIColMergeable_OPS(X)
ZOVDeclareInterface(ZOVIColMergeable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIColMergeable_OPS, "")

#define ZOVIColSharable_OPS(X)                                                                          \
  X(HRESULT, FillMergeContextTable, (ZOVIColMergeContextTable * *ioTable), (ioTable))                  \
  X(HRESULT, PrepareShare, (), ())                                                                     \
  X(HRESULT, GetShareMode, (int& oMode), (oMode))                                                      \
  X(HRESULT, SetShareMode, (int iMode), (iMode))
#define ZOVIColSharable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIColSharable_OPS(X)
ZOVDeclareInterface(ZOVIColSharable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIColSharable_OPS, "")

class ZOV_EXPORT ZOVColIMergeableAdapter : public virtual ZOVIColMergeable {
  ZOVDeclareClass;

 public:
  ZOVColIMergeableAdapter();
  ~ZOVColIMergeableAdapter() override;
  // S_OK for a table, E_FAIL for none.
  HRESULT Merge(ZOVIColMergeContextTable* iTable) override;
};

class ZOV_EXPORT ZOVColISharableAdapter : public virtual ZOVIColSharable {
  ZOVDeclareClass;

 public:
  ZOVColISharableAdapter();
  ~ZOVColISharableAdapter() override;
  // Hands nothing on: S_OK for a table, E_FAIL for none.
  HRESULT FillMergeContextTable(ZOVIColMergeContextTable** ioTable) override;
  HRESULT PrepareShare() override;
  HRESULT GetShareMode(int& oMode) override;
  HRESULT SetShareMode(int iMode) override;

 private:
  int _shareMode = 0;
};

#endif
