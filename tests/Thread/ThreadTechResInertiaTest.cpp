// What a thread's technological result adds to its part's inertia: half its threaded zone's
// material, as much as the thread it stands for reports, whatever the result's own activity;
// nothing it made stays in the part's factory.
#include <gtest/gtest.h>

#include "ThreadShaftFixture.h"
#include "ZOVICatalogManager.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThread.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVSpecContainer.h"

namespace {

ZOVISpecObject_var gThread;  // makes the result's bodies; none: the result makes none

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
}

}  // namespace
