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

  // --- ZOVIThread
  // A new support takes the texture off the old one; the thread's type, position and support change.
  HRESULT SetSupport(const ZOVISpecObject_var& iFace);
  HRESULT GetSupport(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadFaceSupport(), oFace); }
  // A new limit: the thread's position and limit change.
  HRESULT SetLimit(const ZOVISpecObject_var& iFace);
  HRESULT GetLimit(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadFaceLimit(), oFace); }
  // A depth given (0) is the user's to change; one from the support or the bottom limit is not.
  HRESULT SetBottomType(int iType) {
    if (iType < 0 || iType > 2) return E_FAIL;
    HRESULT rc = SetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), iType);
    if (iType < 2) SetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), ZOVISpecObject_var());
    // A depth the bottom gives is the feature's, not the user's.
    if (ZOVISpecAttrAccess_var access = Access()) access->SetAttributeFlag(ZOVKeySetPym::GetKeyThreadDepth(), iType == 0 ? 1 : 0);
    ZOVIVogParm_var depth;
    if (SUCCEEDED(GetHeldParm(Access(), ZOVKeySetPym::GetKeyThreadDepth(), depth)) && depth)
      depth->SetAccessLevel(iType == 0 ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly);
    return rc;
  }
  HRESULT GetBottomType(int& oType) { return GetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), oType); }
  HRESULT SetBottomLimit(const ZOVISpecObject_var& iFace) {
    return SetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), iFace);
  }
  HRESULT GetBottomLimit(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), oFace); }
  HRESULT SetDiameter(double iValue) { return SetLength(ZOVKeySetPym::GetKeyThreadDiameter(), iValue); }
  HRESULT GetDiameter(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadDiameter(), oValue); }
  HRESULT SetDepth(double iValue) { return SetLength(ZOVKeySetPym::GetKeyThreadDepth(), iValue); }
  HRESULT GetDepth(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadDepth(), oValue); }
  HRESULT SetPitch(double iValue) { return SetLength(ZOVKeySetPym::GetKeyThreadPitch(), iValue); }
  HRESULT GetPitch(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadPitch(), oValue); }
  // A new side rebuilds the technological results and sets the rotation-side parameter.
  HRESULT SetSide(int iSide) {
    if (iSide != 0 && iSide != 1) return E_FAIL;
    int stored = -1;
    if (SUCCEEDED(GetSide(stored)) && stored == iSide) return S_OK;  // an unset side is written
    ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(GetSpecObject().get());
    HRESULT rc = SetInteger(ZOVKeySetPym::GetKeyThreadSensThread(), iSide);
    if (ZOVIPrtThread_var priv{GetSpecObject().get()}) priv->SetThreadSideParameter(iSide == 1);
    return rc;
  }
  HRESULT GetSide(int& oSide) { return GetInteger(ZOVKeySetPym::GetKeyThreadSensThread(), oSide); }
  // 0 or 1; dispatches the reversal notification.
  HRESULT SetDirection(int iDirection) {
    if (iDirection != 0 && iDirection != 1) return E_FAIL;
    HRESULT rc = SetInteger(ZOVKeySetPym::GetKeyThreadDirectionThread(), iDirection);
    if (SUCCEEDED(rc)) ZOVPrtNotify<ZOVPrtModifyRevNotification>(this);
    return rc;
  }
  HRESULT GetDirection(int& oDirection) { return GetInteger(ZOVKeySetPym::GetKeyThreadDirectionThread(), oDirection); }
  // The user's type, 0 or 1: marked explicit, so that a build no longer derives it from the support.
  HRESULT SetType(int iType);
  HRESULT GetType(int& oType) {
    HRESULT rc = GetInteger(ZOVKeySetPym::GetKeyThreadTypeThread(), oType);
    if (FAILED(rc)) oType = -1;
    return rc;
  }
  HRESULT SetReverse(int iReverse) { return SetDirection(iReverse ? 1 : 0); }
  HRESULT GetReverse(int& oReverse) { return GetDirection(oReverse); }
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
  HRESULT GetSupportDiameter(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadSupportDiameter(), oValue); }
  HRESULT GetSupportDepth(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadSupportDepth(), oValue); }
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
