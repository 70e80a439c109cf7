#ifndef ZOVPrtPaintServices_h
#define ZOVPrtPaintServices_h
// What every painter does alike: matching a name against a literal, listing its names, reading a
// knowledge parameter's value in model units, and the target's update at the end of a paint.
#include <initializer_list>

#include "ZOVBaseUnknown.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

class ZOVPrtPaintServices {
 public:
  // The name is the literal, text for text.
  static bool Is(const ZOVUnicodeString& iName, const char* iLiteral) { return iName == ZOVUnicodeString(iLiteral); }
  static ZOVListValZOVUnicodeString Names(std::initializer_list<const char*> iNames);
  // A parameter's value as stored (millimetres, degrees), whatever its magnitude; 0 when the
  // parameter is empty or has no value.
  static double StoredValue(const ZOVIVogParm_var& iParm);
  static double StoredValue(const ZOVISpecObject_var& iParm);
  // Writes the stored value when the parameter takes one.
  static void SetStoredValue(const ZOVIVogParm_var& iParm, double iValue);
  // Updates the painted feature; an update error stays on the feature and is not passed on.
  static void UpdateTarget(ZOVBaseUnknown* iTarget);
};

#endif
