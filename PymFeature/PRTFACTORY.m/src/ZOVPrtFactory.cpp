// The part's public feature factory.
#include "ZOVPrtFSurfaceDesign.h"
#include "ZOVPrtFactory.h"

#include "ZOVICatalogManager.h"
#include "ZOVIInstance.h"
#include "ZOVIVogFunction.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVPrtFAlign.h"
#include "ZOVPrtFAxis1.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVPrtFBlendVertex.h"
#include "ZOVPrtFChamfer.h"
#include "ZOVPrtFChamferRibbon.h"
#include "ZOVPrtFDraft.h"
#include "ZOVPrtFCenterCrv.h"
#include "ZOVPrtFCloseSurface.h"
#include "ZOVPrtFExtrusionDomain.h"
#include "ZOVPrtFEdgeRibbon.h"
#include "ZOVPrtFFillet.h"
#include "ZOVPrtFFilletCst.h"
#include "ZOVPrtFLimitingElement.h"
#include "ZOVPrtFFilletRadius.h"
#include "ZOVPrtFHole.h"
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtFHoleLimit.h"
#include "ZOVPrtFMultiPrism.h"
#include "ZOVPrtFPrism.h"
#include "ZOVPrtFProfile.h"
#include "ZOVPrtFRemoveFace.h"
#include "ZOVPrtFRevol.h"
#include "ZOVPrtFSolidCombine.h"
#include "ZOVPrtFStiffener.h"
#include "ZOVPrtFSweep.h"
#include "ZOVPrtFRevolLimit.h"
#include "ZOVPrtFMirror.h"
#include "ZOVPrtFCircPatt.h"
#include "ZOVPrtFUserPatt.h"
#include "ZOVPrtFRectPatt.h"
#include "ZOVPrtFOffset.h"
#include "ZOVPrtFScaling.h"
#include "ZOVPrtFSetBack.h"
#include "ZOVPrtFShell.h"
#include "ZOVPrtFSewSurface.h"
#include "ZOVPrtFSplit.h"
#include "ZOVPrtFThick.h"
#include "ZOVPrtFThread.h"
#include "ZOVPrtFPattern.h"
#include "ZOVPrtFPatternSpacing.h"
#include "ZOVPrtFGenerativeTool.h"
#include "ZOVPrtFSite.h"
#include "ZOVPrtStartUpNames.h"

ZOVImplementClass(ZOVPrtFactory, DataExtension, ZOVExtensionAdapter, "ZOVFeatCont");
ZOVImplementTIE(ZOVIPrtFactory, ZOVPrtFactory);

ZOVPrtFactory::ZOVPrtFactory() = default;
ZOVPrtFactory::~ZOVPrtFactory() = default;

ZOVIContainer_var ZOVPrtFactory::Container() { return ZOVIContainer_var(GetImpl()); }

// The feature is declared an instance of its most specific knowledge type.
void ZOVPrtFactory::DeclareKnowledgeType(const ZOVISpecObject_var& iFeature) {
  ZOVIInstance_var instance(iFeature.get());
  if (!instance) return;
  ZOVIVogTypeDictionary* dictionary = ZOVGlobalFunctions::GetTypeDictionary();
  ZOVListValZOVIType_var types;
  instance->GetTypes(types);
  ZOVIType_var type(types.Size() ? types[1].get() : nullptr);
  if (dictionary && type) dictionary->DeclareInstance(type.get(), iFeature.get());
}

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

ZOVISpecObject_var ZOVPrtFactory::CreatePatternSpacing() {
  OpenCatalog();
  return ZOVPrtFPatternSpacing().CreatePatternSpacing(Container());
}

ZOVISpecObject_var ZOVPrtFactory::CreateRectPattSpacing() {
  OpenCatalog();
  return ZOVPrtFPatternSpacing().CreateRectPattSpacing(Container());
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

ZOVISpecObject_var ZOVPrtFactory::CreateRib(ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve) {
  OpenCatalog();
  return ZOVPrtFSweep(3).CreateSweep(Container(), iProfile, iCenterCurve);
}
ZOVISpecObject_var ZOVPrtFactory::CreateRib() { return CreateRib(ZOVISpecObject_var(), ZOVISpecObject_var()); }
ZOVISpecObject_var ZOVPrtFactory::CreateSlot(ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve) {
  OpenCatalog();
  return ZOVPrtFSweep(4).CreateSweep(Container(), iProfile, iCenterCurve);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSlot() { return CreateSlot(ZOVISpecObject_var(), ZOVISpecObject_var()); }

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

// Mirror

ZOVISpecObject_var ZOVPrtFactory::CreateMirror(ZOVIPrtFactory_SO iPlane, const ZOVListValZOVISpecObject_var& iElements) {
  OpenCatalog();
  return ZOVPrtFMirror().CreateMirror(Container(), iPlane, iElements);
}

ZOVISpecObject_var ZOVPrtFactory::CreateMirror(ZOVIPrtFactory_SO iPlane) {
  OpenCatalog();
  return ZOVPrtFMirror().CreateMirror(Container(), iPlane, ZOVListValZOVISpecObject_var());
}

// Rectangular patterns

ZOVISpecObject_var ZOVPrtFactory::CreateRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1,
                                                 ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1,
                                                 int iNb2, double iStep1, double iStep2, int iNu, int iNv,
                                                 double iAngle) {
  return CreateRectPatt(iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle, 0);
}

namespace {
// A count, or a stored value, a parameter holds; 0 without parameter or value.
int IntegerOf(const ZOVISpecObject_var& iParm) {
  ZOVIVogParm_var parm(iParm.get());
  int value = 0;
  if (parm) parm->GetValueAsInteger(value);
  return value;
}
double StoredOf(const ZOVISpecObject_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}
}  // namespace

// The seventeen-place forms: the item, both directions, and the grid in places 6, 7, 9, 10, 12, 13
// and 15 (the other places are not read); both senses kept.
ZOVISpecObject_var ZOVPrtFactory::CreateRectPatt(ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO, ZOVIPrtFactory_SO i3,
                                                 ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO, ZOVIPrtFactory_SO i6,
                                                 ZOVIPrtFactory_SO i7, ZOVIPrtFactory_SO, ZOVIPrtFactory_SO i9,
                                                 ZOVIPrtFactory_SO i10, ZOVIPrtFactory_SO, ZOVIPrtFactory_SO i12,
                                                 ZOVIPrtFactory_SO i13, ZOVIPrtFactory_SO, ZOVIPrtFactory_SO i15,
                                                 ZOVIPrtFactory_SO, ZOVIPrtFactory_SO) {
  return CreateRectPatt(i1, i3, i4, true, true, IntegerOf(i6), IntegerOf(i7), StoredOf(i9), StoredOf(i10),
                        IntegerOf(i12), IntegerOf(i13), StoredOf(i15), 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateRectPatt(ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO, ZOVIPrtFactory_SO i3,
                                                 ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO, int i6, int i7, int,
                                                 double i9, double i10, double, int i12, int i13, int, double i15,
                                                 double, double) {
  return CreateRectPatt(i1, i3, i4, true, true, i6, i7, i9, i10, i12, i13, i15, 0);
}

// The context places the pattern (ZOVPrtFPattern): 0 in the part body, 1 and 4 patterns of surfaces
// and volumes, other values in a geometrical set.
ZOVISpecObject_var ZOVPrtFactory::CreateRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1,
                                                 ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1,
                                                 int iNb2, double iStep1, double iStep2, int iNu, int iNv,
                                                 double iAngle, int iContext) {
  OpenCatalog();
  ZOVPrtFRectPatt::Grid grid;
  grid.context = iContext;
  grid.sens1 = iSense1;
  grid.sens2 = iSense2;
  grid.nb1 = iNb1;
  grid.nb2 = iNb2;
  grid.step1 = iStep1;
  grid.step2 = iStep2;
  grid.nu = iNu;
  grid.nv = iNv;
  grid.angle = iAngle;
  ZOVISpecObject_var pattern = ZOVPrtFRectPatt().CreateRectPatt(Container(), iItem, iLine1, iLine2, grid);
  DeclareKnowledgeType(pattern);
  return pattern;
}

// A pattern of a list: made of the item, then turned into the pattern of the features.
ZOVISpecObject_var ZOVPrtFactory::CreateRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1,
                                                 ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1,
                                                 int iNb2, double iStep1, double iStep2, int iNu, int iNv,
                                                 double iAngle, const ZOVListValZOVISpecObject_var& iFeatures) {
  return ZOVPrtFPattern::MakeListed(
      CreateRectPatt(iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle, 0),
      iFeatures);
}

ZOVISpecObject_var ZOVPrtFactory::CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection,
                                                 ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba,
                                                 double iStepr, double iStepa, int iNr, int iNa, double iAngle,
                                                 bool iInstanceRotation, bool iCompleteCrown,
                                                 ZOVIPrtFactory_LIST iFeatures) {
  return ZOVPrtFPattern::MakeListed(CreateCircPatt(iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa,
                                                   iNr, iNa, iAngle, iInstanceRotation, iCompleteCrown, 0),
                                    iFeatures ? *iFeatures : ZOVListValZOVISpecObject_var());
}

// Circular patterns

ZOVISpecObject_var ZOVPrtFactory::CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection,
                                                 ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba,
                                                 double iStepr, double iStepa, int iNr, int iNa, double iAngle,
                                                 bool iInstanceRotation) {
  return CreateCircPatt(iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle,
                        iInstanceRotation, false, 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection,
                                                 ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba,
                                                 double iStepr, double iStepa, int iNr, int iNa, double iAngle,
                                                 bool iInstanceRotation, bool iCompleteCrown) {
  return CreateCircPatt(iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle,
                        iInstanceRotation, iCompleteCrown, 0);
}

// The parameter form: counts read as integers, steps and angle as stored values (0 without a
// parameter); the eighth parameter is not read.
ZOVISpecObject_var ZOVPrtFactory::CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection,
                                                 ZOVIPrtFactory_SO iOrigin, ZOVIPrtFactory_SO iNbr,
                                                 ZOVIPrtFactory_SO iNba, ZOVIPrtFactory_SO iStepr,
                                                 ZOVIPrtFactory_SO iStepa, ZOVIPrtFactory_SO iNr, ZOVIPrtFactory_SO iNa,
                                                 ZOVIPrtFactory_SO iAngle, ZOVIPrtFactory_SO) {
  return CreateCircPatt(iItem, iDirection, iOrigin, true, IntegerOf(iNbr), IntegerOf(iNba), StoredOf(iStepr),
                        StoredOf(iStepa), IntegerOf(iNr), IntegerOf(iNa), StoredOf(iAngle), true, false, 0);
}

// Placed by the context as the rectangular patterns.
ZOVISpecObject_var ZOVPrtFactory::CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection,
                                                 ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba,
                                                 double iStepr, double iStepa, int iNr, int iNa, double iAngle,
                                                 bool iInstanceRotation, bool iCompleteCrown, int iContext) {
  OpenCatalog();
  ZOVPrtFCircPatt::Crowns crowns;
  crowns.context = iContext;
  crowns.axialSense = iAxialSense;
  crowns.radialNumber = iNbr;
  crowns.angularNumber = iNba;
  crowns.radialStep = iStepr;
  crowns.angularStep = iStepa;
  crowns.radialPosition = iNr;
  crowns.angularPosition = iNa;
  crowns.angle = iAngle;
  crowns.instanceRotation = iInstanceRotation;
  crowns.completeCrown = iCompleteCrown;
  ZOVISpecObject_var pattern = ZOVPrtFCircPatt().CreateCircPatt(Container(), iItem, iDirection, iOrigin, crowns);
  DeclareKnowledgeType(pattern);
  return pattern;
}

// Patterns of surfaces (context 1) or of a volume (4).
ZOVISpecObject_var ZOVPrtFactory::CreateSurfacicRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1,
                                                         ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1,
                                                         int iNb2, double iStep1, double iStep2, int iNu, int iNv,
                                                         double iAngle) {
  return CreateRectPatt(iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle,
                        ZOVPrtFPattern::SurfaceContextOf(iItem));
}

ZOVISpecObject_var ZOVPrtFactory::CreateSurfacicCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection,
                                                         ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba,
                                                         double iStepr, double iStepa, int iNr, int iNa, double iAngle,
                                                         bool iInstanceRotation, bool iCompleteCrown) {
  return CreateCircPatt(iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle,
                        iInstanceRotation, iCompleteCrown, ZOVPrtFPattern::SurfaceContextOf(iItem));
}

// User patterns

ZOVISpecObject_var ZOVPrtFactory::CreateUserPatt(ZOVIPrtFactory_SO iItem, int iCount,
                                                 const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep) {
  OpenCatalog();
  ZOVISpecObject_var pattern = ZOVPrtFUserPatt().CreateUserPatt(Container(), iItem, iCount, iPositions, iStep);
  DeclareKnowledgeType(pattern);
  return pattern;
}

// Patterns of surfaces (context 1) or of a volume (4).
ZOVISpecObject_var ZOVPrtFactory::CreateSurfacicUserPatt(ZOVIPrtFactory_SO iItem, int iCount,
                                                         const ZOVListValZOVISpecObject_var& iPositions,
                                                         ZOVIPrtFactory_SO iStep) {
  OpenCatalog();
  ZOVISpecObject_var pattern = ZOVPrtFUserPatt().CreateUserPatt(Container(), iItem, iCount, iPositions, iStep,
                                                                ZOVPrtFPattern::SurfaceContextOf(iItem));
  DeclareKnowledgeType(pattern);
  return pattern;
}

// A pattern of a list of features is not made yet: only the form without list answers.
ZOVISpecObject_var ZOVPrtFactory::CreateUserPatt(ZOVIPrtFactory_SO iItem, int iCount,
                                                 const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep,
                                                 const ZOVListValZOVISpecObject_var& iFeatures) {
  if (iFeatures.Size() != 0) {
    OpenCatalog();
    return NULL_var;
  }
  return CreateUserPatt(iItem, iCount, iPositions, iStep);
}

ZOVISpecObject_var ZOVPrtFactory::CreateShellSkin() {
  OpenCatalog();
  return ZOVPrtFShellSkin().CreateShellSkin(ZOVIContainer_var(GetImpl()));
}

// ---------------------------------------------------------------------------------------------
// Thickness

ZOVISpecObject_var ZOVPrtFactory::CreateThick(ZOVIPrtFactory_LIST iFaces, double iThickness) {
  OpenCatalog();
  ZOVISpecObject_var thick = ZOVPrtFThick().CreateThick(ZOVIContainer_var(GetImpl()), iFaces, iThickness);
  DeclareKnowledgeType(thick);
  return thick;
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeThick(ZOVIPrtFactory_LIST iFaces, double iThickness,
                                                    ZOVIPrtFactory_SO iDestination) {
  OpenCatalog();
  ZOVISpecObject_var thick = ZOVPrtFThick().MakeThick(ZOVIContainer_var(GetImpl()), 4, iDestination, iFaces, iThickness);
  DeclareKnowledgeType(thick);
  return thick;
}

ZOVISpecObject_var ZOVPrtFactory::CreateThickSkin() {
  OpenCatalog();
  return ZOVPrtFThickSkin().CreateThickSkin(ZOVIContainer_var(GetImpl()));
}

// ---------------------------------------------------------------------------------------------
// Thick surface

ZOVISpecObject_var ZOVPrtFactory::CreateOffsetSubElemSkin() {
  OpenCatalog();
  return ZOVPrtFOffsetSubElemSkin().CreateOffsetSubElemSkin(ZOVIContainer_var(GetImpl()));
}

ZOVISpecObject_var ZOVPrtFactory::CreateThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset,
                                                     double iBottomOffset, int iStampConfiguration) {
  OpenCatalog();
  return ZOVPrtFOffset().CreateThickSurface(ZOVIContainer_var(GetImpl()), iSurface, iOffsetSense, iTopOffset,
                                            iBottomOffset, iStampConfiguration != 0, 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset,
                                                     double iBottomOffset) {
  OpenCatalog();
  return ZOVPrtFOffset().CreateBasicThickSurface(ZOVIContainer_var(GetImpl()), iSurface, iOffsetSense, iTopOffset,
                                                 iBottomOffset);
}

ZOVISpecObject_var ZOVPrtFactory::CreateSolidThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset,
                                                          double iBottomOffset) {
  return CreateInContextThickSurface(iSurface, iOffsetSense, iTopOffset, iBottomOffset, 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateInContextThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense,
                                                              double iTopOffset, double iBottomOffset, int iContext) {
  OpenCatalog();
  return ZOVPrtFOffset().CreateThickSurface(ZOVIContainer_var(GetImpl()), iSurface, iOffsetSense, iTopOffset,
                                            iBottomOffset, true, iContext);
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset,
                                                           double iBottomOffset) {
  return CreateInContextThickSurface(iSurface, iOffsetSense, iTopOffset, iBottomOffset, 4);
}

// ---------------------------------------------------------------------------------------------
// Split

ZOVISpecObject_var ZOVPrtFactory::CreateSplit(ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration) {
  OpenCatalog();
  return ZOVPrtFSplit().CreateSplit(ZOVIContainer_var(GetImpl()), iElement, iSplitType, iStampConfiguration != 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateSplit(ZOVIPrtFactory_SO iElement, int iSplitType) {
  OpenCatalog();
  return ZOVPrtFSplit().CreateSimpleSplit(ZOVIContainer_var(GetImpl()), iElement, iSplitType);
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeSplit(ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration) {
  OpenCatalog();
  return ZOVPrtFSplit().CreateContextualSplit(ZOVIContainer_var(GetImpl()), iElement, iSplitType, iStampConfiguration != 0,
                                              4);
}

ZOVISpecObject_var ZOVPrtFactory::CreateSplit(const ZOVBaseUnknown_var& iElement, int iSplitType) {
  return CreateSplit(ZOVISpecObject_var(iElement.get()), iSplitType, 1);
}

// ---------------------------------------------------------------------------------------------
// Sew surface

ZOVISpecObject_var ZOVPrtFactory::CreateSewSurface(ZOVIPrtFactory_SO iSurface, int iSplitType) {
  OpenCatalog();
  return ZOVPrtFSewSurface().CreateSewSurface(ZOVIContainer_var(GetImpl()), iSurface, iSplitType);
}

ZOVISpecObject_var ZOVPrtFactory::CreateVolumeSewSurface(int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface,
                                                         int iSplitType) {
  OpenCatalog();
  ZOVISpecObject_var sew = ZOVPrtFSewSurface().MakeSewSurface(ZOVIContainer_var(GetImpl()), iSurface, iSplitType, iContext, iDestination);
  DeclareKnowledgeType(sew);
  return sew;
}

ZOVISpecObject_var ZOVPrtFactory::CreateSurfacicSewSurface(int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface,
                                                           int iSplitType) {
  return CreateVolumeSewSurface(iContext, iDestination, iSurface, iSplitType);
}

// ---------------------------------------------------------------------------------------------
// Scaling

ZOVISpecObject_var ZOVPrtFactory::CreateScaling(ZOVIPrtFactory_SO iReference, double iFactor) {
  OpenCatalog();
  return ZOVPrtFScaling().CreateScaling(ZOVIContainer_var(GetImpl()), iReference, iFactor);
}

ZOVISpecObject_var ZOVPrtFactory::CreateScaling2(ZOVIPrtFactory_SO iReference, double iFactor) {
  return CreateScaling(iReference, iFactor);
}

#define ZOVPrtNotMadeYet(Op, Params)              \
  ZOVISpecObject_var ZOVPrtFactory::Op Params { \
    OpenCatalog();                              \
    return NULL_var;                            \
  }
#define ZOVPrtNotMadeYetNoCatalog(Op, Params) \
  ZOVISpecObject_var ZOVPrtFactory::Op Params { return NULL_var; }

ZOVISpecObject_var ZOVPrtFactory::CreateStiffener(ZOVIPrtFactory_SO iProfile) {
  OpenCatalog();
  return ZOVPrtFStiffener().CreateStiffener(Container(), iProfile);
}
// Lofts and transformations: made by the surface-design factory, typed and inserted (ZOVPrtFSurfaceDesign).
#define ZOVPrtBySurfaceDesign(Op, Params, Call, LoftType)                   \
  ZOVISpecObject_var ZOVPrtFactory::Op Params {                             \
    OpenCatalog();                                                          \
    ZOVILudFactory_var lud = ZOVPrtFSurfaceDesign::Factory(Container());    \
    return ZOVPrtFSurfaceDesign::Place(lud ? lud->Call : ZOVISpecObject_var(), LoftType); \
  }
ZOVPrtBySurfaceDesign(CreateLoft, (), CreateLoft(), 2)
ZOVPrtBySurfaceDesign(CreateRemoveLoft, (), CreateLoft(), 3)

// ---------------------------------------------------------------------------------------------
// Holes: each operation runs its form of the hole creation, after the catalog is open.

ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference,
                                             ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iPoint, iFirstReference, iSecondReference, iSupport,
                                                     iDirection, iTopElement);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport,
                                             const ZOVISpecObject* iTopElement) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iPointElement, iSupport, iDirection, iOnSupport,
                                                     iTopElement);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference,
                                             ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection) {
  OpenCatalog();
  ZOVISpecObject_var hole =
      ZOVPrtFHole().CreateHole(Container(), iPoint, iFirstReference, iSecondReference, iSupport, iDirection);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iPointElement, iSupport, iDirection, iOnSupport);
  DeclareKnowledgeType(hole);
  return hole;
}

ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport,
                                             const ZOVISpecObject* iTopElement) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iPoint, iSupport, iDirection, iOnSupport, iTopElement);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection,
                                             const ZOVISpecObject* iTopElement) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iSupport, iDirection, iTopElement);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch,
                                             ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iFirstElement, iSketch, iDirection, iTopElement);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport,
                                             ZOVIPrtFactory_SO iDirection, int iOnSupport) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iPoint, iSupport, iDirection, iOnSupport);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iSupport, iDirection);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHole(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch,
                                             ZOVIPrtFactory_SO iDirection) {
  OpenCatalog();
  ZOVISpecObject_var hole = ZOVPrtFHole().CreateHole(Container(), iFirstElement, iSketch, iDirection);
  DeclareKnowledgeType(hole);
  return hole;
}
ZOVISpecObject_var ZOVPrtFactory::CreateHoleType(int iHoleType) {
  OpenCatalog();
  return ZOVPrtFHoleSimpleType::CreateOfType(Container(), iHoleType);
}



ZOVISpecObject_var ZOVPrtFactory::CreateEdgeRibbon() {
  OpenCatalog();
  return ZOVPrtFEdgeRibbon().CreateEdgeRibbon(ZOVBaseUnknown_var(GetImpl()));
}

// Constant edge fillets: in the caller's context, in a solid (0) and on surfaces (1).
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius,
                                               ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination,
                                               int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateEdgeFillet(Container(), iElements, iPropagation, iRadius, iEdgesToKeep, iDestination,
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
// Tritangent and face-face fillets: in the caller's context, in a solid (0) and on surfaces (1).
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(const ZOVIMfBRepFeature_var& iFirstFace,
                                               const ZOVIMfBRepFeature_var& iSecondFace,
                                               const ZOVIMfBRepFeature_var& iFaceToRemove,
                                               ZOVIPrtFactory_SO iDestination, int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateTritangentFillet(Container(), ZOVISpecObject_var(iFirstFace.get()),
                                                   ZOVISpecObject_var(iSecondFace.get()),
                                                   ZOVISpecObject_var(iFaceToRemove.get()), iDestination, iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(const ZOVIMfBRepFeature_var& iFirstFace,
                                               const ZOVIMfBRepFeature_var& iSecondFace, double iRadius,
                                               ZOVIPrtFactory_SO iDestination, int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateFaceFillet(Container(), ZOVISpecObject_var(iFirstFace.get()),
                                             ZOVISpecObject_var(iSecondFace.get()), iRadius, iDestination, iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidFillet(const ZOVIMfBRepFeature_var& iFirstFace,
                                                    const ZOVIMfBRepFeature_var& iSecondFace,
                                                    const ZOVIMfBRepFeature_var& iFaceToRemove,
                                                    ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iFirstFace, iSecondFace, iFaceToRemove, iDestination, 0);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidFillet(const ZOVIMfBRepFeature_var& iFirstFace,
                                                    const ZOVIMfBRepFeature_var& iSecondFace, double iRadius,
                                                    ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iFirstFace, iSecondFace, iRadius, iDestination, 0);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSurfaceFillet(const ZOVIMfBRepFeature_var& iFirstFace,
                                                      const ZOVIMfBRepFeature_var& iSecondFace,
                                                      const ZOVIMfBRepFeature_var& iFaceToRemove,
                                                      ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iFirstFace, iSecondFace, iFaceToRemove, iDestination, 1);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSurfaceFillet(const ZOVIMfBRepFeature_var& iFirstFace,
                                                      const ZOVIMfBRepFeature_var& iSecondFace, double iRadius,
                                                      ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iFirstFace, iSecondFace, iRadius, iDestination, 1);
}
// A face-face fillet without supports at 5 mm at the model's scale.
ZOVISpecObject_var ZOVPrtFactory::CreateFaceFillet(int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateFaceFillet(Container(), ZOVISpecObject_var(), ZOVISpecObject_var(),
                                             5.0 * ZOVExtremeScaleServices::GetScaleFactor(Container().get()),
                                             ZOVISpecObject_var(), iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateCstEdgeRibbon() {
  OpenCatalog();
  return ZOVPrtFFillet().CreateCstEdgeRibbon(Container());
}
// Variable edge fillets: in the caller's context, in a solid (0) and on surfaces (1).
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation,
                                               ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination,
                                               int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateVariableEdgeFillet(Container(), iElements, iPropagation, iVariation, iEdgesToKeep,
                                             iDestination, iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation,
                                               ZOVIPrtFactory_SO iDestination, int iContext) {
  OpenCatalog();
  return ZOVPrtFFillet().CreateVariableEdgeFillet(Container(), iElements, iPropagation, iVariation, nullptr, iDestination,
                                             iContext, true);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation,
                                                    ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iVariation, iEdgesToKeep, iDestination, 0);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation,
                                                    ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iVariation, iDestination, 0);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation,
                                                      ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iVariation, iEdgesToKeep, iDestination, 1);
}
ZOVISpecObject_var ZOVPrtFactory::CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation,
                                                      ZOVIPrtFactory_SO iDestination) {
  return CreateFillet(iElements, iPropagation, iVariation, iDestination, 1);
}
ZOVISpecObject_var ZOVPrtFactory::CreateVarEdgeRibbon() {
  OpenCatalog();
  return ZOVPrtFFillet().CreateVarEdgeRibbon(Container());
}
ZOVISpecObject_var ZOVPrtFactory::CreateFilletRadius() {
  OpenCatalog();
  return ZOVPrtFFilletRadius().CreateFilletRadius(Container());
}
ZOVISpecObject_var ZOVPrtFactory::CreateSetBack() {
  OpenCatalog();
  return ZOVPrtFSetBack().CreateSetBack(Container(), 5.0 * ZOVExtremeScaleServices::GetScaleFactor(Container().get()));
}
ZOVISpecObject_var ZOVPrtFactory::CreateGenerativeTool() {
  OpenCatalog();
  return ZOVPrtFGenerativeTool().CreateGenerativeTool(Container());
}
ZOVISpecObject_var ZOVPrtFactory::CreateLimitingElement() {
  OpenCatalog();
  return ZOVPrtFLimitingElement().CreateLimitingElement(Container());
}
ZOVISpecObject_var ZOVPrtFactory::CreateFilletCst() {
  OpenCatalog();
  return ZOVPrtFFilletCst().CreateFilletCst(Container());
}
// An edge fillet without elements: propagation 0, radius 5 at the model's scale.
ZOVISpecObject_var ZOVPrtFactory::CreateConstantEdgeFillet(int iContext) {
  ZOVISpecObject_var fillet = CreateFillet(nullptr, 0, 5.0 * ZOVExtremeScaleServices::GetScaleFactor(Container().get()),
                                           ZOVISpecObject_var(), iContext);
  DeclareKnowledgeType(fillet);
  return fillet;
}

// A variable edge fillet without elements: propagation 0, variation 0.
ZOVISpecObject_var ZOVPrtFactory::CreateVariableEdgeFillet(int iContext) {
  return CreateFillet(nullptr, 0, 0, ZOVISpecObject_var(), iContext);
}

ZOVISpecObject_var ZOVPrtFactory::CreateDraft(int iMode, ZOVIPrtFactory_LIST iFaces, int iSecondOption,
                                              ZOVIPrtFactory_LIST iSecondFaces, int iIndexedOption,
                                              ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection,
                                              ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle,
                                              int iFirstOption, int iFormSwitch) {
  OpenCatalog();
  ZOVISpecObject_var draft =
      ZOVPrtFDraft().CreateDraft(Container(), iFaces, iSecondOption, iSecondFaces, iIndexedOption, iThirdElement,
                                 iPullingDirection, iMode, iReferenceElement, iDraftForm, iAngle, iFirstOption, 0,
                                 iFormSwitch);
  DeclareKnowledgeType(draft);
  return draft;
}
ZOVISpecObject_var ZOVPrtFactory::CreateDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement,
                                              int iIndexedOption, ZOVIPrtFactory_SO iThirdElement,
                                              const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement,
                                              int iDraftForm, double iAngle, int iFirstOption) {
  return CreateVolumeDraft(iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iPullingDirection,
                           iReferenceElement, iDraftForm, iAngle, iFirstOption, 0, ZOVISpecObject_var());
}
ZOVISpecObject_var ZOVPrtFactory::CreateDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement,
                                              int iIndexedOption, ZOVIPrtFactory_SO iThirdElement,
                                              const double* iPullingDirection, const void* iUnused, int iDraftForm,
                                              double iAngle) {
  OpenCatalog();
  ZOVISpecObject_var draft = ZOVPrtFDraft().CreateDraft(Container(), iFaces, iSecondOption, iSecondElement,
                                                        iIndexedOption, iThirdElement, iPullingDirection, iUnused,
                                                        iDraftForm, iAngle);
  DeclareKnowledgeType(draft);
  return draft;
}
ZOVISpecObject_var ZOVPrtFactory::CreateVolumeDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption,
                                                    ZOVIPrtFactory_SO iSecondElement, int iIndexedOption,
                                                    ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection,
                                                    ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle,
                                                    int iFirstOption, ZOVIPrtFactory_SO iDestination) {
  return CreateVolumeDraft(iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iPullingDirection,
                           iReferenceElement, iDraftForm, iAngle, iFirstOption, 4, iDestination);
}
ZOVISpecObject_var ZOVPrtFactory::CreateVolumeDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption,
                                                    ZOVIPrtFactory_SO iSecondElement, int iIndexedOption,
                                                    ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection,
                                                    ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle,
                                                    int iFirstOption, int iContext, ZOVIPrtFactory_SO iDestination) {
  OpenCatalog();
  ZOVISpecObject_var draft =
      ZOVPrtFDraft().CreateDraft(Container(), iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement,
                                 iPullingDirection, iReferenceElement, iDraftForm, iAngle, iFirstOption, iContext,
                                 iDestination);
  DeclareKnowledgeType(draft);
  return draft;
}
ZOVISpecObject_var ZOVPrtFactory::CreateDefaultDraftInContext(int iContext) {
  OpenCatalog();
  return ZOVPrtFDraft().CreateDraft(Container(), nullptr, 0, nullptr, 0, ZOVISpecObject_var(), nullptr,
                                    ZOVISpecObject_var(), 0, 5, 0, 0, iContext, ZOVISpecObject_var());
}
ZOVISpecObject_var ZOVPrtFactory::CreateDraftDefault() {
  ZOVISpecObject_var draft = CreateDefaultDraftInContext(0);
  DeclareKnowledgeType(draft);
  return draft;
}
ZOVISpecObject_var ZOVPrtFactory::CreateVolumeDraftDefault() { return CreateDefaultDraftInContext(4); }
ZOVISpecObject_var ZOVPrtFactory::CreateVolumeDraftDefault(int& ioContext) { return CreateDefaultDraftInContext(ioContext); }
// The draft's parts and shared elements as the surface-design factories make them (a container
// without them raises the null-pointer error).
ZOVISpecObject_var ZOVPrtFactory::CreateDraftSubDomain() {
  return ZOVILudDraftInternalFactory_var(Container().get())->CreateDraftSubDomain();
}
ZOVISpecObject_var ZOVPrtFactory::CreateDraftParam() {
  return ZOVILudDraftInternalFactory_var(Container().get())->CreateDraftParam();
}
ZOVISpecObject_var ZOVPrtFactory::CreateDraftResultingCurve() {
  return ZOVILudDraftInternalFactory_var(Container().get())->CreateDraftResultingCurve();
}




ZOVISpecObject_var ZOVPrtFactory::CreateThread() { return CreateThread(ZOVISpecObject_var(), ZOVISpecObject_var()); }

ZOVISpecObject_var ZOVPrtFactory::CreateThread(ZOVIPrtFactory_SO iSupportFace, ZOVIPrtFactory_SO iLimitFace) {
  OpenCatalog();
  return ZOVPrtFThread().CreateThread(ZOVIContainer_var(GetImpl()), iSupportFace, iLimitFace);
}

ZOVISpecObject_var ZOVPrtFactory::CreateChamfer(ZOVIPrtFactory_LIST iElements, int iPropagation, int iChamferMode,
                                                double iFirstValue, double iSecondValue, int iOrientation,
                                                ZOVIPrtFactory_SO iDestination, int iContext) {
  OpenCatalog();
  ZOVISpecObject_var chamfer;
  return ZOVPrtFChamfer().CreateChamfer(chamfer, Container(), iElements, iPropagation, iChamferMode, iFirstValue,
                                        iSecondValue, iOrientation, iDestination, iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateChamfer(int iContext) {
  OpenCatalog();
  ZOVISpecObject_var chamfer;
  return ZOVPrtFChamfer().CreateChamfer(chamfer, Container(), nullptr, 0, 1,
                                        ZOVExtremeScaleServices::GetScaleFactor(Container().get()), 45.0, 0,
                                        ZOVISpecObject_var(), iContext);
}
ZOVISpecObject_var ZOVPrtFactory::CreateChamferRibbon() {
  OpenCatalog();
  ZOVISpecObject_var ribbon;
  return ZOVPrtFChamferRibbon().CreateChamferRibbon(ribbon, Container());
}


ZOVPrtBySurfaceDesign(CreateScalingTransformation, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference, const ZOVIVogParm_var& iRatio),
                      CreateScaling(iElement, iReference, iRatio), 0)

// ---------------------------------------------------------------------------------------------
// Remove face and limited face

ZOVISpecObject_var ZOVPrtFactory::CreateRemoveFaceFeature(const ZOVListValZOVBaseUnknown_var* iFacesToKeep,
                                                          const ZOVListValZOVBaseUnknown_var* iFacesToRemove,
                                                          const ZOVBaseUnknown_var& iDestination, int iContext) {
  OpenCatalog();
  // Elements that are no spec objects are dropped, the others keep their order.
  auto specs = [](const ZOVListValZOVBaseUnknown_var* iList) {
    ZOVListValZOVISpecObject_var list;
    if (iList)
      for (const ZOVBaseUnknown_var& o : *iList)
        if (ZOVISpecObject_var spec = ZOVISpecObject_var(o.get())) list.Append(spec);
    return list;
  };
  const ZOVListValZOVISpecObject_var keep = specs(iFacesToKeep), remove = specs(iFacesToRemove);
  return ZOVPrtFRemoveFace().CreateRemoveFace(ZOVIContainer_var(GetImpl()), &keep, &remove,
                                              ZOVISpecObject_var(iDestination.get()), iContext);
}

ZOVISpecObject_var ZOVPrtFactory::CreateRemoveFaceFeature(ZOVIPrtFactory_LIST iFacesToKeep,
                                                          ZOVIPrtFactory_LIST iFacesToRemove) {
  OpenCatalog();
  return ZOVPrtFRemoveFace().CreateRemoveFace(ZOVIContainer_var(GetImpl()), iFacesToKeep, iFacesToRemove,
                                              ZOVISpecObject_var(), 0);
}

ZOVISpecObject_var ZOVPrtFactory::CreateLimitedFaceFeature(ZOVIPrtFactory_SO iFaceToLimit,
                                                           ZOVIPrtFactory_SO iLimitingSupport, int iOrientation) {
  OpenCatalog();
  return ZOVPrtFLimitedFace().CreateLimitedFace(ZOVIContainer_var(GetImpl()), iFaceToLimit, iLimitingSupport,
                                                iOrientation);
}

ZOVPrtBySurfaceDesign(CreateRotate, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iAxis, const ZOVIVogParm_var& iAngle),
                      CreateRotate(iElement, iAxis, iAngle), 0)
ZOVPrtBySurfaceDesign(CreateSymmetry, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference), CreateSymmetry(iElement, iReference), 0)
ZOVPrtBySurfaceDesign(CreateTranslate, (ZOVIPrtFactory_SO iElement, const ZOVBaseUnknown_var& iDirection, const ZOVIVogParm_var& iLength),
                      CreateTranslate(iElement, ZOVILudDirection_var(iDirection.get()), iLength), 0)
ZOVISpecObject_var ZOVPrtFactory::CreateSharedElement() {
  return ZOVILudSharedElementsFactory_var(Container().get())->CreateSharedElement();
}
ZOVISpecObject_var ZOVPrtFactory::CreateSolidCombine(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSecondElement) {
  OpenCatalog();
  return ZOVPrtFSolidCombine().CreateSolidCombine(Container(), iFirstElement, iSecondElement);
}
ZOVPrtBySurfaceDesign(CreateAxisToAxis, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstAxisSystem, ZOVIPrtFactory_SO iSecondAxisSystem),
                      CreateAxisToAxis(iElement, iFirstAxisSystem, iSecondAxisSystem), 0)
ZOVPrtBySurfaceDesign(CreateAffinity, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iThirdReference, const ZOVIVogParm_var& iFirstRatio, const ZOVIVogParm_var& iSecondRatio, const ZOVIVogParm_var& iThirdRatio),
                      CreateAffinity(iElement, iFirstReference, iSecondReference, iThirdReference, iFirstRatio, iSecondRatio, iThirdRatio), 0)

#undef ZOVPrtNotMadeYet
#undef ZOVPrtNotMadeYetNoCatalog
