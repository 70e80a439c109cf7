#include "ZOVPrtShapeImpl.h"

#include "ZOVIMbiFastRunContextMode.h"

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIBasicTool.h"
#include "ZOVIBorderREdge.h"
#include "ZOVIFVertex.h"
#include "ZOVIDescendants.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIREdge.h"
#include "ZOVIRSur.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVPathElement.h"
#include "ZOVIMbiBuildServices.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMecModServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtHybridTopoServices.h"
#include "ZOVPrtShapeBuilder.h"
#include "ZOVSpecObject.h"
#include "ZOVTeskApplicativeFastRunServices.h"

ZOVImplementAbstractClass(ZOVPrtShapeImpl, DataExtension, ZOVBaseUnknown, nullptr);

ZOVPrtShapeImpl::ZOVPrtShapeImpl() : _tolerances(this) {}

ZOVPrtShapeImpl::~ZOVPrtShapeImpl() {
  delete _builder;
  _builder = nullptr;
  if (_buildServices) _buildServices->Release();
  _buildServices = nullptr;
}

ZOVISpecObject_var ZOVPrtShapeImpl::GetSpecObject() { return ZOVISpecObject_var(static_cast<ZOVBaseUnknown*>(this)); }

// ---------------------------------------------------------------------------------------------
// Build

void ZOVPrtShapeImpl::TransmitTypeName() {
  if (_builder) _builder->InitSpecification(_typeName);
}

int ZOVPrtShapeImpl::Build() {
  if (!_builder) return 0;
  if (_booleanType != 0) return _builder->Build(_booleanType);
  return _builder->BuildByTypeName(_typeName);
}

int ZOVPrtShapeImpl::BuildShape() {
  if (!_builder) return 0;
  return _builder->BuildShape(_booleanType, 0, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Part-wide named attributes, kept on the part's attribute holder

namespace {

ZOVISpecObject_var AttributeHolderOf(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return ZOVISpecObject_var();
  ZOVIContainer_var container = iFeature->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  if (!prtContainer) return ZOVISpecObject_var();
  ZOVIPrtPart_var part(prtContainer->GetPart().get());
  return part ? part->GetAttributeHolder() : ZOVISpecObject_var();
}

// The holder's attribute of that name, added with that kind when missing (oCreated set).
ZOVISpecAttribute_var HolderAttribute(const ZOVISpecObject_var& iHolder, const ZOVUnicodeString& iName, int iKind,
                                      bool& oCreated) {
  oCreated = false;
  ZOVISpecAttribute_var a = iHolder->GetAttribute(iName);
  if (!a) {
    a = iHolder->AddAttribute(iName, iKind, sp_NEUTRAL);
    oCreated = true;
  }
  return a;
}

}  // namespace

HRESULT ZOVPrtShapeImpl::SetObjectAttribute(const ZOVUnicodeString& iName, const ZOVISpecObject_var& iValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_specobject, created);
  if (!a) return E_FAIL;
  if (!iValue) return created ? S_OK : access->UnsetAttributeValue(a);
  return access->SetSpecObject(a, iValue, 0, 0);
}

HRESULT ZOVPrtShapeImpl::SetDoubleAttribute(const ZOVUnicodeString& iName, double iValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_double, created);
  return a ? access->SetDouble(a, iValue, 0) : E_FAIL;
}

HRESULT ZOVPrtShapeImpl::SetIntegerAttribute(const ZOVUnicodeString& iName, int iValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_integer, created);
  return a ? access->SetInteger(a, iValue, 0) : E_FAIL;
}

HRESULT ZOVPrtShapeImpl::SetStringAttribute(const ZOVUnicodeString& iName, const ZOVUnicodeString& iValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_string, created);
  return a ? access->SetString(a, iValue, 0) : E_FAIL;
}

HRESULT ZOVPrtShapeImpl::GetObjectAttribute(const ZOVUnicodeString& iName, ZOVISpecObject_var& oValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_specobject, created);
  if (!a || created || !a->HasValue()) return S_OK;
  int kind = a->GetKind();
  if (kind != tk_specobject && kind != tk_component) return S_OK;
  ZOVISpecObject_var v = access->GetSpecObject(a, 0);
  if (v) oValue = v;
  return S_OK;
}

HRESULT ZOVPrtShapeImpl::GetDoubleAttribute(const ZOVUnicodeString& iName, double& oValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_double, created);
  double v;
  if (a && !created && a->HasValue() && SUCCEEDED(access->GetDoubleValue(a, v, 0))) oValue = v;
  return S_OK;
}

HRESULT ZOVPrtShapeImpl::GetIntegerAttribute(const ZOVUnicodeString& iName, int& oValue) {
  ZOVISpecObject_var holder = AttributeHolderOf(GetSpecObject());
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access || iName.IsNull()) return E_FAIL;
  bool created;
  ZOVISpecAttribute_var a = HolderAttribute(holder, iName, tk_integer, created);
  int v;
  if (a && !created && a->HasValue() && SUCCEEDED(access->GetIntegerValue(a, v, 0))) oValue = v;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Body and input tests

int ZOVPrtShapeImpl::IsBodyFeature() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVISpecObject_var father = spec->GetFather();
  ZOVIMechanicalTool_var tool(father.get());
  if (tool) {
    ZOVISpecObject_var designated = tool->GetShapeFeature();
    return (designated && designated == spec) ? 1 : 0;
  }
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  ZOVIMechanicalTool_var mainTool(part ? part->GetMainTool().get() : nullptr);
  return (mainTool && mainTool->GetShapeFeature()) ? 1 : 0;
}

int ZOVPrtShapeImpl::CheckInputShape() {
  if (IsBodyFeature() == 0) return 1;
  ZOVIShapeInOutAccess_var inOut(static_cast<ZOVBaseUnknown*>(this));
  if (!inOut || !inOut->GetFeatureInOnCurrentContext()) return 0;
  return 1;
}

double ZOVPrtShapeImpl::GetLengthTolerance() { return _tolerances.GetToleranceForLengthes(2); }

int ZOVPrtShapeImpl::IsInputCompatible(ZOVBaseUnknown* iInput) {
  if (!iInput) return 0;
  // The input's feature: the feature producing a result object, else the object itself.
  ZOVSpecObject* inputFeature = ZOVMfNaming::FeatureOf(iInput);
  ZOVBaseUnknown* input = inputFeature ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(inputFeature))
                                       : iInput;
  ZOVIMf3DBehavior_var own(static_cast<ZOVBaseUnknown*>(this));
  ZOVIMf3DBehavior_var in(input);
  ZOVIMf3DBehavior2_var in2(input);
  HRESULT ownSolid = own ? own->IsASolid() : E_FAIL;
  HRESULT ownShape = own ? own->IsAShape() : E_FAIL;
  HRESULT inSolid = in ? in->IsASolid() : E_FAIL;
  HRESULT inShape = in ? in->IsAShape() : E_FAIL;
  HRESULT inOther = in2 ? in2->IsAVolume() : E_FAIL;
  if (SUCCEEDED(inSolid) && SUCCEEDED(ownSolid)) return 1;
  if (SUCCEEDED(inOther) && SUCCEEDED(ownShape)) {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
    bool hybrid = father && ZOVIMechanicalTool_var(father.get()) && father->IsSubTypeOf(MfHybridBody);
    return hybrid ? 0 : 1;
  }
  return (SUCCEEDED(inShape) && SUCCEEDED(ownShape)) ? 1 : 0;
}

int ZOVPrtShapeImpl::IsDeactivated() { return IsFeatureDeactivated(static_cast<ZOVBaseUnknown*>(this)); }

int ZOVPrtShapeImpl::IsFeatureDeactivated(ZOVBaseUnknown* iFeature) {
  ZOVBaseUnknown* self = iFeature;
  if (!self) return 0;
  ZOVIMechanicalProperties_var properties(self);
  if (!properties || !properties->IsInactive()) return 0;
  ZOVIMf3DBehavior_var behaviour(self);
  if (behaviour && SUCCEEDED(behaviour->IsAShape())) return 1;
  int withResult = 0;
  ZOVMecModServices::GetSolidDeactivateWithResult(self, withResult);
  return withResult ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Fast run

HRESULT ZOVPrtShapeImpl::IsImplicitBooleanFastRunActivable(int& oActivable) {
  int activable = 0;
  if (_builder)
    _builder->IsImplicitBooleanFastRunActivable(_typeName, activable);
  else
    activable = IsFastRunActivable() || IsImplicitBooleanFastRunActivableWithoutBuilder2();
  oActivable = activable ? 1 : 0;
  return 0;
}

HRESULT ZOVPrtShapeImpl::TryToActivateFastRun() {
  return ZOVTeskApplicativeFastRunServices::TryToActivateFastRunForThisFeature(static_cast<ZOVBaseUnknown*>(this));
}

HRESULT ZOVPrtShapeImpl::IsFastRunActive(int& oActive) {
  oActive = 0;
  HRESULT rc = ZOVTeskApplicativeFastRunServices::IsFastRunActiveForThisFeature(static_cast<ZOVBaseUnknown*>(this));
  if (rc == 0) {
    oActive = 1;
    return S_OK;
  }
  if (rc == 1) return S_OK;
  return rc;
}

HRESULT ZOVPrtShapeImpl::BeginFastRun() {
  int active = 0;
  if (FAILED(IsFastRunActive(active)) || !active) return E_FAIL;
  _inFastRun = 1;
  if (_builder) return _builder->CreateBuildServices();
  BeginFastRunWithoutBuilder();
  if (!_buildServices) ZOVCreateZOVIMbiBuildServices(_buildServices);
  return S_OK;
}

HRESULT ZOVPrtShapeImpl::EndFastRun() {
  _inFastRun = 0;
  if (_builder) return _builder->ReleaseBuildServices();
  EndFastRunWithoutBuilder();
  if (_buildServices) _buildServices->Release();
  _buildServices = nullptr;
  return S_OK;
}

HRESULT ZOVPrtShapeImpl::IsInFastRun(int& oInFastRun) {
  oInFastRun = _inFastRun;
  return S_OK;
}

HRESULT ZOVPrtShapeImpl::GetFastRunInitContext(int&, int&, int&) { return E_FAIL; }

HRESULT ZOVPrtShapeImpl::GetInputBodiesFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) {
  oActive = 1;
  oContextMode = ZOVMbiInitFastRunContext_OnlyInputBodies;
  oOperatorMode = ZOVMbiTopoOperatorMode_GenericSmartify;
  return 0;
}

HRESULT ZOVPrtShapeImpl::IsFastRunCompatible(int& oCompatible) {
  oCompatible = 1;
  return S_OK;
}

void ZOVPrtShapeImpl::BeginFastRunWithoutBuilder() {}
void ZOVPrtShapeImpl::EndFastRunWithoutBuilder() {}
int ZOVPrtShapeImpl::IsFastRunActivable() { return 0; }
int ZOVPrtShapeImpl::IsImplicitBooleanFastRunActivableWithoutBuilder2() { return 0; }

// ---------------------------------------------------------------------------------------------
// Selection tests: a picked element is the decoded cell (ZOVIBRepAccess) at the leaf of its path.

namespace {

// The decoded cell of the path, or empty.
ZOVIBRepAccess_var PickedCell(ZOVPathElement* iPath) {
  ZOVIBRepAccess_var access;
  if (ZOVBaseUnknown* found = iPath ? iPath->SearchObject(ZOVIBRepAccess::MetaObject()->IsA()) : nullptr) {
    access = ZOVIBRepAccess_var(found);
    found->Release();
  }
  return access;
}

// The feature an object of the model stands for (a result object gives the feature producing it).
ZOVBaseUnknown* FeatureObject(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iObject);
  return f ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(f)) : iObject;
}

// The naming scope of an element: its own, or that of the feature producing it.
ZOVBrpScope* ScopeOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  ZOVIGeometricalElement_var element(iObject);
  if (!element) element = ZOVIGeometricalElement_var(FeatureObject(iObject));
  return element ? element->GetScope() : nullptr;
}

// The body held by a result object or produced by a feature.
ZOVBody* BodyOfInput(ZOVBaseUnknown* iInput) {
  ZOVIShapeInOutAccess_var producer(FeatureObject(iInput));
  ZOVBaseUnknown_var body = producer ? producer->GetBodyOutOnCurrentContext() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVBody*>(body.get());
}

bool CellBelongs(ZOVBody* iBody, ZOVCell* iCell) { return iBody && iCell && iBody->ContainsCell(iCell); }

void ReleaseCells(ZOVListPtrZOVCell& ioCells) {
  for (int i = 1; i <= ioCells.Size(); ++i)
    if (ioCells[i]) ioCells[i]->Release();
  ioCells.RemoveAll();
}

}  // namespace

int ZOVPrtShapeImpl::IsValidInputPath(ZOVPathElement* iPath) {
  return (SUCCEEDED(IsPathInFeatureBody(iPath)) && SUCCEEDED(IsElementInInputShape(iPath))) ? 1 : 0;
}

HRESULT ZOVPrtShapeImpl::IsElementInInputShape(ZOVPathElement* iPath) {
  ZOVIBRepAccess_var picked = PickedCell(iPath);
  if (!picked) return E_FAIL;
  // The input feature: what the feature's in-attribute holds (through an attribute holding another).
  ZOVIShapeInOutAccess_var inOut(static_cast<ZOVBaseUnknown*>(this));
  ZOVISpecAttribute_var in = inOut ? inOut->GetAttributeInOnCurrentContext() : ZOVISpecAttribute_var();
  ZOVBaseUnknown_var input = (in && in->HasValue()) ? in->GetObject(0) : ZOVBaseUnknown_var();
  if (ZOVISpecAttribute_var held = ZOVISpecAttribute_var(input.get())) input = held->HasValue() ? held->GetObject(0) : nullptr;
  if (!ScopeOf(input)) {
    ZOVIShapeFeatureBody_var body(static_cast<ZOVBaseUnknown*>(this));
    ZOVISpecObject_var previous = body ? body->GetPreviousShape() : ZOVISpecObject_var();
    if (!previous) return S_OK;
    input = ZOVBaseUnknown_var(ZOVPrtHybridTopoServices::GetFeatureResultOut(previous).get());
    if (!ScopeOf(input)) return E_FAIL;
  }
  ZOVBody* inputBody = BodyOfInput(input);
  if (!inputBody) return E_FAIL;

  bool belongs = false;
  ZOVListPtrZOVCell cells, others;
  if (ZOVIRSur_var face = ZOVIRSur_var(picked.get())) {
    belongs = SUCCEEDED(picked->GetCells(cells)) && cells.Size() && CellBelongs(inputBody, cells[1]);
  } else if (ZOVIREdge_var edge = ZOVIREdge_var(picked.get())) {
    ZOVListPtrZOVCell faces;
    if (SUCCEEDED(picked->GetCells(cells)) && cells.Size()) cells[1]->GetBoundedCells(faces);
    belongs = faces.Size() >= 2 && CellBelongs(inputBody, faces[1]) && CellBelongs(inputBody, faces[2]);
  } else if (ZOVIBorderREdge_var border = ZOVIBorderREdge_var(picked.get())) {
    belongs = SUCCEEDED(picked->GetCells(cells)) && cells.Size() && CellBelongs(inputBody, cells[1]);
  } else if (ZOVIFVertex_var vertex = ZOVIFVertex_var(picked.get())) {
    belongs = SUCCEEDED(vertex->GetNeighbours(cells, others)) && cells.Size() && others.Size() &&
              CellBelongs(inputBody, cells[1]) && CellBelongs(inputBody, others[1]);
  }
  ReleaseCells(cells);
  ReleaseCells(others);
  return belongs ? S_OK : E_FAIL;
}

HRESULT ZOVPrtShapeImpl::IsPathInFeatureBody(ZOVPathElement* iPath) {
  if (!iPath || iPath->GetSize() == 0) return E_FAIL;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  ZOVBaseUnknown_var body;
  if (ZOVIBasicTool_var(father.get())) {
    body = ZOVBaseUnknown_var(father.get());
  } else {
    ZOVBaseUnknown* found = iPath->SearchObject(ZOVIPrtPart::MetaObject()->IsA());
    if (!found) return E_FAIL;
    ZOVIPrtPart_var part(found);
    found->Release();
    body = ZOVBaseUnknown_var(part->GetMainTool().get());
  }
  if (!body) return E_FAIL;
  ZOVBaseUnknown* pathTool = iPath->SearchObject(ZOVIBasicTool::MetaObject()->IsA());
  bool same = pathTool && body->IsEqual(pathTool);
  if (pathTool) pathTool->Release();
  if (same) return S_OK;
  for (ZOVBaseUnknown* element = iPath->InitToTopElement(); element; element = iPath->NextChildElement())
    if (body->IsEqual(element)) return S_OK;
  return E_FAIL;
}

HRESULT ZOVPrtShapeImpl::IsElementFromOtherFeature(ZOVPathElement* iPath) {
  ZOVIBRepAccess_var picked = PickedCell(iPath);
  if (!picked) return S_OK;
  if (picked->GetDimension() != 2 && picked->GetDimension() != 1) return S_OK;
  ZOVISpecObject_var owning = picked->GetFeature();
  if (!owning || !ZOVIShapeInOutAccess_var(owning.get())) return S_OK;
  ZOVBaseUnknown* producing = FeatureObject(owning);
  ZOVBaseUnknown* self = static_cast<ZOVBaseUnknown*>(this);
  if (self->IsEqual(producing)) return E_FAIL;
  ZOVIPrtPatternObj_var pattern(self);
  if (pattern) {
    ZOVIDescendants_var descendants(self);
    if (!descendants) return pattern->IsInstanceAsResult() ? S_OK : E_FAIL;
    ZOVListValZOVISpecObject_var all;
    descendants->GetAllChildren(nullptr, all);
    for (int i = 1; i <= all.Size(); ++i)
      if (all[i] && all[i]->IsEqual(producing)) return E_FAIL;
  }
  return S_OK;
}
