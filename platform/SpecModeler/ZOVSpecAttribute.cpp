/*
 * Keeps one shared key per attribute name and builds the attribute handles on top of it. A handle
 * stores just its owner and a name: value calls look up the key and forward to the owner, so two
 * handles on the same attribute read and write the same value. Keys outlive the handles, while a
 * handle holds a reference on its owner until it is destroyed.
 */
#include "ZOVSpecAttribute.h"

#include <map>

#include "ZOVSpecObject.h"

namespace {

// Shared key of an attribute name. Keys are never destroyed: AddRef and Release do nothing, so
// that a key handed out borrowed (key sets) or as a reference (GetAttrKey) is safe either way.
class ZOVSpecAttrKeyImpl : public virtual ZOVISpecAttrKey {
 public:
  explicit ZOVSpecAttrKeyImpl(const char* iName) : _name(iName) {}
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  ZOVUnicodeString GetName() override { return _name; }
  const char* GetNameAsChar() override { return _name.c_str(); }
  // The options sit on the shared key, so setting them through one object's attribute changes them
  // for every object using that name.
  HRESULT SetOptions(int iOption1, int iOption2) override {
    _opt1 = iOption1;
    _opt2 = iOption2;
    return S_OK;
  }
  HRESULT GetOptions(int& oOption1, int& oOption2) override {
    oOption1 = _opt1;
    oOption2 = _opt2;
    return S_OK;
  }

 private:
  std::string _name;
  int _opt1 = 0, _opt2 = 0;
};

}  // namespace

ZOVISpecAttrKey* ZOVSpecAttrKeyOf(const char* iAttributeName) {
  if (!iAttributeName || !*iAttributeName) return nullptr;
  // Keys live as long as the process (reachable from this table).
  static auto* keys = new std::map<std::string, ZOVSpecAttrKeyImpl*>;
  // The match is on the text, not the pointer: "EndLimit" passed from two different buffers gives
  // the same key address.
  auto it = keys->find(iAttributeName);
  if (it != keys->end()) return it->second;
  auto* k = new ZOVSpecAttrKeyImpl(iAttributeName);
  (*keys)[iAttributeName] = k;
  return k;
}

ZOVSpecAttribute::ZOVSpecAttribute(ZOVSpecObject* iOwner, const char* iName) : _owner(iOwner), _name(iName) {
  // The destructor releases through this same interface, which keeps the owner's count balanced.
  static_cast<ZOVISpecObject*>(_owner)->AddRef();
}

ZOVSpecAttribute::~ZOVSpecAttribute() { static_cast<ZOVISpecObject*>(_owner)->Release(); }

ZOVISpecAttribute_var ZOVSpecAttribute::Make(ZOVSpecObject* iOwner, const char* iName) {
  ZOVISpecAttribute_var v;
  // Refusing a null owner or an empty name here lets the other methods use _owner and Key()
  // without testing them.
  if (iOwner && iName && *iName) v.Attach(new ZOVSpecAttribute(iOwner, iName));
  return v;
}

ZOVISpecAttrKey* ZOVSpecAttribute::Key() { return ZOVSpecAttrKeyOf(_name.c_str()); }
ZOVUnicodeString ZOVSpecAttribute::GetName() { return _name; }
const char* ZOVSpecAttribute::GetNameAsChar() { return _name.c_str(); }
HRESULT ZOVSpecAttribute::SetOptions(int iOption1, int iOption2) { return Key()->SetOptions(iOption1, iOption2); }
HRESULT ZOVSpecAttribute::GetOptions(int& oOption1, int& oOption2) { return Key()->GetOptions(oOption1, oOption2); }
ZOVISpecObject_var ZOVSpecAttribute::GetOwner() { return ZOVSpecObject::Dispatch(_owner); }
int ZOVSpecAttribute::GetKind() { return _owner->GetAttrKind(Key()); }
int ZOVSpecAttribute::GetElementKind() { return _owner->GetListElementKind(Key()); }
int ZOVSpecAttribute::GetQuality() { return _owner->GetAttrQuality(Key()); }
int ZOVSpecAttribute::HasValue() { return _owner->TestAttributeValue(Key()); }
HRESULT ZOVSpecAttribute::Unset() { return _owner->UnsetAttributeValue(Key()); }
// Position 0 is the single value; by the ZOVISpecAttrAccess contract a write at 0 on a list
// appends instead.
HRESULT ZOVSpecAttribute::SetInteger(int iValue) { return _owner->SetInteger(Key(), iValue, 0); }
HRESULT ZOVSpecAttribute::SetDouble(double iValue) { return _owner->SetDouble(Key(), iValue, 0); }
HRESULT ZOVSpecAttribute::SetString(const ZOVUnicodeString& iValue) { return _owner->SetString(Key(), iValue, 0); }
HRESULT ZOVSpecAttribute::SetBoolean(int iValue) { return _owner->SetBoolean(Key(), iValue, 0); }
HRESULT ZOVSpecAttribute::SetSpecObject(ZOVBaseUnknown* iValue) { return _owner->SetSpecObject(Key(), iValue, 0, 0); }

ZOVBaseUnknown_var ZOVSpecAttribute::GetObject(int iIndex) {
  int kind = _owner->GetAttrKind(Key());
  // For a list the element kind decides: a list of tk_specobject passes the test below, a list of
  // another kind gives an empty result.
  int vk = kind == tk_list ? _owner->GetListElementKind(Key()) : kind;
  if (vk != tk_specobject && vk != tk_component) return ZOVBaseUnknown_var();
  return _owner->GetObject(Key(), iIndex);
}

int ZOVSpecAttribute::Update(const ZOVBaseUnknown_var& iDomain) {
  ZOVListValZOVBaseUnknown_var objects;
  int kind = _owner->GetAttrKind(Key());
  int vk = kind == tk_list ? _owner->GetListElementKind(Key()) : kind;
  if (vk != tk_specobject && vk != tk_component) return 0;
  _owner->ListObjects(Key(), objects);
  int rc = 0;
  for (int i = 1; i <= objects.Size(); ++i) {
    ZOVISpecObject_var s = ZOVSpecObject::Dispatch(objects[i]);
    // A failure does not stop the loop: if the second of three objects returns non-zero, the third
    // is still updated and the result is 1. An exception does end it, as nothing here catches one.
    if (s && s->Update(iDomain) != 0) rc = 1;
  }
  return rc;
}
