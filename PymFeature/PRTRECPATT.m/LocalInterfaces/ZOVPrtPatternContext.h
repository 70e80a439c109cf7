#ifndef ZOVPrtPatternContext_h
#define ZOVPrtPatternContext_h
// The context of a pattern as its ZOVIPrtPattern gives it: 1 and 4 are patterns of surfaces (4 also
// of volumes), the others patterns of solids.
#include "ZOVIPrtPattern.h"

struct ZOVPrtPatternContext {
  explicit ZOVPrtPatternContext(ZOVBaseUnknown* iFeature) {
    ZOVIPrtPattern_var pattern(iFeature);
    isPattern = pattern != NULL_var;
    readable = isPattern && SUCCEEDED(pattern->GetContext(value));
  }
  bool OfSurfaces() const { return value == 1 || value == 4; }

  bool isPattern = false;  // the feature answers ZOVIPrtPattern
  bool readable = false;   // and its context could be read
  int value = 0;
};

#endif
