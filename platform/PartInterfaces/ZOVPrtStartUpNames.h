/*
 * Turns each entry of three lists into a text constant: ZOV_PRT_NAMES hands every entry to the
 * generator macro it is given. Here the generator declares the arrays, and ZOVPrtStartUpNames.cpp
 * runs the same lists through another one that defines them, so an entry added to a list gets
 * both. Two thread depth constants, the hole-type aliases and the catalog macros stand outside the
 * lists and are written out by hand.
 */
#ifndef ZOVPrtStartUpNames_h
#define ZOVPrtStartUpNames_h
// Name constants of the part library: start-up types ("Pad"), attribute and parameter names
// ("ThickThin1"), aliases and value names. Each constant strX holds the text "X".
// ZOV_PRT_STARTUP_NAMES lists the start-up types of "Pym.feat" the library names,
// ZOV_PRT_DRAFT_STARTUP_NAMES those of "ZOVLudDraft.feat", ZOV_PRT_OTHER_NAMES the other names; the
// registry test checks the lists against the catalogs.
#include "ZOVTypes.h"

// An entry's spelling is the data: X(Pad) yields strPad with the text "Pad", so renaming an entry
// changes the text as well as the identifier, and case counts. Each row but the last needs its
// closing backslash. A // comment inside the list would swallow the rows after it, because lines
// are joined before comments are removed.
#define ZOV_PRT_STARTUP_NAMES(X) \
X(Align) X(AutoDraft) X(AutoFillet) X(Axis1) X(BlendVertex) X(CenterCrv) X(Chamfer) X(ChamferRibbon) \
X(CircPattern) X(CloseSurface) X(CornerSetback) X(CornerVertex) X(CstEdgeRibbon) X(Defeaturing) \
X(DefeaturingBaseFilter) X(DefeaturingBaseFilterWithAngleRange) \
X(DefeaturingBaseFilterWithLengthRange) X(DefeaturingChamferFilter) X(DefeaturingDraftFilter) \
X(DefeaturingFilletFilter) X(DefeaturingHoleFilter) X(DefeaturingLogoFilter) X(Direction) X(Draft) \
X(DraftPullingDirectionVector) \
X(EdgeFillet) X(EdgeRibbon) \
X(EdgeWirePropagation) X(ExtrusionDomain) X(FaceFillet) X(Fillet) X(FilletCst) X(FilletRadius) \
X(GenerativeTool) X(Groove) X(Hole) X(HoleCounterBoredType) X(HoleCounterDrilledType) \
X(HoleCounterSunkType) X(HoleLimit) X(HoleLimitType) X(HoleTaperedType) X(Limit) X(LimitedFace) X(LimitingElement) \
X(Mirror) X(MultiPad) X(MultiPocket) X(Pad) X(PatternSpacing) X(Pocket) X(Prism) X(PrismLimitType) X(Profile) \
X(RectPattern) X(RemoveFace) X(Revol) X(RevolLimitType) X(Rib) X(Scaling) X(SetBack) X(SewSurface) X(Shaft) \
X(Shell) X(ShellSkin) X(SimpleLimit) X(Site) X(Skt2DWire) X(Slot) X(SolidCombine) X(Split) \
X(Stiffener) X(Sweep) X(SweepLimitType) X(ThickSkin) X(ThickSurface) X(ThickSurfaceSubElemSkin) X(Thickness) X(Thread) \
X(ThreadAna) X(ThreadAnaPseudoBody) X(ThreadAnaSurface) X(TritangentFillet) X(UserPattern) X(VarEdgeRibbon)
// Start-ups of the draft catalog "ZOVLudDraft.feat".
#define ZOV_PRT_DRAFT_STARTUP_NAMES(X) \
X(LudDraftParam) X(LudDraftResultingCurve) X(LudDraftSubDomain)

// A name may stand in one list only, and once: a repeated extern declaration compiles, but a
// second definition in ZOVPrtStartUpNames.cpp does not. Thickness is already a start-up type
// above, so code that needs that text uses strThickness.
#define ZOV_PRT_OTHER_NAMES(X) \
X(AnchorType) X(Angle) X(AutoFilletRadius) X(BestResult) \
X(BlendVertexList) X(Blind) X(BotOffset) X(BottomAngle) X(BottomType) X(BoundariesRelimitationMode) \
X(CDSDiameter) X(ChordalLength) X(ConicMode) X(ConicParameter) X(ConstantThickness) \
 X(CreationRelease) X(CstRadius) X(CurvatureRadius) \
X(CurvatureWarningActivation) \
 X(DefeaturingFilterMaxValue) \
X(DefeaturingFilterMaxValueSet) X(DefeaturingFilterMinValue) X(DefeaturingFilterMinValueSet) \
X(DefeaturingFilters) X(Depth) X(Diameter) X(DiameterThread) X(Dimension) X(DraftAngle) \
X(DraftAngle2) X(DraftForm) X(EdgeMinimalPropagation) \
X(EdgeTangencyPropagation) X(Element) X(EndLimit) X(ExtOffset) X(Factor) \
X(FilletLimitingElementList) X(FilletRadiusList) X(FirstAngle) X(FirstLimit) \
X(GeometricDescription) X(GeometricStandard) X(Height) \
X(HoleSimpleType) X(Hole_AnchorType) X(Hole_BottomAngle) X(Hole_BottomType) \
X(Hole_CBDepth) X(Hole_CBDiameter) X(Hole_CDMode) X(Hole_CDSDiameter) X(Hole_CSAngle) \
X(Hole_CSMode) X(Hole_Depth) X(Hole_Diameter) X(Hole_DiameterThread) X(Hole_GeomDescription) \
X(Hole_GeomStandard) X(Hole_LimitType) X(Hole_ListDTable) X(Hole_ListStdGeom) X(Hole_Pas) \
X(Hole_SensThread) X(Hole_StandardTable) X(Hole_THDepth) X(Hole_THDescription) X(Hole_ThreadType) \
X(Hole_Type) X(IndustryType) X(Init) X(InstanceNumber) X(InstanceSpacing) X(IntOffset) X(InternalDiameter) X(Length) X(Length1) \
X(Length2) X(LimitedFaceFeature) X(MainAngle) X(MaxDeviation) X(MergeThin) X(Mode) X(ModeAutoDraft) \
X(NeutralFiber) X(NewAngle) X(NewCDSDiameter) X(NewDepth) X(NewDiameter) X(NewDiameterThread) \
X(NewPas) X(None) X(Offset) X(OffsetFromSurface) X(OffsetSubElemSkin) X(Outer) X(Pas) \
X(Pitch) X(Propagation) X(PullingDirection) X(Radius) X(RefSupport) X(RemoveFaceFeature) \
X(RibbonList) X(RibbonSpine) X(RotationSide) X(RoundRadius) X(RoundRadiusActivation) X(SecondAngle) \
X(SecondLimit) X(SensThread) X(SetBackList) X(SetBackValue) X(Sewing) X(Shape) X(SharpEdgeRemoval) \
X(Side) X(Smoothing) X(SplitPlane) X(StaggerAngle) X(StaggerStep) X(StandardTable) X(StandardType) \
X(StartLimit) X(StiffenerMode) X(SupportDepth) X(SupportDiameter) X(SymRel) \
X(Thick) X(ThickOffset) X(ThickParm) X(ThickThin1) X(ThickThin2) X(ThickValue) X(ThicknessTop) X(Thin) \
X(ThreadDescription) \
X(ThreadExplicitPolarity) X(ThreadType) X(Thread_Standardtable) X(Thread_THDescription) \
X(Thread_Thdepth) X(Thread_Thdiameter) X(Thread_Thpas) X(Thread_Thsens) X(TopOffset) \
X(TransitionalCornerMode) X(TrimSupportMode) X(TwistOffset) X(ThreadingDepth) X(Type) X(TypeObject) X(UpToNext) \
X(AngleXY) X(Nb1) X(Nb2) X(Nu) X(Nv) X(Step1) X(Step2) X(i) X(j) \
X(AngularLength) X(AngularNumber) X(AngularPosition) X(AngularStep) X(RadialLength) X(RadialNumber) \
X(RadialPosition) X(RadialStep) X(NbCopy) X(Dir1Length1) X(Dir2Length2)

// A generator has to apply # or ## directly to its argument; the entry is then taken as spelled
// even where a macro of the same name, such as None, is defined.
#define ZOV_PRT_NAMES(X) ZOV_PRT_STARTUP_NAMES(X) ZOV_PRT_DRAFT_STARTUP_NAMES(X) ZOV_PRT_OTHER_NAMES(X)

// The definitions depend on this extern: a const array at namespace scope is otherwise local to
// its source file, so ZOVPrtStartUpNames.cpp must include this header before defining them. The
// arrays have no size here, so sizeof cannot be applied to them from the declaration alone.
#define ZOV_DECLARE_PRT_NAME(n) extern ZOV_EXPORT const char str##n[];
ZOV_PRT_NAMES(ZOV_DECLARE_PRT_NAME)
#undef ZOV_DECLARE_PRT_NAME
// The hole's thread depth attributes (older and literal forms).
extern ZOV_EXPORT const char strTHDepth[];
// Written out because the text differs from the identifier, which #n could not give: this one
// holds "NewThreadDepth", and strTHDepth holds "ThreadDepth".
extern ZOV_EXPORT const char strNewTHDepth[];

// The hole types' start-ups under the short names the hole-type creations use.
inline const char* const strHoleCBType = strHoleCounterBoredType;
// The aliases point at the listed arrays, so this one reads "HoleCounterSunkType", not
// "HoleCSType".
inline const char* const strHoleCSType = strHoleCounterSunkType;
inline const char* const strHoleCDType = strHoleCounterDrilledType;

// Catalogs of the part library.
#define ZOVPrtCatalog "Pym.feat"
#define ZOVPrtDraftCatalog "ZOVLudDraft.feat"
#define ZOVPrtFilletTrackCatalog "PRTFilletTrack.feat"
// This start-up is in none of the lists above, so they generate no str constant for it.
#define ZOVPrtFilletTrackStartUp "FilletRibbonTrack"
// Message catalog of the part library's errors and warnings.
#define ZOVPrtErrorCatalog "ZOVPrtErrorMsg"

#endif
