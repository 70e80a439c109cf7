// The engine of a pattern feature: its ZOVPrtPatternBase extension, the feature object made first.
//   ZOVPrtPatternBase* grid = pattfix::Engine(pattern);                    // a rectangular pattern
//   ZOVPrtPatternBase* user = pattfix::Engine(pattern, "ZOVPrtUserPatt");
#ifndef ZOVPatternEngine_h
#define ZOVPatternEngine_h

#include "ZOVIShape.h"
#include "ZOVPrtPatternBase.h"

namespace pattfix {

// Null for an object that is no pattern of that class.
inline ZOVPrtPatternBase* Engine(const ZOVISpecObject_var& iPattern, const char* iClass = "ZOVPrtRectPatt") {
  ZOVIShape_var shape(iPattern.get());  // makes the feature object
  return shape ? dynamic_cast<ZOVPrtPatternBase*>(iPattern->GetBaseObject()->FindExtension(iClass)) : nullptr;
}

}  // namespace pattfix

#endif
