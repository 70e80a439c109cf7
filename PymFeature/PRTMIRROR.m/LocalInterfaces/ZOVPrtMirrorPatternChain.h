#ifndef ZOVPrtMirrorPatternChain_h
#define ZOVPrtMirrorPatternChain_h
// What a mirror reflects of a listed pattern, in the as-result regime: the material the pattern
// chain adds or removes. From ModifMirrorID level 20 each pattern's contribution (what it changes
// between its body before and after) united with the innermost item's own shape; below, the bodies
// along the chain united (each pattern's result, the innermost item's own shape or result).
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVSpecTypes.h"

class ZOVGeoFactory;
class ZOVTopData;

class ZOVPrtMirrorPatternChain {
 public:
  // Null when iPattern is no pattern or its chain gives no body; the patterns' items and bodies
  // entering them join ioInputs from level 20 (each once).
  static ZOVBody_var Body(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVISpecObject_var& iPattern, int iLevel,
                          std::vector<ZOVBaseUnknown*>& ioInputs);
  // What a feature adds (its polarity its father's: body-out less body-in) or removes (body-in less
  // body-out); null when it changes nothing or the boolean fails.
  static ZOVBody_var GetFeatureContribution(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVISpecObject_var& iFeature);
  // Removal when exactly one of the feature and its father removes material, else union.
  static ZOVDynBooleanType ComputeBooleanType(const ZOVISpecObject_var& iFeature);
};

#endif
