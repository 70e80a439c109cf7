#ifndef ZOVUuid_h
#define ZOVUuid_h
// A universally unique identifier: 16 bytes, written as 36 characters of lower-case hexadecimal
// digits in groups of 8-4-4-4-12 ("a1b2c3d4-0000-4000-8000-00000000abcd").
#include <array>
#include <cstdint>

#include "ZOVTypes.h"
#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVUuid {
 public:
  // The nil identifier (all zero).
  ZOVUuid() = default;
  // A new random identifier (version 4).
  static ZOVUuid Generate();
  // The identifier of a text form (braces around it accepted); false, and the nil identifier, for
  // any other text.
  static bool FromText(const char* iText, ZOVUuid& oUuid);

  // Its text form into oText, which holds at least 37 characters (the last a terminating zero).
  void UUID_to_chaine(char* oText) const;
  ZOVUnicodeString ToText() const;
  bool IsNull() const;
  bool operator==(const ZOVUuid& iOther) const { return _bytes == iOther._bytes; }
  bool operator!=(const ZOVUuid& iOther) const { return !(*this == iOther); }

 private:
  std::array<uint8_t, 16> _bytes{};
};

#endif
