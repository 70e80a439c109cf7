#ifndef ZOVPrtPattern_h
#define ZOVPrtPattern_h
// The pattern feature-object base other libraries derive their patterns from: the site, the
// context, the list and whole-body tests, the ordering of a list of features by their place in the
// tree and the settling of a deactivated pattern. It builds nothing itself. The library's own
// pattern base (ZOVPrtPatternBase) answers through the same bodies (the ...Of services below).
#include "ZOVBody.h"
#include "ZOVMathTransformation.h"
#include "ZOVIPrtPattern.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVRoxJournal.h"
#include "ZOVSpecTypes.h"
#include "ZOVIDescendants.h"

class ZOVBrpGraph;
class ZOVGeoFactory;
class ZOVMathGridOfVectors;

class ZOV_EXPORT ZOVPrtPattern : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtPattern() = default;
  ~ZOVPrtPattern() override = default;

  // The site, made by the part's factory, held as "Site" and aggregated on first use; null without.
  virtual ZOVISpecObject_var GetSite();
  virtual int GetGeneralTransformation(ZOVMathTransformation&) { return 0; }
  // The features of the input list (sketches left out) appended in the order of their place under
  // their father (among a user feature's components from NewPolarity1 level 7). 0.
  virtual HRESULT QuickSortOfSpec(ZOVListValZOVISpecObject_var& iInput, ZOVListValZOVISpecObject_var& ioOutput);
  // The context attribute: E_FAIL without it (the context then reads 0).
  virtual HRESULT ModifyContext(int iContext);
  virtual int GetContext();
  virtual HRESULT GetContext(int& oContext);
  virtual ZOVISpecObject_var GetItem() { return ZOVISpecObject_var(); }
  // prt_patternlist_asresult: whether the list to pattern holds a feature; else whether a
  // generating tool is held.
  virtual unsigned char GetIfPatternOfList();
  // Whether the item (ZOVIPrtPattern's) is the whole shape entering the pattern (a body without
  // in/out access).
  unsigned char GetIfPatternOfBody();

  // The shared bodies, on a pattern feature.
  static ZOVISpecObject_var SiteOf(const ZOVISpecObject_var& iPattern);
  static HRESULT ContextOf(const ZOVISpecObject_var& iPattern, int& oContext);
  static HRESULT ModifyContextOf(const ZOVISpecObject_var& iPattern, int iContext);
  static HRESULT QuickSortOfSpecOf(const ZOVISpecObject_var& iPattern, const ZOVListValZOVISpecObject_var& iInput,
                                   ZOVListValZOVISpecObject_var& ioOutput);
  // Whether what enters the pattern (a feature, or the result object it makes) is that feature.
  static bool Enters(const ZOVISpecObject_var& iIn, const ZOVISpecObject_var& iFeature);
  static unsigned char PatternOfBodyOf(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iItem);

  // Plugging of the shape features under a father (those answering ZOVIShapeFeatureBodyPro).
  // The first shape feature after the item takes a null body-in: E_FAIL without father,
  // descendants or such a feature.
  static HRESULT DeplugNext(ZOVISpecObject_var& ioItem);
  // The shape feature after the item plugged on the one before it (its first body-out attribute's
  // holder, else the feature itself): E_INVALIDARG for a null item, E_FAIL without either.
  static HRESULT ReplugPreviousAndNext(ZOVISpecObject_var& ioItem);
  // The same around position iPosition of iCount children of the parent, the next one sought
  // from iPosition itself.
  static HRESULT ReplugPreviousAndNext(ZOVISpecObject_var& ioParent, int iPosition, int iCount);
  // The features (their copies when iDuplicate is set) appended to oInserted and put under the
  // generating tool from position (iInstance - 1) * iPerInstance on: a feature without procedural
  // view as a plain child, the first one of the tool on the pattern's input, the others inserted
  // after the tool's child before them and linked. 0.
  virtual int InsertList(int iInstance, int iPerInstance, int iUnused, ZOVListValZOVISpecObject_var& iFeatures,
                         ZOVListValZOVBaseUnknown_var& oInserted, unsigned char iDuplicate);
  // The grid sizes stored at the last update of the copies ("OldPosi", "OldPosj"; under
  // prt_pattern_1n 1 and 1 unless iRead), also given as stored; both 0 stand for the first
  // moving position of a grid of two: 1 x 2 for a new grid of 1 x n (n > 1), else 2 x 1. 0.
  virtual int GetOldPositions(int iRead, int iNew1, int iNew2, int& oOld1, int& oOld2, int& oStored1, int& oStored2);
  static int GetOldPositionsOf(const ZOVISpecObject_var& iPattern, int iRead, int iNew1, int iNew2, int& oOld1,
                               int& oOld2, int& oStored1, int& oStored2);
  static int InsertListOf(const ZOVISpecObject_var& iPattern, int iInstance, int iPerInstance,
                          const ZOVListValZOVISpecObject_var& iFeatures, ZOVListValZOVBaseUnknown_var& oInserted,
                          unsigned char iDuplicate);
  // The tool's blocks of iPerInstance copies of the rows and columns an iOld1 x iOld2 grid loses
  // as iNew1 x iNew2 taken out (with the sketches they use). 0.
  static int SynchronizeOldAndNewInfo(int iOld1, int iOld2, int iNew1, int iNew2, int iPerInstance,
                                      ZOVIDescendants_var& iToolChildren);
  // The generating tool's blocks kept in step with the grid: new positions copied, existing ones
  // reset and re-plugged, each deactivated with its position and moved; the old counts stored. 0;
  // "PrtInt5" for a missing copy of an existing block.
  int ManageIndividualInstances(int iOld1, int iOld2, int iCount1, int iCount2, int iStored1, int iStored2, int iRef1,
                                int iRef2, int iUserRef, ZOVMathGridOfVectors* iGrid, ZOVISpecObject_var iTool,
                                int iPositionCount, ZOVIDescendants_var iToolChildren, int iFeatureCount,
                                ZOVListValZOVISpecObject_var iItems, int iBlockSize, int iSketchCount);
  // The listed elements counted (sketches, other features: added to the counters given), the
  // generating tool and its number of children. From NewPolarity1 level 7 a feature under another
  // father than the pattern's empties the list and throws "PrtInp3"; no attribute access or a tool
  // without children interface throws "PrtInt5". 0.
  int GetPatternInfo(int& ioFeatures, int& oListed, int& ioSketches, int& oToolChildren, ZOVISpecObject_var& oTool,
                     ZOVListValZOVISpecObject_var& ioList);
  static int GetPatternInfoOf(const ZOVISpecObject_var& iPattern, int& ioFeatures, int& oListed, int& ioSketches,
                              int& oToolChildren, ZOVISpecObject_var& oTool, ZOVListValZOVISpecObject_var& ioList);
  // "DesignIntent" written (made when missing): 1; 0 without attribute access; -1, nothing written,
  // for a value other than 0 and 1 or for 1 on a pattern of a user feature.
  int SetDesignIntent(int iDesignIntent);
  static int SetDesignIntentOf(const ZOVISpecObject_var& iPattern, int iDesignIntent);
  // Whether the pattern applies to the current solid: a pattern of a list does not; without item,
  // when a feature enters it; an item other than what enters it only from NewPolarity1 level 8
  // (not 100 or 101) in context 1; never a user feature or an item both solid and datum. E_FAIL
  // without ZOVIPrtPattern.
  HRESULT GetIfPatternOfCurrentSolid(unsigned char& oYes);
  static HRESULT PatternOfCurrentSolidOf(const ZOVISpecObject_var& iPattern, unsigned char& oYes);
  // A pattern of surfaces (context 1) or volumes (4) plugged on its item, an element of a
  // geometrical set: in context 4 on the last feature modifying it (following each modifier's own
  // modifiers), else the item. E_FAIL in another context or for another item, else 0.
  static HRESULT UpdateResultInOf(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iItem);
  // The type's grid (GetTransfo), handed to the caller; "PrtInt5" thrown without one, "PrtPattInp6"
  // for a single position; a grid without positions along an index (no grid handed over) goes to
  // the part library's error handling with "PrtPattInp12". 0 otherwise.
  int GetVectorGrid(ZOVMathGridOfVectors*& oGrid, int& oCount2, int& oCount1);
  static int GetVectorGridOf(const ZOVISpecObject_var& iPattern, ZOVMathGridOfVectors*& oGrid, int& oCount2,
                             int& oCount1);
  // Instance numbering of the pattern (ZOVIPrtPattern's grid, its site and, for a user pattern, its
  // positions' stable numbers): the grid position of counted instance iNumber, the number of the one
  // at (iI, iJ); 1 when found, else 0 with zeros.
  int GetScopeIdentificationGeneric(int iNumber, int& oI, int& oJ);
  int GetTransfoIdentificationGeneric(int iI, int iJ, int& oNumber);
  // The records naming iPattern's instances as this pattern's site lets them through (the
  // transformation list left), or for a pattern of patterns built by one operator those of every
  // instance of the chain with their transformations, appended last first. 0; the caller owns them.
  int GetListOfJournalInfos(ZOVIPrtPattern_var iPattern, ZOVListPtrZOVRoxJournalInfo& ioInfos,
                            ZOVListPtrZOVMathTransformation& ioTransformations);
  static int ScopeIdentificationOf(const ZOVISpecObject_var& iPattern, int iNumber, int& oI, int& oJ);
  static int TransfoIdentificationOf(const ZOVISpecObject_var& iPattern, int iI, int iJ, int& oNumber);
  static int ListOfJournalInfosOf(const ZOVISpecObject_var& iFeature, const ZOVIPrtPattern_var& iPattern,
                                  ZOVListPtrZOVRoxJournalInfo& ioInfos,
                                  ZOVListPtrZOVMathTransformation& ioTransformations);

  // The body a pattern of patterns finally copies: of a pattern, that of its first item (E_FAIL
  // without); of another feature, the first body among its implementation values (none: 0, the
  // body left). E_FAIL for a null feature.
  static HRESULT GetShapeForPatternOfPattern(ZOVISpecObject* iSpec, ZOVBody_var& oBody);
  // The naming graph of the spec object's document and, when asked, its geometry factory (one
  // reference for the caller): 0 with a graph, 1 when the document has none, E_FAIL for a null
  // object or graph pointer, else the failing query's status; with a factory pointer, the status of
  // the factory's query.
  static HRESULT GetGraph(ZOVISpecObject* iSpec, ZOVBrpGraph** oGraph, ZOVGeoFactory** oFactory = nullptr);

 protected:
  HRESULT UpdateResultIn(const ZOVISpecObject_var& iItem);
  // A deactivated pattern whose procedural report keeps its inactive result: true, the result
  // validated (a ZOVError raised there forgotten); false for an active one or without report.
  bool ValidateInactiveResult();
};

#endif
