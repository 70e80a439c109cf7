/*
 * Keeps the entries in a vector, in insertion order, and a map from each key to its place there,
 * which serves both lookup by key and walks by number. Insertion and removal must change the two
 * together.
 */
#include "ZOVRoxHashTableWithAssoc.h"

int ZOVRoxHashTableWithAssoc::Insert(const void* iKey, void* iAssoc) {
  if (!iKey || _index.count(iKey)) return 0;
  _index[iKey] = _entries.size();
  _entries.emplace_back(iKey, iAssoc);
  return 1;
}

void* ZOVRoxHashTableWithAssoc::Locate(const void* iKey) const {
  auto found = _index.find(iKey);
  return found == _index.end() ? nullptr : _entries[found->second].second;
}

int ZOVRoxHashTableWithAssoc::Remove(const void* iKey) {
  auto found = _index.find(iKey);
  if (found == _index.end()) return 0;
  const size_t place = found->second;
  _index.erase(found);
  _entries.erase(_entries.begin() + (long)place);
  // The entries behind the gap moved down by one: removing place 1 of four rewrites places 1 and
  // 2.
  for (size_t k = place; k < _entries.size(); ++k) _index[_entries[k].first] = k;
  return 1;
}

void ZOVRoxHashTableWithAssoc::RemoveAll() {
  _entries.clear();
  _index.clear();
}

const void* ZOVRoxHashTableWithAssoc::GetKey(int k) const {
  return k >= 1 && k <= Size() ? _entries[(size_t)k - 1].first : nullptr;
}

void* ZOVRoxHashTableWithAssoc::GetAssoc(int k) const {
  return k >= 1 && k <= Size() ? _entries[(size_t)k - 1].second : nullptr;
}
