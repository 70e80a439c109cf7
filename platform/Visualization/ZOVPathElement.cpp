/*
 * Holds a picked path as a vector from root to leaf, taking a reference on each object added and
 * releasing it in the destructor. Both walks move the same cursor, so only one can be under way at
 * a time.
 */
#include "ZOVPathElement.h"

#include <algorithm>

#include "ZOVDictionary.h"

ZOVPathElement::ZOVPathElement() = default;

ZOVPathElement::ZOVPathElement(ZOVBaseUnknown* iRoot) { AddChildElement(iRoot); }

// Takes its own references; the cursor is not copied, so a walk must be started anew.
ZOVPathElement::ZOVPathElement(const ZOVPathElement& iOther) : ZOVBaseUnknown() {
  for (ZOVBaseUnknown* o : iOther._objects) AddChildElement(o);
}

ZOVPathElement::~ZOVPathElement() {
  for (ZOVBaseUnknown* o : _objects) o->Release();
}

void ZOVPathElement::AddChildElement(ZOVBaseUnknown* iObject, int) {
  if (!iObject) return;
  iObject->AddRef();
  _objects.push_back(iObject);
}

void ZOVPathElement::Reverse() { std::reverse(_objects.begin(), _objects.end()); }

ZOVBaseUnknown* ZOVPathElement::operator[](int iPosition) const {
  return iPosition >= 0 && iPosition < GetSize() ? _objects[iPosition] : nullptr;
}

ZOVBaseUnknown* ZOVPathElement::SearchObject(const char* iClassOrInterface, SearchDirection iDirection) const {
  if (!iClassOrInterface || !*iClassOrInterface) return nullptr;
  // Looked up once: a known interface name is queried on each object, any other name is compared
  // with its class.
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iClassOrInterface);
  int n = GetSize();
  for (int k = 0; k < n; ++k) {
    ZOVBaseUnknown* o = _objects[iDirection == FromLeafToRoot ? n - 1 - k : k];
    if (itf) {
      if (ZOVBaseUnknown* answer = o->QueryObject(itf->GetClassId())) return answer;
    } else if (o->IsAKindOf(iClassOrInterface)) {
      o->AddRef();
      return o;
    }
  }
  return nullptr;
}

ZOVBaseUnknown* ZOVPathElement::InitToLeafElement() {
  _cursor = GetSize() - 1;
  return (*this)[_cursor];
}

ZOVBaseUnknown* ZOVPathElement::NextFatherElement() {
  // Stops at -1, where the index operator gives null: with three objects the cursor goes 2, 1, 0,
  // -1 and stays there.
  if (_cursor >= 0) --_cursor;
  return (*this)[_cursor];
}

ZOVBaseUnknown* ZOVPathElement::InitToTopElement() {
  _cursor = 0;
  return (*this)[_cursor];
}

ZOVBaseUnknown* ZOVPathElement::NextChildElement() {
  if (_cursor < GetSize()) ++_cursor;
  return (*this)[_cursor];
}
