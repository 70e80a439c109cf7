// The host list operands are handed in: positions from 0, one reference held per object.
#include <gtest/gtest.h>

#include "ZOVIUnknownList.h"
#include "ZOVSpecObject.h"

namespace {

TEST(UnknownList, InsertsByPositionAndRefusesWhatLiesOutside) {
  ZOVIUnknownListImpl* made = new ZOVIUnknownListImpl();
  ZOVIUnknownList* list = nullptr;
  ASSERT_EQ(S_OK, made->QueryInterface(ZOVIUnknownList::ClassId(), reinterpret_cast<void**>(&list)));
  made->Release();
  ZOVBaseUnknown_var a, b, c;
  a.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstA")));
  b.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstB")));
  c.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstC")));
  EXPECT_EQ(S_OK, list->Add(0, b.get()));
  EXPECT_EQ(S_OK, list->Add(0, a.get()));
  EXPECT_EQ(S_OK, list->Add(2, c.get()));
  EXPECT_EQ(E_INVALIDARG, list->Add(4, c.get()));
  EXPECT_EQ(E_INVALIDARG, list->Add(0, nullptr));
  unsigned int n = 0;
  EXPECT_EQ(S_OK, list->Count(&n));
  ASSERT_EQ(3u, n);
  ZOVBaseUnknown* expected[] = {a.get(), b.get(), c.get()};
  for (unsigned int i = 0; i < n; ++i) {
    ZOVBaseUnknown* o = nullptr;
    ASSERT_EQ(S_OK, list->Item(i, &o));
    EXPECT_EQ(expected[i]->GetBaseObject(), o->GetBaseObject());
    o->Release();
  }
  ZOVBaseUnknown* none = a.get();
  EXPECT_EQ(E_INVALIDARG, list->Item(3, &none));
  EXPECT_EQ(nullptr, none);
  EXPECT_EQ(S_OK, list->Remove(1));
  EXPECT_EQ(E_INVALIDARG, list->Remove(2));
  list->Count(&n);
  EXPECT_EQ(2u, n);
  list->Release();
}

}  // namespace
