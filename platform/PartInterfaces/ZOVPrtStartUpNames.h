#ifndef ZOVPrtStartUpNames_h
#define ZOVPrtStartUpNames_h
// Name constants of the part library: start-up types ("Pad"), attribute and parameter names
// ("ThickThin1"), aliases and value names. Each constant strX holds the text "X".
#include "ZOVTypes.h"

#define ZOV_PRT_NAMES(X) \
X(Align) X(AnchorType) X(Angle) X(AutoDraft) X(AutoFillet) X(AutoFilletRadius) X(Axis1) X(BestResult) \
X(BlendVertex) X(BlendVertexList) X(Blind) X(BotOffset) X(BottomAngle) X(BottomType) X(BoundariesRelimitationMode) X(CDSDiameter) \
X(CenterCrv) X(Chamfer) X(ChamferRibbon) X(ChordalLength) X(CloseSurface) X(ConicMode) X(ConicParameter) X(ConstantThickness) \
X(CornerSetback) X(CornerVertex) X(CreationRelease) X(CstEdgeRibbon) X(CstRadius) X(CurvatureRadius) X(CurvatureWarningActivation) X(Defeaturing) \
X(DefeaturingBaseFilter) X(DefeaturingBaseFilterWithAngleRange) X(DefeaturingBaseFilterWithLengthRange) X(DefeaturingFilterMaxValue) X(DefeaturingFilterMaxValueSet) X(DefeaturingFilterMinValue) X(DefeaturingFilterMinValueSet) X(DefeaturingFilters) \
X(Depth) X(Diameter) X(DiameterThread) X(Dimension) X(Direction) X(Draft) X(DraftAngle) X(DraftAngle2) \
X(DraftForm) X(DraftPullingDirectionVector) X(EdgeFillet) X(EdgeMinimalPropagation) X(EdgeRibbon) X(EdgeTangencyPropagation) X(EdgeWirePropagation) X(Element) \
X(EndLimit) X(ExtOffset) X(ExtrusionDomain) X(FaceFillet) X(Factor) X(Fillet) X(FilletCst) X(FilletLimitingElementList) \
X(FilletRadius) X(FilletRadiusList) X(FirstAngle) X(FirstLimit) X(GeometricDescription) X(GeometricStandard) X(Groove) X(Height) \
X(Hole) X(HoleCBType) X(HoleCDType) X(HoleCSType) X(HoleLimit) X(HoleLimitType) X(HoleSimpleType) X(HoleTaperedType) \
X(Hole_AnchorType) X(Hole_BottomAngle) X(Hole_BottomType) X(Hole_CBDepth) X(Hole_CBDiameter) X(Hole_CDMode) X(Hole_CDSDiameter) X(Hole_CSAngle) \
X(Hole_CSMode) X(Hole_Depth) X(Hole_Diameter) X(Hole_DiameterThread) X(Hole_GeomDescription) X(Hole_GeomStandard) X(Hole_LimitType) X(Hole_ListDTable) \
X(Hole_ListStdGeom) X(Hole_Pas) X(Hole_SensThread) X(Hole_StandardTable) X(Hole_THDepth) X(Hole_THDescription) X(Hole_ThreadType) X(Hole_Type) \
X(IndustryType) X(Init) X(IntOffset) X(InternalDiameter) X(Length) X(Length1) X(Length2) X(Limit) \
X(LimitedFaceFeature) X(LimitingElement) X(MainAngle) X(MaxDeviation) X(MergeThin) X(Mode) X(ModeAutoDraft) X(MultiPad) \
X(MultiPocket) X(NeutralFiber) X(NewAngle) X(NewCDSDiameter) X(NewDepth) X(NewDiameter) X(NewDiameterThread) X(NewPas) \
X(NewTHDepth) X(None) X(Offset) X(OffsetFromSurface) X(OffsetSubElemSkin) X(Outer) X(Pad) X(Pas) \
X(Pitch) X(Pocket) X(Prism) X(PrismLimitType) X(Profile) X(Propagation) X(PullingDirection) X(Radius) \
X(RefSupport) X(RemoveFaceFeature) X(Revol) X(RevolLimitType) X(Rib) X(RibbonList) X(RibbonSpine) X(RotationSide) \
X(RoundRadius) X(RoundRadiusActivation) X(Scaling) X(SecondAngle) X(SecondLimit) X(SensThread) X(SetBack) X(SetBackList) \
X(SetBackValue) X(SewSurface) X(Sewing) X(Shaft) X(Shape) X(SharpEdgeRemoval) X(Shell) X(ShellSkin) \
X(Side) X(SimpleLimit) X(Site) X(Skt2DWire) X(Slot) X(Smoothing) X(SolidCombine) X(Split) \
X(SplitPlane) X(StaggerAngle) X(StaggerStep) X(StandardTable) X(StandardType) X(StartLimit) X(Stiffener) X(StiffenerMode) \
X(SupportDepth) X(SupportDiameter) X(Sweep) X(SweepLimitType) X(SymRel) X(THDepth) X(Thick) X(ThickOffset) \
X(ThickParm) X(ThickSkin) X(ThickSurface) X(ThickThin1) X(ThickThin2) X(ThickValue) X(ThicknessTop) X(Thin) \
X(Thread) X(ThreadAna) X(ThreadAnaPseudoBody) X(ThreadAnaSurface) X(ThreadDescription) X(ThreadExplicitPolarity) X(ThreadType) X(Thread_Standardtable) \
X(Thread_THDescription) X(Thread_Thdepth) X(Thread_Thdiameter) X(Thread_Thpas) X(Thread_Thsens) X(TopOffset) X(TransitionalCornerMode) X(TrimSupportMode) \
X(TritangentFillet) X(TwistOffset) X(Type) X(TypeObject) X(UpToNext) X(VarEdgeRibbon) 

#define ZOV_DECLARE_PRT_NAME(n) extern ZOV_EXPORT const char str##n[];
ZOV_PRT_NAMES(ZOV_DECLARE_PRT_NAME)
#undef ZOV_DECLARE_PRT_NAME

// Catalogs of the part library.
#define ZOVPrtCatalog "Pym.feat"
#define ZOVPrtDraftCatalog "ZOVLudDraft.feat"
#define ZOVPrtFilletTrackCatalog "PRTFilletTrack.feat"
// Message catalog of the part library's errors and warnings.
#define ZOVPrtErrorCatalog "ZOVPrtErrorMsg"

#endif
