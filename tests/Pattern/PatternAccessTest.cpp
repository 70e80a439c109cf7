// What libraries that decorate a pattern's instances ask it through ZOVIPatternAccess: the etiquettes
// of the threaded elements it copies, and the reference of a cell on one instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPattern.h"
#include "ZOVIPatternAccess.h"
#include "ZOVIPrtPattern.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVIPrtSite.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

struct AccessPart : pattfix::WithPlanes<holefix::HolePart> {
  AccessPart() : pattfix::WithPlanes<holefix::HolePart>(60, 10) {}
};

std::string Tag(const ZOVISpecObject_var& iFeature) { return std::to_string(ZOVMfGetDiezele(iFeature.get())); }

std::vector<std::string> Etiquettes(const ZOVISpecObject_var& iPattern) {
  ZOVListValZOVString list;
  EXPECT_EQ(S_OK, ZOVIPatternAccess_var(iPattern.get())->GetListOfEtiquet(list));
  std::vector<std::string> out;
  for (const ZOVString& e : list) out.push_back(e.str());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Sorted(std::vector<std::string> iList) {
  std::sort(iList.begin(), iList.end());
  return iList;
}

// Whether a reference selects that one cell of the feature's result.
bool Selects(const ZOVBaseUnknown_var& iReference, const ZOVISpecObject_var& iFeature, ZOVCell* iCell) {
  ZOVListPtrZOVCell cells;
  if (!iReference || FAILED(ZOVBRepDecode(iReference.get(), iFeature.get(), cells))) return false;
  const bool one = cells.Size() == 1 && cells[1] == iCell;
  for (ZOVCell* c : cells) c->Release();
  return one;
}

}  // namespace

TEST(PatternAccess, EtiquettesOfTheHolesOfAPattern) {
  AccessPart part;
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecObject_var pattern = part.Grid(hole, 3, 1, 10, 10);
  ASSERT_TRUE(ZOVIPatternAccess_var(pattern.get()));
  const std::string p = Tag(pattern), h = Tag(hole);
  EXPECT_EQ(Etiquettes(pattern), Sorted({"#" + p + "(1,0)##" + h, "#" + p + "(2,0)##" + h}));

  // A pattern of that pattern: its own instances, each with the inner ones, and the item itself.
  ZOVISpecObject_var outer = part.Grid(pattern, 2, 1, 30, 0);
  const std::string q = Tag(outer);
  EXPECT_EQ(Etiquettes(outer), Sorted({"#" + q + "(1,0)##" + h, "#" + q + "(1,0)#" + p + "(1,0)##" + h,
                                       "#" + q + "(1,0)#" + p + "(2,0)##" + h, "##" + h}));

  // The etiquettes read back: the copies' places and the hole.
  ZOVListValZOVString list;
  ZOVIPatternAccess_var(outer.get())->GetListOfEtiquet(list);
  ZOVListPtrZOVMathTransformation moves;
  ZOVListValZOVBaseUnknown_var items;
  ASSERT_EQ(S_OK, ZOVIPattern_var(outer.get())->GetListOfTransformationsFromStringWithItem(list, moves, items));
  std::vector<double> xs;
  for (int k = 1; k <= moves.Size(); ++k) {
    xs.push_back((*moves[k] * ZOVMathPoint(0, 0, 0)).GetX());
    EXPECT_TRUE(hole->IsEqual(items[k].get()));
    delete moves[k];
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{0, 30, 40, 50}));

  // A mirror of the hole: its one instance.
  ZOVListValZOVISpecObject_var mirrored;
  mirrored.Append(hole);
  ZOVISpecObject_var mirror = part.PartFactory()->CreateMirror(
      part.Plane(ZOVMathPoint(30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)), mirrored);
  ASSERT_TRUE(mirror);
  EXPECT_EQ(Etiquettes(mirror), std::vector<std::string>{"#" + Tag(mirror) + "(1,0)##" + h});

  // An inactive hole has none.
  ZOVIMechanicalProperties_var(hole.get())->Deactivate();
  EXPECT_TRUE(Etiquettes(pattern).empty());
  ZOVListValZOVString none;
  ZOVListPtrZOVIBRepAccess nodes;
  ZOVISpecObject_var feature;
  EXPECT_EQ(E_FAIL, ZOVIPatternAccess_var(pattern.get())->GetNodesFromListEtq(none, feature, nodes, 0));
}

// A face of one copy, asked on every instance: the same face of that instance; the item's own face for
// a number that names no instance.
TEST(PatternAccess, AReferenceOnEachInstance) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 60, 20), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(2, 2, 6, 6, 10), 4);
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 2, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVIPatternAccess_var access(pattern.get());
  ZOVBody* result = padfix::BodyOut(pattern);
  // Bottom (z = 6) and the wall x = 2 of each copy, by instance number (scan order, the item's first).
  const std::vector<std::pair<double, double>> places = {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
  struct Face {
    const char* what;
    ZOVMathPoint at;  // on the item's own copy
  };
  for (const Face& face : {Face{"bottom", ZOVMathPoint(4, 4, 6)}, Face{"wall", ZOVMathPoint(2, 4, 8)}}) {
    auto on = [&](int n) {
      return padfix::NearestFace(result, ZOVMathPoint(face.at.GetX() + places[n].first,
                                                      face.at.GetY() + places[n].second, face.at.GetZ()));
    };
    ZOVISpecObject_var ofCopy = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(face.at.GetX() + 20, face.at.GetY(), face.at.GetZ()), 2);
    ZOVISpecObject_var ofItem = ZOVMfCreateBRepNearPoint(pocket.get(), face.at, 2);
    ASSERT_TRUE(ofCopy && ofItem) << face.what;
    for (int n = 0; n <= 5; ++n) {
      EXPECT_TRUE(Selects(access->GetReferenceOnPattern(ZOVBaseUnknown_var(ofCopy.get()), n), pattern, on(n)))
          << face.what << " of copy (2, 0), instance " << n;
      if (n > 0) {
        EXPECT_TRUE(Selects(access->GetReferenceOnPattern(ZOVBaseUnknown_var(ofItem.get()), n), pattern, on(n)))
            << face.what << " of the item, instance " << n;
      }
    }
    EXPECT_TRUE(access->GetReferenceOnPattern(ZOVBaseUnknown_var(ofCopy.get()), 2)->IsEqual(ofCopy.get()))
        << "its own instance: the reference itself";
    EXPECT_TRUE(access->GetReferenceOnPattern(ZOVBaseUnknown_var(ofItem.get()), 0)->IsEqual(ofItem.get()));
    EXPECT_TRUE(Selects(access->GetReferenceOnPattern(ZOVBaseUnknown_var(ofCopy.get()), 6), pattern, on(0)))
        << "no instance 6: the item's own";
  }
  // A face of no copy: nothing, whatever the number.
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(30, 18, 10), 2);
  for (int n = 0; n <= 5; ++n) EXPECT_FALSE(access->GetReferenceOnPattern(ZOVBaseUnknown_var(top.get()), n)) << n;
  EXPECT_FALSE(access->GetReferenceOnPattern(ZOVBaseUnknown_var(), 1));

  // One per listed instance and the item's own: six, five with copy (1, 1) off.
  ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(24, 4, 6), 2);
  ZOVListValZOVBaseUnknown_var all;
  access->GetAllReferencesOnPattern(ZOVBaseUnknown_var(bottom.get()), all);
  ASSERT_EQ(6, all.Size());
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Selects(all[n], pattern, padfix::NearestFace(result,
      ZOVMathPoint(4 + places[n - 1].first, 4 + places[n - 1].second, 6)))) << n;
  ZOVIPrtSite_var site(ZOVIPrtPattern_var(pattern.get())->GetSite().get());
  site->Load();
  site->Init(3, 2);
  site->SetValue(1, 1, 0);
  site->ReleaseCache(1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  all.RemoveAll();
  access->GetAllReferencesOnPattern(ZOVBaseUnknown_var(bottom.get()), all);
  EXPECT_EQ(5, all.Size());
}

// A user feature in a patterned body: the holes among its components, threaded ones walked, those of a
// body among them, and a pattern among them walked as any pattern.
TEST(PatternAccess, TheHolesInAUserFeatureOfAPatternedBody) {
  AccessPart part;
  ZOVISpecObject_var plain = part.Hole(5, 5);
  ZOVISpecObject_var tapped = part.Hole(15, 5);
  holefix::H(tapped)->SetThreadType(1);
  ZOVISpecObject_var body = part.block->GetFather();
  ASSERT_TRUE(ZOVIMechanicalTool_var(body.get()));
  ZOVISpecObject_var pattern = part.Grid(body, 3, 1, 70, 0);
  ASSERT_TRUE(pattern);
  const std::string p = Tag(pattern);
  auto closed = [&](const ZOVISpecObject_var& iWith) {
    return std::vector<std::string>{"#" + p + "(1,0)##" + Tag(iWith), "#" + p + "(2,0)##" + Tag(iWith)};
  };
  auto both = [&](const ZOVISpecObject_var& a, const ZOVISpecObject_var& b) {
    std::vector<std::string> out = closed(a), more = closed(b);
    out.insert(out.end(), more.begin(), more.end());
    return Sorted(out);
  };
  ASSERT_EQ(Etiquettes(pattern), both(plain, tapped));

  // Both holes made the components of a user feature of the body: the one found last closes, the
  // threaded one is walked.
  ZOVISpecObject_var user = part.Instanciate("UdfFeatureUser");
  ZOVIDescendants_var components(user.get());
  ZOVIDescendants_var(body.get())->AddChild(user.get(), ZOVIDescendants_var(body.get())->GetPosition(pattern.get()));
  ASSERT_EQ(S_OK, components->AddChild(plain.get()));
  ASSERT_EQ(S_OK, components->AddChild(tapped.get()));
  ASSERT_TRUE(user->GetFather()->IsEqual(body.get()));
  EXPECT_EQ(Etiquettes(pattern), Sorted(closed(tapped)));
  components->SetPosition(tapped.get(), 1);
  EXPECT_EQ(Etiquettes(pattern), both(plain, tapped)) << "the tapped one walked, the plain one found last";

  // Only the threaded interface looks into user features.
  ZOVListValZOVString named;
  ASSERT_EQ(S_OK, ZOVIPatternAccess_var(pattern.get())->GetListOfEtiquetByName("ZOVINewHole", named));
  EXPECT_EQ(0, named.Size());

  // An empty user feature gives nothing.
  components->RemoveChild(plain.get());
  components->RemoveChild(tapped.get());
  EXPECT_TRUE(Etiquettes(pattern).empty());
}

// A pattern copies threadable features when its hole is tapped, through a pattern of patterns too.
TEST(PatternAccess, ThreadableFeaturesOfAPatternAndOfAPatternOfIt) {
  AccessPart part;
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecObject_var row = part.Grid(hole, 3, 1, 10, 10);
  ZOVISpecObject_var rows = part.Grid(row, 1, 2, 10, 10);
  ASSERT_TRUE(row && rows);
  EXPECT_EQ(ZOVPrtPatternServices::HasThreadableFeatures(ZOVIPrtPattern_var(row.get())), 0);
  EXPECT_EQ(ZOVPrtPatternServices::HasThreadableFeatures(ZOVIPrtPattern_var(rows.get())), 0);
  holefix::H(hole)->SetThreadType(1);
  EXPECT_EQ(ZOVPrtPatternServices::HasThreadableFeatures(ZOVIPrtPattern_var(row.get())), 1);
  EXPECT_EQ(ZOVPrtPatternServices::HasThreadableFeatures(ZOVIPrtPattern_var(rows.get())), 1);
}

// A pattern of a user feature copies it as a result: design intent 1 is refused, 0 written.
TEST(PatternAccess, AUserFeatureIsPatternedWithoutDesignIntent) {
  AccessPart part;
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecObject_var body = part.block->GetFather();
  ZOVISpecObject_var user = part.Instanciate("UdfFeatureUser");
  ZOVIDescendants_var(body.get())->AddChild(user.get());
  ASSERT_EQ(S_OK, ZOVIDescendants_var(user.get())->AddChild(hole.get()));
  ZOVISpecObject_var pattern = part.Grid(user, 3, 1, 10, 10);
  ASSERT_TRUE(pattern);
  ZOVIPrtPattern_var query(pattern.get());
  EXPECT_EQ(query->SetDesignIntent(1), -1);
  EXPECT_EQ(query->SetDesignIntent(0), 1);
  EXPECT_EQ(query->GetIfDesignIntent(), 0);
}
