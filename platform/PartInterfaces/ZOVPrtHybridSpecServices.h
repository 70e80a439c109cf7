#ifndef ZOVPrtHybridSpecServices_h
#define ZOVPrtHybridSpecServices_h
// Numbering of knowledge parameter names: a numbered name ends with "##", the number in decimal
// and "##" again ("Radius##3##").
#include "ZOVIVogParm.h"

class ZOV_EXPORT ZOVPrtHybridSpecServices {
 public:
  // Renames the parameter with the next number: ioNumber grows by one and the parameter takes the
  // base name followed by "##<ioNumber>##". The base name is iName, or, when iName is empty, the
  // parameter's current name without its number. The rename is made whatever the parameter's
  // access level (the level is given back afterwards). A null parameter changes nothing.
  static void AppendNumToParm(ZOVIVogParm_var& ioParm, ZOVUnicodeString& iName, int& ioNumber);
  // The number a numbered name ends with; 0 for a name without number.
  static void GetDigitFromParmName(const ZOVUnicodeString& iName, int& oNumber);
  // The name without its number (the name itself when it has none).
  static ZOVUnicodeString GetBaseName(const ZOVUnicodeString& iName);
};

#endif
