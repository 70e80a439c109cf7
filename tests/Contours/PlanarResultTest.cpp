// The planar result of a wireframe element: the planarity test that gates the interface, the result
// laid down on its plane, its contours, its checks per feature family, and the supports it gives the
// profiles that use it.
#include <cmath>
#include <functional>
#include <memory>

#include "ContoursFixture.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVIPrtPrismMonoDimPlanarResult.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtRevolMonoDimPlanarResult.h"
#include "ZOVIPrtStiffenerMonoDimPlanarResult.h"
#include "ZOVIPrtSweepMonoDimPlanarResult.h"
#include "ZOVPrtMonoDimPlanarResultPreCond.h"
#include "ZOVRoxJournal.h"
#include "ZOVRoxJournalItem.h"

namespace contours {
namespace {

const double kPi = 3.14159265358979323846;
const IID& PlanarId() { return ZOVIPrtMonoDimPlanarResult::ClassId(); }

// Adds up the lengths of the body's cells of dimension 1. The cast is not checked, so the sum
// relies on such cells being ZOVEdge objects, as in the wire bodies built here.
double Length(const ZOVBody* iBody) {
  ZOVListPtrZOVCell edges;
  iBody->GetAllCells(edges, 1);
  double l = 0;
  for (ZOVCell* c : edges) l += dynamic_cast<ZOVEdge*>(c)->GetLength();
  return l;
}

class PlanarResultTest : public ContoursFixture {
 protected:
  // The host answers null when the element fails the planarity test, so a test compares the result
  // with NULL_var first unless its element is known to pass.
  ZOVIPrtMonoDimPlanarResult_var Planar(const ZOVISpecObject_var& iElement) {
    return ZOVIPrtMonoDimPlanarResult_var(iElement.get());
  }
  // An open chain (0, 0) - (20, 0) - (20, 10) in the plane z = iZ.
  ZOVISpecObject_var OpenChain(double iZ = 5) {
    // Three points make one open wire of two edges, 20 and 10 long. The corner matters: the
    // vertices are not collinear, so they fix a plane.
    return Wireframe(WireBody({{{0, 0, iZ}, {20, 0, iZ}, {20, 10, iZ}}}));
  }
};

// --- the planarity test

struct PlanarityCase {
  const char* name;
  // A function rather than a body, because GoogleTest evaluates the parameter list outside a
  // running test, while the body has to be built by the fixture of the test in progress.
  std::function<ZOVBody*(PlanarResultTest*)> body;
  int planar;
};

// The helpers are public so that the lambdas of the case table, which stand outside the class, can
// reach the fixture's body builders. Those lambdas receive a PlanarResultTest and cast it down,
// since PlanarityCase is declared before this class; the cast holds because the test passes its
// own this.
class PlanarityTest : public PlanarResultTest, public ::testing::WithParamInterface<PlanarityCase> {
 public:
  ZOVBody* Wire(const Points& iPoints) { return WireBody({iPoints}); }
  ZOVBody* Arc(double iStart, double iEnd) {
    // One of the directions is (1, 0, 1), at 45 degrees to the z axis, so the arc lies in a tilted
    // plane and the case does not depend on a constant z.
    return ArcBody(ZOVMathAxis(ZOVMathPoint(0, 0, 5), ZOVMathVector(1, 0, 1), ZOVMathVector(0, 1, 0)), 10, iStart, iEnd);
  }
};

TEST_P(PlanarityTest, AnswersWhetherTheResultLiesInOnePlane) {
  const PlanarityCase& c = GetParam();
  ZOVISpecObject_var element = Wireframe(c.body(this));
  // The two precondition functions must agree. The second is called here without an interface id,
  // which it accepts as well as a call with one.
  EXPECT_EQ(c.planar, ZOVPrtMonoDimPlanarResultPreCond(element.get(), PlanarId()));
  EXPECT_EQ(c.planar, ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(element.get()));
  // The host offers the interface only to the elements that pass.
  EXPECT_EQ(c.planar != 0, Planar(element) != NULL_var);
  // Asked again without a change, the answer stands.
  EXPECT_EQ(c.planar, ZOVPrtMonoDimPlanarResultPreCond(element.get(), PlanarId()));
}

// The last argument turns the case names into test names, so they must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanarityTest,
    ::testing::Values(
        // Two vertices: the plane's second direction comes from the arc's own point.
        PlanarityCase{"OpenArc", [](PlanarResultTest* t) { return static_cast<PlanarityTest*>(t)->Arc(0, kPi / 2); }, 1},
        // One vertex only: no first direction.
        PlanarityCase{"ClosedCircle", [](PlanarResultTest* t) { return static_cast<PlanarityTest*>(t)->Arc(0, 2 * kPi); }, 0},
        PlanarityCase{"CollinearVertices",
                      [](PlanarResultTest* t) { return static_cast<PlanarityTest*>(t)->Wire({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}); }, 0},
        PlanarityCase{"TiltedTriangle",
                      [](PlanarResultTest* t) { return static_cast<PlanarityTest*>(t)->Wire({{0, 0, 0}, {10, 0, 10}, {0, 10, 0}}); }, 1},
        PlanarityCase{"SkewChain",
                      [](PlanarResultTest* t) {
                        // The first three points fix the plane z = 0. The last is 10 above it and
                        // about 17.3 from the first vertex, an angle of roughly 35 degrees, so the
                        // chain is not flat.
                        return static_cast<PlanarityTest*>(t)->Wire({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 10}});
                      },
                      0},
        // Flatness is measured as an angle from the first vertex: 0.05 off at 100 passes, at 14 not.
        PlanarityCase{"SmallOffsetFarAway",
                      [](PlanarResultTest* t) {
                        // 0.05 / 100 gives 0.0005 rad, about 0.03 degrees, which is still accepted
                        // as flat.
                        return static_cast<PlanarityTest*>(t)->Wire({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {100, 0, 0.05}});
                      },
                      1},
        PlanarityCase{"SameOffsetNear",
                      [](PlanarResultTest* t) {
                        // The last point is about 14.14 from the first vertex, and 0.05 / 14.14
                        // gives 0.0035 rad, about 0.2 degrees. The accepted angle therefore lies
                        // between this value and that of the case above.
                        return static_cast<PlanarityTest*>(t)->Wire({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0.05}});
                      },
                      0},
        PlanarityCase{"NoBody", [](PlanarResultTest*) { return static_cast<ZOVBody*>(nullptr); }, 0}),
    [](const ::testing::TestParamInfo<PlanarityCase>& i) { return std::string(i.param.name); });

TEST_F(PlanarResultTest, PreconditionNeedsAOneDimensionalResultAndItsOwnInterface) {
  ZOVBody* planar = WireBody({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}});
  // The same flat body goes into an element of another type, so the refusal comes from the
  // element's type and not from its geometry.
  ZOVISpecObject_var solidElement = Wireframe(planar, "TstSolid3D");
  EXPECT_EQ(0, ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(solidElement.get()));
  EXPECT_TRUE(Planar(solidElement) == NULL_var);
  int id = 0;
  // The prism interface is reached although the planar one is refused. Its check then fails and
  // reports the code through id, which starts at 0 so that the write shows.
  EXPECT_EQ(0, ZOVIPrtPrismMonoDimPlanarResult_var(solidElement.get())->CheckContours(0, id));
  EXPECT_EQ(0x20001, id);

  ZOVISpecObject_var element = Wireframe(planar);
  // This element passes for its own interface, so the 0 is due to the interface id asked for. A
  // null element is answered with 0 as well.
  EXPECT_EQ(0, ZOVPrtMonoDimPlanarResultPreCond(element.get(), ZOVIPrtContour::ClassId()));
  EXPECT_EQ(0, ZOVPrtMonoDimPlanarResultPreCond(nullptr, PlanarId()));
  EXPECT_EQ(1, ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(element.get(), PlanarId()));
}

TEST_F(PlanarResultTest, ChangedElementIsTestedAgain) {
  ZOVISpecObject_var element = OpenChain();
  ASSERT_TRUE(Planar(element) != NULL_var);
  // Both directions of change are covered: going from flat to skew withdraws the interface, going
  // back to flat restores it. Neither answer may outlive the body it was found on.
  SetResult(element, WireBody({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 10}}}));
  EXPECT_TRUE(Planar(element) == NULL_var);
  SetResult(element, WireBody({{{0, 0, 3}, {10, 0, 3}, {10, 10, 3}}}));
  EXPECT_TRUE(Planar(element) != NULL_var);
}

// --- the result

TEST_F(PlanarResultTest, ResultIsTheWireLaidOnThePlane) {
  ZOVISpecObject_var element = OpenChain(5);
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(element);
  ASSERT_TRUE(planar != NULL_var);
  EXPECT_EQ(S_OK, planar->ComputeResult());
  ZOVBody_var body;
  EXPECT_EQ(S_OK, planar->GetResultBody(body, nullptr));
  ASSERT_TRUE(body != NULL_var);
  // The wire laid on the plane is a separate body; the element's own result is not handed out.
  EXPECT_FALSE(body == ZOVBody_var(Result(element)));
  ASSERT_EQ(1, body->GetNbDomains());
  EXPECT_NE(nullptr, dynamic_cast<ZOVWire*>(body->GetDomain(1)));
  EXPECT_EQ(2, body->GetNbCells(1));
  // The lengths of the chain's two edges, 20 + 10, survive being laid down.
  EXPECT_NEAR(30.0, Length(body), 1e-6);
  ZOVMathBox box = body->GetBoundingBox();
  EXPECT_NEAR(5.0, box.GetLow().GetZ(), 1e-6);
  EXPECT_NEAR(5.0, box.GetHigh().GetZ(), 1e-6);

  ZOVMathPlane plane;
  EXPECT_EQ(0, planar->GetMathPlane(plane));
  // No support gives the normal a side here, so its absolute value is compared. The point (3, 4,
  // 5) lies off the wire, which tests the plane itself and not just the edges.
  EXPECT_NEAR(1.0, std::fabs(plane.GetNormal().GetZ()), 1e-9);
  EXPECT_NEAR(0.0, plane.DistanceTo(ZOVMathPoint(3, 4, 5)), 1e-9);
  ZOVPlane_var surface;
  planar->GetPlane(surface);
  ASSERT_TRUE(surface != NULL_var);
  // Both normals have length 1, so a product of +1 or -1 means that they are parallel.
  EXPECT_NEAR(1.0, std::fabs(surface->GetNormal() * plane.GetNormal()), 1e-9);

  // The same result while the element does not change.
  ZOVBody_var again;
  planar->GetResultBody(again, nullptr);
  EXPECT_TRUE(again == body);
}

TEST_F(PlanarResultTest, ContoursOfTheResult) {
  ZOVISpecObject_var element =
      Wireframe(WireBody({{{0, 0, 5}, {20, 0, 5}, {20, 10, 5}}, {{40, 0, 5}, {50, 0, 5}, {50, 10, 5}, {40, 0, 5}}}));
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(element);
  ASSERT_TRUE(planar != NULL_var);
  ASSERT_EQ(2, planar->GetNbContours());
  // Both wires laid down, taken by one body.
  ZOVBody_var laid;
  ASSERT_EQ(S_OK, planar->GetResultBody(laid, nullptr));
  ASSERT_TRUE(laid != NULL_var);
  EXPECT_EQ(2, laid->GetNbDomains());
  // Two edges of the open chain plus three of the triangle.
  EXPECT_EQ(5, laid->GetNbCells(1));
  // Open and closed contours are counted instead of being expected at fixed indices, so their
  // order stays free while one of each kind must turn up.
  int open = 0, closed = 0;
  for (int i = 1; i <= 2; ++i) {
    ZOVIPrtContour_var contour;
    planar->GetContour(i, contour);
    ASSERT_TRUE(contour != NULL_var);
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    contour->GetEdges(edges, orientations);
    (contour->IsClosed() ? closed : open) += 1;
    EXPECT_EQ(contour->IsClosed() ? 3 : 2, edges.Size());
    // GetEdges hands over the edges with a reference that the caller has to give back.
    for (ZOVEdge* e : edges) e->Release();
    // A contour of a planar result has no profile: it decides no side and writes only the side.
    ZOVMathPoint point(1, 2, 3);
    ZOVMathDirection direction(0, 1, 0);
    // Starts at a value other than 0, so that the 0 expected below proves the call wrote it. The
    // point and the direction get distinct values for the opposite reason: they must come back
    // untouched.
    int side = 4;
    ZOVBaseUnknown_var axis(static_cast<ZOVBaseUnknown*>(_factory->CreateLine(ZOVMathPoint(), ZOVMathDirection(0, 1, 0))));
    EXPECT_EQ(0, contour->GetPointAndDirection(axis, point, direction, side));
    EXPECT_EQ(0, side);
    EXPECT_EQ(ZOVMathPoint(1, 2, 3), point);
    EXPECT_NEAR(1.0, direction.GetY(), 1e-12);
  }
  EXPECT_EQ(1, open);
  EXPECT_EQ(1, closed);
  ZOVIPrtContour_var kept;
  planar->GetContour(1, kept);
  // Valid indices are 1 and 2 here. For 0 and 3 the handle passed in must keep what it held, so it
  // starts as a copy of a real contour; starting from null would hide a reset.
  ZOVIPrtContour_var unchanged = kept;
  planar->GetContour(0, unchanged);
  EXPECT_TRUE(unchanged == kept);
  planar->GetContour(3, unchanged);
  EXPECT_TRUE(unchanged == kept);
}

TEST_F(PlanarResultTest, JournalRelatesTheResultToTheElementAndIsHandedOverOnce) {
  ZOVISpecObject_var element = OpenChain();
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(element);
  ASSERT_TRUE(planar != NULL_var);
  ZOVRoxJournalList journal;
  ZOVBody_var body;
  // No ComputeResult comes first: asking for the body makes the result, and the journal is filled
  // in the same call.
  planar->GetResultBody(body, &journal);
  ASSERT_TRUE(body != NULL_var);
  ZOVBody* source = Result(element);
  ZOVListPtrZOVCell edges;
  body->GetAllCells(edges, 1);
  for (ZOVCell* edge : edges) {
    ZOVListPtrZOVGeometry firsts;
    // Finds what the edge was made from. There must be one origin, and it must be a cell of the
    // element's own body.
    journal.FindFirsts(edge, firsts);
    ASSERT_EQ(1, firsts.Size());
    EXPECT_TRUE(source->ContainsCell(dynamic_cast<ZOVCell*>(firsts[1])));
  }
  int entries = journal.GetNbEntries();
  EXPECT_GT(entries, 0);
  // The same list is passed again; entries appended a second time would raise the count.
  planar->GetResultBody(body, &journal);
  EXPECT_EQ(entries, journal.GetNbEntries());
}

TEST_F(PlanarResultTest, ChangeReplacesTheResultAndFailureKeepsIt) {
  ZOVISpecObject_var element = OpenChain(5);
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(element);
  ASSERT_TRUE(planar != NULL_var);
  ZOVBody_var first;
  planar->GetResultBody(first, nullptr);
  ASSERT_TRUE(first != NULL_var);
  EXPECT_TRUE(_factory->Contains(first));

  // The wire moves from z = 5 to z = 10. The next request notices the change, replaces the stored
  // body and takes the former one out of the factory, so outdated bodies do not pile up there. The
  // plane follows to z = 10.
  SetResult(element, WireBody({{{0, 0, 10}, {20, 0, 10}, {20, 10, 10}}}));
  ZOVBody_var second;
  planar->GetResultBody(second, nullptr);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_FALSE(_factory->Contains(first));
  ZOVMathPlane plane;
  planar->GetMathPlane(plane);
  EXPECT_NEAR(0.0, plane.DistanceTo(ZOVMathPoint(0, 0, 10)), 1e-9);

  // A skew result makes nothing: no body handed out, the stored one kept in the factory.
  SetResult(element, WireBody({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 10}}}));
  ZOVBody_var third;
  planar->GetResultBody(third, nullptr);
  EXPECT_TRUE(third == NULL_var);
  EXPECT_TRUE(_factory->Contains(second));
  // Clearing removes the body that the failed run had left in place.
  EXPECT_EQ(S_OK, planar->ClearResult());
  EXPECT_FALSE(_factory->Contains(second));
}

// --- the checks

struct CheckCase {
  const char* name;
  std::vector<Points> chains;
  // base is the planar interface's own check with argument 0. prism1 also serves for the sweep,
  // which must answer as the prism does when both are given argument 1.
  int base, prism0, prism1, revol, stiffener;  // codes; 0 for a success
};

class CheckTest : public PlanarResultTest, public ::testing::WithParamInterface<CheckCase> {};

// 0 for a success that wrote no code, the code of a failure, -1 for a success with a code.
template <class C>
int Code(C&& iCheck) {
  // Starting at -7 makes a success count as 0 only if the check itself set id to 0; a success that
  // leaves id alone gives -1. A failure that writes no code gives -7, which matches no expected
  // value.
  int id = -7;
  int result = iCheck(id);
  return result ? (id == 0 ? 0 : -1) : id;
}

TEST_P(CheckTest, EachFamilyChecksTheContours) {
  const CheckCase& c = GetParam();
  ZOVISpecObject_var element = Wireframe(WireBody(c.chains));
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(element);
  ASSERT_TRUE(planar != NULL_var);
  EXPECT_EQ(c.base, Code([&](int& id) { return planar->CheckContours(0, id); }));
  ZOVIPrtPrismMonoDimPlanarResult_var prism(element.get());
  ZOVIPrtSweepMonoDimPlanarResult_var sweep(element.get());
  ZOVIPrtRevolMonoDimPlanarResult_var revol(element.get());
  ZOVIPrtStiffenerMonoDimPlanarResult_var stiffener(element.get());
  // An element that passes the planarity test offers the four family interfaces too, so the same
  // contours can be put to the different rules.
  ASSERT_TRUE(prism && sweep && revol && stiffener);
  // The argument matters for a single open contour: with 0 the prism accepts it, with 1 it refuses
  // with 0x20002. In the other cases both arguments give the same answer.
  EXPECT_EQ(c.prism0, Code([&](int& id) { return prism->CheckContours(0, id); }));
  EXPECT_EQ(c.prism1, Code([&](int& id) { return prism->CheckContours(1, id); }));
  EXPECT_EQ(c.prism1, Code([&](int& id) { return sweep->CheckContours(1, id); }));
  EXPECT_EQ(c.revol, Code([&](int& id) { return revol->CheckContours(1, id); }));
  EXPECT_EQ(c.stiffener, Code([&](int& id) { return stiffener->CheckContours(0, id); }));
}

// The three chains lie in z = 5, so they can be combined freely and still pass the planarity test.
const Points kOpen = {{0, 0, 5}, {20, 0, 5}, {20, 10, 5}};
// Repeating the first point at the end closes the wire. The squares start at x = 40 and x = 60,
// clear of the open chain and of one another.
const Points kSquare = {{40, 0, 5}, {50, 0, 5}, {50, 10, 5}, {40, 10, 5}, {40, 0, 5}};
const Points kSquare2 = {{60, 0, 5}, {70, 0, 5}, {70, 10, 5}, {60, 10, 5}, {60, 0, 5}};

// One contour is accepted by the plain check whether open or closed, while the stiffener takes the
// open one and refuses the closed one with 0x20003. An open contour beside a closed one is refused
// throughout, but the code depends on the family, for example 0x20007 for the revolution against
// 0x20004 for the prism.
INSTANTIATE_TEST_SUITE_P(Cases, CheckTest,
                         ::testing::Values(CheckCase{"OneOpen", {kOpen}, 0, 0, 0x20002, 0, 0},
                                           CheckCase{"OneClosed", {kSquare}, 0, 0, 0, 0, 0x20003},
                                           CheckCase{"OpenAmongTwo", {kOpen, kSquare}, 0x20001, 0x20004, 0x20004, 0x20007, 0x20004},
                                           CheckCase{"TwoClosed", {kSquare, kSquare2}, 0, 0, 0, 0, 0x20004}),
                         [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// --- the profiles that use the element

class PlanarSupportTest : public PlanarResultTest {
 protected:
  ZOVIPrtProfile_var ProfileOf(const ZOVISpecObject_var& iElement) {
    ZOVIPrtProfile_var profile(Instanciate("Profile").get());
    // Reported without ending the test, since a fatal GoogleTest assertion cannot stand in a
    // function that returns a value. The caller then gets the null handle.
    EXPECT_TRUE(profile != NULL_var);
    if (profile) profile->AddElement(iElement);
    return profile;
  }
  ZOVISpecObject_var PlaneElement(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal) {
    ZOVISpecObject_var e = Instanciate("TstPlane");
    ZOVISpecAttrAccess_var(e.get())->SetSpecObject(K("Geometry"), _factory->CreatePlane(iOrigin, iNormal), 0);
    return e;
  }
  static ZOVPlane_var PlaneOf(const ZOVISpecObject_var& iElement) {
    // The list belongs to the caller, so the unique_ptr frees it. Entries count from 1. A missing
    // list, an empty one or a first entry that is no ZOVPlane gives a null handle.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> g(iElement->GetImplementationValue("ZOVPlane"));
    return g && g->Size() ? ZOVPlane_var(dynamic_cast<ZOVPlane*>((*g)[1].get())) : ZOVPlane_var();
  }
};

TEST_F(PlanarSupportTest, ProfileWithoutSupportGetsThePlane) {
  ZOVISpecObject_var element = OpenChain(5);
  // The profile must hold the element before the result is computed, because that computation is
  // what gives the profile its support.
  ZOVIPrtProfile_var profile = ProfileOf(element);
  EXPECT_EQ(S_OK, Planar(element)->ComputeResult());
  ZOVISpecObject_var support;
  profile->GetSupport(support);
  ASSERT_TRUE(support != NULL_var);
  ZOVPlane_var plane = PlaneOf(support);
  ASSERT_TRUE(plane != NULL_var);
  EXPECT_NEAR(1.0, std::fabs(plane->GetNormal().GetZ()), 1e-9);
  EXPECT_NEAR(0.0, plane->GetMathPlane().DistanceTo(ZOVMathPoint(7, 8, 5)), 1e-9);
}

TEST_F(PlanarSupportTest, SupportOnThePlaneTurnsTheNormalAndStays) {
  // Both signs are tried, since one of them could agree with the plane's own orientation by
  // chance.
  for (double nz : {1.0, -1.0}) {
    ZOVISpecObject_var element = OpenChain(5);
    ZOVIPrtProfile_var profile = ProfileOf(element);
    ZOVISpecObject_var given = PlaneElement(ZOVMathPoint(0, 0, 5), ZOVMathVector(0, 0, nz));
    profile->SetSupport(given);
    ZOVMathPlane plane;
    // There is no ComputeResult here: asking for the plane is enough to take the supports into
    // account.
    Planar(element)->GetMathPlane(plane);
    EXPECT_NEAR(nz, plane.GetNormal().GetZ(), 1e-9);
    ZOVISpecObject_var support;
    profile->GetSupport(support);
    EXPECT_TRUE(support == given);
  }
}

TEST_F(PlanarSupportTest, SupportOnAnotherPlaneIsReplacedFacingTheSameWay) {
  for (double nz : {1.0, -1.0}) {
    ZOVISpecObject_var element = OpenChain(5);
    ZOVIPrtProfile_var profile = ProfileOf(element);
    // The support lies at z = 50 and the wire at z = 5. The replacement must take its position
    // from the wire and its facing from the support it replaces.
    ZOVISpecObject_var given = PlaneElement(ZOVMathPoint(0, 0, 50), ZOVMathVector(0, 0, nz));
    profile->SetSupport(given);
    EXPECT_EQ(S_OK, Planar(element)->ComputeResult());
    ZOVISpecObject_var support;
    profile->GetSupport(support);
    ASSERT_TRUE(support != NULL_var);
    EXPECT_FALSE(support == given);
    ZOVPlane_var plane = PlaneOf(support);
    ASSERT_TRUE(plane != NULL_var);
    EXPECT_NEAR(nz, plane->GetNormal().GetZ(), 1e-9);
    EXPECT_NEAR(0.0, plane->GetMathPlane().DistanceTo(ZOVMathPoint(0, 0, 5)), 1e-9);
  }
}

// A support replaced facing the other way turns the plane for the profiles after it too: a
// profile without support then gets a plane facing as the replaced one.
TEST_F(PlanarSupportTest, ProfilesAfterATurnedSupportFaceTheSameWay) {
  for (double nz : {1.0, -1.0}) {
    SCOPED_TRACE(nz);
    ZOVISpecObject_var element = OpenChain(5);
    ZOVIPrtProfile_var turned = ProfileOf(element);
    turned->SetSupport(PlaneElement(ZOVMathPoint(0, 0, 50), ZOVMathVector(0, 0, nz)));
    // Attached after the profile with the support, and given none itself. The order is part of the
    // case: the facing found for the first profile has to carry over to this one.
    ZOVIPrtProfile_var bare = ProfileOf(element);
    EXPECT_EQ(S_OK, Planar(element)->ComputeResult());
    for (const ZOVIPrtProfile_var& profile : {turned, bare}) {
      ZOVISpecObject_var support;
      profile->GetSupport(support);
      ASSERT_TRUE(support != NULL_var);
      ZOVPlane_var plane = PlaneOf(support);
      ASSERT_TRUE(plane != NULL_var);
      EXPECT_NEAR(nz, plane->GetNormal().GetZ(), 1e-9);
      EXPECT_NEAR(0.0, plane->GetMathPlane().DistanceTo(ZOVMathPoint(3, 4, 5)), 1e-9);
    }
  }
}

// --- display and sketch outputs

TEST_F(PlanarResultTest, ShowStateChangesOnlyWhenNeeded) {
  ZOVISpecObject_var element = OpenChain();
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(element);
  ZOVIGraphicProperties_var graphic(element.get());
  ZOVIMMNotifier_var notifier(element.get());
  ASSERT_TRUE(planar && graphic && notifier);
  ASSERT_EQ(1, graphic->GetShowState());
  // Only differences from this count are compared, so notifications sent while the element was set
  // up do not matter.
  int sent = notifier->GetNbNotifications();
  planar->ChangeShowState(0);
  EXPECT_EQ(0, graphic->GetShowState());
  EXPECT_EQ(sent + 1, notifier->GetNbNotifications());
  // The notification value runs opposite to the state: hiding sends 1, showing sends 0. Asking for
  // the state already held sends nothing.
  EXPECT_EQ(1, notifier->GetLastNotification());
  planar->ChangeShowState(0);
  EXPECT_EQ(sent + 1, notifier->GetNbNotifications());
  planar->ChangeShowState(1);
  EXPECT_EQ(1, graphic->GetShowState());
  EXPECT_EQ(sent + 2, notifier->GetNbNotifications());
  EXPECT_EQ(0, notifier->GetLastNotification());
}

TEST_F(PlanarResultTest, SketchOutputPassesWithoutGeometryAndTakesTheSketchPlane) {
  ZOVISketch_var sketch = NewSketch(ZOVMathPoint(0, 0, 7));
  // A single straight line cannot fix a plane by its two vertices, so the plane at z = 7 has to
  // come from the sketch.
  Line(sketch, 0, 0, 10, 0);
  ZOVISpecObject_var(sketch.get())->Update(NULL_var);
  ZOVISpecObject_var output = Instanciate("TstOutput");
  // The output gets no body, just this reference to the sketch, and must pass the precondition on
  // the strength of it.
  ZOVISpecAttrAccess_var(output.get())->SetSpecObject(K("Sketch"), sketch.get(), 0);
  EXPECT_EQ(1, ZOVPrtMonoDimPlanarResultPreCond(output.get(), PlanarId()));
  ZOVIPrtMonoDimPlanarResult_var planar = Planar(output);
  ASSERT_TRUE(planar != NULL_var);
  EXPECT_EQ(S_OK, planar->ComputeResult());
  ZOVMathPlane plane;
  EXPECT_EQ(0, planar->GetMathPlane(plane));
  // The point (3, 3, 7) is in the sketch's plane but off the drawn line.
  EXPECT_NEAR(0.0, plane.DistanceTo(ZOVMathPoint(3, 3, 7)), 1e-9);
  ZOVPlane_var surface;
  planar->GetPlane(surface);
  EXPECT_TRUE(surface != NULL_var);
}

}  // namespace
}  // namespace contours
