// The part's public feature factory.
#include "ZOVPrtFactory.h"

#include "ZOVICatalogManager.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVPrtFAlign.h"
#include "ZOVPrtFAxis1.h"
#include "ZOVPrtFBlendVertex.h"
#include "ZOVPrtFCenterCrv.h"
#include "ZOVPrtFCloseSurface.h"
#include "ZOVPrtFExtrusionDomain.h"
#include "ZOVPrtFFillet.h"
#include "ZOVPrtFHole.h"
#include "ZOVPrtFHoleLimit.h"
#include "ZOVPrtFMultiPrism.h"
#include "ZOVPrtFPrism.h"
#include "ZOVPrtFProfile.h"
#include "ZOVPrtFRevol.h"
#include "ZOVPrtFRevolLimit.h"
#include "ZOVPrtFShell.h"
#include "ZOVPrtFThread.h"
#include "ZOVPrtFSite.h"
#include "ZOVPrtStartUpNames.h"

ZOVImplementClass(ZOVPrtFactory, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementTIE(ZOVIPrtFactory, ZOVPrtFactory);

ZOVPrtFactory::ZOVPrtFactory() = default;
ZOVPrtFactory::~ZOVPrtFactory() = default;

ZOVIContainer_var ZOVPrtFactory::Container() { return ZOVIContainer_var(GetImpl()); }

// The knowledge engine of this platform keeps no declarations of instances by type: a feature has
// its knowledge type from its start-up, and there is nothing further to declare.
void ZOVPrtFactory::DeclareKnowledgeType(const ZOVISpecObject_var&) {}

// ---------------------------------------------------------------------------------------------
// Catalog

void ZOVPrtFactory::OpenCatalog() {
  ZOVBaseUnknown* container = GetImpl();
  ZOVICatalogManager_var catalogs(container);
  if (catalogs) catalogs->OpenCatalog(ZOVPrtCatalog, ZOVIContainer::MetaObject()->IsA());
  ZOVIPrtPrivateFactory_var privateFactory(container);
  if (privateFactory) privateFactory->InitializePropagationFactory();
}

// ---------------------------------------------------------------------------------------------
// Pads, pockets, multi-pads and multi-pockets

ZOVISpecObject_var ZOVPrtFactory::CreatePad(const ZOVISpecObject_var& iProfile, double iFirstLength,
                                            double iSecondLength, double iDirX, double iDirY, double iDirZ) {
  OpenCatalog();
  ZOVPrtFPrism creation;
  return creation.CreatePrism(Container(), strPad, iProfile, iFirstLength, iSecondLength, iDirX, iDirY, iDirZ);
}

ZOVISpecObject_var ZOVPrtFactory::CreatePad(const ZOVISpecObject_var& iProfile) {
  OpenCatalog();
  ZOVPrtFPrism creation;
  return creation.CreatePrism(Container(), strPad, iProfile);
}

ZOVISpecObject_var ZOVPrtFactory::CreatePocket(const ZOVISpecObject_var& iProfile, double iFirstLength,
                                               double iSecondLength, double iDirX, double iDirY, double iDirZ) {
  OpenCatalog();
  ZOVPrtFPrism creation;
  return creation.CreatePrism(Container(), strPocket, iProfile, iFirstLength, iSecondLength, iDirX, iDirY, iDirZ);
}

ZOVISpecObject_var ZOVPrtFactory::CreatePocket(const ZOVISpecObject_var& iProfile) {
  OpenCatalog();
  ZOVPrtFPrism creation;
  return creation.CreatePrism(Container(), strPocket, iProfile);
}

ZOVISpecObject_var ZOVPrtFactory::CreateMultiPad(const ZOVISpecObject_var& iElement) {
  OpenCatalog();
  ZOVPrtFMultiPrism creation;
  return creation.CreateMultiPrism(Container(), strMultiPad, iElement);
}

ZOVISpecObject_var ZOVPrtFactory::CreateMultiPocket(const ZOVISpecObject_var& iElement) {
  OpenCatalog();
  ZOVPrtFMultiPrism creation;
  return creation.CreateMultiPrism(Container(), strMultiPocket, iElement);
}

// ---------------------------------------------------------------------------------------------
// Limits, axes, profiles, sites

ZOVIPrismLimit_var ZOVPrtFactory::CreatePrismLimit(double iLength, const ZOVUnicodeString& iParmName) {
  OpenCatalog();
  ZOVPrtFLimit creation;
  ZOVISpecObject_var limit = creation.CreateLimit(Container(), strPrismLimitType, iLength, iParmName);
  return ZOVIPrismLimit_var(limit.get());
}

ZOVISweepLimit_var ZOVPrtFactory::CreateSweepLimit() {
  OpenCatalog();
  ZOVPrtFSimpleLimit creation;
  ZOVISpecObject_var limit = creation.CreateSimpleLimit(Container(), strSweepLimitType);
  return ZOVISweepLimit_var(limit.get());
}

ZOVIHoleLimit_var ZOVPrtFactory::CreateHoleLimit() {
  OpenCatalog();
  ZOVPrtFHoleLimit creation;
  ZOVISpecObject_var limit = creation.CreateHoleLimit(Container());
  return ZOVIHoleLimit_var(limit.get());
}

ZOVISpecObject_var ZOVPrtFactory::CreateAxis1(double iOX, double iOY, double iOZ, double iDX, double iDY,
                                              double iDZ) {
  OpenCatalog();
  ZOVPrtFAxis1 creation;
  return creation.CreateAxis1(Container(), iOX, iOY, iOZ, iDX, iDY, iDZ);
}

ZOVISpecObject_var ZOVPrtFactory::CreateAxis1() {
  OpenCatalog();
  ZOVPrtFAxis1 creation;
  return creation.CreateAxis1(Container());
}

ZOVISpecObject_var ZOVPrtFactory::CreateProfile() {
  OpenCatalog();
  ZOVPrtFProfile creation;
  return creation.CreateProfile(Container());
}

ZOVISpecObject_var ZOVPrtFactory::CreateSite() {
  OpenCatalog();
  ZOVPrtFSite creation;
  return creation.CreateSite(Container());
}

ZOVISpecObject_var ZOVPrtFactory::CreateExtrusionDomain(const ZOVUnicodeString& iTypeName) {
  OpenCatalog();
  ZOVPrtFExtrusionDomain creation;
  return creation.CreateExtrusionDomain(Container(), iTypeName);
}

ZOVISpecObject_var ZOVPrtFactory::CreateCenterCrv(const ZOVISpecObject_var& iCurve) {
  OpenCatalog();
  ZOVPrtFCenterCrv creation;
  ZOVISpecObject_var curve;
  return creation.CreateCenterCurve(curve, ZOVBaseUnknown_var(GetImpl()), iCurve);
}

ZOVISpecObject_var ZOVPrtFactory::CreateShaft(ZOVIPrtFactory_SO iProfile) {
  OpenCatalog();
  ZOVPrtFRevol creation;
  return creation.CreateRevol(Container(), strShaft, iProfile);
}

ZOVISpecObject_var ZOVPrtFactory::CreateGroove(ZOVIPrtFactory_SO iProfile) {
  OpenCatalog();
  ZOVPrtFRevol creation;
  return creation.CreateRevol(Container(), strGroove, iProfile);
}

ZOVIRevolLimit_var ZOVPrtFactory::CreateRevolLimit(double iAngle, const ZOVUnicodeString& iParmName) {
  OpenCatalog();
  ZOVPrtFRevolLimit creation;
  ZOVISpecObject_var limit = creation.CreateLimit(Container(), strRevolLimitType, iAngle, iParmName);
  return ZOVIRevolLimit_var(limit.get());
}

ZOVISpecObject_var ZOVPrtFactory::CreateBlendVertex() {
  OpenCatalog();
  ZOVPrtFBlendVertex creation;
  ZOVISpecObject_var vertex;
  return creation.CreateBlendVertex(vertex, ZOVBaseUnknown_var(GetImpl()));
}

// ---------------------------------------------------------------------------------------------
// Align

ZOVISpecObject_var ZOVPrtFactory::CreateAlign(const ZOVISpecObject_var& iElement, int iSplitType) {
  OpenCatalog();
  ZOVPrtFAlign creation;
  ZOVISpecObject_var align;
  return creation.CreateAlign(align, ZOVBaseUnknown_var(GetImpl()), iElement, iSplitType);
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeAlign(ZOVISpecObject_var& ioElement, int& ioSplitType) {
  OpenCatalog();
  ZOVPrtFAlign creation;
  ZOVISpecObject_var align;
  int context = 4;
  return creation.CreateContextualAlign(align, ZOVBaseUnknown_var(GetImpl()), ioElement, ioSplitType, context,
                                        NULL_var);
}

// ---------------------------------------------------------------------------------------------
// Blank features: the catalog is opened, nothing is made.

ZOVISpecObject_var ZOVPrtFactory::CreateBlankFeature() {
  OpenCatalog();
  return NULL_var;
}

ZOVISpecObject_var ZOVPrtFactory::CreateBlankFeature2() {
  OpenCatalog();
  return NULL_var;
}

// ---------------------------------------------------------------------------------------------
// Feature types the library does not make yet: the common frame without a creation, NULL_var. The
// operations that delegate to surface design open no catalog either.

// ---------------------------------------------------------------------------------------------
// Close surface

ZOVISpecObject_var ZOVPrtFactory::CreateCloseSurface(ZOVIPrtFactory_SO iElement, unsigned char iStampConfiguration) {
  OpenCatalog();
  ZOVISpecObject_var close;
  return ZOVPrtFCloseSurface().CreateCloseSurface(close, ZOVBaseUnknown_var(GetImpl()), iElement,
                                                  iStampConfiguration != 0, 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateCloseSurface(ZOVIPrtFactory_SO iElement) {
  OpenCatalog();
  ZOVISpecObject_var close;
  return ZOVPrtFCloseSurface().CreateCloseSurface(close, ZOVBaseUnknown_var(GetImpl()), iElement);
}

ZOVISpecObject_var ZOVPrtFactory::CreateCloseSurfaceSolid(ZOVIPrtFactory_SO iElement) {
  return CreateInContextCloseSurface(iElement, 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateInContextCloseSurface(ZOVIPrtFactory_SO iElement, int iContext) {
  OpenCatalog();
  ZOVISpecObject_var close;
  return ZOVPrtFCloseSurface().CreateCloseSurface(close, ZOVBaseUnknown_var(GetImpl()), iElement, true, iContext);
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeCloseSurface(ZOVIPrtFactory_SO iElement) {
  return CreateInContextCloseSurface(iElement, 4);
}


// ---------------------------------------------------------------------------------------------
// Shell

ZOVISpecObject_var ZOVPrtFactory::CreateShell(ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset, double iOuterOffset) {
  OpenCatalog();
  ZOVISpecObject_var shell =
      ZOVPrtFShell().CreateShell(ZOVIContainer_var(GetImpl()), iFacesToRemove, iInnerOffset, iOuterOffset);
  DeclareKnowledgeType(shell);
  return shell;
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeShell(ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_LIST iFacesToRemove,
                                                    double iInnerOffset, double iOuterOffset) {
  return CreateVolumeShell(4, iDestination, iFacesToRemove, iInnerOffset, iOuterOffset);
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeShell(int iContext, ZOVIPrtFactory_SO iDestination,
                                                    ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset,
                                                    double iOuterOffset) {
  OpenCatalog();
  ZOVISpecObject_var shell = ZOVPrtFShell().MakeShell(ZOVIContainer_var(GetImpl()), iContext, iDestination,
                                                      iFacesToRemove, iInnerOffset, iOuterOffset);
  DeclareKnowledgeType(shell);
  return shell;
}

ZOVISpecObject_var ZOVPrtFactory::CreateShellSkin() {
  OpenCatalog();
  return ZOVPrtFShellSkin().CreateShellSkin(ZOVIContainer_var(GetImpl()));
}

#define ZOVPrtNotMadeYet(Op, Params)              \
  ZOVISpecObject_var ZOVPrtFactory::Op Params { \
    OpenCatalog();                              \
    return NULL_var;                            \
  }
#define ZOVPrtNotMadeYetNoCatalog(Op, Params) \
  ZOVISpecObject_var ZOVPrtFactory::Op Params { return NULL_var; }

ZOVPrtNotMadeYet(CreateStiffener, (ZOVIPrtFactory_SO iProfile))
ZOVPrtNotMadeYet(CreateRib, (ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve))
ZOVPrtNotMadeYet(CreateRib, ())
ZOVPrtNotMadeYet(CreateSlot, (ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve))
ZOVPrtNotMadeYet(CreateSlot, ())
ZOVPrtNotMadeYet(CreateLoft, ())
ZOVPrtNotMadeYet(CreateRemoveLoft, ())

// ---------------------------------------------------------------------------------------------
// Holes (the references and point-element forms are not made yet: NULL_var)

ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference,
                                             ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, const ZOVISpecObject*) {
  return CreateHole(iPoint, iFirstReference, iSecondReference, iSupport, iDirection);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport, const ZOVISpecObject*) {
  return CreateHole(iPointElement, iSupport, iDirection, iOnSupport);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference,
                                             ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection) {
  OpenCatalog();
  return ZOVPrtFHole().CreateHoleByReferences(Container(), iPoint, iFirstReference, iSecondReference, iSupport,
                                              iDirection);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport) {
  OpenCatalog();
  return ZOVPrtFHole().CreateHoleOnPointElement(Container(), iPointElement, iSupport, iDirection, iOnSupport);
}

ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport, const ZOVISpecObject*) {
  return CreateHole(iPoint, iSupport, iDirection, iOnSupport);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection,
                                             const ZOVISpecObject*) {
  return CreateHole(iSupport, iDirection);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch,
                                             ZOVIPrtFactory_SO iDirection, const ZOVISpecObject*) {
  return CreateHole(iFirstElement, iSketch, iDirection);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport) {
  OpenCatalog();
  return ZOVPrtFHole().CreateHole(Container(), iPoint, iSupport, iDirection, iOnSupport);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection) {
  OpenCatalog();
  return ZOVPrtFHole().CreateHole(Container(), iSupport, iDirection);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO, ZOVIPrtFactory_SO iSketch, ZOVIPrtFactory_SO iDirection) {
  OpenCatalog();
  return ZOVPrtFHole().CreateHoleInSketch(Container(), iSketch, iDirection);
}
ZOVISpecObject_var ZOVPrtFactory::CreateHoleType(int iHoleType) {
  OpenCatalog();
  return ZOVPrtCreateHoleTypeObject(Container(), iHoleType);
}



ZOVPrtNotMadeYet(CreateFillet, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination, int iContext))
ZOVPrtNotMadeYet(CreateFillet, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination, int iContext))
ZOVPrtNotMadeYet(CreateFillet, (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination, int iContext))
ZOVPrtNotMadeYet(CreateFillet, (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius, ZOVIPrtFactory_SO iDestination, int iContext))
ZOVPrtNotMadeYet(CreateSolidFillet, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSolidFillet, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSolidFillet, (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSolidFillet, (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSurfaceFillet, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSurfaceFillet, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSurfaceFillet, (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateSurfaceFillet, (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateEdgeRibbon, ())
ZOVPrtNotMadeYet(CreateVarEdgeRibbon, ())
ZOVPrtNotMadeYet(CreateFilletRadius, ())
ZOVPrtNotMadeYet(CreateFaceFillet, (int iContext))
ZOVPrtNotMadeYet(CreateVariableEdgeFillet, (int iContext))
ZOVPrtNotMadeYet(CreateSetBack, ())
ZOVPrtNotMadeYet(CreateFilletCst, ())

// Constant edge fillets: in the caller's context, in a solid (0) and on surfaces (1).
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                               ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination,
                                               int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateConstantFillet(Container(), iElements, iPropagation, iRadius, iEdgesToKeep, iDestination,
                                             iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                               ZOVIPrtFactory_SO iDestination, int iContext) {
  return CreateFillet(iElements, iPropagation, iRadius, nullptr, iDestination, iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                                    ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iRadius, iEdgesToKeep, iDestination, 0);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                                    ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iRadius, nullptr, iDestination, 0);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                                      ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iRadius, iEdgesToKeep, iDestination, 1);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                                      ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iRadius, nullptr, iDestination, 1);
}
ZOVISpecObject_var ZOVPrtFactory::CreateCstEdgeRibbon() {
  OpenCatalog();
  return ZOVPrtFFillet().CreateCstEdgeRibbon(Container());
}
ZOVISpecObject_var ZOVPrtFactory::CreateConstantEdgeFillet(int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateConstantEdgeFillet(Container(), iContext);
}

ZOVPrtNotMadeYet(CreateDraft, (int iMode, ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_LIST iSecondFaces, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption, int iFormSwitch))
ZOVPrtNotMadeYet(CreateDraft, (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption))
ZOVPrtNotMadeYet(CreateDraft, (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, const void* iUnused, int iDraftForm, double iAngle))
ZOVPrtNotMadeYet(CreateVolumeDraft, (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateVolumeDraft, (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption, int iContext, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateDraftDefault, ())
ZOVPrtNotMadeYet(CreateVolumeDraftDefault, ())
ZOVPrtNotMadeYet(CreateVolumeDraftDefault, (int& ioContext))
ZOVPrtNotMadeYetNoCatalog(CreateDraftSubDomain, ())
ZOVPrtNotMadeYetNoCatalog(CreateDraftParam, ())
ZOVPrtNotMadeYetNoCatalog(CreateDraftResultingCurve, ())

ZOVPrtNotMadeYet(CreateMirror, (ZOVIPrtFactory_SO iPlane, const ZOVListValZOVISpecObject_var& iElements))
ZOVPrtNotMadeYet(CreateMirror, (ZOVIPrtFactory_SO iPlane))
ZOVPrtNotMadeYet(CreateSplit, (ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration))
ZOVPrtNotMadeYet(CreateSplit, (ZOVIPrtFactory_SO iElement, int iSplitType))
ZOVPrtNotMadeYet(CreateVolumeSplit, (ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration))
ZOVPrtNotMadeYet(CreateSplit, (const ZOVBaseUnknown_var& iElement, int iSplitType))
ZOVPrtNotMadeYet(CreateSewSurface, (ZOVIPrtFactory_SO iSurface, int iSplitType))
ZOVPrtNotMadeYet(CreateVolumeSewSurface, (int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface, int iSplitType))

ZOVPrtNotMadeYet(CreateThickSurface, (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset, int iStampConfiguration))
ZOVPrtNotMadeYet(CreateThickSurface, (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset))
ZOVPrtNotMadeYet(CreateSolidThickSurface, (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset))
ZOVPrtNotMadeYet(CreateInContextThickSurface, (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset, int iContext))
ZOVPrtNotMadeYet(CreateVolumeThickSurface, (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset))


ZOVISpecObject_var ZOVPrtFactory::CreateThread() { return CreateThread(ZOVISpecObject_var(), ZOVISpecObject_var()); }

ZOVISpecObject_var ZOVPrtFactory::CreateThread(ZOVIPrtFactory_SO iSupportFace, ZOVIPrtFactory_SO iLimitFace) {
  OpenCatalog();
  ZOVISpecObject_var thread = ZOVPrtFThread().CreateThread(ZOVIContainer_var(GetImpl()), iSupportFace, iLimitFace);
  DeclareKnowledgeType(thread);
  return thread;
}
ZOVPrtNotMadeYet(CreateThick, (ZOVIPrtFactory_LIST iFaces, double iThickness))
ZOVPrtNotMadeYet(CreateVolumeThick, (ZOVIPrtFactory_LIST iFaces, double iThickness, ZOVIPrtFactory_SO iDestination))
ZOVPrtNotMadeYet(CreateThickSkin, ())

ZOVPrtNotMadeYet(CreateChamfer, (ZOVIPrtFactory_LIST iElements, int iPropagation, int iChamferMode, double iFirstValue, double iSecondValue, int iOrientation, ZOVIPrtFactory_SO iDestination, int iContext))
ZOVPrtNotMadeYet(CreateChamfer, (int iContext))
ZOVPrtNotMadeYet(CreateChamferRibbon, ())

ZOVPrtNotMadeYet(CreateRectPatt, (ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO i2, ZOVIPrtFactory_SO i3, ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO i5, ZOVIPrtFactory_SO i6, ZOVIPrtFactory_SO i7, ZOVIPrtFactory_SO i8, ZOVIPrtFactory_SO i9, ZOVIPrtFactory_SO i10, ZOVIPrtFactory_SO i11, ZOVIPrtFactory_SO i12, ZOVIPrtFactory_SO i13, ZOVIPrtFactory_SO i14, ZOVIPrtFactory_SO i15, ZOVIPrtFactory_SO i16, ZOVIPrtFactory_SO i17))
ZOVPrtNotMadeYet(CreateRectPatt, (ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO i2, ZOVIPrtFactory_SO i3, ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO i5, int i6, int i7, int i8, float i9, float i10, float i11, int i12, int i13, int i14, float i15, float i16, float i17))
ZOVPrtNotMadeYet(CreateRectPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle, const ZOVListValZOVISpecObject_var& iFeatures))
ZOVPrtNotMadeYet(CreateRectPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle))
ZOVPrtNotMadeYet(CreateRectPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle, int iContext))
ZOVPrtNotMadeYet(CreateSurfacicRectPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle))
ZOVPrtNotMadeYet(CreateCircPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, ZOVIPrtFactory_SO iNbr, ZOVIPrtFactory_SO iNba, ZOVIPrtFactory_SO iStepr, ZOVIPrtFactory_SO iStepa, ZOVIPrtFactory_SO iNr, ZOVIPrtFactory_SO iNa, ZOVIPrtFactory_SO iAngle, ZOVIPrtFactory_SO iUnused))
ZOVPrtNotMadeYet(CreateCircPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation))
ZOVPrtNotMadeYet(CreateCircPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown, ZOVIPrtFactory_LIST iFeatures))
ZOVPrtNotMadeYet(CreateCircPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown))
ZOVPrtNotMadeYet(CreateCircPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown, int iContext))
ZOVPrtNotMadeYet(CreateSurfacicCircPatt, (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown))
ZOVPrtNotMadeYet(CreateGenerativeTool, ())
ZOVPrtNotMadeYet(CreatePatternSpacing, ())
ZOVPrtNotMadeYet(CreateRectPattSpacing, ())
ZOVPrtNotMadeYet(CreateUserPatt, (ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep, const ZOVListValZOVISpecObject_var& iFeatures))
ZOVPrtNotMadeYet(CreateUserPatt, (ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep))
ZOVPrtNotMadeYet(CreateSurfacicUserPatt, (ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep))

ZOVPrtNotMadeYet(CreateScaling, (ZOVIPrtFactory_SO iReference, double iFactor))
ZOVPrtNotMadeYet(CreateScalingTransformation, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference, const ZOVIVogParm_var& iRatio))
ZOVPrtNotMadeYet(CreateScaling2, (ZOVIPrtFactory_SO iReference, double iFactor))
ZOVPrtNotMadeYet(CreateRemoveFaceFeature, (const ZOVListValZOVBaseUnknown_var* iFacesToKeep, const ZOVListValZOVBaseUnknown_var* iFacesToRemove, const ZOVBaseUnknown_var& iDestination, int iContext))
ZOVPrtNotMadeYet(CreateRemoveFaceFeature, (ZOVIPrtFactory_LIST iFacesToKeep, ZOVIPrtFactory_LIST iFacesToRemove))

ZOVPrtNotMadeYet(CreateRotate, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iAxis, const ZOVIVogParm_var& iAngle))
ZOVPrtNotMadeYet(CreateSymmetry, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference))
ZOVPrtNotMadeYet(CreateTranslate, (ZOVIPrtFactory_SO iElement, const ZOVBaseUnknown_var& iDirection, const ZOVIVogParm_var& iLength))
ZOVPrtNotMadeYetNoCatalog(CreateSharedElement, ())
ZOVPrtNotMadeYet(CreateSolidCombine, (ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSecondElement))
ZOVPrtNotMadeYet(CreateAxisToAxis, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstAxisSystem, ZOVIPrtFactory_SO iSecondAxisSystem))
ZOVPrtNotMadeYet(CreateAffinity, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iThirdReference, const ZOVIVogParm_var& iFirstRatio, const ZOVIVogParm_var& iSecondRatio, const ZOVIVogParm_var& iThirdRatio))
ZOVPrtNotMadeYet(CreateLimitedFaceFeature, (ZOVIPrtFactory_SO iFaceToLimit, ZOVIPrtFactory_SO iLimitingSupport, int iOrientation))
ZOVPrtNotMadeYet(CreateSurfacicSewSurface, (int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface, int iSplitType))
ZOVPrtNotMadeYet(CreateOffsetSubElemSkin, ())

#undef ZOVPrtNotMadeYet
#undef ZOVPrtNotMadeYetNoCatalog
