// Objects the host creates by class name: made on first demand, then kept and shared.
#include <gtest/gtest.h>

#include <algorithm>

#include "ZOVClassMacros.h"

namespace {

class TestNamedService : public ZOVBaseUnknown {
  ZOVDeclareClass;
  static int built;
  TestNamedService() { ++built; }
};
int TestNamedService::built = 0;
ZOVImplementClass(TestNamedService, Implementation, ZOVBaseUnknown, "ZOVNull");
ZOVImplementCreationByName(TestNamedService);

TEST(CreationByName, MadeOnceAndKept) {
  std::vector<std::string> names = ZOVDictionary::CreationNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "TestNamedService"), 1);
  EXPECT_EQ(TestNamedService::built, 0);  // nothing made before the first demand

  ZOVBaseUnknown* first = ZOVDictionary::CreateByName("TestNamedService");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->IsA(), "TestNamedService");
  ZOVBaseUnknown* second = ZOVDictionary::CreateByName("TestNamedService");
  EXPECT_EQ(first, second);
  EXPECT_EQ(TestNamedService::built, 1);
  ULONG held = first->GetRefCount();
  first->Release();
  second->Release();
  // The dictionary keeps its own reference: the object survives its callers.
  EXPECT_EQ(first->GetRefCount(), held - 2);
  EXPECT_GE(first->GetRefCount(), 1u);
  ZOVBaseUnknown* third = ZOVDictionary::CreateByName("TestNamedService");
  EXPECT_EQ(third, first);
  EXPECT_EQ(TestNamedService::built, 1);
  third->Release();

  EXPECT_EQ(ZOVDictionary::CreateByName("TestNoSuchService"), nullptr);
  EXPECT_EQ(ZOVDictionary::CreateByName(nullptr), nullptr);
}

}  // namespace
