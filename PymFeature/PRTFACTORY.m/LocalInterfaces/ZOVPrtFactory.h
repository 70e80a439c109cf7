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

  // The operations of ZOVIPrtFactory, in its order.
  void OpenCatalog();
  ZOVISpecObject_var CreatePad(ZOVIPrtFactory_SO iProfile, double iFirstLength, double iSecondLength, double iDirX, double iDirY, double iDirZ);
  ZOVISpecObject_var CreatePad(ZOVIPrtFactory_SO iProfile);
  ZOVISpecObject_var CreatePocket(ZOVIPrtFactory_SO iProfile, double iFirstLength, double iSecondLength, double iDirX, double iDirY, double iDirZ);
  ZOVISpecObject_var CreatePocket(ZOVIPrtFactory_SO iProfile);
  ZOVISpecObject_var CreateMultiPad(ZOVIPrtFactory_SO iElement);
  ZOVISpecObject_var CreateMultiPocket(ZOVIPrtFactory_SO iElement);
  ZOVISpecObject_var CreateShaft(ZOVIPrtFactory_SO iProfile);
  ZOVISpecObject_var CreateGroove(ZOVIPrtFactory_SO iProfile);
  ZOVISpecObject_var CreateStiffener(ZOVIPrtFactory_SO iProfile);
  ZOVISpecObject_var CreateRib(ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve);
  ZOVISpecObject_var CreateRib();
  ZOVISpecObject_var CreateSlot(ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve);
  ZOVISpecObject_var CreateSlot();
  ZOVISpecObject_var CreateLoft();
  ZOVISpecObject_var CreateRemoveLoft();
  ZOVISpecObject_var CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement);
  ZOVISpecObject_var CreateHole(ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport, const ZOVISpecObject* iTopElement);
  ZOVISpecObject_var CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport, const ZOVISpecObject* iTopElement);
  ZOVISpecObject_var CreateHole(ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement);
  ZOVISpecObject_var CreateHole(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch, ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement);
  ZOVISpecObject_var CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection);
  ZOVISpecObject_var CreateHole(ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport);
  ZOVISpecObject_var CreateHole(const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport);
  ZOVISpecObject_var CreateHole(ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection);
  ZOVISpecObject_var CreateHole(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch, ZOVIPrtFactory_SO iDirection);
  ZOVISpecObject_var CreateHoleType(int iHoleType);
  ZOVIPrismLimit_var CreatePrismLimit(double iLength, const ZOVUnicodeString& iParmName);
  ZOVISweepLimit_var CreateSweepLimit();
  ZOVIHoleLimit_var CreateHoleLimit();
  ZOVISpecObject_var CreateAxis1(double iOX, double iOY, double iOZ, double iDX, double iDY, double iDZ);
  ZOVISpecObject_var CreateAxis1();
  ZOVISpecObject_var CreateProfile();
  ZOVISpecObject_var CreateExtrusionDomain(const ZOVUnicodeString& iTypeName);
  ZOVISpecObject_var CreateCenterCrv(ZOVIPrtFactory_SO iCurve);
  ZOVISpecObject_var CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateFillet(const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateFillet(const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSolidFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSolidFillet(const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSolidFillet(const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_LIST iEdgesToKeep, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSurfaceFillet(ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSurfaceFillet(const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateSurfaceFillet(const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateEdgeRibbon();
  ZOVISpecObject_var CreateCstEdgeRibbon();
  ZOVISpecObject_var CreateVarEdgeRibbon();
  ZOVISpecObject_var CreateFilletRadius();
  ZOVISpecObject_var CreateFaceFillet(int iContext);
  ZOVISpecObject_var CreateConstantEdgeFillet(int iContext);
  ZOVISpecObject_var CreateVariableEdgeFillet(int iContext);
  ZOVISpecObject_var CreateBlendVertex();
  ZOVISpecObject_var CreateSetBack();
  ZOVISpecObject_var CreateFilletCst();
  ZOVISpecObject_var CreateDraft(int iMode, ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_LIST iSecondFaces, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption, int iFormSwitch);
  ZOVISpecObject_var CreateDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption);
  ZOVISpecObject_var CreateDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, const void* iUnused, int iDraftForm, double iAngle);
  ZOVISpecObject_var CreateVolumeDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateVolumeDraft(ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption, ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement, int iDraftForm, double iAngle, int iFirstOption, int iContext, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateDraftDefault();
  ZOVISpecObject_var CreateVolumeDraftDefault();
  ZOVISpecObject_var CreateVolumeDraftDefault(int& ioContext);
  ZOVISpecObject_var CreateDraftSubDomain();
  ZOVISpecObject_var CreateDraftParam();
  ZOVISpecObject_var CreateDraftResultingCurve();
  ZOVISpecObject_var CreateMirror(ZOVIPrtFactory_SO iPlane, const ZOVListValZOVISpecObject_var& iElements);
  ZOVISpecObject_var CreateMirror(ZOVIPrtFactory_SO iPlane);
  ZOVISpecObject_var CreateSplit(ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration);
  ZOVISpecObject_var CreateSplit(ZOVIPrtFactory_SO iElement, int iSplitType);
  ZOVISpecObject_var CreateVolumeSplit(ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration);
  ZOVISpecObject_var CreateSplit(const ZOVBaseUnknown_var& iElement, int iSplitType);
  ZOVISpecObject_var CreateSewSurface(ZOVIPrtFactory_SO iSurface, int iSplitType);
  ZOVISpecObject_var CreateVolumeSewSurface(int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface, int iSplitType);
  ZOVISpecObject_var CreateAlign(ZOVIPrtFactory_SO iElement, int iSplitType);
  ZOVISpecObject_var CreateVolumeAlign(ZOVISpecObject_var & ioElement, int& ioSplitType);
  ZOVISpecObject_var CreateThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset, int iStampConfiguration);
  ZOVISpecObject_var CreateThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset);
  ZOVISpecObject_var CreateSolidThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset);
  ZOVISpecObject_var CreateInContextThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset, int iContext);
  ZOVISpecObject_var CreateVolumeThickSurface(ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset);
  ZOVISpecObject_var CreateShell(ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset, double iOuterOffset);
  ZOVISpecObject_var CreateVolumeShell(ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset, double iOuterOffset);
  ZOVISpecObject_var CreateVolumeShell(int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset, double iOuterOffset);
  ZOVISpecObject_var CreateShellSkin();
  ZOVISpecObject_var CreateCloseSurface(ZOVIPrtFactory_SO iElement, unsigned char iStampConfiguration);
  ZOVISpecObject_var CreateCloseSurface(ZOVIPrtFactory_SO iElement);
  ZOVISpecObject_var CreateCloseSurfaceSolid(ZOVIPrtFactory_SO iElement);
  ZOVISpecObject_var CreateInContextCloseSurface(ZOVIPrtFactory_SO iElement, int iContext);
  ZOVISpecObject_var CreateVolumeCloseSurface(ZOVIPrtFactory_SO iElement);
  ZOVISpecObject_var CreateThread();
  ZOVISpecObject_var CreateThread(ZOVIPrtFactory_SO iSupportFace, ZOVIPrtFactory_SO iLimitFace);
  ZOVISpecObject_var CreateThick(ZOVIPrtFactory_LIST iFaces, double iThickness);
  ZOVISpecObject_var CreateVolumeThick(ZOVIPrtFactory_LIST iFaces, double iThickness, ZOVIPrtFactory_SO iDestination);
  ZOVISpecObject_var CreateThickSkin();
  ZOVISpecObject_var CreateChamfer(ZOVIPrtFactory_LIST iElements, int iPropagation, int iChamferMode, double iFirstValue, double iSecondValue, int iOrientation, ZOVIPrtFactory_SO iDestination, int iContext);
  ZOVISpecObject_var CreateChamfer(int iContext);
  ZOVISpecObject_var CreateChamferRibbon();
  ZOVISpecObject_var CreateRectPatt(ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO i2, ZOVIPrtFactory_SO i3, ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO i5, ZOVIPrtFactory_SO i6, ZOVIPrtFactory_SO i7, ZOVIPrtFactory_SO i8, ZOVIPrtFactory_SO i9, ZOVIPrtFactory_SO i10, ZOVIPrtFactory_SO i11, ZOVIPrtFactory_SO i12, ZOVIPrtFactory_SO i13, ZOVIPrtFactory_SO i14, ZOVIPrtFactory_SO i15, ZOVIPrtFactory_SO i16, ZOVIPrtFactory_SO i17);
  ZOVISpecObject_var CreateRectPatt(ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO i2, ZOVIPrtFactory_SO i3, ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO i5, int i6, int i7, int i8, double i9, double i10, double i11, int i12, int i13, int i14, double i15, double i16, double i17);
  ZOVISpecObject_var CreateRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle, const ZOVListValZOVISpecObject_var& iFeatures);
  ZOVISpecObject_var CreateRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle);
  ZOVISpecObject_var CreateRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle, int iContext);
  ZOVISpecObject_var CreateSurfacicRectPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2, int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle);
  ZOVISpecObject_var CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, ZOVIPrtFactory_SO iNbr, ZOVIPrtFactory_SO iNba, ZOVIPrtFactory_SO iStepr, ZOVIPrtFactory_SO iStepa, ZOVIPrtFactory_SO iNr, ZOVIPrtFactory_SO iNa, ZOVIPrtFactory_SO iAngle, ZOVIPrtFactory_SO iUnused);
  ZOVISpecObject_var CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation);
  ZOVISpecObject_var CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown, ZOVIPrtFactory_LIST iFeatures);
  ZOVISpecObject_var CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown);
  ZOVISpecObject_var CreateCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown, int iContext);
  ZOVISpecObject_var CreateSurfacicCircPatt(ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr, int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation, bool iCompleteCrown);
  ZOVISpecObject_var CreateSite();
  ZOVISpecObject_var CreateGenerativeTool();
  ZOVISpecObject_var CreatePatternSpacing();
  ZOVISpecObject_var CreateRectPattSpacing();
  virtual ZOVISpecObject_var CreateUserPatt(ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep, const ZOVListValZOVISpecObject_var& iFeatures);
  virtual ZOVISpecObject_var CreateUserPatt(ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep);
  virtual ZOVISpecObject_var CreateSurfacicUserPatt(ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep);
  ZOVISpecObject_var CreateScaling(ZOVIPrtFactory_SO iReference, double iFactor);
  ZOVISpecObject_var CreateScalingTransformation(ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference, const ZOVIVogParm_var& iRatio);
  ZOVISpecObject_var CreateScaling2(ZOVIPrtFactory_SO iReference, double iFactor);
  ZOVISpecObject_var CreateRemoveFaceFeature(const ZOVListValZOVBaseUnknown_var* iFacesToKeep, const ZOVListValZOVBaseUnknown_var* iFacesToRemove, const ZOVBaseUnknown_var& iDestination, int iContext);
  ZOVISpecObject_var CreateRemoveFaceFeature(ZOVIPrtFactory_LIST iFacesToKeep, ZOVIPrtFactory_LIST iFacesToRemove);
  ZOVISpecObject_var CreateBlankFeature();
  ZOVISpecObject_var CreateBlankFeature2();
  ZOVISpecObject_var CreateRotate(ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iAxis, const ZOVIVogParm_var& iAngle);
  ZOVISpecObject_var CreateSymmetry(ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference);
  ZOVISpecObject_var CreateTranslate(ZOVIPrtFactory_SO iElement, const ZOVBaseUnknown_var& iDirection, const ZOVIVogParm_var& iLength);
  ZOVISpecObject_var CreateSharedElement();
  ZOVISpecObject_var CreateSolidCombine(ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSecondElement);
  ZOVISpecObject_var CreateAxisToAxis(ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstAxisSystem, ZOVIPrtFactory_SO iSecondAxisSystem);
  ZOVISpecObject_var CreateAffinity(ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference, ZOVIPrtFactory_SO iThirdReference, const ZOVIVogParm_var& iFirstRatio, const ZOVIVogParm_var& iSecondRatio, const ZOVIVogParm_var& iThirdRatio);
  ZOVISpecObject_var CreateLimitedFaceFeature(ZOVIPrtFactory_SO iFaceToLimit, ZOVIPrtFactory_SO iLimitingSupport, int iOrientation);
  ZOVISpecObject_var CreateSurfacicSewSurface(int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface, int iSplitType);
  ZOVIRevolLimit_var CreateRevolLimit(double iAngle, const ZOVUnicodeString& iParmName);
  ZOVISpecObject_var CreateOffsetSubElemSkin();
  ZOVISpecObject_var CreateLimitingElement();

  // Declares the new feature's knowledge type in the knowledge engine's type dictionary.
  static void DeclareKnowledgeType(const ZOVISpecObject_var& iFeature);

 private:
  ZOVIContainer_var Container();
  // A draft without inputs at the default angle, placed by the context.
  ZOVISpecObject_var CreateDefaultDraftInContext(int iContext);
};

#endif
