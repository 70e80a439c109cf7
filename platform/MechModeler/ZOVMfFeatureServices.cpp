/*
 * Climbs from a feature through its fathers, then joins the collected names in reverse so that the
 * root comes first.
 */
#include "ZOVMfFeatureServices.h"

#include <vector>

#include "ZOVSpecObject.h"

ZOVUnicodeString ZOVMfFeatureServices::GetFeatureFullName(ZOVBaseUnknown* iFeature) {
  std::vector<std::string> names;
  int guard = 0;
  // The guard ends the climb after 1024 names, so father links that form a cycle cannot loop
  // forever.
  for (ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature); o && guard < 1024; o = o->GetFatherObject(), ++guard)
    names.push_back(o->GetNameAsChar());
  std::string full;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!full.empty()) full += '\\';
    full += *it;
  }
  return ZOVUnicodeString(full.c_str());
}
