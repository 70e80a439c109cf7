// What a hole shows to the knowledge engine, and the restore of its parameters: the taper angle's
// range, the descriptions that re-value the hole, the diagnostic inside a user feature.
#include <gtest/gtest.h>

#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThreadManagement.h"
#include "ZOVIVogParmFactory.h"

#include "ZOVIDescendants.h"
#include "ZOVIDesignTable.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIParmRestore.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVVogLiterals.h"
#include "ZOVZARNError.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

bool Holds(const ZOVListValZOVBaseUnknown_var& iList, const ZOVBaseUnknown_var& iObject) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] && iList[i]->GetBaseObject() == iObject->GetBaseObject()) return true;
  return false;
}

// The parameter object the hole holds under the key.
ZOVIVogParm_var ParmOf(const ZOVISpecObject_var& iHole, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iHole.get());
  return ZOVIVogParm_var(access->TestAttributeValue(iKey) ? access->GetSpecObject(iKey).get() : nullptr);
}

TEST(HoleParameters, ThePublisherHidesTheProfileAndTheTopologyStorage) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVISpecAttrAccess_var access(hole.get());
  ZOVISpecObject_var profile = access->GetSpecObject(ZOVKeySetPym::GetKeyHoleProfile());
  ASSERT_TRUE(profile != NULL_var);
  ZOVISpecObject_var storage = part.Instanciate("UdfFeatureUser");
  storage->SetName("Hole.1 ZOVZYL_FeatForTopoStorage");
  ZOVIDescendants_var(hole.get())->AddChild(storage.get());
  ZOVIVogParm_var diameter;
  H(hole)->GetDiameter(diameter);

  ZOVIParmPublisher_var publisher(hole.get());
  ASSERT_TRUE(publisher != NULL_var);
  ZOVListValZOVBaseUnknown_var direct, all;
  ASSERT_EQ(S_OK, publisher->GetDirectChildren(nullptr, direct));
  ASSERT_EQ(S_OK, publisher->GetAllChildren(nullptr, all));
  EXPECT_TRUE(Holds(direct, ZOVBaseUnknown_var(diameter.get())));
  EXPECT_TRUE(Holds(all, ZOVBaseUnknown_var(diameter.get())));
  for (const auto* list : {&direct, &all}) {
    EXPECT_FALSE(Holds(*list, ZOVBaseUnknown_var(profile.get())));
    EXPECT_FALSE(Holds(*list, ZOVBaseUnknown_var(storage.get())));
  }

  // A parameter published or withdrawn asks for the technological results once each; null asks nothing.
  ZOVITerTechResUpdateEvents_var events(hole.get());
  ASSERT_TRUE(events != NULL_var);
  ZOVIVogParm_var extra = ParmOf(hole, ZOVKeySetPym::GetKeyHoleThreadDescription());
  ASSERT_TRUE(extra != NULL_var);
  int before = ZOVTechnologicalResultsRebuildRequests(events.get());
  EXPECT_EQ(E_INVALIDARG, publisher->Append(nullptr));
  EXPECT_EQ(before, ZOVTechnologicalResultsRebuildRequests(events.get()));
  EXPECT_EQ(S_OK, publisher->Append(extra.get()));
  EXPECT_EQ(before + 1, ZOVTechnologicalResultsRebuildRequests(events.get()));
  ZOVListValZOVBaseUnknown_var again;
  publisher->GetDirectChildren(nullptr, again);
  EXPECT_TRUE(Holds(again, ZOVBaseUnknown_var(extra.get())));
  EXPECT_EQ(S_OK, publisher->RemoveChild(extra.get()));
  EXPECT_EQ(before + 2, ZOVTechnologicalResultsRebuildRequests(events.get()));

  // The publisher's own slots reach the same: an element appended or removed informs the
  // technological results; the user may append; the factory is the part's parameter factory.
  EXPECT_EQ(S_OK, publisher->AppendElement(extra.get()));
  EXPECT_EQ(before + 3, ZOVTechnologicalResultsRebuildRequests(events.get()));
  ZOVListValZOVBaseUnknown_var appended;
  publisher->GetDirectChildren(nullptr, appended);
  EXPECT_TRUE(Holds(appended, ZOVBaseUnknown_var(extra.get())));
  EXPECT_EQ(S_OK, publisher->RemoveElement(extra.get()));
  EXPECT_EQ(before + 4, ZOVTechnologicalResultsRebuildRequests(events.get()));
  EXPECT_EQ(E_FAIL, publisher->RemoveElement(extra.get()));
  EXPECT_EQ(1, publisher->AllowUserAppend());
  ZOVIVogParmFactory_var factory = publisher->GetFactory();
  ASSERT_TRUE(factory != NULL_var);
  EXPECT_EQ(ZOVBaseUnknown_var(hole->GetFeatContainer().get())->GetBaseObject(), factory->GetBaseObject());
}

TEST(HoleParameters, RestoreRangesTheTaperAngleEveryTime) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 1, 4, 5);
  ZOVITaperedHole_var(hole.get())->SetTaperedAngle(6);
  ZOVIParmRestore_var restore(hole.get());
  ASSERT_TRUE(restore != NULL_var);
  ZOVIVogParm_var angle;
  ZOVITaperedHole_var(hole.get())->GetTaperedAngle(angle);
  ASSERT_TRUE(angle != NULL_var);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    restore->RestoreParameters();
    ZOVIParmManipulator_var range = angle->GetManipulator();
    ASSERT_TRUE(range != NULL_var);
    double lower = -1, upper = -1;
    int lowerKind = -1, upperKind = -1;
    range->GetBounds(lower, lowerKind, upper, upperKind);
    EXPECT_EQ(0.0, lower);
    EXPECT_EQ(180.0, upper);
    EXPECT_EQ(2, lowerKind);
    EXPECT_EQ(2, upperKind);
    EXPECT_EQ(10.0, range->GetStep());
  }
}

TEST(HoleParameters, ChangedDescriptionsReValueTheHoleFromItsStandards) {
  HolePart part(30);
  ZOVISpecObject_var hole = part.Hole(15, 15, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
  // The hole's thread table: the thread standards' layout.
  ZOVIVogRelationFactory_var relations(hole->GetFeatContainer().get());
  ZOVIVogSheet_var sheet = relations->CreateSheet("Metric_Thick_Pitch.xml", 4);
  const char* rows[][4] = {{"NominalDiameter", "Pitch", "MinorDiameter", "Designation"},
                           {"8mm", "1.25mm", "6.647mm", "M8x1.25"},
                           {"10mm", "1.5mm", "8.376mm", "M10x1.5"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) sheet->SetCell(r + 1, c + 1, rows[r][c], r == 0 ? 1 : 0, 0);
  sheet->Commit(5);
  ZOVIDesignTable_var table = relations->CreateDesignTable("Threads", "", "Metric_Thick_Pitch.xml", 0, 0);
  table->SetSheet(sheet.get());
  ZOVISpecAttrAccess_var access(hole.get());
  access->SetSpecObject(ZOVKeySetPym::GetKeyHoleStandardTable(), ZOVISpecObject_var(table.get()).get(), 0);
  ZOVIParmRestore_var(hole.get())->RestoreParameters();

  // The thread's size from the thread standard; the drill its minor diameter.
  ASSERT_EQ(S_OK, ParmOf(hole, ZOVKeySetPym::GetKeyHoleThreadDescription())->Valuate(ZOVUnicodeString("M10x1.5")));
  double diameter = 0, thread = 0, pitch = 0;
  H(hole)->GetDiameter(diameter);
  H(hole)->GetThreadDiameter(thread);
  H(hole)->GetThreadPitch(pitch);
  EXPECT_NEAR(8.376, diameter, 1e-12);
  EXPECT_DOUBLE_EQ(10, thread);
  EXPECT_DOUBLE_EQ(1.5, pitch);
  // The decimal separator either way; a description the table does not list leaves the hole as it is.
  ParmOf(hole, ZOVKeySetPym::GetKeyHoleThreadDescription())->Valuate(ZOVUnicodeString("M8x1,25"));
  H(hole)->GetDiameter(diameter);
  EXPECT_NEAR(6.647, diameter, 1e-12);
  ParmOf(hole, ZOVKeySetPym::GetKeyHoleThreadDescription())->Valuate(ZOVUnicodeString("M11x9"));
  H(hole)->GetDiameter(diameter);
  EXPECT_NEAR(6.647, diameter, 1e-12);

  // The size from the geometric standard: M8's depth and thread; the thread's size it writes is a
  // change of the thread description, which takes the drill from the thread table.
  ASSERT_EQ(S_OK, ParmOf(hole, ZOVKeySetPym::GetKeyHoleThreadDescription())->Valuate(ZOVUnicodeString("M10x1.5")));
  ASSERT_EQ(S_OK, ParmOf(hole, ZOVKeySetPym::GetKeyHoleGeometricDescription())->Valuate(ZOVUnicodeString("M8")));
  ZOVUnicodeString size;
  ZOVIPrtThreadStandard_var(hole.get())->GetThreadDescription(size);
  EXPECT_EQ("M8x1.25", size.str());
  H(hole)->GetDiameter(diameter);
  H(hole)->GetThreadDiameter(thread);
  H(hole)->GetThreadPitch(pitch);
  EXPECT_NEAR(6.647, diameter, 1e-12);
  EXPECT_DOUBLE_EQ(8, thread);
  EXPECT_DOUBLE_EQ(1.25, pitch);
  EXPECT_DOUBLE_EQ(20, Limit(hole)->GetLength());
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
}

// A description given to a hole without standard: nothing outside a user feature; inside one,
// "PrtThreadInp21" on the user feature unless the description is empty. The hole keeps its values.
TEST(HoleParameters, ADescriptionWithoutStandardInAUserFeatureIsReported) {
  HolePart part(10);
  ZOVLifErrorManager* manager = ZOVLifErrorManager::Instance();
  ASSERT_NE(nullptr, manager);
  const struct {
    bool inUserFeature;
    const char* description;
    int errors;
  } cases[] = {{false, "M6x1", 0}, {true, "M6x1", 1}, {true, "", 0}};
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleThreadDescription(), ZOVKeySetPym::GetKeyHoleGeometricDescription()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.description) + (c.inUserFeature ? " in a user feature" : ""));
      ZOVISpecObject_var hole = part.Instanciate("Hole");
      ZOVISpecObject_var user = part.Instanciate("UdfFeatureUser");
      if (c.inUserFeature) {
        ASSERT_EQ(S_OK, ZOVIDescendants_var(user.get())->AddChild(hole.get()));
      }
      // The two description parameters, as the factory gives them.
      for (ZOVISpecAttrKey* held : {ZOVKeySetPym::GetKeyHoleThreadDescription(), ZOVKeySetPym::GetKeyHoleGeometricDescription()}) {
        ZOVIVogParm_var parm = ZOVIVogParmFactory_var(hole->GetFeatContainer().get())->CreateString(held->GetName(), "");
        ASSERT_TRUE(parm != NULL_var);
        ZOVISpecAttrAccess_var(hole.get())->SetSpecObject(held, ZOVISpecObject_var(parm.get()).get(), 0);
        ZOVIDescendants_var(hole.get())->AddChild(ZOVISpecObject_var(parm.get()));
      }
      // Restored twice: each description is watched once, and reported once.
      ZOVIParmRestore_var(hole.get())->RestoreParameters();
      ZOVIParmRestore_var(hole.get())->RestoreParameters();
      // A first value so that the next one is a change.
      ParmOf(hole, key)->Valuate(ZOVUnicodeString("first"));
      manager->ClearErrors();
      ParmOf(hole, key)->Valuate(ZOVUnicodeString(c.description));
      ASSERT_EQ(c.errors, manager->GetErrorCount());
      if (c.errors) {
        ZOVZARNError* error = manager->GetError(1);
        EXPECT_EQ(user->GetBaseObject(), error->GetObjectAtFault()->GetBaseObject());
        EXPECT_EQ(1, error->GetSeverity());
        EXPECT_NE(std::string::npos, std::string(error->GetNLSMessage().str()).find("(21)"));
      }
      manager->ClearErrors();
    }
  }
}

}  // namespace

namespace {

// A hole's thread size is its description parameter's text; a threaded hole whose parameter is gone
// is named by its table's size of its thread diameter, an unthreaded one by nothing.
TEST(HoleParameters, TheThreadSizeTextIsTheParametersElseTheTablesLabel) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 8.376, 15);
  H(hole)->SetThreadType(1);
  ZOVIThreadManagement_var management(hole.get());
  ASSERT_TRUE(management != NULL_var);
  ASSERT_EQ(S_OK, management->SetThreadStandardByName("Metric_Thick_Pitch"));
  ZOVIPrtThreadStandard_var standard(hole.get());
  standard->SetThreadDescription("M8x1.25");
  H(hole)->SetThreadDiameter(10);
  ZOVUnicodeString text;
  standard->GetThreadDescription(text);
  EXPECT_EQ("M8x1.25", text.str());
  ZOVISpecAttrAccess_var access(hole.get());
  ZOVISpecObject_var parm = access->GetSpecObject(ZOVKeySetPym::GetKeyHoleThreadDescription());
  ASSERT_TRUE(parm != NULL_var);
  ZOVIDescendants_var(hole.get())->RemoveChild(parm.get());
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleThreadDescription());
  standard->GetThreadDescription(text);
  EXPECT_EQ("M10x1.5", text.str());
  H(hole)->SetThreadType(0);
  standard->GetThreadDescription(text);
  EXPECT_EQ("", text.str());
}

}  // namespace
