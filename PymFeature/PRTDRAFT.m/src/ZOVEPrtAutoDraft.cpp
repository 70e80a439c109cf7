// The automatic draft's feature object: its specification (faces, main angle, pulling element and
// orientation, parting element, mode) and the part's defaults for every automatic draft. It builds
// nothing.
#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAutoDraft.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVTopMathEvalToolKit.h"
#include "ZOVTopology.h"
#include "ZOVPrtStartUpNames.h"

namespace {
ZOVUnicodeString DefaultName(const char* iName) { return ZOVUnicodeString(strAutoDraft) + "_" + iName; }

// A unit vector kept as it is, (1, 0, 0) for a null one.
ZOVMathVector Normalised(const ZOVMathVector& iVector) {
  const double n = iVector.Norm();
  if (n == 1.0) return iVector;
  return n > 0.0 ? ZOVMathVector(iVector.GetX() / n, iVector.GetY() / n, iVector.GetZ() / n) : ZOVMathVector(1, 0, 0);
}

// The face's use in its shell of the body, relative to the face's own sense (the normal evaluated
// on the face already carries that sense); 1 when the face is in no shell.
short FaceOrientationInShell(ZOVBody* iBody, ZOVFace* iFace) {
  short inShell = 1, own = 1;
  iFace->GetSurface(&own);
  return ZOVTopTools::GetShell(iBody, iFace, inShell) && inShell != own ? -1 : 1;
}

// The edge's sense in the wire of the body holding it (an edge's tangent runs along its curve); 1
// when the edge is in no wire.
short EdgeOrientationInShell(ZOVBody* iBody, ZOVEdge* iEdge) {
  for (int i = 1; i <= iBody->GetNbDomains(); ++i)
    if (auto* wire = dynamic_cast<ZOVWire*>(iBody->GetDomain(i)))
      for (int k = 1; k <= wire->GetNbEdges(); ++k) {
        short sense = 1;
        ZOVEdge* e = wire->GetEdge(k, &sense);
        if (e && e->IsSameCell(iEdge)) return sense < 0 ? -1 : 1;
      }
  return 1;
}
}  // namespace

class ZOVEPrtAutoDraft : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  HRESULT GetFSurf(ZOVListValZOVISpecObject_var& ioFaces) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVListValZOVISpecObject_var held;
    access->ListSpecObjects(ZOVKeySetPym::GetKeyAutoDraftFSurf(), held);
    for (int i = 1; i <= held.Size(); ++i)
      if (held[i]) ioFaces.Append(held[i]);
    return S_OK;
  }
  HRESULT SetFSurf(const ZOVListValZOVISpecObject_var* iFaces) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFaces || !access) return E_FAIL;
    ZOVIDescendants_var children(GetImpl());
    for (int i = 1; i <= iFaces->Size(); ++i) {
      if (!(*iFaces)[i]) continue;
      access->SetSpecObject(ZOVKeySetPym::GetKeyAutoDraftFSurf(), (*iFaces)[i].get(), 0);
      if (children) children->AddChild((*iFaces)[i].get());
    }
    return S_OK;
  }
  HRESULT RemoveFSurf(ZOVISpecObject_var iFace) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return E_FAIL;
    access->RemoveValue(ZOVKeySetPym::GetKeyAutoDraftFSurf(), iFace.get());
    ZOVIDescendants_var children(GetImpl());
    if (children && children->GetPosition(iFace.get()) > 0) children->RemoveChild(iFace.get());
    return S_OK;
  }
  HRESULT GetMAng(double& oAngle) {
    if (!Access()) return E_FAIL;
    ZOVIVogParm_var parm;
    if (SUCCEEDED(GetMAngParameter(parm)))
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(parm.get())) oAngle = stored->ValueStored();
    return S_OK;
  }
  HRESULT SetMAng(const double* iAngle) {
    ZOVIVogParm_var parm;
    if (!iAngle || FAILED(GetMAngParameter(parm))) return E_FAIL;
    ZOVIParmAsStored_var stored(parm.get());
    return stored ? stored->ValuateStored(*iAngle), S_OK : E_FAIL;
  }
  HRESULT GetMPull(ZOVISpecObject_var& oElement) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAutoDraftMPull();
    oElement = access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    return S_OK;
  }
  HRESULT GetPullingDirection(ZOVMathDirection& oDirection) {
    ZOVISpecObject_var element;
    GetMPull(element);
    int orientation = 1;
    if (FAILED(GetPOrnt(orientation))) orientation = 1;
    ZOVMathVector v(1, 0, 0);
    ComputePullingDirection(element, v);
    v = ZOVMathVector(v.GetX() * orientation, v.GetY() * orientation, v.GetZ() * orientation);
    const double n = v.Norm();
    oDirection = n > 0.0 ? ZOVMathDirection(v.GetX() / n, v.GetY() / n, v.GetZ() / n) : ZOVMathDirection(1, 0, 0);
    return S_OK;
  }
  HRESULT SetMPull(ZOVISpecObject_var iElement) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVIDescendants_var children(GetImpl());
    ZOVISpecObject_var old;
    GetMPull(old);
    if (old && children && ZOVIMfBRep_var(old.get()) && children->GetPosition(old.get()) > 0) children->RemoveChild(old.get());
    if (iElement) access->SetSpecObject(ZOVKeySetPym::GetKeyAutoDraftMPull(), iElement.get(), 0, 0);
    else access->UnsetAttributeValue(ZOVKeySetPym::GetKeyAutoDraftMPull());
    if (iElement && children && ZOVIMfBRep_var(iElement.get())) children->AddChild(iElement.get());
    return S_OK;
  }
  HRESULT GetMode(int& oMode) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->GetIntegerValue(ZOVKeySetPym::GetKeyAutoDraftMode(), oMode);
    return S_OK;
  }
  HRESULT SetMode(const int* iMode) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !iMode) return E_FAIL;
    int current = 0;
    if (SUCCEEDED(access->GetIntegerValue(ZOVKeySetPym::GetKeyAutoDraftMode(), current)) && current == *iMode) return 1;
    access->SetInteger(ZOVKeySetPym::GetKeyAutoDraftMode(), *iMode);
    return S_OK;
  }
  HRESULT GetMAngParameter(ZOVIVogParm_var& oParm) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAutoDraftMAng();
    oParm = access && access->HasAttribute(key) ? ZOVIVogParm_var(access->GetSpecObject(key).get()) : ZOVIVogParm_var();
    return oParm ? S_OK : E_FAIL;
  }
  HRESULT GetPElem(const IID& iIID, void** oElement) {
    if (!oElement) return E_FAIL;
    *oElement = nullptr;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAutoDraftPElem();
    ZOVISpecObject_var held = access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    if (!held) return E_FAIL;
    return held->QueryInterface(iIID, oElement);
  }
  HRESULT SetPElem(ZOVBaseUnknown* iElement, unsigned char iAggregate) {
    ZOVISpecObject_var element(iElement);
    ZOVISpecAttrAccess_var access = Access();
    if (!element || !access) return E_FAIL;
    access->SetSpecObject(ZOVKeySetPym::GetKeyAutoDraftPElem(), element.get(), 0, 0);
    if (iAggregate)
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(element.get());
    return S_OK;
  }
  HRESULT RemovePElem(ZOVBaseUnknown* iElement) {
    ZOVISpecObject_var element(iElement);
    ZOVISpecAttrAccess_var access = Access();
    if (!element || !access) return E_FAIL;
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyAutoDraftPElem());
    ZOVIDescendants_var children(GetImpl());
    if (children && ZOVIMfBRep_var(element.get()) && children->GetPosition(element.get()) > 0) children->RemoveChild(element.get());
    return S_OK;
  }
  HRESULT GetPOrnt(int& oOrientation) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    if (access->HasAttribute(ZOVKeySetPym::GetKeyAutoDraftPOrnt()))
      access->GetIntegerValue(ZOVKeySetPym::GetKeyAutoDraftPOrnt(), oOrientation);
    return S_OK;
  }
  HRESULT SetPOrnt(const int* iOrientation) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !iOrientation) return E_FAIL;
    access->SetInteger(ZOVKeySetPym::GetKeyAutoDraftPOrnt(), *iOrientation);
    return S_OK;
  }
  HRESULT ComputePullingDirection(ZOVISpecObject_var& iElement, ZOVMathVector& oVector) {
    if (!iElement) return E_FAIL;
    ZOVBody_var body;
    ZOVTry {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> values(iElement->GetImplementationValue("ZOVBody"));
      for (int i = 1; values && i <= values->Size() && !body; ++i)
        body = ZOVBody_var(dynamic_cast<ZOVBody*>((*values)[i].get()));
    }
    ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
    ZOVEndTry;
    if (!body) return E_FAIL;
    if (body->GetNbCells(2)) {
      auto* face = dynamic_cast<ZOVFace*>(body->GetCell(2, 1));
      std::unique_ptr<ZOVTopMathEvalToolKit> toolKit(ZOVVebbCreateTopMathEvalToolKit(body->GetFactory(), nullptr));
      ZOVMathPoint inside;
      ZOVMathVector normal;
      if (!face || !toolKit || FAILED(face->GetInnerPoint(inside)) || FAILED(toolKit->GetNormal(face, inside, normal)))
        return E_FAIL;
      oVector = Normalised(normal * (double)FaceOrientationInShell(body.get(), face));
      return S_OK;
    }
    if (body->GetNbCells(1)) {
      auto* edge = dynamic_cast<ZOVEdge*>(body->GetCell(1, 1));
      if (!edge) return E_FAIL;
      ZOVCrvParam start, end;
      edge->GetVerticesParams(start, end);
      const ZOVCrvParam middle(start.GetParam() + 0.5 * (end.GetParam() - start.GetParam()));
      oVector = Normalised(edge->EvalFirstDeriv(middle, 0) * (double)EdgeOrientationInShell(body.get(), edge));
      return S_OK;
    }
    return E_FAIL;
  }
  HRESULT GetDefaultMainAngle(double& oAngle) {
    oAngle = 5;
    GetDoubleAttribute(DefaultName(strMainAngle), oAngle);
    return S_OK;
  }
  HRESULT SetDefaultMainAngle(const double* iAngle) {
    if (!iAngle) return E_FAIL;
    SetDoubleAttribute(DefaultName(strMainAngle), *iAngle);
    return S_OK;
  }
  HRESULT GetDefaultMode(int& oMode) {
    oMode = 1;
    GetIntegerAttribute(DefaultName(strModeAutoDraft), oMode);
    return S_OK;
  }
  HRESULT SetDefaultMode(const int* iMode) {
    if (!iMode) return E_FAIL;
    SetIntegerAttribute(DefaultName(strModeAutoDraft), *iMode);
    return S_OK;
  }
  HRESULT ApplyDefaults() {
    double angle = 0;
    if (FAILED(GetDefaultMainAngle(angle))) return E_FAIL;
    HRESULT rc = SetMAng(&angle);
    if (FAILED(rc)) return rc;
    int mode = 1;
    if (FAILED(GetDefaultMode(mode))) return rc;
    return SetMode(&mode);
  }
  HRESULT StoreAsDefaults() {
    double angle = 0;
    if (FAILED(GetMAng(angle))) return E_FAIL;
    HRESULT rc = SetDefaultMainAngle(&angle);
    if (FAILED(rc)) return rc;
    int mode = 1;
    if (FAILED(GetMode(mode))) return rc;
    return SetDefaultMode(&mode);
  }
};

ZOVImplementClass(ZOVEPrtAutoDraft, BOAImplementation, ZOVBaseUnknown, "AutoDraft");
ZOVImplementTIE(ZOVIPrtAutoDraft, ZOVEPrtAutoDraft);
