#ifndef ZOVPrtFDefeaturing_h
#define ZOVPrtFDefeaturing_h
// Creation of the defeaturing and of its filters. A defeaturing gets the industry context 2 and its
// context, is placed for it (NULL_var when it cannot be) and stamped; an error removes the half-made
// feature, closes the insertion operation and is thrown again. A filter is the instantiated start-up
// of its type with its values initialised; it is not placed.
#include "ZOVPrtFBase.h"

class ZOVPrtFDefeaturing : public ZOVPrtFBase {
 public:
  explicit ZOVPrtFDefeaturing(int iOption) : _option(iOption) {}
  ZOVISpecObject_var CreateDefeaturing(const ZOVIContainer_var& iContainer, int iContext = 0,
                                       const ZOVISpecObject_var& iTarget = ZOVISpecObject_var());
  ZOVISpecObject_var CreateFilter(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType);

 private:
  int _option;
};

#endif
