// Exploding rectangular and circular patterns into ordinary sketches and prisms: what is copied,
// where the copies stand, what the part's solid becomes, and the patterns that cannot explode.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <algorithm>
#include <cmath>

#include "ZOVI2DProperties.h"
#include "ZOVIDescendants.h"
#include "ZOVIHole.h"
#include "ZOVINewHole.h"
#include "ZOVIRevol.h"
#include "ZOVMfProcReport.h"
#include "ZOVSketcherNames.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVISketch.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtErrors.h"
#include "ZOVDictionary.h"
#include "ZOVIPrtExplodeServices.h"
#include "ZOVPrtExplodeServices.h"

namespace {

struct ExplodePart : padfix::PadPart {
  ZOVISketch_var ground = RectangleSketch(-50, -50, 50, 50);
  // The plane element of the ground sketch, the plane XY: its first axis is X, its normal Z.
  ZOVISpecObject_var PlaneXY() {
    ZOVISpecObject_var element;
    return SUCCEEDED(ground->GetPlaneElement(element)) ? element : ZOVISpecObject_var();
  }
  ZOVISpecObject_var Rect(const ZOVISpecObject_var& iItem, int n1, int n2, double s1, double s2) {
    ZOVISpecObject_var xy = PlaneXY();
    return PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, n1, n2, s1, s2, 1, 1, 0);
  }
  ZOVISpecObject_var Crown(const ZOVISpecObject_var& iItem, int iCount, double iStep) {
    return PartFactory()->CreateCircPatt(iItem, PlaneXY(), ZOVISpecObject_var(), true, 1, iCount, 0, iStep, 1, 1, 0,
                                         true, false);
  }
  ZOVISpecObject_var Current() {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(Container()));
    return ZOVIPrtPart_var(container->GetPart().get())->GetCurrentFeature();
  }
};

// The site of a rectangular pattern of n1 x n2 with the positions given switched off.
void SwitchOff(const ZOVISpecObject_var& iPattern, int n1, int n2, const std::vector<std::pair<int, int>>& iOff) {
  ZOVIPrtSite_var site(ZOVIRectPatt_var(iPattern.get())->GetSite().get());
  ASSERT_TRUE(site);
  site->Load();
  site->Init(n1, n2);
  site->Resize();
  for (const auto& p : iOff) site->SetValue(p.first, p.second, 0);
  site->ReleaseCache(1);
}

// A pattern built, its solid measured, then exploded after itself.
struct Explosion {
  double volume = 0.0;
  int faces = 0;
  ZOVISpecObject_var insertion;
  ZOVListValZOVISpecObject_var copies;
};
void Explode(const ZOVISpecObject_var& iPattern, Explosion& oExplosion) {
  ASSERT_EQ(0, iPattern->Update(NULL_var));
  oExplosion.volume = padfix::Volume(padfix::BodyOut(iPattern));
  oExplosion.faces = padfix::Faces(padfix::BodyOut(iPattern));
  oExplosion.insertion = iPattern;
  ASSERT_EQ(S_OK, ZOVPrtExplodeServices::ExplodePattern(iPattern, oExplosion.insertion, oExplosion.copies));
}
// The pattern removed, the last copy's solid is the pattern's.
void ExpectTheSolidKept(ZOVISpecObject_var& ioPattern, const ZOVISpecObject_var& iLast, const Explosion& iExplosion) {
  ASSERT_EQ(S_OK, ZOVPrtExplodeServices::RemoveFeature(ioPattern, 0));
  EXPECT_FALSE(ioPattern);
  ASSERT_EQ(0, iLast->Update(NULL_var));
  ZOVBody* result = padfix::BodyOut(iLast);
  EXPECT_TRUE(padfix::IsValidSolid(result));
  EXPECT_NEAR(iExplosion.volume, padfix::Volume(result), 1e-6 * iExplosion.volume);
  EXPECT_EQ(iExplosion.faces, padfix::Faces(result));
}

// The copies' prisms, in order.
std::vector<ZOVISpecObject_var> Prisms(const ZOVListValZOVISpecObject_var& iCopies) {
  std::vector<ZOVISpecObject_var> out;
  for (int k = 1; k <= iCopies.Size(); ++k)
    if (ZOVIPrism_var(iCopies[k].get())) out.push_back(iCopies[k]);
  return out;
}

// The centre of the feature's own shape (the solid its operator made) in x and y.
std::pair<double, double> Centre(const ZOVISpecObject_var& iFeature) {
  ZOVIPrism_var prism(iFeature.get());
  ZOVISketch_var sketch(prism->GetSketch().get());
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  sketch->GetAbsoluteAxis(o, h, v);
  return {o.GetX(), o.GetY()};
}

}  // namespace

// Each row: a 100 x 100 x 10 block and a 10 x 10 boss (or a d 6 pocket) patterned, exploded; the
// copies must stand where the instances were and the part's solid must not change.
TEST(PatternExplode, KeptInstancesBecomeCopiesAndThePartKeepsItsSolid) {
  struct Case {
    const char* name;
    bool pocket, circular;
    int n1, n2;
    std::vector<std::pair<int, int>> off;  // positions deactivated in the site
    int copies;
    std::vector<std::pair<double, double>> origins;  // the copied sketches' origins
  } cases[] = {
      {"row of three bosses", false, false, 3, 1, {}, 2, {{20, 0}, {40, 0}}},
      {"two by two, one off", false, false, 2, 2, {{1, 0}}, 2, {{0, 20}, {20, 20}}},
      {"row of three pockets", true, false, 3, 1, {}, 2, {{20, 0}, {40, 0}}},
      {"crown of four bosses", false, true, 4, 1, {}, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExplodePart part;
    ZOVISpecObject_var block = part.Pad(part.ground, 10);
    ZOVISpecObject_var item = c.pocket ? part.Pocket(part.RectangleSketch(10, 10, 16, 16, 10), 4)
                                       : part.Pad(part.RectangleSketch(10, 10, 20, 20, 10), 5);
    ZOVISpecObject_var pattern = c.circular ? part.Crown(item, c.n1, 90) : part.Rect(item, c.n1, c.n2, 20, 20);
    ASSERT_TRUE(pattern);
    if (!c.off.empty()) SwitchOff(pattern, c.n1, c.n2, c.off);
    Explosion e;
    Explode(pattern, e);
    const ZOVListValZOVISpecObject_var& copies = e.copies;
    ASSERT_EQ(2 * c.copies, copies.Size());
    std::vector<ZOVISpecObject_var> prisms = Prisms(copies);
    ASSERT_EQ(c.copies, (int)prisms.size());
    for (int k = 1; k <= copies.Size(); k += 2) EXPECT_TRUE(ZOVISketch_var(copies[k].get()));
    for (const ZOVISpecObject_var& p : prisms) {
      EXPECT_EQ(c.pocket, ZOVIPocket_var(p.get()) != NULL_var);
      EXPECT_NEAR(c.pocket ? 4.0 : 5.0, ZOVIPrism_var(p.get())->GetEndLength(), 1e-12);
    }
    for (size_t k = 0; k < c.origins.size(); ++k) {
      EXPECT_NEAR(c.origins[k].first, Centre(prisms[k]).first, 1e-9);
      EXPECT_NEAR(c.origins[k].second, Centre(prisms[k]).second, 1e-9);
    }
    EXPECT_TRUE(e.insertion->IsEqual(prisms.back().get()));
    EXPECT_TRUE(part.Current()->IsEqual(prisms.back().get()));
    ExpectTheSolidKept(pattern, prisms.back(), e);
  }
}

TEST(PatternExplode, APatternOfOnePositionIsRefusedWithNothingMade) {
  ExplodePart part;
  part.Pad(part.ground, 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(10, 10, 20, 20, 10), 5);
  ZOVISpecObject_var pattern = part.Rect(boss, 1, 1, 20, 20);
  ASSERT_TRUE(pattern);
  ZOVIDescendants_var body(boss->GetFather().get());
  ASSERT_TRUE(body);
  ZOVListValZOVISpecObject_var before, after;
  body->GetDirectChildren(nullptr, before);
  ZOVISpecObject_var insertion = pattern;
  ZOVListValZOVISpecObject_var copies;
  std::string key;
  long id = 0;
  ZOVTry { ZOVPrtExplodeServices::ExplodePattern(pattern, insertion, copies); }
  ZOVCatch(ZOVError, err) {
    key = err->GetNLSMessageId();
    id = err->GetId();
    err->Flush();
  }
  ZOVEndTry;
  EXPECT_EQ("PrtPattInp22", key);
  EXPECT_EQ(0x20022, id);
  EXPECT_EQ(0, copies.Size());
  body->GetDirectChildren(nullptr, after);
  EXPECT_EQ(before.Size(), after.Size());
  EXPECT_TRUE(insertion->IsEqual(pattern.get()));
}

TEST(PatternExplode, WhatIsNoPatternOfAPrismIsRefused) {
  ExplodePart part;
  ZOVISpecObject_var block = part.Pad(part.ground, 10);
  ZOVISpecObject_var empty = part.Rect(ZOVISpecObject_var(), 3, 1, 20, 20);
  ZOVISpecObject_var insertion;
  ZOVListValZOVISpecObject_var copies;
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::ExplodePattern(ZOVISpecObject_var(), insertion, copies));
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::ExplodePattern(block, insertion, copies));
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::ExplodePattern(empty, insertion, copies));
  EXPECT_EQ(0, copies.Size());
  EXPECT_FALSE(insertion);

  int flag = 0;
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::HasInvalidItems(block, flag));
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(10, 10, 20, 20, 10), 5);
  ZOVISpecObject_var pattern = part.Rect(boss, 3, 1, 20, 20);
  EXPECT_EQ(S_OK, ZOVPrtExplodeServices::HasInvalidItems(pattern, flag));
  EXPECT_EQ(0, flag);
  ZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::RemoveFeature(none, 0));
}

// A boss extruded along a direction element does not explode into turned copies: its copies would
// be extruded the wrong way. Moved only, it explodes.
TEST(PatternExplode, ACrownOfABossAlongAGivenDirectionIsRefused) {
  ExplodePart part;
  ZOVISpecObject_var block = part.Pad(part.ground, 10);
  ASSERT_EQ(0, block->Update(NULL_var));
  // The block's vertical edge at a corner gives the boss its direction.
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(-50, -50, 5), 1);
  ASSERT_TRUE(edge);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(10, 10, 20, 20, 10), 5);
  ASSERT_EQ(S_OK, ZOVIPrism_var(boss.get())->SetDirectionElement(edge));
  ZOVISpecObject_var crown = part.Crown(boss, 4, 90);
  ZOVISpecObject_var insertion = crown;
  ZOVListValZOVISpecObject_var copies;
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::ExplodePattern(crown, insertion, copies));
  EXPECT_EQ(0, copies.Size());
  ZOVISpecObject_var row = part.Rect(boss, 3, 1, 25, 20);
  insertion = row;
  EXPECT_EQ(S_OK, ZOVPrtExplodeServices::ExplodePattern(row, insertion, copies));
  EXPECT_EQ(4, copies.Size());
}

// The host creates the services by name and explodes through them: a row of three bosses gives
// two copies after the pattern, the pattern goes and the solid stays; an empty feature is refused.
TEST(PatternExplode, TheServicesCreatedByNameExplodeAPattern) {
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVPrtExplodeServicesImpl");
  ASSERT_NE(nullptr, made);
  ZOVIPrtExplodeServices_var services(made);
  made->Release();
  ASSERT_TRUE(services != NULL_var);
  ExplodePart part;
  part.Pad(part.ground, 10);
  ZOVISpecObject_var item = part.Pad(part.RectangleSketch(10, 10, 20, 20, 10), 5);
  ZOVISpecObject_var pattern = part.Rect(item, 3, 1, 20, 20);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double volume = padfix::Volume(padfix::BodyOut(pattern));
  ZOVBaseUnknown_var feature(pattern.get()), none;
  int flag = 0;
  ZOVISpecObject_var insertion = pattern;
  ASSERT_EQ(S_OK, services->ExplodePattern(feature, insertion));
  ASSERT_TRUE(ZOVIPrism_var(insertion.get()) != NULL_var);
  EXPECT_NEAR(40, Centre(insertion).first, 1e-9);
  feature = nullptr;
  ASSERT_EQ(S_OK, services->RemoveFeature(ZOVBaseUnknown_var(pattern.get()), 0));
  ASSERT_EQ(0, insertion->Update(NULL_var));
  EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(insertion)), 1e-6 * volume);

  ZOVISpecObject_var current, owner, empty;
  EXPECT_EQ(E_FAIL, services->GetInsertionContext(none, current, owner));
  EXPECT_EQ(E_FAIL, services->ExplodePattern(none, empty));
  EXPECT_EQ(E_FAIL, services->RemoveFeature(none, 1));
  EXPECT_EQ(E_FAIL, services->HasInvalidItems(none, flag));
}

namespace {

// The hole copies among the explosion's copies, in order.
std::vector<ZOVISpecObject_var> Holes(const ZOVListValZOVISpecObject_var& iCopies) {
  std::vector<ZOVISpecObject_var> out;
  for (int k = 1; k <= iCopies.Size(); ++k)
    if (ZOVIHole_var(iCopies[k].get())) out.push_back(iCopies[k]);
  return out;
}

}  // namespace

// A 3 x 2 grid of a hole, one copy off, explodes into four holes where the copies were; the part's
// solid stays as it was.
TEST(PatternExplode, AGridOfAHoleBecomesHolesAtTheCopiesPlaces) {
  ExplodePart part;
  ZOVISpecObject_var block = part.Pad(part.ground, 10);
  ASSERT_EQ(0, block->Update(NULL_var));
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(5, 5, 10), 2);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(5, 5, 10), top, NULL_var, 0);
  ASSERT_TRUE(hole);
  ZOVINewHole_var(hole.get())->SetDiameter(4);
  ZOVISpecObject_var pattern = part.Rect(hole, 3, 2, 12, 15);
  ASSERT_TRUE(pattern);
  SwitchOff(pattern, 3, 2, {{1, 1}});
  Explosion e;
  Explode(pattern, e);
  std::vector<ZOVISpecObject_var> holes = Holes(e.copies);
  ASSERT_EQ(4, (int)holes.size());
  EXPECT_EQ(4, e.copies.Size()) << "a hole's own sketch goes with it";
  const std::vector<std::pair<double, double>> places = {{17, 5}, {29, 5}, {5, 20}, {29, 20}};
  for (size_t k = 0; k < holes.size(); ++k) {
    ZOVMathPoint origin;
    ZOVMathVector direction;
    ASSERT_EQ(S_OK, ZOVIHole_var(holes[k].get())->GetOriginAndDirection(origin, direction));
    EXPECT_NEAR(places[k].first, origin.GetX(), 1e-9);
    EXPECT_NEAR(places[k].second, origin.GetY(), 1e-9);
    EXPECT_NEAR(10, origin.GetZ(), 1e-9);
    EXPECT_NEAR(-1, direction.GetZ(), 1e-9);
  }
  EXPECT_TRUE(e.insertion->IsEqual(holes.back().get()));
  ExpectTheSolidKept(pattern, holes.back(), e);
  // The copies no longer follow the item.
  ZOVINewHole_var(hole.get())->SetDiameter(6);
  for (const ZOVISpecObject_var& h : holes) {
    double diameter = 0;
    ZOVINewHole_var(h.get())->GetDiameter(diameter);
    EXPECT_NEAR(4, diameter, 1e-12);
  }
}

// A crown of four pegs turned by a shaft explodes into three shafts, each on a moved copy of the
// item's sketch; a shaft about an axis element refuses.
TEST(PatternExplode, ACrownOfAShaftBecomesShaftsOnMovedSketches) {
  ExplodePart part;
  ZOVISpecObject_var block = part.Pad(part.ground, 10);
  ZOVISketch_var s = part.Sketch(ZOVMathPoint(20, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
  ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
  ASSERT_EQ(S_OK, s->SetAxis(axis));
  padfix::Rectangle(s, 0, 10, 5, 20);
  ZOVISpecObject_var shaft = part.PartFactory()->CreateShaft(ZOVISpecObject_var(s.get()));
  ASSERT_TRUE(shaft);
  ZOVISpecObject_var crown = part.Crown(shaft, 4, 90);
  Explosion e;
  Explode(crown, e);
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(100000 + 4 * 250 * pi, e.volume, 1e-6 * e.volume);
  const ZOVListValZOVISpecObject_var& copies = e.copies;
  ASSERT_EQ(6, copies.Size());
  for (int k = 1; k <= copies.Size(); k += 2) {
    ASSERT_TRUE(ZOVISketch_var(copies[k].get()));
    EXPECT_TRUE(ZOVIRevol_var(copies[k + 1].get()));
    EXPECT_TRUE(ZOVIRevol_var(copies[k + 1].get())->GetSketch()->IsEqual(copies[k].get()));
  }
  ExpectTheSolidKept(crown, copies[6], e);
  // Each shaft's own peg stands at one of the copies' places.
  std::vector<std::pair<double, double>> centres;
  for (int k = 2; k <= copies.Size(); k += 2) {
    std::vector<double> box = padfix::Box(ZOVMfNaming::GetBody(copies[k].get(), MfShapeReport));
    centres.emplace_back(std::round((box[0] + box[1]) / 2), std::round((box[2] + box[3]) / 2));
  }
  std::sort(centres.begin(), centres.end());
  const std::vector<std::pair<double, double>> places = {{-20, 0}, {0, -20}, {0, 20}};
  EXPECT_EQ(places, centres);

  // About its sketch's own line it still explodes; about an edge of the block it does not.
  ZOVIRevol_var(shaft.get())->SetAxisElement(axis);
  ZOVISpecObject_var again = part.Crown(shaft, 2, 180);
  ZOVISpecObject_var insertion = again;
  ZOVListValZOVISpecObject_var two;
  EXPECT_EQ(S_OK, ZOVPrtExplodeServices::ExplodePattern(again, insertion, two));
  EXPECT_EQ(2, two.Size());
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(-50, -50, 5), 1);
  ASSERT_TRUE(edge);
  ZOVIRevol_var(shaft.get())->SetAxisElement(edge);
  ZOVISpecObject_var other = part.Crown(shaft, 3, 120);
  insertion = other;
  ZOVListValZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::ExplodePattern(other, insertion, none));
  EXPECT_EQ(0, none.Size());
}
