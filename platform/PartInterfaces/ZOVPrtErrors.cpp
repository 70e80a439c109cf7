#include "ZOVPrtErrors.h"

#include <cctype>
#include <cstring>

long ZOVPrtErrorIdOfKey(const char* iMsgKey) {
  if (!iMsgKey) return 0;
  size_t n = std::strlen(iMsgKey), i = n;
  while (i > 0 && std::isdigit((unsigned char)iMsgKey[i - 1])) --i;
  if (i == n) return 0;
  long hex = 0;
  for (size_t k = i; k < n; ++k) hex = hex * 16 + (iMsgKey[k] - '0');
  bool profile = std::strncmp(iMsgKey, "PrtProfileInp", 13) == 0;
  return (profile ? 0x30000 : 0x20000) + hex;
}

ZOVPrtInputError::ZOVPrtInputError(const char* iMsgKey)
    : ZOVMfErrUpdate(iMsgKey, ZOVPrtErrorCatalog, ZOVPrtErrorIdOfKey(iMsgKey)) {}

ZOVPrtInternalError::ZOVPrtInternalError(const char* iMsgKey)
    : ZOVError(iMsgKey, ZOVPrtErrorCatalog, ZOVPrtErrorIdOfKey(iMsgKey)) {}
