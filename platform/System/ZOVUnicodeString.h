#ifndef ZOVUnicodeString_h
#define ZOVUnicodeString_h
// The host's Unicode string: UTF-8 text underneath.
#include <string>
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVUnicodeString {
 public:
  ZOVUnicodeString() = default;
  ZOVUnicodeString(const char* iText) : _s(iText ? iText : "") {}
  ZOVUnicodeString(const std::string& iText) : _s(iText) {}

  const char* ConvertToChar() const { return _s.c_str(); }
  const char* CastToCharPtr() const { return _s.c_str(); }
  const std::string& str() const { return _s; }
  int GetLengthInChar() const;
  int GetLengthInByte() const { return (int)_s.size(); }
  bool IsNull() const { return _s.empty(); }
  void Append(const ZOVUnicodeString& iOther) { _s += iOther._s; }
  ZOVUnicodeString& operator+=(const ZOVUnicodeString& iOther) { _s += iOther._s; return *this; }
  friend ZOVUnicodeString operator+(const ZOVUnicodeString& a, const ZOVUnicodeString& b) { return a._s + b._s; }
  // 2 for identical texts, 1 for texts that differ only in the case of their ASCII letters, 0 else.
  int Compare(const ZOVUnicodeString& iOther) const;
  bool operator==(const ZOVUnicodeString& o) const { return _s == o._s; }
  bool operator!=(const ZOVUnicodeString& o) const { return _s != o._s; }
  bool operator<(const ZOVUnicodeString& o) const { return _s < o._s; }
  // Position (0-based) of a sub-string from a start, or -1.
  int SearchSubString(const ZOVUnicodeString& iSub, int iStart = 0) const;
  ZOVUnicodeString SubString(int iStart, int iLength) const;
  void ReplaceSubString(const ZOVUnicodeString& iOld, const ZOVUnicodeString& iNew);
  void BuildFromNum(int iValue);
  void BuildFromNum(double iValue, const char* iFormat = "%g");
  // Parses an integer or a real; returns 1 on success.
  int ConvertToNum(int* oValue) const;
  int ConvertToNum(double* oValue) const;
  void Resize(int iLength) { _s.resize(iLength > 0 ? iLength : 0); }
  ZOVUnicodeString Strip() const;

 private:
  std::string _s;
};

#endif
