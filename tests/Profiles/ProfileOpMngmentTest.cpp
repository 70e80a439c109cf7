// The profile's operator-management record: what it records of a profile, and when two records
// stand for the same input.
#include "ProfileFixture.h"
#include "ZOVI2DLine.h"

using namespace profiletest;

namespace {

class ProfileOpMngment : public ProfileFixture {
 protected:
  std::unique_ptr<ZOVPrtProfileOpMngmentInput> Record(const ZOVIPrtProfile_var& p) {
    std::unique_ptr<ZOVPrtProfileOpMngmentInput> r(new ZOVPrtProfileOpMngmentInput);
    FillProfileOpMngmentInput(p, r.get());
    return r;
  }
};

TEST_F(ProfileOpMngment, IdenticalInputsCompareEqual) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 20}});
  ZOVIPrtProfile_var p = ProfileOf(s);
  auto first = Record(p);
  auto second = Record(p);
  ASSERT_EQ(1, first->GetElementBodyTags().Size());
  ASSERT_EQ(1, first->GetSupportPlaneTags().Size());
  ZOVBody_var body;
  ZOVIPrtSketch_var(s.get())->GetBody(body);
  EXPECT_EQ((int)body->GetPersistentTag(), first->GetElementBodyTags()[1]);
  EXPECT_EQ(1, first->IsIdentical(second.get()));
  EXPECT_EQ(1, second->IsIdentical(first.get()));
  // Updating an unchanged sketch again keeps its body.
  Update(s);
  EXPECT_EQ(1, first->IsIdentical(Record(p).get()));
}

TEST_F(ProfileOpMngment, AMovedSketchPointMakesTheRecordsDiffer) {
  ZOVISketch_var s = NewSketch();
  std::vector<ZOVISpecObject_var> lines;
  Rectangle(s, 0, 0, 10, 20, &lines);
  Update(s);
  ZOVIPrtProfile_var p = ProfileOf(s);
  auto before = Record(p);
  // The corner (10, 20) moves to (12, 20): the two lines that meet there follow it.
  double a[2] = {10, 0}, b[2] = {12, 20}, c[2] = {0, 20};
  ASSERT_EQ(S_OK, ZOVI2DLine_var(lines[1].get())->SetLineData(a, b));
  ASSERT_EQ(S_OK, ZOVI2DLine_var(lines[2].get())->SetLineData(b, c));
  Update(s);
  auto after = Record(p);
  EXPECT_EQ(0, before->IsIdentical(after.get()));
  // The plane did not move.
  EXPECT_TRUE(before->GetSupportPlaneTags() == after->GetSupportPlaneTags());
}

TEST_F(ProfileOpMngment, ElementOrderAndReplacedElementsCount) {
  ZOVISpecObject_var a(SketchOfRectangles({{0, 0, 10, 10}}).get());
  ZOVISpecObject_var b(SketchOfRectangles({{20, 0, 30, 10}}).get());
  auto ab = Record(ProfileOf(std::vector<ZOVISpecObject_var>{a, b}));
  auto ba = Record(ProfileOf(std::vector<ZOVISpecObject_var>{b, a}));
  auto aOnly = Record(ProfileOf(std::vector<ZOVISpecObject_var>{a}));
  EXPECT_EQ(2, ab->GetElementBodyTags().Size());
  EXPECT_EQ(0, ab->IsIdentical(ba.get()));
  EXPECT_EQ(0, ab->IsIdentical(aOnly.get()));
  EXPECT_EQ(0, ab->IsIdentical(nullptr));
  // A record of another class is never identical.
  ZOVPrtOpMngmentInput plain;
  EXPECT_EQ(0, ab->IsIdentical(&plain));
}

TEST_F(ProfileOpMngment, EmptyProfilesRecordNothingAndCompareEqual) {
  auto x = Record(NewProfile());
  auto y = Record(NewProfile());
  EXPECT_EQ(0, x->GetElementBodyTags().Size());
  EXPECT_EQ(0, x->GetSupportPlaneTags().Size());
  EXPECT_EQ(1, x->IsIdentical(y.get()));
  // An empty profile handle leaves the record as it is.
  FillProfileOpMngmentInput(ZOVIPrtProfile_var(), x.get());
  EXPECT_EQ(0, x->GetElementBodyTags().Size());
}

}  // namespace
