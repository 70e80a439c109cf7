#include "ZOVPrtSimpleLimitExt.h"

#include <memory>

#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISweepLimit.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtModifyInitNotification.h"
#include "ZOVPrtModifyTypeNotification.h"

ZOVImplementClass(ZOVPrtSimpleLimitExt, DataExtension, ZOVSpecObjectExt, "SimpleLimit");
ZOVImplementTIE(ZOVIPrtSimpleLimit, ZOVPrtSimpleLimitExt);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtSimpleLimitExt);
ZOVImplementTIE(ZOVISweepLimit, ZOVPrtSimpleLimitExt);

namespace {

bool IsObjectKind(int iKind) { return iKind == tk_specobject || iKind == tk_component; }

// The owner's in/out access (the owning feature is the limit's father); null without one.
ZOVIShapeInOutAccess_var OwnerInOut(const ZOVISpecObject_var& iOwner) {
  return iOwner ? ZOVIShapeInOutAccess_var(iOwner.get()) : ZOVIShapeInOutAccess_var();
}

// True when the feature-in of the owner is the result of the feature carrying a face.
bool IsResultOf(const ZOVISpecObject_var& iFeatureIn, const ZOVISpecObject_var& iCarrier) {
  if (!iFeatureIn || !iCarrier) return false;
  if (iFeatureIn == iCarrier) return true;
  ZOVIShapeInOutAccess_var io(iCarrier.get());
  ZOVISpecObject_var out = io ? io->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
  return out && out == iFeatureIn;
}

// The first entry of a list that is a geometry, or null.
ZOVGeometry_var FirstGeometryOf(const ZOVListValZOVBaseUnknown_var* iList) {
  for (int i = 1; iList && i <= iList->Size(); ++i) {
    ZOVGeometry_var g((*iList)[i].get());
    if (g) return g;
  }
  return NULL_var;
}

// The first body among the implementation values of a feature, or null.
ZOVGeometry_var FirstBodyOf(const ZOVISpecObject_var& iFeature) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iFeature, "ZOVBody"));
  return FirstGeometryOf(bodies.get());
}

#define ZOV_LIMIT_ERROR(key) ZOVThrow(new ZOVPrtLimitInputError(key))

}  // namespace

ZOVPrtSimpleLimitExt::ZOVPrtSimpleLimitExt() = default;

ZOVPrtSimpleLimitExt::~ZOVPrtSimpleLimitExt() {
  delete _limitingCells;
  _limitingCells = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Attributes

ZOVBaseUnknown_var ZOVPrtSimpleLimitExt::HeldObject(ZOVISpecAttrKey* iKey) {
  if (!iKey || !HasAttribute(iKey) || !IsObjectKind(GetAttrKind(iKey)) || !TestAttributeValue(iKey)) return NULL_var;
  return GetObject(iKey);
}

ZOVIVogParm_var ZOVPrtSimpleLimitExt::HeldParm(ZOVISpecAttrKey* iKey) {
  ZOVBaseUnknown_var held = HeldObject(iKey);
  return held ? ZOVIVogParm_var(held.get()) : ZOVIVogParm_var();
}

// ---------------------------------------------------------------------------------------------
// Type

int ZOVPrtSimpleLimitExt::GetLimitType() {
  ZOVIVogParm_var parm = HeldParm(ZOVKeySetPym::GetKeySimpleLimitType());
  int position = 0;
  if (!parm || FAILED(parm->GetValueAsInteger(position))) return -1;
  ZOVUnicodeString name;
  parm->GetValueAsString(name);
  return name == ZOVPrtLimitTypeValueNames[ZOVPrtLimitUntil] ? position : position - 1;
}

ZOVUnicodeString ZOVPrtSimpleLimitExt::GetLimitTypeName() {
  ZOVIVogParm_var parm = HeldParm(ZOVKeySetPym::GetKeySimpleLimitType());
  ZOVUnicodeString name;
  if (parm) parm->GetValueAsString(name);
  return name;
}

HRESULT ZOVPrtSimpleLimitExt::SetLimitType(int iCode) {
  if (!ZOVPrtIsLimitTypeCode(iCode)) ZOV_LIMIT_ERROR("PrtLimitInp4");
  ZOVIVogParm_var parm = HeldParm(ZOVKeySetPym::GetKeySimpleLimitType());
  if (!parm) return S_OK;
  // Codes 5 and 6 share the sixth position: the old code is read by the rule of the new one.
  int position = 0;
  parm->GetValueAsInteger(position);
  int oldCode = iCode == 6 ? position : position - 1;
  HRESULT rc = parm->Valuate(iCode == 6 ? 6 : iCode + 1);
  if (FAILED(rc)) return rc;
  ZOVPrtNotify<ZOVPrtModifyTypeNotification>(Limit());
  if (iCode != oldCode) SetLimitInit(NULL_var);
  return S_OK;
}

HRESULT ZOVPrtSimpleLimitExt::SetLimitTypeByName(const ZOVUnicodeString& iName) {
  ZOVIVogParm_var parm = HeldParm(ZOVKeySetPym::GetKeySimpleLimitType());
  if (!parm) return S_OK;
  ZOVUnicodeString oldName;
  parm->GetValueAsString(oldName);
  HRESULT rc = parm->Valuate(iName);
  if (FAILED(rc)) return rc;
  ZOVPrtNotify<ZOVPrtModifyTypeNotification>(Limit());
  if (iName != oldName) SetLimitInit(NULL_var);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Init

ZOVISpecObject_var ZOVPrtSimpleLimitExt::GetLimitInit() {
  ZOVBaseUnknown_var held = HeldObject(ZOVKeySetPym::GetKeySimpleLimitInit());
  return held ? ZOVISpecObject_var(held.get()) : ZOVISpecObject_var();
}

HRESULT ZOVPrtSimpleLimitExt::SetLimitInit(const ZOVISpecObject_var& iElement) {
  ZOVTry {
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySimpleLimitInit();
    ZOVIDescendants_var children(Limit());
    ZOVISpecObject_var old = GetLimitInit();
    if (old && ZOVIMfBRep_var(old.get())) children->RemoveChild(old);
    if (iElement) {
      SetSpecObject(key, iElement, 0);
      if (ZOVIMfBRep_var(iElement.get())) children->AddChild(iElement);
    } else {
      UnsetAttributeValue(key);
    }
    ZOVPrtNotify<ZOVPrtModifyInitNotification>(Limit());
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Limiting element

HRESULT ZOVPrtSimpleLimitExt::ComputeLimitingElement() {
  delete _limitingCells;
  _limitingCells = nullptr;
  ZOVTry {
    int code = GetLimitType();
    switch (code) {
      case ZOVPrtLimitLength:
        _limitingMode = ZOVPrtLimitingLength;
        break;
      case ZOVPrtLimitUpToNext:
        ComputeSolidLimit(ZOVPrtLimitingSolidNext);
        break;
      case ZOVPrtLimitUpToLast:
        ComputeSolidLimit(ZOVPrtLimitingSolidLast);
        break;
      case ZOVPrtLimitUpThruNext:
        ComputeSolidLimit(ZOVPrtLimitingSolidThruNext);
        break;
      case ZOVPrtLimitUpToPlane:
        ComputePlaneLimit();
        break;
      case ZOVPrtLimitUpToSurface:
        ComputeSurfaceLimit();
        break;
      case ZOVPrtLimitUntil:
        ComputeUntilLimit();
        break;
      default:  // no type: nothing is computed
        break;
    }
  }
  ZOVCatch(ZOVError, e) {
    ResetLimitingElement();
    ZOVRethrow;
  }
  ZOVEndTry;
  return S_OK;
}

void ZOVPrtSimpleLimitExt::ComputeSolidLimit(int iMode) {
  _limitingMode = iMode;
  _limitingSupportType = ZOVPrtLimitingOnSolid;
  ZOVIShapeInOutAccess_var io = OwnerInOut(GetFather());
  if (!io) return;
  ZOVISpecObject_var featureIn = io->GetFeatureInOnCurrentContext();
  if (!featureIn) ZOV_LIMIT_ERROR("PrtLimitInp3");
  _limitingFeature = featureIn.get();
  _limitingBody = io->GetBodyInOnCurrentContext();
}

void ZOVPrtSimpleLimitExt::ComputePlaneLimit() {
  _limitingMode = ZOVPrtLimitingElement;
  _limitingSupportType = ZOVPrtLimitingOnGeometry;
  ZOVISpecObject_var init = GetLimitInit();
  if (!init || !ZOVPrtGetElementPlane(init)) ZOV_LIMIT_ERROR("PrtLimitInp1");
  _limitingFeature = init.get();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(ZOVPrtListElementGeometries(init, "ZOVGeometry"));
  ZOVGeometry_var first = FirstGeometryOf(list.get());
  if (!ZOVIMfRsur_var(init.get()) && !ZOVIMfFsur_var(init.get())) {
    if (auto* body = dynamic_cast<ZOVBody*>(first.get())) {
      // A body stands for its plane when it is one exact face.
      if (body->GetNbCells(2) == 1 && ZOVVebbTopTools::IsARoxExactTopology(body->GetCell(2, 1)))
        _limitingGeometry = body;
    } else {
      _limitingGeometry = first;
    }
  } else if (auto* face = dynamic_cast<ZOVFace*>(first.get())) {
    _limitingGeometry = face->GetSurface();
  }
  if (!_limitingGeometry) ZOV_LIMIT_ERROR("PrtLimitInp5");
}

void ZOVPrtSimpleLimitExt::ComputeSurfaceLimit() {
  _limitingMode = ZOVPrtLimitingElement;
  ZOVISpecObject_var init = GetLimitInit();
  if (!init) ZOV_LIMIT_ERROR("PrtLimitInp2");
  if (ZOVIMfRsur_var(init.get())) {
    ComputeFaceOfSolidLimit(init);
  } else if (ZOVIMfFsur_var(init.get())) {
    ComputeFunctionalFaceLimit(init);
  } else {
    // A geometric element: a surface, a plane or the body of a feature.
    _limitingSupportType = ZOVPrtLimitingOnGeometry;
    _limitingFeature = init.get();
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(ZOVPrtListElementGeometries(init, "ZOVGeometry"));
    _limitingGeometry = FirstGeometryOf(list.get());
    if (!_limitingGeometry) ZOV_LIMIT_ERROR("PrtLimitInp5");
  }
}

void ZOVPrtSimpleLimitExt::ComputeFaceOfSolidLimit(const ZOVISpecObject_var& iInit) {
  _limitingSupportType = ZOVPrtLimitingOnSolid;
  _limitingFeature = iInit.get();
  ZOVIShapeInOutAccess_var io = OwnerInOut(GetFather());
  ZOVISpecObject_var featureIn = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVIMfBRep_var reference(iInit.get());
  ZOVISpecObject_var carrier = reference->GetSelectingFeature();
  if (IsResultOf(featureIn, carrier)) {
    // A face of the current solid: the cells are taken on the body entering the owner.
    _limitingBody = io->GetBodyInOnCurrentContext();
    _limitingCells = ZOVPrtListElementGeometries(iInit, "ZOVFace");
    _limitingGeometry = FirstGeometryOf(_limitingCells);
  } else if (carrier) {
    ZOVISlaveGeometry_var slave(carrier.get());
    ZOVISpecObject_var master;
    if (slave && slave->IsSlave(master) && master) carrier = master;
    ZOVIPrtContainer_var container(GetFeatContainer().get());
    ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
    ZOVISpecObject_var mainTool = part ? part->GetMainTool() : ZOVISpecObject_var();
    ZOVISpecObject_var father = carrier->GetFather();
    if (father && ZOVIMechanicalTool_var(father.get()) && mainTool && father == mainTool) {
      ZOVIShapeInOutAccess_var carrierIO(carrier.get());
      if (carrierIO) _limitingBody = carrierIO->GetBodyOutOnCurrentContext();
      _limitingCells = ZOVPrtListElementGeometries(iInit, "ZOVFace");
      _limitingGeometry = FirstGeometryOf(_limitingCells);
    }
  }
  if (!_limitingGeometry || !_limitingBody) ZOV_LIMIT_ERROR("PrtLimitInp5");
}

void ZOVPrtSimpleLimitExt::ComputeFunctionalFaceLimit(const ZOVISpecObject_var& iInit) {
  _limitingSupportType = ZOVPrtLimitingOnGeometry;
  ZOVIMfBRep_var reference(iInit.get());
  ZOVISpecObject_var feature = reference->GetSelectingFeature();
  short version = 0;
  ZOVISpecObject_var owner = GetFather();
  ZOVIPrtVersionManagement_var versions(owner ? owner.get() : nullptr);
  if (versions) versions->GetVersion(version);
  if (version >= 1 && !feature) return;
  if (!feature) ZOV_LIMIT_ERROR("PrtLimitInp5");
  _limitingFeature = feature.get();
  if (version >= 1 && ZOVPrtAnswers(feature, "ZOVIMf3DAxisSystem")) {
    // A plane of an axis system: the surface of the selected face.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> faces(ZOVPrtListElementGeometries(iInit, "ZOVFace"));
    ZOVGeometry_var first = FirstGeometryOf(faces.get());
    if (auto* face = dynamic_cast<ZOVFace*>(first.get())) _limitingGeometry = face->GetSurface();
  } else {
    _limitingGeometry = FirstBodyOf(feature);
  }
  if (!_limitingGeometry) ZOV_LIMIT_ERROR("PrtLimitInp5");
}

void ZOVPrtSimpleLimitExt::ComputeUntilLimit() {
  _limitingMode = ZOVPrtLimitingElement;
  _limitingSupportType = ZOVPrtLimitingOnSolid;
  ZOVIShapeInOutAccess_var io = OwnerInOut(GetFather());
  if (io && io->GetFeatureInOnCurrentContext()) _limitingGeometry = io->GetBodyInOnCurrentContext();
}

HRESULT ZOVPrtSimpleLimitExt::ResetLimitingElement() {
  _limitingGeometry = NULL_var;
  _limitingBody = NULL_var;
  _limitingFeature = NULL_var;
  delete _limitingCells;
  _limitingCells = nullptr;
  return S_OK;
}

int ZOVPrtSimpleLimitExt::GetLimitingMode(int& oMode) { return oMode = _limitingMode; }

int ZOVPrtSimpleLimitExt::GetLimitingSupportType(int& oSupportType) { return oSupportType = _limitingSupportType; }

HRESULT ZOVPrtSimpleLimitExt::GetLimitingGeometry(ZOVBaseUnknown_var& oGeometry) {
  oGeometry = _limitingGeometry.get();
  return S_OK;
}

HRESULT ZOVPrtSimpleLimitExt::GetLimitingCells(ZOVListPtrZOVCell& ioCells) {
  for (int i = 1; _limitingCells && i <= _limitingCells->Size(); ++i)
    if (auto* cell = dynamic_cast<ZOVCell*>((*_limitingCells)[i].get())) ioCells.Append(cell);
  return S_OK;
}

HRESULT ZOVPrtSimpleLimitExt::GetLimitingBody(ZOVBaseUnknown_var& oBody) {
  oBody = _limitingBody.get();
  return S_OK;
}

HRESULT ZOVPrtSimpleLimitExt::GetLimitingFeature(ZOVBaseUnknown_var& oFeature) {
  oFeature = _limitingFeature;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Display name

ZOVUnicodeString ZOVPrtSimpleLimitExt::GetDisplayName() {
  ZOVUnicodeString base = ZOVSpecObjectExt::GetDisplayName();
  if (_lastBaseDisplayName.IsNull() || _lastBaseDisplayName != base) {
    _lastBaseDisplayName = base;
    _displayName = ZOVUnicodeString();
  }
  if (_displayName.IsNull())
    _displayName = ZOVMsgCatalog::BuildMessage("PymNLS", GetName().ConvertToChar(), ZOVListVal<ZOVUnicodeString>(),
                                               base.ConvertToChar());
  return _displayName;
}
