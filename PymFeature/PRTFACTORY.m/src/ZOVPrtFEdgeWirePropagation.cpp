#include "ZOVPrtFEdgeWirePropagation.h"

#include "ZOVIContainer.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"

ZOVPrtFEdgeWirePropagation::ZOVPrtFEdgeWirePropagation() {}
ZOVPrtFEdgeWirePropagation::~ZOVPrtFEdgeWirePropagation() {}

ZOVISpecObject_var& ZOVPrtFEdgeWirePropagation::CreateEdgeWirePropagation(ZOVISpecObject_var& oPropagation,
                                                        const ZOVBaseUnknown_var& iContainer) {
  oPropagation = nullptr;
  oPropagation = ZOVPrtFBase::Instanciate(ZOVIContainer_var(iContainer), strEdgeWirePropagation);
  return oPropagation;
}

ZOVISpecObject_var& ZOVPrtFEdgeWirePropagation::LoadStartUp(ZOVISpecObject_var& oStartUp,
                                                             const ZOVBaseUnknown_var& iContainer) {
  oStartUp = nullptr;
  oStartUp = ZOVPrtFBase::LookUpStartUp(ZOVIContainer_var(iContainer), strEdgeWirePropagation);
  return oStartUp;
}
