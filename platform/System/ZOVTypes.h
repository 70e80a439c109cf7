#ifndef ZOVTypes_h
#define ZOVTypes_h
// Basic status codes, identifiers and export macros of the object runtime.
#include <cstdint>
#include <cstring>
#include <string>

typedef int32_t HRESULT;
typedef uint32_t ULONG;
typedef int ZOVBoolean;

#ifndef S_OK
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define E_NOTIMPL ((HRESULT)0x80004001)
#define E_NOINTERFACE ((HRESULT)0x80004002)
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#define E_UNEXPECTED ((HRESULT)0x8000FFFF)
#endif
#ifndef SUCCEEDED
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#endif
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define ZOV_EXPORT __attribute__((visibility("default")))

// 128-bit identifier of an interface or class, written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
struct ZOV_EXPORT IID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  // Parses the braced text form; an unreadable text gives the null identifier.
  static IID FromString(const char* iText);
  // Deterministic identifier derived from a name, for interfaces declared without one.
  static IID FromName(const char* iName);
  std::string ToString() const;
  bool IsNull() const;
  bool operator==(const IID& o) const { return std::memcmp(this, &o, sizeof(IID)) == 0; }
  bool operator!=(const IID& o) const { return !(*this == o); }
  bool operator<(const IID& o) const { return std::memcmp(this, &o, sizeof(IID)) < 0; }
};
typedef IID CLSID;

#endif
