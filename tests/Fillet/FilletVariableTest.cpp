// Variable-radius and chordal edge fillets, and the ribbons their edges are filed in: radius points
// at vertices, the law between them, the fillet's own radius for a constant fillet's ribbons.
#include <memory>
#include <vector>

#include "FilletFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIPrtVariableEdgeFillet.h"
#include "ZOVIPad.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecObject.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVKeySetPym.h"
#include "ZOVIModelEvents.h"
#include "ZOVModelNotification.h"
#include "ZOVPrtErrors.h"

using filletfix::A;
using filletfix::kPi;
using filletfix::LinearRemoved;
using filletfix::P;

namespace {

class FilletVariable : public filletfix::FilletPart {
 protected:
  ZOVISpecObject_var Variable(const ZOVListValZOVISpecObject_var& iObjects, int iVariation) {
    return _part.PartFactory()->CreateSolidFillet(&iObjects, 0, iVariation, ZOVISpecObject_var());
  }
  static ZOVListValZOVISpecObject_var RibbonsOf(const ZOVISpecObject_var& iFillet) {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    return ribbons;
  }
  static int ObjectCount(const ZOVISpecObject_var& iRibbon) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ZOVIPrtEdgeRibbon_var(iRibbon.get())->GetObjects());
    return objects->Size();
  }
  double Volume(const ZOVISpecObject_var& iFillet) {
    EXPECT_EQ("", padfix::UpdateFailure(iFillet).key);
    ZOVBody* body = padfix::BodyOut(iFillet);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return body ? padfix::Volume(body) : 0.0;
  }
};

double Stored(const ZOVISpecObject_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : -1.0;
}


}  // namespace

TEST_F(FilletVariable, RadiusPointsAtTheEndsOfACubeEdge) {
  struct Case {
    const char* name;
    int variation;
    double r0, r1, volume, tolerance;
  };
  const Case cases[] = {
      {"linear 1 to 3", 1, 1, 3, 1000 - LinearRemoved(10, 1, 3), 0.01},
      {"equal radii: constant", 1, 1, 1, 1000 - 10 * A(1), 1e-4},
      {"smooth 1 to 3: between the linear law and the larger radius", 0, 1, 3, -1, 0},
  };
  EXPECT_NEAR(990.7006, 1000 - LinearRemoved(10, 1, 3), 1e-4);
  EXPECT_NEAR(997.8540, 1000 - 10 * A(1), 1e-4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, c.variation, ZOVISpecObject_var());
    ASSERT_TRUE(fillet != NULL_var);
    EXPECT_EQ(1, Edit(fillet)->GetFilletType());
    ZOVListValZOVISpecObject_var ends = s.Select(cube, {{10, 0, 10}, {10, 10, 10}}, 0);
    ZOVISpecObject_var none;
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), c.r0, none);
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), c.r1, none);
    EXPECT_NEAR(c.r0, Edit(fillet)->GetRadiusValueAtPoint(ends[1]), 1e-12);
    EXPECT_NEAR(c.r1, Edit(fillet)->GetRadiusValueAtPoint(ends[2]), 1e-12);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(7, padfix::Faces(body));
    double volume = padfix::Volume(body);
    if (c.volume > 0) {
      EXPECT_NEAR(c.volume, volume, c.tolerance);
    } else {
      // An S-shaped law keeps the radius near its ends longer than the linear one: it removes less
      // than a constant 3 and differs from the linear law.
      EXPECT_GT(volume, 1000 - 10 * A(3));
      EXPECT_LT(volume, 1000 - 10 * A(1));
      EXPECT_GT(std::fabs(volume - (1000 - LinearRemoved(10, 1, 3))), 0.05);
    }
    // The round reaches 3 mm down at the far end, 1 mm at the near one.
    const std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(10, box[3], 1e-6);
  }
}

TEST_F(FilletVariable, AChordOnARightAngledEdgeIsTheRadiusOfItsSection) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2 * std::sqrt(2.0));
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIPrtEdgeFillet_var(fillet.get())->SetChordalMode(InArg(1));
  EXPECT_NEAR(991.4159, Volume(fillet), 1e-4);
  EXPECT_NEAR(1000 - 10 * A(2), 991.4159, 1e-4);
}

// A constant fillet files its edges in variable ribbons by tangent chain; those without radius point
// take the fillet's radius, kept in its first (constant) ribbon, which never goes.
TEST_F(FilletVariable, AConstantFilletsEdgesGoToVariableRibbonsAtTheFilletsRadius) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(pad, {{10, 0, 10}}), 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  EXPECT_EQ(0, Edit(fillet)->GetFilletType());
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_EQ(2, ribbons.Size());
  EXPECT_EQ(0, ObjectCount(ribbons[1]));
  EXPECT_EQ(0, ZOVIPrtEdgeRibbon_var(ribbons[1].get())->GetFilletType());
  EXPECT_TRUE(ZOVIPrtVarEdgeRibbon_var(ribbons[2].get()) != NULL_var);
  EXPECT_EQ(1, ZOVIPrtEdgeRibbon_var(ribbons[2].get())->GetFilletType());
  EXPECT_EQ(1, ObjectCount(ribbons[2]));
  EXPECT_NEAR(2000 - 20 * A(2), Volume(fillet), 1e-4);

  // An edge of the same tangent chain... none here: the back edge gets a ribbon of its own.
  Edit(fillet)->AddObjectsToFillet(Select(pad, {{10, 10, 10}}));
  ASSERT_EQ(3, RibbonsOf(fillet).Size());
  Edit(fillet)->SetRadius(3);
  EXPECT_NEAR(2000 - 40 * A(3), Volume(fillet), 1e-4);
  // Removing every edge keeps the first ribbon with the radius.
  ZOVListValZOVISpecObject_var all = Select(pad, {{10, 0, 10}, {10, 10, 10}});
  Edit(fillet)->RemoveEdges(all);
  ASSERT_EQ(1, RibbonsOf(fillet).Size());
  EXPECT_NEAR(3, Edit(fillet)->GetRadiusValue(), 1e-12);
  // A face still goes to a constant ribbon of its own.
  Edit(fillet)->AddObjectsToFillet(Select(pad, {{10, 5, 10}}, 2));
  ZOVListValZOVISpecObject_var now = RibbonsOf(fillet);
  ASSERT_EQ(1, now.Size());
  EXPECT_EQ(1, ObjectCount(now[1]));
}

// A new variable ribbon takes the variation every variable ribbon shares, linear when they differ.
TEST_F(FilletVariable, ANewVariableRibbonTakesTheSharedVariation) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Variable(Select(cube, {{10, 5, 10}}), 1);
  ZOVIPrtVariableEdgeFillet_var variable(fillet.get());
  ASSERT_TRUE(variable != NULL_var);
  auto added = [&] {
    ZOVISpecObject_var ribbon;
    variable->AddVariableRibbon(ribbon);
    ZOVIPrtVarEdgeRibbon_var var(ribbon.get());
    EXPECT_TRUE(var != NULL_var);
    return var;
  };
  ZOVIPrtVarEdgeRibbon_var second = added();
  ASSERT_TRUE(second != NULL_var);
  EXPECT_EQ(1, second->GetVariation());
  second->SetVariation(0);
  ZOVIPrtVarEdgeRibbon_var third = added();
  ASSERT_TRUE(third != NULL_var);
  EXPECT_EQ(0, third->GetVariation());
}

// A new variable ribbon takes the fillet's propagation type: the ribbons read in turn, a differing one
// mixing it and the next one setting it again; 0 while mixed.
TEST_F(FilletVariable, ANewVariableRibbonTakesThePropagationTypeOfTheRibbons) {
  const struct {
    std::vector<int> propagations;
    int type;
  } cases[] = {{{1, 1}, 1}, {{1, 0}, 0}, {{1, 0, 1}, 1}, {{1, 1, 0}, 0}, {{0, 1, 1}, 1}, {{2, 0, 3, 3}, 3}, {{2, 0, 3, 2}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.propagations));
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVIPrtVariableEdgeFillet_var variable(fillet.get());
    ASSERT_TRUE(variable != NULL_var);
    while (RibbonsOf(fillet).Size() < (int)c.propagations.size()) {
      ZOVISpecObject_var ribbon;
      variable->AddVariableRibbon(ribbon);
      ASSERT_TRUE(ribbon != NULL_var);
    }
    ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
    ASSERT_EQ((int)c.propagations.size(), ribbons.Size());
    for (int i = 1; i <= ribbons.Size(); ++i)
      ZOVIPrtEdgeRibbon_var(ribbons[i].get())->SetPropagation(c.propagations[i - 1]);
    EXPECT_EQ(c.type, Edit(fillet)->GetPropagationType());
    ZOVISpecObject_var added;
    variable->AddVariableRibbon(added);
    ASSERT_TRUE(added != NULL_var);
    EXPECT_EQ(c.type, ZOVIPrtEdgeRibbon_var(added.get())->GetPropagation());
  }
}

// The parameters of the radius points a fillet is given are numbered on from the highest number so far
// ("ChordalLength" for a chordal fillet), at every level.
TEST_F(FilletVariable, RadiusPointsOfAnOlderFilletAreNumberedOnFromTheLastOne) {
  const struct {
    const char* name;
    int level;
    int chordal;  // the stored chordal mode
    const char* first;
    const char* second;
  } cases[] = {
      {"current level", 0, false, "Radius##1##", "Radius##2##"},
      {"current level, chordal", 0, true, "ChordalLength##1##", "ChordalLength##2##"},
      {"current level, a stored chordal mode 2", 0, 2, "ChordalLength##1##", "ChordalLength##2##"},
      {"level 21", 21, false, "Radius##1##", "Radius##2##"},
      {"level 21, chordal", 21, true, "ChordalLength##1##", "ChordalLength##2##"},
      {"level 101", 101, false, "Radius##1##", "Radius##2##"},
      {"level 102", 102, false, "Radius##1##", "Radius##2##"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    if (c.chordal == 1) ZOVIPrtEdgeFillet_var(fillet.get())->SetChordalMode(InArg(1));
    if (c.chordal > 1)
      ZOVISpecAttrAccess_var(fillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletChordalMode(), c.chordal);
    ZOVListValZOVISpecObject_var ends = s.Select(cube, {{10, 0, 10}, {10, 10, 10}}, 0);
    ZOVISpecObject_var none;
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), 2.0, none);
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), 4.0, none);
    ZOVIPrtVarEdgeRibbon_var var(RibbonsOf(fillet)[2].get());
    ASSERT_TRUE(var != NULL_var);
    std::unique_ptr<ZOVListValZOVISpecObject_var> radii(var->GetRadii());
    ASSERT_EQ(2, radii->Size());
    auto name = [&](int i) {
      return ZOVIVogParm_var(ZOVIPrtFilletRadius_var((*radii)[i].get())->GetRadius().get())->GetName();
    };
    EXPECT_EQ(ZOVUnicodeString(c.first), name(1));
    EXPECT_EQ(ZOVUnicodeString(c.second), name(2));
  }
  ZOVSoftwareConfiguration::ResetCurrentLevels();
}

// A point on an edge is no B-rep reference: a fillet of fillet type 0 takes no radius there and
// raises nothing, where one of type 1 places it.
TEST_F(FilletVariable, AFilletOfType0PassesOverAPointOnAnEdge) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVListValZOVISpecObject_var ends = s.Select(cube, {{10, 0, 10}, {10, 10, 10}}, 0);
    ZOVISpecObject_var none;
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), 1.0, none);
    Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), 3.0, none);
    int recorded = type;
    ASSERT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->SetFilletType(&recorded));
    std::string key;
    ZOVTry { Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edge[1], 0.5).get()), 2.0, none); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    EXPECT_EQ("", key);
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
    EXPECT_EQ(type == 0 ? 2 : 3, points->Size());
  }
}

// A variable fillet whose radius points hold one value is constant; one differing value is not.
TEST_F(FilletVariable, AVariableFilletOfOneRadiusIsConstant) {
  const struct {
    double r0, r1;
    int constant;
  } cases[] = {{2.0, 2.0, 1}, {2.0, 3.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r1);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, c.r0, c.r1);
    EXPECT_EQ(c.constant, Edit(fillet)->IsRadiusConstant());
  }
  filletfix::FilletScene s;
  EXPECT_EQ(1, Edit(s.Fillet(s.Select(s.Box(0, 0, 10, 10, 10), {{10, 5, 10}}), 2.0))->IsRadiusConstant());
}

// The fillet's radius: a constant fillet's first constant ribbon; a variable one the last radius of
// its last ribbon, unless its ribbons propagate (2 to 9), when its first constant ribbon answers.
TEST_F(FilletVariable, TheFilletsRadiusFollowsItsType) {
  const struct {
    const char* name;
    bool variable;
    int propagation;
    double radius;
  } cases[] = {
      {"constant, tangency", false, 0, 2.0},
      {"constant, propagation 2", false, 2, 2.0},
      {"variable, tangency: last radius point", true, 0, 3.0},
      {"variable, minimal: last radius point", true, 1, 3.0},
      {"variable, propagation 2: its first constant ribbon's", true, 2, 5.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet =
        c.variable ? s.LinearFillet(cube, 1.0, 3.0) : s.Fillet(s.Select(cube, {{10, 5, 10}}), 2.0);
    ASSERT_EQ(S_OK, Edit(fillet)->SetPropagation(c.propagation));
    EXPECT_NEAR(c.radius, Edit(fillet)->GetRadiusValue(), 1e-12);
    EXPECT_EQ(c.radius > 0.0, Edit(fillet)->GetRadiusParameter() != NULL_var);
  }
}

TEST_F(FilletVariable, RadiusPointsOfARibbon) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVISpecObject_var fillet = Variable(edge, 1);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_EQ(2, ribbons.Size());
  ZOVIPrtVarEdgeRibbon_var var(ribbons[2].get());
  ASSERT_TRUE(var != NULL_var);
  EXPECT_EQ(1, var->GetVariation());
  ZOVListValZOVISpecObject_var ends = Select(cube, {{10, 0, 10}, {10, 10, 10}}, 0);
  ZOVISpecObject_var none;
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), 2.0, none);
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), 4.0, none);

  // Names: "Radius", "##", one more than the highest number so far, "##".
  std::unique_ptr<ZOVListValZOVISpecObject_var> radii(var->GetRadii());
  ASSERT_EQ(2, radii->Size());
  EXPECT_EQ(ZOVUnicodeString("Radius##1##"),
            ZOVIVogParm_var(ZOVIPrtFilletRadius_var((*radii)[1].get())->GetRadius().get())->GetName());
  EXPECT_EQ(ZOVUnicodeString("Radius##2##"),
            ZOVIVogParm_var(ZOVIPrtFilletRadius_var((*radii)[2].get())->GetRadius().get())->GetName());
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
  EXPECT_EQ(2, points->Size());

  // The same vertex, given again by another reference, is found, valued, and refused a second object.
  ZOVListValZOVISpecObject_var again = Select(cube, {{10, 0, 10}}, 0);
  EXPECT_NEAR(2.0, var->GetRadius(again[1]), 1e-12);
  var->SetRadius(again[1], 1.0);
  EXPECT_NEAR(1.0, var->GetRadius(ends[1]), 1e-12);
  EXPECT_EQ(-1.0, var->GetRadius(Select(cube, {{0, 0, 0}}, 0)[1]));
  ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(1));
  ZOVIPrtVariableEdgeFilletRibbon_var edit(ribbons[2].get());
  std::string key;
  ZOVTry { edit->AddRadiusPoint(again[1], 5.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }
  ZOVCatch(ZOVError, e) {
    key = e->GetMsgId();
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_EQ("PrtFilletInp4", key);
  // A point placed by the caller is compared at the given position (the edge it lies on, when not one
  // of the fillet's input, is not judged); one not placed is located on the ribbon's edges, a vertex
  // off them at the nearer end.
  filletfix::FilletScene other;
  ZOVBody* elsewhere = padfix::BodyOut(other.Box(0, 0, 10, 10, 10));
  ASSERT_TRUE(elsewhere != nullptr);
  struct Placed {
    const char* what;
    ZOVPoint_var position;
    ZOVBaseUnknown_var edge;
    const char* key;
  };
  const Placed placed[] = {
      {"at a radius point's place", ZOVPoint_var(_part.Factory()->CreateCartesianPoint(10, 0, 10)), ZOVBaseUnknown_var(),
       "PrtFilletInp4"},
      {"located at the nearer end, which has one", ZOVPoint_var(), ZOVBaseUnknown_var(elsewhere->GetCell(1, 1)),
       "PrtFilletInp4"},
      {"placed apart, on an edge of another body", ZOVPoint_var(_part.Factory()->CreateCartesianPoint(10, 5, 10)),
       ZOVBaseUnknown_var(elsewhere->GetCell(1, 1)), ""},
  };
  ZOVListValZOVISpecObject_var corner = Select(cube, {{0, 0, 0}}, 0);
  for (const Placed& c : placed) {
    key.clear();
    ZOVTry { edit->AddRadiusPoint(corner[1], 5.0, c.position, c.edge, none); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    EXPECT_EQ(c.key, key) << c.what;
    // A point taken is let go again.
    if (key.empty()) EXPECT_EQ(1, edit->RemoveRadiusPoint(corner[1])) << c.what;
  }
  EXPECT_NEAR(1000 - LinearRemoved(10, 1, 4), Volume(fillet), 0.01);

  // Removing the near point leaves one radius: constant at 4.
  EXPECT_EQ(0, edit->RemoveRadiusPoint(ZOVISpecObject_var()));
  EXPECT_EQ(1, edit->RemoveRadiusPoint(again[1]));
  EXPECT_EQ(0, edit->RemoveRadiusPoint(again[1]));
  EXPECT_NEAR(1000 - 10 * A(4), Volume(fillet), 1e-4);
}

TEST_F(FilletVariable, AnEdgeGivenToTheRibbonGetsARadiusPointAtEachEnd) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVISpecObject_var fillet = Variable(edge, 1);
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_EQ(2, ribbons.Size());
  ZOVIPrtVariableEdgeFilletRibbon_var edit(ribbons[2].get());
  ZOVIPrtVarEdgeRibbon_var var(ribbons[2].get());
  ASSERT_TRUE(edit != NULL_var && var != NULL_var);
  ZOVISpecObject_var none;
  edit->AddRadiusPoint(edge[1], 3.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none);
  std::unique_ptr<ZOVListValZOVISpecObject_var> radii(var->GetRadii());
  ASSERT_EQ(2, radii->Size());
  // Both ends at 3: the round is constant.
  EXPECT_NEAR(1000 - 10 * A(3), Volume(fillet), 1e-4);

  // A removed radius point lets go of its point and its parameter.
  ZOVISpecObject_var first = (*radii)[1];
  ZOVISpecAttrAccess_var access(first.get());
  ZOVISpecObject_var point = access->GetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusVertex());
  ASSERT_TRUE(point != NULL_var);
  EXPECT_EQ(1, edit->RemoveRadiusPoint(point));
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusVertex()) == NULL_var);
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusRadius()) == NULL_var);
  std::unique_ptr<ZOVListValZOVISpecObject_var> left(var->GetRadii());
  EXPECT_EQ(1, left->Size());
}

TEST_F(FilletVariable, BadRadiusPointsAndRibbonsWithoutRadius) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  // Two edges of separate chains: two variable ribbons.
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}, {0, 5, 0}});
  ZOVISpecObject_var fillet = Variable(edge, 1);
  ASSERT_TRUE(fillet != NULL_var);
  // A variable fillet without any radius point has nothing to round with; the part keeps the cube.
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("PrtInp1", f.key);
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);

  auto keyOf = [&](double iValue, const P& iAt) {
    std::string key;
    ZOVISpecObject_var none;
    ZOVTry { Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(Select(cube, {iAt}, 0)[1].get()), iValue, none); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    return key;
  };
  EXPECT_EQ("PrtFilletInp3", keyOf(2.0, {0, 10, 10}));  // no ribbon carries the vertex
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
  EXPECT_EQ(0, points->Size());
  EXPECT_EQ("", keyOf(2.5, {10, 0, 10}));
  // The other ribbon still has none: the build fails on its edge rather than leaving it sharp.
  f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("PrtFilletInp2", f.key);
  EXPECT_EQ(0x20002, f.id);
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  EXPECT_EQ("", keyOf(2.5, {0, 0, 0}));
  EXPECT_NEAR(1000 - 20 * A(2.5), Volume(fillet), 1e-4);
  // A negative radius is taken as a radius point; the rounding refuses it and the part keeps the
  // rounded cube.
  EXPECT_EQ("", keyOf(-1.0, {10, 10, 10}));
  points.reset(Edit(fillet)->GetRadiusPoints());
  EXPECT_EQ(3, points->Size());
  f = padfix::UpdateFailure(fillet);
  EXPECT_NE("", f.key);
  EXPECT_NEAR(1000 - 20 * A(2.5), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// A fillet cut off at a plane: the fillet on the side the orientation hands it, the edge sharp on
// the other (orientation 0: the side the plane's normal points to).
TEST_F(FilletVariable, APlaneLimitKeepsTheFilletOnItsSide) {
  struct Case {
    const char* name;
    int orientation;
    double volume;
    int faces;
  };
  const Case cases[] = {
      {"orientation 1: x below 3", 1, 1000 - 3 * A(2), 8},
      {"orientation 0: x above 3", 0, 1000 - 7 * A(2), 8},
  };
  EXPECT_NEAR(997.4248, 1000 - 3 * A(2), 1e-4);
  EXPECT_NEAR(993.9911, 1000 - 7 * A(2), 1e-4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ASSERT_TRUE(fillet != NULL_var);
    ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVISketch_var datum = sketcher->CreateSketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    ASSERT_TRUE(SUCCEEDED(datum->GetPlaneElement(plane)) && plane != NULL_var);
    Edit(fillet)->AddLimitingElement(plane);
    Edit(fillet)->SetLimitingElementOrientation(1, c.orientation);
    std::unique_ptr<ZOVRawCollint> orientations(Edit(fillet)->GetOrientations());
    ASSERT_EQ(1, orientations->Size());
    EXPECT_EQ(c.orientation, (*orientations)[1]);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-3);
    EXPECT_EQ(c.faces, padfix::Faces(body));
  }
}

// A limit that gives no body, or an edge's body (a wire, which limits nothing), fails the build
// rather than rounding the whole edge; the former result stays.
TEST_F(FilletVariable, ALimitWithoutBodyFailsTheBuild) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const double before = padfix::Volume(padfix::BodyOut(fillet));
  EXPECT_NEAR(1000 - 10 * A(2), before, 1e-4);
  const struct {
    const char* name;
    ZOVISpecObject_var limit;
    const char* key;
  } cases[] = {
      {"an edge that no longer resolves",
       ZOVMfCreateBRep(cube.get(), ZOVUnicodeString("Edge:(NoSuchEdge)"), MfBRepKindRedge), "PrtInp1"},
      {"an edge of the cube", Select(cube, {{10, 5, 0}})[1], "TopOpInFilletNotMade"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(fillet)->AddLimitingElement(c.limit);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    EXPECT_EQ(c.key, f.key);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
    Edit(fillet)->RemoveLimitingElement(1);
  }
}

TEST_F(FilletVariable, AVariableFilletMadeWithoutEdgesHasOneEmptyVariableRibbon) {
  Box(0, 0, 10, 10, 10);
  // The solid form without edges, and the factory's variable edge fillet, make the same fillet.
  for (bool own : {false, true}) {
    SCOPED_TRACE(own);
    ZOVISpecObject_var fillet = own ? _part.PartFactory()->CreateVariableEdgeFillet(0)
                                    : _part.PartFactory()->CreateSolidFillet(nullptr, 0, 0, ZOVISpecObject_var());
    ASSERT_TRUE(fillet != NULL_var);
    EXPECT_EQ(-99, ZOVIPrtEdgeFillet_var(fillet.get())->GetVarFilletValidation());
    EXPECT_EQ(1, Edit(fillet)->GetFilletType());
    ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
    ASSERT_EQ(2, ribbons.Size());
    // The first ribbon keeps the default radius; the fillet's radius is its last radius point's: none.
    EXPECT_NEAR(5.0, ZOVIPrtCstEdgeRibbon_var(ribbons[1].get())->GetRadius(), 1e-12);
    EXPECT_NEAR(0.0, Edit(fillet)->GetRadiusValue(), 1e-12);
    ZOVIPrtVarEdgeRibbon_var var(ribbons[2].get());
    ASSERT_TRUE(var != NULL_var);
    EXPECT_EQ(0, var->GetVariation());
    EXPECT_EQ(0, ObjectCount(ribbons[2]));
    // Nothing to fillet: the part's input error.
    EXPECT_EQ("PrtInp1", padfix::UpdateFailure(fillet).key);
  }
}

// The edges where a boss meets its base, found by the two features whatever their sizes.
TEST_F(FilletVariable, AnIntersectionEdgeFollowsTheFeaturesItIsMadeOver) {
  ZOVISpecObject_var base = Box(0, 0, 20, 20, 5);
  ZOVISpecObject_var boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
  ASSERT_EQ("", padfix::UpdateFailure(boss).key);
  ZOVListValZOVISpecObject_var first, second;
  first.Append(base);
  second.Append(boss);
  ZOVISpecObject_var edge = CreateIntersectionEdge(first, second);
  ASSERT_TRUE(edge != NULL_var);
  ZOVListValZOVISpecObject_var objects;
  objects.Append(edge);
  ZOVISpecObject_var fillet = Fillet(objects, 2.0, 2);
  ASSERT_TRUE(fillet != NULL_var);
  EXPECT_NEAR(4017.1681, Volume(fillet), 1e-3);
  EXPECT_NEAR(4000 + 20 * A(2), 4017.1681, 1e-4);
  ZOVIPad_var(boss.get())->SetEndLength(12);
  EXPECT_NEAR(4417.1681, Volume(fillet), 1e-3);
  // The resolve mode follows the propagation only for the edge the fillet holds: this one keeps its
  // own, and rounds the same whatever the propagation.
  for (int propagation : {4, 7}) {
    SCOPED_TRACE(propagation);
    EXPECT_EQ(S_OK, Edit(fillet)->SetPropagation(propagation));
    int mode = -1;
    EXPECT_EQ(S_OK, GetIntersectionResolveMode(ZOVIMfIntersectionEdge_var(edge.get()), mode));
    EXPECT_EQ(1, mode);
    EXPECT_NEAR(4417.1681, Volume(fillet), 1e-3);
  }
}

// A conic section is recorded and not honoured: the section stays circular; a ratio outside 0 to 1
// is refused by the build.
TEST_F(FilletVariable, AConicRatioIsCheckedAndTheSectionStaysCircular) {
  const struct {
    double ratio;
    const char* key;
  } cases[] = {{0.3, ""}, {1.0, "PrtFilletInp49"}, {0.0, "PrtFilletInp49"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{10, 5, 10}}), 2.0);
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    int mode = 1;
    double ratio = c.ratio;
    ASSERT_EQ(S_OK, ext->SetConicMode(&mode));
    ASSERT_EQ(S_OK, ext->SetConicRatio(&ratio));
    EXPECT_EQ(c.key, padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(*c.key ? 1000 : 1000 - 10 * A(2), padfix::Volume(body), 1e-4);
    // A ratio outside 0 to 1 is refused by the parameter's range: the stored one stays.
    double outside = 1.5;
    EXPECT_EQ(E_FAIL, ext->SetConicRatio(&outside));
    double stored = -1.0;
    EXPECT_EQ(S_OK, ext->GetConicRatioValue(&stored));
    EXPECT_NEAR(c.ratio, stored, 1e-12);
  }
}

// A radius point on an edge: a point on the edge at the arc-length ratio of the place, located on
// its ribbon's chain; the law runs through it like through a vertex.
TEST_F(FilletVariable, ARadiusPointOnAnEdgeSitsAtItsRatio) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVISpecObject_var fillet = Variable(edge, 1);
  ZOVISpecObject_var none;
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(Select(cube, {{10, 0, 10}}, 0)[1].get()), 1.0, none);
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(Select(cube, {{10, 10, 10}}, 0)[1].get()), 3.0, none);
  // A quarter along the edge from (10, 0, 10).
  ZOVListPtrZOVCell cells;
  ZOVIMfBRep_var(edge[1].get())->ListCells(ZOVISpecObject_var(), cells);
  ASSERT_EQ(1, cells.Size());
  ZOVEdge* cell = dynamic_cast<ZOVEdge*>(cells[1]);
  const double ratio = ZOVMfLengthRatioNearest(cell, ZOVMathPoint(10, 2.5, 10));
  ZOVVertex *start = nullptr, *end = nullptr;
  cell->GetVertices(start, end);
  const bool fromOrigin = start->GetMathPoint().DistanceTo(ZOVMathPoint(10, 0, 10)) < 1e-9;
  EXPECT_NEAR(fromOrigin ? 0.25 : 0.75, ratio, 1e-9);
  for (ZOVCell* c : cells) c->Release();
  ZOVISpecObject_var quarter = ZOVMfCreatePointOnEdge(edge[1], ratio);
  ASSERT_TRUE(quarter != NULL_var);
  ZOVMathPoint at;
  ZOVEdge* on = nullptr;
  double parameter = 0.0;
  ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(quarter.get())->GetPointOnEdge(at, on, parameter));
  EXPECT_NEAR(0.0, at.DistanceTo(ZOVMathPoint(10, 2.5, 10)), 1e-9);
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(quarter.get()), 3.0, none);
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
  ASSERT_EQ(3, points->Size());
  EXPECT_NEAR(3.0, Edit(fillet)->GetRadiusValueAtPoint(ZOVMfCreatePointOnEdge(edge[1], ratio)), 1e-12);
  // 1 to 3 over the first 2.5 mm, then 3 (the interpolated law rounds the kink at the point off a
  // little); without the point it would run 1 to 3 over the whole edge: 990.7006.
  const double sumOfSquares = 2.5 * (1 + 3 + 9) / 3.0 + 7.5 * 9;
  EXPECT_NEAR(1000 - (1 - kPi / 4) * sumOfSquares, Volume(fillet), 0.05);
  // A place on an edge no chain passes: that edge joins the ribbon, which then carries the point.
  std::string key;
  ZOVTry { Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(Select(cube, {{0, 5, 0}})[1], 0.5).get()), 2.0, none); }
  ZOVCatch(ZOVError, e) {
    key = e->GetMsgId();
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_EQ("", key);
  points.reset(Edit(fillet)->GetRadiusPoints());
  EXPECT_EQ(4, points->Size());
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  int withBoth = 0;
  for (int i = 1; i <= ribbons.Size(); ++i) withBoth += ObjectCount(ribbons[i]) == 2 ? 1 : 0;
  EXPECT_EQ(1, withBoth);
}

// A point on the edge as a limit: the fillet stops across the edge at the point, kept on the side the
// edge runs to (orientation 0) or the other (1); below level 160 the point limits through the shape
// utilities' section of the fillet at the point, alike.
TEST_F(FilletVariable, APointOnTheEdgeLimitsTheFilletAtThePoint) {
  struct Case {
    const char* name;
    int orientation, level;
    double forward;  // volume with the fillet kept where the edge runs to
    double backward;
    const char* key;
  };
  const Case cases[] = {
      {"orientation 0", 0, 1000, 1000 - 7 * A(2), 1000 - 3 * A(2), ""},
      {"orientation 1", 1, 1000, 1000 - 3 * A(2), 1000 - 7 * A(2), ""},
      {"level 159", 0, 159, 1000 - 7 * A(2), 1000 - 3 * A(2), ""},
      {"level 159, orientation 1", 1, 159, 1000 - 3 * A(2), 1000 - 7 * A(2), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{5, 0, 10}});
    ZOVISpecObject_var fillet = s.Fillet(edge, 2.0);
    // The point at x = 3, and whether the edge runs towards x = 10.
    ZOVListPtrZOVCell cells;
    ZOVIMfBRep_var(edge[1].get())->ListCells(ZOVISpecObject_var(), cells);
    ASSERT_EQ(1, cells.Size());
    ZOVEdge* cell = dynamic_cast<ZOVEdge*>(cells[1]);
    ZOVVertex *start = nullptr, *end = nullptr;
    cell->GetVertices(start, end);
    const bool toTen = start->GetMathPoint().GetX() < end->GetMathPoint().GetX();
    const double ratio = ZOVMfLengthRatioNearest(cell, ZOVMathPoint(3, 0, 10));
    for (ZOVCell* k : cells) k->Release();
    Edit(fillet)->AddLimitingElement(ZOVMfCreatePointOnEdge(edge[1], ratio));
    Edit(fillet)->SetLimitingElementOrientation(1, c.orientation);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_EQ(c.key, f.key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(toTen ? c.forward : c.backward, padfix::Volume(body), 1e-3);
  }
}

// Where two bosses stand apart on a base, the meeting edges are two runs: rounded under the
// intersection propagation, refused under those that follow one meeting line.
TEST_F(FilletVariable, AnIntersectionEdgeInTwoRunsIsRefusedWhereOneLineIsFollowed) {
  ZOVISpecObject_var base = Box(0, 0, 30, 20, 5);
  ZOVISpecObject_var left = _part.Pad(_part.RectangleSketch(0, 0, 5, 20, 5), 10);
  ZOVISpecObject_var right = _part.Pad(_part.RectangleSketch(25, 0, 30, 20, 5), 10);
  ASSERT_EQ("", padfix::UpdateFailure(right).key);
  ZOVListValZOVISpecObject_var first, second;
  first.Append(base);
  second.Append(left);
  second.Append(right);
  ZOVListValZOVISpecObject_var objects;
  objects.Append(CreateIntersectionEdge(first, second));
  ASSERT_TRUE(objects[1] != NULL_var);
  ZOVISpecObject_var fillet = Fillet(objects, 2.0, 2);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(5000 + 40 * A(2), Volume(fillet), 1e-3);
  for (int propagation : {4, 7}) {
    SCOPED_TRACE(propagation);
    EXPECT_EQ(S_OK, Edit(fillet)->SetPropagation(propagation));
    EXPECT_EQ("PrtFilletInp54", padfix::UpdateFailure(fillet).key);
  }
}

// An edge given as a radius place puts radius points at both its ends; an end that already holds
// another value of the ribbon is refused once the fillet is validated, the other end kept.
TEST_F(FilletVariable, AnEdgeGivesRadiusPointsAtItsEnds) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVISpecObject_var fillet = Variable(edge, 1);
  ZOVISpecObject_var none;
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(edge[1].get()), 2.0, none);
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
  ASSERT_EQ(2, points->Size());
  for (int i = 1; i <= 2; ++i) EXPECT_NEAR(2.0, Edit(fillet)->GetRadiusValueAtPoint((*points)[i]), 1e-12);
  EXPECT_NEAR(1000 - 10 * A(2), Volume(fillet), 1e-3);

  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ext->SetVarFilletValidation(InArg(1));
  ASSERT_EQ(1, ext->GetVarFilletValidation());
  auto add = [&](double iValue) {
    std::string key;
    ZOVTry { Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(edge[1].get()), iValue, none); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    return key;
  };
  // The same value again adds nothing; another one is refused.
  EXPECT_EQ("", add(2.0));
  EXPECT_EQ("PrtFilletInp5", add(3.0));
  points.reset(Edit(fillet)->GetRadiusPoints());
  EXPECT_EQ(2, points->Size());
  EXPECT_NEAR(1000 - 10 * A(2), Volume(fillet), 1e-3);
}

TEST_F(FilletVariable, TheRadiusParametersOnTheLastEdgeHoldOneRadius) {
  struct Case {
    const char* name;
    int variable;
    double r0, r1;
    int parameters;  // -1: none given
  };
  const Case cases[] = {
      {"a constant fillet", 0, 3, 3, -1},
      {"two ends at one radius", 1, 3, 3, 2},
      {"two ends at two radii", 1, 3, 4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = c.variable ? s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var())
                                           : s.Fillet(edge, 2.0);
    if (c.variable) {
      ZOVListValZOVISpecObject_var ends = s.Select(cube, {{10, 0, 10}, {10, 10, 10}}, 0);
      ZOVISpecObject_var none;
      Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), c.r0, none);
      Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), c.r1, none);
    }
    std::unique_ptr<ZOVListValZOVISpecObject_var> parameters(
        ZOVIPrtEdgeFillet_var(fillet.get())->GetRadiusParametersOnLastEdge());
    if (c.parameters < 0) {
      EXPECT_EQ(nullptr, parameters);
      continue;
    }
    ASSERT_NE(nullptr, parameters);
    ASSERT_EQ(c.parameters, parameters->Size());
    for (int i = 1; i <= parameters->Size(); ++i)
      EXPECT_NEAR(c.r0, Stored((*parameters)[i]), 1e-12);
  }
}

TEST_F(FilletVariable, WithoutPointsOnTheLastEdgeTheEdgeBeforeGivesItsParameters) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edges = Select(cube, {{10, 5, 10}, {5, 10, 0}});
  ZOVISpecObject_var fillet = Variable(edges, 1);
  ZOVISpecObject_var none;
  Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edges[1], 0.5).get()), 2.5, none);
  std::unique_ptr<ZOVListValZOVISpecObject_var> parameters(
      ZOVIPrtEdgeFillet_var(fillet.get())->GetRadiusParametersOnLastEdge());
  ASSERT_NE(nullptr, parameters);
  ASSERT_EQ(1, parameters->Size());
  EXPECT_NEAR(2.5, Stored((*parameters)[1]), 1e-12);
}

// A radius point's place is replaced and unset through the radius point. A point on an edge is the
// radius point's own and goes with its place; a vertex reference is only referenced, and a point on
// an edge another feature owns stays with its owner.
TEST_F(FilletVariable, ARadiusPointsPlaceIsReplacedAndUnset) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = LinearFillet(cube, 1.0, 3.0);
  ZOVIPrtVarEdgeRibbon_var var(RibbonsOf(fillet)[2].get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> radii(var->GetRadii());
  ASSERT_EQ(2, radii->Size());
  ZOVIPrtFilletRadius_var radius((*radii)[1].get());
  ZOVISpecObject_var former = radius->GetVertex();
  ASSERT_TRUE(former != NULL_var);
  ASSERT_TRUE(ZOVIMfBRep_var(former.get()) != NULL_var);
  EXPECT_TRUE(former->GetFather() == NULL_var);
  ZOVISpecObject_var other = ZOVMfCreatePointOnEdge(Select(cube, {{10, 5, 10}})[1], 0.25);
  EXPECT_EQ(S_OK, radius->SetVertex(other));
  EXPECT_TRUE(radius->GetVertex() == other);
  EXPECT_TRUE(other->GetFather() == (*radii)[1]);
  EXPECT_TRUE(former->GetFather() == NULL_var);
  EXPECT_EQ(S_OK, radius->SetVertex(ZOVISpecObject_var()));
  EXPECT_TRUE(radius->GetVertex() == NULL_var);
  EXPECT_TRUE(other->GetFather() == NULL_var);

  ZOVISpecObject_var vertex = Select(cube, {{10, 10, 10}}, 0)[1];
  EXPECT_EQ(S_OK, radius->SetVertex(vertex));
  EXPECT_TRUE(radius->GetVertex() == vertex);
  EXPECT_TRUE(vertex->GetFather() == NULL_var);
  // A point on an edge that another radius point owns keeps its owner, and is not taken from it when
  // replaced here.
  ZOVIPrtFilletRadius_var second((*radii)[2].get());
  ZOVISpecObject_var owned = ZOVMfCreatePointOnEdge(Select(cube, {{10, 5, 10}})[1], 0.75);
  EXPECT_EQ(S_OK, second->SetVertex(owned));
  ASSERT_TRUE(owned->GetFather() == (*radii)[2]);
  EXPECT_EQ(S_OK, radius->SetVertex(owned));
  EXPECT_TRUE(owned->GetFather() == (*radii)[2]);
}

namespace {
// Model events of the radius points: the objects told created under them.
std::vector<std::pair<ZOVBaseUnknown*, ZOVBaseUnknown*>> g_radiusCreated;
class TstRadiusEvents : public virtual ZOVIModelEvents {
  ZOVDeclareClass;

 public:
  HRESULT DispatchModify(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchDelete(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchRemoveConstraint(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT Dispatch(ZOVModelNotification& iNotification) override {
    if (auto* created = dynamic_cast<ZOVCreate*>(&iNotification))
      g_radiusCreated.emplace_back(created->GetObject() ? created->GetObject()->GetBaseObject() : nullptr,
                                   created->GetFather() ? created->GetFather()->GetBaseObject() : nullptr);
    return S_OK;
  }
};
ZOVImplementClass(TstRadiusEvents, CodeExtension, ZOVBaseUnknown, "FilletRadius");
ZOVImplementBOA(ZOVIModelEvents, TstRadiusEvents);

// The radius points of a linear fillet with iPointless radii standing nowhere added to its variable
// ribbon: each point once, then one empty entry per such radius; a build fails "PrtInt3" on the first.
class FilletRadiusPoints : public filletfix::FilletPart {};

TEST_F(FilletRadiusPoints, EachPointOnceAndAnEmptyEntryPerRadiusStandingNowhere) {
  for (int pointless : {0, 1, 3}) {
    SCOPED_TRACE(pointless);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(fillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    ZOVISpecObject_var var;
    for (int i = 1; i <= ribbons.Size(); ++i)
      if (ZOVIPrtVarEdgeRibbon_var(ribbons[i].get())) var = ribbons[i];
    ASSERT_TRUE(var != NULL_var);
    for (int k = 0; k < pointless; ++k)
      ZOVISpecAttrAccess_var(var.get())->SetSpecObject(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(),
                                                       s._part.PartFactory()->CreateFilletRadius().get(), 0);
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
    ASSERT_TRUE(points != nullptr);
    ASSERT_EQ(2 + pointless, points->Size());
    EXPECT_TRUE((*points)[1] != NULL_var);
    EXPECT_TRUE((*points)[2] != NULL_var);
    EXPECT_FALSE(ZOVSpecObject::NativeOf((*points)[1].get()) == ZOVSpecObject::NativeOf((*points)[2].get()));
    for (int k = 3; k <= points->Size(); ++k) EXPECT_TRUE((*points)[k] == NULL_var);
    EXPECT_EQ(pointless ? "PrtInt3" : "", padfix::UpdateFailure(fillet).key);
  }
}

// A radius point's first value: a radius parameter the fillet holds is taken over (valued, and made the
// part's default radius, only for a positive value); else a new parameter is made, whatever the sign,
// numbered after the fillet's radius points, with its range, in place of a parameter it replaces.
TEST_F(FilletRadiusPoints, AFirstValueTakesOverTheFilletsRadiusOrMakesANumberedOne) {
  const struct {
    const char* name;
    const char* held;  // a parameter of the fillet, or none
    double value, stored, defaultRadius;
    bool takenOver;
  } cases[] = {
      {"a held radius, 3", "Radius.1", 3.0, 3.0, 3.0, true},
      {"a held radius, 0", "Radius.1", 0.0, 9.0, 5.0, true},
      {"a held chordal length", "ChordalLength", 4.0, 4.0, 4.0, true},
      {"another name", "Radiuses", 3.0, 3.0, 5.0, false},
      {"none held, negative", nullptr, -2.0, -2.0, 5.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    ZOVIVogParmFactory_var parms(fillet->GetFeatContainer().get());
    ZOVIVogParm_var held = c.held ? parms->CreateLength(c.held, 9.0) : ZOVIVogParm_var();
    if (held) ZOVIDescendants_var(fillet.get())->AddChild(ZOVISpecObject_var(held.get()).get());
    ZOVISpecObject_var radius = s._part.PartFactory()->CreateFilletRadius();
    ZOVIDescendants_var(fillet.get())->AddChild(radius.get());
    ZOVIPrtFilletRadius_var point(radius.get());
    g_radiusCreated.clear();
    point->SetRadius(c.value, ZOVISpecObject_var());
    ZOVIVogParm_var parm(point->GetRadius().get());
    ASSERT_TRUE(parm != NULL_var);
    // A parameter taken over is announced under the radius point.
    ASSERT_EQ(c.takenOver ? 1u : 0u, g_radiusCreated.size());
    if (c.takenOver) {
      EXPECT_EQ(ZOVISpecObject_var(parm.get())->GetImpl()->GetBaseObject(), g_radiusCreated[0].first);
      EXPECT_EQ(radius->GetImpl()->GetBaseObject(), g_radiusCreated[0].second);
    }
    EXPECT_NEAR(c.stored, point->GetRadiusValue(), 1e-12);
    EXPECT_NEAR(c.defaultRadius, ext->GetDefaultRadius(), 1e-12);
    EXPECT_EQ(c.takenOver, ZOVSpecObject::NativeOf(parm.get()) == ZOVSpecObject::NativeOf(held.get()));
    EXPECT_TRUE(ZOVSpecObject::NativeOf(ZOVISpecObject_var(parm.get())->GetFather().get()) ==
                ZOVSpecObject::NativeOf(radius.get()));
    // The fillet's two radius points are numbered 1 and 2: this one is the third.
    EXPECT_EQ(ZOVUnicodeString("Radius##3##"), parm->GetName());
    if (!c.takenOver) {
      ZOVIParmManipulator_var range = parm->GetManipulator();
      ASSERT_TRUE(range != NULL_var);
      double fallback = 0.0;
      EXPECT_EQ(S_OK, range->GetDefaultValue(fallback));
      EXPECT_NEAR(5.0, fallback, 1e-12);
      EXPECT_NEAR(1.0, range->GetStep(), 1e-12);
    }
    // A later value only values the parameter.
    point->SetRadius(7.5, ZOVISpecObject_var());
    EXPECT_NEAR(7.5, point->GetRadiusValue(), 1e-12);
    EXPECT_TRUE(ZOVSpecObject::NativeOf(point->GetRadius().get()) == ZOVSpecObject::NativeOf(parm.get()));
  }
}

// The first radius standing nowhere keeps its place among the points; the further ones come last.
TEST_F(FilletRadiusPoints, TheFirstEmptyEntryKeepsItsPlace) {
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var(fillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
  ZOVISpecObject_var var;
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtVarEdgeRibbon_var(ribbons[i].get())) var = ribbons[i];
  ASSERT_TRUE(var != NULL_var);
  std::unique_ptr<ZOVListValZOVISpecObject_var> radii(ZOVIPrtVarEdgeRibbon_var(var.get())->GetRadii());
  ASSERT_EQ(2, radii->Size());
  const ZOVISpecObject_var a = (*radii)[1], b = (*radii)[2];
  const ZOVISpecObject_var pa = ZOVIPrtFilletRadius_var(a.get())->GetVertex();
  const ZOVISpecObject_var pb = ZOVIPrtFilletRadius_var(b.get())->GetVertex();
  ZOVISpecObject_var none;
  const struct {
    const char* name;
    std::vector<ZOVISpecObject_var> list;  // empty entries: a radius standing nowhere
    std::vector<ZOVISpecObject_var> points;
  } cases[] = {
      {"nowhere first", {none, a, b}, {none, pa, pb}},
      {"nowhere between and last", {a, none, b, none}, {pa, none, pb, none}},
      {"a point twice, nowhere twice", {none, a, a, none, b}, {none, pa, pb, none}},
  };
  ZOVISpecAttrAccess_var access(var.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    access->UnsetAttributeValue(key);
    for (const ZOVISpecObject_var& r : c.list)
      access->SetSpecObject(key, (r ? r : s._part.PartFactory()->CreateFilletRadius()).get(), 0);
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(ZOVIPrtVarEdgeRibbon_var(var.get())->GetRadiusPoints());
    ASSERT_TRUE(points != nullptr);
    ASSERT_EQ(int(c.points.size()), points->Size());
    for (int k = 1; k <= points->Size(); ++k)
      EXPECT_TRUE(ZOVSpecObject::NativeOf((*points)[k].get()) == ZOVSpecObject::NativeOf(c.points[k - 1].get())) << k;
  }
}
}  // namespace
