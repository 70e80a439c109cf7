// What a new thread holds: its faces, options and nine parameters with the values the part's
// attribute holder keeps (attributes it lacks are added, empty), else the scaled fallbacks.
#include <gtest/gtest.h>

#include <string>

#include "FactoryFixture.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecTypes.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"

namespace {

using factoryfix::Factory;
using factoryfix::IsChildOf;
using factoryfix::ParmUnder;
using factoryfix::Stored;
using factoryfix::Under;
using padfix::PadPart;

// Goes from the part's container to its part feature, then to the attribute holder that
// CreateThread reads and completes.
ZOVISpecObject_var HolderOf(PadPart& iPart) {
  ZOVIPrtContainer_var container(factoryfix::ContainerOf(iPart));
  ZOVIPrtPart_var part(container->GetPart().get());
  return part->GetAttributeHolder();
}

// The start value -99 differs from every value the tests expect, so an attribute that was not read
// shows up. -1 would not do: it is the expected thread type of a new thread.
int IntegerUnder(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  int value = -99;
  access->GetIntegerValue(iKey, value);
  return value;
}

// The parameter living in a text or flag attribute.
ZOVIVogParm_var Literal(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  return ZOVVog_GetParm(access.get(), iKey, 0);
}

// A null parameter gives the text of a fresh string, so a missing parameter cannot be told from an
// empty one here. Callers that need the difference check the handle first.
std::string Text(const ZOVIVogParm_var& iParm) {
  ZOVUnicodeString text;
  if (iParm) iParm->GetValueAsString(text);
  return text.str();
}

TEST(ThreadCreation, AnEmptyHolderGetsTheSixAttributesAndTheThreadTheScaledFallbacks) {
  // Two scales tell a scaled fallback from a fixed one: at scale 1 both would give the same
  // number.
  for (double scale : {1.0, 1000.0}) {
    SCOPED_TRACE(scale);
    PadPart part;
    // Set before the thread is made, as the values expected below are multiples of this factor.
    ZOVExtremeScaleServices::SetScaleFactor(part.Container(), scale);
    ZOVISpecObject_var thread = Factory(part)->CreateThread();
    ASSERT_TRUE(thread != NULL_var);

    // The holder now has the six attributes, none of them valued.
    ZOVISpecAttrAccess_var holder(HolderOf(part).get());
    // The holder starts without these attributes, so finding them here shows that creating the
    // thread added them, each with its own kind.
    const struct {
      const char* name;
      int kind;
    } attributes[] = {{strThread_Thdiameter, tk_double}, {strThread_Thdepth, tk_double},
                      {strThread_Thpas, tk_double},      {strThread_Thsens, tk_integer},
                      {strThread_Standardtable, tk_specobject}, {strThread_THDescription, tk_string}};
    for (const auto& a : attributes) {
      SCOPED_TRACE(a.name);
      ZOVISpecAttrKey* key = holder->GetAttrKey(a.name);
      // The key is tested first, so HasAttribute is not asked about a null key.
      ASSERT_TRUE(key && holder->HasAttribute(key));
      EXPECT_EQ(a.kind, holder->GetAttrKind(key));
      // The fallbacks go to the thread only; they are not written back to the holder, which would
      // make them look like values the user had stored.
      EXPECT_FALSE(holder->TestAttributeValue(key));
    }

    // No faces, and no face children.
    EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadFaceSupport()) == NULL_var);
    EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadFaceLimit()) == NULL_var);

    // The lengths, their steps and ranges.
    const struct {
      ZOVISpecAttrKey* key;
      // The value at scale 1, multiplied by the scale of the run when compared.
      double value;
    } lengths[] = {{ZOVKeySetPym::GetKeyThreadDiameter(), 11.0},      {ZOVKeySetPym::GetKeyThreadDepth(), 10.0},
                   {ZOVKeySetPym::GetKeyThreadPitch(), 1.0},         {ZOVKeySetPym::GetKeyThreadSupportDiameter(), 1.0},
                   {ZOVKeySetPym::GetKeyThreadSupportDepth(), 1.0}};
    for (const auto& l : lengths) {
      SCOPED_TRACE(l.key->GetNameAsChar());
      ZOVIVogParm_var parm = ParmUnder(thread, l.key);
      ASSERT_TRUE(parm != NULL_var);
      // At scale 1000 the diameter is expected at 11 * 1000 = 11000 and the pitch at 1 * 1000 =
      // 1000.
      EXPECT_NEAR(l.value * scale, Stored(parm), 1e-9);
      // The thread owns its parameters: each one is its child as well as the value of its
      // attribute.
      EXPECT_TRUE(IsChildOf(ZOVBaseUnknown_var(parm.get()), ZOVBaseUnknown_var(thread.get())));
      ZOVIParmManipulator_var range = parm->GetManipulator();
      ASSERT_TRUE(range != NULL_var);
      // Started at -1 so that bounds left unwritten cannot pass for the expected lower bound of 0.
      // The upper value is not compared, since its kind says there is no upper bound.
      double lower = -1, upper = -1;
      int lowerKind = -1, upperKind = -1;
      range->GetBounds(lower, lowerKind, upper, upperKind);
      EXPECT_EQ(0.0, lower);
      EXPECT_EQ(ZOVVogBoundInclusive, lowerKind);
      EXPECT_EQ(ZOVVogBoundNone, upperKind);
      // The step follows the scale too: 1 at scale 1, 1000 at scale 1000.
      EXPECT_NEAR(1.0 * scale, range->GetStep(), 1e-9);
    }
    // Without standard the diameter and the pitch stay the user's; the supports are not in use.
    EXPECT_EQ(ZOVVogAccessReadWrite, ParmUnder(thread, ZOVKeySetPym::GetKeyThreadDiameter())->GetAccessLevel());
    EXPECT_EQ(ZOVVogAccessReadWrite, ParmUnder(thread, ZOVKeySetPym::GetKeyThreadPitch())->GetAccessLevel());
    EXPECT_NE(0, ParmUnder(thread, ZOVKeySetPym::GetKeyThreadSupportDiameter())->GetSecondaryState());

    // The options.
    EXPECT_EQ(0, IntegerUnder(thread, ZOVKeySetPym::GetKeyThreadSensThread()));
    EXPECT_EQ(0, IntegerUnder(thread, ZOVKeySetPym::GetKeyThreadDirectionThread()));
    // -1 is a real value here, not a failed read, which would give -99.
    EXPECT_EQ(-1, IntegerUnder(thread, ZOVKeySetPym::GetKeyThreadTypeThread()));
    EXPECT_EQ(0, IntegerUnder(thread, ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity()));
    // Started at -1 so that the 0 expected below has to come from the call.
    int bottom = -1;
    ZOVIThread_var(thread.get())->GetBottomType(bottom);
    EXPECT_EQ(0, bottom);
    EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadStandardTable()) == NULL_var);

    // Description, standard type, internal diameter and rotation side.
    ZOVIVogParm_var description = Literal(thread, ZOVKeySetPym::GetKeyThreadThreadDescription());
    // Checked before the text is compared, because Text gives the same result for a null handle as
    // for an empty description.
    ASSERT_TRUE(description != NULL_var);
    EXPECT_EQ("", Text(description));
    EXPECT_EQ(ZOVVogAccessReadOnly, description->GetAccessLevel());
    EXPECT_EQ(1, ZOVISpecAttrAccess_var(thread.get())->GetAttributeFlag(ZOVKeySetPym::GetKeyThreadThreadDescription()));
    // The expected text is built through the message catalog with the same key, so the comparison
    // does not depend on the wording the catalog holds.
    const std::string noStandard =
        ZOVMsgCatalog::BuildMessage("PymNLS", "No_Std", ZOVListVal<ZOVUnicodeString>(), "No_Std").str();
    EXPECT_EQ(noStandard, Text(Literal(thread, ZOVKeySetPym::GetKeyThreadStandardType())));
    ZOVIVogParm_var internal = ParmUnder(thread, ZOVKeySetPym::GetKeyThreadInternalDiameter());
    ASSERT_TRUE(internal != NULL_var);
    // Read-only, unlike the diameter and the pitch above, which stay open to the user when there
    // is no standard.
    EXPECT_EQ(ZOVVogAccessReadOnly, internal->GetAccessLevel());
    EXPECT_TRUE(IsChildOf(ZOVBaseUnknown_var(internal.get()), ZOVBaseUnknown_var(thread.get())));
    ZOVIVogParm_var side = Literal(thread, ZOVKeySetPym::GetKeyThreadRotationSide());
    ASSERT_TRUE(side != NULL_var);
    int left = -1;
    side->GetValueAsInteger(left);
    EXPECT_EQ(0, left);

    // Inserted at the current position and stamped.
    EXPECT_TRUE(thread->GetFather() != NULL_var);
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(thread.get());
    EXPECT_NE(nullptr, config);
    // Guarded because the expectation above does not stop the test when the configuration is null.
    if (config) config->Release();
  }
}

// The holder's values are taken as stored, and its standard table and description stand only
// together.
TEST(ThreadCreation, TheHoldersValuesAreTakenAndStandardsStandOnlyWithTheirDescription) {
  // One state of the holder and what the thread should make of it. The sense also varies, over 1,
  // 0 and 2, to cover the rotation side.
  struct Case {
    const char* what;
    bool table, description;
    int sense;
    // True only when table and description are both valued; either one alone is dropped.
    bool tableKept;
  };
  const Case cases[] = {{"table and description", true, true, 1, true},
                        {"table without description", true, false, 0, false},
                        {"description without table", false, true, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PadPart part;
    // At scale 1000 a stored 6.0 that was wrongly scaled would read 6000, so the checks below can
    // tell the two apart.
    ZOVExtremeScaleServices::SetScaleFactor(part.Container(), 1000.0);
    ZOVISpecObject_var holder = HolderOf(part);
    ZOVISpecAttrAccess_var access(holder.get());
    // The test adds five of the six attributes. The depth is left out, so the thread has to fall
    // back for it: 10 * 1000 = 10000.
    holder->AddAttribute(strThread_Thdiameter, tk_double, sp_NEUTRAL);
    holder->AddAttribute(strThread_Thpas, tk_double, sp_NEUTRAL);
    holder->AddAttribute(strThread_Thsens, tk_integer, sp_NEUTRAL);
    holder->AddAttribute(strThread_Standardtable, tk_specobject, sp_NEUTRAL);
    holder->AddAttribute(strThread_THDescription, tk_string, sp_NEUTRAL);
    // The holder has to be filled before CreateThread, which takes its values at that moment.
    access->SetDouble(access->GetAttrKey(strThread_Thdiameter), 6.0);
    access->SetDouble(access->GetAttrKey(strThread_Thpas), 0.75);
    access->SetInteger(access->GetAttrKey(strThread_Thsens), c.sense);
    // Made in every case but put in the holder only when the case says so. Its name is what the
    // thread shows as standard type when the table is kept.
    ZOVISpecObject_var table = part.Instanciate("MechanicalFeature");
    table->SetName("ShopThreads");
    // In the other cases the table and description attributes exist without a value, which counts
    // the same as having none.
    if (c.table) access->SetSpecObject(access->GetAttrKey(strThread_Standardtable), table.get(), 0);
    if (c.description) access->SetString(access->GetAttrKey(strThread_THDescription), "M6x0.75");

    ZOVISpecObject_var thread = Factory(part)->CreateThread();
    ASSERT_TRUE(thread != NULL_var);
    // Stored values are not scaled; the missing depth falls back on 10 model scale.
    EXPECT_NEAR(6.0, Stored(ParmUnder(thread, ZOVKeySetPym::GetKeyThreadDiameter())), 1e-9);
    EXPECT_NEAR(0.75, Stored(ParmUnder(thread, ZOVKeySetPym::GetKeyThreadPitch())), 1e-9);
    EXPECT_NEAR(10000.0, Stored(ParmUnder(thread, ZOVKeySetPym::GetKeyThreadDepth())), 1e-9);
    // The sense is copied as it stands, even 2; only the rotation side reduces it to two states.
    EXPECT_EQ(c.sense, IntegerUnder(thread, ZOVKeySetPym::GetKeyThreadSensThread()));
    int left = -1;
    Literal(thread, ZOVKeySetPym::GetKeyThreadRotationSide())->GetValueAsInteger(left);
    // Zero gives 0 and anything else 1, so the senses 1, 0 and 2 of the cases give 1, 0 and 1.
    EXPECT_EQ(c.sense != 0 ? 1 : 0, left);

    ZOVIVogParm_var description = Literal(thread, ZOVKeySetPym::GetKeyThreadThreadDescription());
    ZOVIVogParm_var type = Literal(thread, ZOVKeySetPym::GetKeyThreadStandardType());
    // A kept standard fixes the diameter and the pitch, so they become read-only; without one the
    // user may edit them.
    const int driven = c.tableKept ? ZOVVogAccessReadOnly : ZOVVogAccessReadWrite;
    EXPECT_EQ(driven, ParmUnder(thread, ZOVKeySetPym::GetKeyThreadDiameter())->GetAccessLevel());
    EXPECT_EQ(driven, ParmUnder(thread, ZOVKeySetPym::GetKeyThreadPitch())->GetAccessLevel());
    // The reverse of the diameter and pitch: the description can be chosen only while a standard
    // table is there.
    EXPECT_EQ(c.tableKept ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly, description->GetAccessLevel());
    if (c.tableKept) {
      // The thread points at the very table of the holder, not at a copy.
      EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadStandardTable()) == table);
      EXPECT_EQ("M6x0.75", Text(description));
      EXPECT_EQ("ShopThreads", Text(type));  // a table of no metric standard shows its own name
    } else {
      // In the case with a table alone this is null although the holder's own table attribute is
      // valued.
      EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadStandardTable()) == NULL_var);
      EXPECT_EQ("", Text(description));
    }
  }
}

// Each face must be both the value of its attribute and a child of the thread. The form without
// faces, tested above, leaves both attributes null.
TEST(ThreadCreation, TheFullFormWritesBothFacesAndAggregatesThem) {
  PadPart part;
  ZOVISpecObject_var support = part.Instanciate("MechanicalFeature");
  ZOVISpecObject_var limit = part.Instanciate("MechanicalFeature");
  ZOVISpecObject_var thread = Factory(part)->CreateThread(support, limit);
  ASSERT_TRUE(thread != NULL_var);
  EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadFaceSupport()) == support);
  EXPECT_TRUE(Under(thread, ZOVKeySetPym::GetKeyThreadFaceLimit()) == limit);
  EXPECT_TRUE(IsChildOf(ZOVBaseUnknown_var(support.get()), ZOVBaseUnknown_var(thread.get())));
  EXPECT_TRUE(IsChildOf(ZOVBaseUnknown_var(limit.get()), ZOVBaseUnknown_var(thread.get())));
}

}  // namespace
