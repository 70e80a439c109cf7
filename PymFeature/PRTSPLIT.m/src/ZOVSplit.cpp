// The split's data of the part library: partition volumes, extrapolation limit, split mode and
// context. A volume is listed once: adding one already listed changes nothing.
#include "LifeCycleObject.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtSplit.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtKnowledgeServices.h"

// Keeps the split's data in attributes of the feature, reached through the attribute access and
// the keys of the part library's key set. Volumes live in two places: one held under the
// single-volume key, the others in the volume list, and reading or clearing them all covers both.
// Adding and removing also decide ownership: a B-rep volume is aggregated under the feature, any
// other is only referenced. Integer settings share two private helpers that refuse a key the
// feature has no attribute for.
class ZOVSplit : public virtual ZOVIPrtSplit, public ZOVPrtAttrAccess<ZOVSplit> {
  ZOVDeclareClass;

 public:
  HRESULT RemoveSplitVolume(ZOVISpecObject_var iVolume) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !iVolume) return E_FAIL;
    ZOVIDescendants_var children(GetImpl());
    // The volume's type picks the branch: one that is not a ZOVIMfRsur is taken out of the volume
    // list, a ZOVIMfRsur is released from the single-volume key and then deleted.
    if (!ZOVIMfRsur_var(iVolume.get())) {
      // The descendants are passed only for a B-rep volume, mirroring AddSplitVolume, which
      // aggregates only those; any other volume is passed with a null children handle.
      RemoveAndUnaggregateSpec(access, ZOVIMfBRep_var(iVolume.get()) ? children : ZOVIDescendants_var(), iVolume,
                               ZOVKeySetPym::GetKeySplitVolumeList());
      return 0;
    }
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySplitSplitVolume();
    // The key is cleared only if it holds this very volume, and before the volume is removed, so
    // the attribute does not keep pointing at a deleted object.
    if (GetHeldObject(access, key) == iVolume) access->UnsetAttributeValue(key);
    if (children) {
      // A position of zero means the volume is not a child of this feature, so there is nothing to
      // detach.
      if (children->GetPosition(iVolume.get())) children->RemoveChild(iVolume.get());
      if (LifeCycleObject_var life = LifeCycleObject_var(iVolume.get())) life->remove();
    }
    return 0;
  }
  HRESULT RemoveAllSplitVolumes() override {
    ZOVListValZOVISpecObject_var volumes;
    if (FAILED(GetSplitVolumes(volumes))) return E_FAIL;
    // Lists count from 1. GetSplitVolumes puts the held volume first, so with one held and two
    // listed the calls go 3, 2, 1 and the held one goes last.
    for (int i = volumes.Size(); i >= 1; --i) RemoveSplitVolume(volumes[i]);
    return 0;
  }
  HRESULT AddSplitVolume(ZOVISpecObject_var iVolume) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !iVolume) return E_FAIL;
    ZOVListValZOVISpecObject_var listed;
    GetSpecListFromAttribute(access, listed, ZOVKeySetPym::GetKeySplitVolumeList());
    for (const ZOVISpecObject_var& v : listed)
      if (v == iVolume || ZOVPrtSameBRep(v, iVolume)) return 0;
    ZOVIDescendants_var children(GetImpl());
    if (ZOVIMfBRep_var(iVolume.get()))
      SetAndAggregateBRep(access, children, iVolume, ZOVKeySetPym::GetKeySplitVolumeList());
    else
      access->SetSpecObject(ZOVKeySetPym::GetKeySplitVolumeList(), iVolume.get(), 0);
    return 0;
  }
  HRESULT GetSplitVolume(ZOVISpecObject_var& oVolume) override {
    ZOVISpecAttrAccess_var access = Access();
    // Without access or a held volume the call fails and the caller's handle stays as it was.
    ZOVISpecObject_var volume = access ? GetHeldObject(access, ZOVKeySetPym::GetKeySplitSplitVolume()) : ZOVISpecObject_var();
    if (!volume) return E_FAIL;
    oVolume = volume;
    return 0;
  }
  HRESULT GetSplitVolumes(ZOVListValZOVISpecObject_var& ioVolumes) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // Volumes are appended to what the caller passes in, without clearing it.
    if (ZOVISpecObject_var single = GetHeldObject(access, ZOVKeySetPym::GetKeySplitSplitVolume())) ioVolumes.Append(single);
    GetSpecListFromAttribute(access, ioVolumes, ZOVKeySetPym::GetKeySplitVolumeList());
    return 0;
  }
  HRESULT SetExtrapolationLimit(int iLimit) override { return SetInteger(ZOVKeySetPym::GetKeySplitExtrapolationLimit(), iLimit); }
  HRESULT GetExtrapolationLimit(int& oLimit) override { return GetInteger(ZOVKeySetPym::GetKeySplitExtrapolationLimit(), oLimit); }
  HRESULT GetSplitWSType(int& oType) override {
    // GetInteger succeeds without writing when no value is stored, so the zero set here is what
    // the caller then gets.
    oType = 0;
    return GetInteger(ZOVKeySetPym::GetKeySplitSplitWSType(), oType);
  }
  HRESULT SetSplitWSType(int iType) override { return SetInteger(ZOVKeySetPym::GetKeySplitSplitWSType(), iType); }
  HRESULT SetSplitVolume(ZOVISpecObject_var iVolume) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySplitSplitVolume();
    // A null volume clears the attribute, and only when a value is set.
    if (iVolume)
      access->SetSpecObject(key, iVolume.get(), 0);
    else if (access->TestAttributeValue(key))
      access->UnsetAttributeValue(key);
    return 0;
  }
  void SetAlignContext(int iContext) override { SetInteger(ZOVKeySetPym::GetKeyAlignContext(), iContext); }
  void GetAlignContext(int& oContext) override {
    oContext = 0;
    GetInteger(ZOVKeySetPym::GetKeyAlignContext(), oContext);
  }

 private:
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey)) return E_FAIL;
    access->SetInteger(iKey, iValue);
    return 0;
  }
  // The stored integer; the out value is untouched when there is none.
  HRESULT GetInteger(ZOVISpecAttrKey* iKey, int& oValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey)) return E_FAIL;
    if (access->TestAttributeValue(iKey)) oValue = access->GetInteger(iKey);
    return 0;
  }
};

ZOVImplementClass(ZOVSplit, BOAImplementation, ZOVIPrtSplit, "Split");
ZOVImplementBOA(ZOVIPrtSplit, ZOVSplit);
