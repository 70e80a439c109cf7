#ifndef ZOVPrtFPatternSpacing_h
#define ZOVPrtFPatternSpacing_h
// Creation of a pattern spacing ("PatternSpacing"): one entry of a pattern's list of instance
// spacings, holding its spacing (an angle, or a length for a rectangular pattern) and its instance
// number. The spacing is not inserted anywhere; the pattern that lists it aggregates it.
#include "ZOVPrtFBase.h"

class ZOVPrtFPatternSpacing : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreatePatternSpacing(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateRectPattSpacing(const ZOVIContainer_var& iContainer);
  void CreatePatternSpacingStartUp(const ZOVIContainer_var& iContainer);

 private:
  ZOVISpecObject_var Create(const ZOVIContainer_var& iContainer, bool iLength);
};

#endif
