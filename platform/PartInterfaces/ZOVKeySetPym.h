/*
 * Turns one list of pairs, accessor suffix and attribute name, into the static getters of a class.
 * The list is a macro taking another macro X, so the class can expand it into declarations and
 * other code can expand the same pairs into something else without a second copy. A small second
 * list maps short spellings to accessors of the first; their getters are inline and only forward,
 * so both spellings answer the same key. The class holds no state of its own and the getters can
 * be called in any order.
 */
#ifndef ZOVKeySetPym_h
#define ZOVKeySetPym_h
// Attribute keys of the part library's features: GetKey<StartUp><Attribute> gives the key of the
// attribute that the start-up of "Pym.feat" (or a super-type of it) declares under that name. The
// start-up is the longest start-up name the accessor begins with; a last word of the start-up that
// is also the attribute's first is written once (SimpleLimit + "LimitType": SimpleLimitType).
// Keys are shared by name, live as long as the process and need no release; the access argument is
// accepted for any object and unused. Add an accessor by adding a line to the list and the
// attribute to the catalog; the registry test checks the two against each other.
#include "ZOVISpecAttrAccess.h"

// The string, not the suffix, says which attribute is meant: DraftLength stands for Length but
// DraftAngle for DraftAngle, so cutting off the prefix does not give the name. Case counts too, as
// in HoleCounterSunkTypeMode with Mode and HoleCounterDrilledTypemode with mode. An attribute name
// may recur (PrismDirection and HoleDirection both give Direction), but a suffix may occur once
// only, since a second one would declare the same member again. Lines but the last end in a
// backslash with nothing after it, and comments inside use the block form, because a line comment
// would swallow the entries that follow.
#define ZOV_KEYSET_PYM(X)                                                                     \
  /* pad, pocket (Prism) */                                                                   \
  X(PrismDirection, "Direction") X(PrismEndLimit, "EndLimit") X(PrismStartLimit, "StartLimit")\
  X(PrismSymRel, "SymRel") X(PrismProfile, "Profile") X(PrismSketch, "Sketch")                \
  X(PrismThickThin1, "ThickThin1") X(PrismThickThin2, "ThickThin2") X(PrismThin, "Thin")      \
  X(PrismNeutralFiber, "NeutralFiber") X(PrismMergeThin, "MergeThin")                          \
  /* multi-pad, multi-pocket */                                                               \
  X(MultiPrismDirection, "Direction") X(MultiPrismDomainList, "DomainList")                    \
  X(MultiPrismProfile, "Profile")                                                             \
  /* shaft, groove */                                                                         \
  X(RevolAxis, "Axis") X(RevolEndAngle, "EndAngle") X(RevolStartAngle, "StartAngle")           \
  X(RevolEndLimit, "EndLimit") X(RevolStartLimit, "StartLimit") X(RevolProfile, "Profile")     \
  X(RevolSketch, "Sketch") X(RevolThickThin1, "ThickThin1") X(RevolThickThin2, "ThickThin2")   \
  X(RevolThin, "Thin") X(RevolNeutralFiber, "NeutralFiber") X(RevolMergeThin, "MergeThin")     \
  /* rib, slot */                                                                             \
  X(SweepCenterCurve, "CenterCurve") X(SweepDirection, "Direction") X(SweepEndLimit, "EndLimit") \
  X(SweepStartLimit, "StartLimit") X(SweepProfile, "Profile") X(SweepSupport, "Support")        \
  X(SweepThickThin1, "ThickThin1") X(SweepThickThin2, "ThickThin2") X(SweepThin, "Thin")        \
  X(SweepNeutralFiber, "NeutralFiber") X(SweepMergeThin, "MergeThin")                           \
  X(SweepExtendedProfile, "ExtendedProfile") X(SweepExtendedCenterCurve, "ExtendedCenterCurve") \
  X(SweepSweepTolerance, "SweepTolerance") X(SweepTwistOffset, "TwistOffset")                   \
  X(SweepTwistReduction, "TwistReduction")                                                     \
  X(SweepMoveProfileToPath, "MoveProfileToPath") X(SweepAnchorDirReversed, "AnchorDirReversed") \
  X(SweepProfileNormalReversed, "ProfileNormalReversed")                                       \
  /* solid combine */                                                                         \
  X(SolidCombineFirstComponentProfile, "FirstComponentProfile")                                \
  X(SolidCombineFirstComponentDirection, "FirstComponentDirection")                            \
  X(SolidCombineSecondComponentProfile, "SecondComponentProfile")                              \
  X(SolidCombineSecondComponentDirection, "SecondComponentDirection")                          \
  X(SolidCombineFirstComponentInvDir, "FirstComponentInvDir")                                  \
  X(SolidCombineSecondComponentInvDir, "SecondComponentInvDir")                                \
  /* stiffener */                                                                             \
  X(StiffenerProfile, "Profile") X(StiffenerExtendedProfile, "ExtendedProfile")                 \
  X(StiffenerStiffenerMode, "StiffenerMode") X(StiffenerSym, "Sym")                             \
  X(StiffenerThicknessDirection, "ThicknessDirection") X(StiffenerDepthDirection, "DepthDirection") \
  X(StiffenerThicknessTop, "ThicknessTop") X(StiffenerThicknessValue, "ThicknessValue")         \
  /* limits */                                                                                \
  X(SimpleLimitType, "LimitType") X(SimpleLimitInit, "Init") X(LimitLength, "LimitLength")      \
  X(LimitingElementElement, "Element") X(LimitingElementOrientation, "Orientation")            \
  /* profile, direction, axis, extrusion domain, center curve, site, 2D wire */               \
  X(ProfileProfileList, "ProfileList") X(ProfileSupport, "Support")                            \
  X(DirectionDX, "DX") X(DirectionDY, "DY") X(DirectionDZ, "DZ")                               \
  X(Axis1Direction, "Direction") X(Axis1OX, "OX") X(Axis1OY, "OY") X(Axis1OZ, "OZ")            \
  X(Axis1Rev, "Rev")                                                                          \
  X(ExtrusionDomainEndLimit, "EndLimit") X(ExtrusionDomainStartLimit, "StartLimit")            \
  X(ExtrusionDomainProfile, "Profile") X(ExtrusionDomainResult, "Result")                      \
  X(CenterCurveItem, "Item") X(SitePosi, "SitePosi") X(SitePosj, "SitePosj")                           \
  /* mirror, patterns */                                                                      \
  X(MirrorSymPlane, "SymPlane") X(MirrorListSpec, "ListSpec") X(MirrorDesignIntent, "DesignIntent") \
  X(PatternGenerTool, "GenerTool")                                                             \
  X(PatternItem, "Item") X(PatternListSpec, "ListSpec") X(PatternSite, "Site") X(PatternShape, "Shape") \
  X(PatternDesignIntent, "DesignIntent") X(PatternContext, "Context")                          \
  X(RectPatternItem, "Item") X(RectPatternListSpec, "ListSpec") X(RectPatternSite, "Site")     \
  X(RectPatternShape, "Shape") X(RectPatternDesignIntent, "DesignIntent")                      \
  X(RectPatternLine1, "Line1") X(RectPatternLine2, "Line2") X(RectPatternSens1, "Sens1")       \
  X(RectPatternSens2, "Sens2") X(RectPatternNb1, "Nb1") X(RectPatternNb2, "Nb2")               \
  X(RectPatternStep1, "Step1") X(RectPatternStep2, "Step2") X(RectPatternLength1, "Length1")   \
  X(RectPatternLength2, "Length2") X(RectPatternNu, "Nu") X(RectPatternNv, "Nv")               \
  X(RectPatterni, "i") X(RectPatternj, "j") X(RectPatternAngleXY, "AngleXY")                   \
  X(RectPatternStaggerStep, "StaggerStep") X(RectPatternStaggerPatt, "StaggerPatt")            \
  X(RectPatternStaggerChoice, "StaggerChoice") X(RectPatternSimpleGeom, "SimpleGeom")          \
  X(RectPatternCombo1, "Combo1") X(RectPatternCombo2, "Combo2")                                \
  X(RectPatternInstanceSpacingList1, "InstanceSpacingList1")                                   \
  X(RectPatternInstanceSpacingList2, "InstanceSpacingList2")                                   \
  X(RectPatternStaggerHalf, "StaggerHalf") X(RectPatternIdenticalNbInst, "IdenticalNbInst")    \
  X(PatternSpacingInstanceSpacing, "InstanceSpacing") X(PatternSpacingInstanceNumber, "InstanceNumber") \
  X(CircPatternItem, "Item") X(CircPatternListSpec, "ListSpec") X(CircPatternSite, "Site")     \
  X(CircPatternShape, "Shape") X(CircPatternDesignIntent, "DesignIntent")                      \
  X(CircPatternDirection, "Direction") X(CircPatternOriginPoint, "OriginPoint")                \
  X(CircPatternAxialSens, "AxialSens") X(CircPatternRadialNumber, "RadialNumber")              \
  X(CircPatternAngularNumber, "AngularNumber") X(CircPatternRadialStep, "RadialStep")          \
  X(CircPatternAngularStep, "AngularStep") X(CircPatternRadialPosition, "RadialPosition")      \
  X(CircPatternAngularPosition, "AngularPosition") X(CircPatterni, "i") X(CircPatternj, "j")     \
  X(CircPatternAngleXY, "AngleXY")                                                             \
  X(CircPatternRadialLength, "RadialLength") X(CircPatternAngularLength, "AngularLength")      \
  X(CircPatternInstanceRotation, "InstanceRotation") X(CircPatternSimpleGeom, "SimpleGeom")    \
  X(CircPatternCompleteCrown, "CompleteCrown") X(CircPatternCombo1, "Combo1")                  \
  X(CircPatternCombo2, "Combo2")                                                               \
  X(CircPatternInstanceAngularSpacingList, "InstanceAngularSpacingList")                       \
  X(CircPatternStaggerStep, "StaggerStep") X(CircPatternStaggerChoice, "StaggerChoice")       \
  X(CircPatternStaggerPatt, "StaggerPatt") X(CircPatternStaggerHalf, "StaggerHalf")          \
  X(UserPatternItem, "Item") X(UserPatternListSpecItem, "ListSpecItem")                      \
  X(UserPatternListSpec, "ListSpec") X(UserPatternSite, "Site") X(UserPatternShape, "Shape")   \
  X(UserPatternDesignIntent, "DesignIntent") X(UserPatternAnchorPoint, "AnchorPoint")          \
  X(UserPatternNbCopy, "NbCopy") X(UserPatternStepElt, "StepElt")                              \
  X(UserPatternVertexList, "VertexList") X(UserPatternInstanceNumberList, "InstanceNumberList") \
  X(Skt2DWireMode, "WireMode") X(Skt2DWirePts, "WirePts")                                      \
  /* hole */                                                                                  \
  X(HoleDirection, "Direction") X(HoleEndLimit, "EndLimit") X(HoleStartLimit, "StartLimit")    \
  X(HoleProfile, "Profile") X(HoleSketch, "Sketch") X(HoleSupport, "Support")                  \
  X(HoleRefPlane, "RefPlane") X(HoleRev, "Rev") X(HoleContext, "Context")                      \
  X(HoleType, "HoleType") X(HoleTypeObject, "TypeObject") X(HoleBottomType, "BottomType")      \
  X(HoleAnchorType, "AnchorType") X(HoleDiameter, "Diameter") X(HoleNewDiameter, "NewDiameter") \
  X(HoleLimitLength, "LimitLength") X(HoleLimitBottomAngle, "BottomAngle")                      \
  X(HoleThreadType, "ThreadType") X(HoleThreadDepth, "ThreadDepth")                            \
  X(HoleNewThreadDepth, "NewThreadDepth") X(HoleDiameterThread, "DiameterThread")               \
  X(HoleNewDiameterThread, "NewDiameterThread") X(HolePas, "Pas") X(HoleNewPas, "NewPas")       \
  X(HoleSensThread, "SensThread") X(HoleStandardTable, "StandardTable")                         \
  X(HoleThreadDescription, "ThreadDescription") X(HoleNewThreadDescription, "NewThreadDescription") \
  X(HoleGeometricStandard, "GeometricStandard") X(HoleGeometricDescription, "GeometricDescription") \
  X(HoleVisuThreadUUID, "VisuThreadUUID") X(HoleThdBottomType, "ThdBottomType") \
  X(HoleThdBottomLimit, "ThdBottomLimit")                                                       \
  X(HoleTaperedTypeAngle, "Angle") X(HoleTaperedTypeNewAngle, "NewAngle")                       \
  X(HoleCounterBoredTypeDiameter, "Diameter") X(HoleCounterBoredTypeNewDiameter, "NewDiameter") \
  X(HoleCounterBoredTypeDepth, "Depth") X(HoleCounterBoredTypeNewDepth, "NewDepth")             \
  X(HoleCounterSunkTypeAngle, "Angle") X(HoleCounterSunkTypeNewAngle, "NewAngle")               \
  X(HoleCounterSunkTypeDepth, "Depth") X(HoleCounterSunkTypeNewDepth, "NewDepth")               \
  X(HoleCounterSunkTypeDiameter, "Diameter") X(HoleCounterSunkTypeNewDiameter, "NewDiameter")   \
  X(HoleCounterSunkTypeMode, "Mode")                                                            \
  X(HoleCounterDrilledTypeDiameter, "Diameter") X(HoleCounterDrilledTypeNewDiameter, "NewDiameter") \
  X(HoleCounterDrilledTypeAngle, "Angle") X(HoleCounterDrilledTypeNewAngle, "NewAngle")         \
  X(HoleCounterDrilledTypeDepth, "Depth") X(HoleCounterDrilledTypeNewDepth, "NewDepth")         \
  X(HoleCounterDrilledTypeCounterSunkDiameter, "CounterSunkDiameter")                           \
  X(HoleCounterDrilledTypeNewCounterSunkDiameter, "NewCounterSunkDiameter")                     \
  X(HoleCounterDrilledTypemode, "mode") \
  /* fillet basics */                                                                         \
  X(EdgeFilletRibbonList, "RibbonList") X(EdgeFilletBlendVertexList, "BlendVertexList")        \
  X(EdgeFilletConicMode, "ConicMode") X(EdgeFilletConicRatio, "ConicRatio")                    \
  X(EdgeFilletBitangencyType, "BitangencyType") X(EdgeFilletTrimRibbonMode, "TrimRibbonMode")  \
  X(EdgeFilletFilletRadiiSet, "FilletRadiiSet") X(EdgeFilletSharpEdgeRemoval, "SharpEdgeRemoval") \
  X(EdgeFilletChordalMode, "ChordalMode") X(EdgeFilletCliffEdgeMode, "CliffEdgeMode")          \
  X(EdgeFilletBrepIntersection, "BrepIntersection") X(EdgeFilletVarFilletValidation, "VarFilletValidation") \
  X(EdgeFilletFeatureKeep, "FeatureKeep")                                                       \
  X(EdgeRibbonObjectList, "ObjectList") X(EdgeRibbonPropagation, "Propagation")                \
  X(EdgeRibbonKeepEdgeList, "KeepEdgeList") X(EdgeRibbonMode, "RibbonMode")                    \
  X(EdgeRibbonFilletType, "FilletType") X(EdgeRibbonRibbonSpine, "RibbonSpine")                \
  X(CstEdgeRibbonRadius, "Radius") X(VarEdgeRibbonFilletRadiusList, "FilletRadiusList")        \
  X(VarEdgeRibbonVariation, "Variation") X(FilletRadiusRadius, "Radius")                       \
  X(FilletRadiusVertex, "Vertex") X(FilletCstCstInputEdge, "CstInputEdge")                     \
  X(FilletCstCstInputElement, "CstInputElement") X(FilletCstCstOutputPoint, "CstOutputPoint")  \
  X(FilletCstCstRadius, "CstRadius") X(FilletLimitingList, "LimitingList")                     \
  X(FilletOrientationList, "OrientationList") X(FilletTrimSupportMode, "TrimSupportMode")      \
  X(FilletBoundariesRelimitationMode, "BoundariesRelimitationMode")                            \
  X(FilletFilletLimitingElementList, "FilletLimitingElementList")                              \
  X(FilletFilletWorkShop, "FilletWorkShop") X(SetBackFilletCst, "FilletCst")                   \
  X(SetBackSetBackOrientation, "SetBackOrientation") X(SetBackSetBackValue, "SetBackValue")    \
  X(BlendVertexSetBackList, "SetBackList")                                                     \
  /* face-face and tritangent fillets */                                                        \
  X(FaceFilletFace1, "Face1") X(FaceFilletFace2, "Face2") X(FaceFilletRadius, "Radius")         \
  X(FaceFilletHoldCurve, "HoldCurve") X(FaceFilletSpine, "Spine")                              \
  X(FaceFilletKeepEdgeList, "KeepEdgeList") X(FaceFilletConicMode, "ConicMode")                \
  X(FaceFilletConicRatio, "ConicRatio") X(FaceFilletNearPoint, "NearPoint")                    \
  X(TritangentFilletFace1, "Face1") X(TritangentFilletFace2, "Face2")                          \
  X(TritangentFilletRemoveFace, "RemoveFace")                                                  \
  /* automatic fillet */                                                                        \
  X(AutoFilletFacesToFillet, "FacesToFillet") X(AutoFilletFuncSurface, "FuncSurface")          \
  X(AutoFilletSlivers, "Slivers") X(AutoFilletPartElement, "PartElement")                      \
  X(AutoFilletSupportSurface, "SupportSurface") X(AutoFilletAutoFilletRadius, "AutoFilletRadius") \
  X(AutoFilletFilletRadius, "FilletRadius") X(AutoFilletRoundRadius, "RoundRadius")            \
  X(AutoFilletRoundRadiusActivation, "RoundRadiusActivation")                                  \
  X(AutoFilletCurvatureRadius, "CurvatureRadius")                                              \
  X(AutoFilletCurvatureThresholdPercent, "CurvatureThresholdPercent")                          \
  X(AutoFilletCurvatureWarningActivation, "CurvatureWarningActivation")                        \
  X(AutoFilletFilletRelation, "FilletRelation") X(AutoFilletAutoFilletWorkshop, "AutoFilletWorkshop") \
  X(AutoFilletMaterialSide, "MaterialSide")                                                    \
  /* chamfer */                                                                                \
  X(ChamferChamferRibbonList, "ChamferRibbonList") X(ChamferChamferContext, "ChamferContext")  \
  X(ChamferChamferSupport, "ChamferSupport") X(ChamferTrimSupportMode, "TrimSupportMode")      \
  X(ChamferExtremities, "Extremities") X(ChamferHoldCurve, "HoldCurve")                        \
  X(ChamferCornerCapMode, "CornerCapMode") X(ChamferCornerVertexList, "CornerVertexList")      \
  X(ChamferRibbonObjectList, "ObjectList") X(ChamferRibbonPropagation, "Propagation")          \
  X(ChamferRibbonReferenceFace, "ReferenceFace") X(ChamferRibbonMode, "Mode")                  \
  X(ChamferRibbonLength1, "Length1") X(ChamferRibbonLength2, "Length2")                        \
  X(ChamferRibbonAngle, "Angle") X(ChamferRibbonChordalLength, "ChordalLength")                \
  X(ChamferRibbonHeight, "Height") X(ChamferRibbonSymmetricExtent, "SymmetricExtent")          \
  X(CornerVertexCornerSetbackList, "CornerSetbackList")                                        \
  X(CornerSetbackCstInputEdge, "CstInputEdge") X(CornerSetbackSetBackValue, "SetBackValue")    \
  /* automatic draft */                                                                        \
  X(AutoDraftFSurf, "FSurf") X(AutoDraftMAng, "MAng") X(AutoDraftMPull, "MPull")               \
  X(AutoDraftMode, "Mode") X(AutoDraftPElem, "PElem") X(AutoDraftPOrnt, "POrnt")               \
  /* draft */                                                                                  \
  X(DraftElementList, "ElementList") \
  X(DraftReferenceElement, "ReferenceElement") \
  X(DraftPullingDirectionElement, "PullingDirectionElement") \
  X(DraftPullingDirectionElement2, "PullingDirectionElement2") \
  X(DraftPullingDirection, "PullingDirection") \
  X(DraftAngle, "DraftAngle") \
  X(DraftAngle2, "DraftAngle2") \
  X(DraftLength, "Length") \
  X(DraftForm, "DraftForm") \
  X(DraftForm2, "DraftForm2") \
  X(DraftMode, "DraftMode") \
  X(DraftContext, "DraftContext") \
  X(DraftDirectionReversal, "DirectionReversal") \
  X(DraftCreationState, "CreationState") \
  X(DraftFirstOption, "FirstOption") \
  X(DraftSecondOption, "SecondOption") \
  X(DraftThirdOption, "ThirdOption") \
  X(DraftFourthOption, "FourthOption") \
  X(DraftFifthOption, "FifthOption") \
  X(DraftIndexedOption, "IndexedOption") \
  X(DraftSecondElementList, "SecondElementList") \
  X(DraftSecondElement, "SecondElement") \
  X(DraftThirdElement, "ThirdElement") \
  X(DraftUpgradeSide1, "UpgradeSide1") \
  X(DraftUpgradeSide2, "UpgradeSide2") \
  X(DraftDomain, "Domain") \
  X(DraftPullingDirectionVectorDirection, "Direction") \
  X(DraftPullingDirectionVectorElement, "Element") \
  /* align */                                                                                 \
  X(AlignSplitPlane, "SplitPlane") X(AlignSplitType, "SplitType") X(AlignContext, "AlignContext") \
  X(AlignSewingRemoveFace, "SewingRemoveFace")                                                \
  /* sew surface */                                                                           \
  X(SewSurfaceSplitPlane, "SplitPlane") X(SewSurfaceSplitType, "SplitType")                    \
  X(SewSurfaceSewingIntersectMode, "SewingIntersectMode")                                      \
  X(SewSurfaceSewingSimplifyMode, "SewingSimplifyMode")                                        \
  X(SewSurfaceSewingRemoveFace, "SewingRemoveFace") X(SewSurfaceSewingContext, "SewingContext") \
  X(SewSurfaceSupport, "Support") X(SewSurfaceDeviation, "Deviation")                          \
  X(SewSurfaceDeviationMode, "DeviationMode")                                                  \
  /* boolean operations between bodies, trim */                                              \
  X(BooleanOperationFirstOperand, "FirstOperand") X(BooleanOperationSecondOperand, "SecondOperand") \
  X(BooleanOperationToolList, "ToolList") X(BooleanOperationSimplificationMode, "SimplificationMode") \
  X(BooleanOperationContext, "Context") X(BooleanOperationCreateContext, "CreateContext")        \
  X(BooleanOperationColorMode, "ColorMode")                                                    \
  X(TrimRemoveFacesList, "RemoveFacesList") X(TrimKeepFacesList, "KeepFacesList")              \
  X(TrimRemoveByAdjacentFacesList, "RemoveByAdjacentFacesList")                                \
  X(TrimAdjacentForRemoveFacesList, "AdjacentForRemoveFacesList")                              \
  X(TrimKeepByAdjacentFacesList, "KeepByAdjacentFacesList")                                    \
  X(TrimAdjacentForKeepFacesList, "AdjacentForKeepFacesList")                                  \
  /* close surface */                                                                         \
  X(CloseSurfaceCloseElement, "CloseElement") X(CloseSurfaceCloseTolerance, "CloseTolerance")  \
  X(CloseSurfaceCloseContext, "CloseContext")                                                 \
  /* shell */                                                                                 \
  X(ShellIntOffset, "IntOffset") X(ShellExtOffset, "ExtOffset") X(ShellFaceList, "FaceList")   \
  X(ShellShellSkin, "ShellSkin") X(ShellNonOffsetIn, "NonOffsetIn")                            \
  X(ShellNonOffsetOut, "NonOffsetOut") X(ShellSmoothing, "Smoothing")                          \
  X(ShellMaxDeviation, "MaxDeviation") X(ShellConstantThickness, "ConstantThickness")          \
  X(ShellLocalRegularization, "LocalRegularization") X(ShellTanProp, "TanProp")                \
  X(ShellOtherFaceTanProp, "OtherFaceTanProp") X(ShellShellContext, "ShellContext")            \
  X(ShellSkinInitFace, "InitFace") X(ShellSkinIntOffset, "IntOffset")                          \
  X(ShellSkinExtOffset, "ExtOffset")                                                          \
  /* remove face, limited face */                                                             \
  X(RemoveFaceRemoveFacesList, "RemoveFacesList") X(RemoveFaceKeepFacesList, "KeepFacesList")  \
  X(RemoveFaceFaceToLimitList, "FaceToLimitList") X(RemoveFaceContext, "RemoveFaceContext")   \
  X(RemoveFaceSupport, "Support") X(RemoveFaceBestResult, "BestResult")                       \
  X(LimitedFaceFaceToLimit, "FaceToLimit") X(LimitedFaceLimitingSupport, "LimitingSupport")   \
  X(LimitedFaceOrientation, "Orientation")                                                    \
  /* defeaturing */                                                                           \
  X(DefeaturingFilters, "DefeaturingFilters") X(DefeaturingContext, "DefeaturingContext")     \
  X(DefeaturingIndustryType, "IndustryType")                                                  \
  X(DefeaturingDraftFilterPullingDirection, "PullingDirection")                               \
  X(DefeaturingDraftFilterPullingDirToleranceAng, "PullingDirToleranceAng")                   \
  X(DefeaturingDraftFilterMaxWallThickness, "MaxWallThickness")                               \
  X(DefeaturingDraftFilterMaxWallThicknessSet, "MaxWallThicknessSet")  \
  /* thickness */                                                                             \
  X(ThicknessThickness, "Thickness") X(ThicknessFaceList, "FaceList")                          \
  X(ThicknessThickSkin, "ThickSkin") X(ThicknessNonOffset, "NonOffset")                        \
  X(ThicknessSmoothing, "Smoothing") X(ThicknessMaxDeviation, "MaxDeviation")                  \
  X(ThicknessLocalRegularization, "LocalRegularization") X(ThicknessTanProp, "TanProp")        \
  X(ThicknessAssembleResult, "AssembleResult") X(ThicknessThickContext, "ThickContext")        \
  X(ThickSkinInitFace, "InitFace") X(ThickSkinOffset, "Offset")                               \
  /* thick surface */                                                                         \
  X(ThickSurfaceSurface, "Surface") X(ThickSurfaceTopOffset, "TopOffset")                      \
  X(ThickSurfaceBotOffset, "BotOffset") X(ThickSurfaceIsensOffset, "IsensOffset")              \
  X(ThickSurfaceSmoothing, "Smoothing") X(ThickSurfaceMaxDeviation, "MaxDeviation")            \
  X(ThickSurfaceConstantThickness, "ConstantThickness")                                        \
  X(ThickSurfaceLocalRegularization, "LocalRegularization")                                    \
  X(ThickSurfaceTangencyContinuityMode, "TangencyContinuityMode")                              \
  X(ThickSurfaceOffsetContext, "OffsetContext")                                               \
  X(ThickSurfaceThickSurfaceSubElemSkin, "ThickSurfaceSubElemSkin")                          \
  X(ThickSurfaceSubElemSkinInitFace, "InitFace") X(ThickSurfaceSubElemSkinTopOffset, "TopOffset") \
  X(ThickSurfaceSubElemSkinBotOffset, "BotOffset") X(ThickSurfaceSubElemSkinTanProp, "TanProp") \
  /* split */                                                                                 \
  X(SplitSplitPlane, "SplitPlane") X(SplitSplitType, "SplitType")                              \
  X(SplitSplitExtrapolation, "SplitExtrapolation") X(SplitSplitWSType, "SplitWSType")          \
  X(SplitSplitVolume, "SplitVolume") X(SplitVolumeList, "VolumeList")                         \
  X(SplitExtrapolationLimit, "ExtrapolationLimit")                                             \
  /* scaling */                                                                               \
  X(ScalingRefSupport, "RefSupport") X(ScalingFactor, "Factor")  \
  X(ThreadFaceSupport, "FaceSupport") X(ThreadFaceLimit, "FaceLimit") X(ThreadThdBottomType, "ThdBottomType")   \
  X(ThreadThdBottomLimit, "ThdBottomLimit") X(ThreadDiameter, "Diameter") X(ThreadDepth, "Depth") \
  X(ThreadPitch, "Pitch") X(ThreadSensThread, "SensThread") X(ThreadDirectionThread, "DirectionThread")                     \
  X(ThreadTypeThread, "TypeThread") X(ThreadStandardType, "StandardType")                                   \
  X(ThreadThreadDescription, "ThreadDescription") X(ThreadSupportDiameter, "SupportDiameter")   \
  X(ThreadSupportDepth, "SupportDepth") X(ThreadInternalDiameter, "InternalDiameter")           \
  X(ThreadVisuThreadUUID, "VisuThreadUUID") X(ThreadThreadExplicitPolarity, "ThreadExplicitPolarity")   \
  X(ThreadContext, "Context") X(ThreadRotationSide, "RotationSide") X(ThreadStandardTable, "StandardTable")                                                                  \
  X(PatternOldPosi, "OldPosi") X(PatternOldPosj, "OldPosj")

// Accessors under a short spelling of their attribute's name: each answers the key of the accessor
// of the list above that it names (GetKeyPatternCtxt is GetKeyPatternContext).
#define ZOV_KEYSET_PYM_SHORT_SPELLINGS(X) X(PatternCtxt, PatternContext) X(ChamferRibbonList, ChamferChamferRibbonList)

// Has only static members, so callers write ZOVKeySetPym::GetKeyPrismProfile() and need no
// instance. The getters from the main list are declared here without a body, so a new entry also
// needs a definition or its callers fail to link; the short spellings carry their body inline and
// need nothing more. Renaming or removing an entry breaks the code that calls its getter, and also
// a short spelling that forwards to it. A short spelling must differ from the suffixes in the main
// list, otherwise the class would declare the same function twice.
class ZOV_EXPORT ZOVKeySetPym {
 public:
// Builds the function name by pasting acc behind GetKey: the entry X(PrismSymRel, "SymRel")
// becomes static ZOVISpecAttrKey* GetKeyPrismSymRel(ZOVISpecAttrAccess* iAccess = nullptr). The
// attribute name is dropped at this point, so a wrong string in the list still compiles here and
// shows up only where the name is used. The parameter stays in the macro because X is handed two
// arguments by each entry. The closing semicolon has to be part of the macro, since the entries of
// the list are separated by nothing but blanks.
#define ZOV_KEYSET_ACCESSOR(acc, name) static ZOVISpecAttrKey* GetKey##acc(ZOVISpecAttrAccess* iAccess = nullptr);
  // The helper is passed by name without parentheses, so it is not expanded until the list applies
  // it to its entries. The whole list then lands on this one line, and a compiler error about a
  // single entry may be reported here and not at the entry. The short getters further down call
  // the ones declared here: GetKeyChamferRibbonList(a) returns GetKeyChamferChamferRibbonList(a),
  // the key of the chamfer's list of ribbons, which is not the ObjectList that
  // GetKeyChamferRibbonObjectList stands for. A target missing from the main list is therefore a
  // compile error. Undefining the helpers afterwards keeps their names free for other key set
  // headers.
  ZOV_KEYSET_PYM(ZOV_KEYSET_ACCESSOR)
#undef ZOV_KEYSET_ACCESSOR
#define ZOV_KEYSET_SHORT_ACCESSOR(acc, full) \
  static ZOVISpecAttrKey* GetKey##acc(ZOVISpecAttrAccess* iAccess = nullptr) { return GetKey##full(iAccess); }
  ZOV_KEYSET_PYM_SHORT_SPELLINGS(ZOV_KEYSET_SHORT_ACCESSOR)
#undef ZOV_KEYSET_SHORT_ACCESSOR
};

#endif
