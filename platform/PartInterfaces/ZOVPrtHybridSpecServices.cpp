/*
 * Handles parameter names that end in a number between double hash marks. NumberSuffix does the
 * parsing for both readers, and AppendNumToParm renames a parameter with the next number.
 */
#include "ZOVPrtHybridSpecServices.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {
// Position of the "##<digits>##" suffix in the name, or npos; its number in oNumber.
size_t NumberSuffix(const std::string& iName, int& oNumber) {
  oNumber = 0;
  if (iName.size() < 5 || iName.compare(iName.size() - 2, 2, "##") != 0) return std::string::npos;
  size_t end = iName.size() - 2;
  size_t begin = end;
  while (begin > 0 && std::isdigit((unsigned char)iName[begin - 1])) --begin;
  // At most 9 digits are accepted, so the number fits an int. For "Length##12##" end is 10 and
  // begin is 8, giving the number 12 and position 6.
  if (begin == end || end - begin > 9 || begin < 2 || iName.compare(begin - 2, 2, "##") != 0) return std::string::npos;
  oNumber = std::atoi(iName.substr(begin, end - begin).c_str());
  return begin - 2;
}
}  // namespace

void ZOVPrtHybridSpecServices::GetDigitFromParmName(const ZOVUnicodeString& iName, int& oNumber) {
  NumberSuffix(iName.str(), oNumber);
}

ZOVUnicodeString ZOVPrtHybridSpecServices::GetBaseName(const ZOVUnicodeString& iName) {
  int number = 0;
  size_t at = NumberSuffix(iName.str(), number);
  return at == std::string::npos ? iName : ZOVUnicodeString(iName.str().substr(0, at));
}

void ZOVPrtHybridSpecServices::AppendNumToParm(ZOVIVogParm_var& ioParm, ZOVUnicodeString& iName, int& ioNumber) {
  if (!ioParm) return;
  // The old suffix is stripped so that suffixes do not pile up: with ioNumber at 12,
  // "Length##12##" becomes "Length##13##". A name given by the caller is used as it is.
  ZOVUnicodeString base = iName.IsNull() ? GetBaseName(ioParm->GetName()) : iName;
  ++ioNumber;
  ZOVUnicodeString number;
  number.BuildFromNum(ioNumber);
  // Full access is held just for the rename, then the parameter's own level is restored.
  int level = ioParm->GetAccessLevel();
  ioParm->SetAccessLevel(ZOVVogAccessFull);
  ioParm->Rename(base + "##" + number + "##");
  ioParm->SetAccessLevel(level);
}
