// The framework's extensions of "MechanicalShapeFeature": the spec-object class and its twelve
// adapters, feature-keep flags, in/out access and plugs on the result keys, the shape update, the
// update-data collector, and the procedural view with its trace and activity treatment.
#include "FrameworkFixture.h"

#include "ZOVDictionary.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIExternalView.h"
#include "ZOVIMfActivityRestore.h"
#include "ZOVILudFeatureType.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIShapeUpdate.h"
#include "ZOVIUpdateError.h"
#include "ZOVIVogParm.h"
#include "ZOVMfErrNullPointerAccess.h"
#include "ZOVMfInOutBases.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMmrBftier.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtErrors.h"
#include "ZOVVogLiterals.h"
#include "MfShapeTrace.h"

namespace {

// Exercises the extensions of shape features on real features of a small part: which class answers
// an interface, the keep flags, the in/out chain, the update, and insertion with its trace. Three
// small classes defined here are tied to start-ups of the fixture's catalog: one whose build
// throws, one that names a favourite sketch, and one that plays the sketch's external view. The
// last two exchange data with the tests through the gSketch globals, which a test sets before the
// call and reads after it. These globals, the "MMShape" trace channel and the ZOVMmrBftier records
// outlive a test, so TearDown resets them before the part is released.
ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// Class whose dictionary row answers the interface on a feature ("" when none).
std::string AnsweringClass(const ZOVISpecObject_var& iFeature, const char* iInterface) {
  // Goes through the dictionary instead of querying the object, because a query would tell that
  // the interface is answered but not by which class. An unknown interface or a null feature gives
  // "", so a mismatch shows up as a failed comparison and not as a crash.
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iInterface);
  if (!iFeature || !itf) return "";
  // FindRow requires this output; its value is not used here.
  bool withheld = false;
  const ZOVDictionaryRow* row = ZOVDictionary::FindRow(iFeature->GetBaseObject(), itf->GetClassId(), &withheld);
  return row ? row->implementation->IsA() : "";
}

// A feature whose build fails with an input error.
class TstFailingExt : public ZOVMfSolidGeom {
  // Tied to the start-up "TstFailing". The update test expects the error thrown by Build to come
  // out of UpdateShape with its message id "PrtInp3" unchanged.
  ZOVDeclareClass;

 public:
  int Build() override { ZOVThrow(new ZOVPrtInputError("PrtInp3")); }
};
ZOVImplementClass(TstFailingExt, DataExtension, ZOVMfSolidGeom, "TstFailing");
ZOVImplementTIE(ZOVISpecObject, TstFailingExt);

// A feature whose favourite sketch adds an external specification of its own.
ZOVISpecObject* gSketch = nullptr;
// Raw pointers that do not keep their objects alive: the test that sets them must hold the sketch
// and the input in its own handles until TearDown clears both.
ZOVISpecObject* gSketchInput = nullptr;
// -1 means that the sketch's view was not called, which differs from 0, a call with an empty
// context.
int gSketchContextSize = -1;
bool gSketchSawFeature = false;
class TstSketchedProp : public ZOVPrtAdapterShapeFeatureProperties {
  // Answers the properties of "TstSketched" features. With gSketch null it adds nothing, which
  // gives the test its case without a sketch.
  ZOVDeclareClass;

 public:
  using ZOVPrtAdapterShapeFeatureProperties::GiveMeYourFavoriteSketches;
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override {
    // Appends and leaves what is already in the list, as the caller may pass one that is not
    // empty.
    if (gSketch) ioSketches.Append(ZOVIMmiMechanicalFeature_var(static_cast<ZOVBaseUnknown*>(gSketch)));
    return S_OK;
  }
};
ZOVImplementClass(TstSketchedProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "TstSketched");
ZOVImplementBOA(ZOVIShapeFeatureProperties, TstSketchedProp);

class TstSketchView : public ZOVBaseUnknown {
  // Plays the external view of the sketch. It records the context it is called with, so that the
  // test can check what the procedural view passes, and then adds gSketchInput.
  ZOVDeclareClass;

 public:
  HRESULT ListExternalSpecifications(const ZOVListValZOVISpecObject_var& iContext, ZOVListValZOVISpecObject_var&,
                                     ZOVListValZOVISpecObject_var& ioExternal) {
    gSketchContextSize = iContext.Size();
    // The framework's lists count from 1 to Size(), hence the bounds; a null entry is skipped
    // before its type is asked.
    for (int i = 1; i <= iContext.Size(); ++i)
      if (iContext[i] && iContext[i]->IsSubTypeOf("TstSketched")) gSketchSawFeature = true;
    if (gSketchInput) ioExternal.Append(ZOVISpecObject_var(gSketchInput));
    return S_OK;
  }
};
ZOVImplementClass(TstSketchView, CodeExtension, ZOVBaseUnknown, "TstSketch");
ZOVImplementTIE(ZOVIExternalView, TstSketchView);

class ShapeExtensions : public FrameworkFixture {
 protected:
  void TearDown() override {
    // The channel is one object found by name, so an active state or leftover lines would reach
    // the next test, and the tests that count lines would fail.
    MfShapeTrace& trace = *MfShapeTrace::Find("MMShape");
    trace.SetActive(0);
    trace.Clear();
    // Cleared before the base TearDown releases the container, so that no global points to a
    // feature of a part that is gone.
    gSketch = gSketchInput = nullptr;
    gSketchContextSize = -1;
    gSketchSawFeature = false;
    // The null pointer test reads the last record; an empty list at its start makes sure that the
    // record is its own.
    ZOVMmrBftier::Clear();
    // Comes last because it gives up the part and the container.
    FrameworkFixture::TearDown();
  }
};

}  // namespace

namespace {

// --- the spec-object class and its rows ---------------------------------------------------------

TEST_F(ShapeExtensions, ShapeFeatureClassAnswersItsTwelveInterfaces) {
  // "TstShape" derives directly from MechanicalShapeFeature, so no more specific feature type
  // stands between it and the class under test.
  ZOVISpecObject_var f = Feature("TstShape", "S");
  const char* interfaces[] = {"ZOVI3DGeometricalElement", "ZOVIGeometricalElement", "ZOVIMechanicalFeature",
                              "ZOVIMfActivityRestore", "ZOVIMfGeom", "ZOVIMfScopeAccess",
                              "ZOVIMmiMechanicalFeature", "ZOVIMmiUseGeometricalElement",
                              "ZOVIShapeFeatureProperties", "ZOVIShapeFeaturePropertiesPro", "ZOVISlaveGeometry",
                              "ZOVISpecObject"};
  for (const char* name : interfaces) {
    SCOPED_TRACE(name);
    EXPECT_EQ("ZOVPrtShapeFeatureExt", AnsweringClass(f, name));
    void* p = nullptr;
    ASSERT_EQ(S_OK, f->QueryInterface(name, &p));
    // Balances the reference taken by the successful QueryInterface; without it each turn of the
    // loop would leave one on the feature.
    f->Release();
  }
  ZOVMetaClass* meta = fct_LookupMetaObject("ZOVPrtShapeFeatureExt");
  ASSERT_NE(nullptr, meta);
  EXPECT_EQ(ZOVKindDataExtension, meta->GetTypeOfClass());
  EXPECT_STREQ("ZOVMfSolidGeom", meta->GetBaseMetaObject()->IsA());
  EXPECT_STREQ("MechanicalShapeFeature", meta->GetFirstLateType());
  // Its properties are those of ZOVPrtShapeFeat: a form-feature default.
  ZOVIShapeFeatureProperties_var props = Query<ZOVIShapeFeatureProperties>(f);
  EXPECT_EQ(ZOVUnicodeString("None"), props->GetPolarity());
  EXPECT_EQ(S_OK, Query<ZOVIMfActivityRestore>(f)->RestoreActivitySubscription());
}

TEST_F(ShapeExtensions, ExtensionsOfShapeFeaturesAndTheirKinds) {
  struct Row {
    const char* type;
    const char* interface;
    const char* cls;
    int kind;
  } rows[] = {{"TstModifier", "ZOVILudFeatureType", "ZOVPrtShapeFeatureTypeExt", ZOVKindBOAImplementation},
              {"TstModifier", "ZOVIShapeInOutAccess", "ZOVPrtShapeInOutAccessExt", ZOVKindCodeExtension},
              {"TstModifier", "ZOVIShapeInOutPlugs", "ZOVPrtShapeInOutPlugsExt", ZOVKindCodeExtension},
              {"TstModifier", "ZOVIShapeUpdate", "ZOVPrtShapeUpdExt", ZOVKindBOAImplementation},
              {"TstModifier", "ZOVIPrtProceduralView", "ZOVPrtShapeProcViewExt", ZOVKindCodeExtension},
              {"TstModifier", "ZOVIMfProcView", "ZOVPrtShapeProcViewExt", ZOVKindCodeExtension},
              {"TstModifier", "ZOVISpecNavigator", "ZOVPrtShapeSpecNavigatorExt", ZOVKindBOAImplementation},
              {"Trim", "ZOVIMbiUpdateDataCollector", "ZOVEMbiUpdateDataCollectorPrtShape", ZOVKindDataExtension},
              {"FaceFillet", "ZOVIMbiUpdateDataCollector", "ZOVEMbiUpdateDataCollectorPrtShape", ZOVKindDataExtension},
              {"Shell", "ZOVIMbiUpdateDataCollector", "ZOVEMbiUpdateDataCollectorPrtShape", ZOVKindDataExtension}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.type) + " " + r.interface);
    // The type also serves as the feature's name. Each row creates its own feature in the same
    // part, so the features pile up in the main body during the loop.
    ZOVISpecObject_var f = Feature(r.type, r.type);
    EXPECT_EQ(r.cls, AnsweringClass(f, r.interface));
    EXPECT_EQ(r.kind, fct_LookupMetaObject(r.cls)->GetTypeOfClass());
  }
  ZOVIMbiUpdateDataCollector_var collector = Query<ZOVIMbiUpdateDataCollector>(Feature("RemoveFace", "R"));
  // Stops before the collector is used, since Query gives an empty handle for an interface that is
  // not answered.
  ASSERT_TRUE(collector != NULL_var);
  EXPECT_EQ(ZOVMbiUpdateDataCollector_Analyze_Basic, collector->GetAnalyzeMode());
  EXPECT_EQ(S_OK, collector->StartUpdateTransaction());
  // Asked between start and end, as the transaction state is what these three calls share.
  EXPECT_EQ(1, collector->IsInUpdateTransaction());
  EXPECT_EQ(S_OK, collector->EndUpdateTransaction());
  // A pad has none.
  EXPECT_TRUE(Query<ZOVIMbiUpdateDataCollector>(Feature("TstModifier", "N")) == NULL_var);
}

// --- feature-keep flags ---------------------------------------------------------------------------

TEST_F(ShapeExtensions, FeatureKeepModes) {
  ZOVISpecObject_var f = Feature("TstForm", "F");
  ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(f);
  ZOVILudFeatureType_var type = Query<ZOVILudFeatureType>(f);
  ASSERT_TRUE(type != NULL_var);
  // Starts at a value that is no expected answer, so the 0 below proves that the method wrote its
  // output.
  int mode = 7;
  EXPECT_EQ(S_OK, type->GetFeatureKeepMode(mode));
  EXPECT_EQ(0, mode);  // no value yet
  // Adding needs an existing value: without one the call fails, and the next check shows that it
  // did not create the attribute's value on the way.
  EXPECT_EQ(E_FAIL, type->AddFeatureKeepMode(3));
  EXPECT_FALSE(access->TestAttributeValue(Key("FeatureKeep")));
  access->SetInteger(Key("FeatureKeep"), 1);
  // Modes are combined as bits: 1 with 2 added gives 3, not 2.
  EXPECT_EQ(S_OK, type->AddFeatureKeepMode(2));
  EXPECT_EQ(3, access->GetInteger(Key("FeatureKeep")));
  EXPECT_EQ(S_OK, type->GetFeatureKeepMode(mode));
  EXPECT_EQ(3, mode);
  // 6 is binary 110, and the answer 2 is binary 010: the bit of value 4 is not reported, while 3
  // above came back whole. The answer therefore covers the two lowest bits.
  access->SetInteger(Key("FeatureKeep"), 6);
  EXPECT_EQ(S_OK, type->GetFeatureKeepMode(mode));
  EXPECT_EQ(2, mode);

  ZOVILudFeatureType_var bare = Query<ZOVILudFeatureType>(Feature("TstContext", "C"));  // no "FeatureKeep"
  EXPECT_EQ(S_OK, bare->GetFeatureKeepMode(mode));
  EXPECT_EQ(0, mode);
  // Without the attribute, adding reports success but stores nothing, unlike the E_FAIL of a
  // feature that has the attribute and no value. The reading after it still gives 0.
  EXPECT_EQ(S_OK, bare->AddFeatureKeepMode(1));
  EXPECT_EQ(S_OK, bare->GetFeatureKeepMode(mode));
  EXPECT_EQ(0, mode);

  ZOVUnicodeString label;
  EXPECT_EQ(S_OK, type->IsFeatureKeepModeAvailable());
  EXPECT_EQ(E_FAIL, type->GetDefaultFeatureKeepMode(mode));
  EXPECT_EQ(S_OK, type->RemoveFeatureKeepMode(1));
  EXPECT_EQ(E_NOTIMPL, type->GetFeatureKeepModeLabel(label));
}

// --- in/out access and plugs ------------------------------------------------------------------------

TEST_F(ShapeExtensions, InOutAccessFollowsTheResultChain) {
  ZOVISpecObject_var first = Feature("TstForm", "First");
  ZOVISpecObject_var second = Feature("TstForm", "Second");
  // An empty object is enough as a body, because the checks below compare identity and not
  // geometry.
  ZOVBaseUnknown_var body;
  body.Attach(new ZOVBaseUnknown);
  // The body is put on the first feature alone; the second must find it by following the chain.
  Query<ZOVIShapeFeatureBodyPro>(first)->SetBodyOUT(body);

  ZOVIShapeInOutAccess_var firstIO = Query<ZOVIShapeInOutAccess>(first);
  ZOVIShapeInOutAccess_var secondIO = Query<ZOVIShapeInOutAccess>(second);
  ASSERT_TRUE(firstIO != NULL_var && secondIO != NULL_var);
  ZOVISpecObject_var firstOut = firstIO->GetFeatureOutOnCurrentContext();
  ASSERT_TRUE(firstOut != NULL_var);
  // The first feature has no predecessor, so its input is null rather than an error.
  EXPECT_TRUE(firstIO->GetFeatureInOnCurrentContext() == NULL_var);
  // The link under test: the input of the second feature is the very result object of the first,
  // and the body is reached through it.
  EXPECT_TRUE(secondIO->GetFeatureInOnCurrentContext() == firstOut);
  EXPECT_TRUE(secondIO->GetBodyInOnCurrentContext() == body);
  EXPECT_TRUE(firstIO->GetBodyOutOnCurrentContext() == body);
  // Each feature has its own result object, even though the second one was given no body.
  EXPECT_TRUE(secondIO->GetFeatureOutOnCurrentContext() != firstOut);

  ZOVISpecAttribute_var in = secondIO->GetAttributeInOnCurrentContext();
  ZOVISpecAttribute_var out = firstIO->GetAttributeOutOnCurrentContext();
  ASSERT_TRUE(in != NULL_var && out != NULL_var);
  EXPECT_EQ(ZOVUnicodeString("ResultIN"), in->GetName());
  EXPECT_EQ(ZOVUnicodeString("ResultOUT"), out->GetName());
  // The attribute "ResultIN" of the second feature refers to the result of the first, which is how
  // the chain is stored.
  EXPECT_TRUE(in->GetObject(0) == firstOut);
  ZOVListValZOVISpecAttribute_var ins, outs;
  EXPECT_EQ(S_OK, secondIO->GetAttributesInOnCurrentContext(ins));
  EXPECT_EQ(S_OK, firstIO->GetAttributesOutOnCurrentContext(outs));
  // The sizes are asserted first because the element access below would otherwise run past the end
  // of the list.
  ASSERT_EQ(1, ins.Size());
  ASSERT_EQ(1, outs.Size());
  EXPECT_EQ(ZOVUnicodeString("ResultIN"), ins[1]->GetName());
  EXPECT_EQ(ZOVUnicodeString("ResultOUT"), outs[1]->GetName());

  ZOVIShapeInOutPlugs_var plugs = Query<ZOVIShapeInOutPlugs>(second);
  ZOVListValZOVISpecAttribute_var plugIn, plugOut;
  EXPECT_EQ(S_OK, plugs->GetInOutPlugs(plugIn, plugOut));
  ASSERT_EQ(1, plugIn.Size());
  EXPECT_EQ(ZOVUnicodeString("ResultIN"), plugIn[1]->GetName());
  EXPECT_EQ(ZOVUnicodeString("ResultOUT"), plugOut[1]->GetName());
  ZOVListValZOVISpecAttribute_var withIn, withOut;
  // Filters the plugs by the object they refer to. The second feature's input refers to firstOut
  // and its output does not, hence 1 and 0.
  EXPECT_EQ(S_OK, plugs->GetInOutPlugsWith(firstOut, withIn, withOut));
  EXPECT_EQ(1, withIn.Size());
  EXPECT_EQ(0, withOut.Size());
}

// --- shape update --------------------------------------------------------------------------------------

TEST_F(ShapeExtensions, ShapeUpdateRunsTheSpecObjectUpdate) {
  ZOVISpecObject_var f = Feature("TstForm", "F");
  // Marks the feature as out of date so that the update has work to do; otherwise the last check
  // of this part would hold without any call.
  f->SetUpToDate(0);
  ZOVIShapeUpdate_var update = Query<ZOVIShapeUpdate>(f);
  ASSERT_TRUE(update != NULL_var);
  EXPECT_EQ(0, update->IsShapeUpdateDelegated());
  EXPECT_EQ(0, update->UpdateShape());
  EXPECT_TRUE(f->IsUpToDate(NULL_var));

  ZOVISpecObject_var failing = Feature("TstFailing", "Failing");
  ZOVIShapeUpdate_var failingUpdate = Query<ZOVIShapeUpdate>(failing);
  bool caught = false;
  // The flag is needed as well as the catch: if UpdateShape returned normally, the catch block and
  // its checks would be passed over in silence.
  ZOVTry { failingUpdate->UpdateShape(); }
  ZOVCatch(ZOVMfErrUpdate, e) {
    caught = true;
    EXPECT_STREQ("PrtInp3", e->GetNLSMessageId());
    // Disposes of the error once its message id has been read; e must not be used after this.
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(caught);
}

TEST_F(ShapeExtensions, ShapeUpdateWithoutSpecObjectRaisesNullPointerAccess) {
  ZOVMetaClass* meta = fct_LookupMetaObject("ZOVPrtShapeUpdExt");
  ASSERT_NE(nullptr, meta);
  ZOVBaseUnknown_var alone;
  // Built through the meta-class's constructor and not by a query on a feature, so the extension
  // stands alone and finds no spec object behind it.
  alone.Attach(meta->GetConstructor()());
  ZOVIShapeUpdate* update = dynamic_cast<ZOVIShapeUpdate*>(alone.get());
  ASSERT_NE(nullptr, update);
  bool caught = false;
  ZOVTry { update->UpdateShape(); }
  ZOVCatch(ZOVMfErrNullPointerAccess, e) {
    caught = true;
    EXPECT_EQ(ZOVUnicodeString("ShapeFeature"), e->GetNLSMessage());
    // File and line are compared literally, so the place that the error reports is part of the
    // expected behaviour.
    EXPECT_STREQ("PymFeature/PRTSHAPE.m/src/ZOVPrtShapeUpdExt", e->GetFile());
    EXPECT_EQ(59, e->GetLine());
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(caught);
  // Guards the two calls to back(), which is undefined on an empty list.
  ASSERT_FALSE(ZOVMmrBftier::GetRecords().empty());
  EXPECT_EQ(33339, ZOVMmrBftier::GetRecords().back().code);
  EXPECT_EQ("ZOVMfRaise", ZOVMmrBftier::GetRecords().back().text);
}

// --- procedural view and trace ----------------------------------------------------------------------

TEST_F(ShapeExtensions, InsertionWritesItsTraceLinesWhenTheChannelIsActive) {
  MfShapeTrace* trace = MfShapeTrace::Find("MMShape");
  ASSERT_NE(nullptr, trace);
  // Cleared first, so that the empty list after the silent insertion says something about that
  // insertion alone.
  trace->Clear();
  Feature("TstForm", "Quiet");
  EXPECT_TRUE(trace->Lines().empty());

  trace->SetActive(1);
  // Created loose and inserted by a direct call, so that the three lines come from this one
  // insertion.
  ZOVISpecObject_var f = Loose("TstForm", "Traced");
  ASSERT_EQ(S_OK, Query<ZOVIPrtProceduralView>(f)->InsertInProceduralView(NULL_var));
  ASSERT_EQ(3u, trace->Lines().size());
  // The texts are compared exactly, with their leading and trailing blanks and without accents.
  EXPECT_EQ(" -> InsertInProceduralView pour le Shape Feature : Traced", trace->Lines()[0]);
  EXPECT_EQ("  -> traitement particulier concernant l activity ", trace->Lines()[1]);
  EXPECT_EQ(" <- fin du traitement d insertion ", trace->Lines()[2]);
  EXPECT_TRUE(MainBody()->IsEqual(f->GetFather()));
}

TEST_F(ShapeExtensions, InsertionLocksTheActivityOfTheBodysReferenceFeature) {
  Feature("TstForm", "Before");
  // Runs with the trace off and on, since the activity must be locked whether or not the trace
  // lines are written.
  for (int active : {0, 1}) {
    SCOPED_TRACE(active);
    MfShapeTrace::Find("MMShape")->SetActive(active);
    ZOVISpecObject_var f = Loose("TstForm", "F");
    ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(f);
    access->SetInteger(Key("NewActivity"), 1);
    // The parameter is built on "NewActivity" and then stored under "Activity", where the
    // insertion is expected to find it. It needs the integer value set just before.
    ZOVIVogParm_var activity = ZOVVog_MakeParm("Activity", access, Key("NewActivity"));
    ASSERT_TRUE(activity != NULL_var);
    access->SetSpecObject(Key("Activity"), activity, 0);
    // Establishes the starting state; without it, a parameter that was locked from the beginning
    // would pass the last check.
    EXPECT_EQ(ZOVVogAccessReadWrite, activity->GetAccessLevel());
    ZOVIPrtProceduralView_var view = Query<ZOVIPrtProceduralView>(f);
    // A refused insertion: the body's reference feature is another one.
    EXPECT_EQ(E_INVALIDARG, view->InsertInProceduralView(f));
    EXPECT_EQ(ZOVVogAccessReadWrite, activity->GetAccessLevel());
    // Inserted at the current position: it is the body's reference feature.
    EXPECT_EQ(S_OK, view->InsertInProceduralView(NULL_var));
    EXPECT_EQ(ZOVVogAccessLocked, activity->GetAccessLevel());
  }
}

TEST_F(ShapeExtensions, ExternalSpecificationsForViewAddThoseOfTheSketches) {
  // The sketch and its input stay loose: they are reached through the globals and need no place in
  // the body. Both handles live to the end of the test, which the raw globals depend on.
  ZOVISpecObject_var sketch = Loose("TstSketch", "Sketch.1");
  ZOVISpecObject_var input = Loose("TstPlain", "Input.1");
  ZOVISpecObject_var f = Feature("TstSketched", "S");
  // The method is called on the implementation class, so the interface handle is turned into its
  // implementation and cast; the assert below covers a failed cast.
  ZOVMfProcViewImpl* view = dynamic_cast<ZOVMfProcViewImpl*>(Query<ZOVIPrtProceduralView>(f)->GetImpl());
  ASSERT_NE(nullptr, view);

  ZOVListValZOVISpecObject_var list;
  EXPECT_EQ(S_OK, view->GetExternalSpecificationsForView(list));
  EXPECT_EQ(0, list.Size());  // no sketch: only the feature's own (none here)

  gSketch = sketch;
  gSketchInput = input;
  MfShapeTrace* trace = MfShapeTrace::Find("MMShape");
  trace->SetActive(1);
  trace->Clear();
  ZOVListValZOVISpecObject_var withSketch;
  withSketch.Append(sketch);  // the caller's content stays
  EXPECT_EQ(S_OK, view->GetExternalSpecificationsForView(withSketch));
  // One entry put in by the caller and one from the sketch's view. The sketch itself is not added
  // a second time.
  ASSERT_EQ(2, withSketch.Size());
  EXPECT_TRUE(withSketch[2] == input);
  EXPECT_TRUE(gSketchSawFeature);  // the feature itself is in the sketch's context
  // One line for the added input; the caller's own entry is not traced.
  ASSERT_EQ(1u, trace->Lines().size());
  EXPECT_EQ("  Specification externe pour un shape feature : Input.1", trace->Lines()[0]);
}

}  // namespace
