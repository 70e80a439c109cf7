#include "ZOVVogBasicAdapter.h"

ZOVVogBasicAdapter::ZOVVogBasicAdapter() = default;
ZOVVogBasicAdapter::~ZOVVogBasicAdapter() = default;

HRESULT ZOVVogBasicAdapter::SetComment(const ZOVUnicodeString& iComment) {
  _userComment = iComment.str();
  return S_OK;
}

ZOVUnicodeString ZOVVogBasicAdapter::GetComment() { return _userComment; }

HRESULT ZOVVogBasicAdapter::GetURLs(ZOVListValZOVUnicodeString& ioURLs) {
  for (const auto& l : _links) ioURLs.Append(l.first);
  return S_OK;
}

HRESULT ZOVVogBasicAdapter::GetNameOfURLs(ZOVListValZOVUnicodeString& ioNames) {
  for (const auto& l : _links) ioNames.Append(l.second);
  return S_OK;
}

ZOVUnicodeString ZOVVogBasicAdapter::GetNameOfURL(const ZOVUnicodeString& iURL) {
  for (const auto& l : _links)
    if (l.first == iURL.str()) return l.second;
  return ZOVUnicodeString();
}

ZOVUnicodeString ZOVVogBasicAdapter::GetURL(const ZOVUnicodeString& iName) {
  for (const auto& l : _links)
    if (l.second == iName.str()) return l.first;
  return ZOVUnicodeString();
}

HRESULT ZOVVogBasicAdapter::SetURL(const ZOVUnicodeString& iURL, const ZOVUnicodeString& iName, int iPosition) {
  if (iURL.IsNull() || iPosition < 0 || iPosition > (int)_links.size()) return E_INVALIDARG;
  if (iPosition > 0) {
    _links[iPosition - 1] = {iURL.str(), iName.str()};
    return S_OK;
  }
  for (auto& l : _links)
    if (l.first == iURL.str()) {
      l.second = iName.str();
      return S_OK;
    }
  _links.emplace_back(iURL.str(), iName.str());
  return S_OK;
}

HRESULT ZOVVogBasicAdapter::RemoveURL(int iPosition) {
  if (iPosition < 1 || iPosition > (int)_links.size()) return E_INVALIDARG;
  _links.erase(_links.begin() + (iPosition - 1));
  return S_OK;
}

HRESULT ZOVVogBasicAdapter::RemoveURL(const ZOVUnicodeString& iURL) {
  for (size_t i = 0; i < _links.size(); ++i)
    if (_links[i].first == iURL.str()) return RemoveURL((int)i + 1);
  return E_FAIL;
}

HRESULT ZOVVogBasicAdapter::RemoveURLByName(const ZOVUnicodeString& iName) {
  for (size_t i = 0; i < _links.size(); ++i)
    if (_links[i].second == iName.str()) return RemoveURL((int)i + 1);
  return E_FAIL;
}
