// The sew surface's feature object: a surface sewn onto the body before it in place of the faces
// listed (the planar faces around them extended to the surface), or cutting the body when no face is
// listed; the material on the side its type names is kept.
#include <memory>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIPrtSewing.h"
#include "ZOVISewing.h"
#include "ZOVIVogParm.h"
#include "ZOVVogTypes.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSuSplit.h"
#include "ZOVSoftwareConfiguration.h"

// Keeps the sew surface's data in its feature's attributes and builds the result from the body
// before it. The setters only record values; Build then has the shared builder sew in a single
// pass and return the body with its topological data. The surface, the side and the two sewing
// switches pass through that builder. The support, deviation, faces and context are handled here
// under the sew-surface keys, and objects that may be cleared go through SetObject.
class ZOVPrtSewing : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtSewing() : _builder(this) {}
  ~ZOVPrtSewing() override = default;

  int Build() override {
    ZOVISpecObject_var spec = GetSpecObject();
    if (!spec) return 0;
    return ZOVPrtContextualBuild::RunOnBodyIn(this, spec, [&](ZOVBody* iBody, ZOVTopData** oTopData) {
      // False selects the single pass over the listed faces, where the align takes its elements in
      // turn.
      return _builder.Sew(iBody, oTopData, false);
    });
  }
  int BuildShape() override { return Build(); }
  int IsFastRunActivable() override {
    return ZOVPrtSuSplit::IsFastRunActivableForTheFeature(strSewing);
  }

  // --- ZOVISewing
  void SetSplitPlane(ZOVISpecObject_var iSurface) { _builder.SetSplitPlane(iSurface); }
  void SetSplitType(int iType) { _builder.SetSplitType(iType); }
  ZOVISpecObject_var GetSplitPlane() { return _builder.GetSplitPlane(); }
  int GetSplitType() { return _builder.GetSplitType(); }
  HRESULT GetSewingIntersectMode(int& oMode) { return _builder.GetSewingIntersectMode(oMode); }
  HRESULT SetSewingIntersectMode(int iMode) { return _builder.SetSewingIntersectMode(iMode); }
  HRESULT GetSewingSimplifyMode(int& oMode) { return _builder.GetSewingSimplifyMode(oMode); }
  HRESULT SetSewingSimplifyMode(int iMode) { return _builder.SetSewingSimplifyMode(iMode); }
  HRESULT SetSupport(ZOVISpecObject_var iSupport) { return SetObject(ZOVKeySetPym::GetKeySewSurfaceSupport(), iSupport.get()); }
  // Success only means that the attributes could be reached: the support may still be null, so
  // callers test it too.
  HRESULT GetSupport(ZOVISpecObject_var& oSupport) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oSupport = GetHeldObject(access, ZOVKeySetPym::GetKeySewSurfaceSupport());
    return S_OK;
  }
  HRESULT SetDeviation(ZOVIVogParm_var iDeviation) { return SetObject(ZOVKeySetPym::GetKeySewSurfaceDeviation(), iDeviation.get()); }
  HRESULT GetDeviation(ZOVIVogParm_var& oDeviation) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oDeviation = ZOVIVogParm_var(GetHeldObject(access, ZOVKeySetPym::GetKeySewSurfaceDeviation()).get());
    // Unlike GetSupport, a missing parameter is a failure here, as is a held object that does not
    // answer ZOVIVogParm.
    return oDeviation ? S_OK : E_FAIL;
  }
  // Mode 3 shows the deviation parameter and opens it to edits; any other mode hides it.
  HRESULT SetDeviationMode(int iMode) {
    ZOVIVogParm_var deviation;
    // The parameter is optional: without one the mode is still stored. Mode 3 gives SetHidden(0)
    // and read-write access, while mode 2 gives SetHidden(1) and hidden access.
    if (SUCCEEDED(GetDeviation(deviation)) && deviation) {
      deviation->SetHidden(iMode == 3 ? 0 : 1);
      deviation->SetAccessLevel(iMode == 3 ? ZOVVogAccessReadWrite : ZOVVogAccessHidden);
    }
    ZOVISpecAttrAccess_var access = Access();
    // GetDeviation needs the same attribute access, so on this failure the parameter has not been
    // touched either.
    if (!access) return E_FAIL;
    access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceDeviationMode(), iMode);
    return S_OK;
  }
  HRESULT GetDeviationMode(int& oMode) {
    // Mode 2 is the default and is also what the caller holds after E_FAIL.
    oMode = 2;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySewSurfaceDeviationMode();
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) oMode = access->GetInteger(key);
    // A stored 0 counts as not chosen: 0 reads as 2, while 1 and 3 come back unchanged.
    if (oMode == 0) oMode = 2;
    return S_OK;
  }

  // --- ZOVIPrtSewing
  void AddRemoveFace(ZOVISpecObject_var iFace) {
    SetAndAggregateBRep(Access(), ZOVIDescendants_var(GetSpecObject().get()), iFace, ZOVKeySetPym::GetKeySewSurfaceSewingRemoveFace());
  }
  void RemoveRemoveFace(ZOVISpecObject_var iFace) {
    RemoveAndUnaggregateSpec(Access(), ZOVIDescendants_var(GetSpecObject().get()), iFace,
                             ZOVKeySetPym::GetKeySewSurfaceSewingRemoveFace());
  }
  void GetRemoveFaces(ZOVListValZOVISpecObject_var& ioFaces) {
    // Without attribute access the caller's list stays as it was, with no error.
    if (ZOVISpecAttrAccess_var access = Access()) GetSpecListFromAttribute(access, ioFaces, ZOVKeySetPym::GetKeySewSurfaceSewingRemoveFace());
  }
  HRESULT SetSewingContext(int iContext) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // The value is stored unchecked; GetSewingContext does the only adjustment, when reading.
    access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingContext(), iContext);
    return S_OK;
  }
  HRESULT GetSewingContext(int& oContext) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySewSurfaceSewingContext();
    // With no stored value oContext is left alone and S_OK is still returned, so the caller must
    // initialise it. ZOVPrtSewingContext sets it to 0 first, which makes an unset context read as
    // the part's solid.
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) {
      oContext = access->GetInteger(key);
      // A stored -1 reads as 0, so the 3D behaviour answers that the feature is a solid and not a
      // shape.
      if (oContext == -1) oContext = 0;
    }
    return S_OK;
  }

 private:
  // A null object unsets the attribute.
  HRESULT SetObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iObject) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // Clearing an attribute that holds no value does nothing and still succeeds, so a setter can
    // be called with null repeatedly.
    if (iObject)
      access->SetSpecObject(iKey, iObject, 0);
    else if (access->TestAttributeValue(iKey))
      access->UnsetAttributeValue(iKey);
    return S_OK;
  }
  ZOVPrtSuSplit _builder;
};

ZOVImplementClass(ZOVPrtSewing, DataExtension, ZOVBaseUnknown, "SewSurface");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtSewing);
// This tie is what makes the builder choose the sew-surface keys; without it the element and the
// side would fall to the align's keys.
ZOVImplementTIE(ZOVISewing, ZOVPrtSewing);
ZOVImplementTIE(ZOVIPrtSewing, ZOVPrtSewing);
