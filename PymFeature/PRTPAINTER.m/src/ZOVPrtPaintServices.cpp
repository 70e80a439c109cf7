/*
 * Gives the painters their name lists, their access to stored parameter values and the final
 * update of the painted feature.
 */
#include "ZOVPrtPaintServices.h"

#include "ZOVError.h"

ZOVListValZOVUnicodeString ZOVPrtPaintServices::Names(std::initializer_list<const char*> iNames) {
  ZOVListValZOVUnicodeString names;
  for (const char* n : iNames) names.Append(ZOVUnicodeString(n));
  return names;
}

double ZOVPrtPaintServices::StoredValue(const ZOVIVogParm_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  // The handle test comes first, so an empty iParm is not dereferenced. A parameter without a
  // value also reads as 0.0.
  if (!stored || !iParm->HasValue()) return 0.0;
  return stored->ValueStored();
}

double ZOVPrtPaintServices::StoredValue(const ZOVISpecObject_var& iParm) { return StoredValue(ZOVIVogParm_var(iParm.get())); }

void ZOVPrtPaintServices::SetStoredValue(const ZOVIVogParm_var& iParm, double iValue) {
  ZOVIParmAsStored_var stored(iParm.get());
  if (stored) stored->ValuateStored(iValue);
}

void ZOVPrtPaintServices::UpdateTarget(ZOVBaseUnknown* iTarget) {
  ZOVISpecObject_var target(iTarget);
  if (!target) return;
  ZOVTry { target->Update(NULL_var); }
  // A ZOVError raised by the update stops here; the painter is not told of it.
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
}
