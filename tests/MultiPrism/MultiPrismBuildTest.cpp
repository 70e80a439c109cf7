// Multi-pads and multi-pockets built through the host's update road, checked as geometry.
#include <gtest/gtest.h>

#include "ZOVMultiPrismFixture.h"
#include "ZOVIGenericNamed.h"
#include "ZOVIPrtPreview.h"
#include "ZOVMfProcReport.h"
#include "ZOVRoxJournal.h"

using namespace mprism;

namespace {

// Google Test makes a new fixture object for each TEST_F, so each test starts with its own part
// and no feature carries over from one test to the next.
class MultiPrismBuild : public ::testing::Test {
 protected:
  MultiPrismPart part;
};

TEST_F(MultiPrismBuild, DomainsOfDifferentLengthsGiveTheUnionOfTheirPrisms) {
  // 10 x 20 by 5 and 10 x 10 by 10, overlapping on 5 x 10 x 5.
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISketch_var b = part.RectangleSketch(5, 5, 15, 15);
  // The sketch handed over here does not count as a domain: the domains come from the Domain
  // calls, which is why the pad has exactly 2 after two of them.
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  ASSERT_TRUE(pad != NULL_var);
  part.Domain(pad, a, 5);
  part.Domain(pad, b, 10);
  ASSERT_EQ(2, ZOVIMultiPad_var(pad.get())->GetNbDomains());

  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  ZOVBody* out = BodyOut(pad);
  // The prisms share x 5..10, y 5..15 and z 0..5, which is 250. A plain sum would count that
  // region twice and give 2000; the union gives 1750.
  EXPECT_NEAR(1000.0 + 1000.0 - 250.0, Volume(out), 1e-6);
  EXPECT_TRUE(IsValidSolid(out));
  EXPECT_EQ(1, out->GetNbCells(3));
  // The box lists the minimum and maximum of x, then y, then z, so entries 4 and 5 are the
  // heights: the taller domain sets the top at 10.
  std::vector<double> box = Box(out);
  EXPECT_NEAR(0.0, box[0], 1e-6);
  EXPECT_NEAR(15.0, box[1], 1e-6);
  EXPECT_NEAR(0.0, box[4], 1e-6);
  EXPECT_NEAR(10.0, box[5], 1e-6);

  // Each domain's result element holds the face its prism was made of.
  ZOVISpecObject_var domain;
  // Domains are numbered from 1, so this is the 10 x 20 rectangle.
  ZOVIMultiPad_var(pad.get())->GetDomain(1, domain);
  ZOVISpecObject_var result;
  ZOVIPrtExtrusionDomain_var(domain.get())->GetResult(result);
  ZOVBody* face = ZOVMfNaming::GetBody(result);
  ASSERT_TRUE(face != nullptr);
  EXPECT_EQ(1, face->GetNbCells(2));
  EXPECT_EQ(0, face->GetNbCells(3));
  // Its naming was handed to the domain's report.
  EXPECT_EQ(1, ZOVIGenericNamed_var(face)->GetGenericNamingMode());
  // The face creations of the domain's report carry no role and no construction objects.
  ZOVIMfProcReport_var resultReport(result.get());
  ASSERT_TRUE(resultReport != NULL_var);
  ZOVRoxJournalList* journal = resultReport->GetJournal();
  ASSERT_TRUE(journal != nullptr);
  ZOVListPtrZOVRoxJournalItem items;
  journal->GetItems(items);
  int faceCreations = 0;
  for (ZOVRoxJournalItem* item : items) {
    ZOVGeometry* constructed = item->GetConstructedObject();
    // Only creations whose object is a face are examined. The null test stands before IsATypeOf
    // because an item may have no constructed object to ask.
    if (item->GetType() != ZOVRoxCreation || !constructed || !constructed->IsATypeOf(ZOVFaceType)) continue;
    ++faceCreations;
    // This must stop the test rather than go on, since the next line reads through the pointer.
    ASSERT_TRUE(item->GetAssociatedInfo() != nullptr);
    EXPECT_EQ(ZOVRoxInfoNone, item->GetAssociatedInfo()->GetNumber());
    EXPECT_EQ(0, item->GetFirstObjs()->Size());
  }
  // Without this count, a journal holding no face creation at all would pass, as none of the
  // checks in the loop would run.
  EXPECT_GE(faceCreations, 1);
}

// The first two squares share the side x = 10, so their prisms of 500 each become a single solid
// of 1000. The third starts at x = 40, touches neither, and must remain a second solid in the same
// body.
TEST_F(MultiPrismBuild, TouchingDomainsFuseDistantDomainsStayApart) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 10);
  ZOVISketch_var b = part.RectangleSketch(10, 0, 20, 10);
  ZOVISketch_var c = part.RectangleSketch(40, 0, 50, 10);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  part.Domain(pad, a, 5);
  part.Domain(pad, b, 5);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1000.0, Volume(BodyOut(pad)), 1e-6);
  EXPECT_EQ(1, BodyOut(pad)->GetNbCells(3));
  EXPECT_TRUE(IsValidSolid(BodyOut(pad)));

  // The domain is added to a pad that is already built, so the second update must also notice a
  // new member of the list, not only changed lengths.
  part.Domain(pad, c, 5);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1500.0, Volume(BodyOut(pad)), 1e-6);
  EXPECT_EQ(2, BodyOut(pad)->GetNbCells(3));
  EXPECT_TRUE(IsValidSolid(BodyOut(pad)));
}

TEST_F(MultiPrismBuild, StartAndEndLengthsOfADomainExtrudeBothWays) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  // The first length is the end, along the direction, and the second is the start, measured the
  // opposite way. 5 and 3 therefore give z from -3 to 5, and 200 x 8 = 1600.
  part.Domain(pad, a, 5, 3);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1600.0, Volume(BodyOut(pad)), 1e-6);
  std::vector<double> box = Box(BodyOut(pad));
  EXPECT_NEAR(-3.0, box[4], 1e-6);
  EXPECT_NEAR(5.0, box[5], 1e-6);
}

TEST_F(MultiPrismBuild, ADomainWhoseLengthsCancelOutIsSkipped) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISketch_var b = part.RectangleSketch(20, 0, 30, 10);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  part.Domain(pad, a, 5, -5);  // start + end = 0
  part.Domain(pad, b, 10);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  // The skipped domain is no error for the feature: the update answers 0 and only the second prism
  // remains, 10 x 10 x 10. The box starting at x = 20 confirms that nothing of the first rectangle
  // is left.
  EXPECT_NEAR(1000.0, Volume(BodyOut(pad)), 1e-6);
  EXPECT_NEAR(20.0, Box(BodyOut(pad))[0], 1e-6);
}

TEST_F(MultiPrismBuild, ADomainWithoutResultElementIsSkippedBeforeItsProfileIsChecked) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  part.Domain(pad, a, 5);
  // An empty profile would fail its check; without result element the domain is not read.
  ZOVISpecObject_var broken = part.Domain(pad, ZOVISpecObject_var(), 5);
  // The result element has to go before the update, because its absence is what keeps the empty
  // profile from being checked. The valid domain still gives 200 x 5 = 1000.
  ZOVISpecAttrAccess_var(broken.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyExtrusionDomainResult());
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1000.0, Volume(BodyOut(pad)), 1e-6);
}

TEST_F(MultiPrismBuild, MultiPocketRemovesEachRegionByItsOwnDepth) {
  ZOVISketch_var base = part.RectangleSketch(0, 0, 100, 100);
  ZOVISpecObject_var block = part.Pad(base, 50);
  ASSERT_EQ(0, block->Update(NULL_var)) << CarriedError(block).diagnostic;
  ASSERT_NEAR(500000.0, Volume(BodyOut(block)), 1e-3);

  // The last argument is the height of the sketch: both rectangles lie at z = 50, on the top of
  // the block, and the pockets go down from there.
  ZOVISketch_var r1 = part.RectangleSketch(10, 10, 30, 30, 50);   // 400 by 5
  ZOVISketch_var r2 = part.RectangleSketch(60, 60, 70, 90, 50);   // 300 by 10
  ZOVISpecObject_var pocket = part.MultiPrism(strMultiPocket, r1);
  part.Domain(pocket, r1, 5);
  part.Domain(pocket, r2, 10);
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  ZOVBody* out = BodyOut(pocket);
  EXPECT_NEAR(500000.0 - 400.0 * 5 - 300.0 * 10, Volume(out), 1e-3);
  EXPECT_TRUE(IsValidSolid(out));
  // The block keeps its 6 faces, the top being one face with two openings, and each pocket adds
  // four walls and a floor: 16 in all.
  EXPECT_EQ(6 + 5 + 5, Faces(out));
  // The block before it is unchanged.
  EXPECT_NEAR(500000.0, Volume(BodyOut(block)), 1e-3);
}

TEST_F(MultiPrismBuild, MultiPadAfterAPadAddsItsDomains) {
  ZOVISketch_var base = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var block = part.Pad(base, 5);
  // The sketch lies at z = 5, on top of the block, so the 2 x 2 x 3 prism only touches it and its
  // whole volume of 12 is added.
  ZOVISketch_var top = part.RectangleSketch(2, 2, 4, 4, 5);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, top);
  part.Domain(pad, top, 3);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1000.0 + 12.0, Volume(BodyOut(pad)), 1e-6);
  EXPECT_TRUE(IsValidSolid(BodyOut(pad)));
}

TEST_F(MultiPrismBuild, WithoutAnyBuiltDomainTheBodyBeforePassesThrough) {
  ZOVISketch_var base = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var block = part.Pad(base, 5);
  ZOVISketch_var top = part.RectangleSketch(2, 2, 4, 4, 5);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, top);
  ZOVISpecObject_var domain = part.Domain(pad, top, 3);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ASSERT_NEAR(1012.0, Volume(BodyOut(pad)), 1e-6);

  // The only domain becomes degenerate: the pad's contribution goes, the block stays.
  MultiPrismPart::DomainLimit(domain, false)->SetLength(-3.0);
  // The start length is now -3 against an end length of 3, so the prism has no height left. The
  // update still succeeds, and the result falls back from 1012 to the block's 10 x 20 x 5 = 1000.
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1000.0, Volume(BodyOut(pad)), 1e-6);
  // No domain at all: the same.
  ZOVIMultiPad_var(pad.get())->RemoveDomain(1);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1000.0, Volume(BodyOut(pad)), 1e-6);
}

TEST_F(MultiPrismBuild, ChangingADomainLengthRebuildsChangingNothingDoesNot) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISketch_var b = part.RectangleSketch(20, 0, 30, 10);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  ZOVISpecObject_var d1 = part.Domain(pad, a, 5);
  part.Domain(pad, b, 10);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ASSERT_NEAR(2000.0, Volume(BodyOut(pad)), 1e-6);
  // The count is kept as a baseline, so the checks below hold however many builds the first update
  // took.
  int builds = BuildCount(pad);

  // Nothing has changed since the last update, so the pad must not be built again.
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_EQ(builds, BuildCount(pad));

  // The flag selects the end limit with true and the start limit with false. Going from 5 to 8
  // must cause exactly one more build and bring the first prism to 200 x 8 = 1600.
  MultiPrismPart::DomainLimit(d1, true)->SetLength(8.0);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_EQ(builds + 1, BuildCount(pad));
  EXPECT_NEAR(1600.0 + 1000.0, Volume(BodyOut(pad)), 1e-6);
}

TEST_F(MultiPrismBuild, PreviewBuildsWithoutStoringAndAlwaysAnswersZero) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  part.Domain(pad, a, 5);
  ZOVIPrtPreview_var preview(pad.get());
  ASSERT_TRUE(preview != NULL_var);
  EXPECT_EQ(0, preview->ComputePreview());
  // The pad is never updated in this test, so a solid found on it could only have been stored by
  // the preview. No body and an empty body are both accepted.
  EXPECT_TRUE(BodyOut(pad) == nullptr || Volume(BodyOut(pad)) <= 0.0);
  // A failing preview answers 0 too, and sets no error on the feature.
  ZOVIPrtAxis1_var axis;
  {
    ZOVISpecObject_var direction;
    ZOVIMultiPad_var(pad.get())->GetDirectionFeature(direction);
    axis = ZOVIPrtAxis1_var(direction.get());
  }
  // A zero vector gives no direction to extrude along, so this second preview cannot build its
  // prisms.
  axis->SetDirection(ZOVMathVector(0, 0, 0));
  EXPECT_EQ(0, preview->ComputePreview());
}

TEST_F(MultiPrismBuild, MultiPocketPreviewRemovesNothing) {
  ZOVISketch_var base = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var block = part.Pad(base, 5);
  ASSERT_EQ(0, block->Update(NULL_var));
  ZOVISketch_var top = part.RectangleSketch(2, 2, 4, 4, 5);
  ZOVISpecObject_var pocket = part.MultiPrism(strMultiPocket, top);
  part.Domain(pocket, top, 3);
  // The preview runs before the pocket's first update, so the block's volume is checked while only
  // the preview has been computed. The real update that follows then removes 2 x 2 x 3 = 12.
  EXPECT_EQ(0, ZOVIPrtPreview_var(pocket.get())->ComputePreview());
  EXPECT_NEAR(1000.0, Volume(BodyOut(block)), 1e-6);
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  EXPECT_NEAR(1000.0 - 12.0, Volume(BodyOut(pocket)), 1e-6);
}

}  // namespace

// Forty pockets in one multi-pocket: a report of that many objects names the cells the domains
// leave untouched through an index of them; the names are those asking every object gives.
TEST(MultiPrismNaming, ManyDomainsNameTheirCellsAsAskingEveryObjectDoes) {
  MultiPrismPart part;
  const int n = 40;
  // The plate is 400 x 10 x 10, one stretch of 10 for each pocket. Each 4 x 4 square keeps a
  // margin of 3 on every side, so neighbouring pockets are 6 apart and share no cell.
  ZOVISpecObject_var plate = part.Pad(part.RectangleSketch(0, 0, 10.0 * n, 10), 10);
  ASSERT_EQ(0, plate->Update(NULL_var));
  ZOVISpecObject_var pocket, first;
  for (int k = 0; k < n; ++k) {
    ZOVISketch_var square = part.RectangleSketch(10.0 * k + 3, 3, 10.0 * k + 7, 7, 10);
    // The first square creates the feature, and then each square, the first included, gets its own
    // domain.
    if (!pocket) pocket = part.MultiPrism(strMultiPocket, square);
    ZOVISpecObject_var domain = part.Domain(pocket, square, 4);
    if (!first) first = domain;
  }
  // For vertices, edges and faces in turn, this collects the first name of each cell that has one,
  // in the order the body gives its cells. It reads the pocket's current body and report, so it
  // must be called again after each rebuild.
  auto names = [&]() {
    std::vector<std::vector<std::string>> all(3);
    ZOVIMfProcReport_var report(static_cast<ZOVBaseUnknown*>(pocket.get()));
    for (int d = 0; d < 3; ++d) {
      ZOVListPtrZOVCell cells;
      BodyOut(pocket)->GetAllCells(cells, d);
      for (ZOVCell* c : cells) {
        // Inside this loop n is the cell's list of names, counted from 1, and hides the number of
        // pockets.
        ZOVListValZOVUnicodeString n;
        if (SUCCEEDED(report->GetCellNames(c, n, MfResultReport)) && n.Size()) all[d].push_back(n[1].str());
      }
    }
    return all;
  };
  // The switch is set on the class and not on this part, so it is put back to false once the
  // scanned names are taken; the later updates then go through the index.
  ZOVMfNaming::SetObjectScan(true);
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  EXPECT_NEAR(40000.0 - n * 64.0, Volume(BodyOut(pocket)), 1e-6);
  const std::vector<std::vector<std::string>> scanned = names();
  ZOVMfNaming::SetObjectScan(false);
  // Rebuilt through the index, after a change and back.
  MultiPrismPart::DomainLimit(first, true)->SetLength(5);
  // An update without a change would not build, and the scanned names would be compared with
  // themselves. The detour by a depth of 5 forces builds, and the return to 4 restores the
  // geometry the first names belong to.
  ASSERT_EQ(0, pocket->Update(NULL_var));
  MultiPrismPart::DomainLimit(first, true)->SetLength(4);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  const std::vector<std::vector<std::string>> indexed = names();
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(scanned[d], indexed[d]) << "dimension " << d;
    // A pocket brings 8 vertices, 12 edges and 5 faces. Faces are the tightest case: 40 x 5 + 6 =
    // 206 against a bound of 200, so more than a few unnamed faces would fail here even if both
    // lists agreed.
    EXPECT_GT(scanned[d].size(), (size_t)(5 * n)) << "dimension " << d;
    for (const std::string& name : scanned[d]) EXPECT_EQ(std::string::npos, name.find("?T")) << name;
  }
}
