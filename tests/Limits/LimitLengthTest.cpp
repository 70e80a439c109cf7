// The limit with length and offsets, and the hole limit: the length parameter's access mode, the
// offset made on first request, the prism and revolution views of one limit, the hole limit's
// snapping of its length and its bottom angle.
#include "LimitsFixture.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIPrismLimit.h"
#include "ZOVIPrtAngularLimit.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIRevolLimit.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleLimitExt.h"
#include "ZOVPrtStartUpNames.h"

namespace limits {
namespace {

class LimitLengthTest : public LimitsFixture {
 protected:
  static int Access(const ZOVIPrtLimit_var& iLimit) {
    ZOVIVogParm_var length;
    iLimit->GetLengthParm(length);
    return length->GetAccessLevel();
  }
  static ZOVIVogParm_var OffsetAttributeParm(const ZOVISpecObject_var& iLimit) {
    ZOVISpecAttrAccess_var access(iLimit.get());
    ZOVISpecAttrKey* key = access->GetAttrKey(strOffsetFromSurface);
    if (!access->HasAttribute(key)) return NULL_var;
    return ZOVIVogParm_var(access->GetObject(key).get());
  }
};

TEST_F(LimitLengthTest, LengthAccessFollowsTheType) {
  ZOVIPrtLimit_var limit(MakeLimit("Limit", 1).get());
  for (int code = 0; code <= 5; ++code) {
    ASSERT_EQ(S_OK, limit->SetLimitType(code));
    EXPECT_EQ(code == 0 ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly, Access(limit)) << code;
  }
  struct { const char* name; int access; } names[] = {{strDimension, ZOVVogAccessReadWrite},
                                                     {"UpToPlane", ZOVVogAccessReadOnly},
                                                     {strBlind, ZOVVogAccessReadWrite},
                                                     {"UpToSurface", ZOVVogAccessReadOnly}};
  for (const auto& n : names) {
    limit->SetLimitTypeByName(n.name);
    EXPECT_EQ(n.access, Access(limit)) << n.name;
  }
  // An unknown code is refused after the access is set for it; the type is unchanged.
  limit->SetLimitType(0);
  EXPECT_EQ("PrtLimitInp4", LimitErrorOf([&] { limit->SetLimitType(8); }));
  EXPECT_EQ(ZOVVogAccessReadOnly, Access(limit));
  EXPECT_EQ(0, limit->GetLimitType());
}

TEST_F(LimitLengthTest, SetLengthNeedsALengthParameterAndSendsTheOffsetNotification) {
  ZOVISpecObject_var plain = MakeLimit("Limit", 1);
  ZOVISpecAttrAccess_var(plain.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyLimitLength());
  ZOVIPrtLimit_var bare(plain.get());
  NotificationLog bareLog(plain);
  EXPECT_TRUE(FAILED(bare->SetLength(12)));
  EXPECT_EQ(0, bareLog.Total());
  EXPECT_EQ(0.0, bare->GetLength());
  ZOVIVogParm_var none;
  EXPECT_FALSE(bare->GetLengthParm(none));

  ZOVISpecObject_var withLength = MakeLimit("Limit", 1, kPrismTypes, 20);
  ZOVIPrtLimit_var limit(withLength.get());
  NotificationLog log(withLength);
  EXPECT_EQ(20.0, limit->GetLength());
  ASSERT_EQ(S_OK, limit->SetLength(35.5));
  EXPECT_EQ(35.5, limit->GetLength());
  EXPECT_EQ(1, log.Count("ZOVPrtModifyOffsetNotification"));
  EXPECT_EQ(0, log.Count("ZOVPrtModifyOffsetFromNotification"));
  ZOVIVogParm_var parm;
  ASSERT_TRUE(limit->GetLengthParm(parm));
  double stored = 0;
  ZOVIParmAsStored_var(parm.get())->GetValueStored(stored);
  EXPECT_EQ(35.5, stored);
}

// A limit made before offsets existed has none: reading gives 0 and makes nothing; a write or
// a parameter request makes it, with the value 0, as a length or an angle.
TEST_F(LimitLengthTest, OffsetIsMadeOnFirstRequest) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 4);
  ZOVIPrtLimit_var limit(limitObject.get());
  EXPECT_EQ(0.0, limit->GetOffset());
  EXPECT_FALSE(OffsetAttributeParm(limitObject)) << "reading made an offset";

  ZOVIVogParm_var offset;
  ASSERT_TRUE(limit->GetOffsetParm(offset));
  EXPECT_EQ(ZOVVogKindLength, offset->GetParmKind());
  EXPECT_EQ(0.0, ZOVIParmAsStored_var(offset.get())->ValueStored());
  EXPECT_TRUE(OffsetAttributeParm(limitObject) == offset);
  EXPECT_TRUE(ZOVISpecObject_var(offset.get())->GetFather() == limitObject);
  // Asked again: the same parameter.
  ZOVIVogParm_var again;
  limit->GetOffsetParm(again);
  EXPECT_TRUE(again == offset);

  NotificationLog log(limitObject);
  ASSERT_EQ(S_OK, limit->SetOffset(4.5));
  EXPECT_EQ(4.5, limit->GetOffset());
  EXPECT_EQ(1, log.Count("ZOVPrtModifyOffsetFromNotification"));
  EXPECT_EQ(0, log.Count("ZOVPrtModifyOffsetNotification"));

  // SetOffset on a limit without one makes it.
  ZOVISpecObject_var other = MakeLimit("Limit", 4);
  ZOVIPrtLimit_var(other.get())->SetOffset(-2);
  ASSERT_TRUE(OffsetAttributeParm(other));
  EXPECT_EQ(-2.0, ZOVIPrtLimit_var(other.get())->GetOffset());

  // The revolution's view makes an angle.
  ZOVISpecObject_var revol = MakeLimit("Limit", 1);
  ZOVIPrtAngularLimit_var angular(revol.get());
  ZOVIVogParm_var angle;
  ASSERT_TRUE(angular->GetAngleOffsetParm(angle));
  EXPECT_EQ(ZOVVogKindAngle, angle->GetParmKind());
  ZOVISpecObject_var revol2 = MakeLimit("Limit", 1);
  ZOVIRevolLimit_var(revol2.get())->SetAngleOffset(15);
  EXPECT_EQ(ZOVVogKindAngle, OffsetAttributeParm(revol2)->GetParmKind());
  EXPECT_NEAR(15.0, ZOVIRevolLimit_var(revol2.get())->GetAngleOffset(), 1e-9);
}

TEST_F(LimitLengthTest, PrismAndRevolutionViewsReadTheSameValues) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 1, kPrismTypes, 30);
  ZOVIPrismLimit_var prism(limitObject.get());
  ZOVIRevolLimit_var revol(limitObject.get());
  ZOVIPrtLimit_var plain(limitObject.get());
  ASSERT_TRUE(prism && revol && plain);
  revol->SetAngle(90);
  EXPECT_EQ(90.0, prism->GetLength());
  prism->SetOffset(3);
  EXPECT_EQ(3.0, revol->GetAngleOffset());
  ZOVIVogParm_var a, b;
  EXPECT_TRUE(revol->GetAngleParm(a) == plain->GetLengthParm(b));
  // One extension behind every view: a computation through one is read through the other.
  prism->SetLimitType(0);
  revol->ComputeLimitingElement();
  int mode = -1;
  EXPECT_EQ(0, plain->GetLimitingMode(mode));
}

// ------------------------------------------------------------------------------------------------
// Hole limit

TEST(HoleLimitSnapping, LengthsNearAMultipleOfTheResolution) {
  const double r = 1e-3, t = 1e-7;
  struct { double in, out; } cases[] = {
      {10.0, 10.0},
      {10.00000005, 10.0},      // above a multiple by less than the threshold
      {10.0002, 10.0002},       // above it by more: kept
      {9.9996, 10.0},           // nearer the next multiple above: always taken
      {9.99999999, 10.0},
      {-4.99996, -5.0},         // v - s = 4e-5 > 0... is kept below
      {0.0, 0.0},
  };
  for (const auto& c : cases) {
    double expected = c.out;
    if (c.in == -4.99996) expected = -4.99996;  // 4e-5 above -5.0: more than the threshold
    EXPECT_DOUBLE_EQ(expected, ZOVPrtHoleLimitExt::SnapLength(c.in, t, r)) << c.in;
  }
  // Beyond what an integer count of resolutions could hold.
  EXPECT_DOUBLE_EQ(1e13, ZOVPrtHoleLimitExt::SnapLength(1e13, t, r));
  EXPECT_EQ(5.0, ZOVPrtHoleLimitExt::SnapLength(5.0, t, 0.0)) << "no resolution: unchanged";
}

TEST_F(LimitLengthTest, HoleLimitSnapsItsLengthToTheModelResolution) {
  ZOVISpecObject_var limitObject = MakeLimit("HoleLimit", 1, kPrismTypes, 10);
  ZOVIHoleLimit_var hole(limitObject.get());
  ASSERT_TRUE(hole != NULL_var);
  NotificationLog log(limitObject);
  hole->SetLength(12.00000004);
  EXPECT_EQ(12.0, hole->GetLength());
  EXPECT_EQ(1, log.Count("ZOVPrtModifyOffsetNotification"));
  hole->SetLength(12.0004);
  EXPECT_EQ(12.0004, hole->GetLength());
  hole->SetLength(11.9996);
  EXPECT_EQ(12.0, hole->GetLength());
  // The part's own resolution.
  _factory->SetToleranceForLengthes(2, 0.01);
  hole->SetLength(7.004);
  EXPECT_EQ(7.004, hole->GetLength());
  hole->SetLength(6.996);
  EXPECT_DOUBLE_EQ(7.0, hole->GetLength());
  // The threshold follows the model's scale.
  _factory->SetToleranceForLengthes(2, 1e-3);
  ZOVExtremeScaleServices::SetScaleFactor(limitObject, 1000);
  hole->SetLength(3.00005);
  EXPECT_DOUBLE_EQ(3.0, hole->GetLength());
  // The revolution view's angle is not snapped.
  ZOVIPrtAngularLimit_var(limitObject.get())->SetAngle(12.00000004);
  EXPECT_EQ(12.00000004, hole->GetLength());
}

TEST_F(LimitLengthTest, HoleLimitBottomAngle) {
  ZOVISpecObject_var limitObject = MakeLimit("HoleLimit", 1);
  ZOVIHoleLimit_var hole(limitObject.get());
  double angle = -1;
  // Without the parameter: the host's null-pointer error.
  EXPECT_THROW(
      {
        try {
          hole->GetBottomAngle(angle);
        } catch (ZOVErrNullPointer* e) {
          e->Flush();
          throw 1;
        }
      },
      int);
  EXPECT_THROW(
      {
        try {
          hole->SetBottomAngle(118);
        } catch (ZOVErrNullPointer* e) {
          e->Flush();
          throw 1;
        }
      },
      int);
  ZOVIVogParm_var none;
  EXPECT_FALSE(hole->GetBottomAngleParm(none));

  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
  ZOVIVogParm_var bottom = parms->CreateAngle("BottomAngle", 120);
  ZOVISpecAttrAccess_var(limitObject.get())->SetSpecObject(ZOVKeySetPym::GetKeyHoleLimitBottomAngle(), bottom, 0);
  NotificationLog log(limitObject);
  ASSERT_EQ(S_OK, hole->GetBottomAngle(angle));
  EXPECT_NEAR(120.0, angle, 1e-9);
  ASSERT_EQ(S_OK, hole->SetBottomAngle(118));
  hole->GetBottomAngle(angle);
  EXPECT_NEAR(118.0, angle, 1e-9);
  EXPECT_EQ(0, log.Total());
  ZOVIVogParm_var held;
  EXPECT_TRUE(hole->GetBottomAngleParm(held) == bottom);
}

// The hole limit answers the limit interface too, from the same extension; a type change leaves
// its length parameter as it is.
TEST_F(LimitLengthTest, HoleLimitIsALimitAndKeepsItsLengthOnTypeChanges) {
  ZOVISpecObject_var limitObject = MakeLimit("HoleLimit", 1, kPrismTypes, 25);
  ZOVIHoleLimit_var hole(limitObject.get());
  ZOVIPrtLimit_var limit(limitObject.get());
  ASSERT_TRUE(limit != NULL_var);
  ZOVIVogParm_var before;
  hole->GetLengthParm(before);
  for (int code : {3, 0, 4, 0}) {
    ASSERT_EQ(S_OK, hole->SetLimitType(code));
    EXPECT_EQ(code, limit->GetLimitType());
    ZOVIVogParm_var now;
    EXPECT_TRUE(limit->GetLengthParm(now) == before) << code;
    EXPECT_EQ(25.0, limit->GetLength());
  }
  hole->SetLimitType(1);
  hole->ComputeLimitingElement();
  int mode = -1;
  EXPECT_EQ(2, limit->GetLimitingMode(mode));
}

}  // namespace
}  // namespace limits

namespace limits {
namespace {

// A hole limit sets what its code governs before an unknown code is refused (the length's access
// here); the type itself stays as it was.
TEST_F(LimitLengthTest, HoleLimitWritesBeforeAnUnknownCodeIsRefused) {
  ZOVISpecObject_var limitObject = MakeLimit("HoleLimit", 1, kPrismTypes, 25);
  ZOVIHoleLimit_var hole(limitObject.get());
  ZOVIPrtLimit_var limit(limitObject.get());
  ASSERT_EQ(S_OK, hole->SetLimitType(0));
  EXPECT_EQ(ZOVVogAccessReadWrite, Access(limit));
  EXPECT_EQ("PrtLimitInp4", LimitErrorOf([&] { hole->SetLimitType(7); }));
  EXPECT_EQ(ZOVVogAccessReadOnly, Access(limit));
  EXPECT_EQ(0, limit->GetLimitType());
}

}  // namespace
}  // namespace limits
