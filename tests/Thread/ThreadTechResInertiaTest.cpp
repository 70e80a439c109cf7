// What a thread's technological result adds to its part's inertia: half its threaded zone's
// material, as much as the thread it stands for reports, whatever the result's own activity;
// nothing it made stays in the part's factory.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ThreadShaftFixture.h"
#include "ZOVICatalogManager.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThread.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVSpecContainer.h"

namespace {

ZOVISpecObject_var gThread;  // makes the result's bodies; none: the result makes none
std::vector<int> gModes;     // the modes the tool specification is asked in
ZOVBody_var gHanded;         // the last tool body handed out

// A technological thread result whose representation is the thread's.
class TstTRThreadExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  void CreateThreadBody(ZOVBody_var& oBody, int iFlag) {
    if (ZOVIPrtThread_var t = ZOVIPrtThread_var(gThread.get())) t->CreateThreadBody(oBody, iFlag);
  }
  void RelimitByTool(const ZOVBody_var& iBody, ZOVBody_var& oRelimited) {
    if (ZOVIPrtThread_var t = ZOVIPrtThread_var(gThread.get())) t->RelimitByTool(iBody, oRelimited);
  }
  void CreateExternalSkin(const ZOVBody_var&, ZOVBody_var&, ZOVFace_var&, int) {}
  // The thread's own tool; the thread lets its bodies go once the body is handed out.
  HRESULT ComputeToolSpec(ZOVBaseUnknown_var& oToolSpec, int iMode) {
    gModes.push_back(iMode);
    ZOVIPrtThread_var t(gThread.get());
    return t ? t->ComputeToolSpec(oToolSpec, iMode) : E_FAIL;
  }
  HRESULT GetToolBody(const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody) {
    ZOVIPrtThread_var t(gThread.get());
    if (!t) return E_FAIL;
    const HRESULT rc = t->GetToolBody(iToolSpec, oBody);
    gHanded = oBody;
    t->ReleaseTemporaryGeometry();
    return rc;
  }
};
ZOVImplementClass(TstTRThreadExt, CodeExtension, ZOVBaseUnknown, "ZOVTRThread");
ZOVImplementTIE(ZOVIPrtTechResThreadRepresentation, TstTRThreadExt);

TEST(ThreadTechResInertia, AResultReportsHalfItsThreadedZoneAndKeepsNoBody) {
  threadfix::ShaftBlock shaft;
  ZOVISpecObject_var thread = shaft.Thread(12);
  double own = 0;
  ASSERT_EQ(S_OK, ZOVIInertiaFtrContribution_var(thread.get())->GetContribution(&own));
  ASSERT_GT(own, 0);
  ZOVSpecContainer::RegisterCatalogText("TstTRThread.feat", "startup ZOVTRThread\n");
  ZOVIContainer* container = static_cast<ZOVIContainer*>(shaft.part.Container());
  ASSERT_EQ(S_OK, ZOVICatalogManager_var(container)->OpenCatalog("TstTRThread.feat", ""));
  ZOVISpecObject_var result = ZOVITeskFeatureFactory_var(container)->InstanciateStartUp("ZOVTRThread", "");
  ASSERT_TRUE(result != NULL_var);
  ZOVIInertiaFtrContribution_var inertia(result.get());
  ASSERT_TRUE(inertia != NULL_var);
  for (bool withThread : {true, false}) {
    SCOPED_TRACE(withThread ? "a result of the thread" : "a result that makes no body");
    gThread = withThread ? thread : ZOVISpecObject_var();
    const int bodies = threadfix::BodiesIn(shaft.part.Factory());
    double value = 5;
    EXPECT_EQ(S_OK, inertia->GetContribution(&value));
    EXPECT_NEAR(withThread ? own : 5, value, 1e-9);
    EXPECT_EQ(bodies, threadfix::BodiesIn(shaft.part.Factory()));
  }
  gThread = NULL_var;
  gHanded = nullptr;
}

// The value is half the volume of the tool body asked in the thread-material mode: a solid within
// the Ø10 post over the 12 deep thread.
TEST(ThreadTechResInertia, AResultReportsHalfTheVolumeOfItsToolBody) {
  threadfix::ShaftBlock shaft;
  gThread = shaft.Thread(12);
  ZOVSpecContainer::RegisterCatalogText("TstTRThread.feat", "startup ZOVTRThread\n");
  ZOVIContainer* container = static_cast<ZOVIContainer*>(shaft.part.Container());
  ASSERT_EQ(S_OK, ZOVICatalogManager_var(container)->OpenCatalog("TstTRThread.feat", ""));
  ZOVISpecObject_var result = ZOVITeskFeatureFactory_var(container)->InstanciateStartUp("ZOVTRThread", "");
  ZOVIInertiaFtrContribution_var inertia(result.get());
  ASSERT_TRUE(inertia != NULL_var);
  gModes.clear();
  double value = 0;
  EXPECT_EQ(S_OK, inertia->GetContribution(&value));
  EXPECT_EQ(std::vector<int>{2}, gModes);
  ASSERT_TRUE(gHanded != NULL_var);
  const double volume = ZOVDynMassProperties3D(gHanded.get()).GetVolume();
  EXPECT_GT(volume, 0);
  EXPECT_LE(volume, M_PI * 5 * 5 * 12 + 1e-6);
  EXPECT_NEAR(0.5 * volume, value, 1e-9);
  gThread = NULL_var;
  gHanded = nullptr;
}

}  // namespace
