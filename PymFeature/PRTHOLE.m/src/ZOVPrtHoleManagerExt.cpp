// The hole's manager: the objects handed to the hole, with their values, held while the hole lives.
#include <utility>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIHoleManager.h"

// Keeps an ordered list of pairs, object and integer, that ManageObject alone changes: mode 0 adds
// an object or replaces its value, mode 1 removes it. Entries are matched with IsEqual, so an
// object is held once. Null objects are refused on entry, which lets Find dereference every entry.
class ZOVPrtHoleManagerExt : public virtual ZOVIHoleManager {
  ZOVDeclareClass;

 public:
  HRESULT ListManagedObjects(ZOVListValZOVISpecObject_var& ioObjects) override {
    for (const auto& held : _held) ioObjects.Append(held.first);
    return S_OK;
  }

  HRESULT ManageObject(ZOVISpecObject* iObject, int& oPosition, int& oCount, int iMode, int iValue) override {
    if (!iObject || (iMode != 0 && iMode != 1)) return E_INVALIDARG;
    size_t at = Find(iObject);
    if (iMode == 1) {
      if (at == _held.size()) return E_FAIL;
      _held.erase(_held.begin() + at);
      // Positions count from 1, so 0 says the object is no longer held; the entries behind it move
      // down by one.
      oPosition = 0;
    } else {
      // A new object goes to the end, exactly at index at: with two held, at is 2, the position 3
      // and the count 3.
      if (at == _held.size()) _held.emplace_back(ZOVISpecObject_var(iObject), iValue);
      _held[at].second = iValue;
      oPosition = (int)at + 1;
    }
    oCount = (int)_held.size();
    return S_OK;
  }

  HRESULT CanManage() override {
    ZOVISpecObject_var hole(GetImpl());
    return hole && hole->GetFeatContainer() ? S_OK : E_FAIL;
  }

  HRESULT GetManagedValue(ZOVISpecObject* iObject, int& oValue) override {
    size_t at = iObject ? Find(iObject) : _held.size();
    if (at == _held.size()) return E_FAIL;
    oValue = _held[at].second;
    return S_OK;
  }

 private:
  size_t Find(ZOVISpecObject* iObject) {
    size_t at = 0;
    while (at < _held.size() && !_held[at].first->IsEqual(iObject)) ++at;
    return at;
  }

  std::vector<std::pair<ZOVISpecObject_var, int>> _held;
};

ZOVImplementClass(ZOVPrtHoleManagerExt, BOAImplementation, ZOVIHoleManager, "Hole");
ZOVImplementBOA(ZOVIHoleManager, ZOVPrtHoleManagerExt);
