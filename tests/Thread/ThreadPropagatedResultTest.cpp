// A technological result to propagate that carries a thread of the Ø10 post: its extent along its
// axis, its diameters (a cone's change for a tap), its revolved zone cut by the part's solid and the
// skin of that drawn and labelled as a thread's, nothing left in the part's factory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ThreadShaftFixture.h"
#include "ZOVICatalogManager.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadAnalysisServices.h"
#include "ZOVPrtThreadTechResGeometry.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecContainer.h"

namespace {

// The answers the extension below gives, held in one global so that a test can change them between
// two calls. Of the values, the tests use index 0 as the nominal diameter, 3 as the minor one, 4
// as the support's and 7 as the depth.
struct Propagated {
  // 0 is a shaft's thread, 1 a tap; the sorting test counts them as external and internal.
  int type = 0;
  double values[13] = {10, 0, 0, 8.5, 10, 0, 0, 12, 0, 0, 0, 0, 0};
  // Scales the figures of the label only: with 0.1, 10x12x1.5 reads 1x1.2x0.15 and the label stays
  // where it was.
  double factor = 1.0;
  int propagation = 0;
  bool thread = true;  // answers the thread's values
  // Names the feature whose body's solid cuts the zone; null leaves nothing to cut with.
  ZOVISpecObject_var owner;
  ZOVFace_var face;
} gPropagated;

// Stands in for a real result behind both interfaces tied below. It has no fields: every instance
// reads gPropagated at each call, so a change there shows at once in a result already made.
class TstPropagatedThreadExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetOwnerFeature() { return gPropagated.owner; }
  // Down the post from its top.
  HRESULT GetAxisSystem(const ZOVUnicodeString&, ZOVMathAxis& oAxis) {
    // The third direction points down, so positions along the axis grow from 0 at the post's top
    // (z 40) to 20 at its foot (z 20). The second one is reversed to keep the system right-handed.
    oAxis = ZOVMathAxis(ZOVMathPoint(20, 20, 40), ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0),
                        ZOVMathVector(0, 0, -1));
    return S_OK;
  }
  HRESULT GetFaces(const ZOVUnicodeString&, ZOVListPtrZOVFace& oFaces) {
    // Without a face the list stays empty and the call still succeeds, so the measuring code has
    // to notice the empty list itself.
    if (gPropagated.face) oFaces.Append(gPropagated.face.get());
    return S_OK;
  }
  int GetPropagationFlag() { return gPropagated.propagation; }
  // Only the values and the type are written; the two texts, the byte and the other integer keep
  // what the caller put in them.
  HRESULT GetThreadValues(double oValues[13], ZOVUnicodeString&, ZOVUnicodeString&, unsigned char&, int&, int& oType) {
    if (!gPropagated.thread) return E_FAIL;
    for (int i = 0; i < 13; ++i) oValues[i] = gPropagated.values[i];
    oType = gPropagated.type;
    return S_OK;
  }
  HRESULT GetUnitFactor(double& oFactor) {
    oFactor = gPropagated.factor;
    return S_OK;
  }
  HRESULT GetValues(int iTriple, double oValues[3]) {
    // Triples count from 1; this bound also keeps the index iTriple - 1 inside the array.
    if (iTriple < 1 || iTriple > 3) return E_INVALIDARG;
    // The three figures of the label in order: nominal diameter, depth, and a pitch fixed here,
    // which no test can change through gPropagated.
    const double firsts[3] = {gPropagated.values[0], gPropagated.values[7], 1.5};
    oValues[0] = firsts[iTriple - 1];
    oValues[1] = oValues[2] = 0.0;
    return S_OK;
  }
  HRESULT GetDescriptionText(ZOVUnicodeString& oText) {
    oText = "";
    return S_OK;
  }
};
// The type name has to match the start-up registered in PropagatedPart, since the instance made
// from that start-up is what gets cast to the tied interfaces.
ZOVImplementClass(TstPropagatedThreadExt, CodeExtension, ZOVBaseUnknown, "TstPropagatedThread");
ZOVImplementTIE(ZOVITerTechResToPropagateBase, TstPropagatedThreadExt);
ZOVImplementTIE(ZOVIPrtTechResToPropagateThread, TstPropagatedThreadExt);

// The first face of the feature's result on a surface of that class.
template <class S>
ZOVFace* FaceOn(const ZOVISpecObject_var& iFeature) {
  // Dimension 2 selects the faces. A null answer means that no face lies on such a surface.
  ZOVListPtrZOVCell faces;
  ZOVMfNaming::GetBody(iFeature)->GetAllCells(faces, 2);
  for (ZOVCell* c : faces)
    if (dynamic_cast<S*>(dynamic_cast<ZOVFace*>(c)->GetSurface())) return dynamic_cast<ZOVFace*>(c);
  return nullptr;
}

// Builds the post and one result bound to it. The shaft is declared before the result, so it is
// built first and destroyed last.
struct PropagatedPart {
  PropagatedPart() {
    // Starts from the defaults, whatever the previous test left, before the owner and face of this
    // part are put in.
    gPropagated = Propagated();
    gPropagated.owner = shaft.post;
    gPropagated.face = FaceOn<ZOVCylinder>(shaft.post);
    // The catalogue's text must be registered before it is opened, and opened before its start-up
    // can be instantiated.
    ZOVSpecContainer::RegisterCatalogText("TstPropagatedThread.feat", "startup TstPropagatedThread\n");
    ZOVIContainer* container = static_cast<ZOVIContainer*>(shaft.part.Container());
    // An EXPECT, because the fatal ASSERT macros cannot be used in a constructor; the tests check
    // the result themselves where they need to.
    EXPECT_EQ(S_OK, ZOVICatalogManager_var(container)->OpenCatalog("TstPropagatedThread.feat", ""));
    result = ZOVBaseUnknown_var(
        ZOVITeskFeatureFactory_var(container)->InstanciateStartUp("TstPropagatedThread", "").get());
  }
  // Runs before the members are destroyed, so the global lets go of the post and its face while
  // their part still exists.
  ~PropagatedPart() { gPropagated = Propagated(); }
  threadfix::ShaftBlock shaft;
  ZOVBaseUnknown_var result;
};

TEST(ThreadPropagatedResult, ItsFacesGiveItsExtentAlongItsAxisAndItsPositionPoint) {
  PropagatedPart p;
  ASSERT_TRUE(p.result != NULL_var && gPropagated.face);
  ZOVGeoFactory* factory = p.shaft.part.Factory();
  const int bodies = threadfix::BodiesIn(factory);
  ZOVGeoFactory_var found;
  EXPECT_EQ(S_OK, RetrieveFactoryFromTRTP(p.result, found));
  EXPECT_EQ(factory, found.get());
  // Low starts at -1 so that the expected 0 proves it was written.
  double height = 0, low = -1, high = 0;
  ASSERT_EQ(S_OK, ComputeHeightAndMinAndMax(p.result, height, low, high));
  EXPECT_NEAR(0, low, 1e-6);
  EXPECT_NEAR(20, high, 1e-6);
  EXPECT_NEAR(20, height, 1e-6);
  ZOVMathPoint point;
  // With the low of 0 just measured, the point is the axis's own origin, at the centre of the
  // post's top.
  ASSERT_EQ(S_OK, ComputePositionPoint(p.result, point, low));
  EXPECT_NEAR(0, point.DistanceTo(ZOVMathPoint(20, 20, 40)), 1e-6);
  double relative = 0;
  EXPECT_EQ(S_OK, GetRelativeHeight(p.result, relative));
  EXPECT_NEAR(20, relative, 1e-6);
  // Measuring must leave the number of bodies as it was.
  EXPECT_EQ(bodies, threadfix::BodiesIn(factory));
  // Without faces nothing is measured; without result nothing is asked.
  gPropagated.face = nullptr;
  EXPECT_EQ(E_FAIL, ComputeHeightAndMinAndMax(p.result, height, low, high));
  EXPECT_EQ(E_FAIL, ComputeHeightAndMinAndMax(ZOVBaseUnknown_var(), height, low, high));
  EXPECT_EQ(E_FAIL, RetrieveFactoryFromTRTP(ZOVBaseUnknown_var(), found));
}

TEST(ThreadPropagatedResult, ItsDiametersFollowItsTypeAndATapsCone) {
  PropagatedPart p;
  const struct Case {
    const char* name;
    int type;
    double nominal, support;
    double thread, supportOut;
    int usable;
  } cases[] = {
      {"a shaft's thread reaches its minor diameter", 0, 10, 10, 8.5, 10, 1},
      {"a tap reaches its nominal one", 1, 12, 10, 12, 10, 1},
      {"a tap no wider than its support is not made", 1, 10, 10, 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gPropagated.type = c.type;
    gPropagated.values[0] = c.nominal;
    gPropagated.values[4] = c.support;
    // The thread's diameter goes in as the support's and comes out as the one to reach: 10 becomes
    // 8.5 for the shaft and 12 for the tap.
    double thread = c.support, support = 0;
    // Neither 0 nor 1, so the check below fails if the call leaves it unwritten. A tap of 10 on a
    // support of 10 still returns S_OK and is told apart by this flag alone.
    unsigned char usable = 9;
    ZOVCone_var cone;
    ASSERT_EQ(S_OK, ManageConicalThreadTap(p.result, thread, support, usable, cone));
    EXPECT_NEAR(c.thread, thread, 1e-9);
    EXPECT_NEAR(c.supportOut, support, 1e-9);
    EXPECT_EQ(c.usable, usable);
    // The face given is a cylinder, so no cone comes back.
    EXPECT_TRUE(cone == nullptr);
  }
  // A result without a thread's values is refused and makes nothing.
  gPropagated.thread = false;
  double thread = 0, support = 0;
  unsigned char usable = 9;
  ZOVCone_var cone;
  EXPECT_EQ(E_FAIL, ManageConicalThreadTap(p.result, thread, support, usable, cone));
  // The flag is cleared even on failure.
  EXPECT_EQ(0, usable);
  ZOVEdge_var first, second;
  ZOVRoxJournalList* journal = nullptr;
  ZOVMathPoint a, b;
  ZOVBody_var body;
  EXPECT_EQ(E_FAIL, CreateProfileAndRevoluteTRTP(p.result, 0, first, second, journal, a, b, body));
  EXPECT_TRUE(body == nullptr);
}

TEST(ThreadPropagatedResult, ItsZoneIsCutByTheSolidDrawnAndLabelledAndLeavesNothingBehind) {
  PropagatedPart p;
  ZOVGeoFactory* factory = p.shaft.part.Factory();
  const int bodies = threadfix::BodiesIn(factory);
  // Kept: the skin of the zone between the minor and the support diameter, 12 down from the top
  // and its run-out (the radii's difference times the square root of 3) below.
  unsigned char keep = 1;
  int flag = 0;
  ZOVBody_var skin;
  // With keep at 1 and no bag, the skin is handed back in the part's factory, and the caller has
  // to remove it.
  ASSERT_EQ(S_OK, CreateTRTPGeometryRepAnalysis(p.result, keep, nullptr, flag, skin));
  ASSERT_TRUE(skin != nullptr);
  const ZOVMathBox box = skin->GetBoundingBox();
  // The radii are 5 and 4.25, so the run-out is 0.75 x 1.732 = 1.299 and the lowest point lies at
  // 40 - 12 - 1.299 = 26.701.
  EXPECT_NEAR(28 - 0.75 * std::sqrt(3.0), box.GetLow().GetZ(), 1e-3);
  EXPECT_NEAR(40, box.GetHigh().GetZ(), 1e-3);
  EXPECT_NEAR(15, box.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(25, box.GetHigh().GetX(), 1e-3);
  EXPECT_GT(skin->GetNbCells(2), 0);
  // One body more, the skin itself: the profile's and the cut's intermediate bodies are gone.
  EXPECT_EQ(bodies + 1, threadfix::BodiesIn(factory));
  // Brings the count back to the starting one, which the loop below compares with.
  factory->Remove(skin.get(), 1);
  // Drawn: highlighted for a tap with the new look.
  ZOVPrtSwitchOverride look("prt_thanalysis_new_ui", 1);
  for (int type : {0, 1}) {
    gPropagated.type = type;
    // A tap has to be wider than its support of 10 to be made, hence 12.
    gPropagated.values[0] = type ? 12 : 10;
    ZOV3DBagRep bag;
    ZOV3DBagRep* bagPtr = &bag;
    keep = 0;
    flag = 0;
    ZOVBody_var none;
    ASSERT_EQ(S_OK, CreateTRTPGeometryRepAnalysis(p.result, keep, &bagPtr, flag, none));
    EXPECT_FALSE(bag.GetEdges().empty()) << type;
    EXPECT_EQ(type ? 0xFF00FFFFu : 0x00FFFFFFu, bag.GetGraphicAttributeSet().colour) << type;
    EXPECT_TRUE(none == nullptr);
    EXPECT_EQ(bodies, threadfix::BodiesIn(factory)) << type;
  }
  keep = 0;
  ZOVBody_var none;
  // With neither a skin to keep nor a bag to draw in, the call is refused.
  EXPECT_EQ(E_FAIL, CreateTRTPGeometryRepAnalysis(p.result, keep, nullptr, flag, none));
  EXPECT_EQ(E_FAIL, CreateTRTPGeometryRepAnalysis(ZOVBaseUnknown_var(), keep, nullptr, flag, none));
}

TEST(ThreadPropagatedResult, ItsLabelSitsOnItsThreadDiameterWithItsValuesInItsUnit) {
  PropagatedPart p;
  const struct Case {
    int type;
    double factor, radius;
    const char* label;
  } cases[] = {{0, 1.0, 4.5, "10x12x1.5"}, {1, 1.0, 5, "10x12x1.5"}, {0, 0.1, 4.5, "1x1.2x0.15"}};
  for (const Case& c : cases) {
    gPropagated.type = c.type;
    gPropagated.factor = c.factor;
    ZOV3DCustomRep text;
    ZOV3DCustomRep* textPtr = &text;
    ASSERT_EQ(S_OK, CreateTRTPTextRepAnalysis(p.result, &textPtr));
    // Fatal, since the next line reads the first arrow.
    ASSERT_EQ(1u, text.GetArrows().size());
    const ZOV3DCustomRep::Arrow arrow = text.GetArrows()[0];
    EXPECT_EQ(c.label, arrow.text);
    // Measured from the post's axis at (20, 20), so the label may sit at any angle around it.
    EXPECT_NEAR(c.radius, std::hypot(arrow.point.GetX() - 20, arrow.point.GetY() - 20), 1e-5);
    EXPECT_NEAR(40, arrow.point.GetZ(), 1e-5);
    // The label points up, out of the post, against the result's own axis.
    EXPECT_NEAR(1.0, arrow.direction.GetZ(), 1e-9);
  }
  ZOV3DCustomRep* none = nullptr;
  EXPECT_EQ(E_FAIL, CreateTRTPTextRepAnalysis(p.result, &none));
}

TEST(ThreadPropagatedResult, ItsZoneIsCutByTheSolidOfTheBodyHoldingItsOwner) {
  PropagatedPart p;
  ZOVGeoFactory* factory = p.shaft.part.Factory();
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  // The zone's creation and its cut share this journal. The unique_ptr keeps ownership, and the
  // calls get a plain pointer to it.
  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(config));
  ZOVRoxJournalList* journalPtr = journal.get();
  ZOVEdge_var first, second;
  ZOVMathPoint threadEnd, supportEnd;
  ZOVBody_var zone, inside;
  ASSERT_EQ(S_OK, CreateProfileAndRevoluteTRTP(p.result, 0, first, second, journalPtr, threadEnd, supportEnd, zone));
  ASSERT_TRUE(zone != nullptr && first != nullptr && second != nullptr);
  // The zone is left intact by the cut, which gives a second body; both are the test's to remove.
  ASSERT_EQ(S_OK, CreateIntersectionBodyTRTP(p.result, journalPtr, zone, inside));
  ASSERT_TRUE(inside != nullptr);
  // The post holds the whole zone.
  const ZOVMathBox cut = inside->GetBoundingBox(), whole = zone->GetBoundingBox();
  EXPECT_NEAR(whole.GetLow().GetZ(), cut.GetLow().GetZ(), 1e-3);
  EXPECT_NEAR(whole.GetHigh().GetZ(), cut.GetHigh().GetZ(), 1e-3);
  EXPECT_NEAR(5, cut.GetHigh().GetX() - 20, 1e-3);
  factory->Remove(inside.get(), 1);
  // Without owner there is no solid and no cut, and that is no failure.
  gPropagated.owner = NULL_var;
  ZOVBody_var none;
  EXPECT_EQ(E_FAIL, CreateIntersectionBodyTRTP(p.result, journalPtr, zone, none));
  EXPECT_TRUE(none == nullptr);
  // Removed last, because the second cut still takes the zone as input.
  factory->Remove(zone.get(), 1);
}

}  // namespace

TEST(ThreadPropagatedResult, TheAnalysisSortsTheResultsToPropagateByTheirFlag) {
  PropagatedPart p;
  ASSERT_TRUE(p.result != NULL_var);
  threadfix::TechResList<ZOVIListZOVITerTechResToPropagate> list;
  // The post in the middle is no result to propagate and must be skipped, so each case counts 2
  // and not 3.
  list.items = {p.result, ZOVBaseUnknown_var(p.shaft.post.get()), p.result};
  const struct Case {
    int propagation, type;
    int shown, propagated;
    int counts[4];  // shown internal, external; propagated internal, external
  } cases[] = {
      {0, 1, 2, 0, {2, 0, 0, 0}},
      {0, 0, 2, 0, {0, 2, 0, 0}},
      {1, 1, 0, 2, {0, 0, 2, 0}},
      {1, 0, 0, 2, {0, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    // Shows the case as two digits: propagation 1 with type 0 reads 10.
    SCOPED_TRACE(c.propagation * 10 + c.type);
    gPropagated.propagation = c.propagation;
    gPropagated.type = c.type;
    ZOVListValZOVISpecObject_var owners;
    ZOVListValZOVBaseUnknown_var shown, propagated;
    int n[4] = {0, 0, 0, 0};
    EXPECT_EQ(S_OK, AnalyzeTRTPServices(&list, owners, shown, propagated, n[0], n[1], n[2], n[3]));
    EXPECT_EQ(c.shown, shown.Size());
    // Owners are collected for the shown results only, one for each, even when two have the same
    // owner.
    EXPECT_EQ(c.shown, owners.Size());
    // These lists count from 1. The guard is for the propagated cases, where the list is empty.
    if (owners.Size() > 0) EXPECT_TRUE(owners[1]->IsEqual(p.shaft.post.get()));
    EXPECT_EQ(c.propagated, propagated.Size());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.counts[i], n[i]) << i;
  }
}
