// The hole's feature object: the hole interfaces over the hole's attributes.
#include "ZOVPrtHoleExt.h"

#include "ZOVILudPlaneOnSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "LifeCycleObject.h"
#include "ZOVGeoFactory.h"
#include "ZOVI2DGeomReport.h"
#include "ZOVI2DPoint.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIDescendants.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVISketch.h"
#include "ZOVIntersectionCrvSur.h"
#include "ZOVISimpleHole.h"
#include "ZOVIMfBiDimResult.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVTopData.h"
#include "ZOVTopSimplify.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBuilderPreview.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtHole.h"
#include "ZOVPrtHoleDefaults.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtHoleParms.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtModifyAnchorTypeNotification.h"
#include "ZOVPrtModifyBottomTypeNotification.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtModifyOriginNotification.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVPrtModifyThreadSideNotification.h"
#include "ZOVPrtModifyThreadingNotification.h"
#include "ZOVPrtModifyTypeBeforeNotification.h"
#include "ZOVPrtModifyTypeNotification.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVToleranceServices.h"
#include "ZOVMathAxis.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopRevol.h"
#include "ZOVTopSkin.h"
#include "ZOVMathPlane.h"
#include "ZOVTopLayDown.h"
#include "ZOVProjection.h"
#include "ZOVThickPlus.h"
#include "ZOVTopSplitShell.h"
#include "ZOVDirBodyExtremum.h"
#include "ZOVTopology.h"

// Keeps a hole as feature attributes, answers the hole interfaces from them and derives geometry
// from the result. The setters for type, anchor, bottom, threading and direction check their
// input, write the attribute, then send a notification. What differs from one hole type to another
// goes through an adapter that GetAdapter caches and rebuilds when the stored type changes.
// GetOriginAndDirection is the base of the geometric half: the axis hits, the up-to depth, the
// drill cylinder and the thread tool all start from its point and direction. Working geometry is
// created in the part's geometric container and has to be removed again by whoever holds it.
ZOVImplementClass(ZOVPrtHoleExt, DataExtension, ZOVPrtFormShapeImpl, "Hole");
ZOVImplementTIE(ZOVINewHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVIHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVISimpleHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVITaperedHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVICounterBoredHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVICounterSunkHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVICounterDrilledHole, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVIPrtCDSHoleManagement, ZOVPrtHoleExt);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtHoleExt);

namespace {

// The one way here to read an object attribute: a missing access, key, attribute or value comes
// back as a null handle. Callers pass that handle straight into interface casts and test the cast,
// so absence needs no error code of its own.
ZOVISpecObject_var ObjectUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return iAccess->GetSpecObject(iKey);
}

// Both ends are included: IsCode(iType, 4) accepts 0 to 4, so iLast is the last valid code and not
// a count.
bool IsCode(int iValue, int iLast) { return iValue >= 0 && iValue <= iLast; }

// 1 when the integer attribute holds that value (an unset attribute holds none).
bool Holds(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iValue) {
  // Differs from ReadInteger, which gives 0 for an unset attribute. The setters ask here so that
  // storing 0 over an unset attribute still counts as a change and is written.
  int value = 0;
  return iAccess && iAccess->HasAttribute(iKey) && iAccess->TestAttributeValue(iKey) &&
         SUCCEEDED(iAccess->GetIntegerValue(iKey, value)) && value == iValue;
}

// A parameter in use shows in the secondary state 0, one its feature does not read in 3; written
// only when it changes.
void MarkInUse(const ZOVIVogParm_var& iParm, bool iInUse) {
  if (!iParm) return;
  const int state = iInUse ? 0 : 3;
  // A non-zero state counts as not in use whatever its number: a parameter in state 1 that is
  // marked unused stays at 1 and is not rewritten to 3.
  if ((iParm->GetSecondaryState() == 0) != iInUse) iParm->SetSecondaryState(state);
}

// The B-rep element held under the key leaves the hole's children.
void ReleaseBRepChild(const ZOVISpecAttrAccess_var& iAccess, const ZOVIDescendants_var& iChildren,
                      ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iKept = nullptr) {
  // The child link is dropped for B-rep elements alone, since those are the ones the setters add
  // as children. iKept protects an element about to be stored again, and the attribute itself is
  // left for the caller to change.
  ZOVISpecObject_var old = ObjectUnder(iAccess, iKey);
  if (old && old.get() != iKept && ZOVIMfBRep_var(old.get()) && iChildren) iChildren->RemoveChild(old.get());
}

}  // namespace

ZOVPrtHoleExt::ZOVPrtHoleExt() {
  _builder = new ZOVPrtHole(this);
  // ComputePreview hands this operation to the preview together with the builder, so the hole
  // previews as material taken away.
  _booleanType = ZOVBooleanRemoval;
  _typeName = strHole;
}

ZOVPrtHoleExt::~ZOVPrtHoleExt() = default;

// ---------------------------------------------------------------------------------------------
// Attribute access

int ZOVPrtHoleExt::ReadInteger(ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(this);
  // A missing access, a missing attribute and an unset value all read as 0. Code that must tell
  // unset from a stored 0 needs Holds or its own TestAttributeValue.
  int value = 0;
  if (access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey)) access->GetIntegerValue(iKey, value);
  return value;
}

// Writes without comparing with the old value. Setters that should stay silent on an unchanged
// value test it first.
HRESULT ZOVPrtHoleExt::WriteInteger(ZOVISpecAttrKey* iKey, int iValue) {
  ZOVISpecAttrAccess_var access(this);
  return access ? access->SetInteger(iKey, iValue) : E_FAIL;
}

// The two keys name the same quantity in its former and its new storage; ZOVPrtHoleParm settles
// between them. The handle may be null, so callers test it before use.
ZOVIVogParm_var ZOVPrtHoleExt::ParmUnder(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey) {
  return ZOVPrtHoleParm(this, iKey, iNewKey);
}

// A thread parameter by its attributes' names: with prt_newlit_hole the parameter object or its
// literal attribute, else the parameter under iKey.
ZOVIVogParm_var ZOVPrtHoleExt::ThreadParmByNames(const char* iName, const char* iNewName, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return ZOVIVogParm_var();
  // Without the switch the names are not used at all: the parameter comes from iKey alone.
  if (!ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole)) return ZOVPrtHoleParm(this, iKey, nullptr);
  ZOVPrtDeclareHoleLiterals();
  ZOVISpecAttrKey* key = access->GetAttrKey(iName);
  ZOVISpecAttrKey* newKey = access->GetAttrKey(iNewName);
  ZOVIVogParm* parm = nullptr;
  // Only the first key is required here. A null newKey is passed on to GetParamFromKeys, and a
  // failed call or a null parameter ends in a null handle.
  if (!key || FAILED(GetParamFromKeys(access.get(), key, newKey, &parm, 1)) || !parm) return ZOVIVogParm_var();
  ZOVIVogParm_var held(parm);
  // GetParamFromKeys hands out a reference and the handle takes one of its own. Giving back the
  // first leaves the handle as the sole owner on this side; without the release the parameter
  // would leak.
  parm->Release();
  return held;
}

// oValue is written on success alone, so a caller can preset a fallback and ignore the result, as
// StoreHoleDefaults does with its diameter of 10.
HRESULT ZOVPrtHoleExt::ReadStored(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey, double& oValue) {
  ZOVIParmAsStored_var stored(ParmUnder(iKey, iNewKey).get());
  if (!stored) return E_FAIL;
  oValue = stored->ValueStored();
  return S_OK;
}

// Fails without writing when there is no parameter or when it does not offer the stored-value
// interface.
HRESULT ZOVPrtHoleExt::WriteStored(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey, double iValue) {
  ZOVIParmAsStored_var stored(ParmUnder(iKey, iNewKey).get());
  return stored ? stored->ValuateStored(iValue) : E_FAIL;
}

// ---------------------------------------------------------------------------------------------
// ZOVINewHole

HRESULT ZOVPrtHoleExt::GetType(int& oType) {
  // The hole type is the last decimal digit of the stored number: a stored 12 reads as type 2.
  // SetType compares with this reduced value too.
  oType = ReadInteger(ZOVKeySetPym::GetKeyHoleType()) % 10;
  return S_OK;
}
HRESULT ZOVPrtHoleExt::GetAnchorType(int& oType) {
  oType = ReadInteger(ZOVKeySetPym::GetKeyHoleAnchorType());
  return S_OK;
}
HRESULT ZOVPrtHoleExt::GetBottomType(int& oType) {
  oType = ReadInteger(ZOVKeySetPym::GetKeyHoleBottomType());
  return S_OK;
}
HRESULT ZOVPrtHoleExt::GetThreadType(int& oType) {
  oType = ReadInteger(ZOVKeySetPym::GetKeyHoleThreadType());
  return S_OK;
}

void ZOVPrtHoleExt::ComputeSupportDirection(const ZOVISpecObject_var& iSupport, const ZOVMathPoint& iOrigin,
                                            ZOVMathVector& ioDirection) {
  // ioDirection is both input and result. With no support, or a support that is itself a plane,
  // the caller's direction stands, so it must be preset with a usable one.
  if (!iSupport || ZOVPlane_var(iSupport.get())) return;
  // The face's side in the body that holds it; a support that selects no face fails this step.
  int orientation = 0;
  bool found = true;
  ZOVTry {
    orientation = ZOVPrtGetElementFaceOrientation(iSupport.get());
    if (!orientation) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
  }
  ZOVCatch(ZOVError, err) {
    // The error is absorbed on purpose: found turns false and the sketch's normal takes the place
    // of the support's.
    err->Flush();
    orientation = 0;
    found = false;
  }
  ZOVEndTry;
  // These handles are needed for the projection on the support. If one is missing, the branch with
  // the sketch's normal is tried even though the face was found.
  ZOVIPrtHole_var priv(this);
  ZOVISpecObject_var spec(this);
  if (found && priv && spec) {
    // The support's normal at the point, on the face's outer side; a point that projects nowhere
    // keeps the direction given.
    ZOVBaseUnknown_var container(spec->GetFeatContainer().get()), element(iSupport.get());
    ZOVMathPoint foot;
    ZOVMathVector normal;
    // Returning here also skips the orientation at the end, so the given direction comes back
    // exactly as it was. The zero length test guards the division below.
    if (FAILED(priv->FindSupportPoint(container, iOrigin, element, foot, spec, &normal, 1)) || normal.Norm() == 0.0)
      return;
    // Scaled to length 1: a normal of (0, 0, 2) becomes (0, 0, 1).
    ioDirection = (1.0 / normal.Norm()) * normal;
  } else if (ZOVISketch_var sketch = ZOVISketch_var(GetSketch().get())) {
    ZOVMathPoint origin;
    ZOVMathDirection h, v;
    const ZOVMathVector n = SUCCEEDED(sketch->GetAbsoluteAxis(origin, h, v)) ? ZOVMathVector(h) ^ ZOVMathVector(v)
                                                                            : ZOVMathVector(0, 0, 0);
    // If the sketch has no axis, or its two directions are parallel, the cross product has length
    // 0 and the direction passed in is kept.
    if (n.Norm() > 0.0) ioDirection = (1.0 / n.Norm()) * n;
  }
  // An orientation of 0 means that the face step failed and counts as 1. With -1 the normal (0, 0,
  // 1) turns into (0, 0, -1), which puts it on the face's outer side.
  ioDirection = (orientation ? orientation : 1) * ioDirection;
}

ZOVISpecObject_var ZOVPrtHoleExt::GetSketch() {
  return ObjectUnder(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleSketch());
}

// Gives the drilling point and a direction of length 1, or of length 0 when nothing better is
// known. It fails without a sketch, and throws when a direction element is stored that is neither
// a line nor a plane, so callers must be ready for both.
HRESULT ZOVPrtHoleExt::GetOriginAndDirection(ZOVMathPoint& oOrigin, ZOVMathVector& oDirection) {
  ZOVISketch_var sketch(GetSketch().get());
  if (!sketch) return E_FAIL;
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  if (FAILED(sketch->GetAbsoluteAxis(origin, h, v))) return E_FAIL;
  // The position point: the sketch's first 2D point.
  double uv[2] = {0.0, 0.0};
  // With no point in the sketch both coordinates stay 0 and the hole starts at the sketch's
  // origin.
  if (ZOVI2DPoint_var point = PositionPoint()) point->GetPointData(uv);
  // The 2D point is carried into space along the sketch's axes: (3, 4) lies 3 along h and 4 along
  // v from the sketch's origin.
  oOrigin = origin + uv[0] * ZOVMathVector(h) + uv[1] * ZOVMathVector(v);

  // The element's direction, else the support's or the sketch's normal, taken against its sense: a
  // sense of 1 (as a direction element's sense is stored) drills against the normal.
  ZOVMathVector direction = ZOVMathVector(h) ^ ZOVMathVector(v);
  // Written as a negated comparison so that a length that is not a number is caught as well as 0.
  // X is a mere starting value that the element or the support may replace.
  if (!(direction.Norm() > 0.0)) direction = ZOVMathVector(1, 0, 0);
  ZOVISpecObject_var element, support, referencePlane;
  GetDirection(element);
  if (!element) {
    GetSupport(support, referencePlane);
    ComputeSupportDirection(support, oOrigin, direction);
  } else if (!ElementDirection(element.get(), direction)) {
    // An unusable element that is no B-rep is taken off the attribute before the throw, so the
    // next call falls back to the support. A B-rep element stays stored, and the next call throws
    // again if it still gives no direction.
    if (!ZOVIMfBRep_var(element.get())) ZOVISpecAttrAccess_var(this)->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleDirection());
    ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp5"));
  }
  // An unset sense counts as 1 (a zero direction drills nowhere).
  direction = (ReadInteger(ZOVKeySetPym::GetKeyHoleRev()) == -1 ? 1.0 : -1.0) * direction;
  double norm = direction.Norm();
  // The test keeps a zero direction from being divided by 0.
  oDirection = norm > 0.0 ? direction / norm : direction;
  return S_OK;
}

// A line gives its direction, a plane its normal, and the line is tried first. On false oDirection
// is untouched, and the sense of the hole is not applied here.
bool ZOVPrtHoleExt::ElementDirection(ZOVBaseUnknown* iElement, ZOVMathVector& oDirection) {
  if (ZOVLine_var line = ZOVPrtGetElementLine(iElement)) {
    oDirection = ZOVMathVector(line->GetDirection());
    return true;
  }
  if (ZOVPlane_var plane = ZOVPrtGetElementPlane(iElement)) {
    oDirection = ZOVMathVector(plane->GetNormal());
    return true;
  }
  return false;
}

// S_OK comes back even with no element stored; a null oElement is the sign that the direction
// follows the support or the sketch.
HRESULT ZOVPrtHoleExt::GetDirection(ZOVISpecObject_var& oElement) {
  oElement = ObjectUnder(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleDirection());
  return S_OK;
}

// Reads the start limit, the object that carries depth, bottom angle, offset and the limiting
// element. GetEndLimitType reads a different attribute.
HRESULT ZOVPrtHoleExt::GetLimit(ZOVISpecObject_var& oLimit) {
  oLimit = ObjectUnder(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleStartLimit());
  return oLimit ? S_OK : E_FAIL;
}

// On failure oDiameter keeps the value it came with, unlike the thread getters, which clear theirs
// first.
HRESULT ZOVPrtHoleExt::GetDiameter(double& oDiameter) {
  return ReadStored(ZOVKeySetPym::GetKeyHoleDiameter(), ZOVKeySetPym::GetKeyHoleNewDiameter(), oDiameter);
}
HRESULT ZOVPrtHoleExt::GetDiameter(ZOVIVogParm_var& oDiameter) {
  oDiameter = ParmUnder(ZOVKeySetPym::GetKeyHoleDiameter(), ZOVKeySetPym::GetKeyHoleNewDiameter());
  return oDiameter ? S_OK : E_FAIL;
}

// Changes the type together with the type object that goes with types 1 to 4; type 0 has none.
// Asking for the current type is a quiet success, with neither notification sent.
HRESULT ZOVPrtHoleExt::SetType(int iType) {
  if (!IsCode(iType, 4)) return E_INVALIDARG;
  int current = 0;
  GetType(current);
  ZOVISpecAttrAccess_var access(this);
  ZOVIDescendants_var children(this);
  if (!access) return E_FAIL;
  // The same type stays, unless its type object went missing.
  if (access->TestAttributeValue(ZOVKeySetPym::GetKeyHoleType()) && current == iType &&
      (iType == 0 || ObjectUnder(access, ZOVKeySetPym::GetKeyHoleTypeObject())))
    return S_OK;
  ZOVPrtNotify<ZOVPrtModifyTypeBeforeNotification>(this);
  // The type object of the new type replaces the old one.
  ZOVISpecObject_var old = ObjectUnder(access, ZOVKeySetPym::GetKeyHoleTypeObject());
  ZOVISpecObject_var made;
  // The new type object is made before the old one is touched, so a failed creation leaves the
  // former object and the stored type in place.
  if (iType != 0) {
    ZOVISpecObject_var spec(this);
    ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
    if (factory) made = factory->CreateHoleType(iType);
    if (!made) return E_FAIL;
  }
  if (old) {
    // The old object leaves the children and the attribute before it is destroyed, so neither
    // still refers to it when remove runs.
    if (children) children->RemoveChild(old.get());
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleTypeObject());
    LifeCycleObject_var(old.get())->remove();
  }
  if (made) {
    access->SetSpecObject(ZOVKeySetPym::GetKeyHoleTypeObject(), made.get(), 0);
    if (children) children->AddChild(made);
  }
  HRESULT rc = WriteInteger(ZOVKeySetPym::GetKeyHoleType(), iType);
  // GetAdapter compares types only. When a missing type object was rebuilt for the same type, the
  // former adapter would pass that test, so it is dropped here, ahead of the notification whose
  // receivers may ask for an adapter.
  _adapter.reset();
  ZOVPrtNotify<ZOVPrtModifyTypeNotification>(this);
  // A new tapered type gets its knowledge checks at once.
  if (made && iType == 1)
    if (ZOVPrtHoleAdapterExt* adapter = GetAdapter()) adapter->CreateChecks();
  return rc;
}

HRESULT ZOVPrtHoleExt::SetAnchorType(int iType) {
  if (!IsCode(iType, 1)) return E_INVALIDARG;
  // An unset anchor type is not taken for 0: setting 0 then writes the attribute and notifies.
  if (Holds(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleAnchorType(), iType)) return S_OK;
  HRESULT rc = WriteInteger(ZOVKeySetPym::GetKeyHoleAnchorType(), iType);
  ZOVPrtNotify<ZOVPrtModifyAnchorTypeNotification>(this);
  return rc;
}

HRESULT ZOVPrtHoleExt::SetBottomType(int iType) {
  if (!IsCode(iType, 2)) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleBottomType();
  // Leaves before the angle's state and the notification, so both change only along with the
  // stored type.
  if (Holds(access, key, iType)) return S_OK;
  // Leaving a trimmed bottom: an older hole's up-to depth is met again.
  if (Holds(access, key, 2))
    if (ZOVIPrtHole_var priv = ZOVIPrtHole_var(this)) priv->SetOldUpToFlag(1);
  HRESULT rc = WriteInteger(key, iType);
  // Only a V bottom reads its angle.
  ZOVISpecObject_var limitObject;
  // The bottom angle belongs to the limit object and not to the hole. Without such a limit the
  // angle step is skipped and the bottom type still counts as changed.
  GetLimit(limitObject);
  if (ZOVIHoleLimit_var limit = ZOVIHoleLimit_var(limitObject.get())) {
    ZOVIVogParm_var angle;
    limit->GetBottomAngleParm(angle);
    MarkInUse(angle, iType == 1);
  }
  ZOVPrtNotify<ZOVPrtModifyBottomTypeNotification>(this);
  return rc;
}

// Turns threading on (1) or off (0). The former standard is cleared on either change, so a caller
// that wants one must set it after this call.
HRESULT ZOVPrtHoleExt::SetThreadType(int iType) {
  if (!IsCode(iType, 1)) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  ZOVIPrtHole_var priv(this);
  if (!access || !priv) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleThreadType();
  if (Holds(access, key, iType)) return S_OK;
  // The thread depth says whether the hole is threaded; without it nothing is written.
  ZOVIVogParm_var depth;
  GetThreadDepth(depth);
  // Stays E_FAIL when there is no thread depth parameter. The redraw and the notification below
  // run in that case too.
  HRESULT rc = E_FAIL;
  if (depth) {
    // The thread standard of the former thread goes, and with it a default table only this hole
    // used: asked while the hole still counts among the table's users when it was threaded.
    ZOVIPrtThreadStandard_var standard(this);
    ZOVISpecObject_var table;
    if (standard) standard->GetStandardTable(table);
    if (table) {
      unsigned char only = 0;
      // This reads the type still stored, the former one, so it has to come before the write
      // below. Otherwise a hole that is losing its thread would no longer pass for a threaded one.
      if (Holds(access, key, 1)) standard->CleanDefaultStandardInPart(table, only);
      if (only) standard->RemoveDesignTableWithOutCheck(table);
      // The hole's link to the table is cleared whether or not the table itself was removed.
      standard->SetStandardTable(NULL_var);
    }
    rc = WriteInteger(key, iType);
    MarkInUse(depth, iType == 1);
  }
  // A functional hole is redrawn whole.
  int context = 0;
  GetHoleContext(context);
  ZOVISpecObject_var spec(this);
  // In context 5 the father is redrawn in the hole's place; in the others the hole itself.
  ZOVISpecObject_var drawn = context == 5 && spec ? spec->GetFather() : spec;
  if (ZOVIRedrawEvent_var redraw = ZOVIRedrawEvent_var(drawn.get())) redraw->Redraw();
  ZOVPrtNotify<ZOVPrtModifyThreadingNotification>(this);
  return rc;
}

// Moves the hole by its sketch and by the 2D point in it. Without a support only the point moves,
// within the sketch's plane; with one the sketch's axes are set anew at iOrigin.
HRESULT ZOVPrtHoleExt::SetOrigin(const ZOVMathPoint& iOrigin) {
  ZOVISketch_var sketch(GetSketch().get());
  if (!sketch) return E_FAIL;
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  sketch->GetAbsoluteAxis(origin, h, v);
  const ZOVMathVector d = iOrigin - origin;
  // Dot products with the axes: a target 3 along h, 4 along v and 5 off the sketch's plane gives
  // (3, 4), the part along the normal being dropped.
  double uv[2] = {d * ZOVMathVector(h), d * ZOVMathVector(v)};
  // Checked before the plane or the sketch is moved, so a hole without a position point is refused
  // unchanged.
  if (!PositionPoint()) ZOVThrow(new ZOVPrtInternalError("PrtInt3"));
  // On a support the sketch moves to the plane through the point normal to the support there.
  ZOVISpecObject_var support, referencePlane;
  GetSupport(support, referencePlane);
  // Coordinates that are infinite or not a number keep the sketch and its plane where they are;
  // the plain move below still receives them.
  if (support && std::isfinite(uv[0]) && std::isfinite(uv[1])) {
    const ZOVMathVector normal = ZOVMathVector(h) ^ ZOVMathVector(v);
    // Preset with the sketch's own normal, which stands when the support is a plane or gives no
    // normal at the point.
    ZOVMathVector outer = normal;
    ComputeSupportDirection(support, iOrigin, outer);
    const ZOVMathPlane tangent(iOrigin, outer);
    // The plane under the sketch is sought from the new point first (a point element of the
    // user's keeps placing it), so that the sketch carried by it is set against the plane as it
    // now stands and is not moved a second time.
    ZOVILudPlaneOnSurface_var plane(referencePlane.get());
    // A reference plane without this interface, or one that refuses the point, is not updated; the
    // sketch is still set to the new axes below.
    if (plane && SUCCEEDED(plane->SetPoint(iOrigin))) referencePlane->Update(NULL_var);
    sketch->SetAbsoluteAxis(iOrigin, ZOVMathVector(tangent.GetFirstDirection()), ZOVMathVector(tangent.GetSecondDirection()));
    // The sketch's origin is now the target itself. Keeping the old (3, 4) would put the hole that
    // far away from it once more.
    uv[0] = uv[1] = 0.0;
  }
  return MovePositionPoint(uv);
}

// The first direct child of that type is the hole's position; later points in the sketch are
// ignored. The handle is null when there is no sketch or no point.
ZOVI2DPoint_var ZOVPrtHoleExt::PositionPoint() {
  ZOVIDescendants_var children(GetSketch().get());
  ZOVListValZOVISpecObject_var points;
  if (children) children->GetDirectChildren("ZOVI2DPoint", points);
  // These lists count from 1, so points[1] is the first and may be read only after the size test.
  return ZOVI2DPoint_var(points.Size() > 0 ? points[1].get() : nullptr);
}

// Writes the 2D coordinates inside an open sketch edition with logging switched off. Logging comes
// back and the edition is closed on every way out, thrown errors included.
HRESULT ZOVPrtHoleExt::MovePositionPoint(const double iUV[2]) {
  ZOVISketch_var sketch(GetSketch().get());
  ZOVI2DPoint_var point = PositionPoint();
  if (!sketch || !point) return E_FAIL;
  // Closes what is still open when an error leaves.
  struct Bracket {
    ZOVISketch* sketch;
    bool edition = false;
    ~Bracket() {
      // Needs both tests: the flag says that this method opened the edition, IsEditionOpen that
      // nothing has closed it since.
      if (edition && sketch->IsEditionOpen()) sketch->CloseEdition(0, 0);
      ZOVIExecLogEnv::LogAuthorized();
    }
  } bracket{sketch.get()};
  ZOVIExecLogEnv::LogForbidden();
  sketch->OpenEdition(0);
  // Set after OpenEdition returns, so a throw from the opening itself does not lead to a close.
  bracket.edition = true;
  const HRESULT rc = point->SetPointData(iUV);
  sketch->Evaluate();
  sketch->CloseEdition(0, 0);
  // Cleared after the regular close, or the destructor would try to close a second time.
  bracket.edition = false;
  // Tested only now so that a refused point still leaves a closed and evaluated sketch; the origin
  // notification is then not sent.
  if (FAILED(rc)) return rc;
  ZOVPrtNotify<ZOVPrtModifyOriginNotification>(this);
  return S_OK;
}

// Stores a line or plane as the drilling direction; null removes it and returns the hole to its
// support's or sketch's normal.
HRESULT ZOVPrtHoleExt::SetDirection(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleDirection();
  ZOVMathVector direction;
  if (iElement) {
    if (!ElementDirection(iElement.get(), direction)) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    // Refuses a direction in the sketch plane; the sense stored drills into the material.
    if (ZOVIPrtHole_var priv{this}) priv->CheckDirectionWithSketch(direction, 1);
  }
  // A refused element leaves the old one in place, still a child.
  ZOVISpecObject_var old;
  GetDirection(old);
  ZOVIDescendants_var children(this);
  // Done after the checks. Passing the stored B-rep element again takes it out of the children
  // here and adds it back below.
  if (old && ZOVIMfBRep_var(old.get()) && children) children->RemoveChild(old.get());
  if (!iElement) {
    if (access->TestAttributeValue(key)) access->UnsetAttributeValue(key);
    // Back to the sense an unset attribute also stands for, drilling against the normal.
    WriteInteger(ZOVKeySetPym::GetKeyHoleRev(), 1);
  } else {
    access->SetSpecObject(key, iElement.get(), 0);
    // Other elements are referred to by the attribute alone and are not made children of the hole.
    if (ZOVIMfBRep_var(iElement.get()) && children) children->AddChild(iElement.get());
  }
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(this);
  return S_OK;
}

HRESULT ZOVPrtHoleExt::ReverseDirection() {
  // An unset sense counts as 1 and so turns to -1, which is why the test is for -1 and not for 1.
  // Two calls in a row end at 1 in that case.
  int rev = ReadInteger(ZOVKeySetPym::GetKeyHoleRev()) == -1 ? 1 : -1;
  HRESULT rc = WriteInteger(ZOVKeySetPym::GetKeyHoleRev(), rev);
  ZOVPrtNotify<ZOVPrtModifyRevNotification>(this);
  return rc;
}

// Sets the kind of end of the hole, codes 0 to 5. The up-to kinds with an element also store it,
// the others leave the stored element alone.
HRESULT ZOVPrtHoleExt::SetLimit(int iLimitType, const ZOVISpecObject_var& iElement) {
  if (!IsCode(iLimitType, 5)) return E_INVALIDARG;
  ZOVISpecObject_var limitObject;
  GetLimit(limitObject);
  ZOVIPrtLimit_var limit(limitObject.get());
  if (!limit) return E_FAIL;
  // Up to a plane: a plane the hole does not run along.
  if (iLimitType == ZOVPrtLimitUpToPlane) {
    ZOVPlane_var plane = ZOVPrtGetElementPlane(iElement.get());
    // An element that gives no plane is refused here, before the limit type is written, so the old
    // limit remains whole.
    if (!plane) ZOVThrow(new ZOVPrtInputError("PrtLimitInp1"));
    const ZOVMathPlane math = plane->GetMathPlane();
    ZOVIPrtHole_var(this)->CheckDirectionWithPlane(&math);
  }
  limit->SetLimitType(iLimitType);
  // A length limit keeps the element it may go back to.
  if (iLimitType == ZOVPrtLimitUpToPlane || iLimitType == ZOVPrtLimitUpToSurface) limit->SetLimitInit(iElement);
  // The depth check applies to limit type 0, the blind hole, whose depth is a value of its own. In
  // the other cases it is switched off.
  ActivateDepthCheck(iLimitType == 0 ? 1 : 0);
  return S_OK;
}

HRESULT ZOVPrtHoleExt::SetDiameter(double iDiameter) {
  return WriteStored(ZOVKeySetPym::GetKeyHoleDiameter(), ZOVKeySetPym::GetKeyHoleNewDiameter(), iDiameter);
}

// Succeeds whenever it returns; either object may be null, and callers test them one by one.
HRESULT ZOVPrtHoleExt::GetSupport(ZOVISpecObject_var& oSupport, ZOVISpecObject_var& oReferencePlane) {
  ZOVISpecAttrAccess_var access(this);
  oSupport = ObjectUnder(access, ZOVKeySetPym::GetKeyHoleSupport());
  oReferencePlane = ObjectUnder(access, ZOVKeySetPym::GetKeyHoleRefPlane());
  return S_OK;
}

// Replaces the support and the reference plane together: a null argument unsets its attribute and
// does not mean to keep the old value.
HRESULT ZOVPrtHoleExt::SetSupport(const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iReferencePlane) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(this))) {
    // With no configuration the level stays 0, which selects the older rule below. The
    // configuration comes with a reference and is released after the reading.
    level = config->GetModificationLevel(ModifHoleRelimit);
    config->Release();
  }
  // A B-rep support is the hole's own, unless (from level 4) another feature already holds it:
  // the hole is then one of its users through the attribute alone.
  ZOVIDescendants_var children(this);
  // Taken before the attribute changes. Setting the same support again neither removes nor adds a
  // child, so it cannot be listed twice.
  const bool kept = ObjectUnder(access, ZOVKeySetPym::GetKeyHoleSupport()).get() == iSupport.get();
  ReleaseBRepChild(access, children, ZOVKeySetPym::GetKeyHoleSupport(), iSupport.get());
  // At level 3 a B-rep support becomes a child whether or not it has a father; at level 4 one that
  // already has a father does not.
  if (!kept && iSupport && ZOVIMfBRep_var(iSupport.get()) && children && (level < 4 || !iSupport->GetFather()))
    children->AddChild(iSupport);
  const std::pair<ZOVISpecAttrKey*, const ZOVISpecObject_var*> held[] = {
      {ZOVKeySetPym::GetKeyHoleSupport(), &iSupport}, {ZOVKeySetPym::GetKeyHoleRefPlane(), &iReferencePlane}};
  for (const auto& h : held)
    if (*h.second)
      access->SetSpecObject(h.first, h.second->get(), 0);
    else
      access->UnsetAttributeValue(h.first);
  return S_OK;
}

// Has the adapter draw the profile, then marks the sketch with the type and limit type it was
// drawn for. RecordProfileReports later compares these marks with the current values to match old
// curves to new places.
HRESULT ZOVPrtHoleExt::GetProfile(ZOVISpecObject_var& ioProfile) {
  ZOVPrtHoleAdapterExt* adapter = GetAdapter();
  if (!adapter) return E_FAIL;
  adapter->BuildProfile(ioProfile);
  // The adapter's outcome is judged by the object alone, so a null profile is the sign of failure.
  if (!ioProfile) return E_FAIL;
  // The type and limit type the profile was drawn for.
  int type = 0;
  GetType(type);
  ZOVISpecObject_var limitObject;
  GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  const std::pair<ZOVUnicodeString, int> stamps[] = {{ZOVUnicodeString(strHole) + ZOVUnicodeString(strType), type},
                                                     {ZOVUnicodeString(strHoleLimitType), limit ? limit->GetLimitType() : 0}};
  ZOVISpecAttrAccess_var access(ioProfile.get());
  for (const auto& stamp : stamps) {
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(stamp.first.ConvertToChar()) : nullptr;
    // The first drawing finds no such attribute, adds it and has to ask for the key again; later
    // drawings overwrite the value in place.
    if (!key && access) {
      ioProfile->AddAttribute(stamp.first, tk_integer, sp_NEUTRAL);
      key = access->GetAttrKey(stamp.first.ConvertToChar());
    }
    if (key) access->SetInteger(key, stamp.second);
  }
  return S_OK;
}

namespace {

// The old curve -> slot pairs (curve from 1, slot from 0) of a profile sketch redrawn for type iType
// and limit type iLimit, drawn last for iOldType and iOldLimit; blind is limit type 0.
std::vector<std::pair<int, int>> ProfileSlots(int iCurves, int iOldType, int iOldLimit, int iType, int iLimit) {
  std::vector<std::pair<int, int>> slots;
  const bool oldBlind = iOldLimit == 0, blind = iLimit == 0;
  // Types within a family share their curve layout: 0 and 1 together, 3 alone, 2 and 4 together.
  // Codes above 4 fall in a group of their own.
  auto family = [](int t) { return t < 2 ? 0 : t == 3 ? 1 : t == 2 || t == 4 ? 2 : 3; };
  const bool sameType = iOldType == iType;
  if ((sameType || family(iOldType) == family(iType)) && oldBlind == blind) {
    // Same layout, so the curves match one to one: from type 0 to type 1 with five curves, curves
    // 1 to 5 go to slots 0 to 4.
    for (int k = 1; k <= iCurves; ++k) slots.emplace_back(k, k - 1);
  } else if (sameType && oldBlind) {
    // From blind to not blind the first curve has no successor. Curve 2 goes to slot 0, curve 3 to
    // slot 1 and so on.
    for (int k = 2; k <= iCurves; ++k) slots.emplace_back(k, k - 2);
  } else if (sameType) {
    // From not blind to blind slot 0 is a new place with no old curve. Curve 1 goes to slot 1,
    // curve 2 to slot 2.
    for (int k = 1; k <= iCurves; ++k) slots.emplace_back(k, k);
  } else if (iCurves > 0 && oldBlind == blind) {
    // The layouts differ too much for the rest: only the first curve is still matched.
    slots.emplace_back(1, 0);
  } else if (iCurves > 0) {
    // Type and blindness both changed, so the first curve's new place depends on the new type.
    // Turning to a blind type 2 puts it in slot 3; turning to a type 2 that is not blind puts it
    // in slot 2.
    int j = iType < 0 || iType > 4 ? 0 : iType < 2 ? 1 : iType == 3 ? 2 : 3;
    if (j && !blind) --j;
    slots.emplace_back(1, j);
  }
  return slots;
}

}  // namespace

void ZOVPrtHoleExt::RecordProfileReports(const ZOVListValZOVI2DWFGeometry_var& iCurves, std::vector<ZOVRawCollint>& oLists,
                                         std::vector<int>& oFlags) {
  // Clears the flags but not the lists. A list may be read only where its flag is 1, since the
  // others can hold what the caller had in them.
  std::fill(oFlags.begin(), oFlags.end(), 0);
  int type = 0;
  GetType(type);
  ZOVISpecObject_var limitObject;
  GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  const int limitType = limit ? limit->GetLimitType() : 0;
  // What the profile was drawn for, the current values when it was never stamped.
  ZOVISpecAttrAccess_var profile(ObjectUnder(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleProfile()).get());
  auto stamped = [&](const ZOVUnicodeString& iName, int iCurrent) {
    ZOVISpecAttrKey* key = profile ? profile->GetAttrKey(iName.ConvertToChar()) : nullptr;
    int value = iCurrent;
    // A missing or unset mark leaves the current value, so old and new compare equal and the
    // curves are matched one to one.
    if (key && profile->TestAttributeValue(key)) profile->GetIntegerValue(key, value);
    return value;
  };
  const int oldType = stamped(ZOVUnicodeString(strHole) + ZOVUnicodeString(strType), type);
  const int oldLimit = stamped(ZOVUnicodeString(strHoleLimitType), limitType);
  // Slots come from the number of curves and can pass the end of the vectors, above all when one
  // is added at the front. The shorter vector sets the bound.
  const size_t slotCount = std::min(oLists.size(), oFlags.size());
  for (const auto& slot : ProfileSlots(iCurves.Size(), oldType, oldLimit, type, limitType)) {
    if (slot.second < 0 || (size_t)slot.second >= slotCount) continue;
    ZOVI2DGeomReport_var report(iCurves[slot.first].get());
    ZOVRawCollint identifiers;
    // A curve without a report leaves its slot unflagged and the loop goes on with the next pair.
    if (!report || !report->HasReport() || FAILED(report->GetReport(identifiers))) continue;
    oLists[slot.second] = identifiers;
    oFlags[slot.second] = 1;
  }
}

void ZOVPrtHoleExt::DeleteProfileElements(const ZOVListValZOVI2DWFGeometry_var& iElements) {
  for (int i = 1; i <= iElements.Size(); ++i) {
    ZOVISpecObject_var element(iElements[i].get());
    // Entries that are no spec objects are skipped. The rest are removed by whoever holds them:
    // first a sketch that is the father, then the father's list of children, and an element with
    // neither removes itself.
    if (!element) continue;
    ZOVISpecObject_var father = element->GetFather();
    if (ZOVI2DWFFactory_var sketch = ZOVI2DWFFactory_var(father.get()))
      sketch->RemoveGeometry(ZOVBaseUnknown_var(element.get()));
    else if (ZOVIDescendants_var children = ZOVIDescendants_var(father.get()))
      children->RemoveChild(element.get());
    else if (LifeCycleObject_var life = LifeCycleObject_var(element.get()))
      life->remove();
  }
}

// Fails when no adapter exists for the current type; the two activations below follow the same
// rule.
HRESULT ZOVPrtHoleExt::CreateTypeChecks() {
  ZOVPrtHoleAdapterExt* adapter = GetAdapter();
  return adapter ? adapter->CreateChecks() : E_FAIL;
}
HRESULT ZOVPrtHoleExt::ActivateDepthCheck(int iOn) {
  ZOVPrtHoleAdapterExt* adapter = GetAdapter();
  return adapter ? adapter->ActivateDepthCheck(iOn) : E_FAIL;
}
HRESULT ZOVPrtHoleExt::ActivateDiameterCheck(int iOn) {
  ZOVPrtHoleAdapterExt* adapter = GetAdapter();
  return adapter ? adapter->ActivateDiameterCheck(iOn) : E_FAIL;
}

HRESULT ZOVPrtHoleExt::GetThreadDiameter(double& oDiameter) {
  // Cleared first, so a missing thread parameter reads as 0. ComputeThreadToolBody relies on it: a
  // thread diameter of 0 is not above the hole's, and no tool is made.
  oDiameter = 0.0;
  return ReadStored(ZOVKeySetPym::GetKeyHoleDiameterThread(), ZOVKeySetPym::GetKeyHoleNewDiameterThread(), oDiameter);
}
HRESULT ZOVPrtHoleExt::GetThreadDiameter(ZOVIVogParm_var& oDiameter) {
  oDiameter = ThreadParmByNames(strDiameterThread, strNewDiameterThread, ZOVKeySetPym::GetKeyHoleDiameterThread());
  return oDiameter ? S_OK : E_FAIL;
}
// The value is stored as given, with none of the rounding that SetThreadDepth applies.
HRESULT ZOVPrtHoleExt::SetThreadDiameter(double iDiameter) {
  return WriteStored(ZOVKeySetPym::GetKeyHoleDiameterThread(), ZOVKeySetPym::GetKeyHoleNewDiameterThread(), iDiameter);
}
HRESULT ZOVPrtHoleExt::GetThreadPitch(double& oPitch) {
  oPitch = 0.0;
  return ReadStored(ZOVKeySetPym::GetKeyHolePas(), ZOVKeySetPym::GetKeyHoleNewPas(), oPitch);
}
HRESULT ZOVPrtHoleExt::GetThreadPitch(ZOVIVogParm_var& oPitch) {
  oPitch = ThreadParmByNames(strPas, strNewPas, ZOVKeySetPym::GetKeyHolePas());
  return oPitch ? S_OK : E_FAIL;
}
HRESULT ZOVPrtHoleExt::SetThreadPitch(double iPitch) {
  return WriteStored(ZOVKeySetPym::GetKeyHolePas(), ZOVKeySetPym::GetKeyHoleNewPas(), iPitch);
}
int ZOVPrtHoleExt::GetThreadSide() { return ReadInteger(ZOVKeySetPym::GetKeyHoleSensThread()); }
HRESULT ZOVPrtHoleExt::SetThreadSide(int iSide) {
  if (!IsCode(iSide, 1)) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  // The key is looked up again by name on this object, and an absent attribute fails the call
  // before the results are rebuilt or anything is written.
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(ZOVKeySetPym::GetKeyHoleSensThread()->GetNameAsChar()) : nullptr;
  if (!key || !access->HasAttribute(key)) return E_FAIL;
  // The thread's technological results follow the side it turns.
  if (!Holds(access, key, iSide)) ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(this);
  HRESULT rc = access->SetInteger(key, iSide);
  ZOVPrtNotify<ZOVPrtModifyThreadSideNotification>(this);
  return rc;
}
HRESULT ZOVPrtHoleExt::GetThreadDepth(double& oDepth) {
  oDepth = 0.0;
  return ReadStored(ZOVKeySetPym::GetKeyHoleThreadDepth(), ZOVKeySetPym::GetKeyHoleNewThreadDepth(), oDepth);
}
HRESULT ZOVPrtHoleExt::GetThreadDepth(ZOVIVogParm_var& oDepth) {
  oDepth = ThreadParmByNames(strTHDepth, strNewTHDepth, ZOVKeySetPym::GetKeyHoleThreadDepth());
  return oDepth ? S_OK : E_FAIL;
}
HRESULT ZOVPrtHoleExt::SetThreadDepth(double iDepth) {
  // A depth a hair above a multiple of the length tolerance, or below one, is that multiple.
  const double tol = ZOVToleranceServices(this).GetToleranceForLengthes(2);
  // The margin follows the model's scale, so that it keeps its proportion to lengths in very large
  // or very small models.
  const double epsilon = ZOVExtremeScaleServices::ScaleTheValue(1e-7, this);
  double depth = iDepth;
  if (tol > 0.0) {
    // The nearest multiple: with a tolerance of 0.01, 10.007 goes up to 10.01, while 10.003 lies
    // well above its multiple 10.00 and is stored as it is.
    const double snapped = tol * std::floor(iDepth / tol + 0.5);
    if (iDepth - snapped < epsilon) depth = snapped;
  }
  return WriteStored(ZOVKeySetPym::GetKeyHoleThreadDepth(), ZOVKeySetPym::GetKeyHoleNewThreadDepth(), depth);
}
HRESULT ZOVPrtHoleExt::GetHoleContext(int& oContext) {
  // An unset context reads as 0. The value 5 matters to SetThreadType, which then redraws the
  // father.
  oContext = ReadInteger(ZOVKeySetPym::GetKeyHoleContext());
  return S_OK;
}
HRESULT ZOVPrtHoleExt::SetHoleContext(int iContext) { return WriteInteger(ZOVKeySetPym::GetKeyHoleContext(), iContext); }
HRESULT ZOVPrtHoleExt::GetThreadBottomLimit(ZOVISpecObject_var& oLimit) {
  oLimit = ObjectUnder(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleThdBottomLimit());
  return S_OK;
}
// Keeps attribute and child list in step: the old B-rep element leaves the children unless it is
// the one passed in, and null just clears the attribute.
HRESULT ZOVPrtHoleExt::SetThreadBottomLimit(const ZOVISpecObject_var& iLimit) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleThdBottomLimit();
  ZOVIDescendants_var children(this);
  ReleaseBRepChild(access, children, key, iLimit.get());
  if (!iLimit) {
    if (access->TestAttributeValue(key)) access->UnsetAttributeValue(key);
    return S_OK;
  }
  // Read after the release but before the write. An element that is already stored is still a
  // child and must not be added again.
  const bool held = ObjectUnder(access, key).get() == iLimit.get();
  access->SetSpecObject(key, iLimit.get(), 0);
  if (!held && ZOVIMfBRep_var(iLimit.get()) && children) children->AddChild(iLimit);
  return S_OK;
}
HRESULT ZOVPrtHoleExt::GetThreadBottomType(int& oType) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleThdBottomType();
  oType = 0;
  // S_FALSE with a type of 0 lets the caller tell a hole that was never given a type from one that
  // stores 0.
  if (!access->HasAttribute(key) || !access->TestAttributeValue(key)) return S_FALSE;
  access->GetIntegerValue(key, oType);
  return S_OK;
}
HRESULT ZOVPrtHoleExt::SetThreadBottomType(int iType) {
  if (!IsCode(iType, 2)) return E_FAIL;
  WriteInteger(ZOVKeySetPym::GetKeyHoleThdBottomType(), iType);
  // Only type 2 works with a limiting element; types 0 and 1 drop one left from before.
  if (iType < 2) SetThreadBottomLimit(NULL_var);
  // A thread ending at its bottom takes its depth from it: the user reads it only.
  if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(this))
    access->SetAttributeFlag(ZOVKeySetPym::GetKeyHoleThreadDepth(), iType == 0 ? 1 : 0);
  // The restriction is set twice, on the hole's attribute and on the parameter itself, because the
  // parameter may be reached without passing through the hole.
  ZOVIVogParm_var depth;
  GetThreadDepth(depth);
  if (depth) depth->SetAccessLevel(iType == 0 ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Type interfaces: the type adapter's

#define ZOV_HOLE_FORWARD(ret, name, params, args) ZOVForwardTo(ZOVPrtHoleExt, GetAdapter, ret, name, params, args)
// Expands the operation lists into methods of this class that hand their arguments to GetAdapter's
// object. The interface lists thus decide which methods exist, and no type-specific code is needed
// here.
ZOVITaperedHole_OPS(ZOV_HOLE_FORWARD)
ZOVICounterBoredHole_OPS(ZOV_HOLE_FORWARD)
ZOVICounterSunkHole_OPS(ZOV_HOLE_FORWARD)
ZOVICounterDrilledHole_OPS(ZOV_HOLE_FORWARD)
ZOVIPrtCDSHoleManagement_OPS(ZOV_HOLE_FORWARD)
#undef ZOV_HOLE_FORWARD

HRESULT ZOVPrtHoleExt::GetHoleParameters(ZOVIHole_PARMS(ZOVIVogParm_var), ZOVIVogParm_var& oSinkDiameter,
                                         ZOVIVogParm_var& oThreadDepth) {
  // The type read here also steers the switch below, so oType is a result and not a request.
  GetType(oType);
  GetBottomType(oBottomType);
  GetThreadType(oThreadType);
  GetAnchorType(oAnchorType);
  GetDiameter(oDiameter);
  ZOVISpecObject_var limitObject;
  GetLimit(limitObject);
  if (ZOVIHoleLimit_var limit = ZOVIHoleLimit_var(limitObject.get())) {
    limit->GetLengthParm(oLimitLength);
    limit->GetBottomAngleParm(oBottomAngle);
  }
  // Parameters that do not belong to the type are not written: a type 2 hole gives a second
  // diameter and depth but leaves oAngle and oSinkDiameter as they were passed in.
  switch (oType) {
    case 1:
      GetTaperedAngle(oAngle);
      break;
    case 2:
      GetCounterBoredDiameter(oSecondaryDiameter);
      GetCounterBoredDepth(oSecondaryDepth);
      break;
    case 3:
      GetCounterSunkAngle(oAngle);
      GetCounterSunkDepth(oSecondaryDepth);
      break;
    case 4:
      GetCounterDrilledDiameter(oSecondaryDiameter);
      GetCounterDrilledAngle(oAngle);
      GetCounterDrilledDepth(oSecondaryDepth);
      GetCounterDrilledSinkDiameter(oSinkDiameter);
      break;
    default:
      break;
  }
  // The result speaks for the thread depth alone. The other parameters must be tested one by one,
  // since a missing one is not reported.
  return GetThreadDepth(oThreadDepth);
}

HRESULT ZOVPrtHoleExt::GetHoleParameters(ZOVIHole_PARMS(ZOVIVogParm_var), ZOVIVogParm_var& oThreadDepth) {
  ZOVIVogParm_var sink;
  // The shorter form for callers with no use for the sink diameter; that parameter is fetched and
  // dropped.
  return GetHoleParameters(ZOVIHole_ARGS, sink, oThreadDepth);
}

HRESULT ZOVPrtHoleExt::GetHoleValues(ZOVIHole_PARMS(double), double& oSinkDiameter, double& oThreadDepth) {
  ZOVIVogParm_var diameter, length, bottomAngle, secondaryDiameter, secondaryDepth, angle, sink, threadDepth;
  // The same query as for parameters, with values read from what it returns. Handles that stay
  // null leave the matching output untouched, so callers should preset their variables.
  const HRESULT rc = GetHoleParameters(oType, oBottomType, oThreadType, oAnchorType, diameter, length, bottomAngle,
                                       secondaryDiameter, secondaryDepth, angle, sink, threadDepth);
  // The stored angles are in degrees and go out in radians: 120 becomes about 2.094. Lengths are
  // passed on unchanged.
  const double toRadians = std::acos(-1.0) / 180.0;
  const std::pair<const ZOVIVogParm_var*, double*> values[] = {
      {&diameter, &oDiameter},   {&length, &oLimitLength},        {&secondaryDiameter, &oSecondaryDiameter},
      {&secondaryDepth, &oSecondaryDepth}, {&sink, &oSinkDiameter}, {&threadDepth, &oThreadDepth}};
  for (const auto& v : values)
    if (*v.first) *v.second = ZOVPrtHoleStored(*v.first);
  if (bottomAngle) oBottomAngle = ZOVPrtHoleStored(bottomAngle) * toRadians;
  if (angle) oAngle = ZOVPrtHoleStored(angle) * toRadians;
  return rc;
}

HRESULT ZOVPrtHoleExt::GetHoleValues(ZOVIHole_PARMS(double), double& oThreadDepth) {
  double sink = 0.0;
  return GetHoleValues(ZOVIHole_ARGS, sink, oThreadDepth);
}

int ZOVPrtHoleExt::ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }

// ---------------------------------------------------------------------------------------------
// Services of the builder and the adapters

ZOVPrtHoleAdapterExt* ZOVPrtHoleExt::GetAdapter() {
  int type = 0;
  GetType(type);
  // The cached adapter serves as long as its type is the stored one. It is owned here and deleted
  // on a change of type, so the pointer must not be kept across a call that may change it.
  if (_adapter && _adapter->GetHoleType() == type) return _adapter.get();
  _adapter.reset(ZOVPrtCreateHoleAdapter(type, this));
  return _adapter.get();
}

int ZOVPrtHoleExt::GetEndLimitType() {
  ZOVIPrtSimpleLimit_var top(ObjectUnder(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleEndLimit()).get());
  // 0 is a real limit type, so a hole without an end limit is told by -1.
  return top ? top->GetLimitType() : -1;
}

// Finds where the hole's axis meets a surface in front of the drilling point. oPoint and oSide
// count only with S_OK. Errors of the intersection are absorbed, but reading origin and direction
// stands outside the guard and may still throw.
HRESULT ZOVPrtHoleExt::IntersectAxis(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis,
                                     ZOVSurface* iSurface, ZOVMathPoint& oPoint, int& oSide) {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  if (!iFactory || !iAxis || !iSurface || !ZOVINewHole_var(this) || FAILED(GetOriginAndDirection(origin, direction)))
    return E_FAIL;
  direction.Normalize();
  const double tauR = ZOVToleranceServices(this).GetToleranceForRadAngles(1);
  // The cosine of just under 90 degrees, a small positive number. A point counts as ahead when its
  // direction makes a smaller angle than that with the drilling direction, so points beside or
  // behind the origin drop out.
  const double ahead = std::cos(std::acos(-1.0) / 2.0 - tauR);
  HRESULT rc = E_FAIL;
  ZOVTry {
    std::unique_ptr<ZOVIntersectionCrvSur> op(ZOVCreateIntersection(iFactory, iConfig, iAxis, iSurface));
    if (op) {
      op->Run();
      // The first point ahead of the origin, the others left.
      for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
        ZOVPoint* point = op->GetPoint(i);
        if (!point) continue;
        ZOVMathVector v = point->GetMathPoint() - origin;
        if (v.Normalize() != 0) v = ZOVMathVector(1.0, 0.0, 0.0);
        // The first match in the operator's order is taken; distances are not compared.
        const bool taken = rc != S_OK && direction * v - ahead > 0.0;
        if (taken) {
          oPoint = point->GetMathPoint();
          oSide = op->GetSide(i);
          rc = S_OK;
        }
        // Points handed out by the operator stay in the container until removed, so those not
        // taken are removed too. The coordinates were copied before.
        iFactory->Remove(point, 1);
      }
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    rc = E_FAIL;
  }
  ZOVEndTry;
  return rc;
}

// Gives the faces that limit the hole, merged where possible. ioHeld keeps references to them and
// ioMade lists the bodies created on the way: the caller has to clear the first before removing
// the second, and do both when the faces are no longer needed.
void ZOVPrtHoleExt::GetLimitingFaces(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory,
                                     ZOVSoftwareConfiguration* iConfig, ZOVListPtrZOVFace& oFaces,
                                     std::vector<ZOVCell_var>& ioHeld, std::vector<ZOVBody*>& ioMade) {
  oFaces.RemoveAll();
  if (!iElement) return;
  ZOVTry {
    ZOVListPtrZOVFace found;
    ZOVBody* body = nullptr;
    if (ZOVIMfRsur_var rsur{iElement.get()}) {
      rsur->GetFaces(ZOVISpecObject_var(), found);
    } else if (ZOVIMfFsur_var fsur{iElement.get()}) {
      fsur->GetFaces(ZOVISpecObject_var(), found);
    } else if (ZOVIMfBiDimResult_var(iElement.get())) {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iElement.get(), "ZOVBody"));
      // Only the first body of a surface result is considered; without one no face is found.
      body = bodies && bodies->Size() > 0 ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
      for (int i = 1; body && i <= body->GetNbCells(2); ++i) {
        ZOVFace* face = dynamic_cast<ZOVFace*>(body->GetCell(2, i));
        // Faces read from a body come without a reference, those of the two branches above with
        // one. Adding it here lets the loop below release them all alike.
        if (face) face->AddRef();
        found.Append(face);
      }
    }
    // Face references hand out one reference a face: the held list releases it.
    for (ZOVFace* f : found) {
      if (!f) continue;
      ioHeld.push_back(ZOVCell_var(f));
      // Safe for the face's life because the handle stored just before has its own reference; the
      // order of the two lines matters.
      f->Release();
    }
    if (found.Size() == 1) {
      oFaces.Append(found[1]);
    } else if (found.Size() > 1) {
      // Several faces merged where they can be: the faces of their simplified body (a skin of them
      // alone: the simplified solid would bring all its other faces along).
      ZOVListPtrZOVCell cells;
      for (ZOVFace* f : found) cells.Append(f);
      ZOVTopData data(iConfig, nullptr);
      ZOVBody* skinBody = nullptr;
      // Faces that came as references have no body of their own to simplify, so they are first
      // joined in a skin.
      if (!body) {
        std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(iFactory, &data, cells));
        if (skin) {
          skin->Run();
          skinBody = skin->GetResult();
        }
        if (skinBody) ioMade.push_back(skinBody);
        ZOVListPtrZOVCell own;
        for (int i = 1; skinBody && i <= skinBody->GetNbCells(2); ++i) own.Append(skinBody->GetCell(2, i));
        // The simplification works on cells of the body it is given, so the list must name the
        // skin's faces and no longer the original ones.
        cells = own;
      }
      ZOVBody* merged = body ? body : skinBody;
      std::unique_ptr<ZOVTopSimplify> simplify(merged ? ZOVCreateTopSimplify(iFactory, &data, merged, cells) : nullptr);
      ZOVBody* simplified = nullptr;
      if (simplify) {
        simplify->Run();
        simplified = simplify->GetResult();
      }
      if (simplified) ioMade.push_back(simplified);
      for (int i = 1; simplified && i <= simplified->GetNbCells(2); ++i) {
        ZOVFace* face = dynamic_cast<ZOVFace*>(simplified->GetCell(2, i));
        if (!face) continue;
        ioHeld.push_back(ZOVCell_var(face));
        oFaces.Append(face);
      }
      // With no simplified body the original faces are used unmerged, so a failed merge does not
      // lose the limit.
      if (!simplified)
        for (ZOVFace* f : found) oFaces.Append(f);
    }
  }
  // An error leaves the faces gathered so far, possibly none. Bodies already listed in ioMade are
  // still the caller's to remove.
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
}

// Computes how deep the hole goes when it ends at a plane or a surface; other limit types fail at
// once. oDepth is written on success alone. The method used depends on the limit, on the bottom
// and on the modification level stored with the part.
HRESULT ZOVPrtHoleExt::ComputeUpToDepth(int iLimitType, int iBottomType, double& oDepth) {
  if (iLimitType != ZOVPrtLimitUpToPlane && iLimitType != ZOVPrtLimitUpToSurface) return E_FAIL;
  ZOVISpecObject_var limitObject;
  GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  if (!limit) return E_FAIL;
  ZOVMathPoint origin;
  ZOVMathVector direction;
  if (FAILED(GetOriginAndDirection(origin, direction))) return E_FAIL;
  ZOVISpecObject_var spec(this);
  ZOVIPrtContainer_var part(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVGeoFactory* factory = part ? dynamic_cast<ZOVGeoFactory*>(part->GetGeometricContainer().get()) : nullptr;
  if (!factory) return E_FAIL;
  ZOVISpecObject_var element = limit->GetLimitInit();
  const double tol = ZOVToleranceServices(this).GetToleranceForLengthes(2);
  double diameter = 0.0, theta = 120.0;
  GetDiameter(diameter);
  // Set again because a call that does not return S_OK may have written something else into theta.
  if (limit->GetBottomAngle(theta) != S_OK) theta = 120.0;
  const double offset = limit->GetOffset();
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(this)));
  const int level = config ? config->GetModificationLevel(ModifHoleRelimit) : 0;
  // Shared by the intersections below and removed near the end, after the last of them.
  ZOVLine* axis = factory->CreateLine(origin, ZOVMathDirection(direction));
  // The planar case: the axis meets the plane, moved by the length tolerance below level 106
  // (toward the origin's side), at dist; the tilt or the bottom's cone takes its part.
  auto planar = [&](ZOVPlane* iPlane, double& oD) {
    ZOVMathPoint hit;
    int side = 0;
    // The first hit serves to learn the side, which decides the sign of the shift; the distance
    // comes from the second.
    if (FAILED(IntersectAxis(factory, config, axis, iPlane, hit, side))) return false;
    ZOVMathVector n(iPlane->GetNormal());
    // From level 106 the shift is 0 and the second hit falls on the first.
    const double shift = (level < 106 ? tol : 0.0) * (side == 1 ? -1.0 : 1.0);
    ZOVPlane* moved = factory->CreatePlane(iPlane->GetOrigin() + shift * n, n);
    const bool met = SUCCEEDED(IntersectAxis(factory, config, axis, moved, hit, side));
    factory->Remove(moved, 1);
    if (!met) return false;
    // An example with the plane 20 away and square to the axis, a V bottom of 120 degrees,
    // diameter 10 and no offset: the cone takes 2.887, which leaves a depth of 17.113.
    oD = origin.DistanceTo(hit) - UpToBottomCorrection(iPlane, direction, iBottomType, theta, diameter) + offset;
    return true;
  };
  double d = 0.0;
  bool found = false;
  if (iLimitType == ZOVPrtLimitUpToPlane) {
    ZOVPlane_var plane = ZOVPrtGetElementPlane(element.get());
    if (plane) {
      // A working copy in the hole's own container, removed right after its use; the element's
      // plane is not touched.
      ZOVPlane* surface = factory->CreatePlane(plane->GetOrigin(), ZOVMathVector(plane->GetNormal()));
      found = planar(surface, d);
      factory->Remove(surface, 1);
    }
  } else if (element) {
    std::vector<ZOVCell_var> held;
    std::vector<ZOVBody*> made;
    ZOVListPtrZOVFace faces;
    GetLimitingFaces(element, factory, config, faces, held, made);
    ZOVListValZOVBaseUnknown_var faceList;
    for (ZOVFace* f : faces) faceList.Append(ZOVBaseUnknown_var(f));
    // Levels 6 to 100 and from 106 on use the extremum, which measures the faces without the
    // tolerance shift.
    const bool extremum = (level >= 6 && level <= 100) || level >= 106;
    // The ranges differ on purpose of version: at levels 102 to 105 several faces are treated
    // together but not by the extremum, and at 101 neither applies.
    const bool merged = ((level >= 6 && level <= 100) || level >= 102) && faces.Size() > 1;
    // The extremum gives the nearest material for a flat bottom only. When it finds nothing, d is
    // still 0 and the search face by face takes over.
    if (extremum && iBottomType == 0 && faces.Size() > 0 &&
        SUCCEEDED(ComputeUpToDepthByExtremum(factory, config, axis, faceList, diameter, offset, d))) {
      found = true;
    } else {
      // Face by face, the least depth: a plane by the planar case (unless the faces are treated
      // together), another face where the part of it moved by the length tolerance (or of the merged
      // faces thickened by it) inside the drill's thin cylinder comes nearest, less a V bottom's cone.
      ZOVBody* cylinder = nullptr;
      ZOVBody* thick = nullptr;
      // Tells a thickening that failed from one not tried yet, since both leave thick null;
      // without it the failed operation would run again for each face.
      bool thickTried = false;
      for (ZOVFace* face : faces) {
        double fd = 0.0;
        bool ok = false;
        std::vector<ZOVGeometry*> temporary;
        ZOVTry {
          ZOVSurface* surface = face->GetSurface();
          ZOVPlane* plane = dynamic_cast<ZOVPlane*>(surface);
          if (plane && !merged) {
            ok = planar(plane, fd);
          } else if (surface) {
            // Built at the first face that needs it and then shared, so a limit made of planes
            // alone never pays for it.
            if (!cylinder) cylinder = CreateThinCylinder(factory, diameter);
            // The merged faces thickened once; where the modeller cannot thicken them, each face
            // is moved by the tolerance on its own.
            if (merged && !thickTried) thick = ThickenMergedFaces(factory, faces, tol), thickTried = true;
            ZOVBody* element = thick;
            if (!element) {
              ZOVMathPoint hit;
              int side = 0;
              // The result is not tested: an axis that misses the surface, say through a gap
              // beside it, leaves side at 0 and the cylinder can still meet the moved face.
              IntersectAxis(factory, config, axis, surface, hit, side);
              ZOVSurface* moved = factory->CreateOffsetSurface(surface, side == 1 ? -tol : tol);
              if (moved) {
                temporary.push_back(moved);
                ZOVSurLimits limits;
                moved->GetLimits(limits);
                std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(factory, nullptr, moved, limits));
                if (skin) skin->Run(), element = skin->GetResult();
                if (element) temporary.push_back(element);
              }
            }
            double distance = 0.0;
            // A face that does not reach into the cylinder leaves ok false and takes no part in
            // the least depth.
            if (cylinder && element && ReachInsideCylinder(factory, config, axis, element, cylinder, distance)) {
              fd = distance - UpToBottomCorrection(nullptr, direction, iBottomType, theta, diameter) + offset;
              ok = true;
            }
            // A V bottom's cone may touch the face before its tip: the face moved toward the origin
            // by the cone's slant reach is met by the axis where the cone's side first touches.
            if (ok && iBottomType == 1) fd = std::max(fd, UpToConeDepth(factory, config, axis, surface, diameter, theta, offset, fd));
          }
        }
        ZOVCatch(ZOVError, e) {
          e->Flush();
          ok = false;
        }
        ZOVEndTry;
        // Stands after the catch so that the moved surface and its skin go even when an operation
        // failed halfway.
        for (ZOVGeometry* g : temporary) factory->Remove(g, 1);
        // Faces at 12 and at 9 give 9: the nearest one stops the drill. Depths of 0 or less are
        // left out, as they would win the comparison.
        if (ok && fd > 0.0 && (!found || fd < d)) {
          d = fd;
          found = true;
        }
      }
      if (thick) factory->Remove(thick, 1);
      if (cylinder) factory->Remove(cylinder, 1);
    }
    // The handles on the faces go first, so that none is left on a face of a body removed in the
    // next line.
    held.clear();
    for (ZOVBody* body : made) factory->Remove(body, 1);
  }
  factory->Remove(axis, 1);
  // A depth no greater than the length tolerance counts as no depth.
  if (!found || d - tol <= 0.0) return E_FAIL;
  oDepth = d;
  return S_OK;
}

// Takes the nearest point of the faces within the drill's cylinder, with no cone and no tilt to
// subtract since it serves flat bottoms. ioDepth must come in as 0, which stands for no depth yet.
HRESULT ZOVPrtHoleExt::ComputeUpToDepthByExtremum(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                                  ZOVLine* iAxis, const ZOVListValZOVBaseUnknown_var& iFaces,
                                                  double iDiameter, double iOffset, double& ioDepth) {
  ZOVBody* cylinder = nullptr;
  ZOVTry { cylinder = CreateThinCylinder(iFactory, iDiameter); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // An error while building the cylinder was absorbed above and shows here as null; the caller
  // then goes face by face.
  if (!cylinder) return E_FAIL;
  bool found = false;
  for (int i = 1; i <= iFaces.Size(); ++i) {
    ZOVCell* face = dynamic_cast<ZOVFace*>(iFaces[i].get());
    if (!face) continue;
    ZOVBody* shell = nullptr;
    ZOVTry {
      // The face alone in a body of its own.
      ZOVListPtrZOVCell cells;
      cells.Append(face);
      std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(iFactory, nullptr, cells));
      if (skin) skin->Run(), shell = skin->GetResult();
      double distance = 0.0;
      if (shell && ReachInsideCylinder(iFactory, iConfig, iAxis, shell, cylinder, distance)) {
        // A face's depth replaces the one found unless that is non-zero and smaller.
        const double d = distance + iOffset;
        // Depths of 15, 12 and 20 in turn leave 15, then 12, then 12.
        if (!(ioDepth != 0.0 && ioDepth < d)) ioDepth = d;
        found = true;
      }
    }
    // A face that fails is passed over and the others still count.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (shell) iFactory->Remove(shell, 1);
  }
  iFactory->Remove(cylinder, 1);
  return found ? S_OK : E_FAIL;
}

// Builds an open tube of the hole's diameter around its axis. The caller owns the body and must
// remove it. Missing data gives null, while errors of the modeller are passed on after the helpers
// were removed.
ZOVBody* ZOVPrtHoleExt::CreateThinCylinder(ZOVGeoFactory* iFactory, double iDiameter) {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  if (!iFactory || !(iDiameter > 0.0) || FAILED(GetOriginAndDirection(origin, direction))) return nullptr;
  direction.Normalize();
  // A line at the radius in the plane of U and A, turned about A (U, V the plane normal to A).
  const ZOVMathPlane across(origin, direction);
  const ZOVMathVector u(across.GetFirstDirection()), v(across.GetSecondDirection());
  // A length beyond the model's extent, used both ways, so the tube cuts through whatever part of
  // a face lies around the axis.
  const double r = iFactory->GetLengthBeyondExtent();
  // For a diameter of 10 the line runs parallel to the axis at a distance of 5.
  const ZOVMathPoint rim = origin + (iDiameter / 2.0) * u;
  ZOVLine* line = iFactory->CreateLine(rim - r * direction, rim + r * direction);
  ZOVSurface* surface = nullptr;
  ZOVBody* skin = nullptr;
  try {
    // A full turn given in radians.
    surface = iFactory->CreateRevolutionSurface(line, ZOVMathAxis(origin, u, v, direction), 0.0, 2.0 * std::acos(-1.0));
    if (surface) {
      ZOVSurLimits limits;
      surface->GetLimits(limits);
      std::unique_ptr<ZOVTopSurfaceSkin> op(ZOVCreateTopSkin(iFactory, nullptr, surface, limits));
      if (op) op->Run(), skin = op->GetResult();
    }
  } catch (...) {
    // The line and the surface are helpers in the container and would stay there if the error left
    // without this.
    if (surface) iFactory->Remove(surface, 1);
    iFactory->Remove(line, 1);
    throw;
  }
  if (surface) iFactory->Remove(surface, 1);
  iFactory->Remove(line, 1);
  return skin;
}

// Cuts the shell with the cylinder and measures along the axis to the nearest point of what is
// left. False means that nothing lies inside or that it is not ahead of the origin; oDistance is
// then unchanged.
bool ZOVPrtHoleExt::ReachInsideCylinder(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis,
                                        ZOVBody* iShell, ZOVBody* iCylinder, double& oDistance) {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  if (!iFactory || !iAxis || !iShell || !iCylinder || FAILED(GetOriginAndDirection(origin, direction))) return false;
  direction.Normalize();
  // The same threshold as in IntersectAxis, so both agree on what lies in front of the hole.
  const double ahead = std::cos(std::acos(-1.0) / 2.0 - ZOVToleranceServices(this).GetToleranceForRadAngles(1));
  // Collects the geometry created below, so that one loop can remove it on the normal way and on
  // an error.
  std::vector<ZOVGeometry*> made;
  bool found = false;
  try {
    // The cylinder's normal points to the axis: selection 1 keeps what lies inside it.
    std::unique_ptr<ZOVTopSplitShell> split(ZOVCreateTopSplitShell(iFactory, nullptr, iShell, iCylinder, 1, 0));
    ZOVBody* inside = nullptr;
    if (split) split->Run(), inside = split->GetResult();
    if (inside) made.push_back(inside);
    std::unique_ptr<ZOVDirBodyExtremumCoord> extremum(
        inside ? ZOVCreateDirBodyExtremumCoord(iFactory, nullptr, inside, direction, origin, ZOVMin) : nullptr);
    if (extremum) {
      extremum->Run();
      if (extremum->GetResult()) made.push_back(extremum->GetResult());
      // The nearest point may lie off the axis. Its projection turns it into a depth: a point 12
      // ahead and 4 to the side gives 12 and not the 12.65 of the straight distance.
      ZOVPoint* point = iFactory->CreateCartesianPoint(extremum->GetExtremumPoint());
      made.push_back(point);
      std::unique_ptr<ZOVProjectionPtCrv> projection(ZOVCreateProjection(iFactory, iConfig, point, iAxis));
      if (projection) {
        projection->Run();
        for (int i = 1; i <= projection->GetNumberOfPoints(); ++i) made.push_back(projection->GetPoint(i));
        if (projection->GetNumberOfPoints() > 0 && projection->GetPoint(1)) {
          const ZOVMathPoint foot = projection->GetPoint(1)->GetMathPoint();
          ZOVMathVector v = foot - origin;
          if (v.Normalize() != 0) v = ZOVMathVector(1.0, 0.0, 0.0);
          // The foot must lie ahead of the origin; material behind the start of the hole does not
          // limit it.
          if (direction * v - ahead > 0.0) oDistance = origin.DistanceTo(foot), found = true;
        }
      }
    }
  } catch (...) {
    // Cleans up and lets the error go on, as the callers guard each face by themselves.
    for (ZOVGeometry* g : made) iFactory->Remove(g, 1);
    throw;
  }
  for (ZOVGeometry* g : made) iFactory->Remove(g, 1);
  return found;
}

// Joins the faces in a skin and gives it the tolerance as thickness on both offsets. The caller
// removes the body returned.
ZOVBody* ZOVPrtHoleExt::ThickenMergedFaces(ZOVGeoFactory* iFactory, const ZOVListPtrZOVFace& iFaces, double iTolerance) {
  ZOVListPtrZOVCell cells;
  for (ZOVFace* f : iFaces) cells.Append(f);
  ZOVBody *skin = nullptr, *thick = nullptr;
  ZOVTry {
    std::unique_ptr<ZOVTopSkin> skinOp(ZOVCreateTopSkin(iFactory, nullptr, cells));
    if (skinOp) skinOp->Run(), skin = skinOp->GetResult();
    std::unique_ptr<ZOVThickPlus> op(skin ? ZOVCreateThickPlus(iFactory, nullptr, skin, iTolerance, iTolerance) : nullptr);
    if (op) {
      op->SetFreezeMode(1);
      op->SetSharpBorderMode(1);
      op->SetMixedOffset(1, 0);
      op->Run();
      thick = op->GetResult();
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    // Null makes the caller move the faces one by one instead, so a failure here costs the shared
    // body and not the depth.
    thick = nullptr;
  }
  ZOVEndTry;
  // The skin is a step on the way and is removed whether the thickening worked or not.
  if (skin) iFactory->Remove(skin, 1);
  return thick;
}

// Depth at which the side of a V bottom's cone touches the surface. Whatever cannot be computed
// returns iRimDepth, so the caller's maximum keeps the depth it already had.
double ZOVPrtHoleExt::UpToConeDepth(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis,
                                    ZOVSurface* iSurface, double iDiameter, double iTheta, double iOffset,
                                    double iRimDepth) {
  const double k = std::acos(-1.0) / 180.0;
  const double sine = std::sin(iTheta * k), half = std::tan(iTheta * k / 2.0);
  // At 180 degrees the sine vanishes, at 0 the tangent too; both would be divided by below.
  if (std::fabs(sine) < 1.0e-12 || std::fabs(half) < 1.0e-12) return iRimDepth;
  ZOVMathPoint origin, hit;
  int side = 0;
  if (FAILED(IntersectAxis(iFactory, iConfig, iAxis, iSurface, hit, side))) return iRimDepth;
  // The length from the drill's rim to the axis at right angles to the cone's side. For a diameter
  // of 10 and 120 degrees it is 5.774.
  const double slant = iDiameter / (2.0 * sine);
  // Side 1: the surface's normal faces the origin.
  ZOVSurface* moved = iFactory->CreateOffsetSurface(iSurface, side == 1 ? slant : -slant);
  if (!moved) return iRimDepth;
  double depth = iRimDepth;
  ZOVMathVector direction;
  // With the surface 20 away and square to the axis, the moved one is met at 14.226. Adding 5.774
  // and taking off the cone's height of 2.887 gives 17.113, the same as the planar case.
  if (SUCCEEDED(IntersectAxis(iFactory, iConfig, iAxis, moved, hit, side)) &&
      SUCCEEDED(GetOriginAndDirection(origin, direction)))
    depth = std::fabs(slant) + origin.DistanceTo(hit) - std::fabs(iDiameter / (2.0 * half)) + iOffset;
  iFactory->Remove(moved, 1);
  return depth;
}

// Length to take off the distance measured along the axis, because the bottom's edge or its cone
// meets the limit at another depth than the axis does. It is 0 or more, and iPlane may be null for
// a limit that is no plane.
double ZOVPrtHoleExt::UpToBottomCorrection(const ZOVPlane* iPlane, const ZOVMathVector& iDirection, int iBottomType,
                                           double iTheta, double iDiameter) {
  const double k = std::acos(-1.0) / 180.0, tau = ZOVToleranceServices(this).GetToleranceForDegAngles(1);
  // A bottom without a V counts as a cone opened to 180 degrees, so one formula serves both.
  const double alpha = iBottomType == 1 ? iTheta : 180.0;
  // A limit that is no plane: the cone's tip of a V bottom reaches it.
  if (!iPlane) return iBottomType == 1 ? std::tan((90.0 - alpha / 2.0) * k) * iDiameter / 2.0 : 0.0;
  // The angle between the axis and the plane's normal, folded into [0, 90]: the tilt of the plane
  // or the cone of the bottom, whichever reaches the plane first, stops the hole.
  const ZOVMathVector n(iPlane->GetNormal());
  const double norms = iDirection.Norm() * n.Norm();
  // Rounding can push the quotient just past 1, where acos has no value, hence the clamp. A vector
  // of length 0 is treated as square to the plane.
  const double cosine = norms > 0.0 ? std::max(-1.0, std::min(1.0, (iDirection * n) / norms)) : 1.0;
  double a = std::fabs(std::acos(cosine) / k);
  // The normal may point either way: 150 degrees means the same tilt as 30.
  if (a - 90.0 > tau) a = 180.0 - a;
  // Diameter 10 and a V of 120 degrees: a plane tilted by 10 lets the cone decide, tan 30 times 5
  // or 2.887; one tilted by 45 decides itself, tan 45 times 5 or 5. A flat bottom takes the tilt,
  // which is 0 for a square plane.
  const double h = (90.0 - a) - alpha / 2.0 <= tau ? std::tan(a * k) * iDiameter / 2.0
                                                   : std::tan((90.0 - alpha / 2.0) * k) * iDiameter / 2.0;
  // An angle within the tolerance above 90 is not folded and has a negative tangent.
  return std::fabs(h);
}

// Makes the ring of material between hole and thread. oFactory is handed out so that the caller
// can remove the body from the container it was made in.
ZOVBody* ZOVPrtHoleExt::ComputeThreadToolBody(ZOVGeoFactory*& oFactory) {
  oFactory = nullptr;
  int threaded = 0;
  GetThreadType(threaded);
  double diameter = 0.0, thread = 0.0, depth = 0.0;
  GetDiameter(diameter);
  GetThreadDiameter(thread);
  GetThreadDepth(depth);
  ZOVMathPoint origin;
  ZOVMathVector direction;
  // Without a thread, with a thread no wider than the hole or without depth there is no ring, and
  // both results are null.
  if (!threaded || thread <= diameter || depth <= 0.0 || FAILED(GetOriginAndDirection(origin, direction))) return nullptr;
  const double r[2] = {diameter / 2.0, thread / 2.0};
  // For a hole of 8.5, a thread of 10 and a depth of 20 the section is a rectangle from radius
  // 4.25 to 5 and from 0 to 20 along the axis.
  return RevolveSection({{r[0], 0.0}, {r[1], 0.0}, {r[1], depth}, {r[0], depth}}, 0.0, oFactory);
}

// Turns a closed section about the hole's axis. The points are pairs of radius and height along
// the drilling direction, listed in order without repeating the first; iShift moves the whole
// section along the axis.
ZOVBody* ZOVPrtHoleExt::RevolveSection(const std::vector<std::pair<double, double>>& iPoints, double iShift,
                                        ZOVGeoFactory*& oFactory) {
  oFactory = nullptr;
  ZOVMathPoint origin;
  ZOVMathVector direction;
  if (iPoints.size() < 3 || FAILED(GetOriginAndDirection(origin, direction))) return nullptr;
  ZOVISpecObject_var spec(this);
  ZOVIPrtContainer_var part(spec->GetFeatContainer().get());
  ZOVGeoFactory* factory = part ? dynamic_cast<ZOVGeoFactory*>(part->GetGeometricContainer().get()) : nullptr;
  if (!factory) return nullptr;
  // The section in a plane through the axis, revolved a full turn.
  origin = origin + iShift * direction;
  // Needs some vector square to the axis, whichever it is. X serves unless the axis is close to
  // it, where the cross product would get too short and Y is used.
  ZOVMathVector radial = std::fabs(direction.GetX()) < 0.9 ? ZOVMathVector(1, 0, 0) ^ direction : ZOVMathVector(0, 1, 0) ^ direction;
  radial = radial / radial.Norm();
  const size_t n = iPoints.size();
  // The index wraps around, so the side after the last point closes the section.
  auto at = [&](size_t i) { return origin + iPoints[i % n].first * radial + iPoints[i % n].second * direction; };
  ZOVListPtrZOVCurve sides;
  // Coinciding neighbours give no side, as a line needs two different points.
  for (size_t i = 0; i < n; ++i)
    if (at(i).DistanceTo(at(i + 1)) > 0.0) sides.Append(factory->CreateLine(at(i), at(i + 1)));
  ZOVBody* tool = nullptr;
  try {
    std::unique_ptr<ZOVTopWire> wire(ZOVCreateTopWire(factory, nullptr, sides));
    wire->Run();
    ZOVMathAxis axis(origin, radial, direction ^ radial, direction);
    // This angle is in degrees, unlike the one of the revolution surface in CreateThinCylinder.
    std::unique_ptr<ZOVTopRevol> revol(ZOVCreateTopRevol(factory, nullptr, wire->GetResult(), axis, 0.0, 360.0));
    if (revol) {
      revol->Run();
      tool = revol->GetResult();
    }
    factory->Remove(wire->GetResult());
  } catch (ZOVError* e) {
    e->Flush();
    tool = nullptr;
  }
  // The lines are needed up to the revolution only and go on both ways, after a success and after
  // an absorbed error.
  for (ZOVCurve* side : sides) factory->Remove(side);
  // Set even when the tool is null: a factory without a tool means that the operation failed, no
  // factory that it was not started.
  oFactory = factory;
  return tool;
}

// Copies the current hole's settings into the record of defaults. Everything is read and adjusted
// first, and written in one block at the end.
void ZOVPrtHoleExt::StoreHoleDefaults() {
  // The fallbacks stand where the hole gives no value.
  int type = 0, anchor = 0, bottom = 0, threaded = 0, limitType = 0, side = 0, mode = 0, sinkMode = 0;
  double diameter = 10.0, depth = 10.0, angle = 120.0;
  GetType(type);
  GetAnchorType(anchor);
  GetBottomType(bottom);
  GetThreadType(threaded);
  GetDiameter(diameter);
  ZOVISpecObject_var limitObject;
  GetLimit(limitObject);
  if (ZOVIHoleLimit_var limit = ZOVIHoleLimit_var(limitObject.get())) {
    const int t = limit->GetLimitType();
    // Limits up to a plane or a surface are recorded as 0, since the record has no place for the
    // limiting element.
    limitType = t == ZOVPrtLimitUpToNext || t == ZOVPrtLimitUpToLast || t == ZOVPrtLimitUpThruNext ? t : 0;
    depth = limit->GetLength();
    limit->GetBottomAngle(angle);
  }
  // A trimmed bottom needs something to be trimmed by, so with a limit recorded as blind it
  // becomes flat.
  if (bottom == 2 && limitType == 0) bottom = 0;
  // Follows the diameter just read: a hole of 10 gets 11 here, which is recorded as long as the
  // hole is not threaded.
  double threadDiameter = 1.1 * diameter, pitch = 1.0, threadDepth = 10.0;
  ZOVISpecObject_var standardTable;
  ZOVUnicodeString threadDescription;
  ZOVIPrtThreadStandard_var thread(this);
  if (threaded) {
    GetThreadDiameter(threadDiameter);
    GetThreadPitch(pitch);
    side = GetThreadSide();
    if (thread) thread->GetStandardTable(standardTable);
    GetThreadDepth(threadDepth);
    if (thread) thread->GetThreadDescription(threadDescription);
    ZOVISpecObject_var self(this);
    int included = 0;
    IsThreadDescriptionIncludedInHoleStandard(self, included);
    // A description without its table is kept only where the hole's standard includes it;
    // otherwise it would name an entry of no table.
    if (!standardTable && !included) threadDescription = ZOVUnicodeString();
  }
  double counterDiameter = 15.0, sinkDiameter = 15.0, counterDepth = 5.0, counterAngle = 90.0, cdsDiameter = 12.0;
  // The values that the type does not use keep their fallbacks, and so do all of them without an
  // adapter. The conditions at the writing decide which ones are recorded.
  if (ZOVPrtHoleAdapterExt* adapter = GetAdapter()) {
    if (type == 1) {
      adapter->GetTaperAngle(counterAngle);
    } else if (type == 2) {
      adapter->GetCBDiameter(counterDiameter);
      adapter->GetCBDepth(counterDepth);
    } else if (type == 3) {
      adapter->GetCSAngle(counterAngle);
      adapter->GetCSDepth(counterDepth);
      adapter->GetCSDiameter(sinkDiameter);
      adapter->GetCSMode(sinkMode);
    } else if (type == 4) {
      adapter->GetCDDiameter(counterDiameter);
      adapter->GetCDAngle(counterAngle);
      adapter->GetCDDepth(counterDepth);
      adapter->GetCDCounterSunkDiameter(cdsDiameter);
      adapter->GetCDMode(mode);
    }
  }
  // The geometric standard: the part's table of the hole's standard, with its size.
  ZOVISpecObject_var self(this), geometricStandard;
  ZOVUnicodeString geometricDescription;
  if (ZOVIPrtHoleManagement_var management{this}) {
    management->GetGeometricStandard(geometricStandard);
    // The description belongs to the standard, so it stays empty when there is none.
    if (geometricStandard) management->GetGeometricDescription(geometricDescription);
  }

  // The record, in the order of its attributes; each made when missing and written at once.
  ZOVISpecObject_var record = ZOVPrtHoleDefaultsRecord(self);
  // Without a record that can be written to, nothing is stored and no error is reported.
  if (!ZOVISpecAttrAccess_var(record.get())) return;
  SetIntegerAttribute(strHole_Type, type);
  SetIntegerAttribute(strHole_LimitType, limitType);
  SetIntegerAttribute(strHole_BottomType, bottom);
  SetIntegerAttribute(strHole_ThreadType, threaded);
  SetIntegerAttribute(strHole_AnchorType, anchor);
  SetDoubleAttribute(strHole_Diameter, diameter);
  SetDoubleAttribute(strHole_Depth, depth);
  if (bottom == 1) SetDoubleAttribute(strHole_BottomAngle, angle);
  // Shared by several types: counterbored and counterdrilled holes put their second diameter here,
  // a countersunk one its sink diameter further down. The record is therefore to be read together
  // with the type.
  if (type == 2 || type == 4) SetDoubleAttribute(strHole_CBDiameter, counterDiameter);
  if (type == 4) {
    SetDoubleAttribute(strHole_CDSDiameter, cdsDiameter);
    SetIntegerAttribute(strHole_CDMode, mode);
  }
  if (type >= 2 && type <= 4) SetDoubleAttribute(strHole_CBDepth, counterDepth);
  // The taper angle of a type 1 hole goes into this attribute too, next to the sink angles of
  // types 3 and 4.
  if (type == 1 || type == 3 || type == 4) SetDoubleAttribute(strHole_CSAngle, counterAngle);
  if (type == 3) {
    SetDoubleAttribute(strHole_CBDiameter, sinkDiameter);
    SetIntegerAttribute(strHole_CSMode, sinkMode);
  }
  SetDoubleAttribute(strHole_THDepth, threadDepth);
  // Written for unthreaded holes as well, with a null table, and followed by the fallback thread
  // values.
  SetObjectAttribute(strHole_StandardTable, standardTable);
  SetDoubleAttribute(strHole_DiameterThread, threadDiameter);
  SetDoubleAttribute(strHole_Pas, pitch);
  ZOVPrtSetHoleDefaultText(record, strHole_THDescription, threadDescription);
  SetIntegerAttribute(strHole_SensThread, side);
  SetObjectAttribute(strHole_GeomStandard, geometricStandard);
  ZOVPrtSetHoleDefaultText(record, strHole_GeomDescription, geometricDescription);
}
