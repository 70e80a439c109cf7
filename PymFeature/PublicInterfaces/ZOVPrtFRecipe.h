#ifndef ZOVPrtFRecipe_h
#define ZOVPrtFRecipe_h
// The steps a creation of the feature factory takes once its start-up is instantiated (see
// ZOVPrtFBase for lookup and instantiation): insertion in the tree (insertion operation,
// procedural view, or placement in context), attribute writes, removal of a half-made feature and
// the configuration stamp. None of them throws on a missing interface: each answers a failure
// status or does nothing instead.
#include <functional>

#include "ZOVIContainer.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtFRecipe {
 public:
  // Opens and starts an insertion operation handed the feature; NULL_var when none could be made
  // (the creation then goes on without it).
  static ZOVIMmiInsertionOperation_var OpenInsertion(const ZOVISpecObject_var& iFeature);
  // Ends and releases the operation when there is one.
  static void CloseInsertion(ZOVIMmiInsertionOperation_var& ioOperation);
  // Inserts the feature in the procedural view after the target (the current position for
  // NULL_var); E_FAIL when the feature has no procedural view.
  static HRESULT InsertInProceduralView(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget);
  // Places the feature for the context through its shape utilities (in a geometrical set for 1
  // and 4, in the procedural view otherwise); negative when it was not placed, also when the
  // feature has no shape utilities.
  static HRESULT InsertInContext(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget, int iContext);
  // Removes the half-made feature (its life cycle) and empties the smart pointer.
  static void Remove(ZOVISpecObject_var& ioFeature);
  // Deletes a feature of the tree through its container's cut and paste: the boundary of a list
  // holding the feature's object (with an empty second list, no format), then its removal. false,
  // and nothing deleted, when the container offers no cut and paste or keeps nothing to remove.
  static bool Delete(const ZOVISpecObject_var& iFeature);

  // Writes the reference under the key (also an empty one); a B-rep reference is aggregated under
  // the feature as well. E_FAIL when the feature has no attribute access.
  static HRESULT SetReference(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey,
                              const ZOVISpecObject_var& iValue, int iAggregateBRep = 1);
  // Writes the object under the key and aggregates it under the feature (when it is not NULL_var).
  static HRESULT SetOwned(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iChild);
  // Aggregates the child under the feature; E_FAIL when either is missing.
  static HRESULT AddChild(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iChild);

  // A value of the part's attribute holder (the values the last feature of a family left there),
  // else the fallback.
  static double PartDefault(const ZOVIContainer_var& iContainer, const char* iName, double iFallback);
  static int PartDefault(const ZOVIContainer_var& iContainer, const char* iName, int iFallback);

  // Stamps the feature with the current algorithm configuration and sets up its solid activity.
  static void Stamp(const ZOVISpecObject_var& iFeature);

  // Within one insertion operation: places the instantiated feature for the context, completes and
  // stamps it. A feature that could not be placed, or whose completion throws, is removed (the error
  // goes on), so nothing half-made stays. The feature, or NULL_var once removed.
  static ZOVISpecObject_var PlaceAndComplete(ZOVISpecObject_var iFeature, const ZOVISpecObject_var& iTarget,
                                             int iContext,
                                             const std::function<void(const ZOVISpecObject_var&)>& iComplete);
};

#endif
