#ifndef ZOVMmSpecRelations_h
#define ZOVMmSpecRelations_h
// Relations between specification objects, read from the links pointing at them.
#include "ZOVTypes.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMmSpecRelations {
 public:
  // Link kinds of GetPointingElements.
  enum { DirectLinks = 1, ThroughSubObjects = 4 };
  // The objects answering the interface (by name; any object without one) that point at the object:
  // kind 1, those whose own links point at it; kind 4, for a pointing object that does not answer
  // the interface (a profile, a limit, a reference), its nearest father that answers it or else,
  // followed the same way, the objects pointing at it. Each once, in the order of the links. A new
  // list the caller deletes; null without object or for another kind.
  static ZOVListValZOVISpecObject_var* GetPointingElements(ZOVISpecObject* iObject, const char* iInterface,
                                                           int iKind);
};

#endif
