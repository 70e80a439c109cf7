// The hole's parameter links and its manager: which diameters a formula or a design table drives,
// links left behind in a clip source, and the objects handed to the hole's manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZOVHoleFixture.h"
#include "ZOVIHoleManager.h"
#include "ZOVIPrtHole.h"
#include "ZOVIVogLink.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVSpecClipSource.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

using namespace holefix;

namespace {

ZOVIPrtHole_var P(const ZOVISpecObject_var& iHole) { return ZOVIPrtHole_var(iHole.get()); }
// The container is first cast to ZOVIContainer, so its ZOVBaseUnknown pointer is reached through
// that one base, as for the clip container further down.
ZOVBaseUnknown* Cont(const HolePart& iPart) { return static_cast<ZOVIContainer*>(iPart.Container()); }

// Uses the GetDiameter overload that gives the parameter itself, which a relation can drive; the
// overload taking a double gives only its value.
ZOVIVogParm_var Diameter(const ZOVISpecObject_var& iHole) {
  ZOVIVogParm_var d;
  H(iHole)->GetDiameter(d);
  return d;
}
ZOVIVogParm_var CounterBoreDiameter(const ZOVISpecObject_var& iHole) {
  ZOVIVogParm_var d;
  ZOVICounterBoredHole_var(iHole.get())->GetCounterBoredDiameter(d);
  return d;
}
ZOVIVogParm_var CounterDrillDiameter(const ZOVISpecObject_var& iHole) {
  ZOVIVogParm_var d;
  ZOVICounterDrilledHole_var(iHole.get())->GetCounterDrilledDiameter(d);
  return d;
}

// A formula in the container driving the parameter by a new length "Driver" of 8 mm.
ZOVIVogRelation_var DriveByFormula(ZOVBaseUnknown* iContainer, const ZOVIVogParm_var& iParm, ZOVIVogParm_var* oDriver = nullptr) {
  // The formula's a1 is the first input, here the driver, so the driven parameter becomes 8 + 2 =
  // 10 mm.
  ZOVIVogParm_var driver = ZOVIVogParmFactory_var(iContainer)->CreateLength("Driver", 8);
  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(driver);
  if (oDriver) *oDriver = driver;
  return ZOVIVogRelationFactory_var(iContainer)->CreateFormula("", "", "", iParm.get(), inputs, "a1 + 2mm", nullptr,
                                                               ZOVVog::True);
}

// A design table in the container whose "D" column drives the parameter, on its row of 12mm.
ZOVIVogRelation_var DriveByTable(ZOVBaseUnknown* iContainer, const ZOVIVogParm_var& iParm) {
  ZOVIVogRelationFactory_var relations(iContainer);
  ZOVIVogSheet_var sheet = relations->CreateSheet("", 0);
  // Row 1 holds the column title that Associate refers to by name, row 2 the only size. The
  // configuration chosen below counts the title row, so 2 means the 12mm row.
  sheet->SetCell(1, 1, "D", 1, 0);
  sheet->SetCell(2, 1, "12mm", 0, 0);
  sheet->Commit(0);
  ZOVIDesignTable_var table = relations->CreateDesignTable("Sizes", "", "", 1, 0);
  table->SetSheet(sheet);
  table->Associate(iParm.get(), "D");
  table->SetConfiguration(2);
  return ZOVIVogRelation_var(table.get());
}

// The link GetParameterLink gives (held), or null with the status.
ZOVBaseUnknown_var Link(const ZOVISpecObject_var& iHole, ZOVBaseUnknown* iParm, HRESULT* oStatus = nullptr) {
  ZOVBaseUnknown* link = nullptr;
  HRESULT rc = P(iHole)->GetParameterLink(iParm, link);
  if (oStatus) *oStatus = rc;
  ZOVBaseUnknown_var held;
  // The pointer returned goes straight into a handle, so callers release nothing themselves. On
  // failure it is null and so is the handle.
  held.Attach(link);
  return held;
}

TEST(HoleLinks, TheFirstLinkOfAParameterIsTheRelationThatDrivesIt) {
  HolePart part(30);
  // Type 2, since the test needs two diameters of one hole: the formula drives the main one and
  // the table the counterbore's, so each link can be matched with its own relation.
  ZOVISpecObject_var hole = part.Hole(15, 15, 2, 6, 10);
  ZOVIVogRelation_var formula = DriveByFormula(Cont(part), Diameter(hole));
  ASSERT_TRUE(formula != NULL_var);
  double d = 0;
  H(hole)->GetDiameter(d);
  ASSERT_NEAR(10, d, 1e-9);
  ZOVIVogRelation_var table = DriveByTable(Cont(part), CounterBoreDiameter(hole));
  ASSERT_TRUE(table != NULL_var);

  // Starts as a failure, so the S_OK expected below can only come from the call.
  HRESULT rc = E_FAIL;
  ZOVIVogLink_var link(Link(hole, Diameter(hole).get(), &rc).get());
  EXPECT_EQ(S_OK, rc);
  ASSERT_TRUE(link != NULL_var);
  EXPECT_TRUE(link->GetLinkRelation()->IsEqual(formula.get()));
  EXPECT_EQ(1, link->IsLinkActive());
  ZOVIVogLink_var tableLink(Link(hole, CounterBoreDiameter(hole).get(), &rc).get());
  EXPECT_EQ(S_OK, rc);
  ASSERT_TRUE(tableLink != NULL_var);
  EXPECT_TRUE(tableLink->GetLinkRelation()->IsEqual(table.get()));
  // A switched-off relation is still the parameter's link.
  formula->Deactivate();
  // The link is asked for again after the switch-off: it must still be found, and only its active
  // state changes.
  link = ZOVIVogLink_var(Link(hole, Diameter(hole).get()).get());
  ASSERT_TRUE(link != NULL_var);
  EXPECT_EQ(0, link->IsLinkActive());

  // A free parameter, no parameter and an object that is no parameter have none.
  for (ZOVBaseUnknown* none : {static_cast<ZOVBaseUnknown*>(CounterDrillDiameter(part.Hole(5, 5, 0, 4, 5)).get()),
                               static_cast<ZOVBaseUnknown*>(nullptr), static_cast<ZOVBaseUnknown*>(hole.get())}) {
    ZOVBaseUnknown* out = nullptr;
    EXPECT_EQ(E_FAIL, P(hole)->GetParameterLink(none, out));
    EXPECT_EQ(nullptr, out);
  }
  ZOVBaseUnknown* out = nullptr;
  ZOVIVogParm_var free = Diameter(part.Hole(5, 5, 0, 4, 5));
  // The parameter belongs to another hole than the one asked. The formula on the first hole's
  // diameter must not be reported for it.
  EXPECT_EQ(E_FAIL, P(hole)->GetParameterLink(free.get(), out));
  EXPECT_EQ(nullptr, out);
}

TEST(HoleLinks, ALinkLeftInAClipSourceLinksNothing) {
  HolePart part(30);
  ZOVISpecObject_var hole = part.Hole(15, 15, 0, 6, 10);
  ZOVSpecContainer* clip = ZOVSpecContainer::Create("Clipboard", ZOVSpecClipSourceType);
  ZOVBaseUnknown_var clipHeld;
  clipHeld.Attach(static_cast<ZOVIContainer*>(clip));
  EXPECT_EQ(1, ZOVSpecIsClipSource(static_cast<ZOVIContainer*>(clip)));
  EXPECT_EQ(0, ZOVSpecIsClipSource(static_cast<ZOVIContainer*>(part.Container())));
  // Null is accepted and counts as no clip source.
  EXPECT_EQ(0, ZOVSpecIsClipSource(nullptr));

  ZOVIVogParm_var driver;
  // The formula lives in the clip container but drives the diameter of the part's hole, so a
  // relation on the parameter does exist and only its container rules it out.
  ZOVIVogRelation_var copied = DriveByFormula(static_cast<ZOVIContainer*>(clip), Diameter(hole), &driver);
  ASSERT_TRUE(copied != NULL_var);
  // A deliberately non-null start value, never dereferenced: finding null afterwards proves that
  // the failing call clears its output.
  ZOVBaseUnknown* out = reinterpret_cast<ZOVBaseUnknown*>(&out);
  EXPECT_EQ(E_FAIL, P(hole)->GetParameterLink(Diameter(hole).get(), out));
  EXPECT_EQ(nullptr, out);
  // Preset to the opposite of the expected answer, so an output left unwritten would fail the
  // test.
  unsigned char linked = 1;
  P(hole)->IsAnyDiameterLinked(linked);
  EXPECT_EQ(0, linked);
  // Pasted in the part, it links again.
  ASSERT_TRUE(DriveByFormula(Cont(part), Diameter(hole)) != NULL_var);
  // The clip's formula still exists here, next to the new one in the part. It must not hide the
  // link that counts.
  EXPECT_TRUE(Link(hole, Diameter(hole).get()) != NULL_var);
  clip->Close();
}

TEST(HoleLinks, AnyDiameterLinkedLooksAtTheDiameterThenTheCounterDiameters) {
  const struct {
    const char* name;
    int type;
    std::function<ZOVIVogParm_var(const ZOVISpecObject_var&)> linked;  // null: none
    unsigned char expected;
  } cases[] = {
      {"free counterbored", 2, nullptr, 0},
      {"diameter of a simple hole", 0, Diameter, 1},
      {"diameter of a counterbored hole", 2, Diameter, 1},
      {"counterbore diameter only", 2, CounterBoreDiameter, 1},
      {"counterdrill diameter only", 4, CounterDrillDiameter, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(30);
    ZOVISpecObject_var hole = part.Hole(15, 15, c.type, 6, 10);
    // An empty function stands for the case without a formula; in the others just one diameter is
    // driven, so the answer can come from that one alone.
    if (c.linked) {
      ZOVIVogParm_var parm = c.linked(hole);
      ASSERT_TRUE(parm != NULL_var);
      ASSERT_TRUE(DriveByFormula(Cont(part), parm) != NULL_var);
    }
    // Neither 0 nor 1, so both expected answers have to be written by the call.
    unsigned char linked = 7;
    P(hole)->IsAnyDiameterLinked(linked);
    EXPECT_EQ(c.expected, linked);
  }
}

TEST(HoleManager, AttachHandsTheObjectToTheHolesManager) {
  HolePart part(30);
  ZOVISpecObject_var hole = part.Hole(15, 15, 0, 6, 10);
  ZOVISpecObject_var other = part.Hole(5, 5, 0, 4, 5);
  // The manager is reached from the hole itself, so what is attached through the hole's own
  // interface below can be read back here.
  ZOVIHoleManager_var manager(H(hole).get());
  ASSERT_TRUE(manager != NULL_var);
  EXPECT_EQ(S_OK, manager->CanManage());

  EXPECT_EQ(S_OK, P(hole)->AttachToHoleManager(part.block.get(), 4));
  EXPECT_EQ(S_OK, P(hole)->AttachToHoleManager(other.get(), 2));
  // Handed again, an object keeps its place and takes the new value.
  EXPECT_EQ(S_OK, P(hole)->AttachToHoleManager(part.block.get(), 9));
  ZOVListValZOVISpecObject_var held;
  manager->ListManagedObjects(held);
  // Three calls but two entries: the block, handed first with 4 and again with 9, stays first in
  // the list, which counts from 1.
  ASSERT_EQ(2, held.Size());
  EXPECT_TRUE(held[1]->IsEqual(part.block.get()));
  EXPECT_TRUE(held[2]->IsEqual(other.get()));
  int value = 0;
  EXPECT_EQ(S_OK, manager->GetManagedValue(part.block.get(), value));
  EXPECT_EQ(9, value);
  // Each hole has a manager of its own.
  ZOVListValZOVISpecObject_var others;
  ZOVIHoleManager_var(other.get())->ListManagedObjects(others);
  // Being managed by the first hole puts nothing in this hole's own list.
  EXPECT_EQ(0, others.Size());

  // No object, or an object that is no spec object: nothing is handed.
  EXPECT_EQ(E_FAIL, P(hole)->AttachToHoleManager(nullptr, 1));
  int position = -1, count = -1;
  // The manager itself answers a null object with E_INVALIDARG, where the hole's
  // AttachToHoleManager gives E_FAIL.
  EXPECT_EQ(E_INVALIDARG, manager->ManageObject(nullptr, position, count, 0, 1));
  // A fourth argument of 3 is refused and the list stays as it was: the next call still finds this
  // object.
  EXPECT_EQ(E_INVALIDARG, manager->ManageObject(other.get(), position, count, 3, 1));
  EXPECT_EQ(S_OK, manager->ManageObject(other.get(), position, count, 1, 0));
  // The object has been taken out: position 0 is no place in a list counting from 1, and of two
  // objects the block remains. Taking it out again fails, and its value is gone too.
  EXPECT_EQ(0, position);
  EXPECT_EQ(1, count);
  EXPECT_EQ(E_FAIL, manager->ManageObject(other.get(), position, count, 1, 0));
  EXPECT_EQ(E_FAIL, manager->GetManagedValue(other.get(), value));
}

TEST(HoleManager, AHoleOutsideAPartHasNoManagerToHandTo) {
  HolePart part(30);
  ZOVISpecObject_var hole = part.Hole(15, 15, 0, 6, 10);
  ZOVISpecObject_var loose;
  // Created directly rather than by the part's factory, so the hole sits in no part. It still
  // offers the manager interface, and the refusal shows only when the manager is used.
  loose.Attach(ZOVSpecObject::Create("Hole"));
  ZOVIHoleManager_var manager(loose.get());
  ASSERT_TRUE(manager != NULL_var);
  EXPECT_EQ(E_FAIL, manager->CanManage());
  // The object handed over is a valid hole of a part, so the failure comes from the loose hole and
  // not from the argument.
  EXPECT_EQ(E_FAIL, ZOVIPrtHole_var(loose.get())->AttachToHoleManager(hole.get(), 1));
}

}  // namespace
