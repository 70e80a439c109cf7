// Weak references: no reference kept, null once the object goes, stamps compared.
#include <gtest/gtest.h>

#include "ZOVBaseUnknown.h"
#include "ZOVVar.h"
#include "ZOVWeakRef.h"

namespace {

// Counts its destructions, to show that a weak reference never delays one.
class Counted : public ZOVBaseUnknown {
 public:
  ~Counted() override { ++gone; }
  static int gone;
};
int Counted::gone = 0;

TEST(WeakRef, KeepsNoReferenceAndExpiresWithTheObject) {
  Counted::gone = 0;
  Counted* object = new Counted;
  ZOVWeakRef weak(object, 7);
  ZOVWeakRef second(object, 8);
  EXPECT_EQ(1u, object->GetRefCount());
  EXPECT_FALSE(weak.IsExpired());
  {
    ZOVBaseUnknown* locked = weak.Lock();
    ASSERT_EQ(object, locked);
    EXPECT_EQ(2u, object->GetRefCount());
    locked->Release();
  }
  EXPECT_EQ(1u, object->GetRefCount());
  object->Release();
  EXPECT_EQ(1, Counted::gone);
  // Every reference to it sees it gone; the stamps no longer count.
  for (ZOVWeakRef* ref : {&weak, &second}) {
    EXPECT_TRUE(ref->IsExpired());
    EXPECT_EQ(nullptr, ref->Lock());
    EXPECT_FALSE(ref->IsCurrent(ref->GetStamp()));
  }
  // A new object, perhaps at the same address, is not the one referred to.
  Counted* next = new Counted;
  EXPECT_TRUE(weak.IsExpired());
  weak.Set(next, 1);
  EXPECT_FALSE(weak.IsExpired());
  EXPECT_TRUE(second.IsExpired());
  next->Release();
  EXPECT_TRUE(weak.IsExpired());
}

TEST(WeakRef, TheStampTellsWhetherTheCacheIsCurrent) {
  ZOVBaseUnknown* object = new ZOVBaseUnknown;
  ZOVWeakRef weak;
  EXPECT_TRUE(weak.IsExpired());
  EXPECT_FALSE(weak.IsCurrent(0));
  weak.Set(object, 42);
  struct Case {
    unsigned long long now;
    bool current;
  } cases[] = {{42, true}, {43, false}, {0, false}};
  for (const Case& c : cases) EXPECT_EQ(c.current, weak.IsCurrent(c.now)) << c.now;
  weak.Set(object, 43);
  EXPECT_TRUE(weak.IsCurrent(43));
  weak.Reset();
  EXPECT_TRUE(weak.IsExpired());
  EXPECT_EQ(0ull, weak.GetStamp());
  weak.Set(nullptr, 5);
  EXPECT_TRUE(weak.IsExpired());
  object->Release();
}

}  // namespace
