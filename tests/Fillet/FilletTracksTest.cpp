// Ribbon tracks of an edge fillet: the wires where the round meets its two supports, published as
// the fillet's "Track1" and "Track2" sub-features when asked for.
#include "FilletFixture.h"

#include <cmath>

#include "ZOVPrtTopologyServices.h"

#include "ZOVIDescendants.h"
#include "ZOVIFillet.h"
#include "ZOVIPrtFilletRibbonTrack.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShape.h"
#include "ZOVISpecAttribute.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSpecTypes.h"

using namespace filletfix;

namespace {

class FilletTracks : public FilletPart {
 protected:
  static void AskForTracks(const ZOVISpecObject_var& iFillet) {
    ZOVIPrtEdgeFillet_var ext(iFillet.get());
    ASSERT_EQ(S_OK, ext->SetTrackActivation(1));
    EXPECT_EQ(1, ext->GetTrackActivation());
    EXPECT_EQ(E_INVALIDARG, ext->SetTrackActivation(2));
  }
  static ZOVISpecObject_var Track(const ZOVISpecObject_var& iFillet, const char* iName) {
    ZOVISpecAttribute_var held = iFillet->GetAttribute(iName);
    if (!held || !held->HasValue()) return ZOVISpecObject_var();
    return ZOVISpecObject_var(held->GetObject(0).get());
  }
  static ZOVBody* TrackBody(const ZOVISpecObject_var& iTrack) { return ZOVMfNaming::GetBody(iTrack.get()); }
  // The fillet of the cube's edge x = 10, z = 10 (along y), built with tracks forced.
  ZOVISpecObject_var ForcedEdgeFillet(const std::vector<P>& iEdges, double iRadius) {
    ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = Fillet(Select(cube, iEdges), iRadius);
    ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
    return fillet;
  }
  std::string OneWarning(const ZOVISpecObject_var& iFillet) {
    std::vector<std::string> warnings = Warnings(iFillet);
    return warnings.size() == 1 ? warnings[0] : "(" + std::to_string(warnings.size()) + " warnings)";
  }
};

TEST_F(FilletTracks, NoneUnlessAskedFor) {
  ZOVISpecObject_var fillet = Fillet(Select(Box(0, 0, 10, 10, 10), {{10, 5, 10}}), 2.0);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_TRUE(Warnings(fillet).empty());
  EXPECT_TRUE(Track(fillet, "Track1") == NULL_var);
  EXPECT_TRUE(Track(fillet, "Track2") == NULL_var);
}

TEST_F(FilletTracks, ASolidsFilletWarnsAndStillRounds) {
  ZOVISpecObject_var fillet = Fillet(Select(Box(0, 0, 10, 10, 10), {{10, 5, 10}}), 2.0);
  AskForTracks(fillet);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(ZOVPrtOneLineMessage("PrtFilletInp64").str(), OneWarning(fillet));
  EXPECT_TRUE(Track(fillet, "Track1") == NULL_var);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

TEST_F(FilletTracks, ForcedTracksAreTheTwoLinesWhereTheRoundMeetsItsFaces) {
  ZOVPrtSwitchOverride forced("KipTracksForce", 1);
  ZOVISpecObject_var fillet = ForcedEdgeFillet({{10, 5, 10}}, 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_TRUE(Warnings(fillet).empty()) << OneWarning(fillet);
  ZOVISpecObject_var first = Track(fillet, "Track1"), second = Track(fillet, "Track2");
  ASSERT_TRUE(first != NULL_var);
  ASSERT_TRUE(second != NULL_var);
  for (const ZOVISpecObject_var& track : {first, second}) {
    EXPECT_TRUE(ZOVIPrtFilletRibbonTrack_var(track.get()) != NULL_var);
    EXPECT_EQ(ZOVSpecObject::NativeOf(fillet.get()), ZOVSpecObject::NativeOf(track->GetFather().get()));
  }
  // One wire of one straight edge each, on the top face (z = 10, x = 8) and on the side (x = 10, z = 8).
  auto check = [&](double iRadius) {
    std::vector<ZOVMathPoint> at;
    for (const ZOVISpecObject_var& track : {Track(fillet, "Track1"), Track(fillet, "Track2")}) {
      ZOVBody* body = TrackBody(track);
      ASSERT_TRUE(body != nullptr);
      // Stored, then updated: the track is up to date with its new body.
      EXPECT_EQ(1, track->IsUpToDate(ZOVBaseUnknown_var()));
      EXPECT_EQ(1, body->GetNbDomains());
      ASSERT_EQ(1, body->GetNbCells(1));
      EXPECT_NEAR(10.0, static_cast<ZOVEdge*>(body->GetCell(1, 1))->GetLength(), 1e-6);
      at.push_back(body->GetBoundingBox().GetCenter());
    }
    ASSERT_EQ(2u, at.size());
    if (at[0].GetZ() < at[1].GetZ()) std::swap(at[0], at[1]);
    EXPECT_NEAR(10 - iRadius, at[0].GetX(), 1e-6);
    EXPECT_NEAR(10, at[0].GetZ(), 1e-6);
    EXPECT_NEAR(10, at[1].GetX(), 1e-6);
    EXPECT_NEAR(10 - iRadius, at[1].GetZ(), 1e-6);
  };
  check(2.0);
  // A rebuild keeps the track features and gives them the new lines.
  Edit(fillet)->SetRadius(3.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(first.get(), Track(fillet, "Track1").get());
  EXPECT_EQ(second.get(), Track(fillet, "Track2").get());
  check(3.0);
}

// The first track runs along what replaced the face on the edge's second side, the second along the
// other face: each lies in its face's plane, 2 from the edge, whatever edge of the cube is rounded.
TEST_F(FilletTracks, TheFirstTrackRunsAlongTheFaceOnTheEdgesSecondSide) {
  ZOVPrtSwitchOverride forced("KipTracksForce", 1);
  const std::vector<P> edges = {{5, 0, 0}, {5, 10, 0}, {5, 0, 10}, {5, 10, 10}, {0, 5, 0}, {10, 5, 0},
                                {0, 5, 10}, {10, 5, 10}, {0, 0, 5}, {10, 0, 5}, {0, 10, 5}, {10, 10, 5}};
  for (const P& at : edges) {
    SCOPED_TRACE(std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {at});
    ZOVISpecObject_var fillet = s.Fillet(edge, 2.0);
    ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVISpecObject_var self = fillet, object = edge[1];
    ZOVListPtrZOVCell second = GetFaces(self, object, 2), first = GetFaces(self, object, 1);
    ASSERT_EQ(1, second.Size());
    ASSERT_EQ(1, first.Size());
    ZOVBody* input = padfix::BodyOut(cube);
    const ZOVMathPoint one = TrackBody(Track(fillet, "Track1"))->GetBoundingBox().GetCenter();
    const ZOVMathPoint two = TrackBody(Track(fillet, "Track2"))->GetBoundingBox().GetCenter();
    EXPECT_TRUE(second[1]->IsSameCell(padfix::NearestFace(input, one)));
    EXPECT_TRUE(first[1]->IsSameCell(padfix::NearestFace(input, two)));
  }
}

TEST_F(FilletTracks, TracksNoLongerWantedGo) {
  ZOVISpecObject_var fillet;
  {
    ZOVPrtSwitchOverride forced("KipTracksForce", 1);
    fillet = ForcedEdgeFillet({{10, 5, 10}}, 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ASSERT_TRUE(Track(fillet, "Track1") != NULL_var);
  }
  Edit(fillet)->SetRadius(3.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_TRUE(Track(fillet, "Track1") == NULL_var);
  EXPECT_TRUE(Track(fillet, "Track2") == NULL_var);
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(fillet.get())->GetDirectChildren("ZOVIPrtFilletRibbonTrack", children);
  EXPECT_EQ(0, children.Size());
  EXPECT_NEAR(1000 - 10 * A(3), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// A track that another feature took over is deleted through its life cycle when tracks are no longer
// wanted; the fillet's own track is removed from its children.
TEST_F(FilletTracks, TracksNoLongerWantedGoWhereverTheyAre) {
  ZOVISpecObject_var fillet, cube;
  {
    ZOVPrtSwitchOverride forced("KipTracksForce", 1);
    cube = Box(0, 0, 10, 10, 10);
    fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
    ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  }
  ZOVISpecObject_var moved = Track(fillet, "Track1");
  ASSERT_TRUE(moved != NULL_var);
  ASSERT_TRUE(Track(fillet, "Track2") != NULL_var);
  ZOVIDescendants_var(fillet.get())->RemoveChild(moved.get());
  ZOVIDescendants_var(cube.get())->AddChild(moved.get());
  ASSERT_EQ(ZOVSpecObject::NativeOf(cube.get()), ZOVSpecObject::NativeOf(moved->GetFather().get()));
  Edit(fillet)->SetRadius(3.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_TRUE(Track(fillet, "Track1") == NULL_var);
  EXPECT_TRUE(Track(fillet, "Track2") == NULL_var);
  for (const ZOVISpecObject_var& owner : {fillet, cube}) {
    ZOVListValZOVISpecObject_var children;
    ZOVIDescendants_var(owner.get())->GetDirectChildren("ZOVIPrtFilletRibbonTrack", children);
    EXPECT_EQ(0, children.Size());
  }
  EXPECT_NEAR(1000 - 10 * A(3), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// Rounds over several edges: each track is one connected wire of the chain's length on its side, a
// closed loop of edges giving closed tracks (left as found) and an open chain tracks ordered end to end.
TEST_F(FilletTracks, ChainedEdgesGiveOneConnectedTrackPerSide) {
  ZOVPrtSwitchOverride forced("KipTracksForce", 1);
  struct Case {
    const char* name;
    std::vector<P> edges;
    int edgesPerTrack;
    bool closed;
  };
  const Case cases[] = {
      {"the four top edges", {{10, 5, 10}, {5, 10, 10}, {0, 5, 10}, {5, 0, 10}}, 4, true},
      {"two top edges at a corner", {{10, 5, 10}, {5, 10, 10}}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, c.edges), 1.0);
    ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_TRUE(s.Warnings(fillet).empty());
    for (const char* name : {"Track1", "Track2"}) {
      SCOPED_TRACE(name);
      ZOVBody* body = TrackBody(Track(fillet, name));
      ASSERT_TRUE(body != nullptr);
      EXPECT_EQ(1, body->GetNbDomains());
      EXPECT_LE(c.edgesPerTrack, body->GetNbCells(1));
      ZOVListPtrZOVCell vertices;
      body->GetAllCells(vertices, 0);
      // A closed wire has as many vertices as edges, an open one one more.
      EXPECT_EQ(body->GetNbCells(1) + (c.closed ? 0 : 1), vertices.Size());
    }
  }
}

// Tracks refused on a later build stay, their results emptied.
TEST_F(FilletTracks, TracksRefusedLaterKeepTheirFeaturesWithoutResult) {
  ZOVPrtSwitchOverride forced("KipTracksForce", 1);
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 1.0);
  ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISpecObject_var first = Track(fillet, "Track1"), second = Track(fillet, "Track2");
  ASSERT_TRUE(first != NULL_var && second != NULL_var);
  ASSERT_TRUE(TrackBody(first) != nullptr);
  Edit(fillet)->AddObjectsToFillet(Select(cube, {{0, 5, 0}}));
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(ZOVPrtOneLineMessage("PrtFilletInp63").str(), OneWarning(fillet));
  EXPECT_EQ(first.get(), Track(fillet, "Track1").get());
  EXPECT_EQ(second.get(), Track(fillet, "Track2").get());
  EXPECT_TRUE(TrackBody(first) == nullptr);
  EXPECT_TRUE(TrackBody(second) == nullptr);
  EXPECT_NEAR(1000 - 20 * A(1), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// Inputs that give no tracks: one warning each, no track, the round made all the same.
TEST_F(FilletTracks, RefusedInputsWarnOnce) {
  ZOVPrtSwitchOverride forced("KipTracksForce", 1);
  struct Case {
    const char* name;
    std::vector<P> objects;
    int dimension;
    bool trimSupport;
    const char* warning;
  };
  const Case cases[] = {
      {"trim-support mode unset", {{10, 5, 10}}, 1, true, "PrtFilletInp68"},
      {"a face to fillet", {{5, 5, 10}}, 2, false, "PrtFilletInp61"},
      {"three edges at one corner", {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}, 1, false, "PrtFilletInp67"},
      // One line on the first side, three apart on the other.
      {"two edges apart", {{10, 5, 10}, {0, 5, 0}}, 1, false, "PrtFilletInp63"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilletScene own;  // one part each
    ZOVISpecObject_var cube = own.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = own.Fillet(Select(cube, c.objects, c.dimension), 1.0);
    if (!c.trimSupport) ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    std::vector<std::string> warnings = own.Warnings(fillet);
    ASSERT_EQ(1u, warnings.size());
    EXPECT_EQ(ZOVPrtOneLineMessage(c.warning).str(), warnings[0]);
    EXPECT_TRUE(Track(fillet, "Track1") == NULL_var);
    EXPECT_TRUE(Track(fillet, "Track2") == NULL_var);
    EXPECT_LT(padfix::Volume(padfix::BodyOut(fillet)), 1000 - 1e-3);
  }
}

// A build for a caller still settles the tracks: stale ones go when they are no longer wanted, and
// tracks asked for where none can be made give their warning. The stored result is left alone.
TEST_F(FilletTracks, ABuildForACallerSettlesTheTracksToo) {
  struct Case {
    const char* name;
    bool builtWithTracks;  // a first build for itself with tracks forced
    bool askAfter;         // tracks asked for before the caller's build
    const char* warning;   // warning of the caller's build, "" for none
  };
  const Case cases[] = {
      {"tracks no longer wanted are removed", true, false, ""},
      {"tracks asked for on a solid's round: its warning", false, true, "PrtFilletInp64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilletScene own;
    ZOVISpecObject_var fillet = own.Fillet(own.Select(own.Box(0, 0, 10, 10, 10), {{10, 5, 10}}), 2.0);
    ZOVIFillet_var(fillet.get())->SetTrimSupportMode(0);
    {
      ZOVPrtSwitchOverride forced("KipTracksForce", c.builtWithTracks ? 1 : 0);
      ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    }
    ASSERT_EQ(c.builtWithTracks, Track(fillet, "Track1") != NULL_var);
    ASSERT_TRUE(own.Warnings(fillet).empty());
    if (c.askAfter) ASSERT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->SetTrackActivation(1));
    ZOVBody* stored = padfix::BodyOut(fillet);
    ZOVIPrtManageFeatBuild_var manage(fillet.get());
    manage->StartBuild();
    manage->SetDeferredResult(1);
    ASSERT_EQ(0, manage->IsTrimSupportApplicable());
    ZOVIShape_var(fillet.get())->Build();
    ZOVBody* handed = manage->GetResult(0);
    ASSERT_TRUE(handed != nullptr);
    EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(handed), 1e-4);
    EXPECT_EQ(stored, padfix::BodyOut(fillet));
    manage->EndManagedBuild();
    manage->SetDeferredResult(0);
    EXPECT_TRUE(Track(fillet, "Track1") == NULL_var);
    EXPECT_TRUE(Track(fillet, "Track2") == NULL_var);
    ZOVListValZOVISpecObject_var children;
    ZOVIDescendants_var(fillet.get())->GetDirectChildren("ZOVIPrtFilletRibbonTrack", children);
    EXPECT_EQ(0, children.Size());
    std::vector<std::string> warnings = own.Warnings(fillet);
    if (*c.warning) {
      ASSERT_EQ(1u, warnings.size());
      EXPECT_EQ(ZOVPrtOneLineMessage(c.warning).str(), warnings[0]);
    } else {
      EXPECT_TRUE(warnings.empty());
    }
  }
}

}  // namespace
