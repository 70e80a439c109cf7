#ifndef ZOVPrtFactory_h
#define ZOVPrtFactory_h
// The part's public feature factory: a data extension of the feature container ("ZOVFeatCont")
// answering ZOVIPrtFactory through a generated adapter. It holds no state: every operation opens
// the catalog (OpenCatalog), lets the creation class of its feature type make the feature with the
// container, and returns it. The three user-pattern operations are virtual.
#include "ZOVClassMacros.h"
#include "ZOVExtensionAdapter.h"
#include "ZOVIPrtFactory.h"

class ZOVPrtFactory : public ZOVExtensionAdapter {
  ZOVDeclareClass;

 public:
  ZOVPrtFactory();
  ~ZOVPrtFactory() override;

  // The operations of ZOVIPrtFactory, in its order; the user-pattern ones virtual.
#define ZOV_VIRTUAL_CreateUserPatt ZOV_MARKED
#define ZOV_VIRTUAL_CreateSurfacicUserPatt ZOV_MARKED
#define ZOVPrtFactory_DECLARE(ret, name, params, args) \
  ZOVIfMarked(ZOV_VIRTUAL_##name, ZOV_DECLARE_VIRTUAL, ZOV_DECLARE_METHOD)(ret, name, params, args)
  ZOVIPrtFactory_OPS(ZOVPrtFactory_DECLARE)
#undef ZOVPrtFactory_DECLARE
#undef ZOV_VIRTUAL_CreateSurfacicUserPatt
#undef ZOV_VIRTUAL_CreateUserPatt

  // Declares the new feature's knowledge type in the knowledge engine's type dictionary.
  static void DeclareKnowledgeType(const ZOVISpecObject_var& iFeature);

 private:
  ZOVIContainer_var Container();
  // A draft without inputs at the default angle, placed by the context.
  ZOVISpecObject_var CreateDefaultDraftInContext(int iContext);
};

#endif
