// Runs the session state of the mechanical modeler and ties it to the update engine. A new part
// container receives its part and first body and enters a list, through which a geometric
// container leads back to it. Transactions and insertion operations are counted in globals that
// outlive a single call. One static object hands the handlers at the end to ZOVSpecObject: a build
// start clears the feature's error, a failed build stores a ZOVMfErrUpdate, and the end of an
// update makes the results that were left deferred.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Container of the part, mechanical services, transactions, insertion operations, the update
// error of features and the update-engine hooks.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "ZOVBrpGraph.h"
#include "ZOVClassMacros.h"
#include "ZOVDynBoolean.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBrepContainer.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVMfProcReport.h"
#include "ZOVOccAccess.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIUpdateError.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMfModel.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMsgCatalog.h"

// ---------------------------------------------------------------------------------------------
// Part container

namespace {
// The open part containers, in creation order.
std::vector<ZOVMfPrtContainer*>& OpenContainers() {
  // Built at the first call, so a container created during static initialization finds the list
  // ready whatever the order of the translation units.
  static std::vector<ZOVMfPrtContainer*> open;
  return open;
}
}  // namespace

ZOVMfPrtContainer::ZOVMfPrtContainer(const char* iName) : ZOVSpecContainer(iName, "ZOVPrtCont") {
  OpenContainers().push_back(this);
}
// Leaves the list first, so that OfGeometricContainer can no longer return a container being
// destroyed. The graph is detached before Close, while this container is still open.
ZOVMfPrtContainer::~ZOVMfPrtContainer() {
  auto& open = OpenContainers();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  // The B-rep container may outlive the document: its graph no longer reads it.
  if (ZOVIMfBrepContainer_var brep = ZOVIMfBrepContainer_var(_brep.get()))
    if (ZOVBrpGraph* graph = brep->GetGraph()) graph->Detach();
  Close();
}

// Builds the container, its part and the body "PartBody" below the part. The caller receives a raw
// pointer. A null or empty name gives "Part1", for the container as for the part.
ZOVMfPrtContainer* ZOVMfPrtContainer::CreatePartContainer(const char* iPartName) {
  auto* c = new ZOVMfPrtContainer(iPartName && *iPartName ? iPartName : "Part1");
  bool catalog = SUCCEEDED(c->OpenCatalog(ZOVMechModCatalog, ""));
  if (!catalog) {
    // Without the catalog the types are declared by hand, a father type before those derived from
    // it: MfTool names "MechanicalSet", which itself names MfMechanicalFeature.
    ZOVDeclareLateType(MfMechanicalFeature, nullptr);
    ZOVDeclareLateType(MfPart, MfMechanicalFeature);
    ZOVDeclareLateType("MechanicalSet", MfMechanicalFeature);
    ZOVDeclareLateType(MfTool, "MechanicalSet");
  }
  // Makes an object from the catalog's start-up when there is one. The test on o, not on catalog,
  // decides the fallback, so an open catalog that lacks the type still ends in a direct creation.
  auto make = [&](const char* iType, const char* iName) -> ZOVSpecObject* {
    ZOVISpecObject_var o;
    if (catalog) o = c->InstanciateStartUp(iType, "");
    if (!o) {
      ZOVSpecObject* made = ZOVSpecObject::Create(iType, c, iName);
      o = ZOVSpecObject::Dispatch(made);
      // The handle o now keeps the object, so the reference that came with the creation is given
      // back; kept, it would hold the object for good.
      static_cast<ZOVISpecObject*>(made)->Release();
    }
    ZOVSpecObject* n = ZOVSpecObject::NativeOf(o);
    // A start-up instance has not been given iName yet, so the name is set here for both ways of
    // creation.
    if (n) n->SetName(iName);
    return n;
  };
  c->_part = make(MfPart, iPartName && *iPartName ? iPartName : "Part1");
  ZOVSpecObject* body = make(MfTool, "PartBody");
  // If one of the two could not be made, nothing is linked and the container is still returned;
  // GetPartObject then tells whether there is a part.
  if (c->_part && body) c->_part->AddChild(body, 0);
  return c;
}

ZOVSpecObject* ZOVMfPrtContainer::GetPartObject() {
  // The cached pointer is dropped once the part belongs to another container or to none; from then
  // on this container answers null.
  if (_part && _part->GetContainer() != this) _part = nullptr;
  return _part;
}

ZOVISpecObject_var ZOVMfPrtContainer::GetPart() { return ZOVSpecObject::Dispatch(GetPartObject()); }
ZOVBaseUnknown_var ZOVMfPrtContainer::GetGeometricContainer() { return _geometric; }

// Finds the container by comparing with IsEqual instead of by pointer, so another interface
// pointer on the same geometric container matches too. The first match in creation order is
// returned.
ZOVMfPrtContainer* ZOVMfPrtContainer::OfGeometricContainer(ZOVBaseUnknown* iGeometric) {
  if (!iGeometric) return nullptr;
  for (ZOVMfPrtContainer* c : OpenContainers())
    if (c->_geometric && c->_geometric->IsEqual(iGeometric)) return c;
  return nullptr;
}

HRESULT ZOVMfPrtContainer::SetGeometricContainer(ZOVBaseUnknown* iGeometricContainer) {
  _geometric = iGeometricContainer;
  return S_OK;
}

// The part itself keeps the current feature; the container passes the call to the part's
// ZOVIPrtManagement and fails when there is no part or it does not answer that interface.
HRESULT ZOVMfPrtContainer::SetCurrentFeature(ZOVISpecObject* iFeature) {
  ZOVIPrtManagement_var m(static_cast<ZOVBaseUnknown*>(GetPart().get()));
  return m ? m->SetCurrentFeature(iFeature) : E_FAIL;
}

ZOVISpecObject_var ZOVMfPrtContainer::GetCurrentFeature() {
  ZOVIPrtManagement_var m(static_cast<ZOVBaseUnknown*>(GetPart().get()));
  return m ? m->GetCurrentFeature() : ZOVISpecObject_var();
}

namespace {
// A null iContainer means the container called, iSelf. A container that is given but is not a
// ZOVSpecContainer yields a null handle; it does not fall back to iSelf. The result of GetStartUp
// is not looked at: su stays null unless the call fills it.
ZOVISpecObject_var GenericStartUp(ZOVSpecContainer* iSelf, const ZOVIContainer_var& iContainer, const char* iType) {
  ZOVSpecContainer* c = iContainer ? dynamic_cast<ZOVSpecContainer*>(iContainer->GetBaseObject()) : iSelf;
  if (!c) return ZOVISpecObject_var();
  ZOVISpecObject_var su;
  c->GetStartUp(iType, ZOVMechModCatalog, su);
  return su;
}
}  // namespace

ZOVISpecObject_var ZOVMfPrtContainer::CreateFormFeatureStartUp(const ZOVIContainer_var& iContainer) {
  return GenericStartUp(this, iContainer, MfFormFeature);
}
ZOVISpecObject_var ZOVMfPrtContainer::CreateContextualFeatureStartUp(const ZOVIContainer_var& iContainer) {
  return GenericStartUp(this, iContainer, MfContextualFeature);
}
ZOVISpecObject_var ZOVMfPrtContainer::CreateShapeFeatureStartUp(const ZOVIContainer_var& iContainer) {
  return GenericStartUp(this, iContainer, MfShapeFeature);
}
ZOVISpecObject_var ZOVMfPrtContainer::CreateInternalFeatureStartUp(const ZOVIContainer_var& iContainer) {
  return GenericStartUp(this, iContainer, MfInternalFeature);
}
ZOVISpecObject_var ZOVMfPrtContainer::CreateGeom3DStartUp(const ZOVIContainer_var& iContainer) {
  return GenericStartUp(this, iContainer, MfGeom3D);
}

// ---------------------------------------------------------------------------------------------
// Services

HRESULT ZOVMecModServices::RemoveFromShapeBody(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var feature(iFeature);
  ZOVISpecObject_var tool = feature ? GetTool(iFeature) : ZOVISpecObject_var();
  // Father and tool are read before the removal, and the father is used again after it to replug
  // what remains.
  ZOVISpecObject_var father = feature ? feature->GetFather() : ZOVISpecObject_var();
  ZOVIDescendants_var children(father.get());
  // A null feature ends here as well, since both handles are then null. A feature whose father has
  // children but which lies in no tool is refused before anything changes.
  if (!tool || !children) return E_FAIL;
  const HRESULT removed = children->RemoveChild(feature.get());
  // The features after it consume what was before it.
  ZOVSpecObject* former = ZOVSpecObject::NativeOf(father.get());
  if (SUCCEEDED(removed) && former && ZOVMfModel::IsSolidTool(former)) ZOVMfModel::Replug(former);
  return removed;
}

HRESULT ZOVMecModServices::SetSolidDeactivateWithResult(ZOVBaseUnknown* iFeature, int iFlag) {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  if (!f) return E_FAIL;
  // Stored as 0 or 1 whatever the caller passes: a flag of 5 is kept as 1.
  return f->SetIntegerMark(MaSolidDeactivateWithResult, iFlag ? 1 : 0);
}

// The modifiers are the objects whose MaResultIN link points at this feature, that is, the link is
// read backwards. They are appended to ioModifiers, which is not emptied first.
HRESULT ZOVMecModServices::GetInverseModified(ZOVBaseUnknown* iFeature, ZOVListValZOVISpecObject_var& ioModifiers) {
  ZOVSpecObject* feature = ZOVSpecObject::NativeOf(iFeature);
  if (!feature) return E_FAIL;
  // The list returned belongs to this method; the unique_ptr deletes it on return.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> pointing(feature->InverseAttrLink("ZOVISpecObject", MaResultIN));
  for (const ZOVBaseUnknown_var& p : *pointing)
    if (ZOVISpecObject_var modifier = ZOVISpecObject_var(p.get())) ioModifiers.Append(modifier);
  return S_OK;
}

HRESULT ZOVMecModServices::GetSolidDeactivateWithResult(ZOVBaseUnknown* iFeature, int& oFlag) {
  // Set before the first test, so that the caller reads 0 even when the call fails.
  oFlag = 0;
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  if (!f) return E_FAIL;
  f->GetIntegerValue(ZOVSpecAttrKeyOf(MaSolidDeactivateWithResult), oFlag, 0);
  return S_OK;
}

int ZOVMecModServices::IsASolidTool(ZOVBaseUnknown* iTool) { return ZOVMfModel::IsSolidTool(ZOVSpecObject::NativeOf(iTool)) ? 1 : 0; }

int ZOVMecModServices::IsAMechanicalTool(ZOVBaseUnknown* iTool) { return IsASolidTool(iTool); }

int ZOVMecModServices::IsAnHybridTool(ZOVBaseUnknown* iTool) {
  ZOVSpecObject* t = ZOVSpecObject::NativeOf(iTool);
  return (t && t->IsSubTypeOf(MfHybridBody)) ? 1 : 0;
}

// Ordered sets are excluded explicitly, so this and IsAnOGS never both answer 1 for one object,
// even if the ordered type derives from the plain one.
int ZOVMecModServices::IsAGS(ZOVBaseUnknown* iTool) {
  ZOVSpecObject* t = ZOVSpecObject::NativeOf(iTool);
  return (t && t->IsSubTypeOf(MfGeometricalSet) && !t->IsSubTypeOf(MfOrderedGeometricalSet)) ? 1 : 0;
}

int ZOVMecModServices::IsAnOGS(ZOVBaseUnknown* iTool) {
  ZOVSpecObject* t = ZOVSpecObject::NativeOf(iTool);
  return (t && t->IsSubTypeOf(MfOrderedGeometricalSet)) ? 1 : 0;
}

ZOVISpecObject_var ZOVMecModServices::GetTool(ZOVBaseUnknown* iFeature) {
  return ZOVSpecObject::Dispatch(ZOVMfModel::ToolOf(iFeature));
}

// ---------------------------------------------------------------------------------------------
// Transactions

namespace {
// Open count by owner. The key is the base object, so that two interface pointers on one owner
// share a count. An entry exists while its count is above zero.
std::map<ZOVBaseUnknown*, int>& Transactions() {
  static std::map<ZOVBaseUnknown*, int> t;
  return t;
}
// The latest close: its owner and failure flag.
ZOVBaseUnknown* g_lastCloseOwner = nullptr;
// -1 stands for no close so far.
int g_lastCloseFailure = -1;
}  // namespace

// Transactions nest: two opens on one owner give depth 2, the first close brings it to 1, the
// second to 0 and removes the entry. The map creates a missing count as 0 before the increment.
HRESULT OpenTransaction(ZOVBaseUnknown* iOwner, ZOVBaseUnknown*, int) {
  if (!iOwner) return E_INVALIDARG;
  ++Transactions()[iOwner->GetBaseObject()];
  return S_OK;
}

HRESULT CloseTransaction(ZOVBaseUnknown* iOwner, ZOVBaseUnknown*, int, int iMode, int) {
  if (!iOwner) return E_INVALIDARG;
  auto it = Transactions().find(iOwner->GetBaseObject());
  // A close without an open fails and leaves the record of the latest close as it was.
  if (it == Transactions().end()) return E_FAIL;
  if (--it->second == 0) Transactions().erase(it);
  // Written at every successful close, inner ones included, and shared by all owners: closing B
  // after A makes the flag of A unreadable.
  g_lastCloseOwner = iOwner->GetBaseObject();
  g_lastCloseFailure = iMode;
  return S_OK;
}

// Answers -1 for a null owner and for an owner other than that of the latest close.
int ZOVGetLastCloseFailureFlag(ZOVBaseUnknown* iOwner) {
  return iOwner && iOwner->GetBaseObject() == g_lastCloseOwner ? g_lastCloseFailure : -1;
}

int ZOVGetTransactionDepth(ZOVBaseUnknown* iOwner) {
  if (!iOwner) return 0;
  // Uses find, because operator[] would leave a zero entry behind for an owner that was merely
  // asked about.
  auto it = Transactions().find(iOwner->GetBaseObject());
  return it == Transactions().end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------
// Insertion operation

namespace {
// Number of operations started and not yet ended, over all instances. Start adds one; End or the
// destructor takes it back, with _started ensuring that this happens once.
int g_openInsertions = 0;

// One insertion, used in the order Start, SetFeature, End. SetFeature and End fail outside a
// started operation, and a second Start fails until End. After End the same object can be started
// again.
class ZOVMmiInsertionOperation : public virtual ZOVIMmiInsertionOperation {
 public:
  ~ZOVMmiInsertionOperation() override {
    // An operation dropped before End still gives its count back, but its feature does not become
    // the current one.
    if (_started) --g_openInsertions;
  }
  HRESULT Start() override {
    if (_started) return E_FAIL;
    _started = true;
    ++g_openInsertions;
    return S_OK;
  }
  HRESULT SetFeature(ZOVISpecObject* iFeature) override {
    if (!_started) return E_FAIL;
    _feature = iFeature;
    return S_OK;
  }
  HRESULT End() override {
    if (!_started) return E_FAIL;
    _started = false;
    --g_openInsertions;
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(_feature);
    // The feature becomes current in its part if it lies in a tool. With no feature set, or one
    // outside any tool, the operation still ends with S_OK and the current feature stays as it is.
    if (f && ZOVMfModel::ToolOf(f)) {
      ZOVIPrtManagement_var m(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(ZOVMfModel::PartOf(f))));
      if (m) m->SetCurrentFeature(_feature);
    }
    // Cleared so that GetFeature answers null after End and a later Start does not inherit the
    // feature.
    _feature = nullptr;
    return S_OK;
  }
  int IsStarted() override { return _started ? 1 : 0; }
  ZOVISpecObject_var GetFeature() override { return _feature; }

 private:
  bool _started = false;
  ZOVISpecObject_var _feature;
};
}  // namespace

HRESULT ZOVMmiServicesAccess::CreateMmiInsertionOperation(ZOVIMmiInsertionOperation_var& oOperation) {
  oOperation.Attach(new ZOVMmiInsertionOperation);
  return S_OK;
}

int ZOVMmiServicesAccess::GetOpenInsertionCount() { return g_openInsertions; }

// ---------------------------------------------------------------------------------------------
// Update error of a feature: the error kept with the spec object.

class ZOVMfUpdateErrorExt : public virtual ZOVIUpdateError {
  ZOVDeclareClass;

 public:
  ZOVMfUpdateErrorExt() = default;
  ~ZOVMfUpdateErrorExt() override = default;
  // The extension holds nothing itself: the error goes to the slot of the feature it extends, the
  // same slot that the hooks below use for features without this interface.
  HRESULT SetUpdateError(ZOVMfErrUpdate* iError) override {
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
    if (!f) return E_FAIL;
    f->SetErrorSlot(iError);
    return S_OK;
  }
  ZOVMfErrUpdate* GetUpdateError() override {
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
    // An error of another class in the slot reads as null here, just like an empty slot.
    return f ? dynamic_cast<ZOVMfErrUpdate*>(f->GetErrorSlot()) : nullptr;
  }
  HRESULT UnsetUpdateError() override {
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
    if (!f) return E_FAIL;
    f->SetErrorSlot(nullptr);
    return S_OK;
  }
};

ZOVImplementClass(ZOVMfUpdateErrorExt, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIUpdateError, ZOVMfUpdateErrorExt);

// ---------------------------------------------------------------------------------------------
// Update engine hooks: a build starts without error; a failed build leaves a ZOVMfErrUpdate set on
// the feature (through its ZOVIUpdateError when it answers one, else kept with the object), and
// that error is what the caller receives.

namespace {

// A feature type may bring its own ZOVIUpdateError, so the interface is tried first and the slot
// is the fallback. OnBuildStart chooses in the same way, so that what was set is also what gets
// cleared.
void SetOnFeature(ZOVSpecObject* iFeature, ZOVMfErrUpdate* iError) {
  ZOVIUpdateError_var u(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(iFeature)));
  if (u)
    u->SetUpdateError(iError);
  else
    iFeature->SetErrorSlot(iError);
}

void OnBuildStart(ZOVSpecObject* iFeature) {
  ZOVIUpdateError_var u(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(iFeature)));
  if (u)
    u->UnsetUpdateError();
  else
    iFeature->SetErrorSlot(nullptr);
}

// Returns the error the caller is to receive: the same object when it is already an update error,
// else a new one built from it.
ZOVError* OnBuildError(ZOVSpecObject* iFeature, ZOVError* iError) {
  if (auto* update = dynamic_cast<ZOVMfErrUpdate*>(iError)) {
    // An error that already names a sick feature keeps it. The feature being built is added when
    // none is named, so the error names at least one.
    if (update->GetSickFeatureCount() == 0) update->AddSickFeature(static_cast<ZOVISpecObject*>(iFeature));
    ZOVIUpdateError_var u(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(iFeature)));
    ZOVMfErrUpdate* current = u ? u->GetUpdateError() : dynamic_cast<ZOVMfErrUpdate*>(iFeature->GetErrorSlot());
    // An error the build itself has set on the feature is not overwritten, though the caller still
    // receives the one raised.
    if (!current) SetOnFeature(iFeature, update);
    return update;
  }
  // Any other error of a build: converted, its message becomes the diagnostic.
  ZOVMfErrUpdate* converted = ZOVMfNewUpdateErrorFrom(iError);
  // File and line are taken over while iError still exists; it is flushed last, once nothing more
  // is read from it.
  converted->SetFileLine(iError->GetFile(), iError->GetLine());
  converted->AddSickFeature(static_cast<ZOVISpecObject*>(iFeature));
  SetOnFeature(iFeature, converted);
  iError->Flush();
  return converted;
}

// A feature removed from a body: the features after it consume what was before it.
void OnRemoved(ZOVSpecObject* iFormerFather) {
  if (ZOVMfModel::IsSolidTool(iFormerFather)) ZOVMfModel::Replug(iFormerFather);
}

// A solid body stands for the result of its shape feature: what consumes the body (a boolean
// operation's tool) follows that feature.
ZOVSpecObject* ToolResultSource(ZOVSpecObject* iObject) {
  if (!ZOVMfModel::IsSolidTool(iObject)) return nullptr;
  ZOVIMechanicalTool_var tool(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(iObject)));
  ZOVSpecObject* feature = tool ? ZOVSpecObject::NativeOf(tool->GetShapeFeature()) : nullptr;
  // Null for an object that is not a solid tool, for a tool without shape feature and for a
  // feature without result. OnUpdatePass then works with the object itself.
  return feature ? ZOVMfModel::ResultOutOf(feature) : nullptr;
}

// Each update of a part may leave results to be made on first access; the result of what was asked
// for is made before the update ends, so that its failures are the update's.
// A result that fails to be made sends the features whose results are not made yet down the road
// one by one: their own builds meet the failure and report it as theirs.
void OnUpdatePass(ZOVSpecObject* iObject, int iStage) {
  // Stage 0 opens the update: results noted earlier are taken and thrown away so that they do not
  // count as this update's, then the deferral scope is entered.
  if (iStage == 0) {
    ZOVMfProcReportExt::TakeDeferredResults();
    ZOVDynBoolean::EnterDeferralScope();
    return;
  }
  // The scope is left and the list emptied at every stage but 0, before the test on the stage, so
  // that enter and leave stay paired however the update ended.
  ZOVDynBoolean::LeaveDeferralScope();
  std::vector<ZOVISpecObject_var> deferred = ZOVMfProcReportExt::TakeDeferredResults();
  if (iStage != 1) return;
  ZOVSpecObject* source = ToolResultSource(iObject);
  // For a solid body the result asked for is that of its shape feature; with none, the object
  // itself is looked at.
  ZOVSpecObject* target = source ? source : iObject;
  ZOVBaseUnknown* asked = target ? static_cast<ZOVISpecObject*>(target) : nullptr;
  // What was asked for when it is such a result; else (an update of what holds no result of its own)
  // every result the update left, in the order they came.
  std::vector<ZOVBody*> made;
  if (ZOVBody* body = ZOVMfNaming::GetBody(asked, MfResultReport); body && ZOVOccDeferredOf(body))
    made.push_back(body);
  else
    for (const ZOVISpecObject_var& f : deferred) made.push_back(ZOVMfNaming::GetBody(f.get(), MfResultReport));
  // A run of updates that leaves its results for its end (ZOVDynBoolean::SetResultsLeft): the one
  // result of this update stays deferred.
  if (made.size() == 1 && deferred.size() == 1 &&
      ZOVMfNaming::GetBody(deferred.front().get(), MfResultReport) == made.front() &&
      ZOVDynBoolean::LeaveResult(made.front()))
    return;
  // The bodies are made in order and the first failure ends the loop. With A, B and C left and B
  // failing, A is made while C stays deferred.
  bool failed = false;
  ZOVTry {
    for (ZOVBody* body : made) ZOVOccMakeDeferred(body);
  }
  ZOVCatch(ZOVError, err) {
    failed = true;
    // This error is dropped on purpose: the second update below raises it again from the build of
    // the feature concerned, with that feature as the sick one.
    err->Flush();
  }
  ZOVEndTry;
  if (!failed) return;
  for (const ZOVISpecObject_var& f : deferred) {
    ZOVBody* held = ZOVMfNaming::GetBody(f.get(), MfResultReport);
    // Marks as out of date just the features whose body is still deferred; those already made keep
    // their result and are not sent through a build again for it.
    if (held && ZOVOccDeferredOf(held)) ZOVSpecObject::NativeOf(f.get())->SetUpToDate(0);
  }
  // Runs outside the ZOVTry above, so an error raised here reaches the caller of the update.
  if (ZOVISpecObject_var again = ZOVSpecObject::Dispatch(static_cast<ZOVISpecObject*>(iObject))) again->Update(NULL_var);
}

// The work is done in the constructor of the one global instance, when the library's statics are
// initialized. Features built before that would not meet these handlers.
struct ZOVMfInstallUpdateHooks {
  ZOVMfInstallUpdateHooks() {
    // Interfaces of the mechanical modeler known to the dictionary from loading on.
    ZOVIUpdateError::MetaObject();
    ZOVIMfSynchroFailureReportMng::MetaObject();
    ZOVIMfSynchroFailureReport::MetaObject();
    ZOVIMmiInsertionOperation::MetaObject();
    ZOVIPrtContainer::MetaObject();
    ZOVIPrtPart::MetaObject();
    ZOVIPrtManagement::MetaObject();
    ZOVIMechanicalStartUpsFactory::MetaObject();
    ZOVINamingContext::MetaObject();
    ZOVSpecObject::SetBuildStartHandler(&OnBuildStart);
    ZOVSpecObject::SetBuildErrorHandler(&OnBuildError);
    ZOVSpecObject::SetRemoveHandler(&OnRemoved);
    ZOVSpecObject::SetResultSourceHandler(&ToolResultSource);
    ZOVSpecObject::SetPassHandler(&OnUpdatePass);
  }
} zovMfInstallUpdateHooks;

}  // namespace
