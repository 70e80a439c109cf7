// What a thread answers its host besides its own interfaces: the management of old threads and
// the activity of newer ones by the level of its result node, its result behaviour, and its
// publisher telling its technological results.
#include <gtest/gtest.h>

#include "../Thread/ThreadShaftFixture.h"
#include "ZOVIMechanicalActivity.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfResultBehaviour.h"
#include "ZOVIMuiManageObject.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIThread.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtTechResUpdateEventsAdapter.h"
#include "ZOVSoftwareConfiguration.h"

using namespace holefix;

namespace {

struct ThreadPart : threadfix::ShaftBlock {
  ThreadPart() {
    thread = part.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var(thread.get())->SetDepth(12);
    ZOVIThread_var(thread.get())->SetDiameter(10);  // the shaft's
    EXPECT_EQ("", UpdateKey(thread));
  }
  // Stores the level of the thread's result node: -1 takes the modification out, -2 the whole
  // configuration.
  void SetNodeLevel(int iLevel) {
    if (iLevel == -2) {
      thread->RemoveAttribute(MaConfiguration);
      return;
    }
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(thread);
    ASSERT_NE(nullptr, config);
    if (iLevel == -1)
      config->RemoveModification(ModifThreadCreateNode);
    else
      config->ForceModification(ModifThreadCreateNode, iLevel);
    ZOVMfAlgoConfigServices::StoreConfiguration(thread, config);
    config->Release();
  }
  ZOVISpecObject_var thread;
};

TEST(ThreadHostAnswers, TheNodeLevelChoosesManagementOrActivity) {
  const struct {
    const char* name;
    int level;
    bool managed, activity;
  } cases[] = {
      {"made with its node", 103, false, true},
      {"made before its node", 0, true, false},
      {"without configuration", -2, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ThreadPart p;
    p.SetNodeLevel(c.level);
    ZOVIMuiManageObject_var manage(p.thread.get());
    ZOVIMechanicalProperties_var properties(p.thread.get());
    EXPECT_EQ(c.managed, manage != NULL_var);
    EXPECT_EQ(c.activity, properties != NULL_var);
    if (manage) {
      EXPECT_EQ(0, manage->IsManagedApart());
      EXPECT_EQ(E_FAIL, manage->Manage());
    }
    if (properties) {
      EXPECT_TRUE(ZOVIMechanicalActivity_var(p.thread.get()) != NULL_var);
      EXPECT_EQ(0, properties->IsInactive());
      EXPECT_EQ(S_OK, properties->Deactivate());
      EXPECT_EQ(1, properties->IsInactive());
      EXPECT_EQ(S_OK, properties->Activate());
      EXPECT_EQ(0, properties->IsInactive());
    }
  }
}

TEST(ThreadHostAnswers, TheResultBehaviourSaysWhetherTheThreadHasItsNode) {
  const struct {
    const char* name;
    int level;    // stored level (-1: none stored, -2: no configuration)
    int current;  // the running software's level
    int flag;
  } cases[] = {
      {"stored level", 103, 1000, 1},          {"stored level 0", 0, 1000, 0},
      {"none stored, given now", -1, 1000, 1}, {"none stored, the running level 0", -1, 0, 0},
      {"no configuration", -2, 1000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ThreadPart p;
    p.SetNodeLevel(c.level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThreadCreateNode, c.current);
    ZOVIMfResultBehaviour_var behaviour(p.thread.get());
    ASSERT_TRUE(behaviour != NULL_var);
    int flag = 7, withContext = 7;
    EXPECT_EQ(S_OK, behaviour->GetBehaviourType(flag));
    EXPECT_EQ(S_OK, behaviour->GetBehaviourType(ZOVBaseUnknown_var(p.post.get()), withContext));
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_EQ(c.flag, flag);
    EXPECT_EQ(c.flag, withContext);
    int all = 7;
    EXPECT_EQ(S_OK, behaviour->SearchWithAllNodes(all));
    EXPECT_EQ(0, all);
  }
}

TEST(ThreadHostAnswers, APublishedParameterIsWatchedByTheTechnologicalResults) {
  ThreadPart p;
  ZOVIParmPublisher_var publisher(p.thread.get());
  ASSERT_TRUE(publisher != NULL_var);
  ZOVITerTechResUpdateEvents_var events(p.thread.get());
  auto* watcher = dynamic_cast<ZOVPrtTechResUpdateEventsAdapter*>(events.get());
  ASSERT_NE(nullptr, watcher);
  ZOVIVogParmFactory_var factory(static_cast<ZOVIContainer*>(p.part.Container()));
  ZOVIVogParm_var extra = factory->CreateLength("Extra", 0.004);
  ASSERT_TRUE(extra != NULL_var);
  const int watched = watcher->GetNbWatchedParameters();
  const int requests = ZOVTechnologicalResultsRebuildRequests(p.thread.get());
  EXPECT_EQ(S_OK, publisher->Append(extra.get()));
  EXPECT_EQ(watched + 1, watcher->GetNbWatchedParameters());
  EXPECT_EQ(requests + 1, ZOVTechnologicalResultsRebuildRequests(p.thread.get()));
  ZOVListValZOVBaseUnknown_var children;
  publisher->GetDirectChildren(nullptr, children);
  EXPECT_GT(children.Locate(ZOVBaseUnknown_var(extra.get())), 0);
  // Nothing to publish: the base's answer, nobody told.
  EXPECT_EQ(E_INVALIDARG, publisher->Append(nullptr));
  EXPECT_EQ(requests + 1, ZOVTechnologicalResultsRebuildRequests(p.thread.get()));
  EXPECT_EQ(S_OK, publisher->RemoveChild(extra.get()));
  EXPECT_EQ(watched, watcher->GetNbWatchedParameters());
  EXPECT_EQ(requests + 2, ZOVTechnologicalResultsRebuildRequests(p.thread.get()));
}

}  // namespace
