/*
 * Implements parameters: typed values with a name, access level, limits, tolerances and an
 * optional relation that computes them. The valuation methods convert their input and end in
 * Store, which checks it, updates the cached value, writes it through and calls Changed when it
 * differs. Changed queues the parameter and, in the outermost call, runs Propagate to re-evaluate
 * downstream relations, then sends the value events. A parameter holds a reference on its valuator
 * but none on its dependents. The propagation state is one static object shared by all parameters,
 * so this code must stay on one thread.
 */
#include <algorithm>
#include <cmath>
#include <climits>
#include <deque>
#include <map>
#include <set>

#include "ZOVCallbackManager.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVParmDictionary.h"
#include "ZOVSpecContainer.h"
#include "ZOVVogImpl.h"
#include "ZOVVogText.h"
#include "ZOVZARNError.h"

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"
ZOVImplementAbstractClass(ZOVVogParmImpl, Implementation, ZOVBaseUnknown, nullptr);

namespace {
const char* kValueChanged = "ZOVVogParmValueChanged";
const char* kAccessChanged = "ZOVVogParmAccessChanged";
const char* kRenamed = "ZOVVogParmRenamed";
const char* kToleranceChanged = "ZOVVogParmToleranceChanged";
const char* kDeleted = "ZOVVogParmDeleted";

// Used inside the constructor's initializer list, because the type must be declared before the
// ZOVSpecObject base is built with its name.
const char* DeclaredType(const char* iType) {
  ZOVVogDeclareTypes();
  return iType;
}

bool Integral(int iKind) {
  return iKind == ZOVVogKindInteger || iKind == ZOVVogKindBoolean || iKind == ZOVVogKindEnum;
}
}  // namespace

void ZOVVogDeclareTypes() {
  // The static initializer runs the declarations once, on the first call. ZOVVogRelationType comes
  // before the types that name it as parent.
  static bool done = [] {
    ZOVDeclareLateType(ZOVVogParmType, nullptr);
    ZOVDeclareLateType(ZOVVogRelationType, nullptr);
    ZOVDeclareLateType(ZOVVogFormulaType, ZOVVogRelationType);
    ZOVDeclareLateType(ZOVVogFactorOffsetType, ZOVVogRelationType);
    ZOVDeclareLateType(ZOVVogDesignTableType, ZOVVogRelationType);
    ZOVDeclareLateType(ZOVVogSheetType, nullptr);
    return true;
  }();
  (void)done;
}

// ---------------------------------------------------------------------------------------------
// Life

ZOVVogParmImpl::ZOVVogParmImpl(ZOVIVogType* iType, const ZOVUnicodeString& iName)
    : ZOVSpecObject(DeclaredType(ZOVVogParmType)), _type(iType) {
  _kind = iType ? iType->GetTypeKind() : ZOVVogKindUnknown;
  // Both casts give null for types without that interface, and later code tests _magnitude and
  // _enum to choose its path.
  _magnitude = dynamic_cast<ZOVIVogMagnitude*>(iType);
  _enum = dynamic_cast<ZOVIEnumere*>(iType);
  // Sets the name directly, so construction neither depends on access nor sends a rename event.
  ZOVSpecObject::SetName(iName);
}

ZOVVogParmImpl::~ZOVVogParmImpl() {
  if (ZOVVogRelationImpl* v = _valuator) {
    // Cleared before the relation is told, so a call back into this parameter no longer finds a
    // valuator and the reference is released once.
    _valuator = nullptr;
    v->ForgetOutput(this);
    v->Release();
  }
  _dependents.clear();
}

ZOVVogParmImpl* ZOVVogParmImpl::From(ZOVBaseUnknown* iObject) {
  return iObject ? dynamic_cast<ZOVVogParmImpl*>(iObject->GetBaseObject()) : nullptr;
}

HRESULT ZOVVogParmImpl::remove(int iForCloseContext) {
  // Keeps the object alive to the end of the method, since subscribers or the detached relation
  // may drop the last other reference.
  ZOVBaseUnknown_var self(static_cast<ZOVIVogParm*>(this));
  // Sent before detaching, so subscribers can still ask the parameter for its relation.
  SendEvent(kDeleted);
  if (_valuator) DetachValuator(_valuator);
  return ZOVSpecObject::remove(iForCloseContext);
}

// ---------------------------------------------------------------------------------------------
// Name, type, access

ZOVUnicodeString ZOVVogParmImpl::GetName() { return ZOVSpecObject::GetName(); }

// Needs full access, and that test comes before the comparison: even renaming to the current name
// fails on a restricted parameter. With full access, an unchanged name succeeds without an event.
HRESULT ZOVVogParmImpl::Rename(const ZOVUnicodeString& iName) {
  if (iName.IsNull()) return E_INVALIDARG;
  if (_access != ZOVVogAccessFull) return E_FAIL;
  if (iName == ZOVSpecObject::GetName()) return S_OK;
  HRESULT hr = ZOVSpecObject::SetName(iName);
  if (SUCCEEDED(hr)) SendEvent(kRenamed);
  return hr;
}

ZOVIVogType_var ZOVVogParmImpl::GetKnowledgeType() { return _type; }

ZOVIVogMagnitude_var ZOVVogParmImpl::GetMagnitude() { return _magnitude; }

HRESULT ZOVVogParmImpl::SetAccessLevel(int iLevel) {
  if (iLevel < ZOVVogAccessLocked || iLevel > ZOVVogAccessFull) return E_INVALIDARG;
  if (iLevel == _access) return S_OK;
  _access = iLevel;
  SendEvent(kAccessChanged);
  return S_OK;
}

ZOVBaseUnknown* ZOVVogParmImpl::GetModelObject() {
  return ZOVVogModelOf(_model ? _model.get() : static_cast<ZOVIVogParm*>(this));
}

// ---------------------------------------------------------------------------------------------
// Values

double ZOVVogParmImpl::ToStored(double iValue) const { return _magnitude ? _magnitude->ValueToStored(iValue) : iValue; }

double ZOVVogParmImpl::FromStored(double iStored) const {
  return _magnitude ? _magnitude->StoredToValue(iStored) : iStored;
}

// Takes a value in the parameter's own units and runs from general to specific: finite, then
// magnitude limits, then whole-number rules, then the manipulator. Store maps a bad value to
// E_INVALIDARG and a broken limit to E_FAIL, so the distinction between the codes matters.
int ZOVVogParmImpl::CheckValue(double iValue) {
  if (_kind == ZOVVogKindString || _kind == ZOVVogKindUnknown) return ZOVVogCheckBadValue;
  if (!std::isfinite(iValue)) return ZOVVogCheckBadValue;
  if (_magnitude) {
    int c = _magnitude->CheckValue(iValue);
    if (c != ZOVVogCheckOK) return c;
  }
  if (Integral(_kind)) {
    double r = std::round(iValue);
    // Allows for rounding noise: 2.9999999999 is 1e-10 away from 3, within the 3e-9 allowed, and
    // Store then rounds it to 3. 2.5 is refused. The int limits matter because the value is later
    // cast to int.
    if (std::fabs(iValue - r) > 1e-9 * std::max(1.0, std::fabs(iValue)) || r > INT_MAX || r < INT_MIN)
      return ZOVVogCheckBadValue;
    if (_kind == ZOVVogKindBoolean && r != 0.0 && r != 1.0) return ZOVVogCheckBadValue;
    // Enumeration positions run from 1 to the count of values, so 0 is refused.
    if (_kind == ZOVVogKindEnum && (!_enum || r < 1.0 || r > _enum->GetValueCount())) return ZOVVogCheckBadValue;
  }
  // Manipulator limits are in stored units, hence the conversion. Booleans and enumerations do not
  // consult the manipulator.
  if (_manipulator && _kind != ZOVVogKindBoolean && _kind != ZOVVogKindEnum)
    return _manipulator->CheckValue(ToStored(iValue));
  return ZOVVogCheckOK;
}

// The common end of every valuation. A driven parameter accepts values only from relations, but a
// relation's value goes through the same checks as any other. Nothing is modified until the checks
// have passed.
HRESULT ZOVVogParmImpl::Store(double iNum, const std::string& iText, bool iHas, bool iFromRelation) {
  if (!iFromRelation && IsDriven()) return E_FAIL;
  // Makes the comparison below use what the attribute holds now. If the cache says 5, the
  // attribute was set to 7 around the parameter, and 5 is valuated, this read turns it into a
  // change from 7 to 5 instead of none.
  ReadBack();
  if (iHas && _kind != ZOVVogKindString) {
    int c = CheckValue(iNum);
    if (c == ZOVVogCheckBadValue) return E_INVALIDARG;
    if (c != ZOVVogCheckOK) return E_FAIL;
    if (Integral(_kind)) iNum = std::round(iNum);
  }
  if (iHas && _kind == ZOVVogKindString) iNum = 0.0;
  bool changed = iHas != _has || (iHas && (iNum != _num || iText != _text));
  _has = iHas;
  _num = iHas ? iNum : 0.0;
  _text = iHas ? iText : std::string();
  // Precedes Changed, because relations evaluated from there may read this parameter, and a
  // literal one rereads its attribute at each read.
  WriteThrough();
  if (changed) Changed(iFromRelation);
  return S_OK;
}

namespace {
// The propagation under way (the engine runs on one thread).
struct Propagation {
  bool running = false;
  std::deque<ZOVVogParmImpl*> pending;   // sources of the passes to run (held)
  std::vector<ZOVVogParmImpl*> notify;   // parameters whose event waits for the end (held)
};
Propagation& Prop() {
  static Propagation p;
  return p;
}
const int kMaxPasses = 10000;  // subscribers that keep changing each other are stopped there
// Queued parameters and collected relations are raw pointers, so each Hold needs exactly one
// matching Drop. Without them, an evaluation that removes an object would leave a dangling entry.
void Hold(ZOVVogParmImpl* p) { static_cast<ZOVIVogParm*>(p)->AddRef(); }
void Drop(ZOVVogParmImpl* p) { static_cast<ZOVIVogParm*>(p)->Release(); }
void Hold(ZOVVogRelationImpl* r) { static_cast<ZOVIVogRelation*>(r)->AddRef(); }
void Drop(ZOVVogRelationImpl* r) { static_cast<ZOVIVogRelation*>(r)->Release(); }
bool Live(ZOVVogRelationImpl* r) { return r->IsActive() && r->IsInSet(); }
}  // namespace

// Collects work and, when no propagation is running, performs it. Nested calls only add to the
// queues and return; the outermost call drains them.
void ZOVVogParmImpl::Changed(bool iFromRelation) {
  Touch();
  Propagation& g = Prop();
  // However often a parameter changes during the propagation, it is queued once and sends one
  // event at the end. _notify is read here, at the time of the change.
  if (_notify && std::find(g.notify.begin(), g.notify.end(), this) == g.notify.end()) {
    Hold(this);
    g.notify.push_back(this);
  }
  // A value set by a relation during a pass needs no pass of its own, since Propagate has already
  // collected what lies downstream. A relation evaluated outside a propagation, or a direct
  // valuation made during one, does become a new source.
  if (!(g.running && iFromRelation)) {
    Hold(this);
    g.pending.push_back(this);
  }
  if (g.running) return;
  g.running = true;
  int passes = 0;
  while (!g.pending.empty()) {
    ZOVVogParmImpl* source = g.pending.front();
    g.pending.pop_front();
    // Passes 1 to 10000 run, number 10001 raises the error, and later ones just release their
    // hold, so the queue still empties.
    if (++passes <= kMaxPasses) {
      Propagate(source);
    } else if (passes == kMaxPasses + 1) {
      ZOVVogRaiseKnowledgeError("PropagationLoop", source->ZOVSpecObject::GetName(), static_cast<ZOVIVogParm*>(source), 2);
    }
    Drop(source);
  }
  // Cleared before the events go out, so a subscriber that sets a value starts a complete
  // propagation of its own. The swap gives this loop a private list that such calls cannot alter.
  g.running = false;
  std::vector<ZOVVogParmImpl*> notify;
  notify.swap(g.notify);
  for (ZOVVogParmImpl* p : notify) {
    p->SendEvent(kValueChanged);
    Drop(p);
  }
}

// Evaluates each live relation downstream of the source once, in dependency order. If the source
// feeds R1 and R2, and R1's output also feeds R2, the counts are 0 and 1: R1 runs first, brings R2
// to 0, and R2 then runs once with both inputs current.
void ZOVVogParmImpl::Propagate(ZOVVogParmImpl* iSource) {
  // The live relations downstream of the source and the links between them.
  std::vector<ZOVVogRelationImpl*> rels;
  std::map<ZOVVogRelationImpl*, size_t> index;
  std::vector<std::vector<size_t>> next;
  // Returns the relation's index, adding it on first sight. It can grow rels and next, so
  // references into them must not be kept across a call.
  auto add = [&](ZOVVogRelationImpl* r) -> size_t {
    auto it = index.find(r);
    if (it != index.end()) return it->second;
    Hold(r);
    index[r] = rels.size();
    rels.push_back(r);
    next.emplace_back();
    return rels.size() - 1;
  };
  for (ZOVVogRelationImpl* r : iSource->_dependents)
    if (Live(r)) add(r);
  // The size is read again at each turn, so relations added inside the loop are expanded too.
  for (size_t i = 0; i < rels.size(); ++i) {
    std::set<size_t> targets;
    for (ZOVVogParmImpl* o : rels[i]->Outputs())
      for (ZOVVogRelationImpl* r : o->_dependents)
        if (Live(r)) targets.insert(add(r));
    next[i].assign(targets.begin(), targets.end());
  }
  // Each once, after every relation that feeds it (the links make no loop).
  std::vector<int> before(rels.size(), 0);
  for (auto& n : next)
    for (size_t j : n) ++before[j];
  std::deque<size_t> ready;
  for (size_t i = 0; i < rels.size(); ++i)
    if (before[i] == 0) ready.push_back(i);
  while (!ready.empty()) {
    size_t i = ready.front();
    ready.pop_front();
    // Called for every relation taken from the queue, whether or not the ones before it altered
    // their outputs.
    rels[i]->InputChanged();
    for (size_t j : next[i])
      if (--before[j] == 0) ready.push_back(j);
  }
  for (ZOVVogRelationImpl* r : rels) Drop(r);
}

void ZOVVogParmImpl::SendEvent(const char* iEvent) {
  ZOVBaseUnknown* self = static_cast<ZOVIVogParm*>(this);
  if (ZOVCallbackManager* m = ZOVFindCallbackManager(self)) m->DispatchCallbacks(iEvent, self);
}

// Turns text into a number or string according to the kind, without touching the parameter.
// Strings keep their surrounding blanks, while other kinds use the trimmed text. Limits are left
// to Store.
HRESULT ZOVVogParmImpl::Convert(const std::string& iText, Value& oValue) {
  std::string t = ZOVVogTrim(iText);
  switch (_kind) {
    case ZOVVogKindString:
      oValue.text = iText;
      return S_OK;
    case ZOVVogKindEnum: {
      int pos = _enum ? _enum->LocateValue(t) : 0;
      if (pos <= 0) return E_INVALIDARG;
      oValue.num = pos;
      return S_OK;
    }
    case ZOVVogKindBoolean:
      if (ZOVVogSameText(t, "true") || t == "1") {
        oValue.num = 1.0;
        return S_OK;
      }
      if (ZOVVogSameText(t, "false") || t == "0") {
        oValue.num = 0.0;
        return S_OK;
      }
      return E_INVALIDARG;
    case ZOVVogKindLength:
    case ZOVVogKindAngle: {
      double v = 0.0;
      if (!_magnitude || FAILED(_magnitude->ParseValue(t, v))) return E_INVALIDARG;
      oValue.num = v;
      return S_OK;
    }
    case ZOVVogKindReal:
    case ZOVVogKindInteger: {
      size_t p = 0;
      double v = 0.0;
      // The number must use up the whole text, so trailing characters are refused. For an integer,
      // "2.5" gets through here and is refused later by CheckValue.
      if (!ZOVVogReadNumber(t, p, v) || p != t.size()) return E_INVALIDARG;
      oValue.num = v;
      return S_OK;
    }
    default:
      return E_INVALIDARG;
  }
}

HRESULT ZOVVogParmImpl::Apply(const Value& iValue, bool iFromRelation) {
  return Store(iValue.num, _kind == ZOVVogKindString ? iValue.text : std::string(), true, iFromRelation);
}

HRESULT ZOVVogParmImpl::Valuate(double iValue) {
  if (_kind == ZOVVogKindString) return E_INVALIDARG;
  return Store(iValue, std::string(), true, false);
}

HRESULT ZOVVogParmImpl::Valuate(int iValue) { return Valuate((double)iValue); }

// Does not look at the access level; ValuateByUser adds that test for values typed by a user.
HRESULT ZOVVogParmImpl::Valuate(const ZOVUnicodeString& iText) {
  Value v;
  HRESULT hr = Convert(iText.str(), v);
  if (FAILED(hr)) return hr;
  return Apply(v, false);
}

HRESULT ZOVVogParmImpl::ValuateByUser(const ZOVUnicodeString& iText) {
  if (_access < ZOVVogAccessReadWrite) return E_FAIL;
  return Valuate(iText);
}

// Marks the value as coming from a relation, which lets it past the driven test in Store and,
// during a pass, keeps it from queueing another source.
HRESULT ZOVVogParmImpl::ValuateFromRelation(double iValue) {
  if (_kind == ZOVVogKindString) return E_INVALIDARG;
  return Store(iValue, std::string(), true, true);
}

HRESULT ZOVVogParmImpl::ValuateFromRelation(const std::string& iText) {
  Value v;
  HRESULT hr = Convert(iText, v);
  if (FAILED(hr)) return hr;
  return Apply(v, true);
}

HRESULT ZOVVogParmImpl::GetValue(double& oValue) {
  ReadBack();
  if (!_has || _kind == ZOVVogKindString) return E_FAIL;
  oValue = _num;
  return S_OK;
}

// Serves integer, boolean and enumeration kinds; a real holding 3.0 gets E_FAIL.
HRESULT ZOVVogParmImpl::GetValueAsInteger(int& oValue) {
  ReadBack();
  if (!_has || !Integral(_kind)) return E_FAIL;
  oValue = (int)_num;
  return S_OK;
}

// Gives text for strings and enumerations only. Show is the method that formats the numeric kinds.
HRESULT ZOVVogParmImpl::GetValueAsString(ZOVUnicodeString& oText) {
  ReadBack();
  if (!_has) return E_FAIL;
  if (_kind == ZOVVogKindString) {
    oText = _text;
    return S_OK;
  }
  if (_kind == ZOVVogKindEnum && _enum) {
    oText = _enum->GetValueName((int)_num);
    return S_OK;
  }
  return E_FAIL;
}

int ZOVVogParmImpl::HasValue() {
  ReadBack();
  return _has ? 1 : 0;
}

HRESULT ZOVVogParmImpl::Unset() {
  // Tested here as well as in Store, because _object is cleared before Store gets a chance to
  // refuse.
  if (IsDriven()) return E_FAIL;
  _object = nullptr;
  return Store(0.0, std::string(), false, false);
}

ZOVUnicodeString ZOVVogParmImpl::Show() {
  ReadBack();
  if (!_has) return ZOVUnicodeString();
  switch (_kind) {
    case ZOVVogKindLength:
    case ZOVVogKindAngle:
      // The display unit depends on the model object, which for a literal parameter is that of the
      // spec object holding the attribute.
      return _magnitude->ShowValue(_num, ZOVExtremeScaleServices::GetCurrentUnit(_magnitude, GetModelObject()));
    case ZOVVogKindReal: return ZOVVogFormatNumber(_num);
    case ZOVVogKindInteger: return std::to_string((long long)_num);
    // Convert accepts these same two words, so the shown text can be valuated again.
    case ZOVVogKindBoolean: return _num != 0.0 ? "true" : "false";
    case ZOVVogKindString: return _text;
    case ZOVVogKindEnum: return _enum ? _enum->GetValueName((int)_num) : ZOVUnicodeString();
    default: return ZOVUnicodeString();
  }
}

// ---------------------------------------------------------------------------------------------
// Stored values

double ZOVVogParmImpl::ValueStored() {
  double v = 0.0;
  return SUCCEEDED(GetValueStored(v)) ? v : 0.0;
}

HRESULT ZOVVogParmImpl::GetValueStored(double& oValue) {
  double v = 0.0;
  HRESULT hr = GetValue(v);
  if (FAILED(hr)) return hr;
  oValue = ToStored(v);
  return S_OK;
}

HRESULT ZOVVogParmImpl::ValuateStored(double iValue) {
  if (_kind == ZOVVogKindString || !std::isfinite(iValue)) return E_INVALIDARG;
  return Valuate(FromStored(iValue));
}

int ZOVVogParmImpl::CheckStoredValue(double iValue) {
  if (!std::isfinite(iValue)) return ZOVVogCheckBadValue;
  return CheckValue(FromStored(iValue));
}

// ---------------------------------------------------------------------------------------------
// Manipulator, tolerances, events

HRESULT ZOVVogParmImpl::SetManipulator(ZOVIParmManipulator* iManipulator) {
  if (_kind == ZOVVogKindString && iManipulator) return E_FAIL;
  _manipulator = iManipulator;
  return S_OK;
}

ZOVIParmManipulator_var ZOVVogParmImpl::GetManipulator() { return _manipulator; }

HRESULT ZOVVogParmImpl::SetTolerances(double iUp, double iDown) {
  if (_kind == ZOVVogKindString) return E_FAIL;
  // The tolerances are signed and the upper may not lie below the lower: 0.2 and -0.1 are
  // accepted, -0.1 and 0.2 are refused.
  if (!std::isfinite(iUp) || !std::isfinite(iDown) || iUp < iDown) return E_INVALIDARG;
  // Setting 0 and 0 for the first time counts as a change, because having tolerances differs from
  // having none.
  bool changed = !_hasTolerance || iUp != _up || iDown != _down;
  _hasTolerance = true;
  _up = iUp;
  _down = iDown;
  if (changed) SendEvent(kToleranceChanged);
  return S_OK;
}

HRESULT ZOVVogParmImpl::RemoveTolerances() {
  if (!_hasTolerance) return S_OK;
  _hasTolerance = false;
  _up = _down = 0.0;
  SendEvent(kToleranceChanged);
  return S_OK;
}

// Sends the event at once, outside the queue that Changed keeps, and evaluates no relation.
HRESULT ZOVVogParmImpl::NotifyValueChanged(ZOVVog::Boolean iEvenIfSilent) {
  if (_notify || iEvenIfSilent) SendEvent(kValueChanged);
  return S_OK;
}

const char* ZOVVogParmImpl::GetDeleteEventName() { return kDeleted; }
const char* ZOVVogParmImpl::GetRenameEventName() { return kRenamed; }
const char* ZOVVogParmImpl::GetValueChangedEventName() { return kValueChanged; }
const char* ZOVVogParmImpl::GetToleranceChangedEventName() { return kToleranceChanged; }
const char* ZOVVogParmImpl::GetAccessChangedEventName() { return kAccessChanged; }

// ---------------------------------------------------------------------------------------------
// Relations

HRESULT ZOVVogParmImpl::SetValuator(ZOVIParmValuator* iValuator, ZOVVog::Boolean iActivate) {
  ZOVVogRelationImpl* r = ZOVVogRelationImpl::From(iValuator);
  if (!r || !r->HasOutput(this)) return E_INVALIDARG;
  return iActivate ? r->Activate() : S_OK;
}

HRESULT ZOVVogParmImpl::ListLinkComponents(const IID& iInterface, ZOVListValZOVBaseUnknown_var& ioList) {
  if (ZOVBaseUnknown* link = _valuator ? static_cast<ZOVIVogRelation*>(_valuator)->QueryObject(iInterface) : nullptr) {
    ZOVBaseUnknown_var held;
    // Attach takes over the reference returned by QueryObject, so it is released when held goes
    // out of scope.
    held.Attach(link);
    ioList.Append(held);
  }
  return S_OK;
}

ZOVIVogRelation_var ZOVVogParmImpl::GetRelation() {
  return _valuator ? ZOVIVogRelation_var(static_cast<ZOVIVogRelation*>(_valuator)) : ZOVIVogRelation_var();
}

// Attachment alone is not enough: an inactive relation, or one outside its set, leaves the
// parameter open to direct valuation.
int ZOVVogParmImpl::IsDriven() { return _valuator && _valuator->IsActive() && _valuator->IsInSet() ? 1 : 0; }

// Replaces the driving relation; null leaves the parameter without one. _valuator already holds
// the new relation when the old one is told to forget this output, so a call back to
// DetachValuator for the old one does nothing.
void ZOVVogParmImpl::AttachValuator(ZOVVogRelationImpl* iRelation) {
  if (_valuator == iRelation) return;
  ZOVVogRelationImpl* old = _valuator;
  if (iRelation) static_cast<ZOVIVogRelation*>(iRelation)->AddRef();
  _valuator = iRelation;
  if (old) {
    old->ForgetOutput(this);
    static_cast<ZOVIVogRelation*>(old)->Release();
  }
}

void ZOVVogParmImpl::DetachValuator(ZOVVogRelationImpl* iRelation) {
  if (!iRelation || _valuator != iRelation) return;
  _valuator = nullptr;
  iRelation->ForgetOutput(this);
  // Comes last because it may destroy the relation.
  static_cast<ZOVIVogRelation*>(iRelation)->Release();
}

// Lists a relation once, however many times it is added. No reference is taken, so a relation must
// be removed from the list before it is destroyed.
void ZOVVogParmImpl::AddDependent(ZOVVogRelationImpl* iRelation) {
  if (std::find(_dependents.begin(), _dependents.end(), iRelation) == _dependents.end())
    _dependents.push_back(iRelation);
}

void ZOVVogParmImpl::RemoveDependent(ZOVVogRelationImpl* iRelation) {
  _dependents.erase(std::remove(_dependents.begin(), _dependents.end(), iRelation), _dependents.end());
}

// Tells whether this parameter is computed, directly or through others, from iParm; a parameter
// depends on itself. With b computed from a and c from b, c.DependsOn(a) goes from c to b to a and
// answers true. Inactive relations are followed too.
bool ZOVVogParmImpl::DependsOn(ZOVVogParmImpl* iParm) {
  if (iParm == this) return true;
  if (!iParm || iParm->_dependents.empty()) return false;  // nothing reads it: it feeds nothing
  // Upstream walk through driving relations, each parameter once.
  std::vector<ZOVVogParmImpl*> stack{this};
  std::set<ZOVVogParmImpl*> seen;
  while (!stack.empty()) {
    ZOVVogParmImpl* p = stack.back();
    stack.pop_back();
    if (p == iParm) return true;
    // The seen set ends the walk even when the inputs lead round in a circle.
    if (!seen.insert(p).second || !p->_valuator) continue;
    for (ZOVVogParmImpl* in : p->_valuator->Inputs()) stack.push_back(in);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Creation

void ZOVVogAdopt(ZOVSpecObject* iObject, ZOVBaseUnknown* iContainer) {
  if (!iObject || !iContainer) return;
  if (ZOVSpecContainer* c = dynamic_cast<ZOVSpecContainer*>(iContainer->GetBaseObject())) c->AddMember(iObject);
}

// Answers the container of a spec object, or the object itself when it has none.
ZOVBaseUnknown* ZOVVogModelOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  ZOVBaseUnknown* base = iObject->GetBaseObject();
  if (ZOVSpecObject* s = ZOVSpecObject::NativeOf(base))
    if (ZOVSpecContainer* c = s->GetContainer()) return static_cast<ZOVIContainer*>(c);
  return base;
}

// The text, when given, takes precedence over iValue, which is in stored units. Kinds outside the
// range from length to enumeration give an empty result.
ZOVIVogParm_var ZOVVogNewParm(ZOVIVogType* iType, const ZOVUnicodeString& iName, double iValue,
                              const std::string* iText, ZOVBaseUnknown* iContainer) {
  ZOVIVogParm_var result;
  if (!iType) return result;
  int kind = iType->GetTypeKind();
  if (kind < ZOVVogKindLength || kind > ZOVVogKindEnum) return result;
  ZOVVogParmImpl* p = new ZOVVogParmImpl(iType, iName);
  // Takes over the reference that came with new, so the early return below frees the parameter.
  result.Attach(p);
  HRESULT hr = iText ? p->Valuate(ZOVUnicodeString(*iText)) : p->ValuateStored(iValue);
  if (FAILED(hr)) return ZOVIVogParm_var();  // releases the new parameter
  // Joins the container only after the value was accepted, so a refused parameter never becomes a
  // member.
  ZOVVogAdopt(p, iContainer);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Object values

HRESULT ZOVVogParmImpl::ValuateObject(ZOVBaseUnknown* iObject) {
  if (_kind != ZOVVogKindFeature && _kind != ZOVVogKindList) return E_INVALIDARG;
  if (iObject && _kind == ZOVVogKindList && !ZOVIVogList_var(iObject)) return E_INVALIDARG;
  if (IsDriven()) return E_FAIL;
  _object = iObject;
  return Store(0.0, std::string(), iObject != nullptr, false);
}

ZOVIVogValue_var ZOVVogParmImpl::GetValueObject() {
  if (!_object || (_kind != ZOVVogKindFeature && _kind != ZOVVogKindList)) return NULL_var;
  return ZOVVogNewValue(_object);
}
