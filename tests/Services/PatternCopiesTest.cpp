// Copies of a pattern's item rebuilt at the instances' places: pads, pockets, shafts, grooves and
// holes copied as features and placed by their build manager, on every road of the pattern build.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVGridPatternFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVI2DProperties.h"
#include "ZOVIDescendants.h"
#include "ZOVIBuildShape.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIRevol.h"
#include "ZOVI2DAxis.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVISketch.h"
#include "ZOVISketchPositioning.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVMfBRepReroute.h"
#include "ZOVMfProcReport.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSketcherNames.h"

namespace {

const double kPi = std::acos(-1.0);

struct CopiesPart : padfix::PadPart {
  ZOVISketch_var ground = RectangleSketch(-50, -50, 50, 50);
  ZOVISpecObject_var block = Pad(ground, 10);
  ZOVISpecObject_var PlaneXY() {
    ZOVISpecObject_var element;
    return SUCCEEDED(ground->GetPlaneElement(element)) ? element : ZOVISpecObject_var();
  }
  // A sketch in the plane x z through (x, 0, 0), u along X and v along Z, whose axis is its v line.
  ZOVISketch_var ProfileSketch(double x) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(x, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
    ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
    EXPECT_EQ(S_OK, s->SetAxis(axis));
    return s;
  }
  // A peg of radius 5 on the block's top, or a cup of radius 5 and depth 5 in it, about x = 20.
  ZOVISpecObject_var Revolution(bool iGroove) {
    ZOVISketch_var s = ProfileSketch(20);
    if (iGroove)
      padfix::Rectangle(s, 0, 5, 5, 10);
    else
      padfix::Rectangle(s, 0, 10, 5, 20);
    ZOVISpecObject_var sketch(s.get());
    return iGroove ? PartFactory()->CreateGroove(sketch) : PartFactory()->CreateShaft(sketch);
  }
  ZOVISpecObject_var Crown(const ZOVISpecObject_var& iItem, int iCount, double iStep) {
    return PartFactory()->CreateCircPatt(iItem, PlaneXY(), ZOVISpecObject_var(), true, 1, iCount, 0, iStep, 1, 1, 0,
                                         true, false);
  }
  ZOVISpecObject_var Row(const ZOVISpecObject_var& iItem, int n1, int n2, double iStep) {
    ZOVISpecObject_var xy = PlaneXY();
    return PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, n1, n2, iStep, iStep, 1, 1, 0);
  }
  int TreeSize() {
    ZOVListValZOVISpecObject_var children;
    ZOVIDescendants_var(block->GetFather().get())->GetDirectChildren(nullptr, children);
    return children.Size();
  }
};

enum class Road { Operator, InstanceByInstance, DesignIntent };

void Choose(const ZOVISpecObject_var& iPattern, Road iRoad) {
  if (iRoad == Road::InstanceByInstance) gridfix::SetLevel(iPattern, 1);
  if (iRoad == Road::DesignIntent) ZOVIPrtPattern_var(iPattern.get())->SetDesignIntent(1);
}

const char* Name(Road iRoad) {
  return iRoad == Road::Operator ? "pattern operator" : iRoad == Road::InstanceByInstance ? "instance by instance" : "design intent";
}

}  // namespace

// A crown of four pegs or cups about the z axis: every road gives the four copies at their
// places (a copy built where the item is would leave one peg or one cup).
TEST(PatternCopies, ACrownOfAShaftOrAGrooveHasItsFourCopiesOnEveryRoad) {
  for (bool groove : {false, true}) {
    for (Road road : {Road::Operator, Road::InstanceByInstance, Road::DesignIntent}) {
      SCOPED_TRACE(std::string(groove ? "groove, " : "shaft, ") + Name(road));
      CopiesPart part;
      ZOVISpecObject_var item = part.Revolution(groove);
      ZOVISpecObject_var crown = part.Crown(item, 4, 90);
      ASSERT_TRUE(crown);
      Choose(crown, road);
      if (road == Road::InstanceByInstance) EXPECT_EQ(0, ZOVIPrtPatternObj_var(crown.get())->CheckPatternMode());
      const int tree = part.TreeSize();
      ASSERT_EQ("", padfix::UpdateFailure(crown).key);
      ZOVBody* body = padfix::BodyOut(crown);
      ASSERT_TRUE(body);
      EXPECT_TRUE(padfix::IsValidSolid(body));
      const double volume = groove ? 100000 - 4 * 125 * kPi : 100000 + 4 * 250 * kPi;
      EXPECT_NEAR(volume, padfix::Volume(body), 1e-6 * volume);
      std::vector<double> box = padfix::Box(body);
      EXPECT_NEAR(groove ? 10 : 20, box[5], 1e-6);
      EXPECT_EQ(tree, part.TreeSize()) << "the rebuilt copies leave nothing in the tree";
      // The copies' tops (or bottoms) carry names of their own, each of its instance.
      std::vector<std::string> names;
      for (const ZOVMathPoint& p : {ZOVMathPoint(0, 20, 0), ZOVMathPoint(-20, 0, 0), ZOVMathPoint(0, -20, 0)}) {
        ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(crown.get(), ZOVMathPoint(p.GetX(), p.GetY(), groove ? 5 : 20), 2);
        ASSERT_TRUE(top);
        names.push_back(ZOVIMfBRep_var(top.get())->GetCellName().ConvertToChar());
        EXPECT_NE(names.back().find("Inst("), std::string::npos) << names.back();
      }
      EXPECT_NE(names[0], names[1]);
      EXPECT_NE(names[1], names[2]);
    }
  }
}

// The shaft's copy rebuilt by the service stands where the move puts it, is the item's shape, and
// names its faces after the item's; the item keeps its own shape.
TEST(PatternCopies, ARebuiltShaftIsPlacedByItsBuildManager) {
  CopiesPart part;
  ZOVISpecObject_var item = part.Revolution(false);
  ASSERT_EQ("", padfix::UpdateFailure(item).key);
  ZOVBody* own = ZOVMfNaming::GetBody(item.get(), MfShapeReport);
  ASSERT_TRUE(own);
  const double itemVolume = padfix::Volume(own);
  const int tree = part.TreeSize();
  const int members = static_cast<ZOVIContainer*>(part.Container())->GetMemberCount();
  struct Move {
    const char* name;
    ZOVMathTransformation move;
    double x, y;  // the copy's axis
  } moves[] = {
      {"translation", ZOVMathTransformation(ZOVMathVector(0, 30, 0)), 20, 30},
      {"quarter turn", ZOVMathTransformation(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)), kPi / 2), 0, 20},
      {"reflection", ZOVMathTransformation::Mirror(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0))), -20, 0},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    ZOVPrtRebuiltCopy copy;
    ZOVPrtExplodeServices::RebuildCopy(item, m.move, part.block, copy);
    ASSERT_TRUE(copy.body);
    EXPECT_TRUE(padfix::IsValidSolid(copy.body.get()));
    std::vector<double> box = padfix::Box(copy.body.get());
    EXPECT_NEAR(m.x, (box[0] + box[1]) / 2, 1e-6);
    EXPECT_NEAR(m.y, (box[2] + box[3]) / 2, 1e-6);
    EXPECT_NEAR(itemVolume, padfix::Volume(copy.body.get()), 1e-6 * itemVolume);
    int named = 0;
    for (const auto& origin : copy.origins) named += origin.second ? 1 : 0;
    EXPECT_EQ((int)copy.origins.size(), named) << "each cell stands for one of the item's";
    EXPECT_TRUE(ZOVIPrtManageFeatBuild_var(item.get())->GetTransformation().IsIdentity());
  }
  std::vector<double> box = padfix::Box(ZOVMfNaming::GetBody(item.get(), MfShapeReport));
  EXPECT_NEAR(20, (box[0] + box[1]) / 2, 1e-6);
  EXPECT_EQ(tree, part.TreeSize());
  EXPECT_EQ(members, static_cast<ZOVIContainer*>(part.Container())->GetMemberCount()) << "nothing of the copies stays";
  // Each copy is made with the execution log forbidden, and the log records again afterwards,
  // also after a copy that cannot be made.
  const int brackets = ZOVIExecLogEnv::GetNbForbidden();
  std::string key;
  ZOVPrtRebuiltCopy copy;
  ZOVTry { ZOVPrtExplodeServices::RebuildCopy(ZOVISpecObject_var(part.ground.get()), moves[0].move, part.block, copy); }
  ZOVCatch(ZOVError, err) {
    key = err->GetNLSMessageId();
    err->Flush();
  }
  ZOVEndTry;
  EXPECT_EQ("PrtInp4", key) << "a sketch is no item to copy";
  EXPECT_EQ(brackets + 1, ZOVIExecLogEnv::GetNbForbidden());
  EXPECT_EQ(0, ZOVIExecLogEnv::IsLogForbidden());
}

// The copy made to be built in the item's stead stands for it (its reference), and its build on
// request takes its build manager's placement; another interface name than the spec object's, or
// no source, gives no copy.
TEST(PatternCopies, ACopyForTheItemIsBuiltOnRequestAtItsPlacement) {
  CopiesPart part;
  ZOVISpecObject_var item = part.Revolution(false);
  ASSERT_EQ("", padfix::UpdateFailure(item).key);
  const double itemVolume = padfix::Volume(ZOVMfNaming::GetBody(item.get(), MfShapeReport));
  EXPECT_FALSE(ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(nullptr, ZOVUnicodeString(),
                                                                             ZOVUnicodeString("ZOVISpecObject")));
  EXPECT_FALSE(ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(item.get(), ZOVUnicodeString(),
                                                                             ZOVUnicodeString("NoSuchInterface")));
  ZOVISpecObject_var copy = ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(
      item.get(), ZOVUnicodeString(), ZOVUnicodeString("ZOVISpecObject"));
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->GetReference()->IsEqual(item.get()));
  ZOVIPrtManageFeatBuild_var(copy.get())->SetTransformation(ZOVMathTransformation(ZOVMathVector(0, 30, 0)));
  ZOVIBuildShape_var build(copy.get());
  ASSERT_TRUE(build);
  EXPECT_EQ(0, build->BuildShape());
  ZOVBody* own = ZOVMfNaming::GetBody(copy.get(), MfShapeReport);
  ASSERT_TRUE(own);
  std::vector<double> box = padfix::Box(own);
  EXPECT_NEAR(30, (box[2] + box[3]) / 2, 1e-6);
  EXPECT_NEAR(itemVolume, padfix::Volume(own), 1e-6 * itemVolume);
  ZOVPrtExplodeServices::RemoveFeature(copy, 0);
}

// A shaft whose build manager holds a placement builds at the placed axis, once: the placement is
// taken by the build.
TEST(PatternCopies, AShaftTakesItsBuildManagersPlacementOnce) {
  CopiesPart part;
  ZOVISpecObject_var item = part.Revolution(false);
  ASSERT_EQ("", padfix::UpdateFailure(item).key);
  ZOVIPrtManageFeatBuild_var manager(item.get());
  ASSERT_TRUE(manager);
  manager->SetTransformation(ZOVMathTransformation(ZOVMathVector(0, -25, 0)));
  ZOVIRevol_var(item.get())->SetEndAngle(180);
  ASSERT_EQ("", padfix::UpdateFailure(item).key);
  EXPECT_TRUE(manager->GetTransformation().IsIdentity());
  std::vector<double> box = padfix::Box(ZOVMfNaming::GetBody(item.get(), MfShapeReport));
  EXPECT_NEAR(-25, box[2], 1e-6) << "the half turn starts on the moved axis";
  EXPECT_NEAR(-20, box[3], 1e-6);
}

// A pad or a pocket whose build manager holds a placement builds its prism from the placed profile,
// along the direction the placement turns, once: the placement is taken by the build. A half turn
// about the line y = 0, z = 5 puts the profile on the block's bottom and turns the prism up (pocket)
// or down (pad).
TEST(PatternCopies, APadOrAPocketTakesItsBuildManagersPlacementOnce) {
  struct Move {
    const char* name;
    ZOVMathTransformation move;
    double y0, y1, padZ0, padZ1, pocketZ0, pocketZ1;  // the placed prism's box
  } moves[] = {
      {"translation", ZOVMathTransformation(ZOVMathVector(0, -25, 0)), -15, -10, 10, 15, 6, 10},
      {"half turn", ZOVMathTransformation(ZOVMathLine(ZOVMathPoint(0, 0, 5), ZOVMathVector(1, 0, 0)), kPi), -15, -10, -5, 0,
       0, 4},
  };
  for (bool pocket : {false, true}) {
    for (const Move& m : moves) {
      SCOPED_TRACE(std::string(pocket ? "pocket, " : "pad, ") + m.name);
      CopiesPart part;
      ZOVISketch_var sketch = part.RectangleSketch(10, 10, 15, 15, 10);
      ZOVISpecObject_var item = pocket ? part.Pocket(sketch, 4) : part.Pad(sketch, 5);
      ASSERT_EQ("", padfix::UpdateFailure(item).key);
      const double volume = pocket ? 100 : 125;
      ZOVIPrtManageFeatBuild_var manager(item.get());
      ASSERT_TRUE(manager);
      ASSERT_EQ(S_OK, manager->SetTransformation(m.move));
      ZOVIBuildShape_var build(item.get());
      ASSERT_TRUE(build);
      ASSERT_EQ(0, build->BuildShape());
      EXPECT_TRUE(manager->GetTransformation().IsIdentity()) << "the placement is taken";
      ZOVBody* own = ZOVMfNaming::GetBody(item.get(), MfShapeReport);
      ASSERT_TRUE(own);
      EXPECT_TRUE(padfix::IsValidSolid(own));
      EXPECT_NEAR(volume, padfix::Volume(own), 1e-6 * volume);
      std::vector<double> box = padfix::Box(own);
      EXPECT_NEAR(10, box[0], 1e-6);
      EXPECT_NEAR(15, box[1], 1e-6);
      EXPECT_NEAR(m.y0, box[2], 1e-6);
      EXPECT_NEAR(m.y1, box[3], 1e-6);
      EXPECT_NEAR(pocket ? m.pocketZ0 : m.padZ0, box[4], 1e-6);
      EXPECT_NEAR(pocket ? m.pocketZ1 : m.padZ1, box[5], 1e-6);
      const double out = pocket ? 100000 - volume : 100000 + volume;
      EXPECT_NEAR(out, padfix::Volume(padfix::BodyOut(item)), 1e-6 * out);
      // Built again, the item stands at its own place.
      ASSERT_EQ(0, build->BuildShape());
      box = padfix::Box(ZOVMfNaming::GetBody(item.get(), MfShapeReport));
      EXPECT_NEAR(10, box[2], 1e-6);
      EXPECT_NEAR(pocket ? 6 : 10, box[4], 1e-6);
    }
  }
}

// With design intent, a rectangular (2 x 2, step 20) or circular (4 x 90 degrees) pattern of a pad or
// a pocket rebuilds the feature at each of its three other places: the result gains or loses each
// copy's volume, and each copy's top or floor stands where the grid puts it, named by its instance.
TEST(PatternCopies, ARectangularOrCircularPatternOfAPadOrAPocketRebuildsItAtEachPlace) {
  for (bool pocket : {false, true}) {
    for (bool circular : {false, true}) {
      SCOPED_TRACE(std::string(pocket ? "pocket, " : "pad, ") + (circular ? "circular" : "rectangular"));
      CopiesPart part;
      ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 10));
      padfix::Circle(sketch, 12.5, 12.5, 2.5);
      ZOVISpecObject_var item = pocket ? part.Pocket(sketch, 4) : part.Pad(sketch, 5);
      ASSERT_EQ("", padfix::UpdateFailure(item).key);
      const double volume = 6.25 * kPi * (pocket ? 4 : 5);
      ZOVISpecObject_var pattern = circular ? part.Crown(item, 4, 90) : part.Row(item, 2, 2, 20);
      ASSERT_TRUE(pattern);
      Choose(pattern, Road::DesignIntent);
      const int tree = part.TreeSize();
      ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
      ZOVBody* body = padfix::BodyOut(pattern);
      ASSERT_TRUE(body);
      EXPECT_TRUE(padfix::IsValidSolid(body));
      const double out = pocket ? 100000 - 4 * volume : 100000 + 4 * volume;
      EXPECT_NEAR(out, padfix::Volume(body), 1e-6 * out);
      // Each copy's top (pad) or floor (pocket): a disk of radius 2.5 about its centre, named after
      // its instance.
      const double z = pocket ? 6 : 15;
      const std::vector<std::pair<double, double>> centres =
          circular ? std::vector<std::pair<double, double>>{{-12.5, 12.5}, {-12.5, -12.5}, {12.5, -12.5}}
                   : std::vector<std::pair<double, double>>{{32.5, 12.5}, {12.5, 32.5}, {32.5, 32.5}};
      std::vector<std::string> names;
      for (const auto& c : centres) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        const ZOVMathPoint centre(c.first, c.second, z);
        ZOVFace* face = padfix::NearestFace(body, centre);
        ASSERT_TRUE(face);
        ZOVMathPoint inner;
        ASSERT_EQ(S_OK, face->GetInnerPoint(inner));
        EXPECT_NEAR(z, inner.GetZ(), 1e-6);
        EXPECT_LT(std::hypot(inner.GetX() - c.first, inner.GetY() - c.second), 2.5 + 1e-6);
        ZOVISpecObject_var reference = ZOVMfCreateBRepNearPoint(pattern.get(), centre, 2);
        ASSERT_TRUE(reference);
        names.push_back(ZOVIMfBRep_var(reference.get())->GetCellName().ConvertToChar());
        EXPECT_NE(names.back().find("Inst("), std::string::npos) << names.back();
      }
      EXPECT_NE(names[0], names[1]);
      EXPECT_NE(names[1], names[2]);
      EXPECT_EQ(tree, part.TreeSize()) << "the rebuilt copies leave nothing in the tree";
      EXPECT_TRUE(ZOVIPrtManageFeatBuild_var(item.get())->GetTransformation().IsIdentity());
      std::vector<double> own = padfix::Box(ZOVMfNaming::GetBody(item.get(), MfShapeReport));
      EXPECT_NEAR(10, own[0], 1e-6) << "the item keeps its place";
      EXPECT_NEAR(10, own[2], 1e-6);
    }
  }
}

// A shaft and a hole built for their build manager (deferred) hand it the inputs and keys of their
// report, the profile first, named "ExtrudedFrom"; their own result stays.
TEST(PatternCopies, ADeferredShaftOrHoleHandsItsReportInputsToItsManager) {
  for (bool hole : {false, true}) {
    SCOPED_TRACE(hole ? "hole" : "shaft");
    CopiesPart shaftPart;
    holefix::HolePart holePart(40, 10);
    ZOVISpecObject_var item = hole ? holePart.Hole(5, 5, 0, 4, 6) : shaftPart.Revolution(false);
    ASSERT_EQ("", padfix::UpdateFailure(item).key);
    const double volume = padfix::Volume(padfix::BodyOut(item));
    ZOVIPrtManageFeatBuild_var manager(item.get());
    ASSERT_TRUE(manager);
    ZOVListValZOVBaseUnknown_var inputs;
    ZOVListValZOVUnicodeString keys;
    manager->GetReportInputs(inputs, keys);
    EXPECT_EQ(0, inputs.Size()) << "an own build hands nothing";
    manager->SetDeferredResult(1);
    ASSERT_EQ(0, ZOVIBuildShape_var(item.get())->BuildShape());
    ASSERT_EQ(S_OK, manager->GetReportInputs(inputs, keys));
    manager->SetDeferredResult(0);
    ASSERT_GE(inputs.Size(), 1);
    ASSERT_EQ(inputs.Size(), keys.Size());
    EXPECT_EQ(ZOVUnicodeString(MfKeyExtrudedFrom), keys[1]);
    EXPECT_TRUE(inputs[1] != NULL_var);
    EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(item)), 1e-6 * volume);
    EXPECT_TRUE(ZOVMfNaming::GetBody(item.get(), MfShapeReport)) << "the item keeps its own shape";
    // What a pattern rebuilding the item by copies names its report by: the same inputs.
    ZOVListValZOVBaseUnknown_var again;
    ZOVListValZOVUnicodeString againKeys;
    ASSERT_TRUE(ZOVPrtPatternBase::ItemBuildInputs(item, again, againKeys));
    ASSERT_EQ(inputs.Size(), again.Size());
    for (int k = 1; k <= again.Size(); ++k) {
      EXPECT_TRUE(again[k]->IsEqual(inputs[k].get())) << k;
      EXPECT_EQ(keys[k], againKeys[k]) << k;
    }
    EXPECT_EQ(0, manager->IsDeferredResult()) << "the manager's own mode comes back";
    EXPECT_FALSE(ZOVPrtPatternBase::ItemBuildInputs(ZOVISpecObject_var(), again, againKeys));
  }
}

// A hole patterned with design intent is rebuilt at each place: the copies are holes through the
// block where the grid puts them, named after the item's faces.
TEST(PatternCopies, AGridOfAHoleRebuildsAHoleAtEachPlace) {
  for (Road road : {Road::Operator, Road::InstanceByInstance, Road::DesignIntent}) {
    SCOPED_TRACE(Name(road));
    holefix::HolePart part(40, 10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 6);
    ASSERT_EQ("", holefix::UpdateKey(hole));
    ZOVISpecObject_var xy;
    ZOVISketch_var ground = part.RectangleSketch(0, 0, 1, 1);
    ASSERT_EQ(S_OK, ground->GetPlaneElement(xy));
    ZOVISpecObject_var grid = part.PartFactory()->CreateRectPatt(hole, xy, xy, true, true, 3, 2, 12, 15, 1, 1, 0);
    ASSERT_TRUE(grid);
    Choose(grid, road);
    ASSERT_EQ("", padfix::UpdateFailure(grid).key);
    ZOVBody* body = padfix::BodyOut(grid);
    ASSERT_TRUE(body);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    const double volume = 16000 - 6 * 4 * kPi * 6;
    EXPECT_NEAR(volume, padfix::Volume(body), 1e-6 * volume);
    // The wall of copy (2, 1), at (29, 20), carries that instance's name.
    ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(grid.get(), ZOVMathPoint(31, 20, 7), 2);
    ASSERT_TRUE(wall);
    const std::string name = ZOVIMfBRep_var(wall.get())->GetCellName().ConvertToChar();
    EXPECT_NE(name.find("Inst(2,1)"), std::string::npos) << name;
  }
}

// Instance by instance, the item is built again for its build manager before its copies are made:
// a pad or a shaft keeps its own result, report and state, its manager is back in its own mode,
// and the copies stand at their places.
TEST(PatternCopies, AnItemBuiltAgainForAnInstanceBuildKeepsItsOwnResult) {
  for (bool shaft : {false, true}) {
    SCOPED_TRACE(shaft ? "shaft" : "pad");
    CopiesPart part;
    ZOVISpecObject_var item = shaft ? part.Revolution(false) : part.Pad(part.RectangleSketch(10, 10, 15, 15, 10), 5);
    ASSERT_EQ("", padfix::UpdateFailure(item).key);
    ZOVBody* own = ZOVMfNaming::GetBody(item.get(), MfShapeReport);
    ASSERT_TRUE(own);
    const double itemVolume = padfix::Volume(own);
    const double itemOut = padfix::Volume(padfix::BodyOut(item));
    ZOVISpecObject_var pattern = part.Crown(item, 4, 90);
    ASSERT_TRUE(pattern);
    Choose(pattern, Road::InstanceByInstance);
    ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
    ZOVBody* body = padfix::BodyOut(pattern);
    ASSERT_TRUE(body);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(100000 + 4 * itemVolume, padfix::Volume(body), 1e-6 * (100000 + 4 * itemVolume));
    EXPECT_TRUE(item->IsUpToDate(NULL_var));
    EXPECT_EQ(0, ZOVIPrtManageFeatBuild_var(item.get())->IsDeferredResult());
    ZOVBody* after = ZOVMfNaming::GetBody(item.get(), MfShapeReport);
    ASSERT_TRUE(after);
    EXPECT_NEAR(itemVolume, padfix::Volume(after), 1e-6 * itemVolume);
    EXPECT_NEAR(itemOut, padfix::Volume(padfix::BodyOut(item)), 1e-6 * itemOut);
    // The item's own top keeps its name.
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(item.get(), shaft ? ZOVMathPoint(20, 0, 20) : ZOVMathPoint(12, 12, 15), 2);
    ASSERT_TRUE(top);
    EXPECT_NE("", std::string(ZOVIMfBRep_var(top.get())->GetCellName().ConvertToChar()));
  }
}

// A copy of the feature itself has its inputs brought up to date before it is built (its own
// sketches: the first, or every one under AgregPattern; then its B-rep specifications): with the
// switch or without, a shaft whose profile sketch lies under it, a hole, and a hole down to the
// block's bottom face give their copies at their places, and the item keeps its sketch and shape.
TEST(PatternCopies, ACopyOfTheFeatureItselfBuildsWithOrWithoutAgregPattern) {
  for (int kind : {0, 1, 2}) {
    const bool hole = kind != 0;
    for (int agreg : {0, 1}) {
      SCOPED_TRACE(std::string(kind == 0 ? "shaft" : kind == 1 ? "hole" : "hole to a face") + (agreg ? ", AgregPattern" : ""));
      ZOVPrtSwitchOverride on("AgregPattern", agreg);
      CopiesPart shaftPart;
      holefix::HolePart holePart(40, 10);
      ZOVISpecObject_var item, sketch;
      if (hole) {
        item = holePart.Hole(5, 5, 0, 4, 6);
        if (kind == 2) ASSERT_EQ(S_OK, holefix::H(item)->SetLimit(ZOVPrtLimitUpToPlane, holePart.Face(5, 5, 0)));
      } else {
        item = shaftPart.Revolution(false);
        sketch = ZOVISpecObject_var(ZOVIRevol_var(item.get())->GetSketch().get());
        ASSERT_TRUE(sketch);
        ASSERT_EQ(S_OK, ZOVIDescendants_var(item.get())->AddChild(sketch));
        ASSERT_TRUE(sketch->GetFather()->IsEqual(item.get()));
      }
      ASSERT_EQ("", padfix::UpdateFailure(item).key);
      const double itemVolume = padfix::Volume(ZOVMfNaming::GetBody(item.get(), MfShapeReport));
      ZOVISpecObject_var pattern;
      if (hole) {
        ZOVISpecObject_var xy;
        ASSERT_EQ(S_OK, holePart.RectangleSketch(0, 0, 1, 1)->GetPlaneElement(xy));
        pattern = holePart.PartFactory()->CreateRectPatt(item, xy, xy, true, true, 3, 2, 12, 15, 1, 1, 0);
      } else {
        pattern = shaftPart.Crown(item, 4, 90);
      }
      ASSERT_TRUE(pattern);
      Choose(pattern, Road::DesignIntent);
      ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
      ZOVBody* body = padfix::BodyOut(pattern);
      ASSERT_TRUE(body);
      EXPECT_TRUE(padfix::IsValidSolid(body));
      const double volume = kind == 2 ? 16000 - 6 * 4 * kPi * 10 : hole ? 16000 - 6 * 4 * kPi * 6 : 100000 + 4 * 250 * kPi;
      EXPECT_NEAR(volume, padfix::Volume(body), 1e-6 * volume);
      EXPECT_NEAR(itemVolume, padfix::Volume(ZOVMfNaming::GetBody(item.get(), MfShapeReport)), 1e-6 * itemVolume);
      if (sketch) EXPECT_TRUE(sketch->GetFather()->IsEqual(item.get()));
    }
  }
}

// A reference to a side of a pad whose profile is replaced by the same rectangle drawn anew loses its
// name; allowed to reroute before, it finds the face standing where its face stood, once.
TEST(PatternCopies, AReferenceAllowedToRerouteFindsItsFaceByItsPlace) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "reroute allowed" : "no reroute");
    padfix::PadPart part;
    ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
    ASSERT_EQ("", padfix::UpdateFailure(pad).key);
    ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(pad.get(), ZOVMathPoint(0, 5, 2.5), 2);
    ASSERT_TRUE(side);
    ZOVIMfBRep_var reference(side.get());
    const std::string before = reference->GetCellName().ConvertToChar();
    if (allowed) EXPECT_EQ(S_OK, ZOVMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(pad.get()));
    ZOVISketch_var again = part.RectangleSketch(0, 0, 20, 10);
    ASSERT_EQ(S_OK, ZOVIPrism_var(pad.get())->SetProfileElement(ZOVISpecObject_var(again.get())));
    ASSERT_EQ("", padfix::UpdateFailure(pad).key);
    ZOVListPtrZOVCell cells;
    const HRESULT rc = reference->ListCells(ZOVISpecObject_var(), cells);
    if (!allowed) {
      EXPECT_TRUE(FAILED(rc) || cells.Size() == 0) << "the old name names nothing now";
      for (ZOVCell* c : cells) c->Release();
      continue;
    }
    ASSERT_EQ(S_OK, rc);
    ASSERT_EQ(1, cells.Size());
    EXPECT_EQ(padfix::NearestFace(padfix::BodyOut(pad), ZOVMathPoint(0, 5, 2.5)), cells[1]);
    for (ZOVCell* c : cells) c->Release();
    EXPECT_NE(before, std::string(reference->GetCellName().ConvertToChar())) << "renamed after the face found";
  }
}

// The clones of a list take the positioning supports of their items' sketches, the first item left
// out; lists of different sizes change nothing.
TEST(PatternCopies, ClonesTakeTheSketchSupportsOfTheirItems) {
  CopiesPart part;
  auto positioning = [](const ZOVISpecObject_var& iPad) {
    ZOVI2DAxis_var axis;
    ZOVISketch_var(ZOVIPrism_var(iPad.get())->GetSketch().get())->Get2DAxis(axis);
    return ZOVISketchPositioning_var(axis.get());
  };
  ZOVListValZOVISpecObject_var items, clones;
  for (int k = 0; k < 3; ++k) {
    items.Append(part.Pad(part.RectangleSketch(10 * k, 0, 10 * k + 5, 5, 10), 2));
    clones.Append(part.Pad(part.RectangleSketch(10 * k, 20, 10 * k + 5, 25, 10), 2));
    for (const ZOVISpecObject_var& f : {items[k + 1], clones[k + 1]})
      ASSERT_EQ(S_OK, positioning(f)->SetPositioningType(ZOVSkmPositionedOnSupports));
  }
  ZOVListValZOVISpecObject_var supports;
  supports.Append(part.PlaneXY());
  ASSERT_EQ(S_OK, positioning(items[3])->SetPositioningSupports(supports));
  ZOVISpecObject_var crown = part.Crown(items[1], 2, 180);
  ZOVIPrtPatternObj_var object(crown.get());
  ASSERT_TRUE(object);

  ZOVListValZOVISpecObject_var two;
  two.Append(clones[1]);
  two.Append(clones[2]);
  ZOVListValZOVISpecObject_var* fewer = &two;
  EXPECT_EQ(E_FAIL, ZOVPrtPatternServices::ManageSketchSupportFromItemToClone(object, items, fewer));
  ZOVListValZOVISpecObject_var* none = nullptr;
  EXPECT_EQ(E_FAIL, ZOVPrtPatternServices::ManageSketchSupportFromItemToClone(object, items, none));
  ZOVListValZOVISpecObject_var held;
  positioning(clones[3])->GetPositioningSupports(held);
  EXPECT_EQ(0, held.Size()) << "nothing changed";

  ZOVListValZOVISpecObject_var* all = &clones;
  EXPECT_EQ(0, ZOVPrtPatternServices::ManageSketchSupportFromItemToClone(object, items, all));
  positioning(clones[3])->GetPositioningSupports(held);
  ASSERT_EQ(1, held.Size());
  EXPECT_TRUE(held[1]->IsEqual(supports[1].get()));
}

// A pattern of a list with design intent takes its result whole from its generating tool: one body
// holding every domain of the tool's body.
TEST(PatternCopies, AGeneratingToolBuildTakesTheToolsBodyWhole) {
  CopiesPart part;
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(10, 10, 20, 20, 10), 5);
  ZOVISpecObject_var xy = part.PlaneXY();
  ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(boss, xy, ZOVISpecObject_var(), true, true, 3, 1, 25, 0, 1, 1, 0);
  ZOVListValZOVISpecObject_var list;
  list.Append(boss);
  ASSERT_EQ(S_OK, pattfix::ListFeatures(pattern, list));
  ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
  ASSERT_EQ(S_OK, ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr());
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  ZOVISpecObject_var tool;
  ASSERT_EQ(S_OK, ZOVIPrtPatternObj_var(pattern.get())->GetGenerTool(tool));
  ASSERT_TRUE(tool);
  ZOVIMechanicalTool_var mechanical(tool.get());
  ASSERT_TRUE(mechanical);
  ZOVBody* toolBody = padfix::BodyOut(mechanical->GetShapeFeature());
  ZOVBody* body = padfix::BodyOut(pattern);
  ASSERT_TRUE(body && toolBody);
  EXPECT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(100000 + 3 * 500, padfix::Volume(body), 1e-6);
  EXPECT_EQ(toolBody->GetNbDomains(), body->GetNbDomains());
  EXPECT_EQ(padfix::Faces(toolBody), padfix::Faces(body));
}

// The features before a pattern of the current solid that carry inertia: its threaded holes (a
// plain hole carries none); a pattern of an earlier feature lists nothing.
TEST(PatternCopies, TheInertiaFeaturesBeforeAPatternOfTheCurrentSolid) {
  holefix::HolePart part(40, 10);
  ZOVISpecObject_var threaded = part.Hole(5, 5, 0, 4, 6);
  ASSERT_EQ(S_OK, ZOVINewHole_var(threaded.get())->SetThreadType(1));
  ZOVINewHole_var(threaded.get())->SetThreadDepth(3);
  ASSERT_EQ("", holefix::UpdateKey(threaded));
  ZOVISpecObject_var plain = part.Hole(20, 5, 0, 4, 6);
  ZOVINewHole_var(plain.get())->SetThreadType(0);  // a new hole takes the last one's values
  ASSERT_EQ("", holefix::UpdateKey(plain));
  ZOVISpecObject_var xy;
  ASSERT_EQ(S_OK, part.RectangleSketch(0, 0, 1, 1)->GetPlaneElement(xy));
  struct Case {
    const char* name;
    ZOVISpecObject_var item;
    int listed;
  } cases[] = {{"of the current solid", ZOVISpecObject_var(), 1}, {"of the first hole", threaded, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(c.item, xy, xy, true, true, 2, 1, 10, 10, 1, 1, 0);
    ASSERT_TRUE(pattern);
    ZOVIPrtPattern_var prt(pattern.get());
    unsigned char current = 0;
    prt->GetIfPatternOfCurrentSolid(current);
    EXPECT_EQ(c.listed ? 1 : 0, current);
    ZOVListValZOVISpecObject_var features;
    EXPECT_EQ(0, ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(prt, features));
    ASSERT_EQ(c.listed, features.Size());
    if (c.listed) EXPECT_TRUE(features[1]->IsEqual(threaded.get()));
  }
  ZOVListValZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(ZOVIPrtPattern_var(), none));
}
