// A hole watching its parameters for the technological-result framework: each change of a
// watched parameter asks for one rebuild, a tolerance event only when the bounds moved, nothing
// once unsubscribed or removed.
#include <gtest/gtest.h>

#include "LifeCycleObject.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

struct Watch {
  explicit Watch(HolePart& iPart) : hole(iPart.Hole(5, 5)) {
    events = ZOVITerTechResUpdateEvents_var(hole.get());
    H(hole)->GetDiameter(diameter);
    H(hole)->GetThreadDepth(depth);
  }
  int Requests() const { return ZOVTechnologicalResultsRebuildRequests(events.get()); }
  ZOVISpecObject_var hole;
  ZOVITerTechResUpdateEvents_var events;
  ZOVIVogParm_var diameter, depth;
};

}  // namespace

TEST(TechResultEvents, AWatchedParameterAsksForOneRebuildPerChange) {
  HolePart part(10);
  Watch w(part);
  ASSERT_TRUE(w.events);
  ASSERT_TRUE(w.diameter);
  EXPECT_EQ(w.events->SubscribeParameters(w.diameter.get()), S_OK);
  EXPECT_EQ(w.events->SubscribeParameters(ZOVBaseUnknown_var(w.diameter.get())->GetImpl()), S_OK);  // once only
  int before = w.Requests();
  w.diameter->Valuate(0.006);
  EXPECT_EQ(w.Requests(), before + 1);

  // Tolerance events: only a change of a bound counts.
  ZOVIParmTolerance_var tolerance(w.diameter.get());
  ASSERT_TRUE(tolerance);
  before = w.Requests();
  ASSERT_EQ(tolerance->SetTolerances(0.0001, -0.0001), S_OK);
  EXPECT_EQ(w.Requests(), before + 1);
  ASSERT_EQ(tolerance->SetTolerances(0.0001, -0.0001), S_OK);  // the same bounds
  EXPECT_EQ(w.Requests(), before + 1);
  ASSERT_EQ(tolerance->SetTolerances(0.0001, -0.0002), S_OK);  // one bound moved
  EXPECT_EQ(w.Requests(), before + 2);

  // Unwatched, and unwatching what is not watched.
  EXPECT_EQ(w.events->UnsubscribeParameters(w.depth.get()), E_FAIL);
  EXPECT_EQ(w.events->UnsubscribeParameters(w.diameter.get()), S_OK);
  before = w.Requests();
  w.diameter->Valuate(0.004);
  tolerance->SetTolerances(0.0002, -0.0002);
  EXPECT_EQ(w.Requests(), before);
  EXPECT_EQ(w.events->UnsubscribeParameters(nullptr), S_OK);
}

TEST(TechResultEvents, SubscribingAllWithoutAPropagationSetWatchesNothing) {
  HolePart part(10);
  Watch w(part);
  EXPECT_EQ(w.events->SubscribeParameters(nullptr), S_OK);
  int before = w.Requests();
  w.diameter->Valuate(0.005);
  w.depth->Valuate(0.005);
  EXPECT_EQ(w.Requests(), before);
  EXPECT_EQ(w.events->SubscribeParameters(part.block.get()), E_FAIL);  // a feature is no parameter
  EXPECT_EQ(w.events->SubscribeParameters(w.depth.get()), S_OK);
  EXPECT_EQ(w.events->SubscribeParameters(w.diameter.get()), S_OK);
  EXPECT_EQ(w.events->UnsubscribeParameters(nullptr), S_OK);
  w.diameter->Valuate(0.006);
  EXPECT_EQ(w.Requests(), before);
}

TEST(TechResultEvents, AParameterRemovedFromTheModelIsForgotten) {
  HolePart part(10);
  Watch w(part);
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  ZOVIVogParm_var extra = parms->CreateLength("Extra", 0.002);
  ASSERT_TRUE(extra);
  EXPECT_EQ(w.events->SubscribeParameters(extra.get()), S_OK);
  EXPECT_EQ(w.events->SubscribeParameters(w.diameter.get()), S_OK);
  LifeCycleObject_var(extra.get())->remove(0);
  extra = nullptr;  // the parameter is gone; nothing of it may be used again
  EXPECT_EQ(w.events->UnsubscribeParameters(nullptr), S_OK);
  int before = w.Requests();
  w.diameter->Valuate(0.007);
  EXPECT_EQ(w.Requests(), before);
}
