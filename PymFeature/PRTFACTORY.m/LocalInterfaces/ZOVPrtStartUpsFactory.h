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

  void CreateSiteStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateAxis1StartUp(const ZOVIContainer_var& iContainer) override;
  void CreateProfileStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateExtrusionDomainStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateEdgeWirePropagationStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateCenterCrvStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateChamferStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateChamferRibbonStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateCircPattStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateDraftStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateEdgeRibbonStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateCstEdgeRibbonStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateVarEdgeRibbonStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateFilletStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateFilletWithModesStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateFilletRadiusStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateBlendVertexStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSetBackStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateFilletCstStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateHoleStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateHoleTypeStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateHoleLimitStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSimpleLimitStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateLimitStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateMirrorStartUp(const ZOVIContainer_var& iContainer) override;
  void CreatePadStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSolidCombineStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateMultiPadStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateRectPattStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateUserPattStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateShaftStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateScalingStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateThickSurfaceStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateShellStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateShellSkinStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSplitStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSewSurfaceStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateAlignStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateCloseSurfaceStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateStiffenerStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateRibStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSlotStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateThickStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateThickSkinStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateThreadStartUp(const ZOVIContainer_var& iContainer) override;
  ZOVISpecObject_var CreateEdgeTangencyPropagationStartUp(const ZOVIContainer_var& iContainer) override;
  ZOVISpecObject_var CreateEdgeMinimalPropagationStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateGenerativeToolStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateDraftSubDomainStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateDraftParamStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateDraftResultingCurveStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateLimitingElementStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateRemoveFaceFeatureStartUp(const ZOVIContainer_var& iContainer) override;
  void CreatePatternSpacingStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateAutoFilletStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateSkt2DWireStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateAutoDraftStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateDefeaturingStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateCornerVertexStartUp(const ZOVIContainer_var& iContainer) override;
  void CreateCornerSetbackStartUp(const ZOVIContainer_var& iContainer) override;
};

#endif
