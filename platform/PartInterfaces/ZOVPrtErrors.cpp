/*
 * Derives an error's numeric identifier from the digits that end its message key, and builds the
 * input and internal errors with it.
 */
#include "ZOVPrtErrors.h"

#include <cctype>
#include <cstring>
#include <string>

long ZOVPrtErrorIdOfKey(const char* iMsgKey) {
  if (!iMsgKey) return 0;
  size_t n = std::strlen(iMsgKey), i = n;
  while (i > 0 && std::isdigit((unsigned char)iMsgKey[i - 1])) --i;
  // A key that is empty or does not end in a digit has no identifier.
  if (i == n) return 0;
  long hex = 0;
  // Decimal digits are read as hexadecimal ones: "39" gives 3 * 16 + 9 = 57, which is 0x39.
  for (size_t k = i; k < n; ++k) hex = hex * 16 + (iMsgKey[k] - '0');
  const std::string family(iMsgKey, i);
  if (family == "PrtProfileInp") return 0x30000 + hex;
  // Families whose keys of two digits take the longer form.
  if ((family == "PrtBooleanInp" && (hex == 0x23 || hex == 0x25)) ||
      ((family == "PrtRevolInp" || family == "PrtSweepInp" || family == "PrtRemoveFaceInp") &&
       (hex == 0x10 || hex == 0x11)))
    return 0x200000 + hex;
  // Other numbers of the families above end here too: "PrtBooleanInp24" gives 0x20024.
  return 0x20000 + hex;
}

ZOVPrtInputError::ZOVPrtInputError(const char* iMsgKey)
    : ZOVMfErrUpdate(iMsgKey, ZOVPrtErrorCatalog, ZOVPrtErrorIdOfKey(iMsgKey)) {}

ZOVPrtInternalError::ZOVPrtInternalError(const char* iMsgKey)
    : ZOVError(iMsgKey, ZOVPrtErrorCatalog, ZOVPrtErrorIdOfKey(iMsgKey)) {}
