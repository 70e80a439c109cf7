#include "ZOVTypes.h"
#include <cstdio>

IID IID::FromString(const char* iText) {
  IID id;
  if (!iText) return id;
  unsigned d1 = 0, d2 = 0, d3 = 0, b[8] = {0};
  int n = std::sscanf(iText, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &d1, &d2, &d3, &b[0], &b[1], &b[2], &b[3],
                      &b[4], &b[5], &b[6], &b[7]);
  if (n != 11) return IID();
  id.Data1 = d1;
  id.Data2 = (uint16_t)d2;
  id.Data3 = (uint16_t)d3;
  for (int i = 0; i < 8; ++i) id.Data4[i] = (uint8_t)b[i];
  return id;
}

std::string IID::ToString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", Data1, Data2, Data3, Data4[0],
                Data4[1], Data4[2], Data4[3], Data4[4], Data4[5], Data4[6], Data4[7]);
  return buf;
}

bool IID::IsNull() const { return *this == IID(); }

IID IID::FromName(const char* iName) {
  IID id;
  if (!iName) return id;
  uint64_t h1 = 1469598103934665603ull, h2 = 1099511628211ull * 31;
  for (const char* c = iName; *c; ++c) {
    h1 = (h1 ^ (unsigned char)*c) * 1099511628211ull;
    h2 = (h2 ^ (unsigned char)*c) * 6364136223846793005ull + 1442695040888963407ull;
  }
  id.Data1 = (uint32_t)(h1 >> 32);
  id.Data2 = (uint16_t)(h1 >> 16);
  id.Data3 = (uint16_t)h1;
  for (int i = 0; i < 8; ++i) id.Data4[i] = (uint8_t)(h2 >> (8 * i));
  return id;
}
