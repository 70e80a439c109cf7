#ifndef ZOVPrtMirrorPatternChain_h
#define ZOVPrtMirrorPatternChain_h
// What a mirror reflects of a listed pattern in body mode of the as-result regime: the material the
// pattern chain adds or removes. From ModifMirrorID level 20 each pattern's contribution (what it
// changes between its body before and after) united with the innermost item's own shape; below, the
// bodies along the chain united (a pattern without design intent: its result with its item's).
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVSpecTypes.h"

class ZOVGeoFactory;
class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;
class ZOVTopData;

class ZOVPrtMirrorPatternChain {
 public:
  // The body to mirror of a listed pattern at that level; null when it is no pattern or its chain
  // gives no body. From level 20 the patterns' items and the bodies entering them join ioInputs and
  // oJournal is the contribution's journal (the caller's), else null.
  static ZOVBody_var Body(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, const ZOVISpecObject_var& iPattern,
                          int iLevel, std::vector<ZOVBaseUnknown*>& ioInputs, ZOVRoxJournalList*& oJournal);
  // The bodies along the chain from the pattern down to its innermost item, united.
  static ZOVBody_var UnionOfPatternChain(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                         const ZOVISpecObject_var& iPattern);
  // The pattern's body united with its item's (none when the item is itself a pattern).
  static ZOVBody_var UnionOfRebuiltPatternChain(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                                const ZOVISpecObject_var& iPattern);
  // What a feature adds (its polarity its father's: body-out less body-in) or removes (body-in less
  // body-out); null when it changes nothing or the boolean fails.
  static ZOVBody_var GetFeatureContribution(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVISpecObject_var& iFeature);
  // The listed pattern's contribution united with those of its chain, on a journal of its own.
  static ZOVBody_var GetPatternContributionBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                const ZOVISpecObject_var& iPattern, std::vector<ZOVBaseUnknown*>& ioInputs);
  // A pattern's items and the body entering it join the report inputs (each once).
  static void AddPatternInputsToReport(const ZOVISpecObject_var& iPattern, std::vector<ZOVBaseUnknown*>& ioInputs);
  // Removal when exactly one of the feature and its father removes material, else union.
  static ZOVDynBooleanType ComputeBooleanType(const ZOVISpecObject_var& iFeature);
};

#endif
