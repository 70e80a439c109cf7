// The simple limit: type codes and their storage, the limiting element, the computation of the
// limiting geometry for every type (up to a plane, a face of a body, the current solid), its
// errors, and the display name.
#include <memory>

#include "LimitsFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISweepLimit.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtModifyInitNotification.h"
#include "ZOVPrtModifyTypeNotification.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTempResourceDir.h"
#include "ZOVTopAssemble.h"

namespace limits {
namespace {

const double kTol = 1e-9;

// What a computation left in the limit.
struct Computed {
  int mode = -1, support = -1;
  ZOVBaseUnknown_var geometry, body, feature;
  std::vector<ZOVCell*> cells;
};

Computed Read(const ZOVIPrtSimpleLimit_var& iLimit) {
  Computed c;
  iLimit->GetLimitingMode(c.mode);
  iLimit->GetLimitingSupportType(c.support);
  iLimit->GetLimitingGeometry(c.geometry);
  iLimit->GetLimitingBody(c.body);
  iLimit->GetLimitingFeature(c.feature);
  ZOVListPtrZOVCell cells;
  iLimit->GetLimitingCells(cells);
  for (ZOVCell* cell : cells) c.cells.push_back(cell);
  return c;
}

class SimpleLimitTest : public LimitsFixture {
 protected:
  void SetUp() override {
    LimitsFixture::SetUp();
    _base = Block("Base", 0, 0, 10, 20, 0, 5);
    _owner = Block("Owner", 2, 2, 8, 8, 5, 3);
  }
  void TearDown() override {
    _base = nullptr;
    _owner = nullptr;
    LimitsFixture::TearDown();
  }

  // An end limit of the owner of that code.
  ZOVIPrtLimit_var OwnedLimit(int iCode) {
    ZOVISpecObject_var limit = MakeLimit("Limit", 1, iCode == 6 ? kUntilTypes : kPrismTypes);
    Own(_owner, limit);
    ZOVIPrtLimit_var l(limit.get());
    l->SetLimitType(iCode);
    return l;
  }

  ZOVBody* BodyIn() {
    ZOVIShapeInOutAccess_var io(_owner.get());
    return dynamic_cast<ZOVBody*>(io->GetBodyInOnCurrentContext().get());
  }

  // A plane element: a sketch's own plane at height iZ.
  ZOVISpecObject_var SketchPlane(double iZ) {
    ZOVISketchFactory_var sketches(static_cast<ZOVIContainer*>(_cont));
    ZOVISketch_var sketch = sketches->CreateSketch(ZOVMathPoint(0, 0, iZ), ZOVMathVector(1, 0, 0),
                                                   ZOVMathVector(0, 1, 0), 0);
    ZOVISpecObject_var plane;
    EXPECT_EQ(S_OK, sketch->GetPlaneElement(plane));
    return plane;
  }

  ZOVISpecObject_var _base, _owner;
};

// Every type code is stored as its enumeration position and read back; the position is code + 1,
// and 6 for code 6.
TEST_F(SimpleLimitTest, EveryTypeCodeIsStoredAtItsPositionAndReadBack) {
  for (int code = 0; code <= 6; ++code) {
    ZOVISpecObject_var limit = MakeLimit("Limit", 1, code == 6 ? kUntilTypes : kPrismTypes);
    ZOVIPrtSimpleLimit_var l(limit.get());
    ASSERT_EQ(S_OK, l->SetLimitType(code)) << code;
    EXPECT_EQ(code, l->GetLimitType()) << code;
    int position = 0;
    TypeParm(limit)->GetValueAsInteger(position);
    EXPECT_EQ(code == 6 ? 6 : code + 1, position) << code;
  }
}

// Codes 5 and 6 share the sixth position: it reads back as 6 when its value is "Until".
TEST_F(SimpleLimitTest, SixthPositionReadsAsUntilOnlyWhenItsValueIsUntil) {
  ZOVIPrtSimpleLimit_var until(MakeLimit("Limit", 6, kUntilTypes).get());
  ZOVIPrtSimpleLimit_var thru(MakeLimit("Limit", 6, kPrismTypes).get());
  EXPECT_EQ(6, until->GetLimitType());
  EXPECT_EQ(ZOVUnicodeString("Until"), until->GetLimitTypeName());
  EXPECT_EQ(5, thru->GetLimitType());
  EXPECT_EQ(ZOVUnicodeString("UpThruNext"), thru->GetLimitTypeName());
}

TEST_F(SimpleLimitTest, ModeAndSupportTypeOfEveryCode) {
  ZOVISpecObject_var top = Select(_base, 5, 15, 5, 2);  // the base's top face, outside the owner
  ZOVISpecObject_var plane = SketchPlane(30);
  struct Case {
    int code;
    ZOVISpecObject_var init;
    int mode, support;
  } cases[] = {{0, NULL_var, 0, 0}, {1, NULL_var, 2, 2}, {2, NULL_var, 3, 2}, {3, plane, 1, 0},
               {4, top, 1, 2},      {5, NULL_var, 4, 2}, {6, NULL_var, 1, 2}};
  for (const Case& c : cases) {
    ZOVIPrtLimit_var limit = OwnedLimit(c.code);
    if (c.init) limit->SetLimitInit(c.init);
    ASSERT_EQ(S_OK, limit->ComputeLimitingElement()) << c.code;
    Computed got = Read(limit);
    EXPECT_EQ(c.mode, got.mode) << c.code;
    EXPECT_EQ(c.support, got.support) << c.code;
    switch (c.code) {
      case 0:
        EXPECT_FALSE(got.geometry || got.body || got.feature);
        break;
      case 1: case 2: case 5: {
        ZOVIShapeInOutAccess_var io(_owner.get());
        EXPECT_EQ(BodyIn(), got.body.get()) << c.code;
        EXPECT_TRUE(got.feature == io->GetFeatureInOnCurrentContext()) << c.code;
        EXPECT_FALSE(got.geometry) << c.code;
        break;
      }
      case 3: {
        auto* p = dynamic_cast<ZOVPlane*>(got.geometry.get());
        ASSERT_TRUE(p);
        EXPECT_NEAR(30.0, p->GetOrigin().GetZ(), kTol);
        EXPECT_NEAR(1.0, std::abs(p->GetNormal().GetZ()), kTol);
        EXPECT_TRUE(got.feature == plane);
        break;
      }
      case 4:
        EXPECT_EQ(BodyIn(), got.body.get());
        ASSERT_EQ(1u, got.cells.size());
        EXPECT_EQ(got.cells[0], got.geometry.get());
        EXPECT_TRUE(got.feature == top);
        break;
      case 6:
        EXPECT_EQ(BodyIn(), got.geometry.get());
        EXPECT_FALSE(got.body || got.feature);
        break;
    }
    // Reset forgets the geometry but keeps mode and support type.
    limit->ResetLimitingElement();
    Computed reset = Read(limit);
    EXPECT_FALSE(reset.geometry || reset.body || reset.feature) << c.code;
    EXPECT_TRUE(reset.cells.empty());
    EXPECT_EQ(c.mode, reset.mode);
    EXPECT_EQ(c.support, reset.support);
  }
}

// Up to a plane: a plane element, a planar face of a body and a body made of one planar face.
TEST_F(SimpleLimitTest, UpToAPlaneTakesThePlaneOfTheElement) {
  ZOVIPrtLimit_var limit = OwnedLimit(3);

  ZOVISpecObject_var face = Select(_base, 5, 15, 5, 2);
  limit->SetLimitInit(face);
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed onFace = Read(limit);
  auto* support = dynamic_cast<ZOVPlane*>(onFace.geometry.get());
  ASSERT_TRUE(support) << "the face's surface";
  EXPECT_NEAR(5.0, support->GetOrigin().GetZ(), kTol);
  EXPECT_EQ(0, onFace.support);
  limit->ResetLimitingElement();

  // A one-face body (a rectangle at z = 12) stands for its plane.
  ZOVBody* faceBody = PlanarFaces({{{0, 0, 12}, {4, 0, 12}, {4, 4, 12}, {0, 4, 12}}});
  ASSERT_EQ(1, faceBody->GetNbCells(2));
  limit->SetLimitInit(GeometricElement(faceBody));
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  EXPECT_EQ(faceBody, Read(limit).geometry.get());
  limit->ResetLimitingElement();
}

// Up to a face of a body: a face of the solid entering the owner, of an earlier feature of the
// main body, of a feature of another body, and a face that no longer exists.
TEST_F(SimpleLimitTest, UpToAFaceOfABody) {
  ZOVISpecObject_var third = Block("Third", 0, 0, 10, 4, 8, 2);
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 5);
  Own(third, limitObject);
  ZOVIPrtLimit_var limit(limitObject.get());

  // A face of the current solid: the owner's result, entering "Third".
  ZOVISpecObject_var ownerTop = Select(_owner, 5, 5, 8, 2);
  limit->SetLimitInit(ownerTop);
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed current = Read(limit);
  EXPECT_EQ(2, current.support);
  EXPECT_EQ(Result(_owner), current.body.get());
  ASSERT_EQ(1u, current.cells.size());
  auto* cell = dynamic_cast<ZOVFace*>(current.cells[0]);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(Result(_owner)->ContainsCell(cell));
  EXPECT_NEAR(36.0, cell->GetArea(), 1e-6);
  limit->ResetLimitingElement();

  // A face of an earlier feature of the main body: that feature's own result.
  ZOVISpecObject_var baseTop = Select(_base, 5, 15, 5, 2);
  limit->SetLimitInit(baseTop);
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed earlier = Read(limit);
  EXPECT_EQ(Result(_base), earlier.body.get());
  ASSERT_EQ(1u, earlier.cells.size());
  EXPECT_NEAR(200.0, dynamic_cast<ZOVFace*>(earlier.cells[0])->GetArea(), 1e-6);
  limit->ResetLimitingElement();

  // A face of a feature of another body.
  ZOVIPrtPart_var part(_cont->GetPart().get());
  ZOVISpecObject_var body2 = part->CreateTool("MechanicalTool");
  ASSERT_EQ(S_OK, part->SetCurrentTool(body2));
  ZOVISpecObject_var other = Block("Other", 50, 0, 60, 10, 0, 5);
  part->SetCurrentTool(part->GetMainTool());
  limit->SetLimitInit(Select(other, 55, 5, 5, 2));
  long id = 0;
  EXPECT_EQ("PrtLimitInp5", LimitErrorOf([&] { limit->ComputeLimitingElement(); }, &id));
  EXPECT_EQ(0x20005, id);
  EXPECT_FALSE(Read(limit).body);

  // A face of the current solid that is not found any more: no cell, no geometry.
  limit->SetLimitInit(ZOVMfCreateBRep(_owner, "NoSuchFace", MfBRepKindRsur));
  EXPECT_EQ("PrtLimitInp5", LimitErrorOf([&] { limit->ComputeLimitingElement(); }));
  Computed broken = Read(limit);
  EXPECT_FALSE(broken.geometry || broken.body || broken.feature);
  EXPECT_TRUE(broken.cells.empty());
}

// A functional face reference stands for the body of its feature.
TEST_F(SimpleLimitTest, UpToAFunctionalFaceTakesTheBodyOfItsFeature) {
  ZOVIPrtLimit_var limit = OwnedLimit(4);
  limit->SetLimitInit(ZOVMfCreateBRepNearPoint(_base, ZOVMathPoint(5, 15, 5), 2, MfFunctionalBRep));
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed got = Read(limit);
  EXPECT_EQ(0, got.support);
  EXPECT_EQ(Result(_base), got.geometry.get());
  EXPECT_TRUE(got.feature == _base);
  limit->ResetLimitingElement();
}

// A functional face of a feature whose owner follows the newer behaviour: the feature's body; a
// reference that selects no feature then gives nothing, where the older behaviour fails.
TEST_F(SimpleLimitTest, UpToAFunctionalFaceFollowsTheOwnersVersion) {
  ZOVISpecObject_var versioned = Block("Versioned", 0, 0, 4, 4, 8, 1, 0, "TstLimVersioned");
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 5);
  Own(versioned, limitObject);
  ZOVIPrtLimit_var limit(limitObject.get());
  ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(_base, ZOVMathPoint(5, 15, 5), 2, MfFunctionalBRep);
  limit->SetLimitInit(face);
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed got = Read(limit);
  EXPECT_EQ(Result(_base), got.geometry.get());
  EXPECT_TRUE(got.feature == _base);
  limit->ResetLimitingElement();

  ZOVISpecObject_var orphan = ZOVMfCreateBRepNearPoint(_base, ZOVMathPoint(5, 15, 5), 2, MfFunctionalBRep);
  ZOVISpecAttrAccess_var(orphan.get())->UnsetAttributeValue(K("Support"));
  ASSERT_FALSE(ZOVIMfBRep_var(orphan.get())->GetSelectingFeature());
  limit->SetLimitInit(orphan);
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed none = Read(limit);
  EXPECT_EQ(1, none.mode);
  EXPECT_EQ(0, none.support);
  EXPECT_FALSE(none.geometry || none.feature);

  ZOVIPrtLimit_var older = OwnedLimit(4);
  older->SetLimitInit(orphan);
  EXPECT_EQ("PrtLimitInp5", LimitErrorOf([&] { older->ComputeLimitingElement(); }));
}

// A surface element: its first geometry.
TEST_F(SimpleLimitTest, UpToASurfaceElementTakesItsGeometry) {
  ZOVIPrtLimit_var limit = OwnedLimit(4);
  ZOVPlane* p = _factory->CreatePlane(ZOVMathPoint(0, 0, 40), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var element = GeometricElement(p);
  limit->SetLimitInit(element);
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed got = Read(limit);
  EXPECT_EQ(0, got.support);
  EXPECT_EQ(p, got.geometry.get());
  EXPECT_TRUE(got.feature == element);
  limit->ResetLimitingElement();
}

TEST_F(SimpleLimitTest, ErrorsByKeyAndIdentifier) {
  struct Case {
    const char* what;
    int code;
    std::function<ZOVISpecObject_var()> init;
    bool owned;
    const char* key;
    long id;
  } cases[] = {
      {"plane without init", 3, [] { return ZOVISpecObject_var(); }, true, "PrtLimitInp1", 0x20001},
      {"plane on a solid", 3, [&] { return _base; }, true, "PrtLimitInp1", 0x20001},
      {"surface without init", 4, [] { return ZOVISpecObject_var(); }, true, "PrtLimitInp2", 0x20002},
      {"surface without geometry", 4, [&] { return Instanciate("TstLimPlain"); }, true, "PrtLimitInp5", 0x20005},
      {"plane on a curved face", 3,
       [&] { return Select(Block("Cylinder", 40, 0, 0, 0, 0, 4, 2.0), 40, 2, 2, 2); }, true, "PrtLimitInp1",
       0x20001},
      {"plane on two faces", 3,
       [&] {
         return GeometricElement(PlanarFaces({{{0, 0, 9}, {1, 0, 9}, {1, 1, 9}}, {{5, 0, 9}, {6, 0, 9}, {6, 1, 9}}}));
       },
       true, "PrtLimitInp1", 0x20001},
  };
  for (const Case& c : cases) {
    ZOVIPrtLimit_var limit = OwnedLimit(c.code);
    limit->SetLimitInit(c.init());
    long id = 0;
    EXPECT_EQ(c.key, LimitErrorOf([&] { limit->ComputeLimitingElement(); }, &id)) << c.what;
    EXPECT_EQ(c.id, id) << c.what;
    Computed after = Read(limit);
    EXPECT_FALSE(after.geometry || after.body || after.feature) << c.what;
  }
  // The current solid of a feature that has no solid before it.
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 2);
  Own(_base, limitObject);
  ZOVIPrtLimit_var first(limitObject.get());
  long id = 0;
  EXPECT_EQ("PrtLimitInp3", LimitErrorOf([&] { first->ComputeLimitingElement(); }, &id));
  EXPECT_EQ(0x20003, id);
  // An unknown code: the stored type stays.
  for (int bad : {7, -1}) {
    EXPECT_EQ("PrtLimitInp4", LimitErrorOf([&] { first->SetLimitType(bad); }, &id)) << bad;
    EXPECT_EQ(0x20004, id);
    EXPECT_EQ(1, first->GetLimitType());
  }
  // The errors carry the catalog's message.
  try {
    first->SetLimitType(9);
    ADD_FAILURE() << "no error";
  } catch (ZOVError* e) {
    EXPECT_STREQ("ZOVPrtErrorMsg", e->GetMsgCatalog());
    EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", "PrtLimitInp4"), e->GetNLSMessage());
    EXPECT_NE(ZOVUnicodeString("PrtLimitInp4"), e->GetNLSMessage());
    e->Flush();
  }
}

// A limit outside any feature computes the current-solid kinds without reading a solid.
TEST_F(SimpleLimitTest, CurrentSolidWithoutOwnerSetsOnlyTheMode) {
  ZOVIPrtLimit_var limit(MakeLimit("Limit", 6).get());
  ASSERT_EQ(5, limit->GetLimitType());
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed got = Read(limit);
  EXPECT_EQ(4, got.mode);
  EXPECT_EQ(2, got.support);
  EXPECT_FALSE(got.geometry || got.body || got.feature);
}

// Without a type parameter the type is -1, setters do nothing and nothing is computed.
TEST_F(SimpleLimitTest, UnsetTypeComputesNothing) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 0);
  Own(_owner, limitObject);
  ZOVIPrtLimit_var limit(limitObject.get());
  EXPECT_EQ(-1, limit->GetLimitType());
  EXPECT_EQ(ZOVUnicodeString(), limit->GetLimitTypeName());
  ZOVISpecObject_var top = Select(_base, 5, 15, 5, 2);
  limit->SetLimitInit(top);
  EXPECT_EQ(S_OK, limit->SetLimitType(3));
  EXPECT_EQ(-1, limit->GetLimitType());
  EXPECT_TRUE(limit->GetLimitInit() == top);  // nothing happened, the init stays
  ASSERT_EQ(S_OK, limit->ComputeLimitingElement());
  Computed got = Read(limit);
  EXPECT_EQ(0, got.mode);
  EXPECT_EQ(0, got.support);
  EXPECT_FALSE(got.geometry || got.body || got.feature);
}

// The same code notifies the type and keeps the init; another code also clears the init.
TEST_F(SimpleLimitTest, TypeChangeClearsTheInit) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 4);  // code 3
  ZOVIPrtSimpleLimit_var limit(limitObject.get());
  ZOVISpecObject_var plane = SketchPlane(30);
  limit->SetLimitInit(plane);
  NotificationLog log(limitObject);
  ASSERT_EQ(S_OK, limit->SetLimitType(3));
  EXPECT_EQ(1, log.Count("ZOVPrtModifyTypeNotification"));
  EXPECT_EQ(0, log.Count("ZOVPrtModifyInitNotification"));
  EXPECT_TRUE(limit->GetLimitInit() == plane);
  log.Clear();
  ASSERT_EQ(S_OK, limit->SetLimitType(0));
  EXPECT_EQ(1, log.Count("ZOVPrtModifyTypeNotification"));
  EXPECT_EQ(1, log.Count("ZOVPrtModifyInitNotification"));
  EXPECT_FALSE(limit->GetLimitInit());
  EXPECT_FALSE(ZOVISpecAttrAccess_var(limitObject.get())->TestAttributeValue(ZOVKeySetPym::GetKeySimpleLimitInit()));

  // By name: the same name keeps the init, another name clears it, an unknown one changes nothing.
  limit->SetLimitInit(plane);
  log.Clear();
  ASSERT_EQ(S_OK, limit->SetLimitTypeByName("Dimension"));
  EXPECT_TRUE(limit->GetLimitInit() == plane);
  EXPECT_EQ(1, log.Count("ZOVPrtModifyTypeNotification"));
  ASSERT_EQ(S_OK, limit->SetLimitTypeByName("UpToPlane"));
  EXPECT_EQ(3, limit->GetLimitType());
  EXPECT_FALSE(limit->GetLimitInit());
  log.Clear();
  EXPECT_TRUE(FAILED(limit->SetLimitTypeByName("Sideways")));
  EXPECT_EQ(3, limit->GetLimitType());
  EXPECT_EQ(0, log.Total());
}

// A B-rep reference chosen as the init is aggregated under the limit while it is the init.
TEST_F(SimpleLimitTest, BRepInitIsAChildOfTheLimitWhileItIsTheInit) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 5);
  ZOVIPrtSimpleLimit_var limit(limitObject.get());
  ZOVISpecObject_var face = Select(_base, 5, 15, 5, 2);
  ZOVIDescendants_var children(limitObject.get());
  NotificationLog log(limitObject);
  limit->SetLimitInit(face);
  EXPECT_EQ(1, log.Count("ZOVPrtModifyInitNotification"));
  EXPECT_TRUE(limit->GetLimitInit() == face);
  EXPECT_GT(children->GetPosition(face), 0);
  EXPECT_TRUE(face->GetFather() == limitObject);
  // Replaced by a plane element: the reference leaves, the plane is only referenced.
  ZOVISpecObject_var plane = SketchPlane(30);
  limit->SetLimitInit(plane);
  EXPECT_EQ(0, children->GetPosition(face));
  EXPECT_EQ(0, children->GetPosition(plane));
  EXPECT_TRUE(limit->GetLimitInit() == plane);
}

// The sweep's interface reads the same extension as the simple limit's.
TEST_F(SimpleLimitTest, SweepInterfaceIsTheSameLimit) {
  ZOVISpecObject_var limitObject = MakeLimit("SimpleLimit", 2);
  Own(_owner, limitObject);
  ZOVISweepLimit_var sweep(limitObject.get());
  ZOVIPrtSimpleLimit_var simple(limitObject.get());
  ASSERT_TRUE(sweep != NULL_var);
  ASSERT_TRUE(simple != NULL_var);
  EXPECT_EQ(1, sweep->GetLimitType());
  ASSERT_EQ(S_OK, sweep->ComputeLimitingElement());
  Computed got = Read(simple);
  EXPECT_EQ(2, got.mode);
  EXPECT_EQ(BodyIn(), got.body.get());
  simple->ResetLimitingElement();
  EXPECT_FALSE(ZOVIPrtLimit_var(limitObject.get())) << "a simple limit has no length";
}

// The display name comes from the catalog "PymNLS" by the limit's name, and is computed again
// only when the base display name changes.
TEST_F(SimpleLimitTest, DisplayNameIsTranslatedOnceForEachBaseName) {
  ZOVISpecObject_var limitObject = MakeLimit("Limit", 1);
  limitObject->SetName("EndLimitOfPad");
  ZOVTempResourceDir resources;
  resources.Write("msgcatalog/PymNLS.nls", "EndLimitOfPad = \"Limit 1\";\n");
  ZOVMsgCatalog::Reset();
  EXPECT_EQ(ZOVUnicodeString("Limit 1"), limitObject->GetDisplayName());
  // The translation is kept: a catalog changed afterwards is not read again...
  resources.Write("msgcatalog/PymNLS.nls", "EndLimitOfPad = \"Second limit\";\n");
  ZOVMsgCatalog::Reset();
  EXPECT_EQ(ZOVUnicodeString("Limit 1"), limitObject->GetDisplayName());
  // ...until the base display name changes.
  limitObject->SetDisplayName("Renamed");
  EXPECT_EQ(ZOVUnicodeString("Second limit"), limitObject->GetDisplayName());
  // Without a translation the base display name is shown.
  limitObject->SetName("Unknown");
  limitObject->SetDisplayName("Shown as it is");
  EXPECT_EQ(ZOVUnicodeString("Shown as it is"), limitObject->GetDisplayName());
  ZOVMsgCatalog::Reset();
}

}  // namespace
}  // namespace limits
