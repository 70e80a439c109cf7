// Whether features can move as one block: references that leave the block, sketches that cannot
// follow; and the record-level checks of holes and threads.
#include <map>

#include "../Fillet/FilletFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVKeySetPym.h"
#include "ZOVI3DSketchedGeometry.h"
#include "ZOVIPrtElementToMove.h"
#include "ZOVIPrtImplement.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVSpecContainer.h"
#include "ZOVISketchPositioning.h"
#include "ZOVPrtMoveValidityServices.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSketcherNames.h"
#include "ZOVSkmRestrictedServices.h"

using namespace filletfix;

// A contextual feature of a test catalog whose B-rep specifications a test gives.
class TstContextualProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  // The map is a function-local static, so it outlives each test and the entries stay for the
  // whole run. A feature is filed under the address that NativeOf gives. Contextual writes with
  // that key and SpecificationCandidates reads with it, so both sides must go through NativeOf or
  // the lookup finds another entry.
  static std::map<const void*, ZOVListValZOVISpecObject_var>& Specifications() {
    static std::map<const void*, ZOVListValZOVISpecObject_var> specs;
    return specs;
  }

 protected:
  // The lookup uses operator[], so a TstContextual feature that was never filed gets a new empty
  // list here instead of an error. A test that forgets to file its B-reps therefore sees a feature
  // without specifications.
  ZOVListValZOVISpecObject_var SpecificationCandidates() override {
    return Specifications()[ZOVSpecObject::NativeOf(GetImpl())];
  }
};
// The last argument must be the same name as the startup declared in the catalog text of
// Contextual. That name ties this class to the features instantiated from the catalog.
ZOVImplementClass(TstContextualProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "TstContextual");
ZOVImplementBOA(ZOVIShapeFeatureProperties, TstContextualProp);

namespace {

// Makes a TstContextual feature in the container and files iBReps as its specifications. The list
// can be filed only after the instantiation, because its key is the new object. A failed
// instantiation returns a null feature and files nothing, so callers check the result before using
// it.
ZOVISpecObject_var Contextual(ZOVIContainer* iContainer, const ZOVListValZOVISpecObject_var& iBReps) {
  ZOVSpecContainer::RegisterCatalogText("TstContextual.feat",
                                        "uses Pym.feat\nstartup TstContextual : MechanicalContextualFeature\n");
  ZOVSpecContainer* container = dynamic_cast<ZOVSpecContainer*>(iContainer);
  // The catalog has to be open before the startup is asked for by name. With a container of
  // another class the cast gives null and the opening is skipped, but the instantiation below is
  // still tried.
  if (container) container->OpenCatalog("TstContextual.feat", "");
  ZOVISpecObject_var feature = ZOVITeskFeatureFactory_var(iContainer)->InstanciateStartUp("TstContextual", "");
  if (feature) TstContextualProp::Specifications()[ZOVSpecObject::NativeOf(feature.get())] = iBReps;
  return feature;
}

// Keeps the order given and drops nothing: a null or repeated feature goes into the list as it
// stands.
ZOVListValZOVISpecObject_var ListOf(std::initializer_list<ZOVISpecObject_var> iFeatures) {
  ZOVListValZOVISpecObject_var list;
  for (const ZOVISpecObject_var& f : iFeatures) list.Append(f);
  return list;
}

}  // namespace

// The cases come in pairs that differ in one thing, so a changed answer points to its cause. For
// example, onBox alone gives 0, onBox with box gives 1, and onBox alone but with a pattern of box
// as second argument gives 1 again.
TEST_F(FilletPart, AContextualFeatureMovesOnlyWithTheFeaturesItsEdgesBelongTo) {
  ZOVISpecObject_var box = Box(0, 0, 20, 20, 20);
  ZOVISpecObject_var fillet = Fillet(Select(box, {{10, 0, 20}}), 2.0);
  // An empty failure key means the fillet was really built. Without this check the two fillet
  // cases could get their answers from a feature in error.
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISpecObject_var pattern = _part.PartFactory()->CreateRectPatt(box, ZOVISpecObject_var(), ZOVISpecObject_var(),
                                                                   true, true, 3, 1, 30, 30, 1, 1, 0);
  ZOVISpecObject_var none;
  // A contextual feature on the box's top edge, and a box patterned, standing for the block.
  ZOVISpecObject_var onBox = Contextual(static_cast<ZOVIContainer*>(_part.Container()), Select(box, {{10, 0, 20}}));
  ASSERT_TRUE(ZOVIShapeFeatureProperties_var(onBox.get()));
  // Makes sure the feature counts as contextual before the table runs. Otherwise the cases that
  // expect 1 could pass for a reason that has nothing to do with its edges.
  ASSERT_EQ(1, ZOVIShapeFeatureProperties_var(onBox.get())->IsAContextualFeature());
  struct Case {
    const char* name;
    ZOVListValZOVISpecObject_var inputs;
    ZOVISpecObject_var pattern;
    unsigned char expected;
  } cases[] = {
      {"nothing to move", ZOVListValZOVISpecObject_var(), none, 1},
      {"a contextual feature without its box", ListOf({onBox}), none, 0},
      {"a contextual feature with its box", ListOf({box, onBox}), none, 1},
      {"the box alone", ListOf({box}), none, 1},
      {"a contextual feature with a pattern of its box", ListOf({onBox}), pattern, 1},
      // A fillet's B-rep specifications are its edges: it moves with the box it rounds.
      {"the fillet without its box", ListOf({fillet}), none, 0},
      {"the fillet with its box", ListOf({box, fillet}), none, 1},
      {"the sketch of the box", ListOf({ZOVIPrism_var(box.get())->GetSketch()}), none, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The calls share the same box, fillet and pattern, and nothing is edited between them, so the
    // order of the cases does not matter.
    EXPECT_EQ(c.expected, ZOVPrtMoveValidityServices::CheckInputValidity(c.inputs, c.pattern));
  }
  // Set after the loop so that the table runs with the check active. The input below is that of
  // the second case, which gave 0; with the switch at 1 it gives 1.
  ZOVPrtSwitchOverride off("mirror_no_inputvalidity_check", 1);
  EXPECT_EQ(1, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({onBox}), none));
}

// One pad is asked about again and again while the state of its sketch changes underneath. The
// answers follow the sketch at the moment of the call: 1 as built, 0 on supports, 1 back on its
// axis, 0 as a datum. The pad is not updated between the calls.
TEST_F(FilletPart, SketchesThatCannotFollowRefuseTheMove) {
  ZOVISketch_var sketch = _part.RectangleSketch(0, 0, 10, 10);
  ZOVISpecObject_var pad = _part.Pad(sketch, 5);
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  EXPECT_EQ(1, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({pad}), ZOVISpecObject_var()));
  // Placed by positioning supports, the sketch no longer follows its own axis.
  ZOVISketchPositioning_var positioning(sketch.get());
  ASSERT_TRUE(positioning);
  ASSERT_EQ(S_OK, positioning->SetPositioningType(ZOVSkmPositionedOnSupports));
  EXPECT_EQ(0, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({pad}), ZOVISpecObject_var()));
  // Going back to the absolute axis, and checking that the move is granted again, leaves the datum
  // setting below as the sole cause of the next refusal.
  ASSERT_EQ(S_OK, positioning->SetPositioningType(ZOVSkmAbsoluteAxis));
  EXPECT_EQ(1, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({pad}), ZOVISpecObject_var()));
  // A datum sketch cannot follow either.
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::SetDatum(sketch, 1));
  EXPECT_EQ(0, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({pad}), ZOVISpecObject_var()));
  // The sketch check judges the object it is handed and does not look for a sketch beneath it. The
  // datum sketch gives 0, while the pad built on it gives 1, although the block made of that same
  // pad was just refused. A null object gives 1.
  EXPECT_EQ(0, ZOVPrtMoveValidityServices::CheckSketchValidity(ZOVISpecObject_var(sketch.get())));
  EXPECT_EQ(1, ZOVPrtMoveValidityServices::CheckSketchValidity(pad));
  EXPECT_EQ(1, ZOVPrtMoveValidityServices::CheckSketchValidity(ZOVISpecObject_var()));
}

// The granted level is inclusive and counts in record mode alone. With 5 granted, level 5 gives 1
// and level 6 gives 0 while recording; outside record mode level 7 passes although 3 is granted. A
// negative grant lets level 12 through.
TEST(RecordLevels, OutsideRecordModeEveryLevelIsGrantedInItOnlyWhatTheHostGrants) {
  struct Case {
    bool recording;
    int granted;  // highest level granted for both keys (negative: every level)
    int level;
    unsigned char expected;
  } cases[] = {{false, 3, 7, 1}, {false, -1, 0, 1}, {true, -1, 12, 1}, {true, 5, 5, 1}, {true, 5, 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "recording " << c.recording << " level " << c.level);
    // The mode and the granted levels are held by the service and not by the test, so each case
    // clears them first and then sets its own. Setting them before the reset would lose them.
    ZOVPrtRecordServices::Reset();
    ZOVPrtRecordServices::SetRecordMode(c.recording ? 1 : 0);
    ZOVPrtRecordServices::SetGrantedLevel("_StrKeyHoleForWof_Versionning", c.granted);
    ZOVPrtRecordServices::SetGrantedLevel("_StrKeyThreadForWof_Versionning", c.granted);
    int level = c.level;
    // Starts at 9, which is neither of the two expected answers, so a call that leaves its output
    // untouched fails the checks below.
    unsigned char hole = 9, thread = 9;
    // Both functions return E_FAIL even when the level is granted. The answer is in the output
    // argument, and a caller testing the return code would take each request as refused.
    EXPECT_EQ(E_FAIL, IsWofLevelForHoleGranted(level, hole));
    EXPECT_EQ(E_FAIL, IsWofLevelForThreadGranted(level, thread));
    EXPECT_EQ(c.expected, hole);
    EXPECT_EQ(c.expected, thread);
    // The recorded level depends on the mode and not on the request: it is 10 for levels 12, 5 and
    // 6 while recording, even though 6 is refused, and 0 outside record mode.
    EXPECT_EQ(c.recording ? 10 : 0, ZOVPrtRecordServices::GetRecordLevel("_StrKeyHoleForWof_Versionning"));
    EXPECT_EQ(c.recording ? 10 : 0, ZOVPrtRecordServices::GetRecordLevel("_StrKeyThreadForWof_Versionning"));
  }
  // Clears the mode and grants of the last case, which would otherwise carry over to the tests
  // that run after this one in the same process.
  ZOVPrtRecordServices::Reset();
}

// Test features that say what a move must know of them: their favourite sketches, their favourite
// specifications (cut and copy rules) and the elements they must move with.
namespace {
// The table further down fills this struct by position, so the order of the three lists matters:
// swapping two of them would still compile and would change what the cases test. Empty braces give
// three empty lists.
struct MoveTraits {
  ZOVListValZOVISpecObject_var sketches, specifications, along;
};
// Kept for the whole run, like the specifications above. MoveFeature overwrites the entry of each
// feature it makes, so a feature created at an address used before starts with its own traits.
std::map<const void*, MoveTraits>& Traits() {
  static std::map<const void*, MoveTraits> traits;
  return traits;
}
// The reference stays valid when other features are filed later, since a std::map does not move
// its elements. An unknown object gets an entry with three empty lists.
const MoveTraits& TraitsOf(ZOVBaseUnknown* iObject) { return Traits()[ZOVSpecObject::NativeOf(iObject)]; }
}  // namespace

class TstMoveProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 protected:
  // Of the three lists, this one alone reaches the move check through the shape properties. The
  // other two travel through the interfaces implemented below.
  ZOVListValZOVISpecObject_var SketchCandidates() override { return TraitsOf(GetImpl()).sketches; }
};
ZOVImplementClass(TstMoveProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "TstFreeForm");
ZOVImplementBOA(ZOVIShapeFeatureProperties, TstMoveProp);

// Adds no behaviour. It lets features of type TstUdf answer with the sketches of their traits, as
// TstFreeForm features do; the two implementations further down are bound to TstFreeForm.
class TstUdfProp : public TstMoveProp {
  ZOVDeclareClass;
};
ZOVImplementClass(TstUdfProp, BOAImplementation, TstMoveProp, "TstUdf");
ZOVImplementBOA(ZOVIShapeFeatureProperties, TstUdfProp);

// Carries the specifications list of the traits. The remaining methods return constants that the
// cases do not vary.
class TstMoveImplement : public virtual ZOVIPrtImplement {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSpecifications() override { return TraitsOf(GetImpl()).specifications; }
  int IsElementValidForPaste(ZOVPathElement*) override { return 0; }
  ZOVMathPoint GetAnchorPoint() override { return ZOVMathPoint(); }
  ZOVMathDirection GetReferenceNormal() override { return ZOVMathDirection(0, 0, 1); }
  int CanBeDeleted(ZOVListValZOVISpecObject_var) override { return 1; }
  int CanBeCopied() override { return 1; }
};
ZOVImplementClass(TstMoveImplement, BOAImplementation, ZOVIPrtImplement, "TstFreeForm");
ZOVImplementBOA(ZOVIPrtImplement, TstMoveImplement);

class TstMoveAlong : public virtual ZOVIPrtElementToMove {
  ZOVDeclareClass;

 public:
  HRESULT ListElementsToMoveWith(ZOVListValZOVISpecObject_var& ioElements) override {
    // Adds to the caller's list without clearing it, so elements gathered earlier are kept. With
    // no companions it appends an empty list and still returns S_OK.
    ioElements.Append(TraitsOf(GetImpl()).along);
    return S_OK;
  }
};
ZOVImplementClass(TstMoveAlong, BOAImplementation, ZOVIPrtElementToMove, "TstFreeForm");
ZOVImplementBOA(ZOVIPrtElementToMove, TstMoveAlong);

// Has no members because answering the interface is the whole point: it marks a feature as
// sketched 3D geometry.
class TstSketched3DExt : public virtual ZOVI3DSketchedGeometry {
  ZOVDeclareClass;
};
ZOVImplementClass(TstSketched3DExt, BOAImplementation, ZOVI3DSketchedGeometry, "TstSketched3D");
ZOVImplementBOA(ZOVI3DSketchedGeometry, TstSketched3DExt);

namespace {
// The catalog text declares the three startups together, so iType has to be one of those names. As
// in Contextual, the traits are filed once the object exists, and a null feature is returned
// without an entry.
ZOVISpecObject_var MoveFeature(ZOVIContainer* iContainer, const char* iType, const MoveTraits& iTraits) {
  ZOVSpecContainer::RegisterCatalogText("TstMove.feat",
                                        "uses Pym.feat\nstartup TstFreeForm : MechanicalFormFeature\n"
                                        "startup TstUdf : UdfFeatureUser\nstartup TstSketched3D : MechanicalFeature\n");
  if (ZOVSpecContainer* container = dynamic_cast<ZOVSpecContainer*>(iContainer)) container->OpenCatalog("TstMove.feat", "");
  ZOVISpecObject_var feature = ZOVITeskFeatureFactory_var(iContainer)->InstanciateStartUp(iType, "");
  if (feature) Traits()[ZOVSpecObject::NativeOf(feature.get())] = iTraits;
  return feature;
}
}  // namespace

// The block holds just the feature of the case, so pad is never part of it. Having pad as a
// favourite is accepted, yet having it as a companion to move along is refused. Sketched 3D
// geometry among the favourites refuses the move, unless the feature also has a sketch.
TEST_F(FilletPart, UserFeaturesSketchedGeometryAndCompanionsDecideTheMove) {
  ZOVIContainer* container = static_cast<ZOVIContainer*>(_part.Container());
  ZOVISketch_var sketch = _part.RectangleSketch(0, 0, 10, 10);
  ZOVISpecObject_var pad = _part.Pad(sketch, 5);
  ZOVISpecObject_var geometry = MoveFeature(container, "TstSketched3D", {});
  ASSERT_TRUE(ZOVI3DSketchedGeometry_var(geometry.get()));
  const ZOVListValZOVISpecObject_var none;
  struct Case {
    const char* name;
    const char* type;
    MoveTraits traits;
    unsigned char expected;
  } cases[] = {
      {"a user feature without sketch", "TstUdf", {}, 0},
      {"a user feature on its sketch", "TstUdf", {ListOf({ZOVISpecObject_var(sketch.get())}), none, none}, 1},
      {"sketched 3D geometry among the favourites", "TstFreeForm", {none, ListOf({pad, geometry}), none}, 0},
      {"other favourites", "TstFreeForm", {none, ListOf({pad}), none}, 1},
      {"sketched geometry beside a sketch", "TstFreeForm",
       {ListOf({ZOVISpecObject_var(sketch.get())}), ListOf({geometry}), none}, 1},
      {"an element to move along", "TstFreeForm", {none, none, ListOf({pad})}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new feature for each case, so that traits filed for one case cannot reach the next.
    ZOVISpecObject_var feature = MoveFeature(container, c.type, c.traits);
    ASSERT_TRUE(ZOVIShapeFeatureProperties_var(feature.get()));
    EXPECT_EQ(c.expected, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({feature}), ZOVISpecObject_var()));
  }
}

// A hole's sketch must slide on its support: placed by its absolute axis alone, it cannot follow.
TEST(HoleMove, AHoleMovesOnlyWithASketchSlidingOnItsSupport) {
  holefix::HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  ASSERT_TRUE(hole);
  ZOVISpecAttrAccess_var access(hole.get());
  // Reads the sketch out of the hole's own attribute, so the positioning type set below acts on
  // the sketch that the hole really uses.
  ZOVISketchPositioning_var positioning(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleSketch(), 0).get());
  ASSERT_TRUE(positioning);
  struct Case {
    int type;
    unsigned char expected;
  } cases[] = {{ZOVSkmSlidingOnSupport, 1}, {ZOVSkmAbsoluteAxis, 0}, {ZOVSkmPositionedOnSupports, 0}};
  // Each case sets its type before asking, so none depends on the one before. The absolute axis
  // gives 0 here, whereas the pad of the earlier test could move with it: the rule for holes is
  // stricter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_EQ(S_OK, positioning->SetPositioningType(c.type));
    EXPECT_EQ(c.expected, ZOVPrtMoveValidityServices::CheckInputValidity(ListOf({hole}), ZOVISpecObject_var()));
  }
}
