#ifndef ZOVUuid_h
#define ZOVUuid_h
// A 128-bit identifier: random (version 4) when made, written as the usual 36-character text.
#include <array>
#include <cstdint>

#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVUuid {
 public:
  // A new random identifier.
  ZOVUuid();
  // Reads the 36-character text form; a text of another form gives the null identifier.
  static ZOVUuid FromText(const ZOVUnicodeString& iText);
  static ZOVUuid Null();

  ZOVUnicodeString ToText() const;
  bool IsNull() const;
  bool operator==(const ZOVUuid& iOther) const { return _bytes == iOther._bytes; }
  bool operator!=(const ZOVUuid& iOther) const { return !(*this == iOther); }

 private:
  struct NoInit {};
  explicit ZOVUuid(NoInit) : _bytes{} {}
  std::array<uint8_t, 16> _bytes;
};

#endif
