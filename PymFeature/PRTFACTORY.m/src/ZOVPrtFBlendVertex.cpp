/*
 * Instantiates a blend vertex without placing, filling or stamping it, or just looks up its
 * start-up.
 */
#include "ZOVPrtFBlendVertex.h"

#include "ZOVIContainer.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"

ZOVISpecObject_var& ZOVPrtFBlendVertex::CreateBlendVertex(ZOVISpecObject_var& oVertex,
                                                          const ZOVBaseUnknown_var& iContainer) {
  // Drops any earlier feature, so null afterwards means the instantiation failed.
  oVertex = nullptr;
  oVertex = ZOVPrtFBase::Instanciate(ZOVIContainer_var(iContainer), strBlendVertex);
  return oVertex;
}

void ZOVPrtFBlendVertex::LoadStartUp(const ZOVBaseUnknown_var& iContainer) {
  ZOVPrtFBase::LookUpStartUp(ZOVIContainer_var(iContainer), strBlendVertex);
}
