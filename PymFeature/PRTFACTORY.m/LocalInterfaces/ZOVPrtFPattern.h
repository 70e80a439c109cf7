#ifndef ZOVPrtFPattern_h
#define ZOVPrtFPattern_h
// What the creations of the patterns share: their knowledge parameters made as children of the
// pattern, and the placement of a new pattern (in the procedural view after the current feature,
// then the part's current feature).
#include "ZOVIContainer.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFPattern {
 public:
  // The new pattern of that start-up inside an open insertion operation, with design intent 0
  // (the engine replicates copies of the item's shape), placed; NULL_var (the insertion closed)
  // when it cannot be instantiated or has no attribute access.
  static ZOVISpecObject_var Begin(const ZOVIContainer_var& iContainer, const char* iStartUp,
                                  ZOVISpecAttrKey* iDesignIntentKey, ZOVIMmiInsertionOperation_var& oInsertion);
  // The parameter held under the key and aggregated (nothing for a null parameter).
  static void Hold(const ZOVISpecObject_var& iPattern, ZOVISpecAttrKey* iKey, const ZOVIVogParm_var& iParm);
  // An integer parameter created with 1, then valuated.
  static ZOVIVogParm_var Integer(const ZOVIVogParmFactory_var& iParms, const char* iName, int iValue);
  // The parameter holding iStored as its stored value.
  static ZOVIVogParm_var Stored(const ZOVIVogParm_var& iParm, double iStored);
  // Placed in the procedural view and made the part's current feature; stamped and deactivated
  // with its result.
  static void Place(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPattern);
  // The part's current feature.
  static void MakeCurrent(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPattern);
};

#endif
