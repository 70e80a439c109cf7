#ifndef ZOVPrtPatternServices_h
#define ZOVPrtPatternServices_h
// Services shared by the patterns and the mirror on the features they replicate.
#include "ZOVBody.h"
#include "ZOVDynBoolean.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIUserPatt.h"
#include "ZOVMathPoint.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVSpecTypes.h"

class ZOVGeoFactory;
class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;
class ZOVTopData;
typedef ZOVVar<ZOVGeoFactory> ZOVGeoFactory_var;

class ZOV_EXPORT ZOVPrtPatternServices {
 public:
  // The geometry factory of the feature's part; null without one.
  static ZOVGeoFactory* GetGeometryFactory(const ZOVISpecObject_var& iFeature);
  // The features of the input list, each once, in the order of the tree: features without father
  // first (in input order), then by their father's first appearance and their position among its
  // children. Appended to the output list; S_OK.
  static HRESULT ManageListInput(const ZOVListValZOVISpecObject_var& iInput, ZOVListValZOVISpecObject_var& ioOutput);
  // The positioning supports of each item's first sketch (positioned on supports) given to the
  // first sketch of the clone at the same place, the first item left out. 0 when a support list was
  // carried over; E_FAIL otherwise, at once when the lists differ in size (a null clone list is
  // empty).
  static long ManageSketchSupportFromItemToClone(ZOVIPrtPatternObj_var& iPattern, ZOVListValZOVISpecObject_var& iItems,
                                                 ZOVListValZOVISpecObject_var*& ioClones);
  // 1 when the features are all of one kind: the first a shape (ZOVIMf3DBehavior and
  // ZOVIMf3DBehavior2 both answered), every other answering ZOVIMf3DBehavior2 with the first's
  // volume answer; 0 otherwise, also for an empty list.
  static unsigned char IsNotAMixedYubList(const ZOVListValZOVISpecObject_var& iFeatures);
  // The boolean type of a pattern's copies: 1 (added) or 3 (removed). At NewPolarity1 level 0
  // (without new_polarity_patt) from the item's polarity, swapped when the body holding it removes
  // material; a body item by the operation taking it in. From level 1 the newer rule
  // (ComputePolarityOf). Always 0.
  static long ComputePolarity(const ZOVIPrtPattern_var& iPattern, ZOVDynBooleanType& ioType);
  // The newer rule for one replicated feature at the level, iCurrent for a pattern of the current
  // solid: a slave item (or a user feature of the current solid) is added; a body removed when a
  // remove operation takes it in or an assemble puts it into a body of the other polarity; a feature
  // removed when its polarity differs from its body's (a feature of polarity "None" without body-in
  // is added at levels 10-99 and from 104, a surface transformation or a mirror always; a pattern of
  // patterns by its inner item). Always 0.
  static long ComputePolarityOf(const ZOVISpecObject_var& iItem, int iLevel, unsigned char iCurrent,
                                ZOVDynBooleanType& ioType);
  // The boolean of iFirst with iSecond by iType (the body a listed feature contributes in its
  // context), on iTopData, else on topological data made from iConfiguration. With a report journal
  // and a reference body and a type other than 2, every face of the result whose first ancestor in
  // the operation's journal is a cell of the reference body is reported into it as created (21)
  // from its ancestors. Null when the boolean cannot be made or fails.
  static ZOVBody_var GetContextualBodyforPattList(ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory_var& iFactory,
                                                  ZOVBody_var& iFirst, ZOVBody_var& iSecond, ZOVDynBooleanType& iType,
                                                  ZOVBody_var& iReference, ZOVRoxJournalList* iReportJournal,
                                                  ZOVTopData* iTopData);
  // The body a patternable item (its shape to pattern) or a user-feature instance (the body of its
  // first boolean operation, an assemble) contributes: 0, E_FAIL without one, E_INVALIDARG for null.
  static long GetBodyFromUDF(const ZOVBaseUnknown_var& iObject, ZOVBody_var& oBody);
  // The sketches a feature uses: its favourite sketches, a loft's sections that are sketches, and
  // the sketch of a prism's, revolution's or sweep's profile (the support of a profile edge) unless
  // two sketches are listed already; appended once each, without null entries.
  static void GetSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches);
  // Carries the applicative attributes of a user feature's faces (the item, or the innermost item of
  // a chain of patterns) over to the faces of a plain pattern's result (context 0, no design intent,
  // not of a list). E_INVALIDARG where it does not apply (a null argument, no user feature,
  // prt_report_attribute_pattern set, another pattern); E_FAIL once it has run: this host keeps no
  // applicative attributes on faces, so nothing is carried.
  static HRESULT ReportAttributeOnPatternFace(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iPattern);
  // A new pattern takes the part's pattern defaults ("RectPatt_Nb1", "CircPatt_Stepa", ...; 0 is no
  // default): counts and steps, a rectangular pattern's lengths from NewPolarity1 level 130 (112
  // when it has both length attributes).
  static void SetDefaultPatternValue(const ZOVISpecObject_var& iPattern);
  // The item and the sketches it uses from outside added to the pattern's list and the generating
  // tool made again (iSet 1), or taken out of it and the tool dropped (0). E_FAIL for a null
  // pattern, one without item, attribute access or ZOVIPattern; else the last call's answer.
  static HRESULT SetOrUnSetGenerToolOnTheFly(const ZOVISpecObject_var& iPattern, unsigned char iSet);

  // Inertia contributions of what a pattern or mirror copies.
  // The features that make the solid the pattern copies as a whole: those before it in its body,
  // in order; appended (nothing for a pattern without body).
  static void GiveInertiaFtrsForCurrentSolid(const ZOVISpecObject_var& iPattern, ZOVListValZOVISpecObject_var& ioFeatures);
  // The features before a pattern of the current solid that carry inertia, appended in this order:
  // the threaded holes, the threads, the patterns and the mirrors of its body placed before it.
  // Nothing for a pattern of something else. E_FAIL for a null pattern, else 0.
  static long GiveInertiaFtrsForCurrentSolid(const ZOVIPrtPattern_var& iPattern, ZOVListValZOVISpecObject_var& ioOutput);
  // ioCount raised by the pattern's deactivated positions (IsInstanceAtLocationDeactivated over its
  // count1 x count2); E_FAIL for a null pattern, else 0.
  static long GiveNbInstancesDeactivated(const ZOVIPrtPattern_var& iPattern, int& ioCount);
  // 1 when the pattern copies a threaded hole or a thread: its one item (through the items of a
  // pattern of patterns), or a hole or thread in the generating tool of a pattern of several items.
  static unsigned char HasThreadableFeatures(const ZOVIPrtPattern_var& iPattern);
  // The item's own contribution; 0 when it reports none.
  static double GetInertiaContribution(ZOVBaseUnknown* iItem);
  // 1 for a hole with a thread.
  static int IsThreadedHole(ZOVBaseUnknown* iItem);
  // The contributions of the features listed: of each once for every kind it is among threaded
  // holes, threads, patterns and mirrors (iThreadedOnly: of threaded holes and threads alone).
  static double SumInertiaContributions(const ZOVListValZOVISpecObject_var& iFeatures, int iThreadedOnly);
  // The contributions of the threaded holes and threads in the feature's own tool (the body under
  // its "GenerTool"), where its copies are rebuilt; E_FAIL without that tool.
  static HRESULT SumInertiaOfGenerTool(const ZOVISpecObject_var& iFeature, double& oValue);

  // The orientation of user position iIndex (1-based among iOrientations) written to oOut when it is
  // there and no identity; oOut left otherwise. E_FAIL for a null oOut, else 0.
  static long AffectTransfoWithOrientation(const int& iIndex, int, ZOVListPtrZOVMathTransformation& iOrientations,
                                           ZOVMathTransformation* oOut);
  // The first grid position (j outer, i inner) whose place (the anchor point moved by its vector)
  // lies within the length tolerance of iPoint in x, y and z; without match the scan's end (count1,
  // count2; 0, 0 for an empty second direction). Nothing without pattern or grid.
  static void FindPositionInGrid(const ZOVIPrtPattern_var& iPattern, const ZOVMathPoint& iPoint, int& oI, int& oJ);
  // The same for the item's own place: the first position whose vector is within the tolerance of 0.
  static void ItemPositionInGrid(const ZOVIPrtPattern_var& iPattern, int& oI, int& oJ);

  // Positions of a user pattern.
  // The point of a position: a geometric point, a point reference, a vertex, or an axis system's
  // origin; false for anything else.
  static bool GetPositionPoint(ZOVBaseUnknown* iPosition, ZOVMathPoint& oPoint);
  // 1 for a geometric point or a point reference; 1 for an axis system whose axes can be read.
  static int IsPointElement(ZOVBaseUnknown* iElement);
  static int IsAxisSystemElement(ZOVBaseUnknown* iElement);
  // 1 for a points repetition whose generated points are positions (the switch
  // prt_userpatt_axisrepeat set); a repetition otherwise stands for the vertices of its body.
  static int IsPointsRepetitionRoad(ZOVBaseUnknown* iElement);
  // The vertices an element stands for: the vertices a B-rep reference selects, else the vertex
  // cells of the domains of its first body (a sketch's points, free vertices). Appended; E_FAIL for a
  // null element.
  static HRESULT GetListOfVerticesFromSpecBody(const ZOVISpecObject_var& iElement, ZOVListValZOVBaseUnknown_var& ioOut);
  // The same vertices, those of a sketch that sit at the pattern's anchor point in the sketch's
  // plane left out. E_FAIL for a null pattern or element.
  static HRESULT GetPoints(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iElement,
                           ZOVListValZOVBaseUnknown_var& ioOut);
  // The candidate positions of the elements in order (a point or an axis system itself, the
  // generated points of a points repetition under prt_userpatt_axisrepeat, else the vertices of
  // the element), the one at the anchor point left out: its 1-based place among all
  // candidates goes to oAnchorIndex (written only when one is found). E_FAIL for a null pattern.
  static HRESULT Compute3DUserPatternEltsFromList(const ZOVIUserPatt_var& iPattern,
                                                  const ZOVListValZOVISpecObject_var& iElements,
                                                  ZOVListValZOVBaseUnknown_var& ioOut, int& oAnchorIndex);
  // 1 when one of the user pattern's positioning elements is an axis system.
  static unsigned char IsThisUserPatternWith3DAxis(const ZOVIUserPatt_var& iPattern);
};

#endif
