#ifndef ZOVPrtFRemoveFace_h
#define ZOVPrtFRemoveFace_h
// Creation of the remove face and of its limited faces. A remove face gets its context, is placed
// for it (a destination that is a volume makes it a volume, context 4), holds its faces to keep then
// its faces to remove (B-rep references only, in order, aggregated) and is stamped. A limited face
// holds its face to limit (a B-rep reference, aggregated), its limiting support and orientation; it
// is not placed in the tree. The insertion operation is closed on every path.
#include "ZOVPrtFBase.h"

class ZOVPrtFRemoveFace : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateRemoveFace(const ZOVIContainer_var& iContainer, const ZOVListValZOVISpecObject_var* iKeep,
                                      const ZOVListValZOVISpecObject_var* iRemove,
                                      const ZOVISpecObject_var& iDestination, int iContext);
};

class ZOVPrtFLimitedFace : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateLimitedFace(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFace,
                                       const ZOVISpecObject_var& iSupport, int iOrientation);
};

#endif
