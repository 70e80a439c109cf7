#ifndef ZOVPrtFPattern_h
#define ZOVPrtFPattern_h
// What the creations of the patterns share: their knowledge parameters made as children of the
// pattern, and the making of a new pattern with its placement by its context (context 0 in the
// procedural view after the current feature, then the part's current feature; 1 and 4, patterns of
// surfaces and volumes, where the shape utilities insert contextual features, their result being
// the pattern itself; any other context in a geometrical set).
#include <functional>

#include "ZOVIContainer.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFPattern {
 public:
  // The pattern's own writes, given the new pattern and its attribute access.
  using Fill = std::function<void(const ZOVISpecObject_var&, const ZOVISpecAttrAccess_var&)>;
  // The new pattern of that start-up, made inside one insertion operation: its design intent (the
  // part's "<iDefaults>_DesignIntent" value for an item that is neither a body nor a pattern, else
  // 0), stamped, its colour mode, placed by its context (ZOVPrtFPattern::PlacePattern, or where the
  // shape utilities insert contextual features for 1 and 4, the pattern then being its own result),
  // filled. A pattern that cannot be instantiated gives NULL_var; one without attribute access or
  // that cannot be placed is removed again and gives NULL_var; one whose filling throws is removed
  // and the error goes on. Nothing half-made stays.
  // iItem is the element patterned (the destination of a pattern of volumes).
  static ZOVISpecObject_var Make(const ZOVIContainer_var& iContainer, const char* iStartUp, const char* iDefaults,
                                 ZOVISpecAttrKey* iDesignIntentKey, const Fill& iFill,
                                 const ZOVISpecObject_var& iItem = ZOVISpecObject_var(), int iContext = 0);
  // The context recorded on the pattern, then the pattern placed as a shape feature of that context
  // (ZOVPrtFShapeInsertion). Always 0.
  static int PlacePattern(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iPattern, int iContext);
  // A pattern made of one item turned into the pattern of the features listed: design intent 1, the
  // features (in tree order, each after the sketches it uses from outside) listed, copied into a new
  // generating tool, then the part's current feature. The pattern removed, NULL_var, when the
  // features cannot be listed or copied.
  static ZOVISpecObject_var MakeListed(const ZOVISpecObject_var& iPattern, const ZOVListValZOVISpecObject_var& iFeatures);
  // 4 for an element that is a volume, else 1.
  static int SurfaceContextOf(const ZOVISpecObject_var& iItem);
  // The parameter held under the key and aggregated (nothing for a null parameter).
  static void Hold(const ZOVISpecObject_var& iPattern, ZOVISpecAttrKey* iKey, const ZOVIVogParm_var& iParm);
  // The pattern's internal shape feature: a new "MechanicalShapeFeature" of the container's
  // feature factory (client "InternalPattern"); NULL_var without factory.
  static ZOVISpecObject_var InternalShape(const ZOVIContainer_var& iContainer);
  // The pattern's parameters restored (their ranges and watchers), when it answers ZOVIParmRestore.
  static void Restore(const ZOVISpecObject_var& iPattern);
  // An integer parameter created with 1, then valuated.
  static ZOVIVogParm_var Integer(const ZOVIVogParmFactory_var& iParms, const char* iName, int iValue);
  // The parameter holding iStored as its stored value.
  static ZOVIVogParm_var Stored(const ZOVIVogParm_var& iParm, double iStored);
  // The parameter given a range-and-step object of the factory: bounds on (inclusive) or off, a step.
  static ZOVIVogParm_var Ranged(const ZOVIVogParmFactory_var& iParms, const ZOVIVogParm_var& iParm, double iLower,
                                bool iLowerOn, double iUpper, bool iUpperOn, double iStep);
};

#endif
