// The draft: faces of the body entering it turned about the neutral element by the angle, narrowing
// the solid along the pulling direction. It builds itself with the draft operator.
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVIDraft.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtDraftSubDomain.h"
#include "ZOVPlane.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtElementDirection.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVTopData.h"
#include "ZOVTopDraft.h"

namespace {

// Only 2 selects the second key; 0, 1 or another number falls back to the first side.
ZOVISpecAttrKey* SideKey(ZOVISpecAttrKey* iFirst, ZOVISpecAttrKey* iSecond, int iSide) {
  return iSide == 2 ? iSecond : iFirst;
}

// The cells an element stands for: a B-rep reference decoded in the context, else its own body's.
void CellsOfElement(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioCells) {
  ZOVListPtrZOVCell decoded;
  // When decoding fails nothing is appended, so PlaneOf finds no face in the list and reports that
  // there is no plane.
  if (SUCCEEDED(ZOVBRepDecode(iElement.get(), iContext.get(), decoded))) {
    for (ZOVCell* c : decoded) {
      ioCells.Append(c);
      c->Release();
    }
  }
}

// A face's oriented normal at an inner point, and that point.
bool FacePlane(ZOVFace* iFace, ZOVMathPoint& oPoint, ZOVMathVector& oNormal) {
  ZOVSurParam param;
  // A null face is an expected input: PlaneOf passes the result of a dynamic_cast, which is null
  // for an edge or a vertex.
  if (!iFace || FAILED(iFace->GetInnerPoint(oPoint, &param))) return false;
  ZOVMathDirection n = iFace->EvalNormal(param, 1);
  oNormal = ZOVMathVector(n.GetX(), n.GetY(), n.GetZ());
  return true;
}

}  // namespace

// Stores the draft's parameters as attributes on the feature and turns them into a body when Build
// runs. Setters and getters go through a few private helpers that read, write or aggregate under a
// key, so no state is kept in the object itself. Build collects the faces, obtains the input body,
// and hands both to RunDraft, which resolves direction and neutral planes before it configures the
// operator. Each side's direction may come from an element, a sub-feature or a stored vector, and
// DirectionOf settles which one applies.
class ZOVPrtDraft : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  int BuildShape() override { return 0; }

  int Build() override {
    ZOVPrtContextualBuild build(this, ErrorTarget());
    return build.Run([&] {
      ZOVListValZOVISpecObject_var faces, domainFaces;
      GetElementList(faces);
      GetSubDomainFaces(domainFaces);
      // The lists are counted before any lookup in the body. A regular build with no face is an
      // input error, while other builds end quietly without storing a result.
      if (faces.Size() + domainFaces.Size() == 0) {
        if (build.IsRegular()) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
        return;
      }
      ZOVListValZOVBaseUnknown_var inputs;
      ZOVListValZOVUnicodeString names;
      // Lists count from 1. One face is enough to designate the input; a sub-domain face stands in
      // when the draft has none of its own, and the test above ensures that one of the two exists.
      inputs.Append(ZOVBaseUnknown_var(faces.Size() ? faces[1].get() : domainFaces[1].get()));
      names.Append(strNone);
      ZOVBody* input = build.CleanContext(inputs, names);
      // Without an input body the operator is not run and a null result is stored.
      build.Store(input ? RunDraft(build.GetFactory(), input, faces, domainFaces, build.GetTopData()) : nullptr);
    });
  }

  // --- ZOVIDraft
  HRESULT GetPullingDirection(ZOVMathDirection& oDirection) {
    // The array starts as X because the three-argument overload leaves it untouched on failure;
    // the caller then gets X together with the failure code.
    double d[3] = {1, 0, 0};
    HRESULT rc = GetPullingDirection(1, d, 0);
    oDirection = ZOVMathDirection(d[0], d[1], d[2]);
    return rc;
  }
  // Reports success even without an angle parameter, in which case the angle is 0.
  HRESULT GetAngle(double& oAngle) {
    oAngle = GetAngle(1);
    return S_OK;
  }
  HRESULT SetContext(int iContext) { return Write(ZOVKeySetPym::GetKeyDraftContext(), iContext); }
  int GetContext() { return Read(ZOVKeySetPym::GetKeyDraftContext(), 0); }
  HRESULT GetFaces(ZOVListValZOVISpecObject_var& ioFaces) { return GetElementList(ioFaces); }
  // Looks through a pulling-direction sub-feature to the element it carries. The result is null
  // when the sub-feature carries none, which sends DirectionOf to the stored vector.
  ZOVISpecObject_var GetDirectionElement(int iSide) {
    ZOVISpecObject_var element = GetPullingDirectionElement(iSide);
    if (!IsDirectionHolder(element)) return element;
    ZOVISpecAttrAccess_var held(element.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDraftPullingDirectionVectorElement();
    return held && held->HasAttribute(key) ? held->GetSpecObject(key) : ZOVISpecObject_var();
  }
  HRESULT GetDirectionVector(int iSide, ZOVMathVector& oVector) {
    int first = 0;
    ZOVISpecAttrKey* key = nullptr;
    ZOVISpecAttrAccess_var access = VectorStore(iSide, key, first);
    // The whole vector must be present: side 1 starts at 1 and needs 3 values, side 2 starts at 4
    // and needs 6 in the draft's own list. A sub-feature's list starts at 1 for either side.
    if (!access || access->GetListSize(key) < first + 2) return E_FAIL;
    oVector = ZOVMathVector(access->GetDouble(key, first), access->GetDouble(key, first + 1), access->GetDouble(key, first + 2));
    return S_OK;
  }
  HRESULT SetDirectionVector(int iSide, const ZOVMathVector& iVector) {
    const double d[3] = {iVector.GetX(), iVector.GetY(), iVector.GetZ()};
    SetPullingDirection(d, iSide, 1);
    return S_OK;
  }

  // --- ZOVIPrtDraft
  HRESULT GetPullingDirection(int iSide, double oDirection[3], int) {
    ZOVMathVector v;
    if (!DirectionOf(iSide, v)) return E_FAIL;
    oDirection[0] = v.GetX();
    oDirection[1] = v.GetY();
    oDirection[2] = v.GetZ();
    return S_OK;
  }
  // Each call with a nonzero argument toggles the state instead of setting it, so two calls
  // restore the start. A stored (0, 0, 1) becomes (0, 0, -1) and the flag goes from 0 to 1.
  void SetDirectionReversal(int iReversal) {
    if (iReversal == 0) return;
    // The stored directions turn round; an element's direction is reversed at reading.
    for (int side : {1, 2}) {
      ZOVMathVector v;
      // A side whose vector is missing or incomplete is skipped, so reversing creates no vector.
      if (SUCCEEDED(GetDirectionVector(side, v))) SetDirectionVector(side, ZOVMathVector(-v.GetX(), -v.GetY(), -v.GetZ()));
    }
    // The flag turns over even when a vector was reversed above; RunDraft consults it only when
    // side 1 has a direction element.
    Write(ZOVKeySetPym::GetKeyDraftDirectionReversal(), 1 - Read(ZOVKeySetPym::GetKeyDraftDirectionReversal(), 0));
  }
  void StartDirectionChange() {}
  void EndDirectionChange() {}
  void SetCreationState(int iState, int) { Write(ZOVKeySetPym::GetKeyDraftCreationState(), iState); }
  HRESULT QueryElement(const IID& iIID, void** oElement) {
    if (!oElement) return E_FAIL;
    return GetImpl()->QueryInterface(iIID, oElement);
  }
  // Adds to the faces already listed and does not clear them first. Null entries are skipped, and
  // only B-rep references become children of the draft.
  void SetElementList(const ZOVListValZOVISpecObject_var* iFaces) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iFaces || !access) return;
    ZOVIDescendants_var children(GetImpl());
    for (int i = 1; i <= iFaces->Size(); ++i) {
      if (!(*iFaces)[i]) continue;
      access->SetSpecObject(ZOVKeySetPym::GetKeyDraftElementList(), (*iFaces)[i].get(), 0);
      if (children && ZOVIMfBRep_var((*iFaces)[i].get())) children->AddChild((*iFaces)[i].get());
    }
  }
  // The list is padded with zeros up to the last component before writing. Setting side 2 first on
  // an empty list makes six zeros and then fills places 4 to 6, leaving side 1 as (0, 0, 0), which
  // RunDraft refuses.
  void SetPullingDirection(const double* iDirection, int iSide, int) {
    int first = 0;
    ZOVISpecAttrKey* key = nullptr;
    ZOVISpecAttrAccess_var access = VectorStore(iSide, key, first);
    if (!access || !iDirection) return;
    while (access->GetListSize(key) < first + 2) access->SetDouble(key, 0.0, 0);
    for (int k = 0; k < 3; ++k) access->SetDouble(key, iDirection[k], first + k);
  }
  // A pulling-direction sub-feature becomes the side's; any other element (or none) is the one its
  // sub-feature carries, or the side's own without one.
  void SetPullingDirectionElement(ZOVISpecObject_var iElement, int iSide) {
    ZOVISpecAttrKey* key = SideKey(ZOVKeySetPym::GetKeyDraftPullingDirectionElement(),
                                   ZOVKeySetPym::GetKeyDraftPullingDirectionElement2(), iSide);
    ZOVISpecObject_var holder = GetPullingDirectionElement(iSide);
    // The side's own key is rewritten in two cases: the new element is itself a sub-feature, or
    // the side has no sub-feature now. Otherwise the sub-feature stays and only the element it
    // carries changes.
    if (IsDirectionHolder(iElement) || !IsDirectionHolder(holder)) return SetReference(key, iElement);
    ZOVISpecAttrAccess_var held(holder.get());
    ZOVIDescendants_var children(GetImpl());
    if (!held) return;
    // The old element must be fetched before the write below, since afterwards the same call would
    // return the new one. It leaves the children only if it is a B-rep reference actually found
    // among them.
    ZOVISpecObject_var old = GetDirectionElement(iSide);
    if (old && children && ZOVIMfBRep_var(old.get()) && children->GetPosition(old.get()) > 0) children->RemoveChild(old.get());
    held->SetSpecObject(ZOVKeySetPym::GetKeyDraftPullingDirectionVectorElement(), iElement.get(), 0, 0);
    if (iElement && children && ZOVIMfBRep_var(iElement.get())) children->AddChild(iElement.get());
  }
  // The side is ignored here and in GetReferenceElement, so both sides share one neutral element.
  void SetReferenceElement(ZOVISpecObject_var iElement, int, int) {
    SetReference(ZOVKeySetPym::GetKeyDraftReferenceElement(), iElement);
  }
  void SetSecondElement(ZOVISpecObject_var iElement, int) { SetReference(ZOVKeySetPym::GetKeyDraftSecondElement(), iElement); }
  // Appends like SetElementList, but the elements are only referenced and none is added as a
  // child.
  void SetSecondElementList(const ZOVListValZOVISpecObject_var* iList, int) {
    ZOVISpecAttrAccess_var access(GetImpl());
    for (int i = 1; access && iList && i <= iList->Size(); ++i)
      if ((*iList)[i]) access->SetSpecObject(ZOVKeySetPym::GetKeyDraftSecondElementList(), (*iList)[i].get(), 0);
  }
  void SetIndexedOption(int iOption, int) { Write(ZOVKeySetPym::GetKeyDraftIndexedOption(), iOption); }
  HRESULT GetLengthParm(ZOVIVogParm_var& oParm) {
    oParm = Parm(ZOVKeySetPym::GetKeyDraftLength());
    return oParm ? S_OK : E_FAIL;
  }
  HRESULT GetAngleParm(ZOVIVogParm_var& oParm, int iSide) {
    oParm = Parm(SideKey(ZOVKeySetPym::GetKeyDraftAngle(), ZOVKeySetPym::GetKeyDraftAngle2(), iSide));
    return oParm ? S_OK : E_FAIL;
  }
  void SetThirdElement(ZOVISpecObject_var iElement) { SetReference(ZOVKeySetPym::GetKeyDraftThirdElement(), iElement); }
  void SetFirstOption(int iOption) { Write(ZOVKeySetPym::GetKeyDraftFirstOption(), iOption); }
  void SetAngle(double iAngle, int iSide) { SetValue(SideKey(ZOVKeySetPym::GetKeyDraftAngle(), ZOVKeySetPym::GetKeyDraftAngle2(), iSide), iAngle, true); }
  void SetLength(double iLength) { SetValue(ZOVKeySetPym::GetKeyDraftLength(), iLength, false); }
  void SetDraftForm(int iForm, int iSide) {
    Write(SideKey(ZOVKeySetPym::GetKeyDraftForm(), ZOVKeySetPym::GetKeyDraftForm2(), iSide), iForm);
  }
  void SetSecondOption(int iOption) { Write(ZOVKeySetPym::GetKeyDraftSecondOption(), iOption); }
  void SetThirdOption(int iOption) { Write(ZOVKeySetPym::GetKeyDraftThirdOption(), iOption); }
  void SetDraftMode(int iMode) { Write(ZOVKeySetPym::GetKeyDraftMode(), iMode); }
  void SetFourthOption(int iOption) { Write(ZOVKeySetPym::GetKeyDraftFourthOption(), iOption); }
  void SetFifthOption(int iOption) { Write(ZOVKeySetPym::GetKeyDraftFifthOption(), iOption); }
  // A draft without the attribute leaves the list as it was and still succeeds; failure means only
  // that the attributes can't be accessed.
  HRESULT GetElementList(ZOVListValZOVISpecObject_var& ioFaces) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDraftElementList();
    if (access && access->HasAttribute(key)) GetSpecListFromAttribute(access, ioFaces, key);
    return access ? S_OK : E_FAIL;
  }
  ZOVISpecObject_var GetReferenceElement(int) { return Object(ZOVKeySetPym::GetKeyDraftReferenceElement()); }
  ZOVISpecObject_var GetPullingDirectionElement(int iSide) {
    return Object(SideKey(ZOVKeySetPym::GetKeyDraftPullingDirectionElement(),
                          ZOVKeySetPym::GetKeyDraftPullingDirectionElement2(), iSide));
  }
  // A missing parameter, or one without a stored value interface, reads as 0, so a result of 0
  // does not prove that an angle was set.
  double GetAngle(int iSide) {
    ZOVIParmAsStored_var stored(Parm(SideKey(ZOVKeySetPym::GetKeyDraftAngle(), ZOVKeySetPym::GetKeyDraftAngle2(), iSide)).get());
    return stored ? stored->ValueStored() : 0.0;
  }
  int GetDraftIndicatorA() { return Read(ZOVKeySetPym::GetKeyDraftMode(), 0); }
  int GetDraftIndicatorB() { return GetContext(); }
  int GetDraftForm(int iSide) { return Read(SideKey(ZOVKeySetPym::GetKeyDraftForm(), ZOVKeySetPym::GetKeyDraftForm2(), iSide), 0); }
  // Values never written read as 0, whereas a merge that found no readable value leaves -1.
  void GetUpgradeValues(int& oSide1, int& oSide2) {
    oSide1 = Read(ZOVKeySetPym::GetKeyDraftUpgradeSide1(), 0);
    oSide2 = Read(ZOVKeySetPym::GetKeyDraftUpgradeSide2(), 0);
  }
  void SetUpgradeValues(int iSide1, int iSide2) {
    Write(ZOVKeySetPym::GetKeyDraftUpgradeSide1(), iSide1);
    Write(ZOVKeySetPym::GetKeyDraftUpgradeSide2(), iSide2);
  }

  ZOVISpecObject_var GetSubDomain() { return Object(ZOVKeySetPym::GetKeyDraftDomain()); }
  // Both interfaces are required before anything changes. The previous sub-domain is detached
  // first, and the new one is attached only after the reference has been written; a null argument
  // attaches nothing.
  HRESULT SetSubDomain(const ZOVISpecObject_var& iSubDomain) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    if (!access || !children) return E_FAIL;
    ZOVISpecObject_var old = GetSubDomain();
    if (old && children->GetPosition(old.get()) > 0) children->RemoveChild(old.get());
    HRESULT rc = access->SetSpecObject(ZOVKeySetPym::GetKeyDraftDomain(), iSubDomain.get(), 0, 0);
    if (SUCCEEDED(rc) && iSubDomain) children->AddChild(iSubDomain.get());
    return rc;
  }

 private:
  // In context 5 errors go to the father, provided that it can carry update errors; in other cases
  // they stay on the draft.
  ZOVISpecObject_var ErrorTarget() {
    ZOVISpecObject_var spec(GetImpl());
    if (GetContext() != 5 || !spec) return spec;
    ZOVISpecObject_var father = spec->GetFather();
    return ZOVIUpdateError_var(father.get()) ? father : spec;
  }
  // Gives the context in which B-rep references are resolved, or null when the feature has no
  // input and output access.
  ZOVISpecObject_var FeatureIn() {
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  }
  int Read(ZOVISpecAttrKey* iKey, int iDefault) {
    ZOVISpecAttrAccess_var access(GetImpl());
    int v = iDefault;
    // The default is returned explicitly because a failed read might have altered v.
    if (!access || FAILED(access->GetIntegerValue(iKey, v))) return iDefault;
    return v;
  }
  HRESULT Write(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access ? access->SetInteger(iKey, iValue) : E_FAIL;
  }
  ZOVISpecObject_var Object(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access && access->HasAttribute(iKey) ? access->GetSpecObject(iKey) : ZOVISpecObject_var();
  }
  // Null when the attribute is absent or holds something that is not a parameter, which SetValue
  // takes as the signal to create one.
  ZOVIVogParm_var Parm(ZOVISpecAttrKey* iKey) { return ZOVIVogParm_var(Object(iKey).get()); }
  // A reference written under the key; a B-rep reference or a sub-feature is aggregated (the one it
  // replaces leaves).
  void SetReference(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return;
    ZOVIDescendants_var children(GetImpl());
    auto aggregated = [](const ZOVISpecObject_var& e) { return ZOVIMfBRep_var(e.get()) || IsDirectionHolder(e); };
    // The old reference is read before the key is overwritten, otherwise its child could no longer
    // be found. An ordinary feature is only pointed at, so it is neither added to nor removed from
    // the children.
    ZOVISpecObject_var old = Object(iKey);
    if (old && children && aggregated(old) && children->GetPosition(old.get()) > 0) children->RemoveChild(old.get());
    access->SetSpecObject(iKey, iElement.get(), 0, 0);
    if (iElement && children && aggregated(iElement)) children->AddChild(iElement.get());
  }
  static bool IsDirectionHolder(const ZOVISpecObject_var& iElement) {
    return iElement && iElement->IsSubTypeOf(strDraftPullingDirectionVector);
  }
  // Where the side's direction vector is kept: its sub-feature's direction, else the draft's list of
  // both sides; the key and the first index of the vector.
  ZOVISpecAttrAccess_var VectorStore(int iSide, ZOVISpecAttrKey*& oKey, int& oFirst) {
    ZOVISpecObject_var holder = GetPullingDirectionElement(iSide);
    if (IsDirectionHolder(holder)) {
      oKey = ZOVKeySetPym::GetKeyDraftPullingDirectionVectorDirection();
      oFirst = 1;
      return ZOVISpecAttrAccess_var(holder.get());
    }
    oKey = ZOVKeySetPym::GetKeyDraftPullingDirection();
    oFirst = iSide == 2 ? 4 : 1;
    return Access();
  }
  // A value parameter under the key, made (and aggregated) on first write.
  void SetValue(ZOVISpecAttrKey* iKey, double iValue, bool iAngle) {
    ZOVIVogParm_var parm = Parm(iKey);
    if (!parm) {
      ZOVISpecObject_var spec(GetImpl());
      ZOVIVogParmFactory_var factory(spec->GetFeatContainer().get());
      if (!factory) return;
      // The name depends on the key: a length has one name, and an angle is named as second only
      // when the key is that of side 2.
      const char* name = !iAngle ? strLength : iKey == ZOVKeySetPym::GetKeyDraftAngle2() ? strDraftAngle2 : strDraftAngle;
      parm = iAngle ? factory->CreateAngle(name, iValue) : factory->CreateLength(name, iValue);
      if (!parm) return;
      // Once the reference is written, later calls find this parameter through Parm and reuse it
      // instead of creating another.
      Access()->SetSpecObject(iKey, parm.get(), 0, 0);
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(ZOVISpecObject_var(parm.get()).get());
    }
    // Reached for existing and newly created parameters alike.
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(parm.get())) stored->ValuateStored(iValue);
  }

  // The side's direction: the element's (a face's oriented normal, an edge's tangent at its middle),
  // else the stored vector. False when neither gives one.
  bool DirectionOf(int iSide, ZOVMathVector& oDirection) {
    ZOVISpecObject_var element = GetDirectionElement(iSide);
    // An element takes full precedence: if no direction can be drawn from it the answer is false,
    // and the stored vector is not tried.
    if (element) return ZOVPrtDirectionOfElement(element, FeatureIn(), oDirection);
    if (FAILED(GetDirectionVector(iSide, oDirection))) return false;
    return true;
  }

  // The faces of the sub-domain, none without one.
  void GetSubDomainFaces(ZOVListValZOVISpecObject_var& oFaces) {
    // A null sub-domain yields a null interface and therefore no faces. GetElements returns a list
    // that the caller must delete, hence the unique_ptr.
    ZOVIPrtDraftSubDomain_var domain(GetSubDomain().get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(domain ? domain->GetElements() : nullptr);
    if (elements) oFaces.Append(*elements);
  }

  // The faces of the body the elements stand for.
  ZOVListPtrZOVFace FacesInBody(const ZOVListValZOVISpecObject_var& iElements, ZOVBody* iInput) {
    ZOVListPtrZOVCell cells;
    // Elements are resolved against the body being drafted, so one with no cell there contributes
    // nothing.
    for (int i = 1; i <= iElements.Size(); ++i) ZOVPrtCellsInBody(iElements[i], FeatureIn(), iInput, cells);
    ZOVListPtrZOVFace faces;
    for (ZOVCell* c : cells)
      if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) faces.Append(f);
    return faces;
  }

  // A neutral plane: a planar element's plane, or a face's plane at an inner point.
  bool NeutralPlane(ZOVMathPlane& oPlane) { return PlaneOf(GetReferenceElement(1), oPlane); }
  // Tries the element's own plane first and its faces second. Null elements give false, which
  // callers turn into an input error where the plane is required.
  bool PlaneOf(const ZOVISpecObject_var& iElement, ZOVMathPlane& oPlane) {
    if (!iElement) return false;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> planes;
    try {
      planes.reset(iElement->GetImplementationValue("ZOVPlane"));
    } catch (ZOVError* e) {
      // An element that can't supply a plane may throw. The error is discarded so that the search
      // goes on with its cells.
      e->Flush();
    }
    if (ZOVPlane* plane = planes && planes->Size() ? dynamic_cast<ZOVPlane*>((*planes)[1].get()) : nullptr) {
      oPlane = plane->GetMathPlane();
      return true;
    }
    ZOVListPtrZOVCell cells;
    CellsOfElement(iElement, FeatureIn(), cells);
    for (ZOVCell* c : cells) {
      ZOVMathPoint p;
      ZOVMathVector n;
      // The first face that yields an inner point decides; cells that are not faces are passed
      // over.
      if (FacePlane(dynamic_cast<ZOVFace*>(c), p, n)) {
        oPlane = ZOVMathPlane(p, n);
        return true;
      }
    }
    return false;
  }

  // The draft's faces turn about its neutral element; those of its sub-domain about the sub-domain's
  // element, else about the draft's.
  ZOVBody* RunDraft(ZOVGeoFactory* iFactory, ZOVBody* iInput, const ZOVListValZOVISpecObject_var& iFaces,
                    const ZOVListValZOVISpecObject_var& iDomainFaces, ZOVTopData* iTopData) {
    // The sub-domain is resolved first so that its faces can be taken out of the draft's own. With
    // A, B and C selected and C in the sub-domain, the lists become A, B and C alone, and C is
    // turned once.
    const ZOVListPtrZOVFace domain = FacesInBody(iDomainFaces, iInput);
    ZOVListPtrZOVFace faces;
    for (ZOVFace* f : FacesInBody(iFaces, iInput))
      if (!domain.Locate(f)) faces.Append(f);
    ZOVMathVector direction;
    ZOVMathPlane neutral, domainNeutral;
    // A zero pulling direction is no direction: it is refused rather than taken for X.
    if (!DirectionOf(1, direction) || direction.Norm() < 1e-12) ZOVThrow(new ZOVPrtInputError("PrtDraftInp3"));
    ZOVIPrtDraftSubDomain_var subDomain(GetSubDomain().get());
    ZOVISpecObject_var domainElement = subDomain ? subDomain->GetElement() : ZOVISpecObject_var();
    // True only if the sub-domain has faces in this body and an element of its own; an element
    // without faces is ignored.
    const bool ownNeutral = domain.Size() && domainElement;
    // The draft's neutral plane is demanded if at least one face will use it: its own faces, or
    // sub-domain faces lacking their own element. When all faces are in a sub-domain with its own
    // element, a draft without a neutral element can still be built.
    if ((faces.Size() || !ownNeutral) && !NeutralPlane(neutral)) ZOVThrow(new ZOVPrtInputError("PrtInp10"));
    if (ownNeutral && !PlaneOf(domainElement, domainNeutral)) ZOVThrow(new ZOVPrtInputError("PrtInp10"));
    // Build counted selected elements, while this counts faces found in the body, so a selection
    // that resolves to nothing stops here.
    if (faces.Size() + domain.Size() == 0) ZOVThrow(new ZOVPrtInputError("PrtInp10"));
    std::unique_ptr<ZOVTopDraft> op(ZOVCreateTopDraft(iFactory, iTopData, iInput));
    if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    // Applied only to a direction read from an element. A stored vector was already turned by
    // SetDirectionReversal: (0, 0, 1) is kept as (0, 0, -1), and negating it again would undo the
    // reversal.
    if (Read(ZOVKeySetPym::GetKeyDraftDirectionReversal(), 0) && GetDirectionElement(1))
      direction = ZOVMathVector(-direction.GetX(), -direction.GetY(), -direction.GetZ());
    op->SetFaces(faces);
    // Sub-domain faces carry their own plane, or the draft's when the sub-domain names no element.
    if (domain.Size()) op->AddFaces(domain, ownNeutral ? domainNeutral : neutral);
    op->SetPullingDirection(direction);
    op->SetNeutralPlane(neutral);
    op->SetAngle(GetAngle(1));
    op->SetDraftForm(GetDraftForm(1));
    // The second angle reaches the operator only when the mode is nonzero; otherwise a stored
    // second angle has no effect on the result.
    if (Read(ZOVKeySetPym::GetKeyDraftMode(), 0) != 0) op->SetSecondSide(GetAngle(2));
    op->SetOption(2, Read(ZOVKeySetPym::GetKeyDraftSecondOption(), 0));
    op->SetOption(3, Read(ZOVKeySetPym::GetKeyDraftThirdOption(), 0));
    op->SetOption(4, Read(ZOVKeySetPym::GetKeyDraftFourthOption(), 0));
    op->SetOption(5, Read(ZOVKeySetPym::GetKeyDraftFifthOption(), 0));
    // Everything above must be set before the run. The result is fetched while the operator still
    // exists, as the unique_ptr deletes it on return.
    op->Run();
    return op->GetResult();
  }
};

ZOVImplementClass(ZOVPrtDraft, DataExtension, ZOVBaseUnknown, "Draft");
// These ties let one object answer for the three interfaces, so the sharing and merging adapters
// reach the upgrade values here through ZOVIPrtDraft.
ZOVImplementTIE(ZOVIShape, ZOVPrtDraft);
ZOVImplementTIE(ZOVIDraft, ZOVPrtDraft);
ZOVImplementTIE(ZOVIPrtDraft, ZOVPrtDraft);
