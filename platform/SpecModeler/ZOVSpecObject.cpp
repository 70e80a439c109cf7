/*
 * Implements the feature object: typed attributes, links between objects in both directions,
 * aggregation, and an update on demand. An attribute write ends in Edited, which takes a number
 * from one global counter and drops the up-to-date answers kept downstream. Update compares these
 * numbers: it updates the producer and the inputs first, then builds the object if it or an input
 * changed after its last build. Values and children are held by references, while _pointedBy and
 * _father are plain pointers, so Link, Unlink and DetachFromFather must keep both sides in step.
 * Roles and transient data live in tables keyed by object address.
 */
#include "ZOVSpecObject.h"
#include "ZOVSpecRoles.h"
#include "ZOVSpecTransient.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <map>

#include "ZOVDictionary.h"
#include "ZOVSpecAttribute.h"
#include "ZOVSpecContainer.h"

namespace {

// The first stamp handed out is 1 and each one is greater than the last, so 0 can stand for "never
// built" and comparing two stamps tells which event came later.
unsigned long long g_stamp = 0;
unsigned long long NextStamp() { return ++g_stamp; }

ZOVSpecObject::BuildErrorHandler g_errorHandler = nullptr;
ZOVSpecObject::BuildStartHandler g_startHandler = nullptr;
ZOVSpecObject::PassHandler g_passHandler = nullptr;
ZOVSpecObject::ResultSourceHandler g_resultSourceHandler = nullptr;

// Roles given to aggregations, by child (a child has one father).
std::unordered_map<const ZOVSpecObject*, std::string>& Roles() {
  static auto* roles = new std::unordered_map<const ZOVSpecObject*, std::string>;  // outlives every object
  return *roles;
}
void ClearRole(const ZOVSpecObject* iObject) { Roles().erase(iObject); }

// Transient data, by object then name.
using TransientSlots = std::map<std::string, std::unique_ptr<ZOVSpecTransient>>;
std::unordered_map<const ZOVSpecObject*, TransientSlots>& Transients() {
  static auto* transients = new std::unordered_map<const ZOVSpecObject*, TransientSlots>;  // outlives every object
  return *transients;
}
// The slots leave the table before their data goes: deleting it may release other objects.
void ClearTransients(const ZOVSpecObject* iObject) {
  auto it = Transients().find(iObject);
  if (it == Transients().end()) return;
  TransientSlots slots;
  slots.swap(it->second);
  Transients().erase(it);
}

// Values of these three kinds are object pointers that need Link and Unlink. A list is not one of
// them itself, so callers test its ValueKind.
bool IsObjectKind(int iKind) { return iKind == tk_specobject || iKind == tk_component || iKind == tk_link; }

// Kind of the values an attribute holds (the element kind for a list).
int ValueKind(const ZOVSpecObject::Attr& a) { return a.kind == tk_list ? a.elementKind : a.kind; }

// A null key and a key with an empty name both give null, which the writers answer with
// E_INVALIDARG and FindAttr treats as no attribute.
const char* KeyName(ZOVISpecAttrKey* iKey) {
  if (!iKey) return nullptr;
  const char* n = iKey->GetNameAsChar();
  return (n && *n) ? n : nullptr;
}

// Update passes: a top-level update opens a pass (a new epoch); nested updates join it.
unsigned long long g_epoch = 0;
int g_updateDepth = 0;
// Updating a pad that in turn updates its sketch takes the depth from 0 to 1 to 2, but the epoch
// moves once, so both share it. The destructor restores the depth when a build throws, too.
struct EpochGuard {
  EpochGuard() {
    if (g_updateDepth++ == 0) ++g_epoch;
  }
  ~EpochGuard() { --g_updateDepth; }
};

ZOVSpecObject::RemoveHandler g_removeHandler = nullptr;
ZOVSpecObject::ImplementationHandler g_implementationHandler = nullptr;

// Guard resetting a flag at scope exit.
struct FlagGuard {
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
};

// The interfaces of the feature modeler are known to the dictionary from loading on, so that a
// query by name finds them before any other use.
struct ZOVSpecRegisterInterfaces {
  ZOVSpecRegisterInterfaces() {
    ZOVISpecObject::MetaObject();
    ZOVISpecAttrAccess::MetaObject();
    ZOVISpecAttrKey::MetaObject();
    ZOVISpecAttribute::MetaObject();
    ZOVIContainer::MetaObject();
    ZOVIDescendants::MetaObject();
    ZOVIAlias::MetaObject();
    LifeCycleObject::MetaObject();
    ZOVITeskFeatureFactory::MetaObject();
    ZOVICatalogManager::MetaObject();
  }
} zovSpecRegisterInterfaces;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Kinds

const char* ZOVAttrKindName(int iKind) {
  switch (iKind) {
    case tk_double: return "real";
    case tk_boolean: return "boolean";
    case tk_string: return "string";
    case tk_specobject: return "object";
    case tk_list: return "list";
    case tk_component: return "component";
    case tk_integer: return "integer";
    default: return "unknown";
  }
}

bool ZOVIsValidAttrKind(int iKind) {
  switch (iKind) {
    case tk_double: case tk_boolean: case tk_string: case tk_link: case tk_specobject: case tk_list:
    case tk_component: case tk_integer:
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Errors

ZOVSpecAttrError::ZOVSpecAttrError(const char* iKey, const char* iAttribute, const char* iObject)
    : ZOVError(iKey, "ZOVSpecModeler", 0x5001) {
  AddNLSParameter(iAttribute ? iAttribute : "");
  AddNLSParameter(iObject ? iObject : "");
}

// ---------------------------------------------------------------------------------------------
// Life

ZOVSpecObject::ZOVSpecObject(const char* iType) : _type(iType && *iType ? iType : "ZOVNull") {
  // A type already declared is left as it is, which keeps the super-type a catalog gave it.
  if (!fct_LookupMetaObject(_type.c_str())) ZOVDeclareLateType(_type.c_str(), nullptr);
  _specStamp = NextStamp();
}

// The result carries a reference for the caller, besides the one the container takes, so the
// caller has to release it. Without a name the object gets a counted one in a container, such as
// "Pad.1", and the bare type name outside.
ZOVSpecObject* ZOVSpecObject::Create(const char* iType, ZOVSpecContainer* iContainer, const char* iName) {
  ZOVSpecObject* o = new ZOVSpecObject(iType);
  if (iContainer) {
    o->_name = (iName && *iName) ? iName : iContainer->MakeUniqueName(o->_type.c_str());
    iContainer->AddMember(o);  // the container takes its own reference
  } else {
    o->_name = (iName && *iName) ? iName : o->_type;
  }
  return o;
}

ZOVSpecObject::~ZOVSpecObject() {
  ClearAll();
  // The side tables are keyed by address: an entry left behind would be picked up by a later
  // object created at the same place.
  ClearRole(this);
  ClearTransients(this);
}

ZOVSpecTransient::~ZOVSpecTransient() = default;

// The pointer is borrowed: it stays good until the slot is written again or the object is cleared.
ZOVSpecTransient* ZOVSpecGetTransient(const ZOVSpecObject* iObject, const char* iName) {
  auto it = iObject && iName ? Transients().find(iObject) : Transients().end();
  if (it == Transients().end()) return nullptr;
  auto slot = it->second.find(iName);
  return slot == it->second.end() ? nullptr : slot->second.get();
}

void ZOVSpecSetTransient(const ZOVSpecObject* iObject, const char* iName, ZOVSpecTransient* iData) {
  // Ownership of iData passes here in every case, so it is deleted even when the object or name is
  // null. The replaced data goes at the end of the function, when the table is consistent again,
  // because its destructor may come back to the table.
  std::unique_ptr<ZOVSpecTransient> data(iData), old;
  if (!iObject || !iName) return;
  if (data) {
    std::unique_ptr<ZOVSpecTransient>& slot = Transients()[iObject][iName];
    old.swap(slot);
    slot.swap(data);
    return;
  }
  // Null data empties the slot, and the object's entry goes with its last slot.
  auto it = Transients().find(iObject);
  if (it == Transients().end()) return;
  auto slot = it->second.find(iName);
  if (slot == it->second.end()) return;
  old.swap(slot->second);
  it->second.erase(slot);
  if (it->second.empty()) Transients().erase(it);
}

void ZOVSpecObject::ClearAll() {
  ClearTransients(this);
  for (Attr& a : _attrs) DropValues(a);
  std::vector<ZOVSpecObject*> children;
  // The list is taken out first, so that code run by a release finds no children here. A child
  // that survives loses its father pointer before its reference is given back.
  children.swap(_children);
  for (ZOVSpecObject* c : children) {
    if (c->_father == this) c->SetFather(nullptr);
    c->Release();
  }
  _startUp = nullptr;
  _reference = nullptr;
  _pointedBy.clear();
  SetErrorSlot(nullptr);
}

void ZOVSpecObject::SetErrorSlot(ZOVError* iError) {
  if (iError == _error) return;
  // The new error is referenced and stored before the old one is released, so the slot holds a
  // valid pointer or null at each step.
  if (iError) iError->AddRef();
  ZOVError* old = _error;
  _error = iError;
  if (old) old->Release();
}

// ---------------------------------------------------------------------------------------------
// Dispatch

ZOVISpecObject_var ZOVSpecObject::Dispatch(ZOVBaseUnknown* iObject) {
  // The answer may come from an extension of the object's type instead of this class, which is how
  // Update and Build reach another implementation. Attach takes over the reference QueryInterface
  // gave. A null object, or one without the interface, gives an empty handle.
  ZOVISpecObject_var result;
  if (!iObject) return result;
  void* p = nullptr;
  if (SUCCEEDED(iObject->GetBaseObject()->QueryInterface(ZOVISpecObject::ClassId(), &p)) && p)
    result.Attach(static_cast<ZOVISpecObject*>(p));
  return result;
}

// An empty name accepts any object that is not null. Otherwise the name may be a class the object
// derives from or an interface it answers; the pointer obtained for that test is released at once.
bool ZOVSpecObject::Answers(ZOVBaseUnknown* iObject, const char* iName) {
  if (!iObject) return false;
  if (!iName || !*iName || iObject->IsAKindOf(iName)) return true;
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iName);
  if (!itf) return false;
  ZOVBaseUnknown* o = iObject->QueryObject(itf->GetClassId());
  if (!o) return false;
  o->Release();
  return true;
}

// Goes back from any interface to the object behind it; the result is borrowed, and null for an
// object of another class. Most methods here use it before they touch the fields of a passed
// object.
ZOVSpecObject* ZOVSpecObject::NativeOf(ZOVBaseUnknown* iObject) {
  return iObject ? dynamic_cast<ZOVSpecObject*>(iObject->GetBaseObject()) : nullptr;
}

void ZOVSpecObject::SetBuildErrorHandler(BuildErrorHandler iHandler) { g_errorHandler = iHandler; }
void ZOVSpecObject::SetBuildStartHandler(BuildStartHandler iHandler) { g_startHandler = iHandler; }
void ZOVSpecObject::SetPassHandler(PassHandler iHandler) { g_passHandler = iHandler; }

namespace {
std::vector<std::pair<std::string, ZOVSpecObject::HostBuild>>& HostBuilds() {
  static std::vector<std::pair<std::string, ZOVSpecObject::HostBuild>> builds;
  return builds;
}
}  // namespace

// Registering a type again drops its former entry and puts the new one at the end, and a null
// function just removes the entry. UpdateInPass runs the entries in this order.
void ZOVSpecObject::SetHostBuild(const char* iStartUpType, HostBuild iBuild) {
  if (!iStartUpType) return;
  auto& builds = HostBuilds();
  for (auto it = builds.begin(); it != builds.end(); ++it)
    if (it->first == iStartUpType) {
      builds.erase(it);
      break;
    }
  if (iBuild) builds.emplace_back(iStartUpType, iBuild);
}
void ZOVSpecObject::SetResultSourceHandler(ResultSourceHandler iHandler) { g_resultSourceHandler = iHandler; }
void ZOVSpecObject::SetImplementationHandler(ImplementationHandler iHandler) { g_implementationHandler = iHandler; }
unsigned long long ZOVSpecObject::CurrentStamp() { return g_stamp; }

// ---------------------------------------------------------------------------------------------
// Type and identity

ZOVUnicodeString ZOVSpecObject::GetType() { return _type; }

ZOVUnicodeString ZOVSpecObject::GetSuperType() {
  ZOVMetaClass* m = fct_LookupMetaObject(_type.c_str());
  ZOVMetaClass* b = m ? m->GetBaseMetaObject() : nullptr;
  return b ? ZOVUnicodeString(b->IsA()) : ZOVUnicodeString();
}

int ZOVSpecObject::IsSubTypeOf(const ZOVUnicodeString& iType) {
  if (iType.IsNull()) return 0;
  if (_type == iType.str()) return 1;
  return ZOVIsLateTypeKindOf(_type.c_str(), iType.ConvertToChar()) ? 1 : 0;
}

ZOVUnicodeString ZOVSpecObject::GetName() { return _name; }

HRESULT ZOVSpecObject::SetName(const ZOVUnicodeString& iName) {
  if (iName.IsNull()) return E_INVALIDARG;
  _name = iName.str();
  return S_OK;
}

ZOVUnicodeString ZOVSpecObject::GetDisplayName() {
  // The alias wins over the display name, so a display name set while an alias exists shows up
  // only once the alias is emptied.
  if (!_alias.empty()) return _alias;
  if (!_displayName.empty()) return _displayName;
  return _name;
}

HRESULT ZOVSpecObject::SetDisplayName(const ZOVUnicodeString& iName) {
  _displayName = iName.str();
  return S_OK;
}

ZOVUnicodeString ZOVSpecObject::GetAlias() { return _alias.empty() ? ZOVUnicodeString(_name) : ZOVUnicodeString(_alias); }

HRESULT ZOVSpecObject::SetAlias(const ZOVUnicodeString& iAlias) {
  _alias = iAlias.str();
  return S_OK;
}

ZOVISpecObject_var ZOVSpecObject::GetFather() { return Dispatch(_father); }

ZOVIContainer_var ZOVSpecObject::GetFeatContainer() {
  ZOVIContainer_var c;
  if (!_container) return c;
  void* p = nullptr;
  if (SUCCEEDED(_container->QueryInterface(ZOVIContainer::ClassId(), &p)) && p)
    c.Attach(static_cast<ZOVIContainer*>(p));
  return c;
}

ZOVISpecObject_var ZOVSpecObject::GetStartUp() { return _startUp ? Dispatch(_startUp) : ZOVISpecObject_var(); }
ZOVSpecObject* ZOVSpecObject::GetStartUpObject() const { return NativeOf(_startUp.get()); }
ZOVISpecObject_var ZOVSpecObject::GetReference() { return _reference ? Dispatch(_reference) : ZOVISpecObject_var(); }

HRESULT ZOVSpecObject::SetReference(ZOVISpecObject* iOriginal) {
  // An object cannot be its own original, even when passed through another interface; null clears
  // the reference.
  if (iOriginal && NativeOf(iOriginal) == this) return E_INVALIDARG;
  _reference = iOriginal;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Attribute declarations

ZOVSpecObject::Attr* ZOVSpecObject::FindAttr(const char* iName) {
  // The pointer returned goes stale as soon as an attribute is added or removed, since _attrs may
  // move its elements. Callers use it at once and do not keep it.
  if (!iName) return nullptr;
  for (Attr& a : _attrs)
    if (a.name == iName) return &a;
  return nullptr;
}

ZOVSpecObject::Attr* ZOVSpecObject::FindAttr(ZOVISpecAttrKey* iKey) { return FindAttr(KeyName(iKey)); }

ZOVISpecAttribute_var ZOVSpecObject::AddAttribute(const ZOVUnicodeString& iName, int iKind, int iQuality) {
  // A list declared without an element kind holds objects.
  return AddAttribute(iName, iKind, iKind == tk_list ? tk_specobject : tk_unknown, iQuality);
}

ZOVISpecAttribute_var ZOVSpecObject::AddAttribute(const ZOVUnicodeString& iName, int iKind, int iElementKind,
                                                  int iQuality) {
  ZOVISpecAttribute_var none;
  if (iName.IsNull() || !ZOVIsValidAttrKind(iKind)) return none;
  // A list needs a valid element kind, and lists do not nest.
  if (iKind == tk_list && (iElementKind == tk_list || !ZOVIsValidAttrKind(iElementKind))) return none;
  if (iQuality < sp_NEUTRAL || iQuality > sp_OUT) return none;
  if (Attr* a = FindAttr(iName.ConvertToChar())) {
    // The same declaration again is harmless; another kind is refused.
    if (a->kind != iKind || (iKind == tk_list && a->elementKind != iElementKind)) return none;
    // The existing declaration stays as it is: neither its quality nor its value is changed by the
    // new arguments.
    return ZOVSpecAttribute::Make(this, a->name.c_str());
  }
  Attr a;
  a.name = iName.str();
  a.kind = iKind;
  a.elementKind = iKind == tk_list ? iElementKind : tk_unknown;
  a.quality = iQuality;
  // An attribute added to an instance (its start-up's copied exactly) grows the list by a quarter,
  // not twice over: most objects add one or two after their creation and keep them all their life.
  if (_attrs.size() == _attrs.capacity()) _attrs.reserve(_attrs.size() + _attrs.size() / 4 + 2);
  // With 8 attributes and no room left, the line above makes room for 8 + 2 + 2 = 12. Attr
  // pointers taken before may be stale after this.
  _attrs.push_back(a);
  Touch();
  return ZOVSpecAttribute::Make(this, iName.ConvertToChar());
}

ZOVISpecAttribute_var ZOVSpecObject::GetAttribute(const ZOVUnicodeString& iName) {
  Attr* a = FindAttr(iName.ConvertToChar());
  if (!a) return ZOVISpecAttribute_var();
  return ZOVSpecAttribute::Make(this, a->name.c_str());
}

HRESULT ZOVSpecObject::RemoveAttribute(const ZOVUnicodeString& iName) {
  for (size_t i = 0; i < _attrs.size(); ++i)
    if (_attrs[i].name == iName.str()) {
      // The values go while the attribute still exists, because Unlink finds the back pointers by
      // the attribute's name.
      DropValues(_attrs[i]);
      _attrs.erase(_attrs.begin() + i);
      InputsChanged();
      Touch();
      return S_OK;
    }
  return E_FAIL;
}

HRESULT ZOVSpecObject::ListAttributes(ZOVListValZOVISpecAttribute_var& ioList) {
  for (Attr& a : _attrs) ioList.Append(ZOVSpecAttribute::Make(this, a.name.c_str()));
  return S_OK;
}

ZOVISpecAttrKey* ZOVSpecObject::FindAttrKey(const char* iName) {
  Attr* a = FindAttr(iName);
  if (!a) return nullptr;
  ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(a->name.c_str());
  // The key is handed out with a reference of its own, which the caller has to release.
  if (k) k->AddRef();
  return k;
}

HRESULT ZOVSpecObject::ListAttrKeys(ZOVListValZOVUnicodeString& ioNames) {
  for (Attr& a : _attrs) ioNames.Append(a.name);
  return S_OK;
}

HRESULT ZOVSpecObject::SetAttributeFlag(ZOVISpecAttrKey* iKey, int iFlag) {
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  a->flag = iFlag;
  return S_OK;
}

int ZOVSpecObject::GetAttributeFlag(ZOVISpecAttrKey* iKey) {
  Attr* a = FindAttr(iKey);
  return a ? a->flag : 0;
}

int ZOVSpecObject::HasAttribute(ZOVISpecAttrKey* iKey) { return FindAttr(iKey) ? 1 : 0; }

int ZOVSpecObject::TestAttributeValue(ZOVISpecAttrKey* iKey) {
  Attr* a = FindAttr(iKey);
  return (a && a->hasValue) ? 1 : 0;
}

int ZOVSpecObject::GetAttrKind(ZOVISpecAttrKey* iKey) {
  Attr* a = FindAttr(iKey);
  return a ? a->kind : tk_unknown;
}

int ZOVSpecObject::GetListElementKind(ZOVISpecAttrKey* iKey) {
  Attr* a = FindAttr(iKey);
  return (a && a->kind == tk_list) ? a->elementKind : tk_unknown;
}

int ZOVSpecObject::GetAttrQuality(ZOVISpecAttrKey* iKey) {
  Attr* a = FindAttr(iKey);
  // A missing attribute reads as sp_NEUTRAL; HasAttribute tells the two cases apart.
  return a ? a->quality : sp_NEUTRAL;
}

int ZOVSpecObject::GetListSize(ZOVISpecAttrKey* iKey) {
  Attr* a = FindAttr(iKey);
  // A single attribute with a value answers 1, as if it were a list of one.
  if (!a || !a->hasValue) return 0;
  return (int)a->values.size();
}

// ---------------------------------------------------------------------------------------------
// Stamps and links

void ZOVSpecObject::Touch() {
  // The new stamp is above _buildStamp, so NeedsBuild answers true for this object, and for its
  // consumers through GetChangeStamp.
  _specStamp = NextStamp();
  Invalidate();
}

void ZOVSpecObject::TouchResult() {
  // Moves the result stamp alone: consumers see a change, but this object is not asked to build
  // again because something was written into its outputs.
  _resultStamp = NextStamp();
  Invalidate();
}

void ZOVSpecObject::Invalidate() {
  // The walk relies on one rule: an answer is kept only when the answers it leaned on were
  // complete as well. If this object has none, nothing that depends on it should have one to drop.
  if (!_upToDateKnown) return;
  // Iterative, on a stack kept between calls (no allocation once it has grown).
  static std::vector<ZOVSpecObject*> stack;
  // The handler called below may lead back here. A nested call works above this mark and leaves
  // the entries of the outer one alone.
  const size_t base = stack.size();
  _upToDateKnown = false;
  stack.push_back(this);
  while (stack.size() > base) {
    ZOVSpecObject* o = stack.back();
    stack.pop_back();
    auto push = [&](ZOVSpecObject* d) {
      if (d && d->_upToDateKnown) {
        // Marked before it is pushed, so each object enters the stack once and a dependency cycle
        // ends.
        d->_upToDateKnown = false;
        stack.push_back(d);
      }
    };
    // What points to it through an input, and what it produces.
    for (const Pointer& p : o->_pointedBy)
      if (!p.output) push(p.owner);
    // A product leans on its producer in ComputeUpToDate, so the answers of outputs fathered by
    // this object fall with its own.
    for (Attr& a : o->_attrs) {
      if (a.quality != sp_OUT || !IsObjectKind(ValueKind(a))) continue;
      for (Value& v : a.values)
        if (v.native && v.native->_father == o) push(v.native);
    }
    // A body that stands for its features' result: what consumes the body follows them.
    ZOVSpecObject* f = o->_father;
    if (f && f->_upToDateKnown && g_resultSourceHandler && g_resultSourceHandler(f)) push(f);
  }
}

void ZOVSpecObject::InputsChanged() {
  // The kept input list is rebuilt by the next call of Inputs; needed after any change to an
  // attribute that is not an output.
  _inputsKnown = false;
  _inputs.clear();
  _resultSources.clear();
  Invalidate();
}

// Changes the pointer only: the father's _children list and its reference are left to the caller.
// The role goes too, as it described the place under the former father.
void ZOVSpecObject::SetFather(ZOVSpecObject* iFather) {
  if (_father == iFather) return;
  _father = iFather;
  ClearRole(this);
  Invalidate();  // what it is the product of may change
}

void ZOVSpecObject::Edited(const Attr& iAttr) {
  // Neutral attributes count like inputs here: writing one makes the object need a build.
  if (iAttr.quality == sp_OUT)
    TouchResult();
  else
    Touch();
}

void ZOVSpecObject::Link(ZOVBaseUnknown* iValue, const Attr& iAttr) {
  ZOVSpecObject* o = NativeOf(iValue);
  if (!o) return;
  const bool output = iAttr.quality == sp_OUT;
  // One entry is kept per value, so an object listed twice in an attribute has two entries, and
  // Unlink takes away one at a time.
  o->_pointedBy.push_back({this, iAttr.name, output});
  if (iAttr.kind == tk_component || (iAttr.kind == tk_list && iAttr.elementKind == tk_component)) {
    // A component belongs to the object that holds it, so it first leaves the children of another
    // father. The value stored in the attribute keeps it alive when that father's reference goes.
    if (o->_father && o->_father != this) o->DetachFromFather();
    o->SetFather(this);
  }
  // Writing an output changes what the target leans on, its producer; writing another attribute
  // changes the inputs of this object.
  if (output)
    o->Invalidate();
  else
    InputsChanged();
}

void ZOVSpecObject::Unlink(ZOVBaseUnknown* iValue, const Attr& iAttr) {
  ZOVSpecObject* o = NativeOf(iValue);
  if (!o) return;
  for (auto it = o->_pointedBy.begin(); it != o->_pointedBy.end(); ++it)
    if (it->owner == this && it->attribute == iAttr.name) {
      o->_pointedBy.erase(it);
      break;
    }
  // The father is dropped only if the object is neither among the children nor pointed at by
  // another value here. If a component stands twice in a list, removing one position leaves the
  // father set.
  if (o->_father == this && std::find(_children.begin(), _children.end(), o) == _children.end()) {
    bool stillHeld = false;
    for (const Pointer& p : o->_pointedBy)
      if (p.owner == this) stillHeld = true;
    if (!stillHeld) o->SetFather(nullptr);
  }
  if (iAttr.quality == sp_OUT)
    o->Invalidate();
  else
    InputsChanged();
}

void ZOVSpecObject::DropValues(Attr& ioAttr) {
  std::vector<Value> old;
  // The attribute is emptied before anything is unlinked, so code reached from here sees it
  // without a value, and the local list keeps the old objects alive until the end.
  old.swap(ioAttr.values);
  ioAttr.hasValue = false;
  if (IsObjectKind(ValueKind(ioAttr)))
    for (Value& v : old) Unlink(v.o, ioAttr);
  // old values (and the references they hold) go here
}

void ZOVSpecObject::DetachFromFather() {
  ZOVSpecObject* f = _father;
  if (!f) return;
  // An object held only as a component is not in _children, so it loses its father here without a
  // Release.
  SetFather(nullptr);
  auto it = std::find(f->_children.begin(), f->_children.end(), this);
  if (it != f->_children.end()) {
    f->_children.erase(it);
    // This may be the last reference, so a caller has to hold the object: AddChild takes a
    // reference before, and remove keeps one of its own.
    Release();  // the father's reference
  }
}

// ---------------------------------------------------------------------------------------------
// Writes

HRESULT ZOVSpecObject::WriteScalar(ZOVISpecAttrKey* iKey, int iKind, int iIndex, const Value& iValue) {
  if (!KeyName(iKey)) return E_INVALIDARG;
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  // No conversion takes place: an integer written to a real attribute is refused.
  if (ValueKind(*a) != iKind) return E_INVALIDARG;
  if (a->kind == tk_list) {
    int n = a->hasValue ? (int)a->values.size() : 0;
    // For a list of three, index 0 appends a fourth value, 1 to 3 replace one, and 4 fails.
    if (iIndex < 0 || iIndex > n) return E_FAIL;
    if (iIndex == 0)
      a->values.push_back(iValue);
    else
      a->values[iIndex - 1] = iValue;
  } else {
    if (iIndex != 0 && iIndex != 1) return E_FAIL;
    a->values.assign(1, iValue);
  }
  a->hasValue = true;
  // No comparison with the old value is made, so writing the same value again still counts as a
  // change.
  Edited(*a);
  return S_OK;
}

HRESULT ZOVSpecObject::SetInteger(ZOVISpecAttrKey* iKey, int iValue, int iIndex) {
  Value v;
  v.i = iValue;
  return WriteScalar(iKey, tk_integer, iIndex, v);
}

HRESULT ZOVSpecObject::SetDouble(ZOVISpecAttrKey* iKey, double iValue, int iIndex) {
  Value v;
  v.d = iValue;
  return WriteScalar(iKey, tk_double, iIndex, v);
}

HRESULT ZOVSpecObject::SetString(ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iValue, int iIndex) {
  Value v;
  v.s = iValue;
  return WriteScalar(iKey, tk_string, iIndex, v);
}

HRESULT ZOVSpecObject::SetBoolean(ZOVISpecAttrKey* iKey, int iValue, int iIndex) {
  Value v;
  // Stored as 0 or 1, so GetBoolean gives 1 for any value that was not zero.
  v.i = iValue ? 1 : 0;
  return WriteScalar(iKey, tk_boolean, iIndex, v);
}

HRESULT ZOVSpecObject::SetSpecObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iIndex, int iFlag) {
  if (!KeyName(iKey)) return E_INVALIDARG;
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  if (!IsObjectKind(ValueKind(*a))) return E_INVALIDARG;
  if (iValue && NativeOf(iValue) == this) return E_INVALIDARG;  // an object never holds itself
  // The base object is stored, not the interface passed in, so RemoveValue can compare plain
  // pointers. The handle also keeps the value alive while the old one is unlinked.
  ZOVBaseUnknown_var hold(iValue ? iValue->GetBaseObject() : nullptr);
  if (a->kind == tk_list) {
    int n = a->hasValue ? (int)a->values.size() : 0;
    if (iIndex < 0 || iIndex > n) return E_FAIL;
    if (!iValue) {
      // A null written into a list position removes that element; appending null adds nothing.
      if (iIndex == 0) return S_OK;
      return RemovePosition(iKey, iIndex);
    }
    Value v;
    v.o = hold;
    v.native = NativeOf(hold);
    if (iIndex == 0) {
      a->values.push_back(v);
    } else {
      // This copy keeps the replaced object alive until Unlink has corrected its back pointers.
      Value old = a->values[iIndex - 1];
      a->values[iIndex - 1] = v;
      if (IsObjectKind(ValueKind(*a))) Unlink(old.o, *a);
    }
    a->hasValue = true;
    Link(hold, *a);
  } else {
    if (iIndex != 0 && iIndex != 1) return E_FAIL;
    Value old = a->hasValue && !a->values.empty() ? a->values[0] : Value();
    if (!iValue) {
      // Writing null leaves the attribute without a value.
      a->values.clear();
      a->hasValue = false;
    } else {
      Value v;
      v.o = hold;
      v.native = NativeOf(hold);
      a->values.assign(1, v);
      a->hasValue = true;
      Link(hold, *a);
    }
    // Linking comes before unlinking: when the same component is written again it has two entries
    // for a moment, one is taken away, and its father stays set.
    if (old.o) Unlink(old.o, *a);
  }
  Edited(*a);
  return S_OK;
}

HRESULT ZOVSpecObject::InsertSpecObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iPosition) {
  if (!KeyName(iKey) || !iValue) return E_INVALIDARG;
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  if (a->kind != tk_list || !IsObjectKind(a->elementKind)) return E_INVALIDARG;
  if (NativeOf(iValue) == this) return E_INVALIDARG;
  int n = a->hasValue ? (int)a->values.size() : 0;
  // Position n + 1 appends. With two elements, 1 to 3 are valid, and inserting at 2 moves the
  // second element to 3.
  if (iPosition < 1 || iPosition > n + 1) return E_FAIL;
  Value v;
  v.o = iValue->GetBaseObject();
  v.native = NativeOf(v.o);
  a->values.insert(a->values.begin() + (iPosition - 1), v);
  a->hasValue = true;
  Link(v.o, *a);
  Edited(*a);
  return S_OK;
}

HRESULT ZOVSpecObject::RemovePosition(ZOVISpecAttrKey* iKey, int iPosition) {
  if (!KeyName(iKey)) return E_INVALIDARG;
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  if (a->kind != tk_list) return E_INVALIDARG;
  int n = a->hasValue ? (int)a->values.size() : 0;
  if (iPosition < 1 || iPosition > n) return E_FAIL;
  Value old = a->values[iPosition - 1];
  a->values.erase(a->values.begin() + (iPosition - 1));
  // A list that has lost its last element counts as having no value, so TestAttributeValue answers
  // 0.
  if (a->values.empty()) a->hasValue = false;
  if (IsObjectKind(a->elementKind)) Unlink(old.o, *a);
  Edited(*a);
  return S_OK;
}

HRESULT ZOVSpecObject::RemoveValue(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue) {
  if (!KeyName(iKey) || !iValue) return E_INVALIDARG;
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  if (!IsObjectKind(ValueKind(*a))) return E_INVALIDARG;
  ZOVBaseUnknown* base = iValue->GetBaseObject();
  // Takes away the first match only; remove repeats the call until no value is left. An object
  // that is not held gives E_FAIL, which ends that loop.
  for (size_t i = 0; i < a->values.size(); ++i)
    if (a->values[i].o.get() == base) {
      if (a->kind == tk_list) return RemovePosition(iKey, (int)i + 1);
      return UnsetAttributeValue(iKey);
    }
  return E_FAIL;
}

HRESULT ZOVSpecObject::UnsetAttributeValue(ZOVISpecAttrKey* iKey) {
  if (!KeyName(iKey)) return E_INVALIDARG;
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  bool had = a->hasValue;
  DropValues(*a);
  // Unsetting an attribute that had no value is no change and leaves the stamps alone.
  if (had) Edited(*a);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Reads

ZOVSpecObject::Attr* ZOVSpecObject::ReadableAttr(ZOVISpecAttrKey* iKey, int iKind, int iIndex, Value** oValue,
                                                 bool iThrow) {
  *oValue = nullptr;
  // One lookup serves both families of readers: with iThrow a fault becomes a ZOVSpecAttrError,
  // without it the caller sees that *oValue stayed null. The object kinds read as one another, so
  // a link or component can be read as an object; scalars need their exact kind.
  const char* name = KeyName(iKey);
  Attr* a = FindAttr(name);
  const char* err = nullptr;
  if (!a)
    err = "SpecAttrMissing";
  else if (ValueKind(*a) != iKind && !(IsObjectKind(iKind) && IsObjectKind(ValueKind(*a))))
    err = "SpecAttrWrongKind";
  else if (!a->hasValue || a->values.empty())
    err = "SpecAttrNoValue";
  else {
    // A single value answers to index 0 and 1 alike. A list of three gives its first element for 0
    // or 1 and its third for 3, while 4 is a bad index.
    int pos = a->kind == tk_list ? iIndex : (iIndex == 0 ? 1 : iIndex);
    if (a->kind == tk_list && iIndex == 0) pos = 1;  // position 0 of a list reads its first element
    if (pos < 1 || pos > (int)a->values.size())
      err = "SpecAttrBadIndex";
    else
      *oValue = &a->values[pos - 1];
  }
  if (err && iThrow) {
    // An object attribute without a value (or an empty list position) reads as null.
    if (IsObjectKind(iKind) && a && (std::string(err) == "SpecAttrNoValue" || std::string(err) == "SpecAttrBadIndex"))
      return a;
    // A missing attribute or a wrong kind throws for object reads too.
    ZOVThrow(new ZOVSpecAttrError(err, name ? name : "", _name.c_str()));
  }
  return a;
}

int ZOVSpecObject::GetInteger(ZOVISpecAttrKey* iKey, int iIndex) {
  Value* v = nullptr;
  // Scalar reads can use v without a test: either it was set, or the call left by the error.
  // Object reads have to test it, since no value is a normal answer for them.
  ReadableAttr(iKey, tk_integer, iIndex, &v, true);
  return v->i;
}

double ZOVSpecObject::GetDouble(ZOVISpecAttrKey* iKey, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_double, iIndex, &v, true);
  return v->d;
}

ZOVUnicodeString ZOVSpecObject::GetString(ZOVISpecAttrKey* iKey, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_string, iIndex, &v, true);
  return v->s;
}

int ZOVSpecObject::GetBoolean(ZOVISpecAttrKey* iKey, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_boolean, iIndex, &v, true);
  return v->i;
}

ZOVBaseUnknown_var ZOVSpecObject::GetObject(ZOVISpecAttrKey* iKey, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_specobject, iIndex, &v, true);
  return v ? v->o : ZOVBaseUnknown_var();
}

ZOVISpecObject_var ZOVSpecObject::GetSpecObject(ZOVISpecAttrKey* iKey, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_specobject, iIndex, &v, true);
  return (v && v->o) ? Dispatch(v->o) : ZOVISpecObject_var();
}

HRESULT ZOVSpecObject::SetIntegerMark(const char* iName, int iValue) {
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iName);
  // The mark is declared at its first use, as a neutral attribute; a name already declared with
  // another kind makes the write below fail.
  if (!HasAttribute(key)) AddAttribute(iName, tk_integer, sp_NEUTRAL);
  return SetInteger(key, iValue, 0);
}

int ZOVSpecObject::GetIntegerMark(const char* iName, int iDefault) {
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iName);
  int value = iDefault;
  // GetIntegerValue leaves its output untouched on failure, so the default survives a mark that
  // cannot be read as an integer.
  if (HasAttribute(key) && TestAttributeValue(key)) GetIntegerValue(key, value, 0);
  return value;
}

HRESULT ZOVSpecObject::GetIntegerValue(ZOVISpecAttrKey* iKey, int& oValue, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_integer, iIndex, &v, false);
  if (!v) return E_FAIL;
  oValue = v->i;
  return S_OK;
}

HRESULT ZOVSpecObject::GetDoubleValue(ZOVISpecAttrKey* iKey, double& oValue, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_double, iIndex, &v, false);
  if (!v) return E_FAIL;
  oValue = v->d;
  return S_OK;
}

HRESULT ZOVSpecObject::GetStringValue(ZOVISpecAttrKey* iKey, ZOVUnicodeString& oValue, int iIndex) {
  Value* v = nullptr;
  ReadableAttr(iKey, tk_string, iIndex, &v, false);
  if (!v) return E_FAIL;
  oValue = v->s;
  return S_OK;
}

HRESULT ZOVSpecObject::ListObjects(ZOVISpecAttrKey* iKey, ZOVListValZOVBaseUnknown_var& ioList) {
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  if (!IsObjectKind(ValueKind(*a))) return E_INVALIDARG;
  // Appends to the caller's list without emptying it.
  for (Value& v : a->values)
    if (v.o) ioList.Append(v.o);
  return S_OK;
}

HRESULT ZOVSpecObject::ListSpecObjects(ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList) {
  Attr* a = FindAttr(iKey);
  if (!a) return E_FAIL;
  if (!IsObjectKind(ValueKind(*a))) return E_INVALIDARG;
  for (Value& v : a->values) {
    ZOVISpecObject_var s = Dispatch(v.o);
    if (s) ioList.Append(s);
  }
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Implementation objects and links

void ZOVSpecObject::CollectImplementation(const char* iClassName, ZOVListValZOVBaseUnknown_var& ioList,
                                          std::vector<ZOVSpecObject*>& ioVisited) {
  // Outputs can lead back to an object already visited; the shared list ends such a cycle and
  // keeps an object from being searched twice.
  if (std::find(ioVisited.begin(), ioVisited.end(), this) != ioVisited.end()) return;
  ioVisited.push_back(this);
  for (Attr& a : _attrs) {
    // Attributes named with a leading '_' are bookkeeping (configuration, own shape, lists).
    // Links point outside the feature: they are no part of its implementation.
    if (!IsObjectKind(ValueKind(a)) || ValueKind(a) == tk_link || a.name.compare(0, 1, "_") == 0) continue;
    for (Value& v : a.values) {
      if (!v.o) continue;
      // Values that are feature objects are not reported themselves: they are searched through
      // outputs and skipped otherwise. Other objects are appended if they answer the name, each
      // once.
      if (ZOVSpecObject* s = NativeOf(v.o)) {
        // Results: what an object produces is part of its implementation.
        if (a.quality == sp_OUT) s->CollectImplementation(iClassName, ioList, ioVisited);
        continue;
      }
      ZOVBaseUnknown* obj = v.o.get();
      if (ZOVSpecObject::Answers(obj, iClassName) && ioList.Locate(v.o) == 0) ioList.Append(v.o);
    }
  }
}

// The list is allocated here and belongs to the caller, and it is never null; an empty class name
// gives an empty one. The handler, when set, may change the list last.
ZOVListValZOVBaseUnknown_var* ZOVSpecObject::GetImplementationValue(const char* iClassName) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(new ZOVListValZOVBaseUnknown_var);
  if (!iClassName || !*iClassName) return list.release();
  std::vector<ZOVSpecObject*> visited;
  CollectImplementation(iClassName, *list, visited);
  if (g_implementationHandler) g_implementationHandler(this, iClassName, *list);
  return list.release();
}

ZOVListValZOVBaseUnknown_var* ZOVSpecObject::InverseAttrLink(const char* iInterfaceName, const char* iAttrName) {
  auto* list = new ZOVListValZOVBaseUnknown_var;
  std::vector<ZOVSpecObject*> seen;
  // Walks a copy, because QueryObject may run code that changes the links.
  for (const Pointer& p : std::vector<Pointer>(_pointedBy)) {
    if (iAttrName && *iAttrName && p.attribute != iAttrName) continue;
    // Tested after the attribute name, so an owner that points here through several attributes is
    // not passed over on account of one that was filtered out.
    if (std::find(seen.begin(), seen.end(), p.owner) != seen.end()) continue;
    seen.push_back(p.owner);
    const char* itf = (iInterfaceName && *iInterfaceName) ? iInterfaceName : "ZOVISpecObject";
    ZOVMetaClass* meta = ZOVDictionary::FindInterface(itf);
    ZOVBaseUnknown* out = meta ? p.owner->QueryObject(meta->GetClassId()) : nullptr;
    if (out) {
      ZOVBaseUnknown_var v;
      // QueryObject already gave a reference, which the handle takes over.
      v.Attach(out);
      list->Append(v);
    }
  }
  return list;
}

HRESULT ZOVSpecObject::ListPointingObjects(ZOVListValZOVISpecObject_var& ioList) {
  std::vector<ZOVSpecObject*> seen;
  for (const Pointer& p : _pointedBy) {
    if (std::find(seen.begin(), seen.end(), p.owner) != seen.end()) continue;
    seen.push_back(p.owner);
    ZOVISpecObject_var s = Dispatch(p.owner);
    if (s) ioList.Append(s);
  }
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Update

bool ZOVSpecObject::ResultSourcesHold() const {
  // Asks the handler again for each input that had a result standing for it; one different answer
  // makes Inputs rebuild the list.
  for (const auto& source : _resultSources)
    if (g_resultSourceHandler(source.first) != source.second) return false;
  return true;
}

const std::vector<ZOVSpecObject*>& ZOVSpecObject::Inputs() {
  if (_inputsKnown && (_resultSources.empty() || ResultSourcesHold())) return _inputs;
  // Duplicates are found by a scan while the list is short, through a set beyond (a sketch lists
  // each of its elements).
  const size_t kScan = 32;
  std::unordered_set<ZOVSpecObject*> seen;
  _inputs.clear();
  for (Attr& a : _attrs) {
    if (a.quality == sp_OUT || !IsObjectKind(ValueKind(a))) continue;
    for (Value& v : a.values) {
      ZOVSpecObject* s = v.native;
      if (!s || s == this) continue;
      if (_inputs.size() < kScan) {
        if (std::find(_inputs.begin(), _inputs.end(), s) == _inputs.end()) _inputs.push_back(s);
        continue;
      }
      // With 32 objects listed, the next candidate first fills the set from the list; after that
      // both grow together and a lookup no longer scans.
      if (seen.empty()) seen.insert(_inputs.begin(), _inputs.end());
      if (seen.insert(s).second) _inputs.push_back(s);
    }
  }
  // A tool's result stands for it: what the tool's last shape feature made.
  _resultSources.clear();
  if (g_resultSourceHandler) {
    // The count is fixed before the list grows, so a result added here is not asked for a result
    // of its own.
    for (size_t i = 0, n = _inputs.size(); i < n; ++i) {
      ZOVSpecObject* r = g_resultSourceHandler(_inputs[i]);
      if (!r) continue;
      _resultSources.emplace_back(_inputs[i], r);
      if (r != this && std::find(_inputs.begin(), _inputs.end(), r) == _inputs.end()) _inputs.push_back(r);
    }
  }
  _inputsKnown = true;
  return _inputs;
}

void ZOVSpecObject::ListInputs(std::vector<ZOVSpecObject*>& oInputs) {
  const std::vector<ZOVSpecObject*>& inputs = Inputs();
  oInputs.insert(oInputs.end(), inputs.begin(), inputs.end());
}

ZOVSpecObject* ZOVSpecObject::GetProducer() {
  if (!_father) return nullptr;
  // A father alone is not a producer: it has to point here through an output. A child from
  // AddChild that no output holds has none.
  for (const Pointer& p : _pointedBy)
    if (p.owner == _father && p.output) return _father;
  return nullptr;
}

unsigned long long ZOVSpecObject::GetChangeStamp() const { return std::max(_specStamp, _resultStamp); }

bool ZOVSpecObject::NeedsBuild() {
  // The object's own result stamp is not compared, so outputs written during a build do not call
  // for another one. Built at 10 with an input changed at 12, it needs a build; with that input at
  // 9 it does not.
  if (_buildStamp == 0 || _buildStamp < _specStamp) return true;
  for (ZOVSpecObject* in : Inputs())
    if (in->GetChangeStamp() > _buildStamp) return true;
  return false;
}

namespace {
unsigned long long g_upToDateWalk = 0;
}

// The whole upstream graph counts (no early stop), so that every answer kept is complete. An object
// met again while its own answer is being computed (a dependency cycle) counts as up to date for
// that walk, and every answer that leaned on it is partial: kept for the walk only.
bool ZOVSpecObject::ComputeUpToDate(bool& ioPartial) {
  if (_upToDateKnown) return _upToDate;
  // Two cases lean on an unfinished answer: the object is being computed further up this walk, or
  // it got a partial answer earlier in the same walk. Both mark the caller as partial.
  if (_upToDateOnStack || _upToDateWalk == g_upToDateWalk) {
    ioPartial = true;
    return _upToDateOnStack ? true : _upToDate;
  }
  _upToDateOnStack = true;
  bool partial = false;
  bool ok = _buildStamp != 0 && _buildStamp >= _specStamp;
  // The recursive call stands left of "&&" so that it runs even when ok is already false.
  if (ZOVSpecObject* p = GetProducer()) ok = p->ComputeUpToDate(partial) && ok;
  for (ZOVSpecObject* in : Inputs()) {
    if (in->GetChangeStamp() > _buildStamp) ok = false;
    ok = in->ComputeUpToDate(partial) && ok;
  }
  _upToDateOnStack = false;
  _upToDate = ok;
  if (partial) {
    _upToDateWalk = g_upToDateWalk;
    ioPartial = true;
  } else {
    _upToDateKnown = true;
  }
  return ok;
}

int ZOVSpecObject::IsUpToDate(const ZOVBaseUnknown_var&) {
  if (_upToDateKnown) return _upToDate ? 1 : 0;
  // The new number retires the partial answers of former walks.
  ++g_upToDateWalk;
  bool partial = false;
  return ComputeUpToDate(partial) ? 1 : 0;
}

void ZOVSpecObject::SetUpToDate(int iUpToDate) {
  if (iUpToDate) {
    // A fresh stamp is above all others, so neither earlier edits nor earlier input changes look
    // newer than this build. Zero forces a build at the next update.
    _buildStamp = NextStamp();
  } else {
    _buildStamp = 0;
  }
  Invalidate();
}

int ZOVSpecObject::Update(const ZOVBaseUnknown_var& iDomain) {
  ZOVISpecObject_var d = Dispatch(this);
  // When an extension answers for the type, its Update is called; the comparison keeps the native
  // object from calling itself without end.
  if (d && d.get() != static_cast<ZOVISpecObject*>(this)) return d->Update(iDomain);
  return UpdateNative(iDomain);
}

int ZOVSpecObject::UpdateNative(const ZOVBaseUnknown_var& iDomain) {
  if (_updating) return 0;  // a dependency cycle or a nested update of the same object
  // Keeps the object alive should a build or a handler drop the last other reference.
  ZOVBaseUnknown_var self(static_cast<ZOVISpecObject*>(this));
  if (IsUpToDate(iDomain)) return 0;
  // One pass of a top-level update visits each object once: what it reached is settled.
  EpochGuard pass;
  // Only the outermost update reports to the pass handler; nested ones have a depth above 1 and
  // join silently.
  ZOVSpecObject::PassHandler handler = g_updateDepth == 1 ? g_passHandler : nullptr;
  if (!handler) return UpdateInPass(iDomain);
  // The handler hears 0 at the start, 1 at a normal end and 2 when an exception leaves the pass;
  // the destructor covers that last case.
  struct PassScope {
    ZOVSpecObject* object;
    ZOVSpecObject::PassHandler handler;
    bool done = false;
    ~PassScope() {
      if (!done) handler(object, 2);
    }
  } scope{this, handler};
  handler(this, 0);
  int rc = UpdateInPass(iDomain);
  // Set before the last call, so that a handler that throws there is not called again with 2.
  scope.done = true;
  handler(this, 1);
  return rc;
}

namespace {
thread_local int g_freshProductScopes = 0;
}  // namespace

ZOVSpecObject::FreshProductScope::FreshProductScope() { ++g_freshProductScopes; }
ZOVSpecObject::FreshProductScope::~FreshProductScope() { --g_freshProductScopes; }

int ZOVSpecObject::UpdateInPass(const ZOVBaseUnknown_var& iDomain) {
  // Already settled in this pass, unless something written since asks for a build again.
  if (_epoch == g_epoch && !NeedsBuild()) return 0;
  FlagGuard guard(_updating);

  // What this object is the product of comes first, then what it points to.
  // Within a fresh-product scope, a fresh product of a producer that has nothing to build from yet
  // (never built, placed nowhere, no input: just made) is updated alone; the producer builds once it
  // is placed and given inputs.
  if (ZOVSpecObject* p = GetProducer()) {
    const bool producerEmpty = g_freshProductScopes > 0 && _buildStamp == 0 && p->_buildStamp == 0 &&
                               !p->_father && p->Inputs().empty();
    ZOVISpecObject_var dp = Dispatch(p);
    if (dp && !p->_updating && !producerEmpty) dp->Update(iDomain);
  }
  // A copy: updating an input may write into this object.
  std::vector<ZOVSpecObject*> inputs(Inputs());
  // These handles keep the inputs alive while the loop runs, as the copied list holds plain
  // pointers.
  std::vector<ZOVISpecObject_var> held;
  held.reserve(inputs.size());
  for (ZOVSpecObject* in : inputs) held.push_back(Dispatch(in));
  for (size_t i = 0; i < inputs.size(); ++i)
    if (held[i] && !inputs[i]->_updating) held[i]->Update(iDomain);

  // Asked again only now, because updating the inputs may have moved their stamps. If they stayed
  // as they were, the build is saved.
  if (!NeedsBuild()) {
    _epoch = g_epoch;
    return 0;
  }

  if (g_startHandler) g_startHandler(this);
  ZOVISpecObject_var d = Dispatch(this);
  // Counted before the build runs, so a build that fails is counted as well.
  ++_buildCount;
  try {
    if (d)
      d->Build();
    else
      Build();
    // Runs after the object's own Build and under the same error handling. Super-types match too:
    // an object of type Pad under Prism runs the entries for both, in order of registration.
    for (const auto& b : HostBuilds())
      if (IsSubTypeOf(b.first.c_str())) b.second(this);
  } catch (ZOVError* e) {
    // The handler may give another error to raise, and null keeps the original. Raising leaves
    // before the build stamp is set, so the object still needs its build, while the guard resets
    // _updating.
    ZOVError* out = g_errorHandler ? g_errorHandler(this, e) : e;
    if (!out) out = e;
    out->Raise();
  }
  // Taken after the build, so what Build wrote into its own attributes is older: a write at 41 and
  // a build stamp of 42 leave nothing to do.
  _buildStamp = NextStamp();
  // What a father produces changes when the father writes into it, not when it is "built" itself.
  if (!GetProducer()) _resultStamp = _buildStamp;
  Invalidate();
  _epoch = g_epoch;
  return 0;
}

int ZOVSpecObject::Build() { return 0; }
int ZOVSpecObject::BuildShape() { return 0; }
int ZOVSpecObject::Synchronize(const ZOVBaseUnknown_var& iDomain) { return Update(iDomain); }

// ---------------------------------------------------------------------------------------------
// Instantiation

void ZOVSpecObject::CopyAttributesFrom(ZOVSpecObject* iFrom, bool iWithValues) {
  if (!iFrom || iFrom == this) return;
  if (_attrs.empty()) _attrs.reserve(iFrom->_attrs.size());
  for (Attr& src : iFrom->_attrs) {
    // An attribute the object already has keeps its own kind and quality; at most its value is
    // replaced.
    Attr* a = FindAttr(src.name.c_str());
    if (!a) {
      Attr n;
      n.name = src.name;
      n.kind = src.kind;
      n.elementKind = src.elementKind;
      n.quality = src.quality;
      _attrs.push_back(n);
      a = &_attrs.back();
    }
    // Object values stay behind, so a copy starts without links and no Link call is needed for
    // what is copied here.
    if (iWithValues && src.hasValue && !IsObjectKind(ValueKind(src)) && a->kind == src.kind) {
      a->values = src.values;
      a->hasValue = true;
    }
  }
  Touch();
}

ZOVISpecObject_var ZOVSpecObject::Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int) {
  // Without a container argument the copy goes where this object is; a container that is not a
  // native one gives no target, and the copy becomes a member of none.
  ZOVSpecContainer* target = iContainer ? dynamic_cast<ZOVSpecContainer*>(iContainer->GetBaseObject()) : _container;
  std::string name = iName.str();
  ZOVSpecObject* o = new ZOVSpecObject(_type.c_str());
  o->_name = !name.empty() ? name : (target ? target->MakeUniqueName(_type.c_str()) : _type);
  o->CopyAttributesFrom(this, true);
  // A copy of a start-up remembers it as its start-up and has no reference. A copy of an ordinary
  // object takes over that object's start-up and refers to the object itself.
  bool fromStartUp = _container && _container->FindStartUp(_type.c_str()) == this;
  if (fromStartUp) {
    o->_startUp = static_cast<ZOVISpecObject*>(this);
  } else {
    o->_startUp = _startUp;
    o->_reference = static_cast<ZOVISpecObject*>(this);
  }
  if (target) target->AddMember(o);
  ZOVISpecObject_var result = Dispatch(o);
  // Gives back the creation reference. The container and the result hold their own; without a
  // container the result is the sole owner.
  o->Release();
  return result;
}

// ---------------------------------------------------------------------------------------------
// Descendants

HRESULT ZOVSpecObject::AddChild(ZOVISpecObject* iChild, int iPosition) {
  ZOVSpecObject* c = NativeOf(iChild);
  if (!c || c == this) return E_INVALIDARG;
  for (ZOVSpecObject* f = _father; f; f = f->_father)
    if (f == c) return E_INVALIDARG;  // would make a cycle
  int n = (int)_children.size();
  // A child already here is not added twice: position 0 leaves it where it is, another position
  // moves it.
  auto it = std::find(_children.begin(), _children.end(), c);
  if (it != _children.end()) return iPosition == 0 ? S_OK : SetPosition(iChild, iPosition);
  if (iPosition < 0 || iPosition > n + 1) return E_INVALIDARG;
  // Taken before the child leaves its former father, whose reference may be the last one; it then
  // serves as this object's reference. The checks above come earlier, so a refused call leaves the
  // child where it was.
  c->AddRef();
  c->DetachFromFather();
  c->SetFather(this);
  ClearRole(c);
  // With three children, positions 0 and 4 append, and 2 places the child between the first and
  // the second.
  if (iPosition == 0 || iPosition == n + 1)
    _children.push_back(c);
  else
    _children.insert(_children.begin() + (iPosition - 1), c);
  return S_OK;
}

HRESULT ZOVSpecObject::RemoveChild(ZOVISpecObject* iChild) {
  ZOVSpecObject* c = NativeOf(iChild);
  if (!c) return E_INVALIDARG;
  auto it = std::find(_children.begin(), _children.end(), c);
  if (it == _children.end()) return E_FAIL;
  _children.erase(it);
  ClearRole(c);
  if (c->_father == this) c->SetFather(nullptr);
  // Last, because it may destroy the child.
  c->Release();
  return S_OK;
}

int ZOVSpecObject::GetPosition(ZOVISpecObject* iChild) {
  ZOVSpecObject* c = NativeOf(iChild);
  // Positions count from 1, so 0 means the object is no child of this one.
  auto it = std::find(_children.begin(), _children.end(), c);
  return it == _children.end() ? 0 : (int)(it - _children.begin()) + 1;
}

HRESULT ZOVSpecObject::SetPosition(ZOVISpecObject* iChild, int iPosition) {
  int from = GetPosition(iChild);
  if (from == 0) return E_FAIL;
  int n = (int)_children.size();
  if (iPosition < 1 || iPosition > n) return E_INVALIDARG;
  ZOVSpecObject* c = _children[from - 1];
  _children.erase(_children.begin() + (from - 1));
  // The position is counted after the child is taken out: moving A to 3 in A, B, C gives B, C, A.
  _children.insert(_children.begin() + (iPosition - 1), c);
  // A feature moved among the features of a body whose result stands for them takes in another
  // result: it is built again.
  if (from != iPosition && g_resultSourceHandler && g_resultSourceHandler(this)) c->SetUpToDate(0);
  return S_OK;
}

int ZOVSpecObject::GetChildrenCount() { return (int)_children.size(); }

ZOVISpecObject_var ZOVSpecObject::GetChildAt(int iPosition) {
  if (iPosition < 1 || iPosition > (int)_children.size()) return ZOVISpecObject_var();
  return Dispatch(_children[iPosition - 1]);
}

namespace {

// A child is of the type when its start-up type is the type or a sub-type, or when the type names
// an interface the child answers.
bool IsChildOfType(ZOVSpecObject* iChild, const char* iType) {
  // No type accepts every child.
  if (!iType || !*iType || iChild->IsSubTypeOf(iType)) return true;
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iType);
  ZOVBaseUnknown* answer = itf ? iChild->QueryObject(itf->GetClassId()) : nullptr;
  if (!answer) return false;
  answer->Release();
  return true;
}

}  // namespace

HRESULT ZOVSpecObject::GetDirectChildren(const char* iType, ZOVListValZOVISpecObject_var& ioList) {
  for (ZOVSpecObject* c : _children)
    if (IsChildOfType(c, iType)) ioList.Append(Dispatch(c));
  return S_OK;
}

HRESULT ZOVSpecObject::GetAllChildren(const char* iType, ZOVListValZOVISpecObject_var& ioList) {
  // A child comes before its own descendants in the result, and a child of another type is still
  // searched. The copy keeps the loop valid if the children change meanwhile.
  for (ZOVSpecObject* c : std::vector<ZOVSpecObject*>(_children)) {
    if (IsChildOfType(c, iType)) ioList.Append(Dispatch(c));
    c->GetAllChildren(iType, ioList);
  }
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Life cycle

namespace {

// An object taken along by its father's removal goes through the removal the dictionary gives for
// its type (its own when an extension answers LifeCycleObject, else this native one).
void RemoveByType(ZOVSpecObject* iObject, int iForCloseContext) {
  LifeCycleObject* life = nullptr;
  if (SUCCEEDED(iObject->QueryInterface(LifeCycleObject::ClassId(), reinterpret_cast<void**>(&life))) && life) {
    life->remove(iForCloseContext);
    life->Release();
    return;
  }
  iObject->remove(iForCloseContext);
}

}  // namespace

HRESULT ZOVSpecObject::remove(int iForCloseContext) {
  // The steps below give back the references of pointing attributes, father and container; this
  // one keeps the object alive until the end.
  ZOVBaseUnknown_var self(static_cast<ZOVISpecObject*>(this));
  // Aggregated children go with their father.
  std::vector<ZOVSpecObject*> children(_children);
  // All are referenced before the first removal, because removing one child may take another
  // along.
  for (ZOVSpecObject* c : children) c->AddRef();
  for (ZOVSpecObject* c : children) {
    RemoveByType(c, iForCloseContext);
    c->Release();
  }
  // Every attribute pointing here lets go (its owner is edited).
  std::vector<Pointer> pointers(_pointedBy);
  for (const Pointer& p : pointers) {
    ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(p.attribute.c_str());
    // Repeated because a list may hold the object several times; it ends when the owner has no
    // such value left, so a pair of entries for one attribute does no harm.
    while (p.owner->RemoveValue(k, static_cast<ZOVISpecObject*>(this)) == S_OK) {
    }
  }
  // Values this object holds: its components go with it.
  for (Attr& a : _attrs) {
    if (a.quality == sp_OUT || ValueKind(a) == tk_component) {
      // The removed object lets go of this attribute through RemoveValue, which changes a.values;
      // the loop therefore walks a copy.
      for (Value& v : std::vector<Value>(a.values)) {
        ZOVSpecObject* s = NativeOf(v.o);
        if (s && s->_father == this) RemoveByType(s, iForCloseContext);
      }
    }
    DropValues(a);
  }
  SetErrorSlot(nullptr);
  ZOVSpecObject* father = _father;
  // The father is handed to the remove handler after the detachment and has to live until then.
  ZOVBaseUnknown_var holdFather(father ? static_cast<ZOVISpecObject*>(father) : nullptr);
  DetachFromFather();
  if (_container) _container->RemoveMember(this);
  if (father && g_removeHandler) g_removeHandler(father);
  return S_OK;
}

void ZOVSpecObject::SetRemoveHandler(RemoveHandler iHandler) { g_removeHandler = iHandler; }

// ---------------------------------------------------------------------------------------------
// Roles


ZOVUnicodeString ZOVSpecGetRoleName(ZOVISpecObject* iObject) {
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iObject);
  ZOVSpecObject* father = o ? o->GetFatherObject() : nullptr;
  if (!father) return ZOVUnicodeString();
  const std::vector<ZOVSpecObject*>& children = father->GetChildObjects();
  // The role table applies to children alone; a child without an entry gets an empty name.
  if (std::find(children.begin(), children.end(), o) != children.end()) {
    auto it = Roles().find(o);
    return ZOVUnicodeString(it == Roles().end() ? std::string() : it->second);
  }
  // Held by the father as a component: the attribute is the role.
  for (const ZOVSpecObject::Attr& a : father->GetAttrs())
    if (a.kind == tk_component || (a.kind == tk_list && a.elementKind == tk_component))
      for (const ZOVSpecObject::Value& v : a.values)
        if (v.native == o) return ZOVUnicodeString(a.name);
  return ZOVUnicodeString();
}

HRESULT ZOVSpecMoveUnder(ZOVISpecObject* iObject, const ZOVUnicodeString& iRole, ZOVISpecObject* iNewFather,
                         const ZOVUnicodeString& iNewRole) {
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iObject);
  ZOVSpecObject* father = ZOVSpecObject::NativeOf(iNewFather);
  if (!o || !father) return E_INVALIDARG;
  if (ZOVSpecObject* current = o->GetFatherObject()) {
    const std::vector<ZOVSpecObject*>& children = current->GetChildObjects();
    if (std::find(children.begin(), children.end(), o) == children.end()) return E_FAIL;  // part of its father's value
    auto it = Roles().find(o);
    // A role on record has to match iRole for the move to be accepted; an object without one is
    // moved whatever iRole says.
    if (it != Roles().end() && !it->second.empty() && it->second != iRole.str()) return E_FAIL;
  }
  // Under the same father only the role changes. AddChild clears the role through SetFather, so
  // the new one has to be written after it; if it fails, father and role stay as they were.
  if (o->GetFatherObject() != father) {
    HRESULT hr = father->AddChild(static_cast<ZOVISpecObject*>(o));
    if (FAILED(hr)) return hr;
  }
  if (iNewRole.IsNull())
    ClearRole(o);
  else
    Roles()[o] = iNewRole.str();
  return S_OK;
}
