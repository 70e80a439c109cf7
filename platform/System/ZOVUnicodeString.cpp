#include "ZOVUnicodeString.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

int ZOVUnicodeString::GetLengthInChar() const {
  int n = 0;
  for (unsigned char c : _s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

int ZOVUnicodeString::SearchSubString(const ZOVUnicodeString& iSub, int iStart) const {
  if (iStart < 0 || iStart > (int)_s.size()) return -1;
  size_t p = _s.find(iSub._s, iStart);
  return p == std::string::npos ? -1 : (int)p;
}

ZOVUnicodeString ZOVUnicodeString::SubString(int iStart, int iLength) const {
  if (iStart < 0 || iStart >= (int)_s.size() || iLength <= 0) return ZOVUnicodeString();
  return _s.substr(iStart, iLength);
}

void ZOVUnicodeString::ReplaceSubString(const ZOVUnicodeString& iOld, const ZOVUnicodeString& iNew) {
  if (iOld._s.empty()) return;
  size_t p = 0;
  while ((p = _s.find(iOld._s, p)) != std::string::npos) {
    _s.replace(p, iOld._s.size(), iNew._s);
    p += iNew._s.size();
  }
}

void ZOVUnicodeString::BuildFromNum(int iValue) { _s = std::to_string(iValue); }

void ZOVUnicodeString::BuildFromNum(double iValue, const char* iFormat) {
  char buf[64];
  std::snprintf(buf, sizeof buf, iFormat ? iFormat : "%g", iValue);
  _s = buf;
}

int ZOVUnicodeString::ConvertToNum(int* oValue) const {
  if (!oValue || _s.empty()) return 0;
  char* end = nullptr;
  long v = std::strtol(_s.c_str(), &end, 10);
  if (!end || *end) return 0;
  *oValue = (int)v;
  return 1;
}

int ZOVUnicodeString::ConvertToNum(double* oValue) const {
  if (!oValue || _s.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(_s.c_str(), &end);
  if (!end || *end) return 0;
  *oValue = v;
  return 1;
}

ZOVUnicodeString ZOVUnicodeString::Strip() const {
  size_t b = _s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return ZOVUnicodeString();
  size_t e = _s.find_last_not_of(" \t\r\n");
  return _s.substr(b, e - b + 1);
}

int ZOVUnicodeString::Compare(const ZOVUnicodeString& iOther) const {
  if (_s == iOther._s) return 2;
  if (_s.size() != iOther._s.size()) return 0;
  for (size_t i = 0; i < _s.size(); ++i) {
    const unsigned char a = static_cast<unsigned char>(_s[i]), b = static_cast<unsigned char>(iOther._s[i]);
    if (a == b) continue;
    if (a >= 0x80 || b >= 0x80 || std::tolower(a) != std::tolower(b)) return 0;
  }
  return 1;
}
