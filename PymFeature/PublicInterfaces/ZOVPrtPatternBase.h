#ifndef ZOVPrtPatternBase_h
#define ZOVPrtPatternBase_h
// Feature-object base of the patterns: the item, its site and its context; the checks of the
// type's grid (positions along both indices, more than one, at least one real instance); and the
// shape build, which replicates the item's own shape (the solid its operator made) at every
// moving position not deactivated in the site, combined with the body before the pattern: removed
// for an item that removes material, added otherwise. A pattern of a list replicates each listed
// feature so, one after the other; a pattern of patterns replicates the innermost item over every
// instance of the chain. Patterns of surfaces (context 1) gather the element and its copies, of a
// volume (4) unite them. One pattern operator builds it; instance by instance (each
// instance a body of its own, one boolean with the body before) from a stored NewPolarity1 level
// below 2, with design intent (every copy rebuilt at its place), or without configuration.
//
// A position moves when its vector exceeds the length tolerance in one component or its rotation
// turns by some angle; an unmoving position is the item's own place. Cells of instance (i, j)
// carry the record (i, j), so they are named from their grid position.
#include "ZOVMathGridOfVectors.h"
#include "ZOVIMfBRep.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopPattern.h"

#include <vector>

class ZOVBody;
class ZOVPlane;
class ZOVSoftwareConfiguration;
class ZOVPrtPatternOperatorGrid;
class ZOVPrtPatternReportStrategy;
struct ZOVPrtContextualBuildData;

class ZOV_EXPORT ZOVPrtPatternBase : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtPatternBase() = default;
  ~ZOVPrtPatternBase() override = default;

  // The site feature, created, stored and aggregated on first use; null without attribute access.
  ZOVISpecObject_var GetSite();
  // The context of the replicated element: the context attribute, 0 without value.
  int GetContext();
  // The feature held as item; S_OK when there is one.
  HRESULT GetItemAttribute(ZOVISpecObject_var& oItem);
  HRESULT SetItemAttribute(const ZOVISpecObject_var& iItem);
  virtual ZOVISpecObject_var GetItem();
  HRESULT ModifyItem(const ZOVISpecObject_var& iItem) { return SetItemAttribute(iItem); }

  // What the site and other libraries ask every pattern (ZOVIPattern, ZOVIPrtPattern).
  HRESULT ListPatternedElements(ZOVListValZOVISpecObject_var& ioElements);
  void GetItemList(ZOVListValZOVISpecObject_var& ioItems) { ListPatternedElements(ioItems); }
  // The item list of a grid pattern (rectangular, circular): every entry of its list of features,
  // nulls included; without list, its item (null too).
  void GetGridItemList(ZOVListValZOVISpecObject_var& ioItems);
  // The spacing modes of a grid pattern, the attributes named "Combo1" (first direction; angular
  // for a circular pattern) and "Combo2" (second; radial): -1 without the attribute. A mode is
  // written only where its attribute exists.
  int GetFirstSpacingMode() { return SpacingMode("Combo1"); }
  int GetSecondSpacingMode() { return SpacingMode("Combo2"); }
  void SetSecondSpacingMode(int iMode) { SetSpacingMode("Combo2", iMode); }
  int SpacingMode(const char* iName);
  void SetSpacingMode(const char* iName, int iMode);
  virtual HRESULT GetNumberOfInstances(int& oCount1, int& oCount2);
  // The instances the site keeps, as in the build: transformations and grid numbers.
  int GetListOfTransformations(ZOVListPtrZOVMathTransformation& ioTransformations);
  HRESULT GetListOfTransformationsWithRef(ZOVListPtrZOVMathTransformation& ioTransformations, ZOVRawCollint& ioFirsts,
                                          ZOVRawCollint& ioSeconds);
  // The type's linear number of position (i, j); 0 for a position without number.
  virtual int LinearNumber(int i, int j);
  void PlaneToLinearIdentification(int i, int j, int& oK) { oK = LinearNumber(i, j); }
  // The stable instance numbers of the positions (a user pattern's); E_FAIL for another pattern.
  virtual HRESULT ComputeInstanceNumbers(ZOVListValZOVBaseUnknown_var&, const ZOVISpecObject_var&, ZOVRawCollint*,
                                         int) {
    return E_FAIL;
  }
  // The first index of the record of position (i, j)'s instance (its cells' "Inst(i,j)" names): i,
  // a user pattern's stable number of the position.
  virtual int InstanceLabel(int i, int) { return i; }
  // The position of linear number k; a type with a closed form overrides the search.
  virtual void LinearToPlaneIdentification(int k, int& oI, int& oJ);
  // Instance numbers count the moving positions the site lets through, from 1 in scan order: the
  // position (i, j) of a number, the number of a position (i as InstanceLabel gives it); 1 when
  // found, else 0 with the outputs 0. The types' interface operations answer through them.
  int GetScopeIdentificationGeneric(int iNumber, int& oI, int& oJ);
  int GetTransfoIdentificationGeneric(int i, int j, int& oNumber);
  // One record per instance the site lets through, numbered (i as InstanceLabel gives it, j), appended
  // to ioInfos; of a pattern of patterns built by one operator, also every composed transformation of
  // the chain, both lists appended last first. 0.
  int GetListOfJournalInfos(ZOVIPrtPattern_var iPattern, ZOVListPtrZOVRoxJournalInfo& ioInfos,
                            ZOVListPtrZOVMathTransformation& ioTransformations);
  int GetScopeIdentification(int iNumber, int& oI, int& oJ) { return GetScopeIdentificationGeneric(iNumber, oI, oJ); }
  int GetTransfoIdentification(int i, int j, int& oNumber) { return GetTransfoIdentificationGeneric(i, j, oNumber); }
  int GetGeneralTransformation(ZOVMathTransformation&) { return 0; }
  // In contexts 3 and 5 the point the pattern's ZOVIPatternAnchorPoint gives (the origin without).
  // Else, computed when the anchor point is to compute (at each build start), else the point last
  // computed: in pattern mode for an item that is a pattern, the centroid of the innermost item's
  // centre over every instance of the chain; otherwise the centre (ComputeBodyCenter) of the body of
  // a pattern of patterns, else of the item's body; the origin without item.
  virtual ZOVMathPoint GetAnchorPoint();
  // The "DesignIntent" attribute, made on first use (UpdateDesignIntentAttribute); without value
  // -1 without item; for an item whose kind the names tell (DesignIntentByNames) and a result with
  // elements, 0 when the printable name of one holds the pattern's name and "_", else 1; otherwise
  // the item's own answer when it is a free-form feature (its ZOVIPrtToPattern, 0 without), -1.
  // Writing makes the attribute when missing and answers 1, 0 without attribute access, -1 (nothing
  // written) for a value other than 0 and 1 or for 1 on a pattern of a user feature.
  int GetIfDesignIntent();
  int SetDesignIntent(int iDesignIntent);
  // The pattern's kind: 20 with design intent or when it cannot be told (21 of a list); else of the
  // current solid 12, of a body 11, any other 10, each plus 3 when one pattern operator builds it.
  // Always S_OK.
  HRESULT GetPatternKind(int& oCode);
  // The feature no longer the item (and, for the second, no longer in the list); E_FAIL for a null
  // feature or without attribute access.
  HRESULT RemoveItem(const ZOVISpecObject_var& iFeature);
  HRESULT RemoveItemAndListSpec(const ZOVISpecObject_var& iFeature);
  // A surface item of a geometrical set (a 3D geometrical element whose father is a surface-design
  // tool) becomes the pattern's body-in in contexts 1 and 4: S_OK. E_FAIL for any other item or
  // context, and for a null item.
  HRESULT ManageSurfacicItem(const ZOVISpecObject_var& iItem);
  // A pattern without "DesignIntent" gets it, valued by its item (a free-form item's
  // ZOVIPrtToPattern, else 0) or, without item, by the part's "<Type>_DesignIntent". 0.
  HRESULT UpdateDesignIntentAttribute();
  // The part-level name prefix of the type's defaults ("RectPatt", "CircPatt", "UserPatt").
  virtual const char* DefaultsPrefix() = 0;
  // Whether the names of the result tell the design intent of a pattern of the item: a feature-like
  // item (neither a body, nor a contextual feature, nor a pattern).
  virtual bool DesignIntentByNames(const ZOVISpecObject_var& iItem);
  // Neither a body without geometry nor a contextual feature.
  static bool IsAShapeLikeItem(const ZOVISpecObject_var& iItem);
  // The "SimpleGeom" attribute of the types that have one.
  unsigned char GetIfSimpleGeometry();
  void SetSimpleGeometry(unsigned char iSimple);
  // A pattern of a list: its generating tool holds a feature (its list has one under
  // prt_patternlist_asresult), or a pattern of surfaces (context 1 or 4) lists features.
  unsigned char GetIfPatternOfList();
  // The item is the feature entering the pattern (without in/out access: a mechanical tool).
  unsigned char GetIfPatternOfBody();
  HRESULT GetIfPatternOfCurrentSolid(unsigned char& oYes);
  // A listed feature whose only sketch is not among the given features: changed 1, and its new
  // sketch takes the place of the sketch after it in the list. 0.
  HRESULT UpdateCoherence(ZOVListValZOVISpecObject_var iFeatures, int& oChanged);
  HRESULT GetContext(int& oContext);
  HRESULT ModifyContext(int iContext);
  // The features of the input list (sketches left out) appended in the order of their place under
  // their father. 0.
  HRESULT QuickSortOfSpec(ZOVListValZOVISpecObject_var& iInput, ZOVListValZOVISpecObject_var& ioOutput);
  HRESULT GetGenerTool(ZOVISpecObject_var& oTool);
  // ZOVIPrtPatternObj: instances share the item's specification; the pattern mode as the engine
  // reads it (a level from 2, context 0, no design intent).
  int IsInstanceAsResult() { return 0; }
  // ZOVIPrtToPattern: a pattern asks no rebuilt copies of itself and is not offered for patterning.
  int IsDesignIntentNeeded() { return 0; }
  bool IsPatternable() { return false; }
  int CheckPatternMode();
  HRESULT GetListSpec(ZOVListValZOVISpecObject_var& ioList);
  // The features of the instance spacings (emptied first); E_NOTIMPL for a type without spacings.
  virtual HRESULT GetInstanceSpacingList(ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  // The same list under its other name: E_NOTIMPL here, the types with spacings answer.
  HRESULT GetInstanceSpacingParameters(ZOVListValZOVISpecObject_var& ioList) { return GetInstanceSpacingList(ioList); }
  // The attribute of the listed features ("ListSpec"; the user pattern's positions hold that one).
  virtual ZOVISpecAttrKey* ListSpecKey();
  // ZOVIPrtPatternObj's other operations.
  // The result the pattern's build makes, handed over by the build manager instead of stored; null
  // when one pattern operator does not build the pattern, or without item. "PrtInt5" without build
  // manager; the build's errors go on.
  ZOVBody_var ComputePatternShape(int iArgument);
  // The sketches a feature uses, appended; S_OK when it has shape-feature properties.
  HRESULT GetSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches);
  HRESULT ListSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches) {
    return GetSketchesOfFeature(iFeature, ioSketches);
  }
  // The generating tool written (null unsets it); E_FAIL without attribute access.
  HRESULT SetGenerTool(const ZOVISpecObject_var& iTool);
  // 1 when the pattern is not of a list and its item is a user feature. S_OK.
  HRESULT IsItemAUserFeature(unsigned char& oYes);
  // The pattern's internal shape feature (null without). S_OK.
  HRESULT GetShapeAttribute(ZOVISpecObject_var& oShape);
  // The generating tool's copy of the sketch removed; E_FAIL when it holds none.
  HRESULT RemoveSketchCopy(const ZOVISpecObject_var& iSketch);
  // An instance label "Name(2,3)" made "-2-3"; any other label left. S_OK.
  HRESULT ConvertInstanceLabel(ZOVUnicodeString& ioLabel);
  // The first element (a decoded cell) whose name contains the text and, for a diameter beyond the
  // length tolerance, whose first face is a cylinder of that diameter; the count of them. S_OK.
  HRESULT FindBRepByName(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText,
                         ZOVIBRepAccess_var& oFound, double iDiameter);
  HRESULT CountBRepByName(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText, int& oCount,
                          double iDiameter);
  // The label's arguments: ConvertInstanceLabel's "-2-3" of "Name(2,3)".
  HRESULT ParseLabelArguments(ZOVUnicodeString& ioLabel) { return ConvertInstanceLabel(ioLabel); }
  // A positioning vertex found by its name (FindBRepByName), and its 1-based index in the list (0
  // when none matches). S_OK.
  HRESULT FindVertexByName(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText,
                           ZOVIBRepAccess_var& oFound, double iDiameter) {
    return FindBRepByName(iElements, iText, oFound, iDiameter);
  }
  HRESULT FindVertexIndexByName(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText,
                                int& oIndex, double iDiameter);
  // The instance a label "Name(2,3)" names made the current one (kept as "-2-3"); E_FAIL, the
  // current one kept, for a label without indices.
  HRESULT SetCurrentInstance(const ZOVUnicodeString& iLabel);
  // The current instance's indices as "-i-j"; empty before any.
  const ZOVUnicodeString& GetCurrentInstance() const { return _currentInstance; }
  // The anchor point computed again (1) or kept (0) at the next query; the flag set.
  unsigned char SetAnchorPointToCompute(unsigned char& ioValue);
  unsigned char UpdateAnchorPointToCompute(unsigned char& ioValue);
  // One body holding the domains of the listed features' bodies; E_FAIL without list or domain.
  HRESULT GetShapeOfPatternList(ZOVBody_var& oBody);
  // A pattern of surfaces (context 1 or 4) listing features that are all surfaces or all volumes.
  unsigned char IsPatternOfSurfacicList();
  // The features in the generating tool, the pattern and what leaves it may have their geometry
  // rerouted; the build is then in progress. The generating tool's reading status.
  HRESULT AllowGenerToolReroute();

  HRESULT IsInstanceAtLocationDeactivated(int& i, int& j, unsigned char& oOff) {
    oOff = SiteValue(i, j) == 0 ? 1 : 0;
    return S_OK;
  }

  // The type's instance vectors (a new grid, null when it cannot be computed) and rotations.
  virtual ZOVMathGridOfVectors* GetTransfo() = 0;
  virtual int GetRotation(ZOVMathTransformation& ioRotation, int i, int j);

  // At most kMaxPositions positions (count1 x count2) per pattern: about what the machine's memory
  // holds through the boolean of every copy.
  static constexpr long long kMaxPositions = 2500;
  static bool TooManyPositions(long long iCount1, long long iCount2) { return iCount1 * iCount2 > kMaxPositions; }
  // "PrtPattInp40" (the positions asked, the most) thrown beyond kMaxPositions.
  void CheckCounts();
  // The grid, checked: beyond the positions a pattern may have "PrtPattInp40", none "PrtInt5", a single position
  // "PrtPattInp6" (thrown); no position along an index "PrtPattInp12", recorded on the feature through the error
  // service, whose result is answered with a null grid. The caller owns the grid.
  int GetVectorGrid(ZOVMathGridOfVectors** oGrid, int& oCount2, int& oCount1);
  // The grid of GetVectorGrid, never null: a grid left null throws "PrtPattInp12".
  ZOVMathGridOfVectors* CheckedGrid(int& oCount2, int& oCount1);
  // 1 when the position's vector or rotation moves it off the item's place.
  int MovesAt(const ZOVMathGridOfVectors& iGrid, int i, int j, ZOVMathTransformation& oRotation);
  int MovesAt(const ZOVMathGridOfVectors& iGrid, int i, int j, ZOVMathTransformation& oRotation, double iTolerance);
  // "PrtInt6", set on the feature and returned, when no moving position is an active instance;
  // null otherwise.
  ZOVMfErrUpdate* CheckInstances();
  // The replication of the item at the grid's active positions, stored as the result; throws the
  // pattern's errors.
  void BuildShapeOnGrid();
  // Below NewPolarity1 level 120, a pattern built by one operator or of the current solid drops the
  // report being built (left by an older build) before its own.
  void AdjustProcReport();
  // The report of the grid build: the report strategy's inputs first (a pattern built instance by
  // instance), then the copied features, each naming its copies, the chain's patterns and, without
  // strategy, the feature entering; created by the strategy, else in mode 1 unless deferred. The
  // copies' polarity: the strategy's, then ComputePolarity in mode 1.
  // An item rebuilt by copies names the report by the inputs and keys of its own build (iItemInputs,
  // iItemKeys; empty for another item).
  ZOVDynBooleanType OpenGridReport(const ZOVListValZOVISpecObject_var& iFeatures,
                                   const ZOVListValZOVISpecObject_var& iChain, const ZOVISpecObject_var& iFeatureIn,
                                   bool iDeferred, int iMode, const ZOVListValZOVBaseUnknown_var& iItemInputs,
                                   const ZOVListValZOVUnicodeString& iItemKeys);
  // The item built again for its build manager (deferred; given iItemBody first when there is one):
  // the inputs and keys its build's report names, appended; false when the item has no build
  // manager or its build fails (error flushed).
  static bool ItemBuildInputs(const ZOVISpecObject_var& iItem, ZOVListValZOVBaseUnknown_var& ioObjects,
                              ZOVListValZOVUnicodeString& ioKeys, ZOVBody* iItemBody = nullptr);
  // 1 when the generating tool's copies are out of step with the design intent (its first copy takes
  // a body in without design intent, or none with it); 0 without tool or while a build is in
  // progress. The first argument is not used.
  unsigned char IsGenerToolModeChanged(int, int iDesignIntent);
  // Whether the references to what the pattern makes may need rerouting before this build: the
  // generating tool's copies out of step with the design intent (IsGenerToolModeChanged), and no
  // reroute allowed yet in this build.
  unsigned char IsGeomRerouteNeeded(int iDesignIntent);
  // The references selecting the pattern's result allowed to find their cells again by place once
  // it changes (ZOVMfBRepReroute); the reroute-done flag set.
  virtual void AllowGeomReroute();
  // With design intent, the generating tool's blocks of copies of the listed features brought in
  // step with the grid and rebuilt; throws "PrtPattInp13", "PrtPattInp23", "PrtInp3" or "PrtInt5".
  // The reroute-done flag cleared.
  void ManageListInputs();
  // A pattern of surfaces (context 1) or volumes (4) plugged on its item, an element of a
  // geometrical set: in context 4 on the last feature modifying it (following each modifier's own
  // modifiers), else the item. E_FAIL in another context or for another item, else 0.
  HRESULT UpdateResultIn(const ZOVISpecObject_var& iItem);
  // The end of a build that kept a deactivated pattern's inactive result (iStatus 1): a pattern of
  // surfaces or volumes (context 1 or 4) drops its naming scope, unless patt_nodeletescope. iStatus.
  int EndInactiveBuild(int iStatus);
  // The build of a pattern of a list: without design intent (or as a result under
  // prt_patternlist_asresult) the grid build; with it, an item is needed ("PrtInp1") and the grid
  // build takes its generating-tool road. 0; the build's errors go on.
  int BuildShapeFromGenerTool();

  // With design intent, every active instance is a copy of the item rebuilt at its place on the body
  // entering the pattern (a pad or pocket: its sketch moved and a prism of its settings on it);
  // oCopies receives each copy's own shape, in place. A copy that fails throws "PrtPattInp13"
  // (the item's name, the copy's diagnostic); another item "PrtInp4".
  void RebuildCopies(const ZOVISpecObject_var& iItem, const ZOVListPtrZOVMathTransformation& iMoves,
                     std::vector<ZOVPrtRebuiltCopy>& oCopies);
  // iBody with the copies of a feature combined by the boolean type (1 added, 3 removed; another
  // value: the feature's own polarity, ZOVPrtPatternServices::ComputePolarityOf). Two roads, one boolean each: the pattern operator replicating its own shape iOwn at
  // each move; or, with iInstanceRoad or rebuilt copies, the instances body (BuildShapeGeneric) combined
  // with iBody. Throws "PrtInt5".
  static ZOVBody_var CombineCopies(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVISpecObject_var& iFeature,
                                   ZOVBody* iOwn, ZOVBody* iBody, const ZOVListPtrZOVMathTransformation& iMoves,
                                   const ZOVListPtrZOVRoxJournalInfo& iInfos, const std::vector<ZOVPrtRebuiltCopy>& iRebuilt,
                                   bool iInstanceRoad = false, ZOVDynBooleanType iType = 0,
                                   const ZOVPrtPatternOperatorGrid* iGrid = nullptr);
  // The grid build's pattern operator: iOwn replicated at each move (its cells created with the
  // move's record of iInfos) and combined with iSolid by iType (the copies alone without solid);
  // given the grid description, support plane and options of iGrid. Throws "PrtInt5".
  static ZOVBody_var RunGridOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iOwn, ZOVBody* iSolid,
                                     const ZOVListPtrZOVMathTransformation& iMoves,
                                     const ZOVListPtrZOVRoxJournalInfo& iInfos, ZOVDynBooleanType iType,
                                     const ZOVPrtPatternOperatorGrid* iGrid = nullptr);
  // The pattern operator on a body: ioBody replicated by the transformations (the caller's) and
  // combined with iSolid by iType, or gathered without solid; the regular grid's steps (either may
  // be null) with the counts of GetTransfo, the plane, the spacing-list option of the type. The
  // instances' records (GetListOfJournalInfos) with a solid or iWithInfos 1. The operator's journal
  // goes to the pattern's procedural report; ioBody receives the result, ioFaces is emptied. No
  // operator: the transformations freed, the plane removed, "PrtInt5"; the operator's errors go on.
  ZOVBody_var RunPatternOperator(ZOVSoftwareConfiguration* iConfig, ZOVGeoFactory_var& iFactory,
                                 ZOVListPtrZOVMathTransformation* iTransformations, ZOVMathTransformation* iStep1,
                                 ZOVMathTransformation* iStep2, ZOVPlane* iPlane, ZOVBody_var& ioBody,
                                 ZOVBody_var& iSolid, ZOVDynBooleanType iType, ZOVListPtrZOVFace& ioFaces,
                                 unsigned char iWithInfos);
  // The boolean of iBody with iTool by iType; throws "PrtInt5" when it makes no body.
  static ZOVBody_var Boolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                             ZOVBody* iTool);
  // The instance-by-instance build: one body holding every instance, iOwn moved by each move, or
  // each rebuilt copy in place. Each cell an instance brings is created from the item cell it copies
  // with that instance's record (iInfos, same order). Instances whose boxes meet another's are
  // joined by one multi-tool union, the others gathered beside them, so that no two domains of the
  // body overlap. The caller combines it with the body before the pattern. Throws "PrtInt5".
  static ZOVBody_var BuildShapeGeneric(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iOwn,
                                   const ZOVListPtrZOVMathTransformation& iMoves, const ZOVListPtrZOVRoxJournalInfo& iInfos,
                                   const std::vector<ZOVPrtRebuiltCopy>& iRebuilt);
  // iBodyIn with the copies of every feature combined, one after the other: the item's (iInnermost,
  // replicating iItemBody) by the pattern's polarity iPolarity, another listed feature's by its own; rebuilt
  // copies with iRebuild, the instance road with iInstanceRoad.
  ZOVBody_var CombineFeatures(const ZOVListValZOVISpecObject_var& iFeatures, const ZOVISpecObject_var& iItem,
                              const ZOVISpecObject_var& iInnermost, ZOVBody* iItemBody, ZOVBody* iBodyIn,
                              ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVMathTransformation& iMoves,
                              const ZOVListPtrZOVRoxJournalInfo& iInfos, bool iRebuild, bool iInstanceRoad,
                              ZOVDynBooleanType iPolarity, const ZOVPrtPatternOperatorGrid* iGrid = nullptr);
  // The report strategy of the pattern's build (ZOVPrtPatternReportStrategy::Create): a new object
  // the caller deletes, or null.
  static ZOVPrtPatternReportStrategy* MakeReportInputs(ZOVIPrtPattern_var iPattern);
  // The contribution of a listed feature that changes the body in place (no shape of its own): what
  // it removes (its body before less its body after) removed from iResult at every move, then what
  // it adds (after less before) added. "PrtPattInp19" without both bodies; the operator's errors go on.
  ZOVBody_var PatternListContribution(const ZOVISpecObject_var& iFeature, ZOVBody* iResult, ZOVGeoFactory* iFactory,
                                      ZOVTopData* iTopData, const ZOVListPtrZOVMathTransformation& iMoves,
                                      const ZOVListPtrZOVRoxJournalInfo& iInfos, const ZOVPrtPatternOperatorGrid* iGrid);
  // A pattern of a list: the features (sketches kept with them) in tree order, the first as item.
  HRESULT SetListSpec(const ZOVBaseUnknown_var& iFeature);

  // The NewPolarity1 level of the stored configuration (0 without), of this pattern or of a feature.
  int GetLevel();
  // Linear numbers of a grid of iCount1 positions along its first index whose item sits at the
  // 0-based place iReference: from 1 in scan order from level 140, below it the item's place left
  // out (places before it numbered from 1, those after it keeping their 0-based place).
  int GridNumber(int i, int j, int iCount1, int iReference);
  void GridPlace(int n, int iCount1, int iReference, int& oI, int& oJ);
  static int LevelOf(ZOVBaseUnknown* iFeature);
  double GetLengthTolerance();
  // Site value of position (i, j): -1 without site.
  int SiteValue(int i, int j);
  // Reference point of a body: from level 108 its centre of gravity, else (or when the modeller
  // fails) the mean of its edges' ends, else its first vertex; the origin without body.
  static ZOVMathPoint ComputeBodyCenter(ZOVBody_var iBody, ZOVISpecObject_var iFeature);
  // The body a pattern copies: the item's own shape (a patternable item's contribution
  // unless the current solid is patterned); for a tool without one, its shape feature's result-out,
  // iDepth levels down (oFromTool 1). oBody stays as given when nothing is found.
  void GetBodyOfItem(ZOVISpecObject_var iItem, ZOVBody_var& oBody, int iContext, unsigned char* oFromTool, int iDepth);
  // For an item that is a pattern: its first result body united (in context 3 assembled, the shapes
  // taken) with those of the items down its chain, a tool by its shape feature's; a host error gives
  // the item's own body. Null for another item. The union's journal is iJournal when given (with its
  // configuration), else one made and dropped here.
  ZOVBody_var GetShapeForPatternOfPattern(ZOVRoxJournalList* iJournal);
  // The instance index of each position of a user pattern (its stable numbers), by sketch or by
  // B-rep elements; E_FAIL for another pattern, "PrtInt5" without attribute access.
  HRESULT ComputeVertexIndexes(ZOVListValZOVBaseUnknown_var& ioPositions, const ZOVISpecObject_var& iPattern,
                               ZOVRawCollint* ioIndexes, int iSkip);
  HRESULT ComputeVertexIndexesNoSketch(ZOVListValZOVBaseUnknown_var& ioPositions, const ZOVISpecObject_var& iPattern,
                                       ZOVRawCollint* ioIndexes, int iSkip);

 protected:
  // Reads the feature's attributes.
  ZOVISpecAttrAccess_var Access();
  // The item body to replicate: its own shape (the connexity error without one), a body's result
  // ("PrtPattInp19" without one).
  ZOVBody* ItemBody(const ZOVISpecObject_var& iItem);
  // The naming error of an item with nothing to copy ("nlsReportConnexityError_ERR_1001"), listing
  // the pattern and the item; thrown.
  [[noreturn]] void ThrowConnexityError(const ZOVISpecObject_var& iItem);
  // What a pattern of surfaces or volumes replicates: the listed features' bodies gathered, else
  // the item's body ("PrtPattInp19" without one).
  ZOVBody_var SurfaceBody(const ZOVISpecObject_var& iItem);
  // The element and its copies: gathered in context 1, united with the body entering the pattern in
  // context 4 (the element itself without one); stored as the result.
  void BuildSurfaces(ZOVPrtContextualBuildData& ioRun, ZOVBody* iElement, ZOVBody* iBodyIn,
                     const ZOVListPtrZOVMathTransformation& iMoves, const ZOVListPtrZOVRoxJournalInfo& iInfos,
                     int iContext, const ZOVPrtPatternOperatorGrid* iGrid = nullptr);
  // A body item must be taken in by a boolean operation ("PrtInp2") placed before the pattern
  // among its neighbours ("PrtInp4"); throws.
  void CheckSolidTool(const ZOVISpecObject_var& iBody);
  // The limit of an unmoved position's vector in the numbering and the instance build: the length
  // tolerance from level 5, below it none (an exact zero).
  double IdentityTolerance();
  // The anchor point computed (GetAnchorPoint outside contexts 3 and 5).
  ZOVMathPoint ComputeAnchorPoint();

  // A knowledge parameter held under the key: its integer value, its stored value.
  int HeldInteger(ZOVISpecAttrKey* iKey);
  double HeldReal(ZOVISpecAttrKey* iKey);
  // The same for a count that must exist: without parameter, the null-handle error.
  int RequiredInteger(ZOVISpecAttrKey* iKey);
  // A boolean attribute: false without value.
  bool HeldBoolean(ZOVISpecAttrKey* iKey);
  void SetHeldBoolean(ZOVISpecAttrKey* iKey, bool iValue);
  // Writes a reference under the key (unset for a null one); a B-rep reference is aggregated under
  // the pattern, once when the reference of iSharedKey is the same, and the one it replaces leaves.
  void SetReference(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iReference, ZOVISpecAttrKey* iSharedKey = nullptr);
  // Unit vector of a non-null vector, else (1, 0, 0).
  static ZOVMathVector Unit(const ZOVMathVector& iVector);

  // A list of instance spacings under the key (entries numbered from 1, each a spacing feature
  // aggregated under the pattern, holding its spacing and its instance number): entry k and its
  // spacing parameter (null without), the number of entries, the spacings iFirst to iLast summed (a
  // missing one counts 0), the entries up to n made by the part's factory (lengths or angles), the
  // place of the entry holding a parameter (-1 without) and the removal of entry k.
  ZOVISpecObject_var SpacingAt(ZOVISpecAttrKey* iList, int k);
  ZOVISpecObject_var SpacingParmAt(ZOVISpecAttrKey* iList, int k);
  int SpacingCount(ZOVISpecAttrKey* iList);
  // Appends every entry of a list of spacings.
  void ListSpacings(ZOVISpecAttrKey* iList, ZOVListValZOVISpecObject_var& ioList);
  double SpacingSum(ZOVISpecAttrKey* iList, int iFirst, int iLast);
  void AddSpacings(ZOVISpecAttrKey* iList, int n, bool iLengths);
  int FindSpacing(ZOVISpecAttrKey* iList, const ZOVISpecObject_var& iParm);
  void RemoveSpacing(ZOVISpecAttrKey* iList, int k);

 private:
  ZOVMathPoint _anchor;
  unsigned char _anchorToCompute = 1;
  ZOVUnicodeString _currentInstance;
  unsigned char _buildInProgress = 0;
  // The site loaded and resized to the grid's counts; null without site.
  ZOVIPrtSite_var OpenSite();
  bool Moves(const ZOVMathVector& iVector, const ZOVMathTransformation& iRotation, double iTolerance) const;
};

#endif
