/*
 * Finds the holders of an object by asking it which objects point at it, then searching the object
 * values of each one's attributes.
 */
#include "ZOVSpecPointing.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"

void ZOVSpecPointing::List(const ZOVISpecObject_var& iPointed, std::vector<ZOVSpecPointing>& ioPointings) {
  if (!iPointed) return;
  ZOVListValZOVISpecObject_var pointers;
  iPointed->ListPointingObjects(pointers);
  ZOVBaseUnknown_var pointed(iPointed.get());
  for (int i = 1; i <= pointers.Size(); ++i) {
    ZOVISpecAttrAccess_var access(pointers[i].get());
    if (!access) continue;
    ZOVListValZOVUnicodeString names;
    access->ListAttrKeys(names);
    for (int n = 1; n <= names.Size(); ++n) {
      ZOVISpecAttrKey* key = access->GetAttrKey(names[n].ConvertToChar());
      ZOVListValZOVBaseUnknown_var values;
      // One match is enough, so a list holding the object twice under one key still gives one
      // pointing.
      if (key && SUCCEEDED(access->ListObjects(key, values)) && values.Locate(pointed) > 0)
        ioPointings.emplace_back(pointers[i], key);
    }
  }
}
