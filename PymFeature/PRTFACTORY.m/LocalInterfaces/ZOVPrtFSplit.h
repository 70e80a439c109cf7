#ifndef ZOVPrtFSplit_h
#define ZOVPrtFSplit_h
// Creation of the split: its splitting element (a B-rep reference also a child) and its type; the
// full forms add "ForceCreation" (set to 1 under the part switch prt_ForceCreation) and stamp the
// configuration when asked; the contextual form places the split for its context (NULL_var, and
// nothing left in the part, when it cannot be placed); the simple form inserts it in the procedural
// view.
#include "ZOVPrtFBase.h"

class ZOVPrtFSplit : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateSplit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iElement, int iType,
                                 bool iStamp);
  ZOVISpecObject_var CreateContextualSplit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iElement,
                                           int iType, bool iStamp, int iContext);
  ZOVISpecObject_var CreateSimpleSplit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iElement, int iType);

 private:
  static void SetInputs(const ZOVISpecObject_var& iSplit, const ZOVISpecObject_var& iElement, int iType);
  static void Finish(const ZOVISpecObject_var& iSplit, bool iStamp);
};

#endif
