/*
 * Keeps one parameter object per attribute of a spec object, with the attribute itself as the home
 * of the value. ZOVVog_MakeParm and ZOVVog_GetParm resolve the owner, then share Find and Make,
 * which search or extend the list held in an extension of that owner. The base class drives the
 * value: its getters and Store call ReadBack to refresh the cached value, and Store calls
 * WriteThrough once the new value is in place. Types declared by attribute name sit in one
 * process-wide map, which Make consults when a parameter is created without an explicit type.
 */
#include "ZOVVogLiterals.h"

#include "ZOVMsgCatalog.h"

#include <map>
#include <string>
#include <vector>

#include "ZOVParmDictionary.h"
#include "ZOVVogImpl.h"

namespace {

class ZOVVogLiteralParm;

// The literal parameters of one spec object, kept with it as an extension.
class ZOVVogLiterals : public ZOVBaseUnknown {
  ZOVDeclareClass;
  ~ZOVVogLiterals() override;
  std::vector<std::pair<std::string, ZOVVogLiteralParm*>> parms;  // strong
};

class ZOVVogLiteralParm : public ZOVVogParmImpl {
 public:
  ZOVVogLiteralParm(ZOVIVogType* iType, const ZOVUnicodeString& iName, ZOVSpecObject* iOwner, const std::string& iKey)
      : ZOVVogParmImpl(iType, iName), _owner(iOwner), _key(iKey) {
    // The first read happens here because the base constructor cannot reach this class's ReadBack.
    // _owner and _key must already be set.
    ReadBack();
  }
  // Called when the extension dies while others may still hold the parameter. With _owner null,
  // ReadBack and WriteThrough return at once, so the parameter lives on with the value it last
  // cached.
  void OwnerGone() { _owner = nullptr; }
  ZOVBaseUnknown* GetModelObject() override {
    return _owner ? ZOVVogModelOf(static_cast<ZOVISpecObject*>(_owner)) : ZOVVogParmImpl::GetModelObject();
  }

 protected:
  // Refreshes the cached number or text from the attribute. When the attribute is missing, cannot
  // be read, or has a kind not handled here, the last cached value stays. An attribute that exists
  // without a value clears the cache instead, so HasValue then answers 0.
  void ReadBack() override {
    if (!_owner || _writing) return;
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(_key.c_str());
    if (!_owner->HasAttribute(key)) return;
    if (!_owner->TestAttributeValue(key)) {
      _has = false;
      _num = 0.0;
      _text.clear();
      return;
    }
    switch (_owner->GetAttrKind(key)) {
      case tk_double: {
        double v = 0.0;
        if (SUCCEEDED(_owner->GetDoubleValue(key, v))) Set(FromStored(v), std::string());
        break;
      }
      case tk_integer: {
        int v = 0;
        if (SUCCEEDED(_owner->GetIntegerValue(key, v))) Set(v, std::string());
        break;
      }
      case tk_boolean: {
        int v = 0;
        ZOVTry { v = _owner->GetBoolean(key); }
        ZOVCatch(ZOVError, e) {
          e->Flush();
          return;
        }
        ZOVEndTry;
        Set(v ? 1.0 : 0.0, std::string());
        break;
      }
      case tk_string: {
        ZOVUnicodeString v;
        if (FAILED(_owner->GetStringValue(key, v))) break;
        if (_kind == ZOVVogKindEnum) {
          // Positions count from 1, so 0 means the stored text names no value of the enumeration.
          // The cached position is then left as it was.
          int pos = _enum ? _enum->LocateValue(v) : 0;
          if (pos > 0) Set(pos, std::string());
        } else {
          Set(0.0, v.str());
        }
        break;
      }
      default:
        break;
    }
  }
  // Pushes the cached value to the attribute, choosing the setter by the attribute's kind rather
  // than the parameter's. A boolean parameter on an integer attribute is therefore written as the
  // integer 0 or 1.
  void WriteThrough() override {
    if (!_owner) return;
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(_key.c_str());
    // Blocks ReadBack while the attribute is being written. If the write led back to a read of
    // this parameter, the old attribute value could otherwise replace the new one in the cache.
    _writing = true;
    if (!_has) {
      _owner->UnsetAttributeValue(key);
    } else {
      switch (_owner->GetAttrKind(key)) {
        case tk_double: _owner->SetDouble(key, ToStored(_num)); break;
        case tk_integer: _owner->SetInteger(key, (int)_num); break;
        case tk_boolean: _owner->SetBoolean(key, _num != 0.0 ? 1 : 0); break;
        case tk_string:
          _owner->SetString(key, _kind == ZOVVogKindEnum && _enum ? _enum->GetValueName((int)_num).str() : _text);
          break;
        default: break;
      }
    }
    _writing = false;
  }

 private:
  void Set(double iNum, const std::string& iText) {
    _has = true;
    _num = iNum;
    _text = iText;
  }
  ZOVSpecObject* _owner;  // weak: the owner keeps this parameter
  std::string _key;
  bool _writing = false;
};

// The list is emptied before anything is released, so code reached from a Release finds no
// half-released entries. Each parameter is cut from its owner first, because Release may not be
// the end of it.
ZOVVogLiterals::~ZOVVogLiterals() {
  std::vector<std::pair<std::string, ZOVVogLiteralParm*>> all;
  all.swap(parms);
  for (auto& p : all) {
    p.second->OwnerGone();
    static_cast<ZOVIVogParm*>(p.second)->Release();
  }
}

std::map<std::string, ZOVIVogType*>& DeclaredTypes() {
  static std::map<std::string, ZOVIVogType*> m;
  return m;
}

// Tells whether a parameter kind can live in an attribute kind. An enumeration fits an integer
// attribute (as position) or a string one (as name), but a length fits only a real one.
bool Fits(int iParmKind, int iAttrKind) {
  switch (iAttrKind) {
    case tk_double:
      return iParmKind == ZOVVogKindLength || iParmKind == ZOVVogKindAngle || iParmKind == ZOVVogKindReal ||
             iParmKind == ZOVVogKindInteger;
    case tk_integer:
      return iParmKind == ZOVVogKindInteger || iParmKind == ZOVVogKindBoolean || iParmKind == ZOVVogKindEnum;
    case tk_boolean: return iParmKind == ZOVVogKindBoolean;
    case tk_string: return iParmKind == ZOVVogKindString || iParmKind == ZOVVogKindEnum;
    default: return false;
  }
}

ZOVIVogType* TypeOfAttrKind(int iAttrKind) {
  switch (iAttrKind) {
    case tk_double: return ZOVParmDictionary::RealType();
    case tk_integer: return ZOVParmDictionary::IntegerType();
    case tk_boolean: return ZOVParmDictionary::BooleanType();
    case tk_string: return ZOVParmDictionary::StringType();
    default: return nullptr;
  }
}

// The dictionary's own type object for a type given by a caller (types must live with the process).
ZOVIVogType* DictionaryType(ZOVIVogType* iType) {
  if (!iType) return nullptr;
  ZOVIVogType* t = ZOVParmDictionary::FindType(iType->GetTypeName().ConvertToChar());
  return t && t->GetBaseObject() == iType->GetBaseObject() ? t : nullptr;
}

ZOVVogLiteralParm* Find(ZOVSpecObject* iOwner, const std::string& iKey) {
  ZOVVogLiterals* lits = dynamic_cast<ZOVVogLiterals*>(iOwner->FindExtension("ZOVVogLiterals"));
  if (!lits) return nullptr;
  for (auto& p : lits->parms)
    if (p.first == iKey) return p.second;
  return nullptr;
}

// An existing parameter is returned before any check of type or kind, so iType has no effect on it
// and only a non-null name is applied. For a new one the order is iType, then the type declared
// for the name, then the attribute's kind.
ZOVIVogParm_var Make(ZOVSpecObject* iOwner, ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iName, ZOVIVogType* iType) {
  std::string key = iKey->GetNameAsChar();
  if (ZOVVogLiteralParm* p = Find(iOwner, key)) {
    if (!iName.IsNull() && iName != p->ZOVSpecObject::GetName()) p->ZOVSpecObject::SetName(iName);
    return ZOVIVogParm_var(static_cast<ZOVIVogParm*>(p));
  }
  ZOVISpecAttrKey* shared = ZOVSpecAttrKeyOf(key.c_str());
  if (!shared || !iOwner->HasAttribute(shared)) return NULL_var;
  int attrKind = iOwner->GetAttrKind(shared);
  ZOVIVogType* type = iType ? DictionaryType(iType) : nullptr;
  // A given type that the dictionary does not know is an error; it does not fall back to the
  // declared or default type.
  if (iType && !type) return NULL_var;
  if (!type) {
    auto it = DeclaredTypes().find(key);
    type = it != DeclaredTypes().end() ? it->second : TypeOfAttrKind(attrKind);
  }
  if (!type || !Fits(type->GetTypeKind(), attrKind)) return NULL_var;
  // Reached only after the type has been accepted, so a refused request does not ask the owner for
  // the extension.
  ZOVVogLiterals* lits = dynamic_cast<ZOVVogLiterals*>(iOwner->GetExtension(ZOVVogLiterals::MetaObject()));
  if (!lits) return NULL_var;
  ZOVVogLiteralParm* p = new ZOVVogLiteralParm(type, iName.IsNull() ? ZOVUnicodeString(key) : iName, iOwner, key);
  lits->parms.emplace_back(key, p);  // the owner's reference
  return ZOVIVogParm_var(static_cast<ZOVIVogParm*>(p));
}

}  // namespace

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"
ZOVImplementClass(ZOVVogLiterals, DataExtension, ZOVBaseUnknown, nullptr);

ZOVIVogParm_var ZOVVog_MakeParm(const ZOVUnicodeString& iName, ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey,
                                ZOVIVogType* iType) {
  ZOVSpecObject* owner = ZOVSpecObject::NativeOf(iAccess);
  if (!owner || !iKey) return NULL_var;
  return Make(owner, iKey, iName, iType);
}

HRESULT ZOVVogSetNLSNamingInfos(ZOVBaseUnknown* iParm, const char* iCatalog, const char* iKey) {
  // The displayed name is no user's rename: whatever the parameter's access.
  ZOVIVogParm_var parm(iParm);
  ZOVSpecObject* named = parm ? ZOVSpecObject::NativeOf(parm.get()) : nullptr;
  if (!named || !iCatalog || !*iCatalog || !iKey || !*iKey) return E_INVALIDARG;
  // Going through SetName rather than Rename passes by the access test and the event that Rename
  // has.
  return named->SetName(ZOVMsgCatalog::BuildMessage(iCatalog, iKey, ZOVListVal<ZOVUnicodeString>(), iKey));
}

ZOVIVogParm_var ZOVVog_GetParm(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iCreate) {
  ZOVSpecObject* owner = ZOVSpecObject::NativeOf(iAccess);
  if (!owner || !iKey) return NULL_var;
  if (ZOVVogLiteralParm* p = Find(owner, iKey->GetNameAsChar())) return ZOVIVogParm_var(static_cast<ZOVIVogParm*>(p));
  if (!iCreate) return NULL_var;
  return Make(owner, iKey, ZOVUnicodeString(), nullptr);
}

HRESULT ZOVVog_VisitNewLitt(ZOVBaseUnknown* iObject, ZOVIVisitor* iVisitor, int iKind, int) {
  if (!iVisitor) return E_INVALIDARG;
  ZOVSpecObject* owner = ZOVSpecObject::NativeOf(iObject);
  ZOVVogLiterals* lits = owner ? dynamic_cast<ZOVVogLiterals*>(owner->FindExtension("ZOVVogLiterals")) : nullptr;
  if (!lits || iKind != 1) return S_OK;
  // A copy: a visitor may make literals.
  std::vector<ZOVIVogParm_var> parms;
  // Each entry is held by reference as well as copied, so a parameter stays alive through its
  // visit. Literals made during the visit are not presented in this round.
  for (auto& p : lits->parms) parms.push_back(ZOVIVogParm_var(static_cast<ZOVIVogParm*>(p.second)));
  for (const ZOVIVogParm_var& p : parms)
    if (HRESULT rc = iVisitor->Visit(p.get()); FAILED(rc)) return rc;
  return S_OK;
}

// Make reads the declaration only when it creates a parameter, so a new declaration leaves
// existing parameters with the type they have.
HRESULT ZOVVog_SetAttributeType(const char* iAttributeName, ZOVIVogType* iType) {
  if (!iAttributeName || !*iAttributeName) return E_INVALIDARG;
  if (!iType) {
    DeclaredTypes().erase(iAttributeName);
    return S_OK;
  }
  ZOVIVogType* type = DictionaryType(iType);
  if (!type || type->GetTypeKind() < ZOVVogKindLength || type->GetTypeKind() > ZOVVogKindEnum) return E_INVALIDARG;
  DeclaredTypes()[iAttributeName] = type;
  return S_OK;
}

ZOVIVogType* ZOVVog_GetAttributeType(const char* iAttributeName) {
  if (!iAttributeName) return nullptr;
  auto it = DeclaredTypes().find(iAttributeName);
  return it != DeclaredTypes().end() ? it->second : nullptr;
}
