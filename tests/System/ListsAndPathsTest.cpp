// 1-based lists, the directory-confined path join and the text comparison.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ZOVLists.h"
#include "ZOVUnicodeString.h"
#include "ZOVMsgCatalog.h"
#include "ZOVVar.h"

namespace {

ZOVRawCollint Ints(std::initializer_list<int> iValues) {
  ZOVRawCollint l;
  for (int v : iValues) l.Append(v);
  return l;
}

TEST(Lists, PositionsStartAtOneAndLocateSearchesFromAPosition) {
  ZOVRawCollint l = Ints({5, 7, 5, 9});
  EXPECT_EQ(l.Size(), 4);
  EXPECT_EQ(l[1], 5);
  EXPECT_EQ(l[4], 9);
  EXPECT_EQ(l.Locate(5), 1);
  EXPECT_EQ(l.Locate(5, 2), 3);
  EXPECT_EQ(l.Locate(5, 4), 0);
  EXPECT_EQ(l.Locate(8), 0);
  l.InsertAt(1, 3);
  l.InsertAt(l.Size() + 1, 11);
  EXPECT_TRUE(l == Ints({3, 5, 7, 5, 9, 11}));
}

TEST(Lists, RemovalByValuePositionAndDuplicates) {
  ZOVRawCollint l = Ints({4, 2, 4, 4, 1, 2});
  EXPECT_EQ(l.RemoveValue(4), 1);  // the first equal value only
  EXPECT_TRUE(l == Ints({2, 4, 4, 1, 2}));
  EXPECT_EQ(l.RemoveValue(8), 0);
  EXPECT_EQ(l.RemoveDuplicates(), 2);  // keeps the first of each
  EXPECT_TRUE(l == Ints({2, 4, 1}));
  l.RemovePosition(2);
  EXPECT_TRUE(l == Ints({2, 1}));
  l.Sort();
  EXPECT_TRUE(l == Ints({1, 2}));
}

// True when the call throws the list-position error (released here).
template <class F>
bool ThrowsListIndex(F iCall) {
  ZOVTry { iCall(); }
  ZOVCatch(ZOVErrListIndex, err) {
    err->Flush();
    return true;
  }
  ZOVEndTry;
  return false;
}

TEST(Lists, PositionsOutOfRangeThrow) {
  ZOVRawCollint l = Ints({1, 2});
  const ZOVRawCollint& cl = l;
  EXPECT_TRUE(ThrowsListIndex([&] { (void)l[0]; }));
  EXPECT_TRUE(ThrowsListIndex([&] { (void)l[3]; }));
  EXPECT_TRUE(ThrowsListIndex([&] { (void)cl[-1]; }));
  EXPECT_TRUE(ThrowsListIndex([&] { (void)l.RemovePosition(3); }));
  EXPECT_TRUE(ThrowsListIndex([&] { (void)l.InsertAt(0, 9); }));
  EXPECT_TRUE(ThrowsListIndex([&] { (void)l.InsertAt(4, 9); }));
  EXPECT_TRUE(ThrowsListIndex([&] { (void)l.Swap(1, 3); }));
  EXPECT_TRUE(l == Ints({1, 2}));
  ZOVRawCollint empty;
  EXPECT_TRUE(ThrowsListIndex([&] { (void)empty[1]; }));
}

TEST(Lists, SmartPointerListsCompareObjectsAndReleaseWhatTheyDrop) {
  ZOVBaseUnknown* a = new ZOVBaseUnknown;
  ZOVBaseUnknown* b = new ZOVBaseUnknown;
  {
    ZOVListVal<ZOVBaseUnknown_var> l;
    l.Append(a);
    l.Append(b);
    l.Append(a);
    EXPECT_EQ(a->GetRefCount(), 3u);
    EXPECT_EQ(l.Locate(ZOVBaseUnknown_var(b)), 2);
    EXPECT_EQ(l.RemoveDuplicates(), 1);
    EXPECT_EQ(a->GetRefCount(), 2u);
    EXPECT_EQ(l.RemoveValue(ZOVBaseUnknown_var(a)), 1);
    EXPECT_EQ(a->GetRefCount(), 1u);
    EXPECT_EQ(l.Size(), 1);
  }
  EXPECT_EQ(b->GetRefCount(), 1u);
  a->Release();
  b->Release();
}

TEST(Paths, JoinStaysInsideTheDirectory) {
  struct {
    const char* name;
    const char* joined;  // "" when refused
  } cases[] = {
      {"thread.xml", "/res/thread.xml"},
      {"standards/thread.xml", "/res/standards/thread.xml"},
      {"a..b.txt", "/res/a..b.txt"},
      {"../x", ""},
      {"..", ""},
      {"a/../../x", ""},
      {"a/../x", ""},
      {"/etc/x", ""},
      {"a\\..\\x", ""},
      {"", ""},
  };
  for (auto& c : cases) EXPECT_EQ(ZOVJoinPathInside("/res", c.name), c.joined) << c.name;
}

}  // namespace

// The text comparison: 2 for the same text, 1 for the same text in another case of its ASCII
// letters, 0 for any other text (other letters beyond ASCII included).
TEST(Strings, CompareTellsIdenticalCaseVariantAndOtherTexts) {
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {{"Radius", "Radius", 2},     {"", "", 2},           {"Radius", "radius", 1}, {"PITCH", "pitch", 1},
               {"Radius", "Radiu", 0},      {"Radius", "Rad1us", 0}, {"\xc3\x84x", "\xc3\xa4x", 0},
               {"ChordalLength", "ChordalLength ", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.expected, ZOVUnicodeString(c.a).Compare(c.b));
    EXPECT_EQ(c.expected, ZOVUnicodeString(c.b).Compare(c.a));
  }
}
