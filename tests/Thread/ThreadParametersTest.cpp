// A thread's knowledge parameters: the description, standard type and rotation side made once and
// watched, and the values a change of one of them gives, which the next build keeps.
#include <gtest/gtest.h>

#include "ThreadShaftFixture.h"
#include "ZOVCallbackManager.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtThread.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVITTRSOnDemandDisplay.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVParmDictionary.h"
#include "ZOVZARNError.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVVogLiterals.h"

using namespace holefix;

namespace {

// Looks the parameter up afresh on each call, so a handle taken earlier can be compared with what
// the thread holds now. The wrappers below share one signature, which lets the step table further
// down store two of them as function pointers.
ZOVIVogParm_var ParmOf(const ZOVISpecObject_var& iThread, ZOVISpecAttrKey* iKey) {
  return ZOVVog_GetParm(ZOVISpecAttrAccess_var(iThread.get()).get(), iKey, 0);
}
ZOVIVogParm_var Description(const ZOVISpecObject_var& t) { return ParmOf(t, ZOVKeySetPym::GetKeyThreadThreadDescription()); }
ZOVIVogParm_var StandardType(const ZOVISpecObject_var& t) { return ParmOf(t, ZOVKeySetPym::GetKeyThreadStandardType()); }
ZOVIVogParm_var RotationSide(const ZOVISpecObject_var& t) { return ParmOf(t, ZOVKeySetPym::GetKeyThreadRotationSide()); }

// Yields 0 both for a null parameter and for one without a callback manager, so a caller that must
// tell these apart checks the parameter for null first.
int CallbacksOn(const ZOVIVogParm_var& iParm) {
  ZOVCallbackManager* m = iParm ? ZOVFindCallbackManager(iParm->GetImpl()) : nullptr;
  return m ? m->GetCallbackCount() : 0;
}

// What the thread says of its size.
struct Values {
  // Field order matters, because expected values are written as positional braces: {"", "No_Std",
  // "", 10, 1, 9, kRW, kRO} means no table, type No_Std, no description, diameter 10, pitch 1,
  // internal diameter 9, diameter writable and description read-only.
  std::string table, type, description;
  double diameter, pitch, internal;
  // An access of -1 means that the thread holds no such parameter.
  int diameterAccess, descriptionAccess;
};

Values Read(const ZOVISpecObject_var& iThread) {
  // Value-initialised, so a getter that leaves its argument untouched gives 0 and not an
  // indeterminate number.
  Values v{};
  ZOVIThread_var t(iThread.get());
  ZOVIPrtThreadStandard_var ts(iThread.get());
  ZOVISpecObject_var table;
  ts->GetStandardTable(table);
  if (table) v.table = table->GetName().str();
  ZOVUnicodeString text;
  t->GetStandard(text);
  // Copied out at once, because the same string receives the description next.
  v.type = text.str();
  t->GetDescription(text);
  v.description = text.str();
  t->GetDiameter(v.diameter);
  t->GetPitch(v.pitch);
  t->GetInternalDiameter(v.internal);
  ZOVIVogParm_var diameter;
  GetHeldParm(ZOVISpecAttrAccess_var(iThread.get()), ZOVKeySetPym::GetKeyThreadDiameter(), diameter);
  v.diameterAccess = diameter ? diameter->GetAccessLevel() : -1;
  v.descriptionAccess = Description(iThread) ? Description(iThread)->GetAccessLevel() : -1;
  return v;
}

// The checks are non-fatal, so one wrong field does not hide the others. Texts are compared
// exactly, which keeps "M10x1,25" distinct from "M10x1.25"; lengths get a tolerance of 1e-9.
void ExpectValues(const Values& iExpected, const Values& iGot) {
  EXPECT_EQ(iExpected.table, iGot.table);
  EXPECT_EQ(iExpected.type, iGot.type);
  EXPECT_EQ(iExpected.description, iGot.description);
  EXPECT_NEAR(iExpected.diameter, iGot.diameter, 1e-9);
  EXPECT_NEAR(iExpected.pitch, iGot.pitch, 1e-9);
  EXPECT_NEAR(iExpected.internal, iGot.internal, 1e-9);
  EXPECT_EQ(iExpected.diameterAccess, iGot.diameterAccess);
  EXPECT_EQ(iExpected.descriptionAccess, iGot.descriptionAccess);
}

// A Ø10 shaft thread of depth 12 without standard, built.
struct ShaftThread : threadfix::ShaftBlock {
  // The base block is constructed first, so the part, support and limit already exist here. A
  // diameter of 0 leaves the size to the build: tests on this fixture then read 10, the diameter
  // of the support.
  ShaftThread() {
    thread = part.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var t(thread.get());
    t->SetDepth(12);
    t->SetDiameter(0);
    std::string diagnostic;
    // Fatal assertions need a function returning void and cannot stand in a constructor, so a
    // failed build is recorded and the test goes on with that thread.
    EXPECT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
  }
  ZOVISpecObject_var thread;
};

const int kRO = ZOVVogAccessReadOnly, kRW = ZOVVogAccessReadWrite;

TEST(ThreadParameters, TheParametersAreMadeOnceAndWatchedOnce) {
  threadfix::ShaftBlock p;
  ZOVISpecObject_var thread = p.part.PartFactory()->CreateThread(p.support, p.limit);
  ZOVIPrtThread_var priv(thread.get());
  ASSERT_TRUE(priv != NULL_var);
  // The creation makes them; nothing is missing afterwards.
  ZOVIVogParm_var made = Description(thread);
  // This handle is taken before the explicit CreateMissingParameters call; finding the same
  // pointer afterwards proves that the call kept the parameter instead of making another of the
  // same name.
  EXPECT_TRUE(made != NULL_var);
  ASSERT_EQ(S_OK, priv->CreateMissingParameters());
  ZOVIVogParm_var description = Description(thread), type = StandardType(thread), side = RotationSide(thread);
  EXPECT_EQ(made.get(), description.get());
  ASSERT_TRUE(description != NULL_var && type != NULL_var && side != NULL_var);
  EXPECT_EQ("ThreadDescription", description->GetName().str());
  EXPECT_EQ("StandardType", type->GetName().str());
  EXPECT_EQ("RotationSide", side->GetName().str());
  EXPECT_EQ(ZOVVogKindBoolean, side->GetParmKind());
  // No table: the standard type shows none.
  EXPECT_EQ("No_Std", type->Show().str());
  // The counts are kept for the end of the test, where a repeated creation and a restore must
  // leave them unchanged. A second registration on one parameter would show as 2.
  const int watched[] = {CallbacksOn(description), CallbacksOn(type), CallbacksOn(side)};
  for (int w : watched) EXPECT_EQ(1, w);
  // Again, and a restore of its own: nothing new is made or watched.
  EXPECT_EQ(S_OK, priv->CreateMissingParameters());
  ZOVIParmRestore_var(thread.get())->RestoreParameters();
  EXPECT_EQ(description.get(), Description(thread).get());
  EXPECT_EQ(type.get(), StandardType(thread).get());
  EXPECT_EQ(watched[0], CallbacksOn(description));
  EXPECT_EQ(watched[1], CallbacksOn(type));
  EXPECT_EQ(watched[2], CallbacksOn(side));
}

// One thread runs through the steps in turn and each starts from the state the previous one left,
// so rows cannot be reordered freely: "M10x1.25" is found because the step before the last one
// chose the fine standard.
TEST(ThreadParameters, EachChangeRevaluesTheThreadAsItsNextBuildDoes) {
  ShaftThread s;
  ZOVISpecObject_var thread = s.thread;
  // Without a standard the diameter is writable and the description read-only. Taking a standard
  // swaps the two, and going back to No_Std restores them.
  ExpectValues({"", "No_Std", "", 10, 1, 9, kRW, kRO}, Read(thread));
  const struct Step {
    const char* what;
    // A function and not a handle, so each step fetches the parameter from the thread just before
    // valuing it.
    ZOVIVogParm_var (*parm)(const ZOVISpecObject_var&);
    const char* value;
    // The complete state after the step, including fields that must not move, such as the pitch of
    // 1.25 that survives the unknown size "M10x7".
    Values after;
  } steps[] = {
      {"the coarse standard", &StandardType, "Metric_Thick_Pitch",
       {"Metric_Thick_Pitch", "Metric_Thick_Pitch", "M10x1.5", 10, 1.5, 8.376, kRO, kRW}},
      // The fine standard has no "M10x1.5": the shaft takes the first fine size of its support.
      {"the fine standard", &StandardType, "Metric_Thin_Pitch",
       {"Metric_Thin_Pitch", "Metric_Thin_Pitch", "M10x1", 10, 1, 8.917, kRO, kRW}},
      {"a fine size", &Description, "M10x1.25", {"Metric_Thin_Pitch", "Metric_Thin_Pitch", "M10x1.25", 10, 1.25, 8.647, kRO, kRW}},
      {"a separator swapped", &Description, "M10x1,25",
       {"Metric_Thin_Pitch", "Metric_Thin_Pitch", "M10x1,25", 10, 1.25, 8.647, kRO, kRW}},
      // A size the table lacks leaves diameter and pitch as they are.
      {"an unknown size", &Description, "M10x7", {"Metric_Thin_Pitch", "Metric_Thin_Pitch", "M10x7", 10, 1.25, 8.647, kRO, kRW}},
      {"a size again", &Description, "M10x1", {"Metric_Thin_Pitch", "Metric_Thin_Pitch", "M10x1", 10, 1, 8.917, kRO, kRW}},
      // A type that names no standard is set back; the table stays.
      {"an unknown type", &StandardType, "Whitworth", {"Metric_Thin_Pitch", "Metric_Thin_Pitch", "M10x1", 10, 1, 8.917, kRO, kRW}},
      // None: no table, no description, diameter and pitch kept.
      {"no standard", &StandardType, "No_Std", {"", "No_Std", "", 10, 1, 9, kRW, kRO}},
      {"the coarse standard again", &StandardType, "Metric_Thick_Pitch",
       {"Metric_Thick_Pitch", "Metric_Thick_Pitch", "M10x1.5", 10, 1.5, 8.376, kRO, kRW}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Setting the parameter is enough: the values are read right after it with no update between.
    // A refused text such as "Whitworth" still returns S_OK, so a refusal is visible in the values
    // and not in the result.
    ASSERT_EQ(S_OK, step.parm(thread)->Valuate(ZOVUnicodeString(step.value)));
    ExpectValues(step.after, Read(thread));
  }
  // The build finds the values the reactions gave.
  const Values reacted = Read(thread);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
  // The last step left M10x1.5 with pitch 1.5 and internal diameter 8.376. The build must arrive
  // at the same numbers, or a thread would change size between an edit and its update.
  ExpectValues(reacted, Read(thread));
}

// A tap without description takes the size of its own diameter: its support is the drill.
TEST(ThreadParameters, ATapGivenAStandardTypeTakesTheSizeOfItsDiameter) {
  // A tap needs a drilled hole as its support: here Ø8.5 through a block 20 thick, centred at (20,
  // 20).
  holefix::HolePart part(40, 20);
  ZOVISpecObject_var hole = part.Hole(20, 20, 0, 8.5, 20);
  ASSERT_EQ("", UpdateKey(hole));
  // The hole's radius is 4.25, so x = 20 + 4.25 puts this point on the drilled wall, halfway down
  // the block.
  ZOVISpecObject_var support = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, 10), 2);
  // A point on the top face, z = 20, well away from the hole.
  ZOVISpecObject_var limit = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 20), 2);
  ZOVISpecObject_var thread = part.PartFactory()->CreateThread(support, limit);
  ZOVIThread_var t(thread.get());
  ASSERT_TRUE(t != NULL_var);
  // Set explicitly, because the support gives the drill's 8.5 and not the thread's size.
  t->SetDiameter(10);
  t->SetDepth(12);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
  int kind = -1;
  t->GetThreadType(kind);
  // Type 1 is a tap; a thread on a shaft has type 0. The rest of the test means nothing for a
  // shaft, hence the fatal check.
  ASSERT_EQ(1, kind);
  // No description is set yet, so the size has to come from the diameter: 10 leads to "M10x1.5",
  // which a lookup by the drill's 8.5 could not give.
  ASSERT_EQ(S_OK, StandardType(thread)->Valuate(ZOVUnicodeString("Metric_Thick_Pitch")));
  const Values v = Read(thread);
  EXPECT_EQ("M10x1.5", v.description);
  EXPECT_NEAR(10, v.diameter, 1e-9);
  EXPECT_NEAR(1.5, v.pitch, 1e-9);
  // The next build keeps the size.
  EXPECT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
  EXPECT_EQ("M10x1.5", Read(thread).description);
}

TEST(ThreadParameters, TheFineStandardMadeByATypeComesFromItsOwnFile) {
  ShaftThread s;
  ASSERT_EQ(S_OK, StandardType(s.thread)->Valuate(ZOVUnicodeString("Metric_Thin_Pitch")));
  ZOVISpecObject_var table;
  ZOVIPrtThreadStandard_var(s.thread.get())->GetStandardTable(table);
  ASSERT_TRUE(table != NULL_var);
  ZOVIDesignTable_var design(table.get());
  // Both the table interface and its sheet are checked before the path is read through them.
  ASSERT_TRUE(design != NULL_var && design->GetSheet() != NULL_var);
  // The table's file is the standard's file, not the type's text.
  const std::string path = design->GetSheet()->GetFilePath().str();
  // A part of the path is matched, so the folder above "thread" may vary with the installation.
  EXPECT_NE(std::string::npos, path.find("thread/Metric_Thin_Pitch.xml")) << path;
}

TEST(ThreadParameters, TheRotationSideSetsTheSide) {
  ShaftThread s;
  ZOVIThread_var t(s.thread.get());
  // Going 1, 0, 1 covers the change in both directions, so a side stuck at one value fails
  // whatever that value is.
  for (int value : {1, 0, 1}) {
    ASSERT_EQ(S_OK, RotationSide(s.thread)->Valuate(value));
    // Neither valid side, so a getter that writes nothing cannot pass.
    int side = -1;
    t->GetSide(side);
    EXPECT_EQ(value, side);
  }
}

// The side and the rotation side are two attributes: setting either sets the other, and each
// reads back what was set; a rotation side that is no boolean takes 2 for true and 1 for false.
TEST(ThreadParameters, TheSideSetsTheRotationSideAndBothReadBack) {
  ShaftThread s;
  ZOVIThread_var t(s.thread.get());
  ZOVIPrtThread_var priv(s.thread.get());
  for (int side : {1, 0, 1}) {
    SCOPED_TRACE(side);
    t->SetSide(side);
    int back = -1;
    t->GetSide(back);
    EXPECT_EQ(side, back);
    // Starts as the opposite of the expected answer: for side 1 it begins false and must become
    // true, for side 0 the reverse.
    bool left = side == 0;
    priv->GetRotationSide(left);
    EXPECT_EQ(side == 1, left);
    ZOVIVogParm_var parm;
    priv->GetRotationSide(parm);
    ASSERT_TRUE(parm != NULL_var);
    EXPECT_EQ(ZOVVogKindBoolean, parm->GetParmKind());
  }
  // 2 is not a side: the value is ignored and the 1 set by the last pass stays.
  t->SetSide(2);
  int kept = -1;
  t->GetSide(kept);
  EXPECT_EQ(1, kept);

  threadfix::ShaftBlock p;
  // A thread of an older part: its rotation side an integer parameter.
  ZOVISpecObject_var fresh = p.part.Instanciate(strThread);
  // The thread is instantiated directly and not through CreateThread, which would already have
  // made a boolean rotation side under this key.
  ZOVISpecAttrAccess_var access(fresh.get());
  ZOVIVogParm_var integer = ZOVVog_MakeParm("RotationSide", access.get(), ZOVKeySetPym::GetKeyThreadRotationSide(),
                                            ZOVParmDictionary::IntegerType());
  ASSERT_TRUE(integer != NULL_var);
  ZOVIPrtThread_var freshPriv(fresh.get());
  for (bool left : {true, false}) {
    freshPriv->SetRotationSide(left);
    // Starts at 0, which is neither expected value, so a read that fails is noticed.
    int value = 0;
    integer->GetValueAsInteger(value);
    EXPECT_EQ(left ? 2 : 1, value);
  }
}

TEST(ThreadParameters, ADescriptionWithoutStandardInAUserFeatureIsReported) {
  ZOVLifErrorManager* manager = ZOVLifErrorManager::Instance();
  ASSERT_NE(nullptr, manager);
  for (bool inUserFeature : {false, true}) {
    SCOPED_TRACE(inUserFeature ? "in a user feature" : "in the part");
    // A new thread for each pass, so the first pass leaves nothing behind in the second.
    ShaftThread s;
    // Made in both passes; the one difference between them is whether the thread becomes its
    // child.
    ZOVISpecObject_var user = s.part.Instanciate("UdfFeatureUser");
    if (inUserFeature) {
      ASSERT_EQ(S_OK, ZOVIDescendants_var(user.get())->AddChild(s.thread.get()));
    }
    // The error manager is shared by the whole process, so whatever the set-up or an earlier test
    // reported is dropped before counting.
    manager->ClearErrors();
    // Valuing succeeds in both passes; the complaint goes to the error manager and not into the
    // result.
    ASSERT_EQ(S_OK, Description(s.thread)->Valuate(ZOVUnicodeString("M6x1")));
    // Fatal, because the checks below read the first error, at index 1.
    ASSERT_EQ(inUserFeature ? 1 : 0, manager->GetErrorCount());
    if (inUserFeature) {
      // The user feature is named as the culprit, not the thread inside it. Base objects are
      // compared because two handles on one feature may be different interface pointers.
      EXPECT_EQ(user->GetBaseObject(), manager->GetError(1)->GetObjectAtFault()->GetBaseObject());
      EXPECT_NE(std::string::npos, std::string(manager->GetError(1)->GetNLSMessage().str()).find("(21)"));
    }
    // Nothing is re-valued.
    double diameter = 0.0;
    ZOVIThread_var(s.thread.get())->GetDiameter(diameter);
    // Had "M6x1" been applied, the diameter would have become 6.
    EXPECT_DOUBLE_EQ(10.0, diameter);
    manager->ClearErrors();
  }
}

TEST(ThreadFamily, SupportAndLimitAreItsSpecificationsAndOnlyItsSupportValuesShow) {
  ShaftThread s;
  ZOVIThread_var t(s.thread.get());
  // A bottom limit that is a feature, not a B-rep reference.
  t->SetBottomType(2);
  // Gives the thread a third geometric input, which the specifications below must leave out.
  t->SetBottomLimit(s.post);
  ZOVIShapeFeatureProperties_var properties(s.thread.get());
  // The overload returning features is reached through the adapter class; the one on the interface
  // fills a list of B-rep handles instead.
  auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, listing);
  ZOVListValZOVISpecObject_var specs = listing->GiveMeYourBRepSpecifications();
  // Two and not three: the post set as bottom limit is a feature and does not count. The list
  // starts at 1, support before limit.
  ASSERT_EQ(2, specs.Size());
  EXPECT_EQ(s.support.get(), specs[1].get());
  EXPECT_EQ(s.limit.get(), specs[2].get());
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  // The handles can be delivered only if the references offer that interface, so the expected
  // count follows the support: 2 with it, 0 without.
  EXPECT_EQ(ZOVIMmiUseMfBRep_var(s.support.get()) ? 2 : 0, breps.Size());

  ZOVISpecVisibleChild_var visible(s.thread.get());
  ASSERT_TRUE(visible != NULL_var);
  ZOVISpecAttrAccess_var access(s.thread.get());
  // Gives a null handle when the thread holds no such parameter; the loop below stops on that
  // before asking for its visibility.
  auto held = [&](ZOVISpecAttrKey* iKey) {
    ZOVIVogParm_var parm;
    GetHeldParm(access, iKey, parm);
    return ZOVBaseUnknown_var(parm.get());
  };
  const struct Case {
    const char* what;
    ZOVBaseUnknown_var child;
    // 1 for a child that shows under the thread, 0 for a hidden one.
    int code;
  } cases[] = {
      {"the support", ZOVBaseUnknown_var(s.support.get()), 1},
      {"the limit", ZOVBaseUnknown_var(s.limit.get()), 1},
      {"the bottom limit feature", ZOVBaseUnknown_var(s.post.get()), 0},
      {"the support depth", held(ZOVKeySetPym::GetKeyThreadSupportDepth()), 1},
      {"the support diameter", held(ZOVKeySetPym::GetKeyThreadSupportDiameter()), 1},
      {"the pitch", held(ZOVKeySetPym::GetKeyThreadPitch()), 0},
      {"the depth", held(ZOVKeySetPym::GetKeyThreadDepth()), 0},
      {"the description", ZOVBaseUnknown_var(Description(s.thread).get()), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.child != NULL_var);
    int code = -1;
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, c.child, code));
    EXPECT_EQ(c.code, code);
  }
  int code = -1;
  // A missing child is a failure, unlike a hidden one, which answers S_OK with code 0.
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, NULL_var, code));
}

// A preview checks and computes the thread's values as a build does and stores no result.
TEST(ThreadParameters, APreviewComputesTheValuesAndStoresNoResult) {
  // The thread is deliberately not built here: a build would have stored a body already, and the
  // check for no result would prove nothing.
  threadfix::ShaftBlock p;
  ZOVISpecObject_var thread = p.part.PartFactory()->CreateThread(p.support, p.limit);
  ZOVIThread_var t(thread.get());
  t->SetDepth(12);
  t->SetDiameter(0);
  ZOVIPrtPreview_var preview(thread.get());
  ASSERT_TRUE(preview != NULL_var);
  EXPECT_EQ(1, preview->ComputePreview());
  double diameter = 0;
  t->GetSupportDiameter(diameter);
  EXPECT_NEAR(10.0, diameter, 1e-9) << "the support's diameter";
  ZOVIShapeInOutAccess_var inOut(thread.get());
  ASSERT_TRUE(inOut != NULL_var);
  EXPECT_TRUE(inOut->GetBodyOutOnCurrentContext() == NULL_var);
  // Without its limit the thread is incomplete, so the next preview has to throw.
  t->SetLimit(ZOVISpecObject_var());
  std::string key;
  try {
    preview->ComputePreview();
  } catch (ZOVError* e) {
    // The identifier is copied before Release, since the error may be gone afterwards. If nothing
    // is thrown the key stays empty and the check below fails.
    key = e->GetMsgId();
    e->Release();
  }
  EXPECT_EQ("PrtThreadInp8", key) << "the error goes to the caller";
  EXPECT_EQ("", padfix::CarriedError(thread).key) << "no update error is left";
}

// The on-demand display of a thread without standard table: its lines, the nominal diameter 0.9
// times the diameter, the side's word; a second call appends the lines again.
TEST(ThreadDisplay, LinesOfAThreadOnAShaft) {
  ShaftThread s;
  ZOVIThread_var t(s.thread.get());
  t->SetSide(1);
  ZOVITTRSOnDemandDisplay_var display(s.thread.get());
  ASSERT_TRUE(display != NULL_var);
  ZOVUnicodeString text;
  ASSERT_EQ(S_OK, display->GetDisplayText(text));
  // A copy, because the second call writes into the same string and its length is then compared
  // with this one.
  const std::string lines = text.str();
  for (const char* line : {"Type=Thread\n", "Origin=(", "Direction=(", "Depth = ", "Diameter = ", "Pitch = ",
                           "Nominal diameter=9", "Thread side=Left-threaded\n"})
    EXPECT_NE(std::string::npos, lines.find(line)) << line << " in\n" << lines;
  // Finding each line does not prove their order, so the depth is checked to come before the
  // diameter.
  EXPECT_LT(lines.find("Depth = "), lines.find("Diameter = "));
  display->GetDisplayText(text);
  EXPECT_EQ(2 * lines.size(), std::string(text.str()).size()) << "appended, never cleared";
}

TEST(ThreadParameters, ThePrivateTableRemovalShowsNoneAndClearsTheInternalDiameter) {
  ShaftThread s;
  ASSERT_EQ(S_OK, StandardType(s.thread)->Valuate(ZOVUnicodeString("Metric_Thick_Pitch")));
  // Makes sure there is a value to clear, so that the 0 at the end is a real change.
  ASSERT_NEAR(8.376, Read(s.thread).internal, 1e-9);
  // Unlike choosing No_Std through the parameter, which leaves an internal diameter of 9 on this
  // thread, removing the table here sets it to 0.
  ZOVIPrtThread_var(s.thread.get())->SetStandardTable(ZOVISpecObject_var());
  const Values v = Read(s.thread);
  EXPECT_EQ("", v.table);
  EXPECT_EQ("No_Std", v.type);
  EXPECT_NEAR(0.0, v.internal, 1e-12);
}

// A thread stored without its internal diameter gets one: a read-only child length, the minor
// diameter of its standard's size (0 without standard).
TEST(ThreadParameters, AThreadWithoutInternalDiameterGetsItsStandardsMinorDiameter) {
  const struct {
    const char* standard;
    // A negative value is a marker and not a diameter: the expected number is then the one read
    // before the parameter was removed.
    double minor;
  } cases[] = {{"", 0.0}, {"Metric_Thick_Pitch", -1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.standard ? c.standard : "no standard");
    threadfix::ShaftBlock p;
    ZOVISpecObject_var thread = p.Thread(12, c.standard);
    ZOVIPrtThread_var priv(thread.get());
    ZOVISpecAttrAccess_var access(thread.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThreadInternalDiameter();
    double before = -1.0;
    // Must be read before the removal below, as nothing holds the value afterwards.
    priv->GetInternalDiameter(before);
    ZOVIVogParm_var old;
    priv->GetInternalDiameter(old);
    ASSERT_TRUE(old != NULL_var);
    // The parameter hangs on the thread twice, as a child and as an attribute value. Both links
    // are cut to imitate a thread stored without it, and the null check that follows confirms it.
    ZOVIDescendants_var(thread.get())->RemoveChild(ZOVISpecObject_var(old.get()).get());
    access->UnsetAttributeValue(key);
    ZOVIVogParm_var none;
    priv->GetInternalDiameter(none);
    ASSERT_TRUE(none == NULL_var);
    EXPECT_EQ(S_OK, priv->CreateMissingParameters());
    ZOVIVogParm_var made;
    priv->GetInternalDiameter(made);
    ASSERT_TRUE(made != NULL_var);
    EXPECT_EQ("InternalDiameter", made->GetName().str());
    EXPECT_EQ(kRO, made->GetAccessLevel());
    // The new parameter must belong to the thread, as the removed one did.
    EXPECT_TRUE(ZOVISpecObject_var(made.get())->GetFather().get() == thread.get());
    double internal = -1.0;
    priv->GetInternalDiameter(internal);
    // With a standard, the minor diameter its last build gave.
    EXPECT_NEAR(c.minor < 0 ? before : c.minor, internal, 1e-9);
    // Guards against a hollow match: if the build had given 0, both sides would agree at 0 and the
    // comparison above would still pass.
    if (c.minor < 0) EXPECT_GT(internal, 0.0);
  }
}

}  // namespace
