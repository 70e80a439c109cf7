#ifndef ZOVPrtFAlign_h
#define ZOVPrtFAlign_h
// Creation of the align feature ("Align"): in the procedural view, or placed for a context (4: a
// volume in a geometrical set) inside an insertion operation.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtFAlign {
 public:
  // Placed for the context (after the target, or where the context puts it): the context goes to
  // the align's ZOVIPrtAlign, then the feature is placed; when it cannot be, it is removed again
  // and the result is NULL_var. Otherwise it gets its split plane (a B-rep plane becomes its
  // child) and split type and is stamped with the configuration.
  ZOVISpecObject_var& CreateAlign(ZOVISpecObject_var& oAlign, const ZOVBaseUnknown_var& iContainer,
                                  const ZOVISpecObject_var& iSplitPlane, int& iSplitType, int& iContext,
                                  const ZOVISpecObject_var& iTarget);
  // The same operation under the name the factory's volume align uses.
  ZOVISpecObject_var& CreateContextualAlign(ZOVISpecObject_var& oAlign, const ZOVBaseUnknown_var& iContainer,
                                            const ZOVISpecObject_var& iSplitPlane, int& iSplitType, int& iContext,
                                            const ZOVISpecObject_var& iTarget);
  // Inserted in the procedural view at the current position, with split plane and type, stamped.
  ZOVISpecObject_var& CreateAlign(ZOVISpecObject_var& oAlign, ZOVBaseUnknown_var iContainer,
                                  ZOVISpecObject_var iSplitPlane, int iSplitType);
  // The "Align" start-up of "Pym.feat", or NULL_var.
  ZOVISpecObject_var& LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVBaseUnknown_var& iContainer);
};

#endif
