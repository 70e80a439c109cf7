#ifndef ZOVString_h
#define ZOVString_h
// The host's 8-bit string (catalog names, message keys, identifiers).
#include <string>
#include "ZOVUnicodeString.h"

class ZOVString {
 public:
  ZOVString() = default;
  ZOVString(const char* iText) : _s(iText ? iText : "") {}
  ZOVString(const std::string& iText) : _s(iText) {}
  explicit ZOVString(const ZOVUnicodeString& iText) : _s(iText.str()) {}

  const char* CastToCharPtr() const { return _s.c_str(); }
  const char* ConvertToChar() const { return _s.c_str(); }
  const std::string& str() const { return _s; }
  int GetLengthInChar() const { return (int)_s.size(); }
  bool IsNull() const { return _s.empty(); }
  ZOVUnicodeString ToUnicode() const { return ZOVUnicodeString(_s); }
  ZOVString& operator+=(const ZOVString& iOther) {
    _s += iOther._s;
    return *this;
  }
  friend ZOVString operator+(const ZOVString& a, const ZOVString& b) { return ZOVString(a._s + b._s); }
  bool operator==(const ZOVString& o) const { return _s == o._s; }
  bool operator!=(const ZOVString& o) const { return _s != o._s; }
  bool operator<(const ZOVString& o) const { return _s < o._s; }

 private:
  std::string _s;
};

#endif
