#include "ZOVUuid.h"

#include <cstring>
#include <random>

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDash(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

ZOVUuid ZOVUuid::Generate() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  ZOVUuid u;
  for (size_t i = 0; i < 16; i += 8) {
    uint64_t v = engine();
    for (size_t k = 0; k < 8; ++k) u._bytes[i + k] = (uint8_t)(v >> (8 * k));
  }
  u._bytes[6] = (uint8_t)((u._bytes[6] & 0x0F) | 0x40);  // version 4
  u._bytes[8] = (uint8_t)((u._bytes[8] & 0x3F) | 0x80);  // variant 1
  return u;
}

bool ZOVUuid::FromText(const char* iText, ZOVUuid& oUuid) {
  oUuid = ZOVUuid();
  if (!iText) return false;
  size_t n = std::strlen(iText);
  if (n == 38 && iText[0] == '{' && iText[37] == '}') {
    ++iText;
    n = 36;
  }
  if (n != 36) return false;
  ZOVUuid u;
  size_t b = 0;
  for (size_t i = 0; i < 36; ++i) {
    if (IsDash(i)) {
      if (iText[i] != '-') return false;
      continue;
    }
    const int high = HexValue(iText[i]), low = i + 1 < 36 ? HexValue(iText[i + 1]) : -1;
    if (high < 0 || low < 0 || IsDash(i + 1)) return false;
    u._bytes[b++] = (uint8_t)(high * 16 + low);
    ++i;
  }
  oUuid = u;
  return true;
}

void ZOVUuid::UUID_to_chaine(char* oText) const {
  static const char digits[] = "0123456789abcdef";
  size_t b = 0, o = 0;
  for (size_t i = 0; i < 36; ++i) {
    if (IsDash(i)) {
      oText[o++] = '-';
      continue;
    }
    oText[o++] = digits[_bytes[b] >> 4];
    oText[o++] = digits[_bytes[b++] & 0x0F];
    ++i;
  }
  oText[36] = '\0';
}

ZOVUnicodeString ZOVUuid::ToText() const {
  char text[37];
  UUID_to_chaine(text);
  return ZOVUnicodeString(text);
}

bool ZOVUuid::IsNull() const {
  for (uint8_t v : _bytes)
    if (v) return false;
  return true;
}
