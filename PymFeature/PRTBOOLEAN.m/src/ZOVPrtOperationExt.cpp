/*
 * Holds the operands of a boolean operation in the attributes of its spec object, edits them, and
 * runs the topological operator on two bodies. The getters read the keys afresh at each call, so a
 * method that rewrites a key must fetch the old operand first. The setters first check that the
 * old and new operands are of compatible kinds, then write the keys, adjust the father and show
 * state of the tools, and send a replacement notification. The runners read the build
 * configuration, create the report data and pass both to one common routine that drives the
 * operator.
 */
#include "ZOVPrtOperationExt.h"

#include <memory>

#include "ZOVDynBoolean.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIFunctionalSpecification.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVITrim.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVMecModServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfTopoServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTopData.h"

ZOVImplementAbstractClass(ZOVPrtOperationExt, DataExtension, ZOVPrtFormShapeImpl, nullptr);

namespace {

ZOVISpecObject_var FatherOf(const ZOVBaseUnknown_var& iObject) {
  ZOVISpecObject_var spec(iObject.get());
  return spec ? spec->GetFather() : ZOVISpecObject_var();
}

// The solid-tool form of an object: itself when it is a solid tool, else its master, lifted to
// the body holding it when there is one (a result is held by the feature that made it).
ZOVISpecObject_var ToSolidTool(const ZOVBaseUnknown_var& iObject) {
  ZOVISpecObject_var spec(iObject.get());
  if (!spec || ZOVMecModServices::IsASolidTool(spec)) return spec;
  ZOVISpecObject_var master = ZOVPrtOperationExt::MasterOf(spec);
  if (!master || ZOVMecModServices::IsASolidTool(master)) return master;
  // A result is first replaced by the feature that made it, and only then is the father tested.
  // With result R made by feature F in body B, the path is R, F, B, and B is returned if it is a
  // solid tool. Otherwise the master itself comes back, so the answer need not be a solid tool and
  // callers test it again.
  ZOVISpecObject_var feature = master->IsSubTypeOf(MfSolidGeom) ? master->GetFather() : master;
  ZOVISpecObject_var father = FatherOf(feature);
  return father && ZOVMecModServices::IsASolidTool(father) ? father : master;
}

// Either side may be empty: SetTool passes an empty old object for a first selection, and
// SetFirstOperand an empty new one when the operand is removed.
void Notify(ZOVPrtOperationExt* iSelf, const ZOVBaseUnknown_var& iOld, const ZOVBaseUnknown_var& iNew) {
  ZOVIMMNotifier_var notifier(iSelf->GetSpecObject().get());
  if (notifier) notifier->SendReplacement(ZOVISpecObject_var(iOld.get()), ZOVISpecObject_var(iNew.get()));
}

// The show state is set before the notification goes out. An object lacking either interface is
// left as it is, which lets callers pass an operand that may be empty.
void RefreshToolDisplay(const ZOVBaseUnknown_var& iFeature) {
  ZOVIGraphicProperties_var graphic(iFeature.get());
  ZOVIMMNotifier_var notifier(iFeature.get());
  if (!graphic || !notifier) return;
  graphic->SetShowState(1);
  notifier->SendNotification(0);
}

void Redraw(const ZOVBaseUnknown_var& iObject) {
  ZOVIRedrawEvent_var redraw(iObject.get());
  if (redraw) redraw->Redraw();
}

// The part of the object (through its mechanical feature).
ZOVISpecObject_var PartOf(const ZOVBaseUnknown_var& iObject) {
  ZOVIMechanicalFeature_var mechanical(iObject.get());
  return mechanical ? ZOVISpecObject_var(mechanical->GetPart().get()) : ZOVISpecObject_var();
}

// The object held under the key (at a list position), empty without value.
ZOVISpecObject_var HeldObject(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iIndex = 0) {
  if (!iAccess || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  // Positions count from 1. Index 0 means a single-valued attribute and skips the size check;
  // index 3 in a list of 2 gives an empty object.
  if (iIndex > iAccess->GetListSize(iKey) && iIndex > 0) return ZOVISpecObject_var();
  return iAccess->GetSpecObject(iKey, iIndex);
}

// The integer under the key, 0 without value.
int HeldInteger(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  int value = 0;
  if (iAccess && iAccess->HasAttribute(iKey) && iAccess->TestAttributeValue(iKey)) iAccess->GetIntegerValue(iKey, value);
  return value;
}

}  // namespace

ZOVPrtOperationExt::ZOVPrtOperationExt() = default;
ZOVPrtOperationExt::~ZOVPrtOperationExt() = default;

// The base builds nothing and reports 0.
int ZOVPrtOperationExt::BuildShape() { return 0; }


// Null when the operation has no spec object, no feature container, or a geometric container that
// is not a factory. The pointer is returned bare, so the caller must test it.
ZOVGeoFactory* ZOVPrtOperationExt::GeometryFactory() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

// An object that is not a slave, or a slave whose master is not given, comes back unchanged, so a
// non-empty argument never turns into an empty result.
ZOVISpecObject_var ZOVPrtOperationExt::MasterOf(const ZOVISpecObject_var& iObject) {
  ZOVISlaveGeometry_var slave(iObject.get());
  ZOVISpecObject_var master;
  if (slave && slave->IsSlave(master) && master) return master;
  return iObject;
}

// Three answers, not two: 1 for a volume, 0 for an object that says it is none, and -1 when the
// object is empty or cannot tell. Callers rely on the difference: "== 1" demands a volume, while
// "!= 0" also lets an empty operand through.
int ZOVPrtOperationExt::VolumeTest(const ZOVBaseUnknown_var& iObject) {
  ZOVIMf3DBehavior2_var behavior(iObject.get());
  if (!behavior) return -1;
  return SUCCEEDED(behavior->IsAVolume()) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Operands

ZOVISpecObject_var ZOVPrtOperationExt::GetFirstOperand() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return spec;
  ZOVISpecAttrAccess_var access(spec.get());
  // The first-operand attribute counts only when the operation is itself a volume. In other cases,
  // or when the attribute leads to no body result, the input feature of the current context is the
  // first operand.
  if (access && VolumeTest(spec) == 1) {
    ZOVISpecObject_var first = HeldObject(access, ZOVKeySetPym::GetKeyBooleanOperationFirstOperand());
    if (first) {
      // The handler stays empty unless the held object is a mechanical tool, so another kind of
      // object gives no result here and control falls through to the context input.
      ZOVIShapeFeatureBody_var body(ZOVIMechanicalTool_var(first.get()) ? first.get() : nullptr);
      ZOVIMmiMechanicalFeature_var result;
      if (body) body->GetResultOUT(result);
      if (result) return ZOVISpecObject_var(result.get());
    }
  }
  ZOVIShapeInOutAccess_var inOut(spec.get());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVPrtOperationExt::GetSecondOperand() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return ZOVISpecObject_var();
  ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyBooleanOperationToolList();
  // The tool list has priority over the second-operand attribute, which is read only when the list
  // is absent or empty. Only position 1 of the list is used.
  if (access->HasAttribute(list) && access->GetListSize(list) >= 1) {
    ZOVISpecObject_var entry = HeldObject(access, list, 1);
    ZOVIShapeFeatureBody_var body(ZOVIMechanicalTool_var(entry.get()) ? entry.get() : nullptr);
    ZOVIMmiMechanicalFeature_var result;
    if (body) body->GetResultOUT(result);
    // A body is represented by its result; an entry without one, such as a volume, stands for
    // itself.
    return result ? ZOVISpecObject_var(result.get()) : entry;
  }
  return HeldObject(access, ZOVKeySetPym::GetKeyBooleanOperationSecondOperand());
}

// Gives the tool body itself where GetSecondOperand gives that body's result. A list entry that is
// not a mechanical tool yields an empty object, without falling back on the second-operand
// attribute.
ZOVISpecObject_var ZOVPrtOperationExt::GetTool() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return ZOVISpecObject_var();
  ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyBooleanOperationToolList();
  ZOVISpecObject_var entry;
  if (access->HasAttribute(list) && access->GetListSize(list) >= 1) entry = HeldObject(access, list, 1);
  if (entry) return ZOVIMechanicalTool_var(entry.get()) ? entry : ZOVISpecObject_var();
  return HeldObject(access, ZOVKeySetPym::GetKeyBooleanOperationSecondOperand());
}

ZOVBody_var ZOVPrtOperationExt::VolumeBodyOf(const ZOVISpecObject_var& iOperand) {
  if (!iOperand) return ZOVBody_var();
  // The returned list belongs to this method, and the smart pointer frees it on each exit.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iOperand->GetImplementationValue("ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  // Only the first domain is examined: it must exist and have dimension 3. A body whose first
  // domain has dimension 2 gives an empty handler, as does a body with no domain.
  if (!body || body->GetNbDomains() < 1 || body->GetDomain(1)->GetLowDimension() != 3) return ZOVBody_var();
  return ZOVBody_var(body);
}

ZOVBody_var ZOVPrtOperationExt::GetFirstOperandBody() { return VolumeBodyOf(GetFirstOperand()); }
ZOVBody_var ZOVPrtOperationExt::GetSecondOperandBody() { return VolumeBodyOf(GetSecondOperand()); }

// Faces are appended and the list is never cleared, so successive calls can gather several kinds
// in one list. An unknown kind leaves the key null and the list untouched.
void ZOVPrtOperationExt::GetTrimFaces(const ZOVUnicodeString& iKind, ZOVListValZOVISpecObject_var& ioFaces) {
  ZOVISpecAttrKey* key = nullptr;
  if (iKind == PrtRemoveFaces) key = ZOVKeySetPym::GetKeyTrimRemoveFacesList();
  else if (iKind == PrtKeepFaces) key = ZOVKeySetPym::GetKeyTrimKeepFacesList();
  else if (iKind == PrtRemoveByAdjacentFaces) key = ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList();
  else if (iKind == PrtAdjacentForRemoveFaces) key = ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList();
  else if (iKind == PrtKeepByAdjacentFaces) key = ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList();
  else if (iKind == PrtAdjacentForKeepFaces) key = ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList();
  ZOVISpecAttrAccess_var access = Access();
  if (!key || !access || !access->HasAttribute(key)) return;
  for (int i = 1; i <= access->GetListSize(key); ++i) {
    ZOVISpecObject_var face = HeldObject(access, key, i);
    if (face) ioFaces.Append(face);
  }
}

// The first operand precedes the second, but a skipped first operand leaves no gap: the second
// then takes its place. The return code looks at the whole list, so entries the caller put there
// beforehand also count as success.
HRESULT ZOVPrtOperationExt::GetOperands(ZOVListValZOVBaseUnknown_var& ioOperands) {
  for (const ZOVISpecObject_var& operand : {GetFirstOperand(), GetSecondOperand()}) {
    // Slave geometry stands for its master; without one it is skipped.
    ZOVISlaveGeometry_var slave(operand.get());
    ZOVISpecObject_var master;
    if (slave && slave->IsSlave(master)) {
      if (master) ioOperands.Append(ZOVBaseUnknown_var(master.get()));
    } else if (operand) {
      ioOperands.Append(ZOVBaseUnknown_var(operand.get()));
    }
  }
  return ioOperands.Size() ? S_OK : E_FAIL;
}

// An attribute without value reads as 0, which is the same answer as a stored 0.
int ZOVPrtOperationExt::GetContext() {
  return HeldInteger(Access(), ZOVKeySetPym::GetKeyBooleanOperationContext());
}

int ZOVPrtOperationExt::GetCreateContext() {
  return HeldInteger(Access(), ZOVKeySetPym::GetKeyBooleanOperationCreateContext());
}

// Returns 1 whether or not the value could be written.
int ZOVPrtOperationExt::SetCreateContext(int iContext) {
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationCreateContext(), iContext);
  return 1;
}

// In context 0 the father of the operation stands in for a missing first operand. In other
// contexts a missing operand stays empty.
ZOVISpecObject_var ZOVPrtOperationExt::GetFirstOperandOrBody() {
  ZOVISpecObject_var first = MasterOf(GetFirstOperand());
  if (!first && GetContext() == 0) first = FatherOf(GetSpecObject());
  return first;
}

ZOVISpecObject_var ZOVPrtOperationExt::GetToolBody() {
  return ToSolidTool(ZOVBaseUnknown_var(GetSecondOperand().get()));
}

// The climb starts at the father, so the type of the operation itself plays no part, and it goes
// on until an object has no father.
bool ZOVPrtOperationExt::IsUnderThinPart() {
  ZOVISpecObject_var spec = GetSpecObject();
  for (ZOVISpecObject_var f = spec ? spec->GetFather() : ZOVISpecObject_var(); f; f = f->GetFather())
    if (f->IsSubTypeOf("ThinPrtCFS")) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Simplification

HRESULT ZOVPrtOperationExt::SetSimplificationMode(int iMode) {
  ZOVISpecObject_var spec = GetSpecObject();
  // With the switch off, only an add operation in context 0 may change its mode; with it on, this
  // test lets the other types through to the checks below.
  if (!ZOVPrtSwitch(ZOVSwitch_prt_booleansimplif) && (!spec || !spec->IsSubTypeOf(strAdd) || GetContext() != 0))
    return E_FAIL;
  ZOVISpecAttrAccess_var access(spec.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationSimplificationMode();
  if (ZOVITrim_var(spec.get()) || !access || !access->HasAttribute(key)) return E_FAIL;
  // The setter changes an existing value but never gives a first one.
  if (!access->TestAttributeValue(key)) return E_FAIL;
  // Values other than 1 are stored as 0, so a mode of 2 turns simplification off.
  return access->SetInteger(key, iMode == 1 ? 1 : 0) == S_OK ? S_OK : E_FAIL;
}

HRESULT ZOVPrtOperationExt::GetSimplificationMode(int& oMode) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationSimplificationMode();
  if (ZOVITrim_var(spec.get()) || !access || !access->HasAttribute(key)) return E_FAIL;
  // An unset value reads as 0 and still succeeds. When the method fails, the output is left
  // untouched.
  oMode = access->TestAttributeValue(key) && access->GetInteger(key) == 1 ? 1 : 0;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Tool editing

HRESULT ZOVPrtOperationExt::TakeTool(const ZOVBaseUnknown_var& iTool) {
  try {
    if (!ZOVIMechanicalTool_var(iTool.get())) return S_OK;
    ZOVISpecObject_var body = FatherOf(GetSpecObject());
    ZOVIMechanicalVisu_var visu(iTool.get());
    ZOVIMechanicalFeature_var mechanical(iTool.get());
    if (!mechanical) return S_OK;
    bool hybridTool = ZOVMecModServices::IsAnHybridTool(iTool.get()) != 0;
    // Only this branch changes the tool's father, making it a child of the operation. ReleaseTool
    // recognises such a tool by that link and moves it back.
    if (hybridTool && (ZOVMecModServices::IsAnHybridTool(body) ||
                       (ZOVMecModServices::IsAnOGS(body) && IsUnderPart(ZOVISpecObject_var(iTool.get()))))) {
      mechanical->ChangeMechanicalFather(GetSpecObject());
      if (visu) visu->SetShowState(0);
    } else if (ZOVMecModServices::IsAMechanicalTool(body) && ZOVMecModServices::IsAMechanicalTool(iTool.get())) {
      // A tool of a functional specification stays shown.
      if (visu && !ZOVIFunctionalSpecification_var(FatherOf(iTool).get())) visu->SetShowState(0);
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  return S_OK;
}

// Undoes TakeTool: a volume only has its display refreshed, while a body is moved back and shown
// again. An object that is neither, including an empty one, gives E_FAIL.
HRESULT ZOVPrtOperationExt::ReleaseTool(const ZOVBaseUnknown_var& iTool) {
  HRESULT rc = S_OK;
  if (VolumeTest(iTool) == 1) {
    RefreshToolDisplay(iTool);
  } else {
    if (!ZOVIMechanicalTool_var(iTool.get())) return E_FAIL;
    ZOVISpecObject_var father = FatherOf(iTool);
    ZOVIMechanicalFeature_var mechanical(iTool.get());
    ZOVISpecObject_var spec = GetSpecObject();
    // The tool returns to the part only if this operation is its father. A tool that was merely
    // hidden keeps the father it had.
    if (father && spec && father.get() == spec.get() && mechanical) mechanical->ChangeMechanicalFather(mechanical->GetPart());
    ZOVIMechanicalVisu_var visu(iTool.get());
    if (visu) visu->SetShowState(1);
  }
  ZOVIMechanicalTool_var tool(iTool.get());
  // The operation found for this tool is refreshed as well, when there is one.
  if (tool) RefreshToolDisplay(ZOVBaseUnknown_var(GetBooleanOperationOfSolidTool(tool).get()));
  return rc;
}

// An empty argument removes the operand. Setting the operand already in place changes nothing and
// succeeds.
HRESULT ZOVPrtOperationExt::SetFirstOperand(const ZOVISpecObject_var& iOperand) {
  ZOVISpecObject_var current = MasterOf(GetFirstOperand());
  if (current && iOperand && current.get() == iOperand.get()) return S_OK;
  // An object known not to be a volume is ignored with S_OK, whereas one that cannot tell (-1)
  // goes on to the checks below.
  if (iOperand && VolumeTest(iOperand) == 0) return S_OK;
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  // A replacement is accepted only if the present operand is a volume; removal with an empty
  // argument is not held to this.
  if (iOperand && current && VolumeTest(current) != 1) return E_FAIL;
  // A volume operation's first operand is the body named by its first-operand attribute.
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationFirstOperand();
  if (iOperand)
    access->SetSpecObject(key, iOperand, 0);
  else
    access->UnsetAttributeValue(key);
  if (current) RefreshToolDisplay(current);
  if (iOperand) RefreshToolDisplay(iOperand);
  Notify(this, current, iOperand);
  return S_OK;
}

// Three cases: volume for volume, a first body, and body for body. Each writes the list before it
// updates the display, and notifies last.
HRESULT ZOVPrtOperationExt::SetTool(const ZOVISpecObject_var& iTool) {
  if (!iTool) return E_FAIL;
  ZOVISpecObject_var tool = ToSolidTool(iTool);
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecObject_var current = GetSecondOperand();
  // Set for a new volume when the present operand is a volume or absent: tests of 1 and -1 give 1,
  // while 1 and 0 give 0. The member is written before the remaining checks, so it changes even if
  // the call then fails.
  _volumeOperands = VolumeTest(tool) == 1 && VolumeTest(current) != 0 ? 1 : 0;
  if (!access || !tool) return E_FAIL;
  ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyBooleanOperationToolList();
  ZOVIMechanicalFeature_var mechanical(GetSpecObject().get());
  ZOVIPrtPart_var part(mechanical ? mechanical->GetPart().get() : nullptr);
  ZOVISpecObject_var mainBody = part ? part->GetMainTool() : ZOVISpecObject_var();
  if (_volumeOperands) {
    // The list is emptied first because GetSecondOperand and GetTool read position 1; an older
    // entry left there would remain the operand.
    access->UnsetAttributeValue(list);
    access->SetSpecObject(list, tool, 0);
    RefreshToolDisplay(current);
    RefreshToolDisplay(tool);
    Notify(this, current, tool);
    return S_OK;
  }
  // The main body of the part cannot be the tool of an operation.
  if (mainBody && tool.get() == mainBody.get()) return E_FAIL;
  if (!current) {
    if (!ZOVMecModServices::IsASolidTool(tool)) return E_FAIL;
    access->SetSpecObject(list, tool, 0);
    TakeTool(tool);
    Redraw(ZOVBaseUnknown_var(part.get()));
    Notify(this, ZOVBaseUnknown_var(), tool);
    return S_OK;
  }
  // The body the current second operand stands for.
  ZOVISpecObject_var currentBody = GetToolBody();
  auto plainSolid = [](const ZOVISpecObject_var& t) {
    return ZOVMecModServices::IsASolidTool(t) && !ZOVMecModServices::IsAnOGS(t) && !ZOVMecModServices::IsAGS(t);
  };
  if (!plainSolid(currentBody) || !plainSolid(tool)) return E_FAIL;
  ZOVISpecAttrKey* second = ZOVKeySetPym::GetKeyBooleanOperationSecondOperand();
  // Leaves the list as the only holder of the tool, so that the getters cannot fall back on an
  // older operand.
  if (access->HasAttribute(second) && access->TestAttributeValue(second)) access->UnsetAttributeValue(second);
  ZOVISpecObject_var spec = GetSpecObject();
  if (!access->HasAttribute(list)) spec->AddAttribute(PrtToolList, tk_list, tk_specobject, sp_IN);
  access->RemoveValue(list, currentBody);
  access->SetSpecObject(list, tool, 0);
  // The old tool is released and the new one taken only once the list is up to date.
  ReleaseTool(currentBody);
  TakeTool(tool);
  Redraw(ZOVBaseUnknown_var(currentBody.get()));
  Redraw(ZOVBaseUnknown_var(PartOf(ZOVBaseUnknown_var(MasterOf(current).get())).get()));
  Notify(this, currentBody, tool);
  return S_OK;
}

// Like SetTool, but the caller decides through iTake whether the tool is also attached and hidden.
// With 0 the link is written and the new tool's father stays the same.
HRESULT ZOVPrtOperationExt::SetToolAndTake(const ZOVBaseUnknown_var& iTool, unsigned char iTake) {
  if (!iTool) return E_FAIL;
  ZOVISpecObject_var tool = ToSolidTool(iTool);
  ZOVISpecObject_var current = GetToolBody();
  int currentVolume = VolumeTest(current), newVolume = VolumeTest(tool);
  ZOVIMechanicalFeature_var mechanical(GetSpecObject().get());
  ZOVIPrtPart_var part(mechanical ? mechanical->GetPart().get() : nullptr);
  ZOVISpecObject_var mainBody = part ? part->GetMainTool() : ZOVISpecObject_var();
  // The kind of operand may not change: a volume (1) is not replaced by a non-volume (0), nor a
  // body by a volume. An empty present operand tests as -1 and is no mechanical tool, so a first
  // volume passes.
  if (currentVolume == 1 && newVolume == 0) return E_FAIL;
  if (currentVolume != 1 && ZOVIMechanicalTool_var(current.get()) && newVolume == 1) return E_FAIL;
  if (mainBody && tool && tool.get() == mainBody.get()) return E_FAIL;
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !tool) return E_FAIL;
  ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyBooleanOperationToolList();
  if (newVolume == 1 && currentVolume != 0) {
    access->UnsetAttributeValue(list);
    access->SetSpecObject(list, tool, 0);
    RefreshToolDisplay(current);
    RefreshToolDisplay(tool);
  } else if (ZOVIMechanicalTool_var(current.get()) && ZOVIMechanicalTool_var(tool.get())) {
    ZOVISpecAttrKey* second = ZOVKeySetPym::GetKeyBooleanOperationSecondOperand();
    if (access->HasAttribute(second) && access->TestAttributeValue(second)) access->UnsetAttributeValue(second);
    access->RemoveValue(list, current);
    access->SetSpecObject(list, tool, 0);
    ReleaseTool(current);
  } else if (!current) {
    access->SetSpecObject(list, tool, 0);
  } else {
    return E_FAIL;
  }
  // Comes after the release of the old tool above, so taking the new one has the last word on show
  // states.
  if (ZOVIMechanicalTool_var(tool.get()) && iTake) TakeTool(tool);
  Redraw(ZOVBaseUnknown_var(part.get()));
  Notify(this, current, tool);
  return S_OK;
}

// Both operands must be volumes. They are fetched before the first write, since the getters would
// otherwise return the already changed values. Unlike the setters, it sends no notification.
HRESULT ZOVPrtOperationExt::SwapOperands() {
  ZOVISpecObject_var second = GetSecondOperand();
  ZOVISpecObject_var first = MasterOf(GetFirstOperand());
  ZOVISpecAttrAccess_var access = Access();
  if (VolumeTest(second) != 1 || VolumeTest(first) != 1 || !access) return E_FAIL;
  ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyBooleanOperationToolList();
  access->RemoveValue(list, second);
  access->SetSpecObject(list, first, 0);
  access->SetSpecObject(ZOVKeySetPym::GetKeyBooleanOperationFirstOperand(), second, 0);
  return S_OK;
}

HRESULT ZOVPrtOperationExt::NotifyToolReplaced(const ZOVBaseUnknown_var& iObject) {
  if (!iObject) return E_FAIL;
  ZOVISpecObject_var current = ToSolidTool(GetSecondOperand());
  ZOVISpecObject_var father = FatherOf(GetSpecObject());
  // The attributes stay as they are; releasing and then taking the same tool sets its father and
  // show state anew. In the reverse order the tool would end up shown and detached.
  ReleaseTool(current);
  TakeTool(current);
  Redraw(ZOVBaseUnknown_var(father.get()));
  Redraw(ZOVBaseUnknown_var(PartOf(ZOVBaseUnknown_var(GetSpecObject().get())).get()));
  Notify(this, father, ToSolidTool(iObject));
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Runners

namespace {
// The operator's name in the build trace; null for a type that is not traced.
const char* TracedOperatorName(int iType) {
  // The index is the operation type, so the order of the names must follow the type values: 1
  // gives the union name, and 4 gives null.
  static const char* names[] = {"ZOVCreateDynBoolean<None>", "ZOVCreateDynBoolean<Union>",
                                "ZOVCreateDynBoolean<Intersection>", "ZOVCreateDynBoolean<Removal>"};
  return iType >= 0 && iType <= 3 ? names[iType] : nullptr;
}

}  // namespace

// Returns null without report data or when the operator cannot be created. Errors thrown by the
// run pass through to the caller, with the operator freed by its smart pointer.
ZOVBody* ZOVPrtOperationExt::RunDynamicBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iFirst,
                                               ZOVBody* iSecond, int iType, int iStoreConfiguration, int iFastRun) {
  if (!iTopData) return nullptr;
  const char* name = TracedOperatorName(iType);
  if (name) ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportOperatorName(name); });
  ZOVListValZOVBaseUnknown_var inputs;
  inputs.Append(ZOVBaseUnknown_var(iFirst));
  inputs.Append(ZOVBaseUnknown_var(iSecond));
  std::unique_ptr<ZOVDynBoolean> op(ZOVVebbCreateDynBoolean(iFactory, iTopData, iType, iFirst, iSecond));
  if (!op) return nullptr;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationSimplificationMode();
  // Simplification and the fast-run setup are options of the operator and have to be set before
  // Run.
  if (spec && !ZOVITrim_var(spec.get()) && access && access->HasAttribute(key) && access->TestAttributeValue(key) &&
      access->GetInteger(key) == 1)
    op->SetResultSimplification(1);
  ZOVUnicodeString fastRunTrace;
  bool fastRunContext = spec && ZOVTeskApplicativeFastRunServices::InitializeRoxOperatorForFastUpdate(
                                    spec.get(), iTopData, op.get(), fastRunTrace, iFastRun != 0) == S_OK;
  op->Run();
  if (fastRunContext) ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportFastRunContext(name, fastRunTrace); });
  if (iStoreConfiguration && op->GetSoftwareConfiguration())
    ZOVMfAlgoConfigServices::StoreConfiguration(spec, op->GetSoftwareConfiguration(), 1);
  // The result must be fetched before the operator is destroyed on the next line.
  ZOVBody* result = op->GetResult();
  op.reset();
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportOperation(inputs, name, result, iTopData); });
  return result;
}

// The report data is handed out before the run starts, so the caller receives it even when the
// operator throws or gives no body.
ZOVBody* ZOVPrtOperationExt::RunTyped(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond, int iType,
                                      ZOVTopData*& oTopData, int iFastRun) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  oTopData = ZOVPrtNewReportTopData(spec, run.config);
  return RunDynamicBoolean(iFactory, oTopData, iFirst, iSecond, iType, run.store, iFastRun);
}

ZOVBody* ZOVPrtOperationExt::RunUnion(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond, ZOVTopData*& oTopData,
                                      int iFastRun) {
  return RunTyped(iFactory, iFirst, iSecond, ZOVBooleanUnion, oTopData, iFastRun);
}

ZOVBody* ZOVPrtOperationExt::RunRemoval(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond,
                                        ZOVTopData*& oTopData, int iFastRun) {
  return RunTyped(iFactory, iFirst, iSecond, ZOVBooleanRemoval, oTopData, iFastRun);
}

ZOVBody* ZOVPrtOperationExt::RunIntersection(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond,
                                             ZOVTopData*& oTopData, int iFastRun) {
  ZOVBody* result = nullptr;
  try {
    result = RunTyped(iFactory, iFirst, iSecond, ZOVBooleanIntersection, oTopData, iFastRun);
  } catch (ZOVTopOpInError* e) {
    // Only the empty-result error is absorbed; it becomes the input error thrown below. Other
    // topological errors go on unchanged.
    if (e->GetId() != ZOVTopErrors::EmptyResult.id) throw;
    e->Flush();
  }
  // Also reached when no operator could be created, so this runner never returns null, whereas the
  // union and removal runners can.
  if (!result) ZOVThrow(ZOVPrtWithId(new ZOVPrtInputError("PrtInp5"), 0x20001));
  return result;
}

// The copy uses the configuration just read, and the report data is created for the caller without
// being passed to the copy. A missing body or a failed copy throws, so the result is never null.
ZOVBody* ZOVPrtOperationExt::CopyOperandBody(ZOVGeoFactory*, ZOVBody* iBody, ZOVTopData*& oTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  oTopData = ZOVPrtNewReportTopData(spec, run.config);
  ZOVBody* copy = iBody ? ZOVMfTopoServices::CopyBody(iBody, run.config) : nullptr;
  if (!copy) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return copy;
}
