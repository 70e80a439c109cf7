#ifndef ZOVRoxHashTableWithAssoc_h
#define ZOVRoxHashTableWithAssoc_h
// A hash table of objects, compared by identity, each with one associated value. The table owns
// neither: whoever puts an association in deletes it (a walk over the entries, in the order they
// were inserted, finds them all).
//
//   ZOVRoxHashTableWithAssoc table;
//   if (!table.Locate(key)) table.Insert(key, new Record);
//   for (int k = 1; k <= table.Size(); ++k) delete static_cast<Record*>(table.GetAssoc(k));
#include <unordered_map>
#include <vector>

#include "ZOVTypes.h"

class ZOV_EXPORT ZOVRoxHashTableWithAssoc {
 public:
  ZOVRoxHashTableWithAssoc() = default;
  ZOVRoxHashTableWithAssoc(const ZOVRoxHashTableWithAssoc&) = delete;
  ZOVRoxHashTableWithAssoc& operator=(const ZOVRoxHashTableWithAssoc&) = delete;

  // Puts iKey in with iAssoc: 1; 0 for a null key or one already in (its association kept).
  int Insert(const void* iKey, void* iAssoc);
  // The association of iKey; null when the key is not in.
  void* Locate(const void* iKey) const;
  // Takes iKey out: 1, or 0 when it was not in (the others keep their order).
  int Remove(const void* iKey);
  // Every entry out.
  void RemoveAll();
  int Size() const { return (int)_entries.size(); }
  // The key and the association of entry k, from 1 in insertion order; null out of range.
  const void* GetKey(int k) const;
  void* GetAssoc(int k) const;

 private:
  std::vector<std::pair<const void*, void*>> _entries;
  std::unordered_map<const void*, size_t> _index;  // key -> place in _entries
};

#endif
