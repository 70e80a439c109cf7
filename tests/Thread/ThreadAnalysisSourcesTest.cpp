// Where a part's thread analysis takes its objects from: the analysis services made by name, the
// technological results to propagate of its shown bodies (alone when prt_trtp_algo_ass is set), and
// the functional holes that are not to be shown, taken out with their instances.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ThreadShaftFixture.h"
#include "ZOVDictionary.h"
#include "ZOVHoleFixture.h"
#include "ZOVICatalogManager.h"
#include "ZOVIDescendants.h"
#include "ZOVIFunctionalSpecification.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtFunctionalHole.h"
#include "ZOVIPrtFunctionalMPDServices.h"
#include "ZOVIPrtFunctionalServices.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThreadAnalysisInPart.h"
#include "ZOVIPrtThreadAnalysisServices.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVIThread.h"
#include "ZOVIVolatileTechResFactory.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadAnalysisEntry.h"
#include "ZOVPrtThreadAnalysisServices.h"
#include "ZOVSpecContainer.h"

using namespace holefix;

namespace {

// A technological result to propagate carrying a tap of M10 (its owner the object given).
struct Propagated {
  // One global instance serves all results of the test type, because the extension objects are
  // made through the catalog and cannot be handed a fixture. A change here shows in the next
  // entries built.
  ZOVISpecObject_var owner;
  int type = 1;
  // Its sense is turned round in the entries: 0 gives an entry with flag 1, and 1 gives flag 0.
  int propagation = 0;
} gResult;

// Answers the thread interfaces from constants and gResult, so a test can feed the analysis a
// result without building a real feature for it.
class TstAnalysedResultExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetOwnerFeature() { return gResult.owner; }
  HRESULT GetAxisSystem(const ZOVUnicodeString&, ZOVMathAxis& oAxis) {
    // The origin is on the line y = 20, z = 20 with the first direction along x. The three
    // directions are right-handed: x crossed with -y gives -z.
    oAxis = ZOVMathAxis(ZOVMathPoint(20, 20, 20), ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0),
                        ZOVMathVector(0, 0, -1));
    return S_OK;
  }
  // Succeeds without adding a face, so the result is described by its values and axis alone.
  HRESULT GetFaces(const ZOVUnicodeString&, ZOVListPtrZOVFace&) { return S_OK; }
  int GetPropagationFlag() { return gResult.propagation; }
  // Fills all 13 values and the type and leaves the other outputs untouched. The leading 10 is the
  // diameter expected in the entry.
  HRESULT GetThreadValues(double oValues[13], ZOVUnicodeString&, ZOVUnicodeString&, unsigned char&, int&, int& oType) {
    const double values[13] = {10, 0, 0, 8.376, 8.5, 0, 0, 12, 0, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i) oValues[i] = values[i];
    oType = gResult.type;
    return S_OK;
  }
  HRESULT GetUnitFactor(double& oFactor) {
    // A factor of 1 leaves the values as they are, so a diameter of 10 stays 10.
    oFactor = 1.0;
    return S_OK;
  }
  HRESULT GetValues(int iTriple, double oValues[3]) {
    // Triples are numbered from 1 to 3. The first starts with 10, the other two are all zero, and
    // any other number is refused.
    if (iTriple < 1 || iTriple > 3) return E_INVALIDARG;
    oValues[0] = iTriple == 1 ? 10 : 0;
    oValues[1] = oValues[2] = 0.0;
    return S_OK;
  }
  HRESULT GetDescriptionText(ZOVUnicodeString& oText) {
    oText = "";
    return S_OK;
  }
};
// The name given here must match the startup name in the catalog text, since it attaches the
// extension and its interfaces to the objects made from that startup.
ZOVImplementClass(TstAnalysedResultExt, CodeExtension, ZOVBaseUnknown, "TstAnalysedResult");
ZOVImplementTIE(ZOVITerTechResToPropagateBase, TstAnalysedResultExt);
ZOVImplementTIE(ZOVIPrtTechResToPropagateThread, TstAnalysedResultExt);

// A functional hole: hidden or shown through its inactivity and the object its specification gives.
struct FunctionalState {
  // Either member can hide a hole: a nonzero inactivity, or a specified object that is itself
  // hidden.
  int inactive = 0;
  ZOVISpecObject_var specified;
};
// Declared ahead because the extension below needs it before the table of states is defined.
FunctionalState& StateOf(ZOVBaseUnknown* iObject);

// Keeps no data of its own: each answer is looked up by the extended object. The pointer from
// GetImpl() must be the one the tests pass to StateOf, or a default state is found instead.
class TstFunctionalHoleExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int IsInactive() { return StateOf(GetImpl()).inactive; }
  HRESULT Activate() { return S_OK; }
  HRESULT Deactivate() { return S_OK; }
  HRESULT InActivate() { return S_OK; }
  HRESULT ListSpecifiedTools(ZOVListValZOVISpecObject_var& ioTools) {
    // With no specified object the list is left as it came in, and the call still succeeds.
    if (ZOVISpecObject_var s = StateOf(GetImpl()).specified) ioTools.Append(s);
    return S_OK;
  }
};
ZOVImplementClass(TstFunctionalHoleExt, DataExtension, ZOVBaseUnknown, "TstFunctionalHole");
ZOVImplementTIE(ZOVIPrtFunctionalHole, TstFunctionalHoleExt);
ZOVImplementTIE(ZOVIFunctionalSpecification, TstFunctionalHoleExt);
ZOVImplementTIE(ZOVIMechanicalProperties, TstFunctionalHoleExt);

std::vector<std::pair<ZOVBaseUnknown*, FunctionalState>>& States() {
  static std::vector<std::pair<ZOVBaseUnknown*, FunctionalState>> states;
  return states;
}
// Adds a default state on the first request for an object. The reference is to be used at once,
// because a later addition can move the vector's elements.
FunctionalState& StateOf(ZOVBaseUnknown* iObject) {
  for (auto& s : States())
    if (s.first == iObject) return s.second;
  States().emplace_back(iObject, FunctionalState());
  return States().back().second;
}

// A shaft block with one thread and a catalog offering the two test types. The shared result and
// the states are set up and cleared with it, so each test starts afresh.
struct AnalysedShaft : threadfix::ShaftBlock {
  AnalysedShaft() {
    gResult = Propagated();
    gResult.owner = post;
    // The text has to be registered under its name before the catalog of that name can be opened.
    ZOVSpecContainer::RegisterCatalogText("TstAnalysed.feat", "startup TstAnalysedResult\nstartup TstFunctionalHole\n");
    EXPECT_EQ(S_OK, ZOVICatalogManager_var(Container())->OpenCatalog("TstAnalysed.feat", ""));
    thread = Thread(12);
  }
  // The states are keyed by raw pointer, so entries left behind could be taken for those of a
  // later object at the same address. Clearing also lets go of the handles they hold.
  ~AnalysedShaft() {
    gResult = Propagated();
    States().clear();
  }
  ZOVIContainer* Container() { return static_cast<ZOVIContainer*>(part.Container()); }
  ZOVISpecObject_var Root() { return part.Container()->GetPart(); }
  ZOVISpecObject_var MainBody() { return ZOVIPrtPart_var(Root().get())->GetMainTool(); }
  ZOVISpecObject_var Make(const char* iType) {
    return ZOVITeskFeatureFactory_var(Container())->InstanciateStartUp(iType, "");
  }
  // A result to propagate below the body.
  ZOVISpecObject_var AddResult(const ZOVISpecObject_var& iBody) {
    ZOVISpecObject_var result = Make("TstAnalysedResult");
    ZOVIDescendants_var(iBody.get())->AddChild(result);
    return result;
  }
  // Runs the whole analysis anew on each call. The raw collection holds pointers the caller must
  // delete, so they go straight into unique_ptr.
  std::vector<std::unique_ptr<ZOVPrtThreadAnalysisEntry>> Entries() {
    ZOVRawCollPV raw;
    EXPECT_EQ(S_OK, ZOVIPrtThreadAnalysisInPart_var(Root().get())->BuildThreadAnalysisEntries(Root(), &raw));
    std::vector<std::unique_ptr<ZOVPrtThreadAnalysisEntry>> entries;
    for (void* e : raw) entries.emplace_back(static_cast<ZOVPrtThreadAnalysisEntry*>(e));
    return entries;
  }
  ZOVISpecObject_var thread;
};

TEST(ThreadAnalysisSources, TheServicesMadeByNameListThePartsThreadsAndPatterns) {
  AnalysedShaft p;
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtThreadAnalysisServices");
  ASSERT_NE(nullptr, made);
  // The handle keeps its own reference, so the one received from the creation is given back right
  // after.
  ZOVIPrtThreadAnalysisServices_var services(made);
  made->Release();
  ASSERT_TRUE(services != NULL_var);
  ZOVListValZOVISpecObject_var threaded, patterns;
  ZOVIListZOVITerTechRes* results = nullptr;
  EXPECT_EQ(S_OK, services->AnalyzePart(p.Root(), threaded, patterns, results));
  ASSERT_EQ(1, threaded.Size());
  EXPECT_EQ(p.thread.get(), threaded[1].get());
  EXPECT_EQ(0, patterns.Size());
  EXPECT_EQ(nullptr, results);
  // A feature already listed is not listed twice; a body gives its results to propagate.
  p.AddResult(p.MainBody());
  ZOVIListZOVITerTechResToPropagate* propagated = nullptr;
  // The lists from the first call are passed in again and are added to, not cleared, which is why
  // the thread already present must not raise the count to 2.
  EXPECT_EQ(S_OK, services->AnalyzeBody(p.MainBody(), threaded, patterns, propagated));
  EXPECT_EQ(1, threaded.Size());
  ASSERT_NE(nullptr, propagated);
  EXPECT_EQ(1, propagated->Size());
  // The list was made by the call and belongs to the caller.
  propagated->Release();
  EXPECT_EQ(E_FAIL, services->AnalyzePart(NULL_var, threaded, patterns, results));
}

// The functional services exist and answer as for a part without functional features: no hole, no
// functional object, nothing named by a rule; the part's analysis still lists its thread.
TEST(ThreadAnalysisSources, FunctionalServicesAnswerAsAPartWithoutFunctionalFeatures) {
  AnalysedShaft p;
  ZOVIPrtFunctionalMPDServices* mpd = nullptr;
  ASSERT_EQ(S_OK, ZOVCreateZOVIPrtFunctionalMPDServices(&mpd));
  ASSERT_NE(nullptr, mpd);
  ZOVListValZOVISpecObject_var holes;
  ZOVRawCollint counts;
  ZOVListPtrZOVMathTransformation transformations;
  EXPECT_EQ(S_OK, mpd->ListFunctionalHoles(p.Root(), holes, counts, transformations));
  EXPECT_EQ(0, holes.Size());
  EXPECT_EQ(0, counts.Size());
  EXPECT_EQ(0, transformations.Size());
  EXPECT_EQ(E_INVALIDARG, mpd->ListFunctionalHoles(NULL_var, holes, counts, transformations));
  // The handle starts out holding the thread, so finding it null afterwards shows that the failed
  // call clears its output.
  ZOVBaseUnknown_var object(p.thread.get());
  EXPECT_EQ(E_FAIL, mpd->GetFunctionalObject(p.Container(), 1, object));
  EXPECT_TRUE(object == NULL_var);
  mpd->Release();

  ZOVIPrtFunctionalServices* services = nullptr;
  ASSERT_EQ(S_OK, ZOVCreateZOVIPrtFunctionalServices(&services));
  ASSERT_NE(nullptr, services);
  object = ZOVBaseUnknown_var(p.thread.get());
  EXPECT_EQ(E_FAIL, services->GetFunctionalObject(p.thread.get(), object));
  EXPECT_TRUE(object == NULL_var);
  // S_FALSE is a success code for SUCCEEDED(), so the answer "not named" has to be compared
  // exactly.
  EXPECT_EQ(S_FALSE, services->IsNamedByRule(p.thread.get()));
  services->Release();

  const auto entries = p.Entries();
  EXPECT_EQ(1u, entries.size());
}

// Asks first for the gathered list itself, then for the entries built from it, switching off one
// source of visibility at a time and turning it on again before the next.
TEST(ThreadAnalysisSources, ResultsToPropagateComeFromTheShownBodiesAndAloneWithTheSwitch) {
  AnalysedShaft p;
  ZOVIPrtThreadAnalysisInPart_var analysis(p.Root().get());
  ZOVISpecObject_var result = p.AddResult(p.MainBody());
  // The list is made when none is given.
  ZOVIListZOVITerTechResToPropagate* list = nullptr;
  EXPECT_EQ(S_OK, analysis->GetTechResultsToPropagate(p.Root(), list));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, list->Size());
  // This list is indexed from 0, unlike the object lists, which start at 1.
  EXPECT_EQ(result.get(), ZOVISpecObject_var(list->Item(0).get()).get());
  // Given again, it is appended to.
  EXPECT_EQ(S_OK, analysis->GetTechResultsToPropagate(p.Root(), list));
  // The same result is now listed twice: appending does not look for one already there.
  EXPECT_EQ(2, list->Size());
  list->Release();
  EXPECT_EQ(E_FAIL, analysis->GetTechResultsToPropagate(NULL_var, list));
  ZOVIListZOVITerTechResToPropagate* none = nullptr;
  EXPECT_EQ(E_FAIL, analysis->GetBodyTechResultsToPropagate(NULL_var, none));

  // Without the switch the thread gives the one entry; with it, the result alone, marked shown.
  EXPECT_EQ(1u, p.Entries().size());
  {
    // The switch holds for this scope and the checks below depend on it.
    ZOVPrtSwitchOverride on("prt_trtp_algo_ass", 1);
    auto entries = p.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(1, entries[0]->flag);
    EXPECT_EQ(1, entries[0]->type);
    EXPECT_NEAR(10.0, entries[0]->diameter, 1e-9);
    // A propagated result is marked 0.
    gResult.propagation = 1;
    // Entries are built from the values at the time of the call, so they have to be built again
    // for the new flag to show.
    entries = p.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(0, entries[0]->flag);
    gResult.propagation = 0;
    // A hidden body, or one whose first shape is hidden, contributes nothing.
    ZOVIGraphicProperties_var body(p.MainBody().get());
    ASSERT_TRUE(body != NULL_var);
    body->SetShowState(0);
    EXPECT_EQ(0u, p.Entries().size());
    body->SetShowState(1);
    ZOVIGraphicProperties_var shape(p.part.block.get());
    ASSERT_TRUE(shape != NULL_var);
    // The body is shown again by now, so the hidden block, its first shape, is the sole reason for
    // the empty result.
    shape->SetShowState(0);
    EXPECT_EQ(0u, p.Entries().size());
    shape->SetShowState(1);
    // Confirms that showing both again brings the entry back, before the factory is made
    // unavailable.
    EXPECT_EQ(1u, p.Entries().size());
    // Without the technological-result factory nothing is gathered.
    ZOVSetVolatileTechResFactoryUnavailable(1);
    EXPECT_EQ(0u, p.Entries().size());
    // Set through a free function and not tied to the scope, so it must be undone here or later
    // tests would find no factory.
    ZOVSetVolatileTechResFactoryUnavailable(0);
  }
}

// The features, their counts and the flat list of transformations must stay in step when a feature
// is taken out; the features that remain keep their order.
TEST(ThreadAnalysisSources, AHiddenFunctionalHoleLeavesWithItsInstances) {
  AnalysedShaft p;
  // Three features under three fathers: a functional hole inactive, an ordinary object, a
  // functional hole whose specified object is hidden; a fourth under a shown functional hole.
  ZOVISpecObject_var inactive = p.Make("TstFunctionalHole"), plain = p.Make("TstAnalysedResult"),
                     hiddenSpec = p.Make("TstFunctionalHole"), shown = p.Make("TstFunctionalHole");
  StateOf(inactive.get()).inactive = 1;
  ZOVISpecObject_var hiddenObject = p.post;
  StateOf(hiddenSpec.get()).specified = hiddenObject;
  StateOf(shown.get()).specified = p.part.block;
  std::vector<ZOVISpecObject_var> fathers = {inactive, plain, hiddenSpec, shown};
  ZOVListValZOVISpecObject_var features;
  // Each feature hangs under its own father, and it is the father's state that decides whether the
  // feature stays.
  for (const ZOVISpecObject_var& f : fathers) {
    ZOVISpecObject_var child = p.Make("TstAnalysedResult");
    ZOVIDescendants_var(f.get())->AddChild(child);
    features.Append(child);
  }
  // Copied before the call, which shortens the features list in place.
  ZOVListValZOVISpecObject_var kept;
  kept.Append(features[2]);
  kept.Append(features[4]);
  ZOVIGraphicProperties_var(hiddenObject.get())->SetShowState(0);
  // A result of 1 means the hole is not to be shown. A null handle gives 0, as a shown hole does.
  EXPECT_EQ(1, CheckDisplayProperties(ZOVIPrtFunctionalHole_var(inactive.get())));
  EXPECT_EQ(1, CheckDisplayProperties(ZOVIPrtFunctionalHole_var(hiddenSpec.get())));
  EXPECT_EQ(0, CheckDisplayProperties(ZOVIPrtFunctionalHole_var(shown.get())));
  EXPECT_EQ(0, CheckDisplayProperties(ZOVIPrtFunctionalHole_var()));

  // Counts 2, -1, 1, 3: the first hole's two transformations and the third's one leave with them.
  ZOVRawCollint counts;
  // A count tells how many transformations belong to the feature at that position; -1 stands for
  // none, so the total is 2 + 1 + 3 = 6.
  for (int c : {2, -1, 1, 3}) counts.Append(c);
  ZOVListPtrZOVMathTransformation transformations;
  std::vector<ZOVMathTransformation*> made;
  for (int i = 0; i < 6; ++i) {
    made.push_back(new ZOVMathTransformation);
    transformations.Append(made.back());
  }
  EXPECT_EQ(S_OK, AnalyzeFMPHoleServices(features, counts, transformations));
  ASSERT_EQ(2, features.Size());
  EXPECT_EQ(kept[1].get(), features[1].get());
  EXPECT_EQ(kept[2].get(), features[2].get());
  ASSERT_EQ(2, counts.Size());
  // The ordinary object keeps its -1, which must not shift the transformations of the feature
  // after it.
  EXPECT_EQ(-1, counts[1]);
  EXPECT_EQ(3, counts[2]);
  ASSERT_EQ(3, transformations.Size());
  // The first hole takes made[0] and made[1] with it and the third takes made[2]. As made counts
  // from 0 and the list from 1, position 1 must now hold made[3].
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(made[2 + i], transformations[i]);
  for (ZOVMathTransformation* t : transformations) delete t;
  ZOVIGraphicProperties_var(hiddenObject.get())->SetShowState(1);
}

}  // namespace
