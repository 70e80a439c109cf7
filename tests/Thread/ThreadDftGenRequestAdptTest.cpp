// The threads' drafting generation adapter: a class of its own under the host's adapter, never made
// by the dictionary, every request refused without effect.
#include <gtest/gtest.h>

#include <cstring>

#include "ZOVMetaClass.h"
#include "ZOVPrtThreadDftGenRequestAdpt.h"

TEST(ThreadDftGenRequestAdpt, ItsMetaClassIsAnImplementationOfNoStartUpType) {
  ZOVMetaClass* meta = ZOVPrtThreadDftGenRequestAdpt::MetaObject();
  ASSERT_NE(nullptr, meta);
  EXPECT_STREQ("ZOVPrtThreadDftGenRequestAdpt", meta->GetClassName());
  EXPECT_EQ(ZOVKindImplementation, meta->GetTypeOfClass());
  EXPECT_STREQ("PymFeature", meta->GetFWname());
  EXPECT_EQ(ZOVDftGenRequestAdpt::MetaObject(), meta->GetBaseMetaObject());
  ZOVPrtThreadDftGenRequestAdpt adapter;
  EXPECT_TRUE(adapter.IsAKindOf("ZOVDftGenRequestAdpt"));
  EXPECT_EQ(nullptr, adapter.CreateItself());
}

TEST(ThreadDftGenRequestAdpt, EveryRequestAnswersFailureAndLeavesItsOutputs) {
  ZOVPrtThreadDftGenRequestAdpt adapter;
  ZOVPrtThreadDftGenRequestAdpt copy(adapter);
  copy = adapter;
  ZOVDftGenRequestAdpt& base = copy;
  ZOVBaseUnknown_var out;
  EXPECT_EQ(E_FAIL, base.GetSymbolicRep(nullptr, out));
  EXPECT_EQ(E_FAIL, base.ReleaseTmpGeomety());
  EXPECT_EQ(E_FAIL, copy.GetGenRequest(out));
  EXPECT_EQ(E_FAIL, copy.GetResults(out));
  EXPECT_EQ(E_FAIL, copy.GetLightResults(out));
  EXPECT_EQ(E_FAIL, copy.GetTmpGeometry(out));
  EXPECT_TRUE(out == NULL_var);
  // The host's base contributes nothing either.
  ZOVDftGenRequestAdpt host;
  EXPECT_EQ(E_NOTIMPL, host.ReleaseTmpGeomety());
}
