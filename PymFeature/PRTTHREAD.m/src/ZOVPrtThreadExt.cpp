// The thread's feature object (ZOVPrtThreadExt): a cosmetic thread or tap on a cylindrical support of the body before
// it; its result is a copy of that body, its values are checked against the support and
// written back, and the part keeps the values of the last thread built.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIThread.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIParmRestore.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVPrtModifyThreadTypeNotification.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadPlacement.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVThreadStandardTable.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopData.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopLayDown.h"

class ZOVPrtThreadExt : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtThreadExt() = default;

  int Build() override { return BuildThread(0); }
  int BuildShape() override { return Build(); }
  // --- ZOVIPrtPreview: the checks and values of a build, result-out left as it is; its error is
  // thrown to the caller.
  int Preview() {
    BuildThread(1);
    return 1;
  }
  // A build (mode 0) or a preview (1).
  int BuildThread(int iMode);

  // --- ZOVIThread
  HRESULT SetSupport(const ZOVISpecObject_var& iFace) { return SetFace(ZOVKeySetPym::GetKeyThreadFaceSupport(), iFace); }
  HRESULT GetSupport(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadFaceSupport(), oFace); }
  HRESULT SetLimit(const ZOVISpecObject_var& iFace) { return SetFace(ZOVKeySetPym::GetKeyThreadFaceLimit(), iFace); }
  HRESULT GetLimit(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadFaceLimit(), oFace); }
  HRESULT SetBottomType(int iType) {
    if (iType < 0 || iType > 2) return E_FAIL;
    if (iType < 2) SetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), ZOVISpecObject_var());
    return SetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), iType);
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
  HRESULT SetStandard(const ZOVUnicodeString& iName) { return SetText(ZOVKeySetPym::GetKeyThreadStandard(), iName); }
  HRESULT GetStandard(ZOVUnicodeString& oName) { return GetText(ZOVKeySetPym::GetKeyThreadStandard(), oName); }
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

  friend HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var&, ZOVMathPoint&, ZOVMathVector&);
  friend HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var&, ZOVPrtThreadResult&);

 private:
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
  // Writes the values of the thread built into the part's attribute holder.
  void UpdatePartThreadData();

  ZOVPrtThreadResult _last;  // what the last successful build found
  bool _built = false;
  ZOVUnicodeString _warning;
};

ZOVImplementClass(ZOVPrtThreadExt, DataExtension, ZOVBaseUnknown, "Thread");
ZOVImplementTIE(ZOVIThread, ZOVPrtThreadExt);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtThreadExt);

namespace {

// The first face a face reference selects in the feature-in's result; null when none.
ZOVFace* ResolveFace(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                     std::vector<ZOVCell_var>& ioHeld) {
  ZOVListPtrZOVFace faces;
  GetFacesOfReference(iReference, iFeatureIn, faces, ioHeld);
  return faces.Size() > 0 ? faces[1] : nullptr;
}

ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iSpec) {
  ZOVIPrtContainer_var container(iSpec ? iSpec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

}  // namespace

HRESULT ZOVPrtThreadExt::SetType(int iType) {
  ZOVISpecAttrAccess_var access = Access();
  if ((iType != 0 && iType != 1) || !access) return E_FAIL;
  ZOVISpecAttrKey* polarity = ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity();
  if (!access->TestAttributeValue(polarity) || !access->GetInteger(polarity)) access->SetInteger(polarity, 1);
  access->SetInteger(ZOVKeySetPym::GetKeyThreadTypeThread(), iType);
  ZOVPrtNotify<ZOVPrtModifyThreadTypeNotification>(this);
  return S_OK;
}

HRESULT ZOVPrtThreadExt::SetFace(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  ZOVIDescendants_var children(GetSpecObject().get());
  ZOVISpecObject_var old = GetHeldObject(access, iKey);
  if (old && children && ZOVIMfBRep_var(old.get())) {
    ZOVTry {
      if (children->GetPosition(old)) children->RemoveChild(old);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  if (!iFace) {
    if (access->HasAttribute(iKey)) access->UnsetAttributeValue(iKey);
    return S_OK;
  }
  access->SetSpecObject(iKey, iFace.get(), 0);
  if (children && ZOVIMfBRep_var(iFace.get())) children->AddChild(iFace);
  return S_OK;
}

int ZOVPrtThreadExt::BuildThread(int iMode) {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVIPrtThread_var priv(spec.get());
  if (priv) {
    priv->CreateMissingParameters();
    priv->ResetTool();
  }
  auto body = [&]() {
    _warning = ZOVUnicodeString();
    ZOVISpecObject_var support, limit, bottom;
    GetSupport(support);
    GetLimit(limit);
    GetBottomLimit(bottom);
    if (!limit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp8"));
    if (!support) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp9"));
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if (!bodyIn || !featureIn) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));

    std::vector<ZOVCell_var> held;
    ZOVPrtThreadInput in;
    in.body = bodyIn.get();
    in.support = ResolveFace(support, featureIn, held);
    // A support that selects no face of the body before the thread belongs to another body.
    if (!in.support) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp7"));
    in.limit = ResolveFace(limit, featureIn, held);
    if (!in.limit) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    GetBottomType(in.bottomType);
    if (in.bottomType == 2 && bottom) {
      in.bottomLimit = ResolveFace(bottom, featureIn, held);
      if (!in.bottomLimit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp18"));
    }
    GetDiameter(in.diameter);
    GetDepth(in.depth);
    GetPitch(in.pitch);
    GetDirection(in.reverse);
    // A named standard: the part's design table of it, whose sizes give the values.
    ZOVUnicodeString standardName;
    GetStandard(standardName);
    ZOVThreadStandardTable standard;
    ZOVIPrtThreadStandard_var tables(spec.get());
    ZOVISpecObject_var table = ZOVPrtUseThreadStandard(tables.get(), ZOVPrtTableOfStandardType(standardName));
    if (table && ZOVPrtReadThreadTable(table, standard)) in.standard = &standard;
    if (in.standard) GetDescription(in.designation);

    ZOVPrtThreadResult r;
    ZOVPrtThreadGeometry::Compute(in, GetLengthTolerance(), r);

    // The values found go back into the thread.
    SetDepth(r.depth);
    SetDiameter(r.diameter);
    SetPitch(r.pitch);
    SetLength(ZOVKeySetPym::GetKeyThreadSupportDiameter(), r.supportDiameter);
    SetLength(ZOVKeySetPym::GetKeyThreadSupportDepth(), r.maximalDepth);
    SetLength(ZOVKeySetPym::GetKeyThreadInternalDiameter(), r.internalDiameter);
    SetThreadType(r.supportKind);
    // The private services keep the placement for the readers after the build.
    if (priv) {
      priv->ComputePositionPoint();
      priv->ComputeThreadType();
      priv->ComputeHeightAndMinAndMax();
    }
    if (in.standard && !r.description.IsNull()) SetDescription(r.description);
    if (!in.standard) SetDescription(ZOVUnicodeString());
    if (priv) priv->UpdateParametersAccess();

    if (iMode == 1) {
      UpdatePartThreadData();
      return;
    }
    // The result: a copy of the body before the thread.
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(featureIn.get()));
    keys.Append(MfKeyNone);
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
    ZOVIMfProcReport_var report(spec.get());
    int store = 0;
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec, &store));
    if (config && store) config->AddModification(ModifThreadCreateNode);
    std::unique_ptr<ZOVTopData> topData(new ZOVTopData(config, report ? report->GetJournal() : nullptr));
    std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(FactoryOf(spec), topData.get(), bodyIn.get()));
    if (!copy) {
      ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
    }
    // The copy shares the cells of the body before it, so references made before the thread
    // still select their faces after it.
    copy->Run();
    ZOVBody_var result(copy->GetResult());
    if (store && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, config, store);
    if (!result) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, topData.get());
    _last = r;
    _built = true;
    _warning = r.warning.c_str();
    UpdatePartThreadData();
    ZOVPrtRefreshThreadTexture(spec);
  };
  // A preview's error goes to its caller; it sets no update error.
  if (iMode == 1) {
    body();
    return 1;
  }
  return ZOVPrtContextualBuild::Run(this, spec, {1}, body, [](ZOVError* e) { return e; });
}

ZOVBody_var ZOVPrtThreadExt::CreateThreadBody() {
  if (!_built) return ZOVBody_var();
  return ZOVPrtThreadGeometry::CreateThreadVolume(FactoryOf(GetSpecObject()), _last);
}

void ZOVPrtThreadExt::UpdatePartThreadData() {
  double depth = 0.0, diameter = 0.0, pitch = 0.0;
  int side = 0;
  GetDepth(depth);
  GetDiameter(diameter);
  GetPitch(pitch);
  GetSide(side);
  SetDoubleAttribute(strThread_Thdepth, depth);
  SetDoubleAttribute(strThread_Thdiameter, diameter);
  SetDoubleAttribute(strThread_Thpas, pitch);
  SetIntegerAttribute(strThread_Thsens, side);
}

HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var& iThread, ZOVMathPoint& oPoint, ZOVMathVector& oDirection) {
  ZOVIThread_var itf(iThread.get());
  ZOVPrtThreadExt* thread = itf ? dynamic_cast<ZOVPrtThreadExt*>(itf->GetImpl()) : nullptr;
  if (!thread || !thread->_built) return E_FAIL;
  oPoint = thread->_last.origin;
  oDirection = thread->_last.direction;
  return S_OK;
}

HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var& iThread, ZOVPrtThreadResult& oResult) {
  ZOVIThread_var itf(iThread.get());
  ZOVPrtThreadExt* thread = itf ? dynamic_cast<ZOVPrtThreadExt*>(itf->GetImpl()) : nullptr;
  if (!thread || !thread->_built) return E_FAIL;
  oResult = thread->_last;
  return S_OK;
}
