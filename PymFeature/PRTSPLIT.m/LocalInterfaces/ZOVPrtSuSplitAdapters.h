#ifndef ZOVPrtSuSplitAdapters_h
#define ZOVPrtSuSplitAdapters_h
// Bases of the family adapters of the split, the sew surface and the align: the contexts they
// read, the input type of the split and the align, and their visible children.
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

// Input type of the split and the align: 1 when the feature has a main input, unless it is a
// shape kept apart (keep mode 1); 0 otherwise.
class ZOVPrtSuSplitInputDescription : public ZOVPrtAdapterInputDescription {
 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 1;
    ZOVBaseUnknown_var main;
    ComputeMainInput(main);
    ZOVIMf3DBehavior_var behavior(GetImpl());
    ZOVILudFeatureType_var type(GetImpl());
    int keep = 0;
    const bool keptApart = behavior && behavior->IsAShape() >= 0 && type && SUCCEEDED(type->GetFeatureKeepMode(keep)) && keep == 1;
    if (!main || keptApart) oType = 0;
    return S_OK;
  }
};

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
  int GetAnalysisMode() override { return ZOVMbiUpdateDataCollector_Analyze_Basic; }
};

#endif
