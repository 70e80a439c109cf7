// The part's start-ups factory.
#include "ZOVPrtStartUpsFactory.h"

#include "ZOVPrtFDraft.h"
#include "ZOVPrtFFillet.h"
#include "ZOVPrtFRevol.h"

#include "ZOVPrtFEdgeRibbon.h"
#include "ZOVPrtFFilletCst.h"
#include "ZOVPrtFFilletRadius.h"
#include "ZOVPrtFGenerativeTool.h"

#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFAlign.h"
#include "ZOVPrtFAxis1.h"
#include "ZOVPrtFBlendVertex.h"
#include "ZOVPrtFCenterCrv.h"
#include "ZOVPrtFEdgeWirePropagation.h"
#include "ZOVPrtFExtrusionDomain.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFHoleLimit.h"
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtFLimitingElement.h"
#include "ZOVPrtFMirror.h"
#include "ZOVPrtFMultiPrism.h"
#include "ZOVPrtFProfile.h"
#include "ZOVPrtFPatternSpacing.h"
#include "ZOVPrtFSetBack.h"
#include "ZOVPrtFSite.h"
#include "ZOVPrtFSkt2DWire.h"
#include "ZOVPrtFAutoDraft.h"
#include "ZOVPrtFCircPatt.h"
#include "ZOVPrtFCloseSurface.h"
#include "ZOVPrtFCornerSetback.h"
#include "ZOVPrtFCornerVertex.h"
#include "ZOVPrtFRectPatt.h"
#include "ZOVPrtFSewSurface.h"
#include "ZOVPrtFUserPatt.h"
#include "ZOVPrtFHole.h"
#include "ZOVPrtFSweep.h"
#include "ZOVPrtFOffset.h"
#include "ZOVPrtFRemoveFace.h"
#include "ZOVPrtFScaling.h"
#include "ZOVPrtFShell.h"
#include "ZOVPrtFSplit.h"
#include "ZOVPrtFThick.h"
#include "ZOVPrtFThread.h"
#include "ZOVPrtStartUpNames.h"

// Makes the start-ups of the part's features available in a container chosen by the caller, one
// method per kind of start-up. Each working method delegates to the class that owns the feature,
// through its GetStartUp, through a loader that fills a local handle, or through a lookup by name
// in ZOVPrtFBase. The void methods drop whatever start-up they obtain, so callers get no result or
// failure code from them. The methods share no state and do not call one another, so this class
// imposes no order between them.
ZOVImplementClass(ZOVPrtStartUpsFactory, BOAImplementation, ZOVIPrtStartUpsFactory, "ZOVFeatCont");
ZOVImplementBOA(ZOVIPrtStartUpsFactory, ZOVPrtStartUpsFactory);


ZOVPrtStartUpsFactory::ZOVPrtStartUpsFactory() = default;
ZOVPrtStartUpsFactory::~ZOVPrtStartUpsFactory() = default;

void ZOVPrtStartUpsFactory::CreateSiteStartUp(const ZOVIContainer_var& iContainer) {
  // The creation object is a temporary that lives for this statement only, and anything GetStartUp
  // returns is ignored. The other GetStartUp methods follow the same pattern.
  ZOVPrtFSite().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateAxis1StartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFAxis1().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateProfileStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFProfile().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateExtrusionDomainStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFExtrusionDomain().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateEdgeWirePropagationStartUp(const ZOVIContainer_var& iContainer) {
  // LoadStartUp needs a handle to fill, but nothing reads it afterwards; it is released on return.
  // The call is made for its effect on the container.
  ZOVISpecObject_var startUp;
  // This loader takes a ZOVBaseUnknown handle, so the container is wrapped again from its raw
  // pointer; it is still the same object.
  ZOVPrtFEdgeWirePropagation().LoadStartUp(startUp, ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateCenterCrvStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFCenterCrv().LoadStartUp(startUp, ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateChamferStartUp(const ZOVIContainer_var& iContainer) {
  // The chamfer asks for the generic contextual feature start-up, not one under a chamfer name.
  // Its ribbon, in the next method, is looked up under its own name.
  ZOVPrtFBase::MakeSureOfGenericStartUp(iContainer, MfContextualFeature);
}

void ZOVPrtStartUpsFactory::CreateChamferRibbonStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFBase::LookUpStartUp(iContainer, strChamferRibbon);
}

void ZOVPrtStartUpsFactory::CreateCircPattStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFCircPatt().GetStartUp(iContainer);
}

// Calling this leaves the container untouched. The draft's sub-domain, parameter and resulting
// curve start-ups have their own methods further down.
void ZOVPrtStartUpsFactory::CreateDraftStartUp(const ZOVIContainer_var& iContainer) {
  // No start-up of its own is made available.
}

void ZOVPrtStartUpsFactory::CreateEdgeRibbonStartUp(const ZOVIContainer_var& iContainer) {
  // This LoadStartUp takes the container alone, so no local handle is needed.
  ZOVPrtFEdgeRibbon().LoadStartUp(ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateCstEdgeRibbonStartUp(const ZOVIContainer_var& iContainer) {
  // The constant and variable ribbons have separate preparation calls on the same class; asking
  // for one does not call the other from here.
  ZOVPrtFEdgeRibbon().PrepareCstEdgeRibbonStartUps(ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateVarEdgeRibbonStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFEdgeRibbon().PrepareVarEdgeRibbonStartUps(ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateFilletStartUp(const ZOVIContainer_var& iContainer) {
  // Called on the class itself, without a creation object, and given only the container.
  // CreateFilletWithModesStartUp uses a different loader of the same class, which fills a handle.
  ZOVPrtFFillet::LoadFilletStartUps(iContainer);
}

void ZOVPrtStartUpsFactory::CreateFilletWithModesStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFFillet::LoadStartUp(startUp, iContainer);
}

void ZOVPrtStartUpsFactory::CreateFilletRadiusStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFFilletRadius().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateBlendVertexStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFBlendVertex().LoadStartUp(ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateSetBackStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFSetBack().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateFilletCstStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFFilletCst().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateHoleStartUp(const ZOVIContainer_var& iContainer) {
  // The hole class has its own entry point for this instead of GetStartUp. The hole's type and
  // limit start-ups are requested separately, through the two methods that follow.
  ZOVPrtFHole().CreateHoleStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateHoleTypeStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFHoleSimpleType().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateHoleLimitStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFHoleLimit().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateSimpleLimitStartUp(const ZOVIContainer_var& iContainer) {
  // No header named after ZOVPrtFSimpleLimit or ZOVPrtFLimit is included above; both classes
  // arrive through another header, so check these two methods before removing an include that
  // looks unused.
  ZOVPrtFSimpleLimit().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateLimitStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFLimit().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateMirrorStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFMirror().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreatePadStartUp(const ZOVIContainer_var& iContainer) {
  // Pad and multi-pad share ZOVPrtFMultiPrism, and only the name passed selects the start-up.
  // Swapping strPad and strMultiPad would still compile but request the wrong one.
  ZOVPrtFMultiPrism().GetStartUp(iContainer, strPad);
}

void ZOVPrtStartUpsFactory::CreateSolidCombineStartUp(const ZOVIContainer_var& iContainer) {
  // There is no creation class involved here: the start-up is looked up by name alone, as for the
  // stiffener, the auto fillet and the defeaturing.
  ZOVPrtFBase::LookUpStartUp(iContainer, strSolidCombine);
}

void ZOVPrtStartUpsFactory::CreateMultiPadStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFMultiPrism().GetStartUp(iContainer, strMultiPad);
}

void ZOVPrtStartUpsFactory::CreateRectPattStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFRectPatt().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateUserPattStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFUserPatt().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateShaftStartUp(const ZOVIContainer_var& iContainer) {
  // The shaft's start-up comes from the revolution class.
  ZOVPrtFRevol().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateScalingStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFScaling().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateThickSurfaceStartUp(const ZOVIContainer_var& iContainer) {
  // The thick surface is served by the offset class, not by ZOVPrtFThick, which CreateThickStartUp
  // uses.
  ZOVPrtFOffset().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateShellStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFShell().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateShellSkinStartUp(const ZOVIContainer_var& iContainer) {
  // The skin variant is a separate class from ZOVPrtFShell and has no header of its own name among
  // the includes. ZOVPrtFThickSkin is in the same position.
  ZOVPrtFShellSkin().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateSplitStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFSplit().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateSewSurfaceStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFSewSurface().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateAlignStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFAlign().LoadStartUp(startUp, ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateCloseSurfaceStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFCloseSurface().LoadStartUp(startUp, ZOVBaseUnknown_var(iContainer.get()));
}

void ZOVPrtStartUpsFactory::CreateStiffenerStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFBase::LookUpStartUp(iContainer, strStiffener);
}

void ZOVPrtStartUpsFactory::CreateRibStartUp(const ZOVIContainer_var& iContainer) {
  // Rib and slot share the sweep class. The constructor argument and the getter change together: 3
  // with GetRibStartUp, 4 with GetSlotStartUp. Keep each pair matched when editing.
  ZOVPrtFSweep(3).GetRibStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateSlotStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFSweep(4).GetSlotStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateThickStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFThick().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateThickSkinStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFThickSkin().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateThreadStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFThread().CreateThreadStartUp(iContainer);
}

// This method and the next never read the container and return an empty handle every time, so
// callers have to test the result before using it.
ZOVISpecObject_var ZOVPrtStartUpsFactory::CreateEdgeTangencyPropagationStartUp(const ZOVIContainer_var& iContainer) {
  return NULL_var;
}

ZOVISpecObject_var ZOVPrtStartUpsFactory::CreateEdgeMinimalPropagationStartUp(const ZOVIContainer_var& iContainer) {
  return NULL_var;
}

void ZOVPrtStartUpsFactory::CreateGenerativeToolStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFGenerativeTool().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateDraftSubDomainStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  // The three draft loaders are called on the class and fill a handle that is dropped on return.
  // They take the container handle directly, without the rewrapping used for the align and close
  // surface loaders.
  ZOVPrtFDraft::LoadSubDomainStartUp(startUp, iContainer);
}

void ZOVPrtStartUpsFactory::CreateDraftParamStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFDraft::LoadParamStartUp(startUp, iContainer);
}

void ZOVPrtStartUpsFactory::CreateDraftResultingCurveStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFDraft::LoadResultingCurveStartUp(startUp, iContainer);
}

void ZOVPrtStartUpsFactory::CreateLimitingElementStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFLimitingElement().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateRemoveFaceFeatureStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFRemoveFace().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreatePatternSpacingStartUp(const ZOVIContainer_var& iContainer) {
  // The spacing class is asked through a creation call of its own name, as the thread is, so a
  // change to the common GetStartUp pattern does not reach these two.
  ZOVPrtFPatternSpacing().CreatePatternSpacingStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateAutoFilletStartUp(const ZOVIContainer_var& iContainer) {
  // Only the name is needed for the lookup, so this file does not include the auto fillet's
  // creation class.
  ZOVPrtFBase::LookUpStartUp(iContainer, strAutoFillet);
}

void ZOVPrtStartUpsFactory::CreateSkt2DWireStartUp(const ZOVIContainer_var& iContainer) {
  // Uses the same class as ZOVPrtPrivateFactory::CreateSkt2DWire, which makes the wire itself;
  // here only its start-up is requested.
  ZOVPrtFSkt2DWire().GetStartUp(iContainer);
}

void ZOVPrtStartUpsFactory::CreateAutoDraftStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  // The container goes in as it is and the filled handle is discarded. The corner vertex and
  // corner setback methods work the same way.
  ZOVPrtFAutoDraft().LoadStartUp(startUp, iContainer);
}

void ZOVPrtStartUpsFactory::CreateDefeaturingStartUp(const ZOVIContainer_var& iContainer) {
  ZOVPrtFBase::LookUpStartUp(iContainer, strDefeaturing);
}

void ZOVPrtStartUpsFactory::CreateCornerVertexStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFCornerVertex().LoadStartUp(startUp, iContainer);
}

void ZOVPrtStartUpsFactory::CreateCornerSetbackStartUp(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var startUp;
  ZOVPrtFCornerSetback().LoadStartUp(startUp, iContainer);
}
