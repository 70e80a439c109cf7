// The face-face and tritangent fillet operators on their own: each setting the modeller has no
// counterpart for is listed after the run, and the round it makes stays the same.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../TopoServices/TopoTestTools.h"
#include "ZOVDynAdvancedFillet.h"
#include "ZOVDynFaceFaceFilletRibbon.h"
#include "ZOVTopData.h"

using namespace topotest;

namespace {
const double kPi = 3.14159265358979323846;

ZOVListPtrZOVCell One(ZOVCell* iCell) {
  ZOVListPtrZOVCell cells;
  cells.Append(iCell);
  return cells;
}

// Copies the operator's list into standard strings, in its order, so that ExpectListed can count
// the entries and search them. It is read after Run, which is when the test expects the settings
// to be reported.
std::vector<std::string> Listed(const ZOVTopOperator& iOperator) {
  std::vector<std::string> listed;
  for (const ZOVUnicodeString& u : iOperator.GetUnhonouredOptions()) listed.push_back(u.str());
  return listed;
}

// Whether exactly the expected words are listed, one line each (none when iWord is empty).
void ExpectListed(const ZOVTopOperator& iOperator, const char* iWord) {
  std::vector<std::string> listed = Listed(iOperator);
  if (!*iWord) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(listed.empty()) << listed.front();
    return;
  }
  // Must stay an ASSERT: it leaves this helper before listed[0] is read from an empty list. It
  // ends the helper only, and the calling test goes on.
  ASSERT_EQ(1u, listed.size());
  EXPECT_NE(std::string::npos, listed[0].find(iWord)) << listed[0];
}
}  // namespace

TEST(FaceFilletOperators, FaceFaceSettingsNotHonouredAreListedAndTheRoundStays) {
  // One setting on top of an otherwise plain fillet, with a word its entry in the list must
  // contain. An empty word means that nothing may be listed.
  struct Case {
    const char* name;
    bool groove;  // the walls of a groove apart, else the top and front faces of a cube
    std::function<void(ZOVIVebbDynAdvancedFillet&, ZOVDynFaceFaceFilletRibbon&, ZOVBody*)> set;
    const char* listed;
  };
  // The cube keeps 991.4159. The groove's walls meet at a right angle 1 below its bottom, so
  // radius 4 fills 16 - 4 * pi between them, less the triangle of area 1 under the bottom: 2.4336
  // per unit length, or 48.6726 over 20, giving 3748.6726.
  const double cubeRound = 1000 - 10 * 4 * (1 - kPi / 4), grooveFill = 3700 + 20 * (7 - 8 * (kPi / 2 - 1));
  const Case cases[] = {
      {"touching faces", false, [](auto&, auto&, ZOVBody*) {}, ""},
      {"a conic section", false, [](auto&, auto& r, ZOVBody*) { r.SetFilletSectionType(ZOVFilletConicSection, 0.6); }, "ConicParameter"},
      {"kept edges", false, [](auto&, auto& r, ZOVBody* b) { r.SetKeepEdges(One(EdgeNear(b, 0, 5, 10))); },
       "KeepEdges"},
      {"a maximum option", false, [](auto&, auto& r, ZOVBody*) { r.SetMaxOption(ZOVDynMaxRelimitation1); }, "MaxOption"},
      {"a segmentation", false, [](auto&, auto& r, ZOVBody*) { r.SetSegmentationMode(ZOVDynTrimSupportSegmentation); }, "SegmentationMode"},
      {"walls apart", true, [](auto&, auto&, ZOVBody*) {}, ""},
      {"walls apart with a limit", true,
       [](auto& o, auto&, ZOVBody*) { o.AddPointLimit(ZOVMathPoint(0, 0, 5), ZOVMathDirection(0, 0, 1)); },
       "PointLimits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    // The groove's profile is drawn in x and y and extruded along z, so height is y here. The cube
    // has its height along z, which is why the two shapes pick their faces by different
    // coordinates.
    ZOVBody* body = c.groove ? Prism(f, Faces(f, {Polygon(f, {{0, 0}, {20, 0}, {20, 10}, {14, 10}, {11, 7}, {9, 7},
                                                                 {6, 10}, {0, 10}})}),
                                     0.0, 20.0)
                             : Box(f, 0, 0, 0, 10, 10, 10);
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(f, &td, body));
    ASSERT_NE(nullptr, op);
    ZOVDynFilletRadius radius(c.groove ? 4.0 : 2.0);
    ZOVListPtrZOVCell first = One(c.groove ? FaceNear(body, 7.5, 8.5, 10) : FaceNear(body, 5, 5, 10));
    ZOVListPtrZOVCell second = One(c.groove ? FaceNear(body, 12.5, 8.5, 10) : FaceNear(body, 5, 0, 5));
    ZOVListPtrZOVDynFilletRadius radii;
    radii.Append(&radius);
    ZOVDynFaceFaceFilletRibbon ribbon(first, second, radii, ZOVDynEdgeCrossingOn, ZOVListPtrZOVCell());
    op->AppendRibbon(&ribbon);
    // The setting is applied after the ribbon was appended. The operator was given the ribbon's
    // address, so a change made to the ribbon here still reaches the run.
    c.set(*op, ribbon, body);
    op->Run();
    ZOVBody* result = op->GetResult();
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(result));
    // The expected volume depends on the shape alone and not on the setting, which is how a
    // setting that is listed is shown to have left the round as it was.
    EXPECT_NEAR(c.groove ? grooveFill : cubeRound, Volume(result), 1e-3);
    ExpectListed(*op, c.listed);
  }
}

TEST(FaceFilletOperators, TritangentSettingsNotHonouredAreListedAndTheRoundStays) {
  struct Case {
    const char* name;
    std::function<void(ZOVDynAdvancedFillet&)> set;
    bool twoFirstFaces;
    const char* listed;
    // Cases that leave this out expect the whole rib rounded. The plane at z 5 with its normal
    // along +z keeps the round from z 5 to 20, hence 15, and since that limit is honoured nothing
    // is listed for it.
    double rounded = 20.0;  // length of the rib rounded
  };
  const Case cases[] = {
      {"three faces", [](ZOVDynAdvancedFillet&) {}, false, ""},
      {"a continuity level", [](ZOVDynAdvancedFillet& o) { o.SetContinuityLevel(1, 0.0); }, false, "ContinuityLevel"},
      {"a plane limit: rounded above it",
       [](ZOVDynAdvancedFillet& o) { o.AddPointLimit(ZOVMathPoint(0, 0, 5), ZOVMathDirection(0, 0, 1)); }, false, "",
       15.0},
      {"two faces in the first set", [](ZOVDynAdvancedFillet&) {}, true, "Faces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    // A 30 x 5 base with a rib 6 wide and 10 high on it, 20 long along z.
    ZOVBody* body =
        Prism(f, Faces(f, {Polygon(f, {{0, 0}, {30, 0}, {30, 5}, {18, 5}, {18, 15}, {12, 15}, {12, 5}, {0, 5}})}), 0.0,
              20.0);
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVDynAdvancedFillet> op(ZOVCreateDynAdvancedFillet(f, &td, body));
    ASSERT_NE(nullptr, op);
    ZOVListPtrZOVCell first = One(FaceNear(body, 12, 10, 10));
    // The added face is the top of the base to the left of the rib. The test expects it to be
    // listed and the rib to be rounded over its full length all the same.
    if (c.twoFirstFaces) first.Append(FaceNear(body, 5, 5, 10));
    // The order matters: the two sides of the rib first, then its top, the face the round
    // replaces.
    ZOVDynRemoveFaceFilletRibbon ribbon(first, One(FaceNear(body, 18, 10, 10)), One(FaceNear(body, 15, 15, 10)));
    op->Append(&ribbon);
    c.set(*op);
    op->Run();
    ZOVBody* result = op->GetResult();
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(result));
    // The round has radius 3, half the rib's width, so per unit length the top 6 x 3 of the
    // section gives way to a half disc: 18 - 9 * pi / 2 = 3.8628 is lost. From 4200 that leaves
    // 4122.7433 when rounded over 20 and 4142.0575 over 15.
    EXPECT_NEAR(4200 - c.rounded * (18 - 9 * kPi / 2), Volume(result), 1e-3);
    ExpectListed(*op, c.listed);
  }
}
