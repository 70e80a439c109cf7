// What the split, the sew surface and the align tell the host as members of the solid-feature
// family: solid, shape or volume by context, the input a sewing on a support modifies, their B-rep
// specifications, their children's visibility and their update analysis.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIPrtSewing.h"
#include "ZOVIPrtSplit.h"
#include "ZOVISewing.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVISplit.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVISuSplit.h"
#include "ZOVLudDatumElements.h"
#include "ZOVFamilyChecks.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecRoles.h"

namespace {

// A 100 x 60 x 40 block, the datum plane z=30, and a split, a sew surface and an align by it.
struct Features : padfix::Block {
  Features() : padfix::Block(100, 60, 40) {
    plane = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(_part.Container()), _part.Factory(),
                                             ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1));
    split = _part.PartFactory()->CreateSplit(plane, 0, 1);
    sew = _part.PartFactory()->CreateSewSurface(plane, 0);
    align = _part.PartFactory()->CreateAlign(plane, 1);
    EXPECT_TRUE(plane != NULL_var && split != NULL_var && sew != NULL_var && align != NULL_var);
  }
  ZOVISpecObject_var plane, split, sew, align;
};

TEST(SplitFamily, TheContextDecidesSolidShapeAndVolume) {
  Features f;
  const struct Case {
    const char* name;
    ZOVISpecObject_var feature;
    int context;
    HRESULT solid, shape, volume;
  } cases[] = {
      {"split in the solid", f.split, 0, S_OK, E_FAIL, E_FAIL},
      {"split on a volume", f.split, 4, E_FAIL, S_OK, S_OK},
      {"align in the solid", f.align, 0, S_OK, E_FAIL, E_FAIL},
      {"align on a volume", f.align, 4, E_FAIL, S_OK, S_OK},
      {"sewing in the solid", f.sew, 0, S_OK, E_FAIL, E_FAIL},
      {"sewing on a support", f.sew, 1, E_FAIL, S_OK, E_FAIL},
      {"sewing on a volume", f.sew, 4, E_FAIL, S_OK, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.feature == f.split) ZOVIPrtSplit_var(c.feature.get())->SetAlignContext(c.context);
    if (c.feature == f.align) ZOVIPrtAlign_var(c.feature.get())->SetAlignContext(c.context);
    if (c.feature == f.sew) {
      ASSERT_EQ(0, ZOVIPrtSewing_var(c.feature.get())->SetSewingContext(c.context));
    }
    famcheck::ExpectBehaviour(c.feature, c.solid, c.shape, c.volume);
  }
}

// The three answer their common interface with their splitting element and side.
TEST(SplitFamily, EachAnswersTheCommonSplitInterface) {
  Features f;
  for (const ZOVISpecObject_var& feature : {f.split, f.sew, f.align}) {
    ZOVISuSplit_var common(feature.get());
    ASSERT_TRUE(common != NULL_var);
    EXPECT_TRUE(common->GetSplitPlane() == f.plane);
    const int side = common->GetSplitType();
    common->SetSplitType(1 - side);
    EXPECT_EQ(1 - side, common->GetSplitType());
  }
  EXPECT_TRUE(ZOVISuSplit_var(f._pad.get()) == NULL_var);
}

// The element of each of the three: a face reference aggregated under another feature moves under
// the one that takes it in the role "SplitPlane"; a null element empties the attribute and lets
// the face reference go; a datum plane is only stored.
TEST(SplitFamily, AFaceReferenceTakenAsElementMovesUnderTheFeatureInItsRole) {
  Features f;
  for (const ZOVISpecObject_var& feature : {f.split, f.sew, f.align}) {
    SCOPED_TRACE(feature->GetType().ConvertToChar());
    ZOVISpecObject_var face = f.Face(50, 30, 40);
    ZOVISpecObject_var holder = f._part.PartFactory()->CreateSplit(face, 0, 1);
    ASSERT_TRUE(holder != NULL_var && face->GetFather() != NULL_var);
    ASSERT_TRUE(face->GetFather()->IsEqual(holder.get()));
    ZOVISuSplit_var common(feature.get());
    ZOVIDescendants_var children(feature.get());
    common->SetSplitPlane(face);
    EXPECT_TRUE(common->GetSplitPlane() == face);
    ASSERT_TRUE(face->GetFather() != NULL_var);
    EXPECT_TRUE(face->GetFather()->IsEqual(feature.get()));
    EXPECT_GT(children->GetPosition(face.get()), 0);
    EXPECT_EQ(0, ZOVIDescendants_var(holder.get())->GetPosition(face.get()));
    EXPECT_EQ(ZOVUnicodeString(strSplitPlane), ZOVSpecGetRoleName(face.get()));

    common->SetSplitPlane(NULL_var);
    EXPECT_TRUE(common->GetSplitPlane() == NULL_var);
    EXPECT_EQ(0, children->GetPosition(face.get()));
    EXPECT_TRUE(face->GetFather() == NULL_var);

    // A face reference without a father becomes a plain child.
    common->SetSplitPlane(face);
    EXPECT_GT(children->GetPosition(face.get()), 0);
    EXPECT_EQ(ZOVUnicodeString(""), ZOVSpecGetRoleName(face.get()));

    // Not a B-rep element: stored, its place in the tree untouched, the face reference let go.
    ZOVISpecObject_var planeFather = f.plane->GetFather();
    common->SetSplitPlane(f.plane);
    EXPECT_TRUE(common->GetSplitPlane() == f.plane);
    EXPECT_EQ(0, children->GetPosition(face.get()));
    EXPECT_EQ(0, children->GetPosition(f.plane.get()));
    EXPECT_TRUE(f.plane->GetFather() == planeFather);

    // Only the two sides are split types.
    common->SetSplitType(1);
    common->SetSplitType(2);
    EXPECT_EQ(1, common->GetSplitType());
  }
}

// The split and the sew surface both answer the sewing switches through the sew-surface attributes:
// 0 only for a stored 0, else 1; a value other than 0 and 1 is refused. The split's start-up has no
// such attribute, so its switches stay 1.
TEST(SplitFamily, TheSplitAndTheSewingKeepTheSewingSwitches) {
  Features f;
  struct Ops {
    std::function<HRESULT(int&)> getIntersect, getSimplify;
    std::function<HRESULT(int)> setIntersect, setSimplify;
  };
  ZOVISplit_var split(f.split.get());
  ZOVISewing_var sew(f.sew.get());
  ASSERT_TRUE(split != NULL_var && sew != NULL_var);
  const struct {
    const char* name;
    ZOVISpecObject_var feature;
    int stored;  // the intersect switch after a 0 is set
    Ops ops;
  } cases[] = {
      {"split", f.split, 1,
       {[&](int& m) { return split->GetSewingIntersectMode(m); }, [&](int& m) { return split->GetSewingSimplifyMode(m); },
        [&](int m) { return split->SetSewingIntersectMode(m); }, [&](int m) { return split->SetSewingSimplifyMode(m); }}},
      {"sew surface", f.sew, 0,
       {[&](int& m) { return sew->GetSewingIntersectMode(m); }, [&](int& m) { return sew->GetSewingSimplifyMode(m); },
        [&](int m) { return sew->SetSewingIntersectMode(m); }, [&](int m) { return sew->SetSewingSimplifyMode(m); }}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int intersect = -1, simplify = -1;
    EXPECT_EQ(0, c.ops.setIntersect(1));
    EXPECT_EQ(0, c.ops.setSimplify(1));
    EXPECT_EQ(0, c.ops.getIntersect(intersect));
    EXPECT_EQ(0, c.ops.getSimplify(simplify));
    EXPECT_EQ(1, intersect);
    EXPECT_EQ(1, simplify);
    EXPECT_EQ(0, c.ops.setIntersect(0));
    EXPECT_EQ(E_FAIL, c.ops.setSimplify(5));
    c.ops.getIntersect(intersect);
    c.ops.getSimplify(simplify);
    EXPECT_EQ(c.stored, intersect);
    EXPECT_EQ(1, simplify);
  }
}

TEST(SplitFamily, ASewingOnASupportModifiesThatSupport) {
  Features f;
  ASSERT_EQ(0, ZOVIPrtSewing_var(f.sew.get())->SetSewingContext(1));
  ZOVIInputDescription_var description(f.sew.get());
  ASSERT_TRUE(description != NULL_var);
  int type = -1;
  EXPECT_EQ(S_OK, description->GetFeatureType(type));
  EXPECT_EQ(1, type);
  ZOVListValZOVBaseUnknown_var modified;
  EXPECT_EQ(E_FAIL, description->ListModifiedFeatures(modified)) << "no support yet";
  EXPECT_EQ(0, modified.Size());
  ZOVBaseUnknown_var main(f.plane.get());
  EXPECT_EQ(S_OK, description->FindMainInput(main));
  EXPECT_TRUE(main == NULL_var);

  ASSERT_EQ(S_OK, ZOVISewing_var(f.sew.get())->SetSupport(f._pad));
  EXPECT_EQ(S_OK, description->ListModifiedFeatures(modified));
  ASSERT_EQ(1, modified.Size());
  EXPECT_TRUE(modified[1]->IsEqual(f._pad.get()));
  EXPECT_EQ(S_OK, description->FindMainInput(main));
  EXPECT_TRUE(main && main->IsEqual(f._pad.get()));

  // In the solid, the split modifies the feature before it.
  EXPECT_EQ(S_OK, ZOVIInputDescription_var(f.split.get())->GetFeatureType(type));
  EXPECT_EQ(1, type);
}

TEST(SplitFamily, BRepSpecificationsComeFromTheElementTheVolumesAndTheFaces) {
  Features f;
  ZOVISpecObject_var top = f.Face(50, 30, 40), side = f.Face(100, 30, 20);
  ZOVIPrtSplit_var data(f.split.get());
  ASSERT_EQ(0, data->AddSplitVolume(top));
  ASSERT_EQ(0, data->AddSplitVolume(f._pad));  // a volume that is no B-rep
  ZOVIPrtSewing_var(f.sew.get())->AddRemoveFace(side);
  const struct Case {
    const char* name;
    ZOVISpecObject_var feature;
    int listed;
    int breps;
  } cases[] = {
      {"split by a datum plane: its volumes only", f.split, 2, ZOVIMmiUseMfBRep_var(top.get()) ? 1 : 0},
      {"sewing: its faces to replace", f.sew, 1, ZOVIMmiUseMfBRep_var(side.get()) ? 1 : 0},
      {"align without faces", f.align, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIShapeFeatureProperties_var properties(c.feature.get());
    auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
    ASSERT_NE(nullptr, listing);
    ZOVListValZOVISpecObject_var specs = listing->GiveMeYourBRepSpecifications();
    EXPECT_EQ(c.listed, specs.Size());
    ZOVListValZOVIMmiUseMfBRep_var breps;
    EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
    EXPECT_EQ(c.breps, breps.Size());
  }
}

TEST(SplitFamily, TopologyIsShownUnderASplitAndTheElementClassified) {
  Features f;
  ZOVBaseUnknown_var face(f.Face(50, 30, 40).get()), plane(f.plane.get());
  const struct Case {
    const char* name;
    ZOVISpecObject_var feature;
    ZOVBaseUnknown_var child;
    int code;
  } cases[] = {
      {"split: a face reference", f.split, face, 1},
      {"sewing: a face reference", f.sew, face, 1},
      {"split: its datum plane", f.split, plane, 0},
      {"align: its datum plane", f.align, plane, 0},
      {"sewing: its datum plane", f.sew, plane, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    famcheck::ExpectChildCode(c.feature, c.child, c.code);
  }
  for (const ZOVISpecObject_var& feature : {f.split, f.sew, f.align}) {
    ZOVIMbiUpdateDataCollector_var collector(feature.get());
    ASSERT_TRUE(collector != NULL_var);
    EXPECT_EQ(ZOVMbiUpdateDataCollector_Analyze_Basic, collector->GetAnalyzeMode());
  }
}

// The split starts its fast run from its input bodies with smartified operators; the sew surface and
// the align offer no start of their own. Each is offered fast run from its own level.
TEST(SplitFamily, OnlyTheSplitStartsAFastRunOfItsOwn) {
  Features f;
  famcheck::ExpectFastRunStart(f.split, true);
  famcheck::ExpectFastRunStart(f.sew, false);
  famcheck::ExpectFastRunStart(f.align, false);
  famcheck::ExpectFastRunFromLevel(f.split, ModifSplit1, 20);
}

}  // namespace
