#include "ZOVUuid.h"

#include <cstdio>
#include <random>

namespace {
std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return generator;
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

ZOVUuid::ZOVUuid() {
  std::uniform_int_distribution<int> byte(0, 255);
  for (auto& b : _bytes) b = (uint8_t)byte(Generator());
  _bytes[6] = (uint8_t)((_bytes[6] & 0x0F) | 0x40);  // version 4
  _bytes[8] = (uint8_t)((_bytes[8] & 0x3F) | 0x80);  // variant 1
}

ZOVUuid ZOVUuid::Null() { return ZOVUuid(NoInit{}); }

ZOVUuid ZOVUuid::FromText(const ZOVUnicodeString& iText) {
  const std::string& s = iText.str();
  ZOVUuid id{NoInit{}};
  if (s.size() != 36) return id;
  size_t k = 0;
  for (size_t i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (s[i] != '-') return Null();
      continue;
    }
    int high = HexValue(s[i]), low = i + 1 < 36 ? HexValue(s[i + 1]) : -1;
    if (high < 0 || low < 0) return Null();
    id._bytes[k++] = (uint8_t)(high * 16 + low);
    ++i;
  }
  return id;
}

ZOVUnicodeString ZOVUuid::ToText() const {
  char text[37];
  const auto& b = _bytes;
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return ZOVUnicodeString(text);
}

bool ZOVUuid::IsNull() const {
  for (uint8_t b : _bytes)
    if (b) return false;
  return true;
}
