// The circular pattern's parameter form of the factory: the definition read from knowledge
// parameters (counts as integers, steps and angle as stored values, 0 without a parameter).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZOVICircPatt.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVISketch.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVKeySetPym.h"
#include "ZOVBRepDecode.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVSpecTypes.h"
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

// The part keeps a design intent for each kind of pattern; a pattern of a feature takes it, a
// pattern of a body or of another pattern starts from 0.
TEST(PatternForms, ANewPatternTakesThePartsDesignIntentUnlessItPatternsABodyOrAPattern) {
  pattfix::WithPlanes<padfix::PadPart> part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 60, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
  ZOVISpecObject_var holder = ZOVIPrtPart_var(container->GetPart().get())->GetAttributeHolder();
  ZOVISpecAttrAccess_var kept(holder.get());
  ZOVISpecObject_var body = pad->GetFather();
  ZOVIPrtFactory_var factory = part.PartFactory();
  ZOVListValZOVISpecObject_var noPositions;

  const struct {
    const char* kind;
    const char* defaults;
    ZOVISpecAttrKey* key;
    std::function<ZOVISpecObject_var(const ZOVISpecObject_var&)> make;
  } kinds[] = {
      {"rectangular", StrRectPatt, ZOVKeySetPym::GetKeyRectPatternDesignIntent(),
       [&](const ZOVISpecObject_var& item) { return factory->CreateRectPatt(item, xy, xy, true, true, 2, 1, 20.0, 20.0, 1, 1, 0.0); }},
      {"circular", StrCircPatt, ZOVKeySetPym::GetKeyCircPatternDesignIntent(),
       [&](const ZOVISpecObject_var& item) { return factory->CreateCircPatt(item, xy, NULL_var, true, 1, 2, 10.0, 90.0, 1, 1, 0.0, true, false); }},
      {"user", StrUserPatt, ZOVKeySetPym::GetKeyUserPatternDesignIntent(),
       [&](const ZOVISpecObject_var& item) { return factory->CreateUserPatt(item, 1, noPositions, NULL_var); }},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const std::string name = std::string(k.defaults) + "_" + StrDesignIntent;
    // The first creation finds no value and leaves the attribute on the part, empty.
    ZOVISpecObject_var first = k.make(pocket);
    ASSERT_TRUE(first != NULL_var);
    EXPECT_EQ(0, ZOVISpecAttrAccess_var(first.get())->GetInteger(k.key));
    ZOVISpecAttrKey* defaultKey = kept->GetAttrKey(name.c_str());
    ASSERT_TRUE(defaultKey && kept->HasAttribute(defaultKey));
    kept->SetInteger(defaultKey, 1);

    const struct {
      const char* what;
      ZOVISpecObject_var item;
      int intent;
    } items[] = {{"a feature", pocket, 1}, {"a body", body, 0}, {"a pattern", first, 0}};
    for (const auto& i : items) {
      SCOPED_TRACE(i.what);
      ZOVISpecObject_var pattern = k.make(i.item);
      ASSERT_TRUE(pattern != NULL_var);
      EXPECT_EQ(i.intent, ZOVISpecAttrAccess_var(pattern.get())->GetInteger(k.key));
    }
  }
}

// Every kind of pattern gets its internal shape feature, held but not aggregated, and a user
// pattern aggregates the positions that are B-rep references.
TEST(PatternForms, PatternsHoldTheirInternalShapeAndAUserPatternItsBRepPositions) {
  pattfix::WithPlanes<padfix::PadPart> part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 60, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVIPrtFactory_var factory = part.PartFactory();
  ZOVListValZOVISpecObject_var positions;
  ASSERT_EQ("", padfix::UpdateFailure(pocket).key);
  ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(pocket, ZOVMathPoint(60, 10, 10), 0);
  ASSERT_TRUE(vertex != NULL_var);
  positions.Append(vertex);
  positions.Append(xy);

  const struct {
    const char* kind;
    ZOVISpecObject_var pattern;
    ZOVISpecAttrKey* shape;
  } made[] = {
      {"rectangular", factory->CreateRectPatt(pocket, xy, xy, true, true, 2, 1, 20.0, 20.0, 1, 1, 0.0),
       ZOVKeySetPym::GetKeyRectPatternShape()},
      {"circular", factory->CreateCircPatt(pocket, xy, NULL_var, true, 1, 2, 10.0, 90.0, 1, 1, 0.0, true, false),
       ZOVKeySetPym::GetKeyCircPatternShape()},
      {"user", factory->CreateUserPatt(pocket, 2, positions, NULL_var), ZOVKeySetPym::GetKeyUserPatternShape()},
  };
  for (const auto& m : made) {
    SCOPED_TRACE(m.kind);
    ASSERT_TRUE(m.pattern != NULL_var);
    ZOVISpecAttrAccess_var access(m.pattern.get());
    ZOVISpecObject_var shape = access->GetSpecObject(m.shape);
    ASSERT_TRUE(shape != NULL_var);
    EXPECT_TRUE(shape->IsSubTypeOf("MechanicalShapeFeature"));
    EXPECT_EQ(0, ZOVIDescendants_var(m.pattern.get())->GetPosition(shape.get()));
  }
  ZOVIDescendants_var children(made[2].pattern.get());
  EXPECT_GT(children->GetPosition(vertex.get()), 0);
  EXPECT_EQ(0, children->GetPosition(xy.get()));
  EXPECT_EQ(2, ZOVISpecAttrAccess_var(made[2].pattern.get())->GetListSize(ZOVKeySetPym::GetKeyUserPatternListSpec()));

  // A sketch of points gives the pattern its vertices and their numbers.
  ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 10));
  ZOVI2DWFFactory_var draw(sketch.get());
  sketch->OpenEdition(0);
  for (double u : {20.0, 40.0}) {
    const double at[2] = {u, 5.0};
    draw->CreatePoint(at);
  }
  sketch->CloseEdition(0, 0);
  ASSERT_EQ("", padfix::UpdateFailure(ZOVISpecObject_var(sketch.get())).key);
  ZOVListValZOVISpecObject_var onSketch;
  onSketch.Append(ZOVISpecObject_var(sketch.get()));
  ZOVISpecObject_var sketched = factory->CreateUserPatt(pocket, 2, onSketch, NULL_var);
  ASSERT_TRUE(sketched != NULL_var);
  EXPECT_GT(ZOVISpecAttrAccess_var(sketched.get())->GetListSize(ZOVKeySetPym::GetKeyUserPatternVertexList()), 0);
  EXPECT_EQ(ZOVISpecAttrAccess_var(sketched.get())->GetListSize(ZOVKeySetPym::GetKeyUserPatternVertexList()),
            ZOVISpecAttrAccess_var(sketched.get())->GetListSize(ZOVKeySetPym::GetKeyUserPatternInstanceNumberList()));
}

}  // namespace
