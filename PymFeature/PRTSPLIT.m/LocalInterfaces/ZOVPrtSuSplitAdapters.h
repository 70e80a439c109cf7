#ifndef ZOVPrtSuSplitAdapters_h
#define ZOVPrtSuSplitAdapters_h
// Bases of the family adapters of the split, the sew surface and the align: the contexts they
// read, their visible children and their update-data collector.
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIPrtAlign.h"
#include "ZOVMfInOutBases.h"
#include "ZOVIPrtSewing.h"
#include "ZOVIPrtSplit.h"
#include "ZOVPrtSkinFamilyAdapters.h"

// Context readers: false when the feature does not answer the interface.
inline bool ZOVPrtAlignContext(ZOVBaseUnknown* iImpl, int& oContext) {
  oContext = 0;
  ZOVIPrtAlign_var align(iImpl);
  if (!align) return false;
  align->GetAlignContext(oContext);
  return true;
}
inline bool ZOVPrtSplitContext(ZOVBaseUnknown* iImpl, int& oContext) {
  oContext = 0;
  ZOVIPrtSplit_var split(iImpl);
  if (!split) return false;
  split->GetAlignContext(oContext);
  return true;
}
inline bool ZOVPrtSewingContext(ZOVBaseUnknown* iImpl, int& oContext) {
  oContext = 0;
  ZOVIPrtSewing_var sewing(iImpl);
  return sewing && SUCCEEDED(sewing->GetSewingContext(oContext));
}

// Children: topology references shown when the family shows them (split, sew surface); the
// splitting element under the key classified as a B-rep child; the rest as any feature's. E_FAIL
// for a null child and without attribute access.
template <ZOVPrtKeyOf SplitElement, bool ShowsTopology>
class ZOVPrtSuSplitSVChild : public ZOVPrtAdapterSpecVisibleChild {
 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ShowsTopology && IsTopologyReference(iChild)) return oCode = 1, S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (SUCCEEDED(ClassifyKeyedChildAsBRep(SplitElement(nullptr), access, iChild, oCode))) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

// Update-data collector of the three: a basic analysis.
class ZOVPrtSuSplitCollector : public ZOVEMbiUpdateDataCollectorAdpt {
 public:
  int GetAnalyzeMode() override { return ZOVMbiUpdateDataCollector_Analyze_Basic; }
};

#endif
