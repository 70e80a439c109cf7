// The extensions of every pad and pocket: prism checks and remembered values (ZOVIPrtPrism), the
// family members (properties, pattern, specific elements, version, characteristic point, visible
// children), the completion of a bare feature, and the journal clean-up of the prism build.
#include <gtest/gtest.h>

#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrtPrism.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecificElement.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVMechModNames.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"

namespace {

// Every test starts from a fresh pad, a 10 by 20 rectangle extruded by 5, seen through three
// handles on the same feature. What a test sets through prism is therefore what ext checks, stores
// or restores next, with no update in between.
class PrismExtension : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
    prism = ZOVIPad_var(pad.get());
    ext = ZOVIPrtPrism_var(pad.get());
    // A fatal failure in SetUp keeps the test body from running, so the tests use ext without
    // checking it again.
    ASSERT_TRUE(ext != NULL_var);
  }
  // The current levels are set through static calls and would outlast the test that set them.
  // Resetting them here also covers a test that stopped early at a fatal assertion.
  void TearDown() override { ZOVSoftwareConfiguration::ResetCurrentLevels(); }
  // Members are destroyed in reverse order, so the handles below are released before the part
  // their features were made in. Keep part first.
  padfix::PadPart part;
  ZOVISpecObject_var pad;
  ZOVIPad_var prism;
  ZOVIPrtPrism_var ext;
};

TEST_F(PrismExtension, CheckLengthsAtTheToleranceDependsOnTheLevel) {
  const double tol = 1e-3;
  // The expected values follow the sum of the two lengths: 10 and -10 give 0 and fail at levels 4
  // and 6. A sum of exactly 1e-3 passes at level 4 but fails at level 5, while half of it fails at
  // 4 and twice it passes at 6.
  struct Case {
    int level;
    double end, start;
    int valid;
  } cases[] = {{4, tol, 0, 1}, {5, tol, 0, 0}, {4, 10, -10, 0}, {6, 10, -10, 0}, {4, tol / 2, 0, 0}, {6, 2 * tol, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " end " << c.end << " start " << c.start);
    // The order matters: the level is set first, then CreateConfigurationData records it on the
    // pad, which is where the check finds it. Changing the current level alone would leave the pad
    // at the level of the previous case.
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifPrismRelimit, c.level);
    ZOVMfAlgoConfigServices::CreateConfigurationData(pad);
    prism->SetEndLength(c.end);
    prism->SetStartLength(c.start);
    EXPECT_EQ(c.valid, ext->CheckLengths());
  }
  // Only two length limits are checked.
  prism->SetEndType(1);
  EXPECT_EQ(1, ext->CheckLengths());
}

TEST_F(PrismExtension, CheckThinThickness) {
  // Without thin, even two zero thicknesses pass. With thin alone the sum must be positive: 5 and
  // -5 give 0 and fail, -1 and 3 give 2 and pass. With the neutral fiber only the first thickness
  // counts, so 2 with -9 passes and -2 with 9 fails.
  struct Case {
    int thin, neutral;
    double t1, t2;
    HRESULT status;
  } cases[] = {{0, 0, 0, 0, S_OK},  {1, 0, 0, 0, E_FAIL}, {1, 0, 5, -5, E_FAIL}, {1, 0, 5, -2, S_OK},
               {1, 1, 2, -9, S_OK}, {1, 1, -2, 9, E_FAIL}, {1, 0, -1, 3, S_OK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.thin << c.neutral << " " << c.t1 << " " << c.t2);
    prism->SetThin(c.thin);
    prism->SetNeutralFiber(c.neutral);
    prism->SetThickness1(c.t1);
    prism->SetThickness2(c.t2);
    EXPECT_EQ(c.status, ext->CheckThinThickness());
  }
}

TEST_F(PrismExtension, DirectionChecksAgainstTheSketchPlane) {
  ZOVMathDirection normal = ext->GetSketchNormal();
  EXPECT_NEAR(1.0, normal.GetZ(), 1e-12);
  // Starting at -1 shows that the call writes the flag even when it answers 0 for a direction
  // lying in the sketch plane.
  int reversed = -1;
  EXPECT_EQ(0, ext->CheckDirection(ZOVMathDirection(1, 0, 0), reversed));
  EXPECT_EQ(0, reversed);
  EXPECT_EQ(1, ext->CheckDirection(ZOVMathDirection(1, 0, 0.1), reversed));
  EXPECT_EQ(0, reversed);
  // The sign against the normal decides the flag: (0, 1, -0.1) has a product of -0.1 with the Z
  // normal, so it is accepted but reversed, whereas z = 0.1 above is accepted unreversed.
  EXPECT_EQ(1, ext->CheckDirection(ZOVMathDirection(0, 1, -0.1), reversed));
  EXPECT_EQ(1, reversed);
  // With the prism's own direction in the plane, the normal is the reference.
  prism->SetDirection(ZOVMathDirection(0, 1, 0));
  // Measured against the prism's own direction (0, 1, 0) the product would be +1 and the flag 0.
  // The expected 1 can only come from the sketch normal, where the product is -0.1.
  EXPECT_EQ(1, ext->CheckDirection(ZOVMathDirection(0, 1, -0.1), reversed));
  EXPECT_EQ(1, reversed);
  EXPECT_EQ(0, ext->IsDirectionFromProfile());
  EXPECT_EQ(0, ext->IsDirectionNotInPlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1))));
  EXPECT_EQ(1, ext->IsDirectionNotInPlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0))));
  // Back to the sketch's normal, keeping the sense of a direction pointing against it.
  prism->SetDirection(ZOVMathDirection(0, 0.3, -1));
  // The returned direction is the plain normal, +Z, not the direction the prism ends up with. The
  // old direction had z = -1, so its sense is kept in the reversed flag and GetDirection gives -Z.
  ZOVMathDirection n = ext->SetDirectionNormalToSketch();
  EXPECT_NEAR(1.0, n.GetZ(), 1e-12);
  EXPECT_EQ(1, ext->IsDirectionFromProfile());
  EXPECT_EQ(1, prism->IsReversed());
  EXPECT_NEAR(-1.0, prism->GetDirection().GetZ(), 1e-12);
}

TEST_F(PrismExtension, ProfileQueries) {
  EXPECT_EQ(0, ext->IsProfileASurface());
  ZOVBaseUnknown_var first;
  ext->GetFirstProfileElement(first);
  EXPECT_TRUE(first != NULL_var);
  // The element handed back is the sketch itself, not the profile feature that holds it.
  EXPECT_TRUE(ZOVISketch_var(first.get()) != NULL_var);
  ZOVISpecObject_var relation;
  EXPECT_EQ(S_OK, ext->GetSymmetryRelation(relation));
  EXPECT_TRUE(relation != NULL_var);
  ZOVIVogParm_var endLength, startLength;
  ZOVIPrtLimit_var(prism->GetEndLimit().get())->GetLengthParm(endLength);
  ZOVIPrtLimit_var(prism->GetStartLimit().get())->GetLengthParm(startLength);
  // The index tells which limit owns a length parameter: 1 for the end, 2 for the start, and 0 for
  // an object that is neither, such as the pad itself.
  EXPECT_EQ(1, ext->GetLimitIndexOfLength(ZOVBaseUnknown_var(endLength.get())));
  EXPECT_EQ(2, ext->GetLimitIndexOfLength(ZOVBaseUnknown_var(startLength.get())));
  EXPECT_EQ(0, ext->GetLimitIndexOfLength(ZOVBaseUnknown_var(pad.get())));
}

TEST_F(PrismExtension, RememberedValuesLiveOnThePart) {
  // Nothing stored yet: the end length is kept.
  ext->RestoreEndLimitLength();
  EXPECT_DOUBLE_EQ(5, prism->GetEndLength());
  ext->StoreEndLimitLength();
  // The second pad has length 2, so reading 5 after its restore proves the value came from the
  // first pad through the part they share.
  ZOVISpecObject_var other = part.Pad(part.RectangleSketch(0, 0, 1, 1), 2);
  ZOVIPrtPrism_var otherExt(other.get());
  otherExt->RestoreEndLimitLength();
  EXPECT_DOUBLE_EQ(5, ZOVIPad_var(other.get())->GetEndLength());

  // Thicknesses that cancel out are not stored; a restore keeps the stored pair.
  prism->SetThickness1(2);
  prism->SetThickness2(3);
  ext->StoreThinThicknesses();
  prism->SetThickness1(0);
  prism->SetThickness2(0);
  // This store must be skipped because 0 and 0 add up to 0. If it went through, the other pad
  // would receive 0 and 0 below instead of the 2 and 3 stored earlier.
  ext->StoreThinThicknesses();
  otherExt->RestoreThinThicknesses();
  double t1 = 0, t2 = 0;
  ZOVIPad_var(other.get())->GetThickness1(t1);
  ZOVIPad_var(other.get())->GetThickness2(t2);
  EXPECT_EQ(2.0, t1);
  EXPECT_EQ(3.0, t2);

  // A pocket's end type: a restore without a stored value gives type 0; a pad does nothing.
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 1, 1), 2);
  ZOVIPocket_var pocketItf(pocket.get());
  ZOVIPrtPrism_var pocketExt(pocket.get());
  // Type 2 is set first so that the 0 read after the restore is visibly written by it and not just
  // the type the pocket already had.
  pocketItf->SetEndType(2);
  pocketExt->RestorePocketEndLimitType();
  EXPECT_EQ(0, pocketItf->GetEndType());
  pocketItf->SetEndType(3);
  pocketExt->StorePocketEndLimitType();
  pocketItf->SetEndType(0);
  pocketExt->RestorePocketEndLimitType();
  EXPECT_EQ(3, pocketItf->GetEndType());
  // By now the part holds type 3, stored by the pocket. The pad staying at 0 shows that its
  // restore ignores that value.
  ext->RestorePocketEndLimitType();
  EXPECT_EQ(0, prism->GetEndType());
}

TEST_F(PrismExtension, ThinParametersOfAnOldPrism) {
  // A prism with its thickness parameter is left alone.
  ext->CreateThinParameters();
  double t1 = 0;
  prism->GetThickness1(t1);
  EXPECT_EQ(1.0, t1);
  // One stored before thin solids.
  ZOVISpecAttrAccess_var access(pad.get());
  // Both thickness parameters have to go to imitate such a prism. The completion then gives 1 and
  // 2, which is not the same pair as on a newly created pad, whose second thickness is 0.
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyPrismThickThin1());
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyPrismThickThin2());
  ext->CreateThinParameters();
  double t2 = 0;
  EXPECT_EQ(S_OK, prism->GetThickness1(t1));
  EXPECT_EQ(S_OK, prism->GetThickness2(t2));
  EXPECT_EQ(1.0, t1);
  EXPECT_EQ(2.0, t2);
  // The completion adds the parameters without turning the prism into a thin solid.
  int thin = -1;
  prism->GetThin(thin);
  EXPECT_EQ(0, thin);
}

TEST_F(PrismExtension, PropertiesOfPadAndPocket) {
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 1, 1), 2);
  EXPECT_EQ(ZOVUnicodeString(PrtAdd), ZOVIShapeFeatureProperties_var(pad.get())->GetPolarity());
  EXPECT_EQ(ZOVUnicodeString(PrtRemove), ZOVIShapeFeatureProperties_var(pocket.get())->GetPolarity());
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  EXPECT_EQ(S_OK, ZOVIShapeFeatureProperties_var(pad.get())->GiveMeYourFavoriteSketches(sketches));
  // These lists count from 1, so the single sketch is at index 1.
  ASSERT_EQ(1, sketches.Size());
  EXPECT_TRUE(ZOVISpecObject_var(sketches[1].get()) == prism->GetSketch());

  // B-rep specifications: an up-to-surface face is one; a length limit's element never is.
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 100, 100, -50), 40);
  // The block must be built before a face can be picked on it. Its sketch lies at z = -50 and its
  // length is 40, so its top face is at z = -10, where the point (50, 50, -10) finds it.
  ASSERT_EQ("", padfix::UpdateFailure(block).key);
  ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(50, 50, -10), 2);
  ASSERT_TRUE(face != NULL_var);
  prism->SetEndElement(face);
  ZOVIShapeFeatureProperties_var properties(pad.get());
  // The calls that return their lists are made on the adapter class, hence the cast. The raw
  // pointer stays usable only while the properties handle holds the object.
  auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, listing);
  // The end element is already set here, but the end type is still a length, so it is not listed.
  // The same face appears once the type is 4.
  EXPECT_EQ(0, listing->GiveMeYourBRepSpecifications().Size());
  prism->SetEndType(4);
  prism->SetEndElement(face);
  ZOVListValZOVISpecObject_var breps = listing->GiveMeYourBRepSpecifications();
  ASSERT_EQ(1, breps.Size());
  EXPECT_TRUE(breps[1] == face);
  ZOVListValZOVISpecObject_var favourites = listing->GiveMeYourFavoriteSketches();
  ASSERT_EQ(1, favourites.Size());
  EXPECT_TRUE(favourites[1] == prism->GetSketch());

  // Specific elements behind the top face.
  ZOVISpecificElement_var specific(pad.get());
  ZOVListValZOVBaseUnknown_var elements;
  int managed = 0;
  // The managed flag says whether the key is known, not whether something was found. The top key
  // gives 1 and the face, the bottom key gives 1 with an empty list, and an unknown key gives 0.
  specific->GetSpecificElements(MfKeyTop, elements, managed);
  EXPECT_EQ(1, managed);
  ASSERT_EQ(1, elements.Size());
  EXPECT_TRUE(elements[1] == ZOVBaseUnknown_var(face.get()));
  // The list is emptied between calls so that the next size counts only what that call adds.
  elements.RemoveAll();
  specific->GetSpecificElements(MfKeyBottom, elements, managed);
  EXPECT_EQ(1, managed);
  EXPECT_EQ(0, elements.Size());
  specific->GetSpecificElements("Other", elements, managed);
  EXPECT_EQ(0, managed);
  ZOVListValZOVUnicodeString keys;
  specific->GetKeysOfElement(ZOVBaseUnknown_var(face.get()), keys);
  ASSERT_EQ(1, keys.Size());
  EXPECT_EQ(ZOVUnicodeString(MfKeyTop), keys[1]);
  keys.RemoveAll();
  // The sketch has no key in this lookup, yet it is accepted below as a valid element for the
  // extruded-from key, so the two queries do not mirror each other.
  specific->GetKeysOfElement(ZOVBaseUnknown_var(prism->GetSketch().get()), keys);
  EXPECT_EQ(0, keys.Size());
  EXPECT_EQ(1, specific->IsValidSpecificElement(ZOVBaseUnknown_var(prism->GetSketch().get()), MfKeyExtrudedFrom));
  EXPECT_EQ(0, specific->IsValidSpecificElement(ZOVBaseUnknown_var(face.get()), MfKeyBottom));
  EXPECT_EQ(1, specific->IsSpecificElementManaged());
}

TEST_F(PrismExtension, DesignIntentOnlyForLengthLimitsOverClosedContours) {
  ZOVIPrtToPattern_var patt(pad.get());
  ASSERT_TRUE(patt != NULL_var);
  EXPECT_TRUE(patt->IsPatternable());
  EXPECT_EQ(0, patt->IsDesignIntentNeeded());
  prism->SetEndType(2);
  EXPECT_EQ(1, patt->IsDesignIntentNeeded());
  // Going back to a length limit leaves the open contour set next as the only possible reason for
  // the answer 1.
  prism->SetEndType(0);
  ZOVISketch_var open = part.Sketch();
  padfix::Polygon(open, {{0, 0}, {10, 0}, {10, 10}}, false);
  prism->SetProfileElement(ZOVISpecObject_var(open.get()));
  EXPECT_EQ(1, patt->IsDesignIntentNeeded());
  ZOVISpecAttrAccess_var(pad.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyPrismEndLimit());
  EXPECT_EQ(1, patt->IsDesignIntentNeeded());
}

TEST_F(PrismExtension, VersionIsTheStoredRelimitationLevel) {
  // A pad counts as latest from level 6 upwards: 5 gives 0, while 6 and 1000 both give 1.
  struct Case {
    int level;
    short latest;
  } cases[] = {{5, 0}, {6, 1}, {1000, 1}};
  ZOVIPrtVersionManagement_var version(pad.get());
  ASSERT_TRUE(version != NULL_var);
  for (const Case& c : cases) {
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifPrismRelimit, c.level);
    ZOVMfAlgoConfigServices::CreateConfigurationData(pad);
    short level = -1, latest = -1;
    EXPECT_EQ(S_OK, version->GetVersion(level));
    EXPECT_EQ(c.level, level);
    EXPECT_EQ(S_OK, version->IsLatestVersion(latest));
    EXPECT_EQ(c.latest, latest);
  }
  EXPECT_EQ(E_FAIL, version->UpgradeVersion());
  ZOVISpecObject_var bare = part.Instanciate(strPad);
  short level = -1;
  // The current level is still 1000 from the last case, but this feature never went through
  // CreateConfigurationData. It answers 0, so the version is read from the feature and not from
  // the running configuration.
  ZOVIPrtVersionManagement_var(bare.get())->GetVersion(level);
  EXPECT_EQ(0, level);
}

TEST_F(PrismExtension, CharacteristicPointAndChildVisibility) {
  ZOVICharacteristicGeomElem_var charact(pad.get());
  ASSERT_TRUE(charact != NULL_var);
  ZOVMathPoint centre;
  EXPECT_EQ(S_OK, charact->GetCharacteristicPoint(centre));
  // The point is the middle of the 10 by 20 rectangle, (5, 10). A bare feature has no profile to
  // take it from and fails.
  EXPECT_NEAR(5, centre.GetX(), 1e-9);
  EXPECT_NEAR(10, centre.GetY(), 1e-9);
  ZOVISpecObject_var bare = part.Instanciate(strPad);
  EXPECT_EQ(E_FAIL, ZOVICharacteristicGeomElem_var(bare.get())->GetCharacteristicPoint(centre));

  ZOVISpecVisibleChild_var visible(pad.get());
  ASSERT_TRUE(visible != NULL_var);
  // The value 7 is a marker: finding it afterwards proves the call did not write the code.
  int code = 7;
  // A null child: the services' failure is not passed on and the code stays.
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, NULL_var, code));
  EXPECT_EQ(7, code);
  ZOVIVogParm_var length;
  ZOVIPrtLimit_var(prism->GetEndLimit().get())->GetLengthParm(length);
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(length.get()), code));
  EXPECT_EQ(0, code);
}

TEST_F(PrismExtension, ABareFeatureIsCompletedWithTheFactory) {
  struct Case {
    const char* type;
    const char* parmName;
    int reversed;
  } cases[] = {{strPad, strLength, 0}, {strPocket, strDepth, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVISpecObject_var f = part.Instanciate(c.type);
    ZOVIPrism_var p(f.get());
    ASSERT_TRUE(p != NULL_var);
    // This call does the completion. Before it the feature has no direction feature or limits;
    // after it the axis follows the profile, both limits are lengths, and a pocket is reversed
    // where a pad is not.
    ZOVIShape_var(f.get())->TransmitTypeName();
    ZOVISpecObject_var axis = p->GetDirectionFeature();
    ASSERT_TRUE(axis != NULL_var);
    EXPECT_TRUE(p->GetDirectionElement() == p->GetProfile());
    EXPECT_EQ(c.reversed, p->IsReversed());
    EXPECT_EQ(0, p->GetEndType());
    EXPECT_EQ(0, p->GetStartType());
    ZOVIVogParm_var end;
    ZOVIPrtLimit_var(p->GetEndLimit().get())->GetLengthParm(end);
    ASSERT_TRUE(end != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.parmName), end->GetName());
    ZOVISpecObject_var relation;
    EXPECT_EQ(S_OK, ZOVIPrtPrism_var(f.get())->GetSymmetryRelation(relation));
    // The symmetry relation exists from the start but is inactive, so the prism does not report
    // itself as symmetric.
    EXPECT_EQ(0, p->IsSymmetric());
    ZOVIVogParm_var thickness;
    EXPECT_EQ(S_OK, p->GetThickness2Parm(thickness));
    // A second call changes nothing.
    ZOVIShape_var(f.get())->TransmitTypeName();
    // The same axis object must come back. A completion that built a new one would cut off
    // anything already referring to the first.
    EXPECT_TRUE(p->GetDirectionFeature() == axis);
  }
}

// The journal clean-up: edge items off, cap faces without construction objects unless the profile
// is a surface.
TEST(PrismJournal, CleanJournalDeactivatesEdgeItemsAndForgetsCapConstructions) {
  ZOVGeoFactory_var factory;
  factory.Attach(ZOVGeoFactory::Create());
  ZOVListPtrZOVCurve sides;
  ZOVMathPoint p[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // The modulo closes the square: the last line runs from point 3 back to point 0.
  for (int i = 0; i < 4; ++i) sides.Append(factory->CreateLine(p[i], p[(i + 1) % 4]));
  std::unique_ptr<ZOVTopWire> wire(ZOVCreateTopWire(factory, nullptr, sides));
  wire->Run();
  ZOVBody* body = wire->GetResult();
  ZOVCell* edge = body->GetCell(1, 1);
  ZOVCell* otherEdge = body->GetCell(1, 2);
  ZOVCell* vertex = body->GetCell(0, 1);
  for (int surface : {0, 1}) {
    SCOPED_TRACE(surface);
    // CleanJournal changes the journal in place, so each value of surface needs its own.
    ZOVRoxJournalList journal;
    ZOVListPtrZOVGeometry none, edges, edgeAndVertex, one, vertexOnly;
    edges.Append(edge);
    edges.Append(otherEdge);
    edgeAndVertex.Append(edge);
    edgeAndVertex.Append(vertex);
    vertexOnly.Append(vertex);
    // An item is switched off when its results hold nothing but edges. Two edges or a single
    // created edge qualify, and so does an empty result list, but one vertex among the results
    // keeps the mixed item active.
    ZOVRoxJournalItem* twoEdges = journal.Report(ZOVRoxSubdivision, vertexOnly, edges);
    ZOVRoxJournalItem* mixed = journal.Report(ZOVRoxSubdivision, vertexOnly, edgeAndVertex);
    ZOVRoxJournalItem* empty = journal.Report(ZOVRoxModification, vertexOnly, none);
    ZOVRoxJournalItem* edgeMade = journal.ReportCreation(vertexOnly, edge);
    // Inside an inserted list: lifted first.
    auto* inner = new ZOVRoxJournalList;
    // Both items list the same two edges as construction objects and differ only in their
    // information, end or lateral, which decides whether those objects are dropped.
    ZOVRoxJournalItem* cap = inner->ReportCreation(edges, vertex, new ZOVRoxJournalInfo(ZOVRoxInfoEnd));
    ZOVRoxJournalItem* lateral = inner->ReportCreation(edges, vertex, new ZOVRoxJournalInfo(ZOVRoxInfoLateral));
    journal.InsertJournal(inner);
    ZOVPrtPrism::CleanJournal(nullptr, &journal, surface);
    EXPECT_EQ(0, twoEdges->GetActiveMode());
    EXPECT_EQ(1, mixed->GetActiveMode());
    EXPECT_EQ(0, empty->GetActiveMode());
    EXPECT_EQ(0, edgeMade->GetActiveMode());
    // Both items are read through pointers taken before the clean-up, so lifting must move the
    // items themselves out of the inserted list and not replace them by copies.
    EXPECT_EQ(1, cap->GetActiveMode());
    EXPECT_EQ(surface ? 2 : 0, cap->GetFirstObjs()->Size());
    EXPECT_EQ(2, lateral->GetFirstObjs()->Size());
    // The lists were lifted; a new empty list closes the journal.
    ZOVRoxJournal* last = nullptr;
    int lists = 0;
    for (ZOVRoxJournal* e = journal.Next(); e; e = journal.Next(e)) {
      last = e;
      if (e->CastToReportList()) ++lists;
    }
    EXPECT_EQ(1, lists);
    ASSERT_NE(nullptr, last);
    ASSERT_NE(nullptr, last->CastToReportList());
    EXPECT_EQ(0, last->CastToReportList()->GetNbEntries());
  }
  // A null journal must be accepted without any effect.
  ZOVPrtPrism::CleanJournal(nullptr, nullptr, 0);
}

}  // namespace
