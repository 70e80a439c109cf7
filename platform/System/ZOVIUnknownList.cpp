#define ZOV_FRAMEWORK_NAME "System"
#include "ZOVIUnknownList.h"

ZOVIUnknownListImpl::ZOVIUnknownListImpl() = default;
ZOVIUnknownListImpl::~ZOVIUnknownListImpl() = default;

HRESULT ZOVIUnknownListImpl::Add(unsigned int iIndex, ZOVBaseUnknown* iObject) {
  if (!iObject || iIndex > (unsigned int)_items.Size()) return E_INVALIDARG;
  _items.InsertAt((int)iIndex + 1, ZOVBaseUnknown_var(iObject));
  return S_OK;
}

HRESULT ZOVIUnknownListImpl::Count(unsigned int* oCount) {
  if (!oCount) return E_INVALIDARG;
  *oCount = (unsigned int)_items.Size();
  return S_OK;
}

HRESULT ZOVIUnknownListImpl::Item(unsigned int iIndex, ZOVBaseUnknown** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  if (iIndex >= (unsigned int)_items.Size()) return E_INVALIDARG;
  *oObject = _items[(int)iIndex + 1].get();
  (*oObject)->AddRef();
  return S_OK;
}

HRESULT ZOVIUnknownListImpl::Remove(unsigned int iIndex) {
  if (iIndex >= (unsigned int)_items.Size()) return E_INVALIDARG;
  _items.RemovePosition((int)iIndex + 1);
  return S_OK;
}

ZOVImplementClass(ZOVIUnknownListImpl, Implementation, ZOVIUnknownList, nullptr);
