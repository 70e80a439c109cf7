#ifndef ZOVBaseUnknown_Associations_h
#define ZOVBaseUnknown_Associations_h
// Pairs of objects recorded together, in the order recorded; each side held by the list.
#include <utility>
#include <vector>

#include "ZOVBaseUnknown.h"
#include "ZOVVar.h"

class ZOVBaseUnknown_Associations : public std::vector<std::pair<ZOVBaseUnknown_var, ZOVBaseUnknown_var>> {
 public:
  void Associate(ZOVBaseUnknown* iFirst, ZOVBaseUnknown* iSecond) {
    emplace_back(ZOVBaseUnknown_var(iFirst), ZOVBaseUnknown_var(iSecond));
  }
};

#endif
