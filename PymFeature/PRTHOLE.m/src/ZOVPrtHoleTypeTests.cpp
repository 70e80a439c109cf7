// The hole type tests.
#include "ZOVPrtHoleTypeTests.h"

#include "ZOVIPrtHoleTypes.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// The type object; the host's null-pointer error for an object without attribute access.
ZOVISpecObject_var TypeObject(ZOVBaseUnknown* iFeature) {
  ZOVISpecAttrAccess_var access(iFeature);
  ZOVISpecAttrKey* key = access->GetAttrKey(strTypeObject);
  // The key can exist while the attribute is absent or unset, so all three are tested before the
  // read; null then stands for a hole without a type object.
  if (!key || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
  return access->GetSpecObject(key);
}

template <class Itf>
bool Answers(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var type = TypeObject(iFeature);
  return type && Itf(type.get()) != NULL_var;
}

}  // namespace

// Simple means that no type object is held, so a type object that answers none of the four
// interfaces below makes all five tests false.
bool ZOVPrtIsASimpleHole(ZOVBaseUnknown* iFeature) { return !TypeObject(iFeature); }
bool ZOVPrtIsATaperedHole(ZOVBaseUnknown* iFeature) { return Answers<ZOVIPrtHoleTaperedType_var>(iFeature); }
bool ZOVPrtIsACounterBoredHole(ZOVBaseUnknown* iFeature) { return Answers<ZOVIPrtHoleCBType_var>(iFeature); }
bool ZOVPrtIsACounterSunkHole(ZOVBaseUnknown* iFeature) { return Answers<ZOVIPrtHoleCSType_var>(iFeature); }
bool ZOVPrtIsACounterDrilledHole(ZOVBaseUnknown* iFeature) { return Answers<ZOVIPrtHoleCDType_var>(iFeature); }
