// Thread analysis of a technological result: placed by its axis system, labelled by its values and
// description, its threaded zone drawn from its own bodies (here a real thread's), nothing left in
// the part's factory.
#include <gtest/gtest.h>

#include <cmath>

#include "ThreadShaftFixture.h"
#include "ZOVICatalogManager.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThread.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVPrtThreadAnalysisServices.h"
#include "ZOVSpecContainer.h"

namespace {

// State shared by the tests and the extension below. The extension reads it afresh on each call,
// so a test changes what an existing result answers by assigning to gTechRes. Type 1 counts as
// internal, 0 as external, and -1 as neither.
struct TechRes {
  int type = 1;
  double values[3] = {10, 20, 1.5};
  const char* description = "";
  ZOVISpecObject_var thread;  // makes the bodies
} gTechRes;

// Holds no data of its own, so every result of this type gives the same answers. One class serves
// the three interfaces tied below.
class TstThreadTechResExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT GetThreadType(int& oType) {
    oType = gTechRes.type;
    return S_OK;
  }
  // The index is 1-based and only the first slot carries a value: iTriple 2 gives {20, 0, 0}.
  HRESULT GetValues(int iTriple, double oValues[3]) {
    if (iTriple < 1 || iTriple > 3) return E_INVALIDARG;
    oValues[0] = gTechRes.values[iTriple - 1];
    oValues[1] = oValues[2] = 0.0;
    return S_OK;
  }
  HRESULT GetDescriptionText(ZOVUnicodeString& oText) {
    oText = gTechRes.description;
    return S_OK;
  }
  HRESULT GetAxisSystem(const ZOVUnicodeString&, ZOVMathPoint& oOrigin, ZOVMathVector& oFirst, ZOVMathVector& oSecond,
                        ZOVMathVector& oThird) {
    // The origin is off zero on all three coordinates, so a label placed without it would miss the
    // expected position.
    oOrigin = ZOVMathPoint(5, 6, 7);
    oFirst = ZOVMathVector(1, 0, 0);
    oSecond = ZOVMathVector(0, 1, 0);
    // Length 2 and pointing down: the label test expects a direction of +1 along z, which takes
    // both a reversal and a normalisation.
    oThird = ZOVMathVector(0, 0, -2);
    return S_OK;
  }
  // A result without thread makes no body.
  void CreateThreadBody(ZOVBody_var& oBody, int iFlag) {
    if (ZOVIPrtThread_var t = Thread()) t->CreateThreadBody(oBody, iFlag);
  }
  void RelimitByTool(const ZOVBody_var& iBody, ZOVBody_var& oRelimited) {
    if (ZOVIPrtThread_var t = Thread()) t->RelimitByTool(iBody, oRelimited);
  }
  void CreateExternalSkin(const ZOVBody_var& iBody, ZOVBody_var& oSkin, ZOVFace_var& oFace, int iNoFaces) {
    if (ZOVIPrtThread_var t = Thread()) t->CreateExternalSkin(iBody, oSkin, oFace, iNoFaces);
  }
  // Unlike the void methods above, which leave their outputs untouched when there is no thread,
  // this one and GetToolBody report E_FAIL.
  HRESULT ComputeToolSpec(ZOVBaseUnknown_var& oToolSpec, int iMode) {
    ZOVIPrtThread_var t = Thread();
    return t ? t->ComputeToolSpec(oToolSpec, iMode) : E_FAIL;
  }
  HRESULT GetToolBody(const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody) {
    ZOVIPrtThread_var t = Thread();
    return t ? t->GetToolBody(iToolSpec, oBody) : E_FAIL;
  }

 private:
  static ZOVIPrtThread_var Thread() { return ZOVIPrtThread_var(gTechRes.thread.get()); }
};
// The last argument must match the startup name in the catalog text registered by TechResPart, or
// the instantiated result would not carry this extension.
ZOVImplementClass(TstThreadTechResExt, CodeExtension, ZOVBaseUnknown, "TstThreadTechRes");
ZOVImplementTIE(ZOVIPrtTechResThread, TstThreadTechResExt);
ZOVImplementTIE(ZOVITerTechResBase, TstThreadTechResExt);
ZOVImplementTIE(ZOVIPrtTechResThreadRepresentation, TstThreadTechResExt);

struct TechResPart {
  TechResPart() {
    // Clears what an earlier test left in the global. It has to come before the thread is set,
    // since the assignment replaces that handle too.
    gTechRes = TechRes();
    gTechRes.thread = shaft.Thread(12);
    ZOVSpecContainer::RegisterCatalogText("TstThreadTechRes.feat", "startup TstThreadTechRes\n");
    ZOVIContainer* container = static_cast<ZOVIContainer*>(shaft.part.Container());
    // A gtest ASSERT cannot be used in a constructor, so a failure here does not stop the test;
    // each test therefore checks result itself first.
    EXPECT_EQ(S_OK, ZOVICatalogManager_var(container)->OpenCatalog("TstThreadTechRes.feat", ""));
    result = ZOVITeskFeatureFactory_var(container)->InstanciateStartUp("TstThreadTechRes", "");
  }
  // The global outlives the fixture. This body runs before the members are destroyed, so the
  // handle is let go while shaft still exists.
  ~TechResPart() { gTechRes.thread = NULL_var; }
  threadfix::ShaftBlock shaft;
  ZOVISpecObject_var result;
};

}  // namespace

TEST(ThreadTechResAnalysis, TheLabelSitsOnTheThreadDiameterAndNamesTheResultsValues) {
  TechResPart p;
  ASSERT_TRUE(p.result != NULL_var);
  // A description takes the place of the first value in the label. It is bracketed when an x in it
  // stands between digits, as in M10x1.5, where it could be read as one more separator; in Mx10 a
  // letter precedes the x, so no brackets.
  const struct Case {
    const char* name;
    int type;
    const char* description;
    double radius;  // of the label from the axis
    const char* label;
  } cases[] = {
      {"internal, no description", 1, "", 5, "10x20x1.5"},
      {"external: 0.9 of the diameter", 0, "", 4.5, "10x20x1.5"},
      {"digits on both sides of its x", 1, "M10x1.5", 5, "(M10x1.5)x20x1.5"},
      {"a letter next to its x", 1, "Mx10", 5, "Mx10x20x1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gTechRes.type = c.type;
    gTechRes.description = c.description;
    ZOV3DCustomRep text;
    ZOV3DCustomRep* textPtr = &text;
    ASSERT_EQ(S_OK, CreateTRTextRepAnalysis(p.result, &textPtr));
    ASSERT_EQ(1u, text.GetArrows().size());
    const ZOV3DCustomRep::Arrow arrow = text.GetArrows()[0];
    EXPECT_EQ(c.label, arrow.text);
    // Distance in the xy plane from the axis through (5, 6). The first value, 10, is the diameter:
    // 10 / 2 = 5 for internal, 0.9 * 10 / 2 = 4.5 for external.
    EXPECT_NEAR(c.radius, std::hypot(arrow.point.GetX() - 5, arrow.point.GetY() - 6), 1e-6);
    EXPECT_NEAR(7, arrow.point.GetZ(), 1e-6);
    // Out of the thread: against its axis.
    EXPECT_NEAR(1.0, arrow.direction.GetZ(), 1e-9);
  }
  // A null representation and a null result are each refused, with the other argument valid.
  ZOV3DCustomRep* none = nullptr;
  EXPECT_EQ(E_FAIL, CreateTRTextRepAnalysis(p.result, &none));
  ZOV3DCustomRep text;
  ZOV3DCustomRep* textPtr = &text;
  EXPECT_EQ(E_FAIL, CreateTRTextRepAnalysis(ZOVISpecObject_var(), &textPtr));
}

TEST(ThreadTechResAnalysis, ItsThreadedZoneIsDrawnAsTheThreadsAndLeavesNothingBehind) {
  TechResPart p;
  ASSERT_TRUE(p.result != NULL_var);
  ZOVGeoFactory* factory = p.shaft.part.Factory();
  // Counted once the fixture has built its own bodies, so any difference afterwards comes from the
  // analysis.
  const int bodies = threadfix::BodiesIn(factory);
  ZOV3DBagRep fromResult, fromThread;
  ZOV3DBagRep *resultPtr = &fromResult, *threadPtr = &fromThread;
  ASSERT_EQ(S_OK, CreateTRGeometryRepAnalysis(p.result, &resultPtr));
  EXPECT_EQ(bodies, threadfix::BodiesIn(factory));
  ASSERT_EQ(S_OK, CreateHoleThreadGeometryRepAnalysis(gTechRes.thread, &threadPtr));
  // Without this check the size comparison below would also pass with 0 edges on both sides.
  EXPECT_FALSE(fromResult.GetEdges().empty());
  EXPECT_EQ(fromThread.GetEdges().size(), fromResult.GetEdges().size());
  // Without its bodies nothing is drawn, and that is no failure.
  gTechRes.thread = NULL_var;
  ZOV3DBagRep empty;
  ZOV3DBagRep* emptyPtr = &empty;
  EXPECT_EQ(S_OK, CreateTRGeometryRepAnalysis(p.result, &emptyPtr));
  EXPECT_TRUE(empty.GetEdges().empty());
  ZOV3DBagRep* none = nullptr;
  EXPECT_EQ(E_FAIL, CreateTRGeometryRepAnalysis(p.result, &none));
}

TEST(ThreadTechResAnalysis, TheThreadResultsOfAListAreKeptAndCountedByType) {
  TechResPart p;
  ASSERT_TRUE(p.result != NULL_var);
  threadfix::TechResList<ZOVIListZOVITerTechRes> list;
  // Only the first item is a thread result; the post and the null handle must be skipped without
  // failing the call.
  list.items = {ZOVBaseUnknown_var(p.result.get()), ZOVBaseUnknown_var(p.shaft.post.get()), ZOVBaseUnknown_var()};
  const struct Case {
    // With type -1 the result is still kept, yet adds to neither counter: one item kept, 0
    // internal, 0 external.
    int type, internal, external;
  } cases[] = {{1, 1, 0}, {0, 0, 1}, {-1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    gTechRes.type = c.type;
    ZOVListValZOVISpecObject_var kept;
    int internal = 0, external = 0;
    EXPECT_EQ(S_OK, AnalyzeTRServices(&list, kept, internal, external));
    ASSERT_EQ(1, kept.Size());
    // The list is 1-based, so this is its first element.
    EXPECT_TRUE(kept[1]->IsEqual(p.result.get()));
    EXPECT_EQ(c.internal, internal);
    EXPECT_EQ(c.external, external);
  }
  // A null list is taken as an empty one: success, with nothing kept.
  ZOVListValZOVISpecObject_var none;
  int internal = 0, external = 0;
  EXPECT_EQ(S_OK, AnalyzeTRServices(nullptr, none, internal, external));
  EXPECT_EQ(0, none.Size());
}
