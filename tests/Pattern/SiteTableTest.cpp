// The site table of a pattern: its layout by level, the cache written back only when asked, and
// resizes that keep each value at its position (i, j).
#include <gtest/gtest.h>

#include <vector>

#include "ZOVGridPatternFixture.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"

ZOV_GRID_PATTERN_TYPE();

namespace {

std::vector<int> Table(const ZOVIPrtSite_var& iSite) {
  std::vector<int> v;
  ZOVISpecAttrAccess_var access(iSite.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySitePosj();
  if (!access->TestAttributeValue(key)) return v;
  for (int e = 1; e <= access->GetListSize(key); ++e) v.push_back(access->GetInteger(key, e));
  return v;
}

struct SitePart : padfix::PadPart {
  ZOVISpecObject_var Pattern(int iLevel, int iFirst, int iSecond) {
    ZOVISpecObject_var p = gridfix::Pattern(static_cast<ZOVIContainer*>(Container()), iLevel);
    gridfix::SetCounts(p, iFirst, iSecond);
    return p;
  }
  // The site of a new pattern, its table made and written.
  ZOVIPrtSite_var Site(int iLevel, int iFirst, int iSecond, ZOVISpecObject_var* oPattern = nullptr) {
    ZOVISpecObject_var pattern = Pattern(iLevel, iFirst, iSecond);
    if (oPattern) *oPattern = pattern;
    ZOVIPrtSite_var site = gridfix::Site(pattern);
    site->Load();
    site->Init(iFirst, iSecond);
    site->ReleaseCache(1);
    return site;
  }
};

TEST(SiteTable, LayoutByLevel) {
  const struct {
    int level, first, second;
    std::vector<int> table;
  } cases[] = {
      {140, 3, 2, {3, 2, -1, -1, -1, -1, -1, -1}},
      {139, 3, 2, {3, 2, -1, -1, -1, -1, -1}},
      // A single position counts as two along the first direction.
      {140, 1, 1, {2, 1, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SitePart part;
    ZOVISpecObject_var pattern = part.Pattern(c.level, c.first, c.second);
    ZOVIPrtSite_var site = gridfix::Site(pattern);
    ASSERT_TRUE(site);
    EXPECT_EQ(site->GetNumberOfValues(), -2);
    // A reader that built its table without loading it writes nothing back.
    EXPECT_EQ(site->GetValue(0, 0), -1);
    site->ReleaseCache(1);
    EXPECT_TRUE(Table(site).empty());
    site->Load();
    site->Init(c.first, c.second);
    site->ReleaseCache(1);
    EXPECT_EQ(Table(site), c.table);
    EXPECT_EQ(site->GetNumberOfValues(), (int)c.table.size() - 2);
  }
}

TEST(SiteTable, ValuesReleasedWithOrWithoutSaving) {
  SitePart part;
  ZOVIPrtSite_var site = part.Site(140, 3, 2);
  site->Load();
  site->SetValue(2, 0, 0);
  site->SetValue(5, 5, 0);  // outside the grid: ignored
  EXPECT_EQ(site->GetValue(2, 0), 0);
  site->ReleaseCache(0);
  EXPECT_EQ(Table(site), (std::vector<int>{3, 2, -1, -1, -1, -1, -1, -1}));
  site->Load();
  site->SetValue(2, 0, 0);
  site->SetValue(0, 1, 5);
  site->ReleaseCache(1);
  EXPECT_EQ(Table(site), (std::vector<int>{3, 2, -1, -1, 0, 5, -1, -1}));
  site->SetValueInAttribute(1, 1, 2);
  EXPECT_EQ(Table(site), (std::vector<int>{3, 2, -1, -1, 0, 5, 2, -1}));
  site->ResetValues(3, 2);
  // 0 stays; 5 and 2 go back to -1; the last entry is beyond the reset at level 140.
  EXPECT_EQ(Table(site), (std::vector<int>{3, 2, -1, -1, 0, -1, -1, -1}));
}

TEST(SiteTable, ResizesKeepValuesAtTheirPositions) {
  const struct {
    const char* name;
    int first, second;
  } cases[] = {{"more columns", 4, 2}, {"more rows", 3, 3}, {"fewer rows", 3, 1}, {"fewer columns", 2, 2}, {"both", 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SitePart part;
    ZOVISpecObject_var pattern;
    ZOVIPrtSite_var site = part.Site(140, 3, 2, &pattern);
    site->Load();
    // Each position's value tells its place: 10 i + j.
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) site->SetValue(i, j, 10 * i + j);
    site->ReleaseCache(1);
    gridfix::SetCounts(pattern, c.first, c.second);
    site->Load();
    ASSERT_EQ(site->Resize(), S_OK);
    site->ReleaseCache(1);
    std::vector<int> t = Table(site);
    ASSERT_EQ((int)t.size(), c.first * c.second + 2);
    EXPECT_EQ(t[0], c.first);
    EXPECT_EQ(t[1], c.second);
    site->Load();
    for (int j = 0; j < c.second; ++j)
      for (int i = 0; i < c.first; ++i)
        EXPECT_EQ(site->GetValue(i, j), i < 3 && j < 2 ? 10 * i + j : -1) << i << "," << j;
    site->ReleaseCache(0);
  }
}

TEST(SiteTable, OldShortTableGainsItsFirstPosition) {
  SitePart part;
  ZOVISpecObject_var pattern;
  ZOVIPrtSite_var site = part.Site(139, 3, 2, &pattern);
  site->Load();
  site->SetValue(1, 0, 0);
  site->ReleaseCache(1);
  EXPECT_EQ(Table(site), (std::vector<int>{3, 2, 0, -1, -1, -1, -1}));
  gridfix::SetLevel(pattern, 140);
  site->Load();
  EXPECT_EQ(site->GetValue(1, 0), 0);
  site->ReleaseCache(1);
  EXPECT_EQ(Table(site), (std::vector<int>{3, 2, -1, 0, -1, -1, -1, -1}));
}

TEST(SiteTable, TriplesSeedANewTableAndArePurged) {
  SitePart part;
  ZOVISpecObject_var pattern = part.Pattern(140, 3, 2);
  ZOVIPrtSite_var site = gridfix::Site(pattern);
  ZOVISpecAttrAccess_var access(site.get());
  ZOVISpecAttrKey* posi = ZOVKeySetPym::GetKeySitePosi();
  for (int v : {1, 0, 0, 2, 1, 5, 0, 1, 2}) access->SetInteger(posi, v, 0);
  EXPECT_EQ(site->GetValue(1, 0), 0);
  EXPECT_EQ(site->GetValue(2, 1), 5);
  EXPECT_EQ(site->GetValue(0, 1), 2);
  site->PurgeSitePosi();
  ASSERT_EQ(access->GetListSize(posi), 3);
  EXPECT_EQ(access->GetInteger(posi, 3), 0);
  site->ClearSitePosi();
  EXPECT_FALSE(access->TestAttributeValue(posi) && access->GetListSize(posi) > 0);
}

}  // namespace
