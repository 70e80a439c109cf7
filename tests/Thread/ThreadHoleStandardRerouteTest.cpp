// A hole copied into another part takes that part's table of its geometric standard; the part it
// came from keeps its own.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVHoleFixture.h"
#include "ZOVIDesignTable.h"
#include "ZOVIMechanicalInstanciate.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtStartUpNames.h"

using namespace holefix;

namespace {

ZOVListValZOVISpecObject_var StoredTables(const ZOVISpecObject_var& iFeature) {
  ZOVISpecObject_var part = ZOVIPrtContainer_var(iFeature->GetFeatContainer().get())->GetPart();
  ZOVISpecAttrAccess_var access(part.get());
  ZOVListValZOVISpecObject_var tables;
  ZOVISpecAttrKey* key = access->GetAttrKey(strHole_ListStdGeom);
  if (key && access->HasAttribute(key) && access->TestAttributeValue(key)) access->ListSpecObjects(key, tables);
  return tables;
}

ZOVISpecObject_var TableOf(const ZOVISpecObject_var& iHole) {
  ZOVISpecObject_var table;
  ZOVIPrtHoleManagement_var(iHole.get())->GetGeometricStandard(table);
  return table;
}

// The name of the hole's geometric standard; empty without one.
ZOVUnicodeString StandardName(const ZOVISpecObject_var& iHole) {
  ZOVUnicodeString name;
  ZOVIPrtHoleManagement_var(iHole.get())->GetGeometricStandard(name);
  return name;
}

// The copy of a hole into another part refers to its source's standard table and carries its size.
ZOVISpecObject_var CopyInto(HolePart& ioPart, const ZOVISpecObject_var& iSource) {
  ZOVISpecObject_var copy = ioPart.Hole(15, 15, 0, 4, 5);
  ZOVISpecAttrAccess_var access(copy.get());
  ZOVISpecObject_var table = TableOf(iSource);
  access->SetSpecObject(ZOVKeySetPym::GetKeyHoleGeometricStandard(), table.get(), 0);
  ZOVUnicodeString size;
  ZOVIPrtHoleManagement_var(iSource.get())->GetGeometricDescription(size);
  ZOVIPrtHoleManagement_var(copy.get())->SetGeometricDescription(size);
  return copy;
}

TEST(ThreadHoleStandardReroute, ACopiedTappedHoleTakesTheTableOfItsNewPart) {
  HolePart from(30), to(30);
  ZOVISpecObject_var source = from.Hole(15, 15, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(source, "MetricTapped", "M6"));
  int threaded = 0;
  H(source)->GetThreadType(threaded);
  EXPECT_EQ(1, threaded);
  ZOVISpecObject_var sourceTable = TableOf(source);
  ASSERT_TRUE(sourceTable != NULL_var);
  ASSERT_EQ(1, StoredTables(source).Size());

  ZOVISpecObject_var copy = CopyInto(to, source);
  ZOVIMechanicalInstanciate_var instanciate(copy.get());
  ASSERT_TRUE(instanciate != NULL_var);
  instanciate->PostInstanciate(source.get());
  ZOVISpecObject_var table = TableOf(copy);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ("MetricTapped", table->GetName().str());
  EXPECT_NE(sourceTable.get(), table.get());
  ASSERT_EQ(1, StoredTables(copy).Size());
  EXPECT_EQ(table.get(), StoredTables(copy)[1].get());
  // The first part keeps its table and its hole.
  ASSERT_EQ(1, StoredTables(source).Size());
  EXPECT_EQ(sourceTable.get(), StoredTables(source)[1].get());
  EXPECT_EQ(sourceTable.get(), TableOf(source).get());
  ASSERT_EQ("", UpdateKey(copy));
  ASSERT_EQ("", UpdateKey(source));
  // The copy's own table sizes it as the source's sized the source.
  ZOVISpecObject_var valued = copy;
  int type = 0;
  ZOVUnicodeString size("M6");
  ASSERT_EQ(S_OK, ValuateHoleParametersWithStandardTable(valued, type, size));
  double diameter = 0.0, expected = 0.0;
  H(copy)->GetDiameter(diameter);
  H(source)->GetDiameter(expected);
  EXPECT_NE(4.0, expected);
  EXPECT_DOUBLE_EQ(expected, diameter);
}

TEST(ThreadHoleStandardReroute, TheRerouteFindsOrMakesThePartsTableOfTheSourcesName) {
  HolePart from(30), to(30);
  ZOVISpecObject_var source = from.Hole(15, 15, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(source, "MetricTapped", "M6"));
  ZOVISpecObject_var sourceTable = TableOf(source);
  ZOVISpecObject_var first = to.Hole(8, 8, 0, 4, 5), second = to.Hole(22, 22, 0, 4, 5), none;
  ZOVIPrtHoleManagement_var management(first.get());
  // A null source changes nothing.
  management->RerouteGeometricStandardInNewPart(none);
  EXPECT_EQ("", StandardName(first).str());
  EXPECT_EQ(0, StoredTables(first).Size());
  // Made from the standard file the first time, found the next.
  management->RerouteGeometricStandardInNewPart(sourceTable);
  EXPECT_EQ("MetricTapped", StandardName(first).str());
  ASSERT_EQ(1, StoredTables(first).Size());
  ZOVISpecObject_var made = StoredTables(first)[1];
  EXPECT_NE(sourceTable.get(), made.get());
  ZOVIPrtHoleManagement_var(second.get())->RerouteGeometricStandardInNewPart(sourceTable);
  ASSERT_EQ(1, StoredTables(second).Size());
  EXPECT_EQ(made.get(), TableOf(second).get());
  EXPECT_EQ(1, StoredTables(source).Size());
  // A table of no standard file and without a sheet's file cannot be made: the hole is left as it was.
  ZOVIVogRelationFactory_var factory(source->GetFeatContainer().get());
  ZOVISpecObject_var own(factory->CreateDesignTable("OwnSizes", "", "", 1, 0).get());
  ZOVISpecObject_var third = to.Hole(22, 8, 0, 4, 5);
  ZOVIPrtHoleManagement_var(third.get())->RerouteGeometricStandardInNewPart(own);
  EXPECT_EQ("", StandardName(third).str());
  EXPECT_EQ(1, StoredTables(third).Size());
}

// A table of another part handed to a hole is not aggregated into the hole's part: the hole takes
// its own part's table of that standard.
TEST(ThreadHoleStandardReroute, AnotherPartsTableHandedToAHoleIsReplacedByItsOwnPartsTable) {
  HolePart from(30), to(30);
  ZOVISpecObject_var source = from.Hole(15, 15, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(source, "MetricTapped", "M6"));
  ZOVISpecObject_var foreign = TableOf(source);
  ASSERT_TRUE(foreign != NULL_var);
  ZOVISpecObject_var hole = to.Hole(15, 15, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVIPrtHoleManagement_var(hole.get())->SetGeometricStandard(foreign));
  ZOVISpecObject_var table = TableOf(hole);
  ASSERT_TRUE(table != NULL_var);
  EXPECT_EQ("MetricTapped", table->GetName().str());
  EXPECT_NE(foreign.get(), table.get());
  ASSERT_EQ(1, StoredTables(hole).Size());
  EXPECT_EQ(table.get(), StoredTables(hole)[1].get());
  ASSERT_EQ(1, StoredTables(source).Size());
  EXPECT_EQ(foreign.get(), StoredTables(source)[1].get());
  // Once this part stores the standard, a second hole handed the foreign table takes the same one.
  ZOVISpecObject_var second = to.Hole(8, 8, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVIPrtHoleManagement_var(second.get())->SetGeometricStandard(foreign));
  EXPECT_EQ(table.get(), TableOf(second).get());
  EXPECT_EQ(1, StoredTables(second).Size());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> users(foreign->InverseAttrLink("ZOVINewHole", strGeometricStandard));
  ASSERT_EQ(1, users->Size());  // the source alone
}

}  // namespace
