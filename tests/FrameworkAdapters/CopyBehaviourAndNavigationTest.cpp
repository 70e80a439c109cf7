// Cut-copy-paste base and characteristic elements, generative-copy colour behaviours with their
// precondition and migration, replace inverse links and the specification navigator.
#include "FrameworkFixture.h"

#include "ZOVBRepDecode.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIDraft.h"
#include "ZOVIFbdImportMigration.h"
#include "ZOVIMechanicalCCP.h"
#include "ZOVIMirror.h"
#include "ZOVIMmi3DShapeGPAndVisuBehaviors.h"
#include "ZOVIMmiGenerCopyBehavior.h"
#include "ZOVIPartReplaceInverse.h"
#include "ZOVIPrtImplement.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVPrtZOVIPrtPatternAdapter.h"
#include "TstShapeOperations.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecNavigator.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfViewDefs.h"
#include "ZOVOmbDocumentServices.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtCCP.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVPrtReferenceNormal.h"
#include "ZOVPrtShape3DBehaviorExt.h"

// Checks feature extensions by planting test doubles under type names such as "TstShape", "Hole"
// or "TstRectPattern", creating features of those types and calling the framework's interfaces on
// them. The doubles answer fixed values or read globals that a test sets just before a call, so a
// changed global must show up in the next answer. Output arguments mostly start at a value the
// call should not produce, which separates a written result from an untouched one. The globals and
// document flags outlive a single test, so TearDown resets most of them; gHoleCopiable is restored
// by the test that changes it.
extern "C" int ShapeGenerCopyBehaviorCond(ZOVBaseUnknown* iObject);

namespace {

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// --- test members ------------------------------------------------------------------------------------

// Cut-copy-paste rules of "TstShape" features.
class TstImplement : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  // Answers the feature itself through GetImpl, which lets the test compare the single list
  // element with the feature it created.
  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSpecifications() {
    ZOVListValZOVISpecObject_var l;
    l.Append(ZOVISpecObject_var(GetImpl()));
    return l;
  }
  // 7 here and 5 in CanBeCopied differ on purpose from 0 and 1, so a forwarded answer cannot be
  // mistaken for a plain yes or no.
  int IsElementValidForPaste(ZOVPathElement*) { return 7; }
  ZOVMathPoint GetAnchorPoint() { return ZOVMathPoint(1, 2, 3); }
  ZOVMathDirection GetReferenceNormal() { return ZOVMathDirection(0, 1, 0); }
  // Gives back the list size as proof that the argument arrived intact: a list with two entries
  // must answer 2.
  int CanBeDeleted(ZOVListValZOVISpecObject_var iDeleted) { return iDeleted.Size(); }
  int CanBeCopied() { return 5; }
};
ZOVImplementClass(TstImplement, CodeExtension, ZOVBaseUnknown, "TstShape");
ZOVImplementTIE(ZOVIPrtImplement, TstImplement);

// Adds nothing, so what the test sees is the behaviour inherited from ZOVPrtCCP, acting on the
// owner it was given.
class TstCCP : public ZOVPrtCCP {};

// Anchor of holes; fails with an input error on demand. Copiable as the test sets it.
bool gAnchorFails = false;
// Read on each CanBeCopied call of a "Hole". TearDown does not reset it, so a test that sets 0 has
// to put 1 back before it ends.
int gHoleCopiable = 1;
class TstHoleCCP : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVMathPoint GetAnchorPoint() {
    // Thrown before a point is returned, so the caller has no value to copy out; the test expects
    // E_FAIL and its own point unchanged.
    if (gAnchorFails) ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp1"));
    return ZOVMathPoint(4, 5, 6);
  }
  ZOVMathDirection GetReferenceNormal() {
    if (gAnchorFails) ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp1"));
    // Points along -z, away from the x direction the test starts with, so the copied value is
    // visible.
    return ZOVMathDirection(0, 0, -1);
  }
  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSpecifications() { return ZOVListValZOVISpecObject_var(); }
  int IsElementValidForPaste(ZOVPathElement*) { return 0; }
  int CanBeDeleted(ZOVListValZOVISpecObject_var) { return 1; }
  int CanBeCopied() { return gHoleCopiable; }
};
ZOVImplementClass(TstHoleCCP, CodeExtension, ZOVBaseUnknown, "Hole");
ZOVImplementTIE(ZOVIMechanicalCCP, TstHoleCCP);

// A draft that knows its pulling direction (z) and angle but has no drafted faces, which is the
// case the draft test needs.
class TstDraft : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT GetPullingDirection(ZOVMathDirection& o) {
    o = ZOVMathDirection(0, 0, 1);
    return S_OK;
  }
  HRESULT GetAngle(double& o) {
    o = 5;
    return S_OK;
  }
  HRESULT SetContext(int) { return S_OK; }
  int GetContext() { return 0; }
  // Succeeds without adding to the list: "no faces" is an empty list here, not an error.
  HRESULT GetFaces(ZOVListValZOVISpecObject_var&) { return S_OK; }
  ZOVISpecObject_var GetDirectionElement(int) { return ZOVISpecObject_var(); }
  HRESULT GetDirectionVector(int, ZOVMathVector& o) {
    o = ZOVMathVector(0, 0, 1);
    return S_OK;
  }
  HRESULT SetDirectionVector(int, const ZOVMathVector&) { return E_FAIL; }
};
ZOVImplementClass(TstDraft, CodeExtension, ZOVBaseUnknown, "Draft");
ZOVImplementTIE(ZOVIDraft, TstDraft);

// "TstPlaced" features are placed by a sketch the test gives.
ZOVISpecObject* gPlacingSketch = nullptr;
// Supplies the sketch list from which the shape's characteristic point and direction are taken.
class TstPlacedProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  using ZOVPrtAdapterShapeFeatureProperties::GiveMeYourFavoriteSketches;
  // Appends only when a sketch is set and returns S_OK either way, so a feature without a sketch
  // shows as an empty list rather than as a failed call.
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override {
    if (gPlacingSketch) ioSketches.Append(ZOVIMmiMechanicalFeature_var(static_cast<ZOVBaseUnknown*>(gPlacingSketch)));
    return S_OK;
  }
};
// Declared as BOAImplementation to go with the BOA macro on the next line; the doubles derived
// directly from ZOVBaseUnknown use CodeExtension with a TIE instead.
ZOVImplementClass(TstPlacedProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "TstPlaced");
ZOVImplementBOA(ZOVIShapeFeatureProperties, TstPlacedProp);

// Rectangular patterns of a test type, answering as a test sets them (the mirror answers ZOVIMirror itself).
int gPatternFlag = 0, gPatternContext = 0, gPatternAnswer = 0;

// Only GetIfPatternOfList, GetContext and IsInstanceAsResult follow the globals. The other methods
// written out here give a fixed failure or a neutral value, so a precondition result can be traced
// to those three.
class TstPattern : public ZOVPrtZOVIPrtPatternAdapter {
  ZOVDeclareClass;

 public:
  TstShapeOperations
  unsigned char GetIfPatternOfList() override { return gPatternFlag ? 1 : 0; }
  using ZOVPrtZOVIPrtPatternAdapter::GetContext;
  int GetContext() override { return gPatternContext; }
  int CheckPatternMode() { return 0; }
  HRESULT GetItemAttribute(ZOVISpecObject_var&) { return E_FAIL; }
  HRESULT SetItemAttribute(const ZOVISpecObject_var&) { return E_FAIL; }
  HRESULT GetListSpec(ZOVListValZOVISpecObject_var&) { return E_FAIL; }
  HRESULT SetListSpec(const ZOVBaseUnknown_var&) { return E_FAIL; }
  HRESULT GetGenerTool(ZOVISpecObject_var&) { return E_FAIL; }
  HRESULT GetPatternKind(int&) { return E_NOTIMPL; }
  HRESULT ComputeInstanceNumbers(ZOVListValZOVBaseUnknown_var&, const ZOVISpecObject_var&, ZOVRawCollint*, int) {
    return E_NOTIMPL;
  }
  HRESULT RemoveItem(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT RemoveItemAndListSpec(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT GetInstanceSpacingList(ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  // The "answer" column of the precondition table; it decides the rows where the flag is 0 and the
  // context is not 0.
  int IsInstanceAsResult() { return gPatternAnswer; }
  ZOVBody_var ComputePatternShape(int) { return ZOVBody_var(); }
  HRESULT GetSketchesOfFeature(const ZOVISpecObject_var&, ZOVListValZOVISpecObject_var&) { return E_FAIL; }
  HRESULT ListSketchesOfFeature(const ZOVISpecObject_var&, ZOVListValZOVISpecObject_var&) { return E_FAIL; }
  HRESULT SetGenerTool(const ZOVISpecObject_var&) { return E_FAIL; }
  HRESULT IsItemAUserFeature(unsigned char&) { return E_FAIL; }
  HRESULT GetShapeAttribute(ZOVISpecObject_var&) { return E_FAIL; }
  HRESULT RemoveSketchCopy(const ZOVISpecObject_var&) { return E_FAIL; }
  HRESULT ConvertInstanceLabel(ZOVUnicodeString&) { return E_FAIL; }
  HRESULT FindBRepByName(const ZOVListValZOVBaseUnknown_var&, const ZOVUnicodeString&, ZOVIBRepAccess_var&, double) {
    return E_FAIL;
  }
  HRESULT CountBRepByName(const ZOVListValZOVBaseUnknown_var&, const ZOVUnicodeString&, int&, double) { return E_FAIL; }
  unsigned char SetAnchorPointToCompute(unsigned char&) { return 0; }
  unsigned char UpdateAnchorPointToCompute(unsigned char&) { return 0; }
  HRESULT GetShapeOfPatternList(ZOVBody_var&) { return E_FAIL; }
  unsigned char IsPatternOfSurfacicList() { return 0; }
  HRESULT AllowGenerToolReroute() { return E_FAIL; }
  HRESULT GetInstanceSpacingParameters(ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT ParseLabelArguments(ZOVUnicodeString&) { return E_FAIL; }
  HRESULT FindVertexByName(const ZOVListValZOVBaseUnknown_var&, const ZOVUnicodeString&, ZOVIBRepAccess_var&, double) {
    return E_FAIL;
  }
  HRESULT FindVertexIndexByName(const ZOVListValZOVBaseUnknown_var&, const ZOVUnicodeString&, int&, double) {
    return E_FAIL;
  }
  HRESULT SetCurrentInstance(const ZOVUnicodeString&) { return E_FAIL; }
};
ZOVImplementClass(TstPattern, CodeExtension, ZOVBaseUnknown, "TstRectPattern");
ZOVImplementTIE(ZOVIPrtPattern, TstPattern);
// The second TIE on the same class makes both pattern interfaces answer from one set of globals.
ZOVImplementTIE(ZOVIPrtPatternObj, TstPattern);

// The part's graphic-behaviour mode.
int gPartMode = 0;
// Extends the part type, not a feature type: the copy behaviour of a surface feature depends on a
// mode held by its part.
class TstPartVisu : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int AreGraphicPropertiesShared() { return 0; }
  int GetGraphicBehaviorMode() { return gPartMode; }
};
ZOVImplementClass(TstPartVisu, CodeExtension, ZOVBaseUnknown, "MechanicalPart");
ZOVImplementTIE(ZOVIMmi3DShapeGPAndVisuBehaviors, TstPartVisu);

// "TstSurface" features behave as surfaces (no solid).
class TstSurfaceBehavior : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  // The HRESULT is the answer itself: E_FAIL means "not a solid", and S_OK from IsAShape means
  // "yes, a shape".
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
};
ZOVImplementClass(TstSurfaceBehavior, BOAImplementation, ZOVPrtShape3DBehaviorExt, "TstSurface");
ZOVImplementBOA(ZOVIMf3DBehavior, TstSurfaceBehavior);

class CopyAndNavigation : public FrameworkFixture {
 protected:
  // Runs after each test, also after one that stopped at a failed ASSERT, so one test's settings
  // do not leak into the next. The two document flags are reached through _cont and are therefore
  // cleared before the base class tears down.
  void TearDown() override {
    gAnchorFails = false;
    gPlacingSketch = nullptr;
    gPatternFlag = gPatternContext = gPatternAnswer = 0;
    gPartMode = 0;
    ZOVOmbSetQelINJubData(_cont, 0);
    ZOVDwcProperty::SetZOVBackedFromJub(ZOVDocument::GetDocId(_cont), 0);
    FrameworkFixture::TearDown();
  }
  // Forces one modification level on a feature, to act as data of a given age. A failed ASSERT
  // leaves only this helper, so the calling test goes on with the old level.
  static void SetLevel(const ZOVISpecObject_var& iFeature, ZOVSoftwareModification iModification, int iLevel) {
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iFeature);
    ASSERT_NE(nullptr, config);
    config->ForceModification(iModification, iLevel);
    // The changed configuration is stored on the feature again before Release gives up the
    // reference obtained above.
    ZOVMfAlgoConfigServices::StoreConfiguration(iFeature, config);
    config->Release();
  }
  // Adds the attribute without a value. That state differs from holding 0: the mirror behaviour
  // answers 1 while unset and 0 once 0 is written.
  static void AddColorMode(const ZOVISpecObject_var& iFeature) {
    iFeature->AddAttribute("ColorMode", tk_integer, sp_NEUTRAL);
  }
  // Asks the feature for the interface; the result is NULL_var when the precondition refuses the
  // behaviour, which is how tests see whether it is offered.
  static ZOVIMmiGenerCopyBehavior_var Behavior(const ZOVISpecObject_var& iFeature) {
    return ZOVIMmiGenerCopyBehavior_var(iFeature.get());
  }
};

// --- cut, copy, paste ----------------------------------------------------------------------------------

TEST_F(CopyAndNavigation, CCPForwardsToTheFeaturesImplementation) {
  ZOVISpecObject_var f = Feature("TstShape", "S");
  TstCCP* ccp = new TstCCP;
  ccp->SetOwner(f->GetBaseObject());  // as the host attaches an adapter to its feature
  EXPECT_EQ(7, ccp->IsElementValidForPaste(nullptr));
  EXPECT_NEAR(0.0, ccp->GetAnchorPoint().DistanceTo(ZOVMathPoint(1, 2, 3)), 1e-12);
  EXPECT_NEAR(1.0, ccp->GetReferenceNormal().GetY(), 1e-12);
  ZOVListValZOVISpecObject_var deleted;
  deleted.Append(f);
  // The same feature is added twice on purpose: the list must be passed on as it is, duplicates
  // included, to give 2.
  deleted.Append(f);
  EXPECT_EQ(2, ccp->CanBeDeleted(deleted));
  EXPECT_EQ(5, ccp->CanBeCopied());
  ZOVListValZOVISpecObject_var favourites = ccp->GiveMeYourFavoriteSpecifications();
  ASSERT_EQ(1, favourites.Size());
  EXPECT_TRUE(favourites[1] == f);
  // Undoes the SetOwner above before the delete, so the adapter is no longer attached to the
  // feature when it goes away.
  ccp->SetOwner(nullptr);
  delete ccp;

  ZOVVar<TstCCP> alone;
  alone.Attach(new TstCCP);  // no ZOVIPrtImplement: the null-object error
  // Stays false if the call returns normally, so the final check fails unless the expected error
  // really reached the handler.
  bool caught = false;
  ZOVTry { alone->CanBeCopied(); }
  ZOVCatch(ZOVErrNullPointer, e) {
    caught = true;
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(caught);
}

// --- characteristic elements -------------------------------------------------------------------------------

TEST_F(CopyAndNavigation, HoleCharacteristicsAreItsAnchorAndNormal) {
  ZOVICharacteristicGeomElem_var cge = Query<ZOVICharacteristicGeomElem>(Feature("Hole", "H"));
  ASSERT_TRUE(cge != NULL_var);
  // Neither (9,9,9) nor x is what TstHoleCCP answers, so the checks below pass only if the calls
  // wrote their outputs.
  ZOVMathPoint p(9, 9, 9);
  ZOVMathDirection d(1, 0, 0);
  EXPECT_EQ(S_OK, cge->GetCharacteristicPoint(p));
  EXPECT_NEAR(0.0, p.DistanceTo(ZOVMathPoint(4, 5, 6)), 1e-12);
  EXPECT_EQ(S_OK, cge->GetCharacteristicDirection(d));
  EXPECT_NEAR(-1.0, d.GetZ(), 1e-12);

  gAnchorFails = true;  // the error stays inside
  // Fresh variables are needed, as p and d already hold the hole's values and could not show
  // whether a failing call left its output alone.
  ZOVMathPoint kept(9, 9, 9);
  EXPECT_EQ(E_FAIL, cge->GetCharacteristicPoint(kept));
  EXPECT_NEAR(0.0, kept.DistanceTo(ZOVMathPoint(9, 9, 9)), 1e-12);
  ZOVMathDirection keptDirection(1, 0, 0);
  EXPECT_EQ(E_FAIL, cge->GetCharacteristicDirection(keptDirection));
  EXPECT_NEAR(1.0, keptDirection.GetX(), 1e-12);

  // A stiffener without sketch: the shape feature's anchor and normal, the origin and x.
  ZOVICharacteristicGeomElem_var stiffener = Query<ZOVICharacteristicGeomElem>(Feature("Stiffener", "St"));
  ZOVMathPoint anchor(9, 9, 9);
  EXPECT_EQ(S_OK, stiffener->GetCharacteristicPoint(anchor));
  EXPECT_NEAR(0.0, anchor.DistanceTo(ZOVMathPoint(0, 0, 0)), 1e-12);
  // Starts on z because the expected fallback is x.
  ZOVMathDirection normal(0, 0, 1);
  EXPECT_EQ(S_OK, stiffener->GetCharacteristicDirection(normal));
  EXPECT_NEAR(1.0, normal.GetX(), 1e-12);

  // An object without ZOVIMechanicalCCP: the null-object error is caught the same way.
  ZOVMathDirection untouched(0, 0, 1);
  // Calls the global function directly rather than through the interface; it too must turn the
  // error into E_FAIL and leave the direction on z.
  EXPECT_EQ(E_FAIL, ZOVPrtGetReferenceNormal(Feature("TstSketch", "Sk").get(), untouched));
  EXPECT_NEAR(1.0, untouched.GetZ(), 1e-12);
}

// An explosion asks the pattern's first item whether it may be copied.
TEST_F(CopyAndNavigation, APatternOfAnUncopiableItemIsFlagged) {
  ZOVISpecObject_var hole = Feature("Hole", "H");
  ZOVISpecObject_var pattern = Feature("RectPattern", "R");
  ZOVISpecAttrAccess_var access(pattern.get());
  ASSERT_TRUE(access != NULL_var);
  // Makes the hole the pattern's item. Its CanBeCopied then drives the flag, inverted: copiable 1
  // gives flag 0, copiable 0 gives flag 1.
  ASSERT_EQ(S_OK, access->SetSpecObject(ZOVKeySetPym::GetKeyPatternItem(), hole.get(), 0));
  struct Case {
    int copiable, flag;
  } cases[] = {{1, 0}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copiable);
    gHoleCopiable = c.copiable;
    int flag = 0;
    EXPECT_EQ(S_OK, ZOVPrtExplodeServices::HasUncopiableItem(pattern, flag));
    EXPECT_EQ(c.flag, flag);
  }
  // Restored by hand, since TearDown leaves this global alone and later hole tests would inherit
  // the 0.
  gHoleCopiable = 1;
  // Not a pattern.
  int flag = 0;
  // A hole has no pattern item to ask, so the call fails and the flag keeps its 0.
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::HasUncopiableItem(hole, flag));
  EXPECT_EQ(0, flag);
}

// TstDraft reports no faces. The point call then succeeds without writing, while the direction
// call writes x. As the double's pulling direction is z, and d starts on z too, the x can only be
// the fallback.
TEST_F(CopyAndNavigation, DraftWithoutDraftedFaceAnswersTheXDirection) {
  ZOVICharacteristicGeomElem_var cge = Query<ZOVICharacteristicGeomElem>(Feature("Draft", "D"));
  ASSERT_TRUE(cge != NULL_var);
  ZOVMathPoint p(9, 9, 9);
  ZOVMathDirection d(0, 0, 1);
  EXPECT_EQ(S_OK, cge->GetCharacteristicPoint(p));
  EXPECT_NEAR(0.0, p.DistanceTo(ZOVMathPoint(9, 9, 9)), 1e-12);
  EXPECT_EQ(S_OK, cge->GetCharacteristicDirection(d));
  EXPECT_NEAR(1.0, d.GetX(), 1e-12);
}

TEST_F(CopyAndNavigation, ShapeCharacteristicsComeFromTheFirstSketch) {
  ZOVICharacteristicGeomElem_var cge = Query<ZOVICharacteristicGeomElem>(Feature("TstPlaced", "P"));
  ASSERT_TRUE(cge != NULL_var);
  ZOVMathPoint p(9, 9, 9);
  ZOVMathDirection d(1, 0, 0);
  EXPECT_EQ(S_OK, cge->GetCharacteristicPoint(p));  // no sketch: untouched
  EXPECT_NEAR(0.0, p.DistanceTo(ZOVMathPoint(9, 9, 9)), 1e-12);
  // Without a sketch the two calls differ: the point reports S_OK and writes nothing, whereas the
  // direction reports E_FAIL.
  EXPECT_EQ(E_FAIL, cge->GetCharacteristicDirection(d));
  EXPECT_NEAR(1.0, d.GetX(), 1e-12);

  ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(_cont));
  ASSERT_TRUE(factory != NULL_var);
  // Origin (10,20,30) with in-plane axes y and z, so the sketch normal is their cross product, x.
  ZOVISketch_var sketch = factory->CreateSketch(ZOVMathPoint(10, 20, 30), ZOVMathVector(0, 1, 0),
                                                ZOVMathVector(0, 0, 1), 0);
  ASSERT_TRUE(sketch != NULL_var);
  ZOVISpecObject_var sketchSpec(sketch.get());
  // The global is a plain pointer; sketchSpec keeps the feature referenced for the rest of the
  // test, and TearDown sets the pointer back to null.
  gPlacingSketch = sketchSpec;
  // Uses the interface obtained before the sketch existed, so the sketch list has to be read at
  // each call and not remembered.
  EXPECT_EQ(S_OK, cge->GetCharacteristicPoint(p));
  EXPECT_NEAR(0.0, p.DistanceTo(ZOVMathPoint(10, 20, 30)), 1e-9);
  EXPECT_EQ(S_OK, cge->GetCharacteristicDirection(d));
  EXPECT_NEAR(1.0, d.GetX(), 1e-9);  // (0,1,0) ^ (0,0,1)
}

// --- generative-copy behaviours ------------------------------------------------------------------------------

TEST_F(CopyAndNavigation, MirrorLevelGatesTheBehaviourWhichReadsColorMode) {
  ZOVISpecObject_var mirror = Feature("Mirror", "M");
  AddColorMode(mirror);
  // 29 is the last level refused and 30 the first accepted. Both the exported condition and the
  // interface query are checked on either side of that limit.
  SetLevel(mirror, ModifMirrorID, 29);
  EXPECT_EQ(0, ShapeGenerCopyBehaviorCond(mirror));
  EXPECT_TRUE(Behavior(mirror) == NULL_var);

  SetLevel(mirror, ModifMirrorID, 30);
  EXPECT_EQ(1, ShapeGenerCopyBehaviorCond(mirror));
  ZOVIMmiGenerCopyBehavior_var behavior = Behavior(mirror);
  ASSERT_TRUE(behavior != NULL_var);
  // -1 is never a valid answer, so 0 and 1 are both recognisable as written.
  int keep = -1;
  EXPECT_EQ(S_OK, behavior->GetCopyColorBehavior(keep));
  EXPECT_EQ(1, keep);  // no value yet
  ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(mirror);
  access->SetInteger(Key("ColorMode"), 0);
  EXPECT_EQ(S_OK, behavior->GetCopyColorBehavior(keep));
  EXPECT_EQ(0, keep);
  // 4 must come back as 1: a value other than 0 means "keep colours" and is not passed through.
  access->SetInteger(Key("ColorMode"), 4);
  EXPECT_EQ(S_OK, behavior->GetCopyColorBehavior(keep));
  EXPECT_EQ(1, keep);

  ZOVISpecObject_var bare = Feature("Mirror", "Bare");  // no "ColorMode"
  keep = -1;
  // The missing attribute gives E_FAIL, yet keep is still set to 1, so callers get a usable
  // default along with the failure.
  EXPECT_EQ(E_FAIL, Behavior(bare)->GetCopyColorBehavior(keep));
  EXPECT_EQ(1, keep);
}

// Level 119 is refused even with flag 1. From 120 on, flag 1 or context 0 is enough, although the
// answer in those rows is 0. With flag 0 and contexts 1, 2 and 3 the result equals the answer: 0,
// 1 and 0.
TEST_F(CopyAndNavigation, PatternPreconditionTable) {
  struct Case {
    int level, flag, context, answer, offered;
  } cases[] = {{119, 1, 0, 1, 0}, {120, 0, 1, 0, 0}, {120, 1, 1, 0, 1},
               {120, 0, 0, 0, 1}, {120, 0, 2, 1, 1}, {1000, 0, 3, 0, 0}};
  ZOVISpecObject_var pattern = Feature("TstRectPattern", "P");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.flag << c.context << c.answer);
    SetLevel(pattern, NewPolarity1, c.level);
    gPatternFlag = c.flag;
    gPatternContext = c.context;
    gPatternAnswer = c.answer;
    EXPECT_EQ(c.offered, ShapeGenerCopyBehaviorCond(pattern));
    // One feature serves all rows, refused in the second and accepted in the third, so the
    // precondition has to be evaluated again at each query.
    EXPECT_EQ(c.offered != 0, Behavior(pattern) != NULL_var);
  }
  // Neither a pattern nor a mirror: offered.
  EXPECT_EQ(1, ShapeGenerCopyBehaviorCond(Feature("TstForm", "F")));
}

// Loose creates the feature without a configuration, which counts as level 0 and so lies below the
// limit of 120.
TEST_F(CopyAndNavigation, PatternWithoutConfigurationIsOldAndKeepsColours) {
  ZOVISpecObject_var pattern = Loose("TstRectPattern", "P");  // never stamped: level 0
  ASSERT_EQ(nullptr, ZOVMfAlgoConfigServices::GetConfiguration(pattern));
  EXPECT_EQ(0, ShapeGenerCopyBehaviorCond(pattern));
  EXPECT_TRUE(Behavior(pattern) == NULL_var);
  // The behaviour itself, attached as the host would before consulting the precondition.
  ZOVMetaClass* meta = fct_LookupMetaObject("ZOVEMmiGenerCopyBehaviorMirrorPattern");
  ASSERT_NE(nullptr, meta);
  // Built through the metaclass constructor because a query would consult the precondition, which
  // has just refused this feature.
  ZOVBaseUnknown* ext = meta->GetConstructor()();
  ext->SetOwner(pattern->GetBaseObject());
  // Starts at 0 so that the expected 1 proves the behaviour wrote it.
  int keep = 0;
  EXPECT_EQ(S_OK, dynamic_cast<ZOVIMmiGenerCopyBehavior*>(ext)->GetCopyColorBehavior(keep));
  EXPECT_EQ(1, keep);
  // No smart pointer owns the extension, so it is detached and deleted here.
  ext->SetOwner(nullptr);
  delete ext;
}

TEST_F(CopyAndNavigation, SurfaceCopyBehaviourNeedsOlderDataAndMode2) {
  ZOVISpecObject_var split = Feature("Split", "S");
  AddColorMode(split);
  ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(split);
  access->SetInteger(Key("ColorMode"), 1);
  ZOVIMmiGenerCopyBehavior_var behavior = Behavior(split);
  ASSERT_TRUE(behavior != NULL_var);
  int keep = -1;
  gPartMode = 2;
  EXPECT_EQ(S_OK, behavior->GetCopyColorBehavior(keep));
  EXPECT_EQ(0, keep);  // not older-generation data: whatever "ColorMode" holds

  // Marks the document as older-generation data after the behaviour was obtained; the same object
  // must follow the new flag.
  ZOVOmbSetQelINJubData(_cont, 1);
  // In mode 2 the attribute decides: 1 keeps, 0 does not, and no value counts as 1. Modes 1 and 0
  // answer E_FAIL with keep 0, whatever the value.
  struct Case {
    int mode;
    int value;  // -1: no value
    int keep;
    HRESULT rc;
  } cases[] = {{2, 1, 1, S_OK}, {2, 0, 0, S_OK}, {2, -1, 1, S_OK}, {1, 1, 0, E_FAIL}, {0, -1, 0, E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.value);
    gPartMode = c.mode;
    if (c.value < 0)
      access->UnsetAttributeValue(Key("ColorMode"));
    else
      access->SetInteger(Key("ColorMode"), c.value);
    // Reset for each row, or the previous row's answer could pass for this one's.
    keep = -1;
    EXPECT_EQ(c.rc, behavior->GetCopyColorBehavior(keep));
    EXPECT_EQ(c.keep, keep);
  }
  // The part mode is still 0 from the last row, where keep came back as 0. Now it is 1, so the
  // missing attribute is handled ahead of the mode.
  split->RemoveAttribute("ColorMode");
  keep = -1;
  EXPECT_EQ(E_FAIL, behavior->GetCopyColorBehavior(keep));
  EXPECT_EQ(1, keep);
}

TEST_F(CopyAndNavigation, ColourMigrationWritesOnceAndTellsTheBehaviour) {
  ZOVISpecObject_var mirror = Feature("Mirror", "M");
  AddColorMode(mirror);
  ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(mirror);
  ZOVIFbdImportMigration_var migration = Query<ZOVIFbdImportMigration>(mirror);
  ASSERT_TRUE(migration != NULL_var);
  EXPECT_EQ(S_OK, migration->MigrateBeforeImport());
  // Taken before the migration so that only the increase matters, not how many changes were
  // counted earlier.
  int before = ZOVMmrGenerCopyBehaviorAdapter::GetBehaviorChangeCount(mirror);
  EXPECT_EQ(S_OK, migration->MigrateColorMode());
  EXPECT_EQ(1, access->GetInteger(Key("ColorMode")));  // a mirror passes the pattern test
  EXPECT_EQ(before + 1, ZOVMmrGenerCopyBehaviorAdapter::GetBehaviorChangeCount(mirror));
  // 0 is a real value, unlike the unset state before the first run, so the second migration has to
  // leave it in place.
  access->SetInteger(Key("ColorMode"), 0);
  EXPECT_EQ(S_OK, migration->MigrateColorMode());
  EXPECT_EQ(0, access->GetInteger(Key("ColorMode")));  // never overwritten

  // A document backed from the newer generation: the scope decides (unmarked: 0).
  ZOVDwcProperty::SetZOVBackedFromJub(ZOVDocument::GetDocId(_cont), 1);
  ZOVISpecObject_var pattern = Feature("TstRectPattern", "P");
  AddColorMode(pattern);
  EXPECT_EQ(S_OK, Query<ZOVIFbdImportMigration>(pattern)->MigrateColorMode());
  EXPECT_EQ(0, Query<ZOVISpecAttrAccess>(pattern)->GetInteger(Key("ColorMode")));
  // Cleared before the next cases, which are meant to run under the ordinary rule for the feature
  // type.
  ZOVDwcProperty::SetZOVBackedFromJub(ZOVDocument::GetDocId(_cont), 0);

  // A sewn surface is no pattern: 0.
  ZOVISpecObject_var sew = Feature("SewSurface", "Sew");
  AddColorMode(sew);
  EXPECT_EQ(S_OK, Query<ZOVIFbdImportMigration>(sew)->MigrateColorMode());
  EXPECT_EQ(0, Query<ZOVISpecAttrAccess>(sew)->GetInteger(Key("ColorMode")));
  // Without "ColorMode" nothing is written.
  ZOVISpecObject_var close = Feature("CloseSurface", "Close");
  EXPECT_EQ(S_OK, Query<ZOVIFbdImportMigration>(close)->MigrateColorMode());
  // Checks that the migration does not create the attribute itself; it only fills one that is
  // already there.
  EXPECT_FALSE(Query<ZOVISpecAttrAccess>(close)->HasAttribute(Key("ColorMode")));
}

// --- replace inverse -------------------------------------------------------------------------------------------

TEST_F(CopyAndNavigation, ReplaceInverseOfANonShapeIsEmpty) {
  ZOVISpecObject_var shell = Feature("Shell", "Shell");
  // A feature that follows the shell. It must not be listed as a consumer, because the shell is
  // not a shape here.
  ZOVISpecObject_var next = Feature("TstForm", "Next");
  ZOVIPartReplaceInverse_var inverse = Query<ZOVIPartReplaceInverse>(shell);
  ASSERT_TRUE(inverse != NULL_var);
  ZOVListValZOVUnicodeString names;
  ZOVListValZOVBaseUnknown_var holders;
  EXPECT_EQ(E_FAIL, inverse->GetReplaceInverseLinks(names, holders));
  EXPECT_EQ(0, names.Size());
  EXPECT_EQ(0, holders.Size());
}

TEST_F(CopyAndNavigation, ReplaceInverseListsSupportsAndConsumers) {
  ZOVISpecObject_var thick = Feature("Thickness", "Thick");
  Query<ZOVISpecAttrAccess>(thick)->SetInteger(ZOVKeySetPym::GetKeyThicknessThickContext(), 4);  // a shape
  // Created after the thickness in the same body, so its "ResultIN" takes the thickness's result
  // and makes it the consumer to be found.
  ZOVISpecObject_var next = Feature("TstForm", "Next");
  ZOVISpecObject_var result = Query<ZOVIShapeInOutAccess>(thick)->GetFeatureOutOnCurrentContext();
  ASSERT_TRUE(result != NULL_var);
  // Two supports, one on the feature and one on its result, since links to either must be
  // reported.
  ZOVISpecObject_var onFeature = ZOVMfCreateBRep(thick, "Face:1", MfBRepKindRsur);
  ZOVISpecObject_var onResult = ZOVMfCreateBRep(result, "Edge:1", MfBRepKindRedge);
  ASSERT_TRUE(onFeature != NULL_var && onResult != NULL_var);

  ZOVListValZOVUnicodeString names;
  ZOVListValZOVBaseUnknown_var holders;
  // E_FAIL is expected even though links are found; the outcome is in the two lists, not in the
  // return code.
  EXPECT_EQ(E_FAIL, Query<ZOVIPartReplaceInverse>(thick)->GetReplaceInverseLinks(names, holders));
  // The lists run in parallel: names[i] is the link held by holders[i]. Unequal sizes would make
  // the search below read past the end of one, hence ASSERT.
  ASSERT_EQ(names.Size(), holders.Size());
  // Gives the 1-based position of a name and holder pair, or 0 if absent; a position rather than a
  // bool, because the order is compared later.
  auto has = [&](const char* iName, const ZOVISpecObject_var& iHolder) {
    for (int i = 1; i <= names.Size(); ++i)
      if (names[i] == ZOVUnicodeString(iName) && holders[i] == iHolder) return i;
    return 0;
  };
  int direct = has("Support", onFeature);
  int viaResult = has("Support", onResult);
  int consumer = has("ResultIN", next);
  EXPECT_NE(0, direct);
  EXPECT_NE(0, viaResult);
  EXPECT_NE(0, consumer);
  EXPECT_LT(direct, viaResult);  // what points to the feature comes first
  // Exactly the three links above, so nothing is listed twice and no unrelated link slips in.
  EXPECT_EQ(3, names.Size());
}

// --- specification navigator --------------------------------------------------------------------------------------

TEST_F(CopyAndNavigation, PreviousAndNextShapes) {
  // Creation order makes the chain A, B, C, so B has one neighbour on each side.
  ZOVISpecObject_var a = Feature("TstForm", "A");
  ZOVISpecObject_var b = Feature("TstForm", "B");
  ZOVISpecObject_var c = Feature("TstForm", "C");
  ZOVISpecNavigator_var nav = Query<ZOVISpecNavigator>(b);
  ASSERT_TRUE(nav != NULL_var);
  ZOVListValZOVBaseUnknown_var previous, next;
  EXPECT_EQ(S_OK, nav->ListPreviousShape(previous));
  EXPECT_EQ(S_OK, nav->ListNextShape(next));
  ASSERT_EQ(1, previous.Size());
  ASSERT_EQ(1, next.Size());
  EXPECT_TRUE(previous[1] == a);
  EXPECT_TRUE(next[1] == c);
  ZOVListValZOVBaseUnknown_var none;
  // The first shape has no predecessor: that is S_OK with an empty list, not a failure.
  EXPECT_EQ(S_OK, Query<ZOVISpecNavigator>(a)->ListPreviousShape(none));
  EXPECT_EQ(0, none.Size());
}

TEST_F(CopyAndNavigation, SolidShowsItsBodysFeatureAndResult) {
  ZOVISpecObject_var a = Feature("TstForm", "A");
  ZOVISpecObject_var b = Feature("TstForm", "B");
  ZOVISpecObject_var bOut = Query<ZOVIShapeInOutAccess>(b)->GetFeatureOutOnCurrentContext();
  // The question goes to A, yet the answer must be B, the body's latest feature, together with B's
  // result.
  ZOVISpecNavigator_var nav = Query<ZOVISpecNavigator>(a);
  ZOVBaseUnknown_var feature, result;
  EXPECT_EQ(S_OK, nav->GetShapeForView("MfProceduralView", feature, result, NULL_var));
  EXPECT_TRUE(feature == b);  // the body's current feature
  EXPECT_TRUE(result == bOut);

  // Both outputs start as A, so the functional view can show that it succeeds without touching
  // them.
  ZOVBaseUnknown_var keptFeature(a.get()), keptResult(a.get());
  EXPECT_EQ(S_OK, nav->GetShapeForView(ZOVMfViewDefs::GetViewName(2), keptFeature, keptResult, NULL_var));
  EXPECT_TRUE(keptFeature == a);  // functional view: the body has no functional result
  EXPECT_TRUE(keptResult == a);

  // In a "ZylTool" body the climb runs out of fathers.
  ZOVISpecObject_var zyl = _part->CreateTool("ZylTool");
  ZOVISpecObject_var inZyl = Feature("TstForm", "InZyl", zyl);
  bool caught = false;
  // This case throws instead of returning an HRESULT, so the call has to sit in a try block.
  ZOVTry { Query<ZOVISpecNavigator>(inZyl)->GetShapeForView("MfProceduralView", feature, result, NULL_var); }
  ZOVCatch(ZOVErrNullPointer, e) {
    caught = true;
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(caught);
}

TEST_F(CopyAndNavigation, SurfaceIsItsOwnFeatureAndResult) {
  ZOVISpecObject_var surface = Feature("TstSurface", "Surf");
  ZOVISpecObject_var out = Query<ZOVIShapeInOutAccess>(surface)->GetFeatureOutOnCurrentContext();
  ZOVISpecNavigator_var nav = Query<ZOVISpecNavigator>(surface);
  ZOVBaseUnknown_var feature, result;
  EXPECT_EQ(S_OK, nav->GetShapeForView("MfProceduralView", feature, result, NULL_var));
  EXPECT_TRUE(feature == surface);
  // The result is the surface's output feature if it has one, otherwise the surface itself.
  EXPECT_TRUE(result == (out ? ZOVBaseUnknown_var(out.get()) : ZOVBaseUnknown_var(surface.get())));
  // With the output link unset, the surface has to stand in as its own result for each view name,
  // including one that is no known view.
  Query<ZOVISpecAttrAccess>(surface)->UnsetAttributeValue(Key("ResultOUT"));
  for (const char* view : {"MfProceduralView", "MfFunctionalView", "Other"}) {
    SCOPED_TRACE(view);
    // Cleared each time round, or the surface left by the previous view would satisfy the checks.
    feature = nullptr;
    result = nullptr;
    EXPECT_EQ(S_OK, nav->GetShapeForView(view, feature, result, NULL_var));
    EXPECT_TRUE(feature == surface);
    EXPECT_TRUE(result == surface);
  }
}

}  // namespace
