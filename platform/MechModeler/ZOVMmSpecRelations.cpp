/*
 * Finds the objects that depend on a given one by following links backwards. GetPointingElements
 * either takes the direct pointers that answer the interface, or sends those that do not through
 * Resolve, which looks up their fathers and then, recursively, their own pointers. A visited list
 * shared by the whole search keeps cycles of links from recursing forever.
 */
#include "ZOVMmSpecRelations.h"

#include <vector>

#include "ZOVISpecObject.h"
#include "ZOVSpecObject.h"

namespace {

bool Answers(ZOVISpecObject* iObject, const char* iInterface) {
  return !iInterface || !*iInterface || ZOVSpecObject::Answers(iObject, iInterface);
}

// Lists count from 1, so a Locate of 0 means the object is not in the list yet.
void AddOnce(ZOVListValZOVISpecObject_var& ioList, const ZOVISpecObject_var& iObject) {
  if (iObject && ioList.Locate(iObject) == 0) ioList.Append(iObject);
}

// The objects answering the interface that stand for a pointing object (itself, its nearest father
// answering it, else the objects pointing at it in turn).
void Resolve(ZOVISpecObject* iPointer, const char* iInterface, ZOVListValZOVISpecObject_var& ioFound,
             std::vector<ZOVBaseUnknown*>& ioVisited) {
  ZOVBaseUnknown* base = iPointer->GetBaseObject();
  for (ZOVBaseUnknown* v : ioVisited)
    if (v == base) return;
  ioVisited.push_back(base);
  if (Answers(iPointer, iInterface)) return AddOnce(ioFound, ZOVISpecObject_var(iPointer));
  for (ZOVISpecObject_var f = iPointer->GetFather(); f; f = f->GetFather())
    if (Answers(f, iInterface)) return AddOnce(ioFound, f);
  // Reached when neither the pointer nor a father answers: the search moves one link further back,
  // and one pointer may then stand for several objects.
  ZOVListValZOVISpecObject_var pointers;
  iPointer->ListPointingObjects(pointers);
  for (int i = 1; i <= pointers.Size(); ++i)
    if (pointers[i]) Resolve(pointers[i], iInterface, ioFound, ioVisited);
}

}  // namespace

ZOVListValZOVISpecObject_var* ZOVMmSpecRelations::GetPointingElements(ZOVISpecObject* iObject,
                                                                      const char* iInterface, int iKind) {
  if (!iObject || (iKind != DirectLinks && iKind != ThroughSubObjects)) return nullptr;
  ZOVListValZOVISpecObject_var pointers;
  iObject->ListPointingObjects(pointers);
  auto* found = new ZOVListValZOVISpecObject_var;
  // The object asked about counts as visited from the start, so a chain of links leading back to
  // it stops there.
  std::vector<ZOVBaseUnknown*> visited{iObject->GetBaseObject()};
  for (int i = 1; i <= pointers.Size(); ++i) {
    if (!pointers[i]) continue;
    const bool direct = Answers(pointers[i], iInterface);
    if (iKind == DirectLinks && direct) AddOnce(*found, pointers[i]);
    // Pointers that answer the interface are left out for this kind. Without an interface name
    // every pointer answers, so the list comes back empty, not null.
    if (iKind == ThroughSubObjects && !direct) Resolve(pointers[i], iInterface, *found, visited);
  }
  return found;
}
