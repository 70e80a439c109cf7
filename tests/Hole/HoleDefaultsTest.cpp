// The part's record of hole defaults: what a built hole leaves there, and the next hole starting
// from it.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "LifeCycleObject.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIShape.h"
#include "ZOVISpecAttribute.h"
#include "ZOVPrtHoleDefaults.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtStartUpNames.h"

using namespace holefix;

namespace {

// The record as the next hole reads it.
struct Record {
  ZOVIShape_var shape;
  ZOVISpecObject_var record;
  explicit Record(const ZOVISpecObject_var& iHole) : shape(iHole.get()), record(ZOVPrtHoleDefaultsRecord(iHole)) {}
  bool Has(const char* iName) const { return record->GetAttribute(iName) != NULL_var; }
  bool Valued(const char* iName) const {
    ZOVISpecAttribute_var a = record->GetAttribute(iName);
    return a && a->HasValue();
  }
  double Real(const char* iName) const {
    double v = -1;
    shape->GetDoubleAttribute(iName, v);
    return v;
  }
  int Integer(const char* iName) const {
    int v = -1;
    shape->GetIntegerAttribute(iName, v);
    return v;
  }
  ZOVISpecObject_var Object(const char* iName) const {
    ZOVISpecObject_var v;
    shape->GetObjectAttribute(iName, v);
    return v;
  }
  std::string Text(const char* iName) const { return ZOVPrtGetHoleDefaultText(record, iName).str(); }
};

TEST(HoleDefaults, ABuiltHoleLeavesItsTypeValuesAndOnlyThose) {
  const struct {
    int type;
    double cbDiameter, cbDepth, csAngle;
    int csMode;
    bool cds;
  } cases[] = {{2, 14, 6, -1, -1, false}, {3, 13, 2, 82, 0, false}, {4, 15, 5, 90, -1, true}, {1, -1, -1, 3, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    HolePart part(30);
    ZOVISpecObject_var hole = part.Hole(15, 15, c.type, 8, 12);
    if (c.type == 1) ZOVITaperedHole_var(hole.get())->SetTaperedAngle(3);
    if (c.type == 2) {
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(14);
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(6);
    }
    if (c.type == 3) {
      ZOVICounterSunkHole_var sunk(hole.get());
      sunk->SetCounterSunkMode(0);
      sunk->SetCounterSunkDepth(2);
      sunk->SetCounterSunkAngle(82);
    }
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    // The first build writes its values.
    Record r(hole);
    EXPECT_EQ(c.type, r.Integer(strHole_Type));
    EXPECT_DOUBLE_EQ(8, r.Real(strHole_Diameter));
    EXPECT_DOUBLE_EQ(12, r.Real(strHole_Depth));
    EXPECT_EQ(0, r.Integer(strHole_LimitType));
    EXPECT_EQ(c.cbDiameter >= 0, r.Has(strHole_CBDiameter));
    if (c.type == 3) {
      double sink = 0;
      ZOVICounterSunkHole_var(hole.get())->GetCounterSunkDiameter(sink);
      EXPECT_NEAR(sink, r.Real(strHole_CBDiameter), 1e-9);  // the countersink's diameter
    } else if (c.cbDiameter >= 0) {
      EXPECT_DOUBLE_EQ(c.cbDiameter, r.Real(strHole_CBDiameter));
    }
    if (c.cbDepth >= 0) {
      EXPECT_DOUBLE_EQ(c.cbDepth, r.Real(strHole_CBDepth));
    }
    EXPECT_EQ(c.csAngle >= 0, r.Has(strHole_CSAngle));
    if (c.csAngle >= 0) {
      EXPECT_NEAR(c.csAngle, r.Real(strHole_CSAngle), 1e-9);
    }
    EXPECT_EQ(c.csMode >= 0, r.Has(strHole_CSMode));
    EXPECT_EQ(c.cds, r.Has(strHole_CDSDiameter));
    EXPECT_EQ(c.cds, r.Has(strHole_CDMode));
    // An untapped hole: thread 1.1 D, pitch 1, depth 10, no description, no standard.
    EXPECT_DOUBLE_EQ(8.8, r.Real(strHole_DiameterThread));
    EXPECT_DOUBLE_EQ(1, r.Real(strHole_Pas));
    EXPECT_DOUBLE_EQ(10, r.Real(strHole_THDepth));
    EXPECT_EQ(0, r.Integer(strHole_SensThread));
    EXPECT_EQ("", r.Text(strHole_THDescription));
    EXPECT_TRUE(r.Object(strHole_StandardTable) == NULL_var);
    EXPECT_TRUE(r.Object(strHole_GeomStandard) == NULL_var);
    EXPECT_EQ("", r.Text(strHole_GeomDescription));
    // The next hole starts from them.
    ZOVISpecObject_var next = part.Hole(5, 5);
    int type = -1;
    double diameter = 0;
    H(next)->GetType(type);
    H(next)->GetDiameter(diameter);
    EXPECT_EQ(c.type, type);
    EXPECT_DOUBLE_EQ(8, diameter);
    EXPECT_DOUBLE_EQ(12, Limit(next)->GetLength());
  }
}

TEST(HoleDefaults, TheFirstHoleLeavesEveryDefaultAttributeOnThePart) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 10, 8);
  Record r(hole);
  // Those no hole stores are there too, without value.
  for (const char* name : {strHole_Type, strHole_BottomType, strHole_LimitType, strHole_ThreadType, strHole_AnchorType,
                           strHole_Diameter, strHole_Depth, strHole_BottomAngle, strHole_THDepth, strHole_StandardTable,
                           strHole_DiameterThread, strHole_Pas, strHole_THDescription, strHole_SensThread,
                           strHole_GeomStandard, strHole_GeomDescription}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(r.Has(name));
  }
  EXPECT_FALSE(r.Valued(strHole_GeomStandard));
}

TEST(HoleDefaults, LimitsBottomsAndThreadsAreRecordedAsTheNextHoleCanTakeThem) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 10, 8);
  ZOVIPrtHole_var record(hole.get());
  // A limit other than a depth or an up-to kept type records a depth limit, and a trimmed bottom
  // on it a flat one.
  Limit(hole)->SetLimitType(3);
  H(hole)->SetBottomType(2);
  record->StoreHoleDefaults();
  Record r(hole);
  EXPECT_EQ(0, r.Integer(strHole_LimitType));
  EXPECT_EQ(0, r.Integer(strHole_BottomType));
  EXPECT_FALSE(r.Valued(strHole_BottomAngle));
  // A V bottom records its angle.
  Limit(hole)->SetLimitType(0);
  H(hole)->SetBottomType(1);
  Limit(hole)->SetBottomAngle(118);
  record->StoreHoleDefaults();
  EXPECT_EQ(1, r.Integer(strHole_BottomType));
  EXPECT_DOUBLE_EQ(118, r.Real(strHole_BottomAngle));

  // A tapped size: its thread, its description, the standard's table and size.
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
  H(hole)->SetThreadSide(1);
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_EQ(1, r.Integer(strHole_ThreadType));
  EXPECT_DOUBLE_EQ(6, r.Real(strHole_DiameterThread));
  EXPECT_DOUBLE_EQ(1, r.Real(strHole_Pas));
  EXPECT_DOUBLE_EQ(12, r.Real(strHole_THDepth));
  EXPECT_EQ(1, r.Integer(strHole_SensThread));
  EXPECT_EQ("M6x1", r.Text(strHole_THDescription));
  ZOVISpecObject_var standard = r.Object(strHole_GeomStandard);
  ASSERT_TRUE(standard != NULL_var);
  EXPECT_EQ(ZOVPrtHoleGeometricStandardTable(hole).get(), standard.get());
  EXPECT_EQ("M6", r.Text(strHole_GeomDescription));
  // The next hole refers to that table, at that size, and drills as the first.
  ZOVISpecObject_var next = part.Hole(4, 4);
  EXPECT_EQ(standard.get(), ZOVPrtHoleGeometricStandardTable(next).get());
  ZOVUnicodeString size;
  ZOVIPrtHoleManagement_var(next.get())->GetGeometricDescription(size);
  EXPECT_EQ("M6", size.str());
  double diameter = 0, expected = 0;
  H(next)->GetDiameter(diameter);
  H(hole)->GetDiameter(expected);
  EXPECT_DOUBLE_EQ(expected, diameter);
  ASSERT_EQ("", UpdateKey(next));
  ASSERT_EQ(S_OK, LifeCycleObject_var(next.get())->remove(0));

  // Without hole standard nor thread table, a threaded hole records no description; an object
  // the record held is let go.
  ZOVIShape_var(hole.get())->SetObjectAttribute(strHole_StandardTable, part.block);
  ASSERT_EQ(S_OK, ResetHoleModelGeometricStandard(hole));
  H(hole)->SetThreadType(1);
  record->StoreHoleDefaults();
  EXPECT_EQ("", r.Text(strHole_THDescription));
  EXPECT_TRUE(r.Object(strHole_StandardTable) == NULL_var);
  EXPECT_TRUE(r.Object(strHole_GeomStandard) == NULL_var);
  EXPECT_EQ("", r.Text(strHole_GeomDescription));
}

}  // namespace
