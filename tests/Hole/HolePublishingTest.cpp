// What a hole shows to visitors of the knowledge engine, and the comment and links a user gives it.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "ZOVHoleFixture.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIVogCheck.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"

using namespace holefix;

namespace {

// Records the objects presented; fails on the one numbered iFailAt (from 1, 0 never).
class Recorder : public virtual ZOVIVisitor {
 public:
  explicit Recorder(int iFailAt = 0) : failAt(iFailAt) {}
  HRESULT Visit(ZOVBaseUnknown* iObject) override {
    seen.push_back(iObject ? iObject->GetBaseObject() : nullptr);
    return (int)seen.size() == failAt ? E_UNEXPECTED : S_OK;
  }
  std::vector<ZOVBaseUnknown*> seen;
  int failAt;
};

std::vector<ZOVBaseUnknown*> Bases(const ZOVListValZOVBaseUnknown_var& iList) {
  std::vector<ZOVBaseUnknown*> bases;
  for (int i = 1; i <= iList.Size(); ++i) bases.push_back(iList[i] ? iList[i]->GetBaseObject() : nullptr);
  return bases;
}

TEST(HolePublishing, VisitorsSeeThePublishedChildrenThenTheLiteralParameters) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 2, 6, 8);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVIParmPublisher_var publisher(hole.get());
  ASSERT_TRUE(publisher != NULL_var);
  ZOVListValZOVBaseUnknown_var direct, all;
  publisher->GetDirectChildren(nullptr, direct);
  publisher->GetAllChildren(nullptr, all);
  ASSERT_GT(direct.Size(), 0);
  ASSERT_GT(all.Size(), direct.Size());

  // What the publisher lists: its direct children, or all of them depth first.
  Recorder flat, deep;
  EXPECT_EQ(S_OK, publisher->VisitChildren(&flat, 0));
  EXPECT_EQ(Bases(direct), flat.seen);
  EXPECT_EQ(S_OK, publisher->VisitChildren(&deep, 1));
  EXPECT_EQ(Bases(all), deep.seen);

  // The literal parameters of the hole and then of its type object follow while literal hole
  // parameters are on.
  ZOVISpecAttrAccess_var access(hole.get());
  ZOVISpecObject_var typeObject = Under(hole, ZOVKeySetPym::GetKeyHoleTypeObject());
  ASSERT_TRUE(typeObject != NULL_var);
  ZOVISpecAttrAccess_var typeAccess(typeObject.get());
  // The literals the hole and its type hold already (those its parameter restore made).
  Recorder made;
  {
    ZOVPrtSwitchOverride on("prt_newlit_hole", 1);
    publisher->VisitChildren(&made, 0);
  }
  const std::vector<ZOVBaseUnknown*> before(made.seen.begin() + direct.Size(), made.seen.end());
  ZOVIVogParm_var holeLiteral = ZOVVog_MakeParm("HoleLiteral", access.get(), ZOVKeySetPym::GetKeyHoleRev(access));
  typeObject->AddAttribute("TstLiteral", tk_double, sp_NEUTRAL);
  ZOVIVogParm_var typeLiteral = ZOVVog_MakeParm("TypeLiteral", typeAccess.get(), typeAccess->GetAttrKey("TstLiteral"));
  ASSERT_TRUE(holeLiteral != NULL_var);
  ASSERT_TRUE(typeLiteral != NULL_var);
  Recorder off;
  publisher->VisitChildren(&off, 0);
  EXPECT_EQ(Bases(direct), off.seen);
  {
    ZOVPrtSwitchOverride on("prt_newlit_hole", 1);
    Recorder withLiterals;
    EXPECT_EQ(S_OK, publisher->VisitChildren(&withLiterals, 0));
    // The published children, then the hole's literals, then its type's.
    std::vector<ZOVBaseUnknown*> expected = Bases(direct);
    ASSERT_EQ(expected.size() + before.size() + 2, withLiterals.seen.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), withLiterals.seen.begin()));
    const std::vector<ZOVBaseUnknown*> literals(withLiterals.seen.begin() + expected.size(), withLiterals.seen.end());
    for (ZOVBaseUnknown* b : before) EXPECT_NE(literals.end(), std::find(literals.begin(), literals.end(), b));
    const auto hole = std::find(literals.begin(), literals.end(), holeLiteral->GetBaseObject());
    const auto type = std::find(literals.begin(), literals.end(), typeLiteral->GetBaseObject());
    ASSERT_NE(literals.end(), hole);
    ASSERT_NE(literals.end(), type);
    EXPECT_LT(hole, type);
    // A visitor's failure stops the visit and is returned.
    Recorder failing(1);
    EXPECT_EQ(E_UNEXPECTED, publisher->VisitChildren(&failing, 1));
    EXPECT_EQ(1u, failing.seen.size());
    EXPECT_EQ(E_INVALIDARG, publisher->VisitChildren(nullptr, 0));
  }
}

TEST(HolePublishing, AHoleKeepsTheCommentAndLinksAUserGivesIt) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  ZOVIAllowUserInfo_var info(hole.get());
  ASSERT_TRUE(info != NULL_var);
  EXPECT_EQ(S_OK, info->SetComment("drilled after heat treatment"));
  EXPECT_EQ(S_OK, info->SetURL("file:///specs/drill.pdf", "Drill", 0));
  EXPECT_EQ(S_OK, info->SetURL("file:///specs/tap.pdf", "Tap", 0));
  // A URL already linked takes the new name; a position replaces its link.
  EXPECT_EQ(S_OK, info->SetURL("file:///specs/drill.pdf", "Drilling", 0));
  EXPECT_EQ(E_INVALIDARG, info->SetURL("", "Empty", 0));
  EXPECT_EQ(E_INVALIDARG, info->SetURL("file:///x", "Far", 3));

  // Another query of the hole sees the same.
  ZOVIAllowUserInfo_var again(hole.get());
  EXPECT_EQ("drilled after heat treatment", again->GetComment().str());
  ZOVListValZOVUnicodeString urls, names;
  again->GetURLs(urls);
  again->GetNameOfURLs(names);
  ASSERT_EQ(2, urls.Size());
  EXPECT_EQ("file:///specs/drill.pdf", urls[1].str());
  EXPECT_EQ("Tap", names[2].str());
  EXPECT_EQ("Drilling", again->GetNameOfURL("file:///specs/drill.pdf").str());
  EXPECT_EQ("file:///specs/tap.pdf", again->GetURL("Tap").str());
  EXPECT_EQ("", again->GetURL("Nothing").str());
  EXPECT_EQ(S_OK, again->SetURL("file:///specs/tap2.pdf", "Tap", 2));
  EXPECT_EQ("file:///specs/tap2.pdf", info->GetURL("Tap").str());

  EXPECT_EQ(E_INVALIDARG, info->RemoveURL(3));
  EXPECT_EQ(E_FAIL, info->RemoveURL(ZOVUnicodeString("file:///specs/tap.pdf")));
  EXPECT_EQ(S_OK, info->RemoveURLByName("Tap"));
  EXPECT_EQ(E_FAIL, info->RemoveURLByName("Tap"));
  EXPECT_EQ(S_OK, info->RemoveURL(1));
  urls.RemoveAll();
  info->GetURLs(urls);
  EXPECT_EQ(0, urls.Size());
  // Each hole its own.
  ZOVIAllowUserInfo_var other(part.Hole(4, 4).get());
  EXPECT_EQ("", other->GetComment().str());
}

}  // namespace
