// The factories' frame: registration on the containers, the catalog opening and the propagation
// factory, the start-ups factory, and the operations of feature types not made yet.
#include <gtest/gtest.h>

#include <functional>

#include "FactoryFixture.h"
#include "ZOVDictionary.h"
#include "ZOVIMfPropagationFactory.h"
#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFPropagationFactory.h"

namespace {

using factoryfix::Factory;
using factoryfix::PrivateFactory;
using factoryfix::StartUps;
using padfix::PadPart;

const ZOVDictionaryRow* RowOf(const char* iCreator) {
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    if (r.creatorName == iCreator) return &r;
  return nullptr;
}

ZOVIMfPropagFactManager_var ManagerOf(PadPart& iPart) {
  return ZOVIMfPropagFactManager_var(factoryfix::ContainerOf(iPart));
}

TEST(FactoryFrame, TheThreeFactoriesAreRegisteredOnTheirContainers) {
  struct Case {
    const char* creator;
    int kind;
    const char* lateType;
  };
  const Case cases[] = {{"CreateTIEZOVIPrtFactoryZOVPrtFactory", ZOVKindDataExtension, "ZOVFeatCont"},
                        {"CreateBOAZOVIPrtPrivateFactoryZOVPrtPrivateFactory", ZOVKindBOAImplementation, "ZOVPrtCont"},
                        {"CreateBOAZOVIPrtStartUpsFactoryZOVPrtStartUpsFactory", ZOVKindBOAImplementation,
                         "ZOVFeatCont"},
                        {"CreateTIEZOVIMfPropagationFactoryZOVPrtFPropagationFactory", ZOVKindImplementation,
                         "ZOVNull"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.creator);
    const ZOVDictionaryRow* row = RowOf(c.creator);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(c.kind, row->implementation->GetTypeOfClass());
    ASSERT_EQ(1u, row->implementation->GetLateTypes().size());
    EXPECT_STREQ(c.lateType, row->implementation->GetLateTypes()[0]->IsA());
  }
  // The propagation factory is a standalone implementation of its own.
  EXPECT_STREQ("ZOVImplementationAdapter", ZOVPrtFPropagationFactory::MetaObject()->GetBaseMetaObject()->IsA());
  PadPart part;
  EXPECT_TRUE(Factory(part) != NULL_var);
  EXPECT_TRUE(PrivateFactory(part) != NULL_var);
  EXPECT_TRUE(StartUps(part) != NULL_var);
  // One factory extension per container, whatever the number of queries.
  EXPECT_TRUE(Factory(part)->GetImpl() == Factory(part)->GetImpl());
}

TEST(FactoryFrame, CreationsRegisterThePropagationFactoryOnce) {
  PadPart part;
  ZOVIMfPropagFactManager_var manager = ManagerOf(part);
  ASSERT_TRUE(manager != NULL_var);
  EXPECT_EQ(0, manager->GetFactoryCount());
  ZOVIPrtFactory_var factory = Factory(part);
  factory->CreateProfile();
  factory->CreatePad(ZOVISpecObject_var(part.RectangleSketch(0, 0, 1, 1).get()));  // nested creations too
  PrivateFactory(part)->InitializePropagationFactory();
  EXPECT_EQ(1, manager->GetFactoryCount());
  ZOVIMfPropagationFactory_var registered = manager->GetFactory("PrtPropagationFactory");
  ASSERT_TRUE(registered != NULL_var);
  ZOVUnicodeString name;
  registered->GetFactoryName(name);
  EXPECT_EQ(ZOVUnicodeString("PrtPropagationFactory"), name);
}

TEST(FactoryFrame, OpenCatalogOpensThePartCatalog) {
  PadPart part;
  ZOVICatalogManager_var catalogs(factoryfix::ContainerOf(part));
  ASSERT_TRUE(catalogs != NULL_var);
  Factory(part)->OpenCatalog();
  EXPECT_TRUE(catalogs->IsCatalogOpen(ZOVPrtCatalog));
  EXPECT_EQ(1, ManagerOf(part)->GetFactoryCount());
}

TEST(PropagationFactory, ListsItsThreeTypesAndMakesOnlyThem) {
  PadPart part;
  Factory(part)->OpenCatalog();
  ZOVIMfPropagationFactory_var factory = ManagerOf(part)->GetFactory("PrtPropagationFactory");
  ASSERT_TRUE(factory != NULL_var);
  ZOVListValZOVUnicodeString types;
  types.Append("Stale");
  types.Append("Entries");
  EXPECT_EQ(3, factory->ListPropagationTypes(types));
  ASSERT_EQ(3, types.Size());
  EXPECT_EQ(ZOVUnicodeString(strEdgeTangencyPropagation), types[1]);
  EXPECT_EQ(ZOVUnicodeString(strEdgeMinimalPropagation), types[2]);
  EXPECT_EQ(ZOVUnicodeString(strEdgeWirePropagation), types[3]);

  ZOVIContainer_var container(factoryfix::ContainerOf(part));
  EXPECT_TRUE(factory->CreatePropagation(container, "EdgeWirePropagation2") == NULL_var);
  EXPECT_TRUE(factory->CreatePropagation(container, "") == NULL_var);
  ZOVIMfPropagation_var wire = factory->CreatePropagation(container, strEdgeWirePropagation);
  ASSERT_TRUE(wire != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strEdgeWirePropagation), ZOVISpecObject_var(wire.get())->GetType());
  // The tangency and minimal types have no start-up in this library.
  for (const char* type : {strEdgeTangencyPropagation, strEdgeMinimalPropagation}) {
    bool thrown = false;
    try {
      factory->CreatePropagation(container, type);
    } catch (ZOVErrNullPointer* e) {
      thrown = true;
      e->Flush();
    }
    EXPECT_TRUE(thrown) << type;
  }
}

TEST(StartUpsFactory, EdgePropagationStartUpsAreNullAndTheOthersMakeTheirStartUpsAvailable) {
  PadPart part;
  ZOVIPrtStartUpsFactory_var startUps = StartUps(part);
  ZOVIContainer_var container(factoryfix::ContainerOf(part));
  EXPECT_TRUE(startUps->CreateEdgeTangencyPropagationStartUp(container) == NULL_var);
  EXPECT_TRUE(startUps->CreateEdgeMinimalPropagationStartUp(container) == NULL_var);
  const int members = container->GetMemberCount();
  startUps->CreatePadStartUp(container);
  startUps->CreateMultiPadStartUp(container);
  startUps->CreateLimitStartUp(container);
  startUps->CreateSimpleLimitStartUp(container);
  startUps->CreateHoleLimitStartUp(container);
  startUps->CreateHoleTypeStartUp(container);
  startUps->CreateDraftStartUp(container);
  startUps->CreateChamferStartUp(container);
  startUps->CreatePatternSpacingStartUp(container);
  startUps->CreateFilletWithModesStartUp(container);
  startUps->CreateDraftSubDomainStartUp(container);
  EXPECT_EQ(members, container->GetMemberCount());  // start-ups are no members
  // The fillet start-up carries its two relimitation modes.
  ZOVITeskFeatureFactory_var features(container.get());
  ZOVISpecObject_var fillet;
  features->GetStartUp(strFillet, ZOVPrtCatalog, fillet);
  ASSERT_TRUE(fillet != NULL_var);
  EXPECT_TRUE(fillet->GetAttribute(strBoundariesRelimitationMode) != NULL_var);
  EXPECT_TRUE(fillet->GetAttribute(strTrimSupportMode) != NULL_var);
  // Both at 0, also when they were there with another value.
  fillet->GetAttribute(strTrimSupportMode)->SetInteger(3);
  startUps->CreateFilletWithModesStartUp(container);
  ZOVISpecAttrAccess_var access(fillet.get());
  for (const char* mode : {strBoundariesRelimitationMode, strTrimSupportMode}) {
    SCOPED_TRACE(mode);
    ZOVISpecAttrKey* key = access->GetAttrKey(mode);
    ASSERT_TRUE(key != nullptr);
    ASSERT_TRUE(access->TestAttributeValue(key));
    EXPECT_EQ(0, access->GetInteger(key));
  }
}

TEST(StartUpsFactory, TheLimitTypeStartUpsAreTheirEnumerations) {
  PadPart part;
  ZOVITeskFeatureFactory_var features(factoryfix::ContainerOf(part));
  struct Case {
    const char* type;
    const char* first;
  };
  for (const Case& c : {Case{strPrismLimitType, "Dimension"}, Case{strSweepLimitType, "Dimension"},
                        Case{strRevolLimitType, "Dimension"}, Case{strHoleLimitType, "Blind"}}) {
    SCOPED_TRACE(c.type);
    ZOVISpecObject_var startUp;
    ASSERT_EQ(S_OK, features->GetStartUp(c.type, ZOVPrtCatalog, startUp));
    ZOVIVogType_var type(startUp.get());
    ZOVIEnumere_var enumeration(startUp.get());
    ASSERT_TRUE(type != NULL_var);
    ASSERT_TRUE(enumeration != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.type), enumeration->GetTypeName());
    EXPECT_EQ(ZOVVogKindEnum, type->GetTypeKind());
    ASSERT_EQ(6, enumeration->GetValueCount());
    EXPECT_EQ(ZOVUnicodeString(c.first), enumeration->GetValueName(1));
    // The simple limit's sixth type is the body entering its feature.
    const bool simple = ZOVUnicodeString(c.type) == ZOVUnicodeString(strSweepLimitType);
    EXPECT_EQ(simple ? 0 : 6, enumeration->LocateValue("UpThruNext"));
    EXPECT_EQ(simple ? 6 : 0, enumeration->LocateValue("Until"));
  }
}

// The private factory opens nothing itself: its creations find their start-ups in a part whose
// catalog nobody opened, and no propagation factory is registered on the way.
TEST(PrivateFactory, CreationsFindTheirStartUpsWithoutAnOpenedCatalog) {
  struct Case {
    const char* type;
    std::function<ZOVISpecObject_var(ZOVIPrtPrivateFactory_var&)> create;
  };
  const Case cases[] = {
      {strDraft, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateDraftDefault(); }},
      {strDraft, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateDraft(); }},
      {strDefeaturing, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateDefeaturing(0); }},
      {strDefeaturing, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateVolumeDefeaturing(0); }},
      {"DefeaturingFilletFilter",
       [](ZOVIPrtPrivateFactory_var& f) { return f->CreateDefeaturingFilter("DefeaturingFilletFilter"); }},
      {strCornerVertex, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateCornerVertex(); }},
      {strCornerSetback, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateCornerSetback(); }},
      {strThreadAna, [](ZOVIPrtPrivateFactory_var& f) { return f->CreateThreadAna(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVMfPrtContainer* cont = ZOVMfPrtContainer::CreatePartContainer("Unopened");
    ZOVGeoFactory* geometry = ZOVGeoFactory::Create();
    cont->SetGeometricContainer(geometry);
    ZOVIContainer* container = static_cast<ZOVIContainer*>(cont);
    ASSERT_FALSE(ZOVICatalogManager_var(container)->IsCatalogOpen(ZOVPrtCatalog));
    ZOVIPrtPrivateFactory_var factory(container);
    ZOVISpecObject_var made = c.create(factory);
    ASSERT_TRUE(made != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.type), made->GetType());
    EXPECT_EQ(0, ZOVIMfPropagFactManager_var(container)->GetFactoryCount());
    made = NULL_var;
    factory = NULL_var;
    cont->Close();
    cont->Release();
    geometry->Release();
  }
}

// The automatic fillet of a surface (context 1) opens the public factory's catalog first, which
// registers the propagation factory; other contexts open nothing.
TEST(PrivateFactory, OnlyASurfaceAutomaticFilletOpensThePublicCatalog) {
  for (int context : {0, 1, 4}) {
    SCOPED_TRACE(context);
    ZOVMfPrtContainer* cont = ZOVMfPrtContainer::CreatePartContainer("Unopened");
    ZOVGeoFactory* geometry = ZOVGeoFactory::Create();
    cont->SetGeometricContainer(geometry);
    ZOVIContainer* container = static_cast<ZOVIContainer*>(cont);
    ZOVIPrtPrivateFactory_var(container)->CreateAutoFillet(nullptr, 1.0, 2.0, nullptr, NULL_var, NULL_var, context);
    EXPECT_EQ(context == 1 ? 1 : 0, ZOVIMfPropagFactManager_var(container)->GetFactoryCount());
    cont->Close();
    cont->Release();
    geometry->Release();
  }
}

// Operations of feature types not made yet: the catalog is opened and nothing is made.
TEST(FactoryFrame, OperationsOfTypesNotMadeYetGiveNullAndChangeNothing) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  ZOVIContainer_var container(factoryfix::ContainerOf(part));
  const int members = container->GetMemberCount();
  EXPECT_TRUE(factory->CreateBlankFeature() == NULL_var);
  EXPECT_TRUE(factory->CreateBlankFeature2() == NULL_var);
  EXPECT_EQ(members, container->GetMemberCount());
  EXPECT_TRUE(ZOVICatalogManager_var(container.get())->IsCatalogOpen(ZOVPrtCatalog));
}

// Operations whose creation classes other parts of the factory provide reach them.
TEST(FactoryFrame, SubFeatureOperationsReachTheirCreationClasses) {
  PadPart part;
  ZOVIPrtFactory_var factory = Factory(part);
  ZOVISpecObject_var domain = factory->CreateExtrusionDomain(strMultiPocket);
  ASSERT_TRUE(domain != NULL_var);
  ZOVISpecObject_var end = factoryfix::Under(domain, ZOVKeySetPym::GetKeyExtrusionDomainEndLimit());
  ZOVIVogParm_var length = factoryfix::ParmUnder(end, ZOVKeySetPym::GetKeyLimitLength());
  ASSERT_TRUE(length != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strDepth), length->GetName());
  ZOVIRevolLimit_var revolLimit = factory->CreateRevolLimit(360, "");
  ASSERT_TRUE(revolLimit != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(strRevolLimitType),
            factoryfix::ParmUnder(revolLimit, ZOVKeySetPym::GetKeySimpleLimitType())->GetName());
  ZOVISpecObject_var profile = factory->CreateProfile();
  ZOVISpecObject_var curve = factory->CreateCenterCrv(profile);
  ASSERT_TRUE(curve != NULL_var);
  EXPECT_TRUE(factoryfix::Under(curve, ZOVKeySetPym::GetKeyCenterCurveItem()) == profile);
}

}  // namespace
