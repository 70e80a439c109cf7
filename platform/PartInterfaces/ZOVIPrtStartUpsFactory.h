/*
 * Declares the interface through which a caller asks, type by type, for start-ups to be made
 * available in a given container. The operations are held as one macro list. A second macro puts
 * the base interface's operations in front of that list, and the declaration at the end receives
 * the base's full list and this interface's own list as separate arguments. The container is
 * passed on each call, so the interface declares no operation to set a current one, and the list
 * itself imposes no order of calls.
 */
#ifndef ZOVIPrtStartUpsFactory_h
#define ZOVIPrtStartUpsFactory_h
// Start-ups of the part library made available in a feature container ("ZOVFeatCont"): each
// operation looks its type's start-up up through the container's feature factory (first making sure
// of the generic start-up of "MechMod.feat" it derives from, where it has one) and keeps nothing.
// The two edge-propagation operations return the start-up of their type: none in this library.
#include "ZOVSpecTypes.h"

#define ZOVIPrtStartUpsFactory_OPS(X) \
  X(void, CreateSiteStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateAxis1StartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateProfileStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateExtrusionDomainStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateEdgeWirePropagationStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateCenterCrvStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateChamferStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateChamferRibbonStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateCircPattStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateDraftStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateEdgeRibbonStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateCstEdgeRibbonStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateVarEdgeRibbonStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateFilletStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateFilletWithModesStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateFilletRadiusStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateBlendVertexStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSetBackStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateFilletCstStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateHoleStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateHoleTypeStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateHoleLimitStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSimpleLimitStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateLimitStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateMirrorStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreatePadStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSolidCombineStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateMultiPadStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateRectPattStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateUserPattStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateShaftStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateScalingStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateThickSurfaceStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateShellStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateShellSkinStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSplitStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSewSurfaceStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateAlignStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateCloseSurfaceStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateStiffenerStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateRibStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSlotStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateThickStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateThickSkinStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateThreadStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(ZOVISpecObject_var, CreateEdgeTangencyPropagationStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(ZOVISpecObject_var, CreateEdgeMinimalPropagationStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateGenerativeToolStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateDraftSubDomainStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateDraftParamStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateDraftResultingCurveStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateLimitingElementStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateRemoveFaceFeatureStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreatePatternSpacingStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateAutoFilletStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateSkt2DWireStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateAutoDraftStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateDefeaturingStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateCornerVertexStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(void, CreateCornerSetbackStartUp, (const ZOVIContainer_var& iContainer), (iContainer))
// The same X is applied first to the inherited operations, then to those above, so one expansion
// walks the whole interface with the base in front. Nothing separates the two lists or their
// entries: X has to supply any semicolon or comma itself. An interface derived from this one would
// start its own full list with this macro, as this one starts with the base's.
#define ZOVIPrtStartUpsFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtStartUpsFactory_OPS(X)
// The two list macros are passed by name, without parentheses, so they are not expanded until the
// declaring macro applies them to an X of its own. An operation added to the list above therefore
// reaches this declaration without an edit here. ZOVIContainer_var and ZOVISpecObject_var are
// needed only where the entries are expanded, not where the list is defined, so they must be known
// by this point.
ZOVDeclareInterface(ZOVIPrtStartUpsFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtStartUpsFactory_OPS, "")

#endif
