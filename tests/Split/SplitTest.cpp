// The split: a block cut by a datum plane, the side kept by the split type or every piece kept by
// the partition mode, following the block when it grows; its input errors, a failure that keeps the
// previous result, and the operator's refusals.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVDynSplit.h"
#include "ZOVVebbDynSplit.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopSkin.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIPad.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVILudFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIPrtSplit.h"
#include "ZOVISpecificElement.h"
#include "ZOVISplit.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadBlockFixture.h"

namespace {

// A 100 x 60 x 40 block and a split of it by a datum plane.
struct Cut : padfix::Block {
  ZOVISpecObject_var _plane, _split;
  Cut(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal, int iType, bool iPartition = false)
      : padfix::Block(100, 60, 40) {
    _plane = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(_part.Container()), _part.Factory(), iOrigin, iNormal);
    EXPECT_TRUE(_plane != NULL_var);
    _split = _part.PartFactory()->CreateSplit(_plane, iType, 1);
    EXPECT_TRUE(_split != NULL_var);
    if (iPartition) {
      ZOVISpecAttrAccess_var(_split.get())->SetInteger(ZOVKeySetPym::GetKeySplitSplitWSType(), 6);
      EXPECT_EQ(0, ZOVIPrtSplit_var(_split.get())->AddSplitVolume(Face(50, 30, 40)));
    }
  }
};

}  // namespace

TEST(Split, KeepsTheSideItsTypeNamesOrEveryPiece) {
  struct Case {
    const char* name;
    ZOVMathVector normal;
    int type;
    bool partition;
    double volume;
    int solids;
    double z0, z1;
  };
  const Case cases[] = {
      {"side 0: where the normal points", {0, 0, 1}, 0, false, 60000, 1, 30, 40},
      {"side 1: the other side", {0, 0, 1}, 1, false, 180000, 1, 0, 30},
      {"side 0 of the plane turned over", {0, 0, -1}, 0, false, 180000, 1, 0, 30},
      {"partition: both pieces", {0, 0, 1}, 0, true, 240000, 2, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cut cut(ZOVMathPoint(0, 0, 30), c.normal, c.type, c.partition);
    ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
    ZOVBody* body = padfix::BodyOut(cut._split);
    ASSERT_TRUE(body);
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
    EXPECT_EQ(c.solids, body->GetNbCells(3));
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(c.z0, box[4], 1e-3);
    EXPECT_NEAR(c.z1, box[5], 1e-3);
    if (!c.partition) {
      EXPECT_TRUE(padfix::IsValidSolid(body));
      EXPECT_EQ(6, padfix::Faces(body));
    }
  }
}

TEST(Split, FollowsTheBlockWhenItGrowsAndTheSideChanges) {
  Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
  ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
  ZOVIPad_var(cut._pad.get())->SetEndLength(50);
  ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
  EXPECT_NEAR(120000, padfix::Volume(padfix::BodyOut(cut._split)), 1e-2);
  ZOVISplit_var(cut._split.get())->SetSplitType(1);
  ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
  EXPECT_NEAR(180000, padfix::Volume(padfix::BodyOut(cut._split)), 1e-2);
}

TEST(Split, InputErrorsFailWithTheirKeysAndKeepThePreviousResult) {
  struct Case {
    const char* name;
    double planeZ;
    int type;
    bool noElement;
    const char* key;
    long id;
  };
  const Case cases[] = {
      {"a plane above the block cuts nothing", 50, 0, false, "PrtSplitInp4", 0x20004},
      {"a stored split type 2", 30, 2, false, "PrtInt3", 0x20003},
      {"a stored split type -1", 30, -1, false, "PrtInt3", 0x20003},
      {"no splitting element", 30, 0, true, "PrtInt3", 0x20003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
    ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
    ZOVISplit_var edit(cut._split.get());
    // The interface takes only the two sides; another type can only come stored.
    edit->SetSplitType(c.type);
    if (c.type != 0 && c.type != 1) {
      EXPECT_EQ(0, edit->GetSplitType());
      ZOVISpecAttrAccess_var(cut._split.get())->SetInteger(ZOVKeySetPym::GetKeySplitSplitType(), c.type);
    }
    if (c.noElement) {
      edit->SetSplitPlane(ZOVISpecObject_var());
    } else if (c.planeZ != 30) {
      edit->SetSplitPlane(ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(cut._part.Container()), cut._part.Factory(),
                                                           ZOVMathPoint(0, 0, c.planeZ), ZOVMathVector(0, 0, 1)));
    }
    padfix::Failure f = padfix::UpdateFailure(cut._split);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    EXPECT_NEAR(60000, padfix::Volume(padfix::BodyOut(cut._split)), 1e-2) << "the previous result stays";
  }
}

TEST(Split, AFaceOfTheBodyBeforeCutsNothingAndFails) {
  padfix::Block b(100, 60, 40);
  ZOVISpecObject_var split = b._part.PartFactory()->CreateSplit(b.Face(50, 30, 40), 0, 1);
  ASSERT_TRUE(split != NULL_var);
  ZOVIDescendants_var children(split.get());
  EXPECT_GT(children->GetPosition(ZOVISplit_var(split.get())->GetSplitPlane().get()), 0) << "a face reference is a child";
  EXPECT_EQ("PrtSplitInp4", padfix::UpdateFailure(split).key);
}

TEST(SplitOperator, RefusesASideOtherThanTwoAndAMissingInput) {
  padfix::Block b(10, 10, 10);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block);
  for (int side : {-1, 2, 6}) EXPECT_EQ(nullptr, ZOVCreateDynSplit(factory, nullptr, block, block, side)) << side;
  EXPECT_EQ(nullptr, ZOVCreateDynSplit(factory, nullptr, block, nullptr, 0));
  EXPECT_EQ(nullptr, ZOVCreateDynSplit(factory, nullptr, nullptr, block, 0));
}

TEST(Split, ShowsItselfAsSplitOrPartitionUntilGivenAnAlias) {
  Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
  ZOVISpecObject_var split = cut._split;
  split->SetName("Split.3");
  ZOVIAlias_var alias(split.get());
  ASSERT_TRUE(alias);
  EXPECT_EQ(ZOVUnicodeString("Split.3"), alias->GetAlias());
  ZOVISpecAttrAccess_var(split.get())->SetInteger(ZOVKeySetPym::GetKeySplitSplitWSType(), 6);
  EXPECT_EQ(ZOVUnicodeString("Partition.3"), alias->GetAlias());
  // An alias of its own is shown as it is.
  EXPECT_EQ(S_OK, alias->SetAlias("Halves"));
  EXPECT_EQ(ZOVUnicodeString("Halves"), alias->GetAlias());
  // Even one spelled as its default name: a given name is persistent.
  EXPECT_EQ(S_OK, alias->SetAlias("Split.3"));
  EXPECT_EQ(ZOVUnicodeString("Split.3"), alias->GetAlias());
}

// Mixed polyhedral and exact inputs: the split is built once more in the same update (there is no
// twin here, so on the same body); the second pass's result and status are the build's; a second
// failure reaches the feature; nothing carries over to the next update.
TEST(Split, AFailureOnMixedInputsIsBuiltOnceMoreInTheSameUpdate) {
  struct Case {
    const char* name;
    int failures;
    const char* key;
    long runs;
  };
  const Case cases[] = {
      {"one failure: the second pass builds", 1, "", 2},
      {"two failures: the second pass's error is the build's", 2, "TopObInMixPolyExactInputs", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
    ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
    ZOVIPad_var(cut._pad.get())->SetEndLength(50);
    const long before = ZOVDynSplit::GetRunCount();
    ZOVDynSplit::SetTestFailures(c.failures);
    padfix::Failure f = padfix::UpdateFailure(cut._split);
    ZOVDynSplit::SetTestFailures(0);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.runs, ZOVDynSplit::GetRunCount() - before);
    EXPECT_NEAR(*c.key ? 60000 : 120000, padfix::Volume(padfix::BodyOut(cut._split)), 1e-2);
    // The next update runs once, as any.
    ZOVIPad_var(cut._pad.get())->SetEndLength(45);
    const long next = ZOVDynSplit::GetRunCount();
    ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
    EXPECT_EQ(1, ZOVDynSplit::GetRunCount() - next);
    EXPECT_NEAR(90000, padfix::Volume(padfix::BodyOut(cut._split)), 1e-2);
  }
}

// The split's data: volumes listed once, the older single volume first, removal of all, the split
// mode and the extrapolation limit as stored; the element behind MfKeyNone.
TEST(SplitData, VolumesAreListedOnceAndTheSplittingElementStandsBehindItsKey) {
  Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
  ZOVIPrtSplit_var data(cut._split.get());
  ASSERT_TRUE(data);
  ZOVListValZOVISpecObject_var volumes;
  EXPECT_EQ(0, data->RemoveAllSplitVolumes()) << "nothing to remove";
  ZOVISpecObject_var top = cut.Face(50, 30, 40), side = cut.Face(100, 30, 20);
  EXPECT_EQ(E_FAIL, data->AddSplitVolume(ZOVISpecObject_var()));
  EXPECT_EQ(0, data->AddSplitVolume(top));
  EXPECT_EQ(0, data->AddSplitVolume(top));
  EXPECT_EQ(0, data->AddSplitVolume(cut.Face(50, 30, 40))) << "another reference to the same face";
  EXPECT_EQ(0, data->AddSplitVolume(side));
  ZOVISpecObject_var single = cut._pad;
  EXPECT_EQ(0, data->SetSplitVolume(single));
  ASSERT_EQ(0, data->GetSplitVolumes(volumes));
  ASSERT_EQ(3, volumes.Size());
  EXPECT_TRUE(volumes[1] == single) << "the single volume first";
  EXPECT_EQ(0, data->SetSplitVolume(ZOVISpecObject_var()));
  EXPECT_EQ(0, data->RemoveAllSplitVolumes());
  volumes.RemoveAll();
  data->GetSplitVolumes(volumes);
  EXPECT_EQ(0, volumes.Size());
  EXPECT_EQ(0, ZOVIDescendants_var(cut._split.get())->GetPosition(top.get())) << "no longer a child";

  int mode = -1, limit = 7;
  data->GetSplitWSType(mode);
  EXPECT_EQ(0, mode);
  data->SetSplitWSType(6);
  data->GetSplitWSType(mode);
  EXPECT_EQ(6, mode);
  data->GetExtrapolationLimit(limit);
  EXPECT_EQ(7, limit) << "untouched without a value";
  data->SetExtrapolationLimit(2);
  data->GetExtrapolationLimit(limit);
  EXPECT_EQ(2, limit);

  ZOVISpecificElement_var specific(cut._split.get());
  ASSERT_TRUE(specific);
  ZOVListValZOVBaseUnknown_var elements;
  int managed = -1;
  specific->GetSpecificElements("Top", elements, managed);
  EXPECT_EQ(0, managed);
  EXPECT_EQ(0, elements.Size());
  specific->GetSpecificElements(MfKeyNone, elements, managed);
  EXPECT_EQ(1, managed);
  ASSERT_EQ(1, elements.Size());
  EXPECT_TRUE(elements[1] == ZOVBaseUnknown_var(cut._plane.get()));
  ZOVListValZOVUnicodeString keys;
  specific->GetKeysOfElement(elements[1], keys);
  ASSERT_EQ(1, keys.Size());
  EXPECT_EQ(ZOVUnicodeString(MfKeyNone), keys[1]);
  EXPECT_EQ(1, specific->IsValidSpecificElement(elements[1], MfKeyNone)) << "a plane of one face";
}

// The element behind the split's faces is valid when its body is one cell of its own dimension;
// from split level 2 on, when its cells are all that the decoded first of them stands for: a datum
// plane is, a two-face sheet is not, a single face that does not decode (held unnamed) is not from
// level 2; a face reference, by which a split cuts too, is valid below level 2 by its own body, that
// face, which from level 2 decodes in no named result of its own.
TEST(Split, TheSpecificElementIsValidWhenItsCellsAreWhatItsFirstCellDecodesTo) {
  const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifSplit1);
  for (int level : {1, 2, 1000}) {
    SCOPED_TRACE(testing::Message() << "split level " << level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, level);
    Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
    ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
    // A split by the block's side face (not built: its element is read as it stands).
    ZOVISpecObject_var byFace = cut._part.PartFactory()->CreateSplit(cut.Face(100, 30, 20), 1, 1);
    ASSERT_TRUE(byFace != NULL_var);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, current);
    EXPECT_NEAR(60000.0, padfix::Volume(padfix::BodyOut(cut._split)), 1e-3);
    ZOVBaseUnknown* container = static_cast<ZOVIContainer*>(cut._part.Container());
    ZOVISketch_var sketch = cut._part.Sketch();
    padfix::Line(sketch, -10, -10, 110, -10);
    padfix::Line(sketch, 110, -10, 110, 70);
    ASSERT_EQ(0, ZOVISpecObject_var(sketch.get())->Update(NULL_var));
    ZOVISpecObject_var sheet = ZOVLudDatumElements::CreateExtrudedSurface(
        container, cut._part.Factory(), padfix::BodyOut(ZOVISpecObject_var(sketch.get())), ZOVMathVector(0, 0, 1), 40, 0);
    ASSERT_TRUE(sheet != NULL_var);
    // A plane face held by an element that does not name it: another datum's body, let go by it.
    ZOVISpecObject_var lender =
        ZOVLudDatumElements::CreatePlane(container, cut._part.Factory(), ZOVMathPoint(0, 0, 10), ZOVMathVector(0, 0, 1));
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> lent(lender->GetImplementationValue("ZOVBody"));
    ASSERT_TRUE(lent && lent->Size() == 1);
    ZOVBaseUnknown_var face = (*lent)[1];
    ASSERT_EQ(S_OK, ZOVIMfScopeAccess_var(lender.get())->DeleteScope());
    ZOVISpecObject_var unnamed = ZOVILudFactory_var(container)->CreateDatum();
    ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(unnamed.get())->SetSpecObject(ZOVSpecAttrKeyOf("Skin"), face.get(), 0));
    ZOVISpecificElement_var specific(cut._split.get());
    const struct {
      const char* name;
      ZOVISpecObject_var element;
      int valid;
    } cases[] = {
        {"a datum plane", cut._plane, 1},
        {"a sheet of two faces", sheet, 0},
        {"a face held unnamed", unnamed, level >= 2 ? 0 : 1},
        {"a face reference", cut.Face(50, 30, 40), level >= 2 ? 0 : 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(c.valid, specific->IsValidSpecificElement(ZOVBaseUnknown_var(c.element.get()), MfKeyNone));
      EXPECT_EQ(0, specific->IsValidSpecificElement(ZOVBaseUnknown_var(c.element.get()), "Top")) << "another key";
    }
    // The split by a face stands the face behind its key.
    ZOVListValZOVBaseUnknown_var elements;
    int managed = 0;
    ZOVISpecificElement_var(byFace.get())->GetSpecificElements(MfKeyNone, elements, managed);
    ASSERT_EQ(1, elements.Size());
    EXPECT_EQ(1, managed);
    EXPECT_EQ(level >= 2 ? 0 : 1, ZOVISpecificElement_var(byFace.get())->IsValidSpecificElement(elements[1], MfKeyNone));
    EXPECT_EQ(1, ZOVISpecificElement_var(byFace.get())
                     ->IsValidSpecificElement(ZOVBaseUnknown_var(cut._plane.get()), MfKeyNone));
  }
}

// A block with a boss standing on it, and a split of that body by the boss's side face at x = 20:
// the face reaches only the boss, its plane crosses the whole body.
TEST(Split, APlanarFaceCutsAlongItsPlaneAcrossTheWholeBody) {
  struct Case {
    int type;
    double volume, x0, x1;
  };
  const Case cases[] = {{0, 192000, 20, 100}, {1, 56000, 0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    padfix::Block b(100, 60, 40);
    ZOVISketch_var s = b._part.Sketch();
    padfix::Rectangle(s, 0, 0, 20, 20);
    ZOVISpecObject_var boss = b._part.Pad(s, 60);
    ASSERT_EQ(0, boss->Update(NULL_var));
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(20, 10, 50), 2);
    ASSERT_TRUE(face != NULL_var);
    ZOVISpecObject_var split = b._part.PartFactory()->CreateSplit(face, c.type, 1);
    ASSERT_TRUE(split != NULL_var);
    ASSERT_EQ("", padfix::UpdateFailure(split).key);
    ZOVBody* body = padfix::BodyOut(split);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(c.x0, box[0], 1e-3);
    EXPECT_NEAR(c.x1, box[1], 1e-3);
    EXPECT_EQ((std::vector<std::string>{"plane", "cutter 2"}), ZOVVebbDynSplit::GetLastSettings());
  }
}

TEST(Split, BelowLevelThreeAPlanarFaceWarnsAndTakesNoOrientation) {
  struct Case {
    int level;
    int warnings;
  };
  for (const Case& c : {Case{2, 1}, Case{3, 0}, Case{5, 0}}) {
    SCOPED_TRACE(c.level);
    const int previous = ZOVSoftwareConfiguration::GetCurrentLevel(ModifSplit1);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, c.level);
    padfix::Block b(100, 60, 40);
    ZOVISketch_var s = b._part.Sketch();
    padfix::Rectangle(s, 0, 0, 20, 20);
    ZOVISpecObject_var boss = b._part.Pad(s, 60);
    ASSERT_EQ(0, boss->Update(NULL_var));
    ZOVISpecObject_var split = b._part.PartFactory()->CreateSplit(ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(20, 10, 50), 2), 0, 1);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, previous);
    ASSERT_TRUE(split != NULL_var);
    ZOVIMfSynchroFailureReportMng_var warnings(b._part.Container()->GetPart().get());
    ASSERT_TRUE(warnings != NULL_var);
    warnings->ClearWarnings();
    const std::string key = padfix::UpdateFailure(split).key;
    EXPECT_EQ(c.warnings, warnings->GetWarningCount());
    if (c.level >= 4) continue;
    // Below level 4 the split's plane cuts along the whole plane x = 20.
    ASSERT_EQ("", key);
    ZOVBody* body = padfix::BodyOut(split);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    std::vector<double> box = padfix::Box(body);
    const bool beyond = box[0] > 10;
    EXPECT_NEAR(beyond ? 20 : 0, box[0], 1e-3);
    EXPECT_NEAR(beyond ? 100 : 20, box[1], 1e-3);
    EXPECT_NEAR(beyond ? 80 * 60 * 40 : 20 * 60 * 40 + 20 * 20 * 20, padfix::Volume(body), 1e-2);
  }
}

TEST(Split, ABodyCutsAsItIsWithTheSplitsExtrapolation) {
  struct Case {
    int extrapolation;  // -1: none stored
    std::vector<std::string> settings;
  };
  const Case cases[] = {{-1, {"body", "extrapolation 1", "cutter 0"}},
                        {2, {"body", "extrapolation 2", "cutter 0"}},
                        {0, {"body", "cutter 0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extrapolation);
    // A skin of two planes, z = 30 across the block and z = 100 above it: no plane, a body.
    padfix::Block b(100, 60, 40);
    ZOVGeoFactory* factory = b._part.Factory();
    ZOVListPtrZOVCell faces;
    std::vector<ZOVBody_var> sheets;
    for (double z : {30.0, 100.0}) {
      ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, z), ZOVMathVector(0, 0, 1)),
                                             ZOVSurLimits(-500, 500, -500, 500));
      ZOVSurLimits limits;
      plane->GetLimits(limits);
      std::unique_ptr<ZOVTopSurfaceSkin> sheet(ZOVCreateTopSkin(factory, nullptr, plane, limits));
      sheet->Run();
      sheets.emplace_back(sheet->GetResult());
      faces.Append(sheets.back()->GetCell(2, 1));
    }
    std::unique_ptr<ZOVTopSkin> skinOp(ZOVCreateTopSkin(factory, nullptr, faces));
    skinOp->Run();
    ZOVISpecObject_var element = ZOVLudDatumElements::CreateDatum(static_cast<ZOVIContainer*>(b._part.Container()),
                                                                  skinOp->GetResult());
    ZOVISpecObject_var split = b._part.PartFactory()->CreateSplit(element, 0, 1);
    ASSERT_TRUE(split != NULL_var);
    if (c.extrapolation >= 0) ZOVISplit_var(split.get())->SetSplitExtrapolation(c.extrapolation);
    ASSERT_EQ("", padfix::UpdateFailure(split).key);
    EXPECT_NEAR(60000, padfix::Volume(padfix::BodyOut(split)), 1e-2);
    EXPECT_EQ(c.settings, ZOVVebbDynSplit::GetLastSettings());
  }
  // A datum plane is taken as its plane.
  Cut cut(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1), 0);
  ASSERT_EQ("", padfix::UpdateFailure(cut._split).key);
  EXPECT_EQ((std::vector<std::string>{"plane", "cutter 2"}), ZOVVebbDynSplit::GetLastSettings());
}

TEST(SplitOperator, TheCuttingElementCutsAsGivenOrAcrossTheSolid) {
  padfix::Block b(100, 60, 40);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody_var block(padfix::BodyOut(b._pad));
  ASSERT_TRUE(block);
  for (int side : {0, 3, -1}) EXPECT_EQ(nullptr, ZOVVebbCreateDynSplit(factory, nullptr, block, side)) << side;
  EXPECT_EQ(nullptr, ZOVVebbCreateDynSplit(nullptr, nullptr, block, 1));
  EXPECT_EQ(nullptr, ZOVVebbCreateDynSplit(factory, nullptr, nullptr, 1));
  // A square of x = 50 reaching y in [0, 10] only, its normal along +x.
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(50, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)),
                                         ZOVSurLimits(0, 10, -5, 50));
  ASSERT_TRUE(plane);
  auto fails = [](ZOVVebbDynSplit& ioSplit) {
    try {
      ioSplit.Run();
    } catch (ZOVError* e) {
      e->Flush();
      return true;
    }
    return false;
  };
  struct Case {
    const char* name;
    int side, cutter;
    double volume;  // 0: the cutter leaves the solid whole
  };
  const Case cases[] = {{"across, side 1", 1, 2, 120000}, {"across, side 2", 2, 2, 120000}, {"as given", 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVVebbDynSplit, void (*)(ZOVVebbDynSplit*)> split(
        ZOVVebbCreateDynSplit(factory, nullptr, block, c.side), [](ZOVVebbDynSplit* s) { s->Release(); });
    ASSERT_TRUE(split);
    split->SetCuttingPlane(plane);
    split->SetCutterOption(c.cutter);
    if (c.volume == 0) {
      EXPECT_TRUE(fails(*split));
      continue;
    }
    ASSERT_FALSE(fails(*split));
    ZOVBody* result = split->GetResult();
    ASSERT_TRUE(padfix::IsValidSolid(result));
    EXPECT_NEAR(c.volume, padfix::Volume(result), 1e-2);
    std::vector<double> box = padfix::Box(result);
    EXPECT_NEAR(c.side == 1 ? 50 : 0, box[0], 1e-3);
    EXPECT_NEAR(c.side == 1 ? 100 : 50, box[1], 1e-3);
  }
  // Without a cutter the run is refused; an extrapolation is recorded as not honoured.
  std::unique_ptr<ZOVVebbDynSplit, void (*)(ZOVVebbDynSplit*)> none(
      ZOVVebbCreateDynSplit(factory, nullptr, block, 1), [](ZOVVebbDynSplit* s) { s->Release(); });
  none->SetExtrapolationOption(1);
  none->SetExtrapolationOption(5);
  EXPECT_EQ((std::vector<std::string>{"extrapolation 1"}), none->GetSettings());
  EXPECT_EQ(1, none->GetUnhonouredOptions().Size());
  EXPECT_TRUE(fails(*none));
  factory->Remove(plane);
}

// The split's own operator with its splitting object set by kind: a plane cuts across the whole
// solid (side 0 keeps what its normal points to), a body as it is; without one the run is refused.
TEST(SplitOperator, ThePlaneSettingCutsAcrossAndTheBodySettingAsGiven) {
  padfix::Block b(100, 60, 40);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody_var block(padfix::BodyOut(b._pad));
  ASSERT_TRUE(block);
  EXPECT_EQ(nullptr, ZOVCreateDynSplit(factory, nullptr, block, 2));
  EXPECT_EQ(nullptr, ZOVCreateDynSplit(nullptr, nullptr, block, 0));
  EXPECT_EQ(nullptr, ZOVCreateDynSplit(factory, nullptr, nullptr, 0));
  // A small square of x = 50, its normal along +x, reaching y in [0, 10] only.
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(50, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)),
                                         ZOVSurLimits(0, 10, -5, 50));
  ASSERT_TRUE(plane);
  ZOVSurLimits limits;
  plane->GetLimits(limits);
  std::unique_ptr<ZOVTopSurfaceSkin> sheet(ZOVCreateTopSkin(factory, nullptr, plane, limits));
  sheet->Run();
  ZOVBody_var square(sheet->GetResult());
  auto run = [](ZOVDynSplit& ioSplit) -> ZOVBody* {
    try {
      ioSplit.Run();
    } catch (ZOVError* e) {
      e->Flush();
      return nullptr;
    }
    return ioSplit.GetResult();
  };
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    std::unique_ptr<ZOVDynSplit> split(ZOVCreateDynSplit(factory, nullptr, block, side));
    ASSERT_TRUE(split);
    split->SetSplittingPlane(plane);
    ZOVBody* result = run(*split);
    ASSERT_TRUE(padfix::IsValidSolid(result));
    EXPECT_NEAR(120000, padfix::Volume(result), 1e-2);
    std::vector<double> box = padfix::Box(result);
    EXPECT_NEAR(side == 0 ? 50 : 0, box[0], 1e-3);
    EXPECT_NEAR(side == 0 ? 100 : 50, box[1], 1e-3);
  }
  // The same square as a body reaches into the solid only: it cuts nothing off.
  std::unique_ptr<ZOVDynSplit> asBody(ZOVCreateDynSplit(factory, nullptr, block, 0));
  asBody->SetSplittingPlane(plane);
  asBody->SetSplittingBody(square);
  EXPECT_EQ(nullptr, run(*asBody));
  std::unique_ptr<ZOVDynSplit> none(ZOVCreateDynSplit(factory, nullptr, block, 0));
  EXPECT_EQ(nullptr, run(*none));
  factory->Remove(plane);
}

// A face reference already aggregated under another feature moves under the split that takes it.
TEST(Split, ASplittingReferenceAggregatedElsewhereMovesUnderTheSplit) {
  padfix::Block b(100, 60, 40);
  ZOVISpecObject_var face = b.Face(50, 30, 40);
  ZOVISpecObject_var first = b._part.PartFactory()->CreateSplit(face, 0, 1);
  ZOVISpecObject_var second = b._part.PartFactory()->CreateSplit(b.Face(50, 30, 0), 0, 1);
  ASSERT_TRUE(first != NULL_var && second != NULL_var);
  ZOVIDescendants_var firstChildren(first.get()), secondChildren(second.get());
  ASSERT_GT(firstChildren->GetPosition(face.get()), 0);
  ZOVISplit_var(second.get())->SetSplitPlane(face);
  EXPECT_EQ(0, firstChildren->GetPosition(face.get()));
  EXPECT_GT(secondChildren->GetPosition(face.get()), 0);
  ASSERT_TRUE(face->GetFather() != NULL_var);
  EXPECT_TRUE(face->GetFather()->IsEqual(second.get()));
  // Taken again by its father, it stays where it is.
  ZOVISplit_var(second.get())->SetSplitPlane(face);
  EXPECT_GT(secondChildren->GetPosition(face.get()), 0);
}
