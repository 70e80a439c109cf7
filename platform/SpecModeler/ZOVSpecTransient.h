#ifndef ZOVSpecTransient_h
#define ZOVSpecTransient_h
// Transient data the platform keeps with a spec object (a cache the object answers from): never
// stored, copied or instantiated with it. The object owns it: deleted with the object, when the
// object drops its values (ZOVSpecObject::ClearAll), or when another is set under the same name.
#include "ZOVTypes.h"

class ZOVSpecObject;

class ZOV_EXPORT ZOVSpecTransient {
 public:
  virtual ~ZOVSpecTransient();
};

// The data kept under that name, or null (borrowed).
ZOV_EXPORT ZOVSpecTransient* ZOVSpecGetTransient(const ZOVSpecObject* iObject, const char* iName);
// Keeps the data under that name (taking it over); the data it replaces is deleted, null only
// deletes. Ignored without object or name (the data is deleted).
ZOV_EXPORT void ZOVSpecSetTransient(const ZOVSpecObject* iObject, const char* iName, ZOVSpecTransient* iData);

#endif
