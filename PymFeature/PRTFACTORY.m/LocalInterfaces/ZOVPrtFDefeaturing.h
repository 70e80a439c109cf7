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
  // Placed in the body (context 0).
  ZOVISpecObject_var CreateDefeaturing(const ZOVIContainer_var& iContainer);
  // Placed for the context at the target, the context handed to the feature.
  ZOVISpecObject_var CreateDefeaturing(const ZOVIContainer_var& iContainer, int iContext,
                                       const ZOVISpecObject_var& iTarget);
  ZOVISpecObject_var CreateFilter(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType);
  // The same creations under the names the private factory uses.
  ZOVISpecObject_var CreateContextualDefeaturing(const ZOVIContainer_var& iContainer, int iContext,
                                                 const ZOVISpecObject_var& iDestination);
  ZOVISpecObject_var CreateDefeaturingFilter(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType);

 private:
  ZOVISpecObject_var Create(const ZOVIContainer_var& iContainer, int iContext, const ZOVISpecObject_var& iTarget,
                            bool iContextual);

  int _option;
};

#endif
