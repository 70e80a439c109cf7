#ifndef ZOVPrtFBlendVertex_h
#define ZOVPrtFBlendVertex_h
// Creation of the blend vertex sub-feature ("BlendVertex") of an edge fillet.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtFBlendVertex {
 public:
  // A new blend vertex with its start-up values, or NULL_var.
  ZOVISpecObject_var& CreateBlendVertex(ZOVISpecObject_var& oVertex, const ZOVBaseUnknown_var& iContainer);
  // Looks the start-up up (opening its catalog when needed) and drops it.
  void LoadStartUp(const ZOVBaseUnknown_var& iContainer);
};

#endif
