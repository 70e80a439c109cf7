#ifndef ZOVPrtSetServices_h
#define ZOVPrtSetServices_h
// What inserting a feature asks of the set that takes it (a body or a geometrical set).
#include "ZOVISpecObject.h"

class ZOV_EXPORT ZOVPrtSetServices {
 public:
  // The object as a set: itself when it answers ZOVILudTool, else empty.
  static ZOVISpecObject_var AsSet(const ZOVBaseUnknown_var& iObject);
  // The set's tool kind: 1 (features in order) unless the set says otherwise.
  static int KindOf(const ZOVISpecObject_var& iSet);
  // True for a "HybridBody"; false for an empty set.
  static bool IsHybridBody(const ZOVISpecObject_var& iSet);
};

#endif
