#ifndef ZOVPrtThreadExt_h
#define ZOVPrtThreadExt_h
// The thread's feature object: its attributes (ZOVIThread) and its build and preview, which its
// build object (ZOVPrtThread) runs.
#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIThread.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVVogTypes.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVPrtModifyNotification.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVIPrtThread.h"

class ZOVPrtThread;

class ZOVPrtThreadExt : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtThreadExt();
  ~ZOVPrtThreadExt() override;

  // The build object's build; 1 in every case.
  int Build() override {
    BuildThread(0);
    return 1;
  }
  // The thread makes no shape of its own.
  int BuildShape() override { return 1; }
  // --- ZOVIPrtPreview: the checks and values of a build, result-out left as it is; its error is
  // thrown to the caller.
  int ComputePreview() {
    BuildThread(1);
    return 1;
  }
  // A build (mode 0) or a preview (1) by the build object.
  int BuildThread(int iMode);

  // --- ZOVIThread: diameter, depth and pitch, each read and written through its parameter
  void GetDiameter(double& oValue) {
    ZOVIVogParm_var parm;
    GetDiameter(parm);
    oValue = StoredValue(parm);
  }
  void GetDiameter(ZOVIVogParm_var& oParm) { oParm = HeldParm(ZOVKeySetPym::GetKeyThreadDiameter()); }
  void SetDiameter(double iValue) {
    ZOVIVogParm_var parm;
    GetDiameter(parm);
    ValuateStored(parm, iValue);
  }
  void GetDepth(double& oValue) {
    ZOVIVogParm_var parm;
    GetDepth(parm);
    oValue = StoredValue(parm);
  }
  void GetDepth(ZOVIVogParm_var& oParm) { oParm = HeldParm(ZOVKeySetPym::GetKeyThreadDepth()); }
  void SetDepth(double iValue) {
    ZOVIVogParm_var parm;
    GetDepth(parm);
    ValuateStored(parm, iValue);
  }
  void GetPitch(double& oValue) {
    ZOVIVogParm_var parm;
    GetPitch(parm);
    oValue = StoredValue(parm);
  }
  void GetPitch(ZOVIVogParm_var& oParm) { oParm = HeldParm(ZOVKeySetPym::GetKeyThreadPitch()); }
  void SetPitch(double iValue) {
    ZOVIVogParm_var parm;
    GetPitch(parm);
    ValuateStored(parm, iValue);
  }
  void GetSide(int& oSide) { GetInteger(ZOVKeySetPym::GetKeyThreadSensThread(), oSide); }
  // A new side rebuilds the technological results and sets the rotation-side parameter.
  void SetSide(int iSide) {
    if (iSide != 0 && iSide != 1) return;
    int stored = -1;
    if (SUCCEEDED(GetInteger(ZOVKeySetPym::GetKeyThreadSensThread(), stored)) && stored == iSide) return;
    ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(GetSpecObject().get());
    SetInteger(ZOVKeySetPym::GetKeyThreadSensThread(), iSide);
    if (ZOVIPrtThread_var priv{GetSpecObject().get()}) priv->SetThreadSideParameter(iSide == 1);
  }
  void GetSupport(ZOVISpecObject_var& oFace) { GetFace(ZOVKeySetPym::GetKeyThreadFaceSupport(), oFace); }
  // A new support takes the texture off the old one; the thread's type, position and support change.
  void SetSupport(const ZOVISpecObject_var& iFace);
  void GetLimit(ZOVISpecObject_var& oFace) { GetFace(ZOVKeySetPym::GetKeyThreadFaceLimit(), oFace); }
  // A new limit: the thread's position and limit change.
  void SetLimit(const ZOVISpecObject_var& iFace);
  void GetDirection(int& oDirection) { GetInteger(ZOVKeySetPym::GetKeyThreadDirectionThread(), oDirection); }
  // 0 or 1; dispatches the reversal notification.
  void SetDirection(int iDirection) {
    if (iDirection != 0 && iDirection != 1) return;
    if (SUCCEEDED(SetInteger(ZOVKeySetPym::GetKeyThreadDirectionThread(), iDirection)))
      ZOVPrtNotify<ZOVPrtModifyRevNotification>(this);
  }
  void GetType(int& oType) {
    oType = -1;
    int type = 0;
    if (SUCCEEDED(GetInteger(ZOVKeySetPym::GetKeyThreadTypeThread(), type))) oType = type;
  }
  // The user's type, 0 or 1: marked explicit, so that a build no longer derives it from the support.
  void SetType(int iType);
  HRESULT GetBottomLimit(ZOVISpecObject_var& oFace) {
    if (!Access()) return E_FAIL;
    GetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), oFace);
    return S_OK;
  }
  HRESULT SetBottomLimit(const ZOVISpecObject_var& iFace) {
    return SetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), iFace);
  }
  // S_FALSE with 0 while no bottom type is stored.
  HRESULT GetBottomType(int& oType) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    return SUCCEEDED(GetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), oType)) ? S_OK : S_FALSE;
  }
  // A depth given (0) is the user's to change; one from the support or the bottom limit is not.
  HRESULT SetBottomType(int iType) {
    ZOVISpecAttrAccess_var access = Access();
    if (iType < 0 || iType > 2 || !access) return E_FAIL;
    SetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), iType);
    if (iType < 2) SetBottomLimit(ZOVISpecObject_var());
    access->SetAttributeFlag(ZOVKeySetPym::GetKeyThreadDepth(), iType == 0 ? 1 : 0);
    ZOVIVogParm_var depth;
    GetDepth(depth);
    if (depth) depth->SetAccessLevel(iType == 0 ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly);
    return S_OK;
  }
  // The support values of the thread's private services; E_FAIL without them.
  HRESULT GetSupportDepth(double& oValue) {
    oValue = 0.0;
    ZOVIPrtThread_var priv{GetSpecObject().get()};
    if (!priv) return E_FAIL;
    priv->GetSupportDepth(oValue);
    return S_OK;
  }
  HRESULT GetSupportDiameter(double& oValue) {
    oValue = 0.0;
    ZOVIPrtThread_var priv{GetSpecObject().get()};
    if (!priv) return E_FAIL;
    priv->GetSupportDiameter(oValue);
    return S_OK;
  }
  HRESULT SetReverse(int iReverse) {
    if (!Access()) return E_FAIL;
    SetDirection(iReverse ? 1 : 0);
    return S_OK;
  }
  HRESULT GetReverse(int& oReverse) { return GetInteger(ZOVKeySetPym::GetKeyThreadDirectionThread(), oReverse); }
  // The stored type as the factory and the build write it, not marked explicit.
  HRESULT SetThreadType(int iType) {
    return iType == 0 || iType == 1 ? SetInteger(ZOVKeySetPym::GetKeyThreadTypeThread(), iType) : E_FAIL;
  }
  HRESULT GetThreadType(int& oType) { return GetInteger(ZOVKeySetPym::GetKeyThreadTypeThread(), oType); }
  HRESULT SetStandard(const ZOVUnicodeString& iName) { return SetText(ZOVKeySetPym::GetKeyThreadStandardType(), iName); }
  HRESULT GetStandard(ZOVUnicodeString& oName) { return GetText(ZOVKeySetPym::GetKeyThreadStandardType(), oName); }
  HRESULT SetDescription(const ZOVUnicodeString& iText) {
    return SetText(ZOVKeySetPym::GetKeyThreadThreadDescription(), iText);
  }
  HRESULT GetDescription(ZOVUnicodeString& oText) {
    return GetText(ZOVKeySetPym::GetKeyThreadThreadDescription(), oText);
  }
  HRESULT GetInternalDiameter(double& oValue) {
    return GetLength(ZOVKeySetPym::GetKeyThreadInternalDiameter(), oValue);
  }
  HRESULT GetWarning(ZOVUnicodeString& oKey) {
    oKey = _warning;
    return S_OK;
  }
  ZOVBody_var CreateThreadBody();

  friend class ZOVPrtThread;
  friend HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var&, ZOVMathPoint&, ZOVMathVector&);
  friend HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var&, ZOVPrtThreadResult&);

 private:
  // Takes the object out of the thread's children when it is one of them.
  static void RemoveOwnChild(const ZOVIDescendants_var& iChildren, const ZOVISpecObject_var& iChild);
  HRESULT SetFace(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace);
  HRESULT GetFace(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oFace) {
    oFace = GetHeldObject(Access(), iKey);
    return S_OK;
  }
  ZOVIVogParm_var HeldParm(ZOVISpecAttrKey* iKey) {
    ZOVIVogParm_var parm;
    GetHeldParm(Access(), iKey, parm);
    return parm;
  }
  static double StoredValue(const ZOVIVogParm_var& iParm) {
    ZOVIParmAsStored_var stored(iParm.get());
    return stored ? stored->ValueStored() : 0.0;
  }
  static void ValuateStored(const ZOVIVogParm_var& iParm, double iValue) {
    if (ZOVIParmAsStored_var stored{iParm.get()}) stored->ValuateStored(iValue);
  }
  HRESULT SetLength(ZOVISpecAttrKey* iKey, double iValue) {
    if (!GetHeldObject(Access(), iKey)) return E_FAIL;
    SetHeldParmStoredValue(Access(), iKey, iValue);
    return S_OK;
  }
  HRESULT GetLength(ZOVISpecAttrKey* iKey, double& oValue) {
    oValue = GetHeldParmStoredValue(Access(), iKey);
    return GetHeldObject(Access(), iKey) ? S_OK : E_FAIL;
  }
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->SetInteger(iKey, iValue);
    return S_OK;
  }
  HRESULT GetInteger(ZOVISpecAttrKey* iKey, int& oValue) {
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return E_FAIL;
    oValue = access->GetInteger(iKey);
    return S_OK;
  }
  HRESULT SetText(ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iText) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->SetString(iKey, iText);
    return S_OK;
  }
  HRESULT GetText(ZOVISpecAttrKey* iKey, ZOVUnicodeString& oText) {
    oText = ZOVUnicodeString();
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return E_FAIL;
    oText = access->GetString(iKey);
    return S_OK;
  }

  std::unique_ptr<ZOVPrtThread> _build;  // the build object
  ZOVPrtThreadResult _last;  // what the last successful build found
  bool _built = false;
  ZOVUnicodeString _warning;
};

#endif
