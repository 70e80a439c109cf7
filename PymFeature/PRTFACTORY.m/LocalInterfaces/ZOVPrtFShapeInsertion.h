#ifndef ZOVPrtFShapeInsertion_h
#define ZOVPrtFShapeInsertion_h
// Where a new shape feature of a context goes: context 0 in the procedural view of the current
// body; any other context in a geometrical set: the current feature when it is a set, else the set
// holding the current feature, else the set holding the element, else a new set made the part's
// current tool (a private set gives way to its father). In a set whose features form a chain (an
// ordered set, a hybrid body) the feature comes right after the current feature and becomes the
// part's current feature. Without element, the part's current tool takes it when it is a set. An
// input attribute without value takes the element.
#include "ZOVPrtFBase.h"

class ZOVPrtFShapeInsertion : public ZOVPrtFBase {
 public:
  // Always 0; a feature that cannot be placed stays where it was made.
  int InsertShapeFeature(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iFeature, int iContext);
};

#endif
