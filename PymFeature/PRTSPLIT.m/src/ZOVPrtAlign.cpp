// The align's feature object: the skin of its element sewn onto the body before it in place of each
// face to align in turn, every pass on the result of the one before; the material on the side its
// type names is kept.
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSuSplit.h"
#include "ZOVSoftwareConfiguration.h"

// Keeps the align's data in its feature's attributes and builds the result from the body before
// it. Build lets the shared builder do the sewing and hand back the topological data with the
// body. The element and the side pass through that same builder, while the faces and the context
// are read and written here under the align keys.
class ZOVPrtAlign : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  // The builder only stores this pointer, uncounted, so it can be handed over before construction
  // ends.
  ZOVPrtAlign() : _builder(this) {}
  ~ZOVPrtAlign() override = default;

  int Build() override {
    ZOVISpecObject_var spec = GetSpecObject();
    if (!spec) return 0;
    return ZOVPrtContextualBuild::RunOnBodyIn(this, spec, [&](ZOVBody* iBody, ZOVTopData** oTopData) {
      // True makes the builder sew one element after the other; false would take the sew surface's
      // single pass.
      return _builder.Sew(iBody, oTopData, true);
    });
  }
  int BuildShape() override { return Build(); }
  int IsFastRunActivable() override {
    return ZOVPrtSuSplit::IsFastRunActivableForTheFeature(strAlign);
  }

  // --- ZOVIPrtAlign
  void SetSplitPlane(ZOVISpecObject_var iElement) { _builder.SetSplitPlane(iElement); }
  void SetSplitType(int iType) { _builder.SetSplitType(iType); }
  ZOVISpecObject_var GetSplitPlane() { return _builder.GetSplitPlane(); }
  int GetSplitType() { return _builder.GetSplitType(); }
  void AddRemoveFace(ZOVISpecObject_var iFace) {
    SetAndAggregateBRep(Access(), ZOVIDescendants_var(GetSpecObject().get()), iFace, ZOVKeySetPym::GetKeyAlignSewingRemoveFace());
  }
  void RemoveRemoveFace(ZOVISpecObject_var iFace) {
    RemoveAndUnaggregateSpec(Access(), ZOVIDescendants_var(GetSpecObject().get()), iFace, ZOVKeySetPym::GetKeyAlignSewingRemoveFace());
  }
  void GetRemoveFaces(ZOVListValZOVISpecObject_var& ioFaces) {
    if (ZOVISpecAttrAccess_var access = Access()) GetSpecListFromAttribute(access, ioFaces, ZOVKeySetPym::GetKeyAlignSewingRemoveFace());
  }
  void SetAlignContext(int iContext) {
    if (ZOVISpecAttrAccess_var access = Access()) access->SetInteger(ZOVKeySetPym::GetKeyAlignContext(), iContext);
  }
  void GetAlignContext(int& oContext) {
    // Zero is set first, so a missing access, attribute or value reads as context 0, just like a
    // stored 0.
    oContext = 0;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAlignContext();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) oContext = access->GetInteger(key);
  }
  HRESULT SetBodyIN(ZOVISpecObject_var iFeature) {
    if (ZOVIShapeFeatureBodyPro_var body = ZOVIShapeFeatureBodyPro_var(GetSpecObject().get())) body->SetBodyIN(ZOVBaseUnknown_var(iFeature.get()));
    return S_OK;
  }

 private:
  ZOVPrtSuSplit _builder;
};

ZOVImplementClass(ZOVPrtAlign, DataExtension, ZOVBaseUnknown, "Align");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtAlign);
// The builder asks for ZOVISplit and ZOVISewing before it falls back to the align keys, so tying
// either one here would move the element and the side to other attributes.
ZOVImplementTIE(ZOVIPrtAlign, ZOVPrtAlign);
