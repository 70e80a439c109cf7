// The thread analysis creations of the private factory: start-up, configuration stamp, placement
// and the analysis's own pseudo body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FactoryFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVMfAlgoConfigServices.h"

namespace {

using factoryfix::PrivateFactory;
using padfix::PadPart;

// Shape utilities on the thread analysis types, recording each placement and answering a status
// the test chooses.
struct Placement {
  // Empty when the extended object is not a spec object, since InsertIntoValidTool then has no
  // type to ask for.
  std::string type;
  bool withReference;
  int mode;
};
// The creation code reaches the extension, not the test, so records and status pass through these
// two globals. They outlive a test: the fixture's SetUp resets both, and a test outside the
// fixture has to clear the records itself.
std::vector<Placement> gPlacements;
HRESULT gPlacementStatus = S_OK;

// Stands in for the placement service on the three thread analysis types. Only InsertIntoValidTool
// records and obeys gPlacementStatus; ValidateInsertion accepts, and the remaining methods answer
// E_NOTIMPL.
class TstThreadAnaPlacement : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT BuildFilletRibbonBodies(ZOVListValZOVISpecObject_var&, ZOVRawCollint&, ZOVSoftwareConfiguration*, int,
                                  ZOVListPtrZOVBody&, ZOVRawCollint&, int) {
    return E_NOTIMPL;
  }
  HRESULT SetPreviousBody(const ZOVBaseUnknown_var&, const ZOVBaseUnknown_var&, int) { return E_NOTIMPL; }
  HRESULT InsertIntoValidTool(const ZOVBaseUnknown_var& iReference, int iMode) {
    ZOVISpecObject_var feature(GetImpl());
    // Recorded before the status is returned, so a refused placement counts as well.
    gPlacements.push_back({feature ? feature->GetType().str() : "", !!iReference, iMode});
    return gPlacementStatus;
  }
  HRESULT ValidateInsertion() { return S_OK; }
  HRESULT BuildLimitingBodies(ZOVListValZOVISpecObject_var&, ZOVRawCollint&, ZOVSoftwareConfiguration*, int,
                              ZOVListPtrZOVBody&, ZOVRawCollint&, int, ZOVTopData*, ZOVListPtrZOVBody*) {
    return E_NOTIMPL;
  }
};
ZOVImplementClassExtending(TstThreadAnaPlacement, CodeExtension, ZOVBaseUnknown, "ThreadAna", "ThreadAnaSurface",
                           "ThreadAnaPseudoBody");
ZOVImplementTIE(ZOVIShapeUtilities, TstThreadAnaPlacement);

class ThreadAnaCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    gPlacements.clear();
    gPlacementStatus = S_OK;
    factoryfix::Factory(part)->CreateProfile();
  }
  int Members(const char* iType) { return factoryfix::MemberCount(part, iType); }
  // GetConfiguration hands back a counted reference, so it is released here. The comparison after
  // the release only looks at the pointer's value and does not touch the object.
  static bool Stamped(const ZOVISpecObject_var& iFeature) {
    ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFeature.get());
    if (configuration) configuration->Release();
    return configuration != nullptr;
  }
  PadPart part;
};

// Each creation makes its own start-up, placed once in the procedural view (no reference,
// context 0); only the analysis is stamped and gets a pseudo body.
TEST_F(ThreadAnaCreation, EachCreationMakesAndPlacesItsStartUp) {
  struct Case {
    const char* type;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    ZOVISpecObject_var (*make)(PadPart&);
    bool stamped;
    // The analysis counts 2: its own placement, then that of the pseudo body it makes. The other
    // two creations count 1.
    int placements;
  };
  const Case cases[] = {
      {strThreadAna, [](PadPart& p) { return PrivateFactory(p)->CreateThreadAna(); }, true, 2},
      {strThreadAnaSurface, [](PadPart& p) { return PrivateFactory(p)->CreateThreadAnaSurface(); }, false, 1},
      {strThreadAnaPseudoBody, [](PadPart& p) { return PrivateFactory(p)->CreateThreadAnaPseudoBody(); }, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The cases share one part and one record list; without this the second case would see 2 + 1 =
    // 3 placements.
    gPlacements.clear();
    ZOVISpecObject_var feature = c.make(part);
    ASSERT_TRUE(feature != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.type), feature->GetType());
    EXPECT_EQ(c.stamped, Stamped(feature));
    // Fatal on a mismatch, because the next line reads the first record.
    ASSERT_EQ(c.placements, (int)gPlacements.size());
    EXPECT_EQ(c.type, gPlacements[0].type);
    for (const Placement& p : gPlacements) {
      EXPECT_FALSE(p.withReference);
      EXPECT_EQ(0, p.mode);
    }
    // Back to zero after each creation: an insertion that was opened has also been ended.
    EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
  }
}

TEST_F(ThreadAnaCreation, TheAnalysisHoldsItsPseudoBodyUpdated) {
  ZOVISpecObject_var analysis = PrivateFactory(part)->CreateThreadAna();
  ASSERT_TRUE(analysis != NULL_var);
  ZOVIDescendants_var children(analysis.get());
  // The pseudo body is the analysis's single child; the checks below find it by type and confirm
  // the link.
  ASSERT_EQ(1, children->GetChildrenCount());
  ZOVListValZOVISpecObject_var pseudoBodies;
  factoryfix::ContainerOf(part)->ListMembersHere(strThreadAnaPseudoBody, pseudoBodies);
  ASSERT_EQ(1, pseudoBodies.Size());
  // These lists count from 1, unlike the vector of placements below.
  EXPECT_TRUE(factoryfix::IsChildOf(pseudoBodies[1], analysis));
  EXPECT_FALSE(Stamped(pseudoBodies[1]));
  // The test asks for no update itself, so the creation must have left the pseudo body up to date.
  EXPECT_TRUE(pseudoBodies[1]->IsUpToDate(ZOVBaseUnknown_var()));
  // Its pseudo body was placed after the analysis, inside the analysis's insertion.
  ASSERT_EQ(2u, gPlacements.size());
  EXPECT_EQ(strThreadAnaPseudoBody, gPlacements[1].type);
}

// A placement refused: the feature is removed and nothing else is made.
TEST_F(ThreadAnaCreation, ARefusedPlacementRemovesTheFeatureAndMakesNoPseudoBody) {
  gPlacementStatus = E_FAIL;
  EXPECT_TRUE(PrivateFactory(part)->CreateThreadAna() == NULL_var);
  EXPECT_TRUE(PrivateFactory(part)->CreateThreadAnaSurface() == NULL_var);
  EXPECT_TRUE(PrivateFactory(part)->CreateThreadAnaPseudoBody() == NULL_var);
  EXPECT_EQ(0, Members(strThreadAna));
  EXPECT_EQ(0, Members(strThreadAnaSurface));
  EXPECT_EQ(0, Members(strThreadAnaPseudoBody));
  // Three calls give three records, not four: the refused analysis stops before its pseudo body is
  // placed.
  EXPECT_EQ(3u, gPlacements.size());
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
}

// Without its start-up the analysis gives null: no insertion, no placement, no pseudo body.
TEST(ThreadAnaCreationFailure, WithoutTheStartUpNothingIsMade) {
  // Declared before the part, so it exists when the part is built and is destroyed after it.
  factoryfix::CatalogsWithout catalogs({"ThreadAna"});
  PadPart part;
  factoryfix::Factory(part)->CreateProfile();
  // This test has no fixture, so records left by an earlier test are dropped here. The status
  // needs no reset, as no placement is expected to read it.
  gPlacements.clear();
  EXPECT_TRUE(PrivateFactory(part)->CreateThreadAna() == NULL_var);
  EXPECT_TRUE(gPlacements.empty());
  EXPECT_EQ(0, factoryfix::MemberCount(part, strThreadAnaPseudoBody));
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
}

}  // namespace
