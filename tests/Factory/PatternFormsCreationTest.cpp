// The circular pattern's parameter form of the factory: the definition read from knowledge
// parameters (counts as integers, steps and angle as stored values, 0 without a parameter).
#include <gtest/gtest.h>

#include "ZOVICircPatt.h"
#include "ZOVIVogFunction.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

struct CircDefinition {
  int nbr, nba;
  double stepr, stepa;
  int nr, na;
  double angle;
  bool axial, rotation, crown;
};

CircDefinition Read(const ZOVISpecObject_var& iPattern) {
  ZOVICircPatt_var circ(iPattern.get());
  if (!circ) return {};
  return {circ->GetRadialNumber(),   circ->GetAngularNumber(),   circ->GetRadialStep(),
          circ->GetAngularStep(),    circ->GetRadialPosition(),  circ->GetAngularPosition(),
          circ->GetAngleXY(),        circ->GetAxialSens(),       circ->GetInstanceRotation(),
          circ->GetCompleteCrown()};
}

void ExpectDefinition(const CircDefinition& iExpected, const CircDefinition& iRead) {
  EXPECT_EQ(iExpected.nbr, iRead.nbr);
  EXPECT_EQ(iExpected.nba, iRead.nba);
  EXPECT_DOUBLE_EQ(iExpected.stepr, iRead.stepr);
  EXPECT_DOUBLE_EQ(iExpected.stepa, iRead.stepa);
  EXPECT_EQ(iExpected.nr, iRead.nr);
  EXPECT_EQ(iExpected.na, iRead.na);
  EXPECT_DOUBLE_EQ(iExpected.angle, iRead.angle);
  EXPECT_EQ(iExpected.axial, iRead.axial);
  EXPECT_EQ(iExpected.rotation, iRead.rotation);
  EXPECT_EQ(iExpected.crown, iRead.crown);
}

TEST(CircPatternForms, TheParameterFormReadsItsParametersAsTheValueFormTakesThem) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 60, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVIVogParmFactory* parms = ZOVVogGlobalFunctions::GetVolatileFactory();
  auto so = [](const ZOVIVogParm_var& p) { return ZOVISpecObject_var(p.get()); };
  ZOVISpecObject_var none;

  ZOVISpecObject_var byParms = part.PartFactory()->CreateCircPatt(
      pocket, xy, none, so(parms->CreateInteger("nbr", 2)), so(parms->CreateInteger("nba", 5)),
      so(parms->CreateLength("stepr", 0.1)), so(parms->CreateAngle("stepa", 36.0)), so(parms->CreateInteger("nr", 1)),
      so(parms->CreateInteger("na", 3)), so(parms->CreateAngle("angle", 12.5)), so(parms->CreateReal("unused", 7.0)));
  ASSERT_TRUE(byParms != NULL_var);
  ExpectDefinition({2, 5, 0.1, 36.0, 1, 3, 12.5, true, true, false}, Read(byParms));  // 0.1 exactly

  // Without parameters: an empty definition, senses set and the crown cleared.
  ZOVISpecObject_var empty = part.PartFactory()->CreateCircPatt(pocket, xy, none, none, none, none, none, none, none,
                                                               none, none);
  ASSERT_TRUE(empty != NULL_var);
  ExpectDefinition({0, 0, 0.0, 0.0, 0, 0, 0.0, true, true, false}, Read(empty));
}

}  // namespace
