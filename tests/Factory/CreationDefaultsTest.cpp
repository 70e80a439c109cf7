// What the factory's creations leave on a new feature before anyone fills it: the ribbons as bare
// sub-features, the default values the forms without inputs give at two model scales, and the
// shaft's choice between angles and limits, the solid combine's components, the split forms' flags.
#include <gtest/gtest.h>

#include <functional>

#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFEdgeRibbon.h"
#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFFillet.h"
#include "FactoryFixture.h"
#include "ZOVIFillet.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIShape.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSplit.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVISpecAttribute.h"

namespace {

using factoryfix::Factory;
using factoryfix::PrivateFactory;
using factoryfix::Under;
using padfix::PadPart;

// Returns -1 when the feature does not answer ZOVIDescendants, so a check for 0 children tells a
// childless feature from one that cannot be asked.
int Children(const ZOVISpecObject_var& iFeature) {
  ZOVIDescendants_var children(iFeature.get());
  return children ? children->GetChildrenCount() : -1;
}

// Works in two steps: the ribbons a real part's factory makes are checked for type, lack of father
// and lack of configuration, then the creation class is called directly with an object that is no
// factory. The second half needs its own ZOVPrtFEdgeRibbon because the factory interface takes no
// container argument.
TEST(RibbonCreation, TheThreeKindsAreBareSubFeatures) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  struct Case {
    const char* type;
    ZOVISpecObject_var made;
  };
  // The initialiser runs the three creations, so the ribbons exist side by side in one part before
  // the first check. A creation that failed shows up in the loop as a null handler, under the
  // trace of its type.
  const Case cases[] = {{strEdgeRibbon, factory->CreateEdgeRibbon()},
                        {strCstEdgeRibbon, factory->CreateCstEdgeRibbon()},
                        {strVarEdgeRibbon, factory->CreateVarEdgeRibbon()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(c.made != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.type), c.made->GetType());
    EXPECT_TRUE(c.made->GetFather() == NULL_var);  // not inserted
    EXPECT_EQ(nullptr, ZOVMfAlgoConfigServices::GetConfiguration(c.made.get()));
  }
  // The common ribbon carries nothing of a fillet's.
  EXPECT_EQ(0, Children(cases[0].made));
  // A second call has to give another object; a creation handing back a shared ribbon would let
  // two fillets edit the same one.
  EXPECT_FALSE(cases[0].made == factory->CreateEdgeRibbon());

  // A bare ZOVBaseUnknown stands where the creations expect a container. It answers no factory
  // interface, so the three creations and the start-up lookup must return a null handler instead
  // of going on with it.
  ZOVBaseUnknown_var noFactory;
  noFactory.Attach(new ZOVBaseUnknown);
  ZOVPrtFEdgeRibbon creation;
  EXPECT_TRUE(creation.CreateEdgeRibbon(noFactory) == NULL_var);
  EXPECT_TRUE(creation.CreateCstEdgeRibbon(noFactory) == NULL_var);
  EXPECT_TRUE(creation.CreateVarEdgeRibbon(noFactory) == NULL_var);
  EXPECT_TRUE(creation.LoadStartUp(noFactory) == NULL_var);
}

// One default value of a creation without inputs, read back from the new feature.
struct DefaultCase {
  // Names the row in the trace, together with the scale, since one test body runs the whole table.
  const char* what;
  // Makes the feature in the part it is given. It runs once per scale, each time in a new part, so
  // it must not keep anything from an earlier call.
  std::function<ZOVISpecObject_var(PadPart&)> create;
  // Takes the value back as a double, whatever its stored kind, so one comparison serves lengths,
  // angles, counts and access levels. The readers in this file that guard against a missing ribbon
  // or parameter return -1.0, which no row expects.
  std::function<double(const ZOVISpecObject_var&)> read;
  double atScaleOne;
  // True when the value follows the model's scale: 5.0 is then expected as 50.0 at scale 10. False
  // for angles, counts and values the caller gave, which read the same at both scales, and for the
  // few lengths that are not scaled.
  bool scaled;
};

// Goes through element 1 of the fillet's ribbon list, as the list counts from 1. The variable edge
// fillet's row uses this reader too, so its first ribbon must also answer the constant ribbon's
// interface; otherwise the result is -1.0 and the row fails.
double FirstRibbonRadius(const ZOVISpecObject_var& iFillet) {
  ZOVISpecAttrAccess_var access(iFillet.get());
  ZOVIPrtCstEdgeRibbon_var ribbon(access ? access->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), 1).get()
                                         : nullptr);
  return ribbon ? ribbon->GetRadius() : -1.0;
}

// Gives a null handler when the feature has no attribute access or its ribbon list has no usable
// first element. Callers must test the result before asking it for a value, as the chamfer rows do
// when they fall back to -1.0.
ZOVIPrtChamferRibbon_var FirstChamferRibbon(const ZOVISpecObject_var& iChamfer) {
  ZOVISpecAttrAccess_var access(iChamfer.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferChamferRibbonList();
  return ZOVIPrtChamferRibbon_var(access ? access->GetSpecObject(key, 1).get() : nullptr);
}

// Joins two fixture helpers: find the parameter held under the key, then read its value. The
// qualified name matters, because the unqualified Stored below builds a reader instead of reading
// a number.
double StoredUnder(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
  return factoryfix::Stored(factoryfix::ParmUnder(iFeature, iKey));
}
// Reads the increment kept in the parameter's manipulator, not its value. A missing parameter and
// a parameter without a manipulator both give -1.0, so neither can pass for an expected step.
double StepUnder(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
  ZOVIVogParm_var parm = factoryfix::ParmUnder(iFeature, iKey);
  ZOVIParmManipulator_var range = parm ? parm->GetManipulator() : ZOVIParmManipulator_var();
  return range ? range->GetStep() : -1.0;
}
// Binds a key to StoredUnder so a table row can name only the key. The pointer is captured by
// value, which lets the reader outlive this call; the key itself has to stay valid as long as the
// table is in use.
std::function<double(const ZOVISpecObject_var&)> Stored(ZOVISpecAttrKey* iKey) {
  return [iKey](const ZOVISpecObject_var& f) { return StoredUnder(f, iKey); };
}
std::function<double(const ZOVISpecObject_var&)> Step(ZOVISpecAttrKey* iKey) {
  return [iKey](const ZOVISpecObject_var& f) { return StepUnder(f, iKey); };
}
// The rows using this expect level 0, so a missing parameter must not read as 0: it gives -1.0.
// The level is turned into a double to fit the table's common reader.
std::function<double(const ZOVISpecObject_var&)> Access(ZOVISpecAttrKey* iKey) {
  return [iKey](const ZOVISpecObject_var& f) {
    ZOVIVogParm_var parm = factoryfix::ParmUnder(f, iKey);
    return parm ? double(parm->GetAccessLevel()) : -1.0;
  };
}
// The given 7.0 comes back as the first step at both scales, as a caller's value does. The first
// length is not among the arguments, yet 20.0 is expected for it at both scales, while the
// increments of lengths and steps grow with the model.
ZOVISpecObject_var RectPattern(PadPart& iPart) {
  return Factory(iPart)->CreateRectPatt(NULL_var, NULL_var, NULL_var, true, true, 2, 3, 7.0, 8.0, 1, 1, 0.0);
}
// The 90.0 passed here is what the angular step row reads back. Defaults differ from the
// rectangular pattern's: here the radial length scales, 20 to 200, and the stagger stays 10,
// whereas there the length stays 20 and the stagger scales.
ZOVISpecObject_var CircPattern(PadPart& iPart) {
  return Factory(iPart)->CreateCircPatt(NULL_var, NULL_var, NULL_var, true, 1, 4, 0.0, 90.0, 1, 1, 0.0, true);
}
// The 5 is kept as the copy count although the list handed over is empty and the features are
// null, so the count comes from the argument and not from the list.
ZOVISpecObject_var UserPattern(PadPart& iPart) {
  return Factory(iPart)->CreateUserPatt(NULL_var, 5, ZOVListValZOVISpecObject_var(), NULL_var);
}
// Adds a new sketch to the part on each call. A test that later compares against the sketch must
// keep the handler, as a second call would give a different feature.
ZOVISpecObject_var Sketch(PadPart& iPart) { return ZOVISpecObject_var(iPart.RectangleSketch(0, 0, 10, 10).get()); }

// Several rows repeat the same creation to look at different values, since a row holds one reader.
// For the thickness made with 2.0, the value stays 2.0 at scale 10, while its deviation goes from
// 0.1 to 1.0 and the deviation's step from 0.01 to 0.1.
std::vector<DefaultCase> DefaultCases() {
  return {
      {"constant edge fillet radius", [](PadPart& p) { return Factory(p)->CreateConstantEdgeFillet(0); },
       FirstRibbonRadius, 5.0, true},
      {"face fillet radius", [](PadPart& p) { return Factory(p)->CreateFaceFillet(0); },
       [](const ZOVISpecObject_var& f) { return StoredUnder(f, ZOVKeySetPym::GetKeyFaceFilletRadius()); }, 5.0,
       true},
      {"variable edge fillet first ribbon", [](PadPart& p) { return Factory(p)->CreateVariableEdgeFillet(0); },
       FirstRibbonRadius, 5.0, false},
      {"setback value", [](PadPart& p) { return Factory(p)->CreateSetBack(); },
       [](const ZOVISpecObject_var& f) { return StoredUnder(f, ZOVKeySetPym::GetKeySetBackSetBackValue()); }, 5.0,
       true},
      {"setback orientation", [](PadPart& p) { return Factory(p)->CreateSetBack(); },
       [](const ZOVISpecObject_var& f) {
         // The orientation is a plain integer attribute, not a parameter, so it is read through
         // the attribute access and widened to a double instead of going through StoredUnder.
         return double(ZOVISpecAttrAccess_var(f.get())->GetInteger(ZOVKeySetPym::GetKeySetBackSetBackOrientation()));
       },
       1.0, false},
      {"fillet constraint radius", [](PadPart& p) { return Factory(p)->CreateFilletCst(); },
       [](const ZOVISpecObject_var& f) { return StoredUnder(f, ZOVKeySetPym::GetKeyFilletCstCstRadius()); }, 0.0,
       false},
      {"corner setback value", [](PadPart& p) { return PrivateFactory(p)->CreateCornerSetback(); },
       [](const ZOVISpecObject_var& f) { return StoredUnder(f, ZOVKeySetPym::GetKeyCornerSetbackSetBackValue()); },
       5.0, true},
      {"chamfer first value", [](PadPart& p) { return Factory(p)->CreateChamfer(0); },
       [](const ZOVISpecObject_var& f) { return FirstChamferRibbon(f) ? FirstChamferRibbon(f)->GetFirstValue() : -1.0; },
       1.0, true},
      {"chamfer second value", [](PadPart& p) { return Factory(p)->CreateChamfer(0); },
       [](const ZOVISpecObject_var& f) { return FirstChamferRibbon(f) ? FirstChamferRibbon(f)->GetSecondValue() : -1.0; },
       45.0, false},
      // Thicknesses and offsets the caller gives are kept; deviations and thin-solid walls scale.
      {"thickness value", [](PadPart& p) { return Factory(p)->CreateThick(nullptr, 2.0); },
       Stored(ZOVKeySetPym::GetKeyThicknessThickness()), 2.0, false},
      {"thickness deviation", [](PadPart& p) { return Factory(p)->CreateThick(nullptr, 2.0); },
       Stored(ZOVKeySetPym::GetKeyThicknessMaxDeviation()), 0.1, true},
      {"thickness deviation step", [](PadPart& p) { return Factory(p)->CreateThick(nullptr, 2.0); },
       Step(ZOVKeySetPym::GetKeyThicknessMaxDeviation()), 0.01, true},
      {"shell inner offset", [](PadPart& p) { return Factory(p)->CreateShell(nullptr, 2.0, 0.0); },
       Stored(ZOVKeySetPym::GetKeyShellIntOffset()), 2.0, false},
      {"shell deviation", [](PadPart& p) { return Factory(p)->CreateShell(nullptr, 2.0, 0.0); },
       Stored(ZOVKeySetPym::GetKeyShellMaxDeviation()), 0.1, true},
      {"shell deviation step", [](PadPart& p) { return Factory(p)->CreateShell(nullptr, 2.0, 0.0); },
       Step(ZOVKeySetPym::GetKeyShellMaxDeviation()), 0.01, true},
      {"shell deviation access", [](PadPart& p) { return Factory(p)->CreateShell(nullptr, 2.0, 0.0); },
       Access(ZOVKeySetPym::GetKeyShellMaxDeviation()), 0.0, false},
      {"thickness deviation access", [](PadPart& p) { return Factory(p)->CreateThick(nullptr, 2.0); },
       Access(ZOVKeySetPym::GetKeyThicknessMaxDeviation()), 0.0, false},
      {"thick surface top offset", [](PadPart& p) { return Factory(p)->CreateThickSurface(NULL_var, 0, 5.0, 0.0); },
       Stored(ZOVKeySetPym::GetKeyThickSurfaceTopOffset()), 5.0, false},
      {"thick surface deviation", [](PadPart& p) { return Factory(p)->CreateThickSurface(NULL_var, 0, 5.0, 0.0, 1); },
       Stored(ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation()), 0.1, true},
      {"shaft thin wall", [](PadPart& p) { return Factory(p)->CreateShaft(Sketch(p)); },
       Stored(ZOVKeySetPym::GetKeyRevolThickThin1()), 1.0, true},
      {"groove second thin wall", [](PadPart& p) { return Factory(p)->CreateGroove(Sketch(p)); },
       Stored(ZOVKeySetPym::GetKeyRevolThickThin2()), 0.0, false},
      {"rib thin wall", [](PadPart& p) { return Factory(p)->CreateRib(); },
       Stored(ZOVKeySetPym::GetKeySweepThickThin1()), 1.0, true},
      {"slot second thin wall", [](PadPart& p) { return Factory(p)->CreateSlot(); },
       Stored(ZOVKeySetPym::GetKeySweepThickThin2()), 0.0, false},
      {"stiffener thickness", [](PadPart& p) { return Factory(p)->CreateStiffener(Sketch(p)); },
       Stored(ZOVKeySetPym::GetKeyStiffenerThicknessValue()), 1.0, true},
      {"stiffener top thickness", [](PadPart& p) { return Factory(p)->CreateStiffener(Sketch(p)); },
       Stored(ZOVKeySetPym::GetKeyStiffenerThicknessTop()), 0.0, false},
      {"rectangular pattern length", RectPattern, Stored(ZOVKeySetPym::GetKeyRectPatternLength1()), 20.0, false},
      {"rectangular pattern length step", RectPattern, Step(ZOVKeySetPym::GetKeyRectPatternLength1()), 1.0, true},
      {"rectangular pattern step", RectPattern, Stored(ZOVKeySetPym::GetKeyRectPatternStep1()), 7.0, false},
      {"rectangular pattern step's step", RectPattern, Step(ZOVKeySetPym::GetKeyRectPatternStep2()), 1.0, true},
      {"rectangular pattern count step", RectPattern, Step(ZOVKeySetPym::GetKeyRectPatternNb1()), 1.0, false},
      {"rectangular pattern angle step", RectPattern, Step(ZOVKeySetPym::GetKeyRectPatternAngleXY()), 5.0, false},
      {"rectangular pattern stagger", RectPattern, Stored(ZOVKeySetPym::GetKeyRectPatternStaggerStep()), 10.0, true},
      {"rectangular pattern stagger step", RectPattern, Step(ZOVKeySetPym::GetKeyRectPatternStaggerStep()), 1.0, true},
      {"circular pattern radial length", CircPattern, Stored(ZOVKeySetPym::GetKeyCircPatternRadialLength()), 20.0, true},
      {"circular pattern radial step's step", CircPattern, Step(ZOVKeySetPym::GetKeyCircPatternRadialStep()), 1.0, true},
      {"circular pattern count step", CircPattern, Step(ZOVKeySetPym::GetKeyCircPatternAngularNumber()), 1.0, false},
      {"circular pattern angular step", CircPattern, Stored(ZOVKeySetPym::GetKeyCircPatternAngularStep()), 90.0, false},
      {"circular pattern stagger", CircPattern, Stored(ZOVKeySetPym::GetKeyCircPatternStaggerStep()), 10.0, false},
      {"circular pattern stagger step", CircPattern, Step(ZOVKeySetPym::GetKeyCircPatternStaggerStep()), 5.0, false},
      {"user pattern count", UserPattern, Stored(ZOVKeySetPym::GetKeyUserPatternNbCopy()), 5.0, false},
      {"user pattern count step", UserPattern, Step(ZOVKeySetPym::GetKeyUserPatternNbCopy()), 1.0, false},
      {"counterbore diameter", [](PadPart& p) { return Factory(p)->CreateHoleType(2); },
       Stored(ZOVKeySetPym::GetKeyHoleCounterBoredTypeDiameter()), 15.0, true},
      {"counterbore depth", [](PadPart& p) { return Factory(p)->CreateHoleType(2); },
       Stored(ZOVKeySetPym::GetKeyHoleCounterBoredTypeDepth()), 5.0, true},
      {"counterbore depth step", [](PadPart& p) { return Factory(p)->CreateHoleType(2); },
       Step(ZOVKeySetPym::GetKeyHoleCounterBoredTypeDepth()), 1.0, true},
      {"countersink angle", [](PadPart& p) { return Factory(p)->CreateHoleType(3); },
       Stored(ZOVKeySetPym::GetKeyHoleCounterSunkTypeAngle()), 90.0, false},
      {"countersink angle step", [](PadPart& p) { return Factory(p)->CreateHoleType(3); },
       Step(ZOVKeySetPym::GetKeyHoleCounterSunkTypeAngle()), 10.0, false},
      {"counterdrill sink diameter", [](PadPart& p) { return Factory(p)->CreateHoleType(4); },
       Stored(ZOVKeySetPym::GetKeyHoleCounterDrilledTypeCounterSunkDiameter()), 12.0, true},
      {"scaling factor", [](PadPart& p) { return Factory(p)->CreateScaling(NULL_var, 2.5); },
       Stored(ZOVKeySetPym::GetKeyScalingFactor()), 2.5, false},
      {"scaling factor step", [](PadPart& p) { return Factory(p)->CreateScaling(NULL_var, 2.5); },
       Step(ZOVKeySetPym::GetKeyScalingFactor()), 0.1, false},
  };
}

// The table above covers codes 2, 3 and 4, which do give a sub-feature. Codes 0, 5 and -1 stand
// for the simple type and for values outside the range on either side, and must give a null
// handler.
TEST(CreationDefaults, ASimpleOrUnknownHoleTypeHasNoSubFeature) {
  PadPart part;
  for (int code : {0, 5, -1}) EXPECT_TRUE(Factory(part)->CreateHoleType(code) == NULL_var) << code;
}

TEST(CreationDefaults, FormsWithoutInputsGiveTheirDefaultsAtTheModelsScale) {
  for (const DefaultCase& c : DefaultCases()) {
    for (double scale : {1.0, 10.0}) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
      PadPart part;
      // The scale has to be on the container before the creation runs, because the defaults are
      // worked out while the feature is being made. The new part per pass keeps one scale from
      // reaching the next.
      ZOVExtremeScaleServices::SetScaleFactor(part.Container(), scale);
      ZOVISpecObject_var made = c.create(part);
      ASSERT_TRUE(made != NULL_var);
      // At scale 10 the counterbore diameter is expected at 15.0 * 10 = 150.0, while the
      // countersink angle stays at 90.0.
      EXPECT_NEAR(c.atScaleOne * (c.scaled ? scale : 1.0), c.read(made), 1e-9);
    }
  }
}

}  // namespace

namespace {

// A shaft takes limits in place of angles only when the switch asks for them and the revolution's
// record level grants them.
TEST(RevolutionCreation, LimitsNeedTheSwitchAndTheGrantedRecordLevel) {
  struct Case {
    int upTo, recordMode, granted;
    bool limits;
  };
  // With the switch off the shaft has angles. With it on, record mode 0 is enough for limits, but
  // in mode 1 the granted level decides: 2 gives limits, 1 falls back to angles.
  const Case cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {1, 1, 2, true}, {1, 1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.upTo << c.recordMode << c.granted);
    PadPart part;
    ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, c.upTo);
    ZOVPrtRecordServices::SetRecordMode(c.recordMode);
    if (c.recordMode) ZOVPrtRecordServices::SetGrantedLevel("PartRevolUpto_WofVersion", c.granted);
    ZOVISpecObject_var shaft = Factory(part)->CreateShaft(Sketch(part));
    // The switch and the record services are global, so both go back before the first assertion:
    // ASSERT_TRUE leaves the test on failure, and a later test would otherwise run with this row's
    // settings.
    ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, 0);
    ZOVPrtRecordServices::Reset();
    ASSERT_TRUE(shaft != NULL_var);
    // Together the two checks demand exactly one of the two ends: a shaft holding both, or
    // neither, fails one of them.
    EXPECT_EQ(c.limits, Under(shaft, ZOVKeySetPym::GetKeyRevolEndLimit()) != NULL_var);
    EXPECT_EQ(!c.limits, Under(shaft, ZOVKeySetPym::GetKeyRevolEndAngle()) != NULL_var);
  }
}

}  // namespace

namespace {

// A solid combine keeps a profile it is given, puts any other element into a new profile, and
// gives each component an axis following its profile and the inversion flag 1.
TEST(SolidCombineCreation, AProfileIsKeptAndASketchGoesIntoANewOne) {
  PadPart part;
  ZOVISpecObject_var profile = Factory(part)->CreateProfile();
  ZOVISpecObject_var sketch = Sketch(part);
  ZOVISpecObject_var combine = Factory(part)->CreateSolidCombine(profile, sketch);
  ASSERT_TRUE(combine != NULL_var);
  ZOVISpecObject_var first = Under(combine, ZOVKeySetPym::GetKeySolidCombineFirstComponentProfile());
  ZOVISpecObject_var second = Under(combine, ZOVKeySetPym::GetKeySolidCombineSecondComponentProfile());
  EXPECT_TRUE(first == profile);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_FALSE(second == sketch);
  // The given profile was empty and must come back so, showing that it was taken as it is and
  // nothing was put into it. The sketch, in contrast, is the single element of the second profile.
  EXPECT_EQ(0, ZOVIPrtProfile_var(first.get())->GetNbElements());
  ZOVIPrtProfile_var secondProfile(second.get());
  ASSERT_EQ(1, secondProfile->GetNbElements());
  ZOVISpecObject_var held;
  secondProfile->GetElement(1, held);
  EXPECT_TRUE(held == sketch);
  struct Component {
    ZOVISpecAttrKey *direction, *invDir;
    ZOVISpecObject_var profile;
  };
  for (const Component& c : {Component{ZOVKeySetPym::GetKeySolidCombineFirstComponentDirection(),
                                       ZOVKeySetPym::GetKeySolidCombineFirstComponentInvDir(), first},
                             Component{ZOVKeySetPym::GetKeySolidCombineSecondComponentDirection(),
                                       ZOVKeySetPym::GetKeySolidCombineSecondComponentInvDir(), second}}) {
    ZOVIPrtAxis1_var axis(Under(combine, c.direction).get());
    ASSERT_TRUE(axis != NULL_var);
    ZOVISpecObject_var followed;
    axis->GetDirectionElement(followed);
    EXPECT_TRUE(followed == c.profile);
    EXPECT_TRUE(factoryfix::IsChildOf(ZOVBaseUnknown_var(axis.get()), ZOVBaseUnknown_var(combine.get())));
    EXPECT_EQ(1, ZOVISpecAttrAccess_var(combine.get())->GetInteger(c.invDir));
  }
}

}  // namespace

namespace {

// The split forms: the flags each leaves, the private form's closed-surfaces flag.
TEST(SplitCreation, FormsLeaveTheirFlags) {
  struct Case {
    const char* form;
    std::function<ZOVISpecObject_var(PadPart&, const ZOVISpecObject_var&)> create;
    // The first two tell whether the split carries the attribute at all, not what it holds; the
    // last whether a configuration is recorded on it.
    bool forceCreation, closedSurfaces, stamped;
    int context;  // the context the split is given (the contextual form only)
  };
  const Case cases[] = {
      {"first", [](PadPart& p, const ZOVISpecObject_var& e) { return Factory(p)->CreateSplit(e, 0, 1); }, true, false,
       true, 0},
      {"second", [](PadPart& p, const ZOVISpecObject_var& e) { return Factory(p)->CreateSplit(e, 0); }, false, false,
       false, 0},
      {"private", [](PadPart& p, const ZOVISpecObject_var& e) { return PrivateFactory(p)->CreateSplit(e, 1); }, true,
       true, true, 0},
      {"volume", [](PadPart& p, const ZOVISpecObject_var& e) { return Factory(p)->CreateVolumeSplit(e, 0, 1); }, true,
       false, true, 4},
  };
  for (int force : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.form << " form, prt_ForceCreation " << force);
      PadPart part;
      // Set before the creation, which reads it, and put back right after, ahead of the assertions
      // that could leave the test early.
      ZOVSetPrtSwitch(ZOVSwitch_prt_ForceCreation, force);
      ZOVISpecObject_var split = c.create(part, Sketch(part));
      ZOVSetPrtSwitch(ZOVSwitch_prt_ForceCreation, 0);
      ASSERT_TRUE(split != NULL_var);
      EXPECT_EQ(ZOVUnicodeString(strSplit), split->GetType());
      EXPECT_TRUE(split->GetFather() != NULL_var);
      ZOVISpecAttribute_var forceCreation = split->GetAttribute("ForceCreation");
      EXPECT_EQ(c.forceCreation, forceCreation != NULL_var);
      if (forceCreation) {
        // An attribute without a value counts as 0, so with the switch off either an unset flag or
        // a stored 0 passes. With the switch on, a 1 must really have been stored.
        EXPECT_EQ(force, forceCreation->HasValue() ? ZOVISpecAttrAccess_var(split.get())->GetInteger(
                                                         ZOVSpecAttrKeyOf("ForceCreation"))
                                                   : 0);
      }
      EXPECT_EQ(c.closedSurfaces, split->GetAttribute("SplitWithClosedSurfaces") != NULL_var);
      int context = -1;
      ZOVIPrtSplit_var(split.get())->GetAlignContext(context);
      EXPECT_EQ(c.context, context);
      ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(split.get());
      EXPECT_EQ(c.stamped, config != nullptr);
      // GetConfiguration hands out a reference the caller has to release, hence the null test
      // first: the second form gives no configuration.
      if (config) config->Release();
    }
  }
}

TEST(CreationDefaults, AScalingIsPlacedWithoutConfigurationStamp) {
  for (int form : {1, 2}) {
    SCOPED_TRACE(form);
    PadPart part;
    ZOVISpecObject_var scaling =
        form == 1 ? Factory(part)->CreateScaling(NULL_var, 2.5) : Factory(part)->CreateScaling2(NULL_var, 2.5);
    ASSERT_TRUE(scaling != NULL_var);
    EXPECT_TRUE(scaling->GetFather() != NULL_var);
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(scaling.get());
    EXPECT_TRUE(config == nullptr);
    if (config) config->Release();
  }
}

TEST(CreationDefaults, AnEdgeFilletTakesTheWorkshopOfItsContextAndOfAVolumeTarget) {
  struct Case {
    const char* what;
    int context;
    bool volumeTarget;
    int workshop;
  };
  // The last row keeps context 0 and still expects workshop 4, so a volume target outweighs the
  // context. A context of -1 is treated like the solid's and gives 0.
  const Case cases[] = {{"solid", 0, false, 0}, {"no context", -1, false, 0}, {"volume target", 0, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PadPart part;
    ZOVISpecObject_var target;
    if (c.volumeTarget) {
      // A fillet of the volume workshop answers as a volume.
      target = Factory(part)->CreateConstantEdgeFillet(0);
      ZOVIFillet_var(target.get())->SetFilletWorkShop(4);
      // Checks the premise of the row: if the target did not answer as a volume, the workshop
      // expected below would prove nothing.
      ASSERT_TRUE(SUCCEEDED(ZOVIMf3DBehavior2_var(target.get())->IsAVolume()));
    }
    ZOVISpecObject_var fillet;
    try {
      fillet = Factory(part)->CreateFillet(nullptr, 0, 2.0, nullptr, target, c.context);
    } catch (ZOVError* e) {
      // A thrown error is reported by its message id and flushed, leaving the fillet null, so the
      // assertion after the block ends the test with the cause already logged.
      ADD_FAILURE() << e->GetNLSMessageId();
      e->Flush();
    }
    ASSERT_TRUE(fillet != NULL_var);
    int workshop = -1;
    ZOVIFillet_var(fillet.get())->GetFilletWorkShop(workshop);
    EXPECT_EQ(c.workshop, workshop);
  }
}

TEST(CreationDefaults, EveryFilletKindIsPlacedWithItsWorkshopExceptInContextFive) {
  using Make = std::function<ZOVISpecObject_var(const ZOVIContainer_var&, int)>;
  // The lambdas capture this null handler by reference, so it must be declared before the table
  // and live as long as it.
  const ZOVISpecObject_var none;
  const struct {
    const char* what;
    Make make;
  } kinds[] = {
      {"edge", [&](const ZOVIContainer_var& c, int ctx) {
         return ZOVPrtFFillet().CreateEdgeFillet(c, nullptr, 0, 2.0, nullptr, none, ctx);
       }},
      {"variable", [&](const ZOVIContainer_var& c, int ctx) {
         return ZOVPrtFFillet().CreateVariableEdgeFillet(c, nullptr, 0, 0, nullptr, none, ctx);
       }},
      {"face", [&](const ZOVIContainer_var& c, int ctx) {
         return ZOVPrtFFillet().CreateFaceFillet(c, none, none, 2.0, none, ctx);
       }},
      {"tritangent", [&](const ZOVIContainer_var& c, int ctx) {
         return ZOVPrtFFillet().CreateTritangentFillet(c, none, none, none, none, ctx);
       }},
  };
  for (const auto& k : kinds)
    for (int context : {0, 5}) {
      SCOPED_TRACE(testing::Message() << k.what << " in context " << context);
      PadPart part;
      ZOVIContainer_var container(factoryfix::ContainerOf(part));
      ZOVISpecObject_var fillet = k.make(container, context);
      ASSERT_TRUE(fillet != NULL_var);
      ZOVIFillet_var asFillet(fillet.get());
      ASSERT_TRUE(asFillet != NULL_var);
      // A start value no check accepts, so a call that leaves the argument unwritten cannot pass
      // for workshop 0.
      int workshop = -7;
      asFillet->GetFilletWorkShop(workshop);
      if (context == 5) {
        // Left where the caller puts it: in no tree, its workshop untouched.
        EXPECT_TRUE(fillet->GetFather() == NULL_var);
      } else {
        EXPECT_TRUE(fillet->GetFather() != NULL_var);
        EXPECT_EQ(0, workshop);
      }
      // Stamped with the configuration either way.
      ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(fillet.get());
      EXPECT_TRUE(config != nullptr);
      if (config) config->Release();
    }
}

TEST(CreationDefaults, OnlyAVariableFilletWithoutKeptEdgesRecordsTheDefaultSharpEdgeRemoval) {
  for (bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain form" : "kept-edge form");
    PadPart part;
    ZOVISpecObject_var first = Factory(part)->CreateConstantEdgeFillet(0);
    // Puts the default at 1 through an earlier fillet, before the fillet under test is made. With
    // a default of 0 the two forms would read alike and the test could not tell them apart.
    ASSERT_EQ(S_OK, ZOVIShape_var(first.get())->SetIntegerAttribute(
                        (std::string(strEdgeFillet) + "_" + strSharpEdgeRemoval).c_str(), 1));
    ZOVListValZOVISpecObject_var kept;
    // The two overloads differ by the kept-edge list. The list is empty, so it is the form called,
    // not the presence of kept edges, that decides whether the default is recorded.
    ZOVISpecObject_var fillet = plain ? Factory(part)->CreateFillet(nullptr, 0, 0, NULL_var, 0)
                                      : Factory(part)->CreateFillet(nullptr, 0, 0, &kept, NULL_var, 0);
    ASSERT_TRUE(fillet != NULL_var);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletSharpEdgeRemoval();
    // A value that was not set reads as 0: the plain form must have stored the 1, while the
    // kept-edge form passes with nothing stored.
    EXPECT_EQ(plain ? 1 : 0, access->TestAttributeValue(key) ? access->GetInteger(key) : 0);
  }
}

}  // namespace
