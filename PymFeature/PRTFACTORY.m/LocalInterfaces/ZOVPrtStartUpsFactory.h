#ifndef ZOVPrtStartUpsFactory_h
#define ZOVPrtStartUpsFactory_h
// The part's start-ups factory: an extension of the feature container ("ZOVFeatCont") that is its
// own ZOVIPrtStartUpsFactory. Each operation makes its type's start-up available (looked up through
// the container's feature factory, after the generic start-up of "MechMod.feat" the type derives
// from) and keeps nothing. No state.
#include "ZOVClassMacros.h"
#include "ZOVIPrtStartUpsFactory.h"

class ZOVPrtStartUpsFactory : public virtual ZOVIPrtStartUpsFactory {
  ZOVDeclareClass;

 public:
  ZOVPrtStartUpsFactory();
  ~ZOVPrtStartUpsFactory() override;

  // The operations of ZOVIPrtStartUpsFactory, in its order.
  ZOVIPrtStartUpsFactory_OPS(ZOV_DECLARE_OVERRIDE)
};

#endif
