// The thread's direction and type as its interface sets them: only 0 and 1 are taken, each change is
// notified, and a type the user gives is marked explicit so that the build keeps it.
// The part keeps the values of the last thread.
#include <gtest/gtest.h>

#include "ThreadShaftFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtThread.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVVogTypes.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVNamedBlockFixture.h"

namespace {

int ExplicitPolarity(const ZOVISpecObject_var& iThread) {
  ZOVISpecAttrAccess_var access(iThread.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity();
  return access->TestAttributeValue(key) ? access->GetInteger(key) : 0;
}

TEST(ThreadDirectionType, OnlyZeroAndOneAreTakenAndEachChangeIsNotified) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVIThread_var t(thread.get());
  partfix::NotificationLog log(thread.get());
  struct Case {
    int value;
    HRESULT rc;
    int stored, notified;
  };
  const Case cases[] = {{1, S_OK, 1, 1}, {0, S_OK, 0, 1}, {2, E_FAIL, 0, 0}, {-1, E_FAIL, 0, 0}};
  for (const Case& c : cases) {
    log.Clear();
    t->SetDirection(c.value);
    int direction = -5;
    t->GetDirection(direction);
    EXPECT_EQ(c.stored, direction) << c.value;
    EXPECT_EQ(c.notified, log.Count("ZOVPrtModifyRevNotification")) << c.value;
  }
  for (const Case& c : cases) {
    const int before = ExplicitPolarity(thread);
    log.Clear();
    t->SetType(c.value);
    EXPECT_EQ(c.notified, log.Count("ZOVPrtModifyThreadTypeNotification")) << c.value;
    EXPECT_EQ(c.rc == S_OK ? 1 : before, ExplicitPolarity(thread)) << c.value;
  }
  // The old name reverses for any non-zero value.
  t->SetReverse(5);
  int direction = 0;
  t->GetReverse(direction);
  EXPECT_EQ(1, direction);
}

// A new limit is a new position and limit; a new support also a new type (the support decides it).
// The old face leaves the thread's children, the new one joins them.
TEST(ThreadDirectionType, NewFacesAreNotifiedAndTakeTheOldOnesPlaceAmongTheChildren) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVIThread_var t(thread.get());
  ZOVIDescendants_var children(thread.get());
  ASSERT_TRUE(children != NULL_var);
  partfix::NotificationLog log(thread.get());
  const struct Case {
    const char* name;
    bool support;
    std::vector<std::pair<const char*, int>> notified;
  } cases[] = {
      {"limit", false, {{"ZOVPrtModifyThreadPositionNotification", 1}, {"ZOVPrtModifyThreadLimitNotification", 1}}},
      {"support", true,
       {{"ZOVPrtModifyThreadTypeNotification", 1},
        {"ZOVPrtModifyThreadPositionNotification", 1},
        {"ZOVPrtModifyThreadSupportNotification", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var old;
    c.support ? t->GetSupport(old) : t->GetLimit(old);
    ASSERT_TRUE(old != NULL_var);
    ASSERT_GT(children->GetPosition(old), 0);
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(s.post, c.support ? ZOVMathPoint(25, 20, 30) : ZOVMathPoint(20, 20, 40), 2);
    log.Clear();
    c.support ? t->SetSupport(face) : t->SetLimit(face);
    for (const auto& n : c.notified) EXPECT_EQ(n.second, log.Count(n.first)) << n.first;
    EXPECT_EQ((int)c.notified.size(), log.Total());
    ZOVISpecObject_var now;
    c.support ? t->GetSupport(now) : t->GetLimit(now);
    EXPECT_EQ(face.get(), now.get());
    EXPECT_EQ(0, children->GetPosition(old));
    EXPECT_GT(children->GetPosition(face), 0);
  }
  EXPECT_EQ("", holefix::UpdateKey(thread));
}

// Diameter, depth and pitch are read and written through their parameters; without a parameter
// a value reads 0 and a setter changes nothing. An unset bottom type reads 0 with S_FALSE, and the
// support values are the private services' own.
TEST(ThreadDirectionType, ValuesGoThroughTheirParametersAndTheSupportValuesThroughThePrivateServices) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVIThread_var t(thread.get());
  ZOVISpecAttrAccess_var access(thread.get());
  using Get = void (ZOVIThread::*)(ZOVIVogParm_var&);
  using Read = void (ZOVIThread::*)(double&);
  using Write = void (ZOVIThread::*)(double);
  const struct Case {
    const char* name;
    ZOVISpecAttrKey* key;
    Get parm;
    Read read;
    Write write;
  } cases[] = {
      {"diameter", ZOVKeySetPym::GetKeyThreadDiameter(), &ZOVIThread::GetDiameter, &ZOVIThread::GetDiameter, &ZOVIThread::SetDiameter},
      {"depth", ZOVKeySetPym::GetKeyThreadDepth(), &ZOVIThread::GetDepth, &ZOVIThread::GetDepth, &ZOVIThread::SetDepth},
      {"pitch", ZOVKeySetPym::GetKeyThreadPitch(), &ZOVIThread::GetPitch, &ZOVIThread::GetPitch, &ZOVIThread::SetPitch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIVogParm_var parm;
    ((*t).*c.parm)(parm);
    ASSERT_TRUE(parm != NULL_var);
    EXPECT_EQ(GetHeldObject(access, c.key).get(), ZOVISpecObject_var(parm.get()).get());
    ((*t).*c.write)(7.25);
    double value = -1;
    ((*t).*c.read)(value);
    EXPECT_DOUBLE_EQ(7.25, value);
    EXPECT_DOUBLE_EQ(7.25, ZOVIParmAsStored_var(parm.get())->ValueStored());
    // Without its parameter.
    access->UnsetAttributeValue(c.key);
    ((*t).*c.write)(3.0);
    value = -1;
    ((*t).*c.read)(value);
    EXPECT_DOUBLE_EQ(0.0, value);
    ZOVIVogParm_var none;
    ((*t).*c.parm)(none);
    EXPECT_TRUE(none == NULL_var);
  }
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyThreadThdBottomType());
  int bottom = 9;
  EXPECT_EQ(S_FALSE, t->GetBottomType(bottom));
  EXPECT_EQ(0, bottom);
  ZOVIPrtThread_var priv(thread.get());
  priv->SetSupportDepth(17.5);
  priv->SetSupportDiameter(9.5);
  double depth = 0, diameter = 0;
  EXPECT_EQ(S_OK, t->GetSupportDepth(depth));
  EXPECT_EQ(S_OK, t->GetSupportDiameter(diameter));
  EXPECT_DOUBLE_EQ(17.5, depth);
  EXPECT_DOUBLE_EQ(9.5, diameter);
}

TEST(ThreadDirectionType, TheFactoryAndTheBuildWriteTheTypeWithoutMarkingIt) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVIThread_var t(thread.get());
  int type = -5;
  t->GetType(type);
  EXPECT_EQ(0, type);  // a shaft's
  EXPECT_EQ(0, ExplicitPolarity(thread));
  // The factory's type is no choice of the user's; a set type and polarity are.
  ZOVISpecAttrAccess_var access(thread.get());
  EXPECT_EQ(0, access->GetAttributeFlag(ZOVKeySetPym::GetKeyThreadTypeThread()));
  t->SetType(0);
  EXPECT_EQ(1, ExplicitPolarity(thread));
  EXPECT_EQ(1, access->GetAttributeFlag(ZOVKeySetPym::GetKeyThreadTypeThread()));
  EXPECT_EQ(1, access->GetAttributeFlag(ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity()));
  EXPECT_EQ("", holefix::UpdateKey(thread));
  t->GetType(type);
  EXPECT_EQ(0, type);
}

// A depth from the support or the bottom limit is read-only; a given one is the user's again.
TEST(ThreadDirectionType, TheBottomTypeDecidesWhetherTheDepthIsTheUsers) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVIThread_var t(thread.get());
  ZOVIVogParm_var depth;
  GetHeldParm(ZOVISpecAttrAccess_var(thread.get()), ZOVKeySetPym::GetKeyThreadDepth(), depth);
  ASSERT_TRUE(depth != NULL_var);
  ZOVISpecAttrAccess_var access(thread.get());
  const struct Case {
    int type;
    HRESULT rc;
    int access, flag;  // the depth attribute's flag: 1 the user's depth
  } cases[] = {{1, S_OK, ZOVVogAccessReadOnly, 0}, {0, S_OK, ZOVVogAccessReadWrite, 1}, {2, S_OK, ZOVVogAccessReadOnly, 0},
               {3, E_FAIL, ZOVVogAccessReadOnly, 0}, {0, S_OK, ZOVVogAccessReadWrite, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.rc, t->SetBottomType(c.type)) << c.type;
    EXPECT_EQ(c.access, depth->GetAccessLevel()) << c.type;
    EXPECT_EQ(c.flag, access->GetAttributeFlag(ZOVKeySetPym::GetKeyThreadDepth())) << c.type;
  }
}

TEST(ThreadDirectionType, WithoutAStoredTypeGetTypeGivesMinusOne) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVISpecAttrAccess_var(thread.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyThreadTypeThread());
  int type = 7;
  ZOVIThread_var(thread.get())->GetType(type);
  EXPECT_EQ(-1, type);
}

}  // namespace

namespace {

// The part keeps the values of the last thread built or previewed, and its standard table.
TEST(ThreadPartData, TheLastThreadLeavesItsValuesAndItsTableOnThePart) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var onStandard = s.Thread(12, "Metric_Thick_Pitch");
  ZOVIShape_var shape(onStandard.get());
  ZOVISpecObject_var table, held;
  ZOVIPrtThread_var(onStandard.get())->GetStandardTable(table);
  ASSERT_TRUE(table != NULL_var);
  shape->GetObjectAttribute(strThread_Standardtable, held);
  EXPECT_EQ(table.get(), held.get());
  double depth = 0;
  shape->GetDoubleAttribute(strThread_Thdepth, depth);
  EXPECT_NEAR(12, depth, 1e-9);
  // A preview of a thread without standard: its depth, and no table.
  ZOVISpecObject_var plain = s.Thread(9);
  ZOVIThread_var(plain.get())->SetDepth(7);
  EXPECT_EQ(1, ZOVIPrtPreview_var(plain.get())->ComputePreview());
  shape->GetDoubleAttribute(strThread_Thdepth, depth);
  EXPECT_NEAR(7, depth, 1e-9);
  held = NULL_var;
  shape->GetObjectAttribute(strThread_Standardtable, held);
  EXPECT_TRUE(held == NULL_var);
}

// A depth beyond what the support offers is a warning on the part's report, once per thread, gone
// when the depth fits again; the build still succeeds.
TEST(ThreadPartData, ADepthBeyondTheSupportIsReportedOnceAndGoesWhenItFits) {
  threadfix::ShaftBlock s;
  ZOVISpecObject_var thread = s.Thread(12);
  ZOVIPrtContainer_var container(thread->GetFeatContainer().get());
  ZOVIMfSynchroFailureReportMng_var report(container->GetPart().get());
  ASSERT_TRUE(report != NULL_var);
  report->ClearWarnings();
  ZOVIThread_var(thread.get())->SetDepth(25);
  for (int build = 0; build < 2; ++build) {
    EXPECT_EQ("", holefix::UpdateKey(thread));
    ASSERT_EQ(1, report->GetWarningCount()) << build;
    ZOVISpecObject_var feature;
    ZOVUnicodeString message;
    report->GetWarning(1, feature, message);
    EXPECT_EQ(thread.get(), feature.get());
    EXPECT_EQ(ZOVPrtOneLineMessage("PrtThreadInp4"), message);
  }
  ZOVIThread_var(thread.get())->SetDepth(12);
  EXPECT_EQ("", holefix::UpdateKey(thread));
  EXPECT_EQ(0, report->GetWarningCount());
}

}  // namespace
