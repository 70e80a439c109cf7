// Interface query, extensions, dictionary rows and class registration.
#include <gtest/gtest.h>

#include "ZOVClassMacros.h"

namespace {

#define ZOVITestShape_OPS(X) X(int, Area, (), ())
#define ZOVITestShape_ALLOPS(X) ZOVITestShape_OPS(X)
ZOVDeclareInterface(ZOVITestShape, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITestShape_OPS, "")

#define ZOVITestNamed_OPS(X) X(const char*, Name, (), ())
#define ZOVITestNamed_ALLOPS(X) ZOVITestNamed_OPS(X)
ZOVDeclareInterface(ZOVITestNamed, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITestNamed_OPS, "")

#define ZOVITestSquare_OPS(X) X(int, Side, (), ())
#define ZOVITestSquare_ALLOPS(X) ZOVITestShape_ALLOPS(X) ZOVITestSquare_OPS(X)
ZOVDeclareInterface(ZOVITestSquare, ZOVITestShape, ZOVITestShape_ALLOPS, ZOVITestSquare_OPS, "")

#define ZOVITestHidden_OPS(X) X(int, Secret, (), ())
#define ZOVITestHidden_ALLOPS(X) ZOVITestHidden_OPS(X)
ZOVDeclareInterface(ZOVITestHidden, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITestHidden_OPS, "")

// A base object with a start-up type, as spec objects have.
class TestFeature : public ZOVBaseUnknown {
 public:
  explicit TestFeature(const char* iType) : _type(iType) {}
  const char* GetLateType() const override { return _type.c_str(); }
  int hidden = 0;

 private:
  std::string _type;
};

struct TypeTree {
  TypeTree() {
    ZOVDeclareLateType("TestRoot", nullptr);
    ZOVDeclareLateType("TestPrism", "TestRoot");
    ZOVDeclareLateType("TestPad", "TestPrism");
    ZOVDeclareLateType("TestPocket", "TestPrism");
    ZOVDeclareLateType("TestHole", "TestRoot");
  }
} typeTree;

// Data extension answering two interfaces through adapters.
class TestPadExt : public ZOVBaseUnknown {
  ZOVDeclareClass;
  int Area() { return 42; }
  const char* Name() { return "pad"; }
  static int built;
  TestPadExt() { ++built; }
};
int TestPadExt::built = 0;
ZOVImplementClass(TestPadExt, DataExtension, ZOVBaseUnknown, "TestPad");
ZOVImplementTIE(ZOVITestShape, TestPadExt);
ZOVImplementTIE(ZOVITestNamed, TestPadExt);

// Extension of several types answering by derivation.
class TestPrismSquare : public ZOVITestSquare {
  ZOVDeclareClass;
  int Area() override { return 9; }
  int Side() override { return 3; }
};
ZOVImplementClassExtending(TestPrismSquare, BOAImplementation, ZOVITestSquare, "TestPocket", "TestHole");
ZOVImplementBOA(ZOVITestSquare, TestPrismSquare);

// Interface withheld by a precondition.
class TestHiddenExt : public ZOVITestHidden {
  ZOVDeclareClass;
  int Secret() override { return 7; }
};
int ShowHidden(ZOVBaseUnknown* iObject) { return static_cast<TestFeature*>(iObject)->hidden; }
ZOVImplementClass(TestHiddenExt, BOAImplementation, ZOVITestHidden, "TestRoot");
ZOVImplementBOA(ZOVITestHidden, TestHiddenExt);
ZOVImplementConditional("TestHiddenExt", ZOVITestHidden, ShowHidden);

TEST(ObjectModel, OneMetaClassForAClassWithTwoRows) {
  int rowsNamingIt = 0;
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    if (std::string(r.implementation->IsA()) == "TestPadExt") {
      EXPECT_EQ(r.implementation, TestPadExt::MetaObject());
      EXPECT_EQ(r.flag, 1);
      ++rowsNamingIt;
    }
  EXPECT_EQ(rowsNamingIt, 2);
  EXPECT_EQ(TestPadExt::MetaObject()->GetTypeOfClass(), 2);
  EXPECT_STREQ(TestPadExt::MetaObject()->GetFWname(), "PymFeature");
  EXPECT_EQ(TestPadExt::MetaObject()->GetSizeOfClass(), sizeof(TestPadExt));
}

TEST(ObjectModel, ExtensionIsSharedByEveryInterfaceOfItsClass) {
  TestPadExt::built = 0;
  TestFeature* pad = new TestFeature("TestPad");
  {
    ZOVITestShape_var shape = pad;
    ZOVITestNamed_var named = pad;
    ASSERT_NE(shape.get(), nullptr);
    ASSERT_NE(named.get(), nullptr);
    EXPECT_EQ(shape->Area(), 42);
    EXPECT_STREQ(named->Name(), "pad");
    EXPECT_EQ(TestPadExt::built, 1);
    EXPECT_EQ(shape->GetImpl(), named->GetImpl());
    EXPECT_STREQ(shape->IsA(), "TestPadExt");
    // A query on the adapter reaches the extended object.
    ZOVITestNamed_var again = shape;
    EXPECT_EQ(again.get(), named.get());
    EXPECT_TRUE(shape == named);
    EXPECT_EQ(pad->IsEqual(shape), 1);
    EXPECT_GE(pad->GetRefCount(), 4u);
  }
  EXPECT_EQ(pad->GetRefCount(), 1u);
  pad->Release();
}

TEST(ObjectModel, LookupWalksTheTypeChainMostSpecificFirst) {
  TestFeature* pocket = new TestFeature("TestPocket");  // TestPocket -> TestPrism -> TestRoot
  TestFeature* pad = new TestFeature("TestPad");
  TestFeature* hole = new TestFeature("TestHole");
  {
    ZOVITestShape_var pocketShape = pocket;  // answered by TestPrismSquare, extending TestPocket
    ASSERT_NE(pocketShape.get(), nullptr);
    EXPECT_EQ(pocketShape->Area(), 9);
    ZOVITestSquare_var holeSquare = hole;  // second type added to the same meta-class
    ASSERT_NE(holeSquare.get(), nullptr);
    EXPECT_EQ(holeSquare->Side(), 3);
    EXPECT_TRUE(holeSquare->IsAKindOf("TestPrismSquare"));
    EXPECT_TRUE(holeSquare->IsAKindOf("ZOVITestSquare"));
    EXPECT_TRUE(holeSquare->IsAKindOf("ZOVBaseUnknown"));
    EXPECT_FALSE(holeSquare->IsAKindOf("TestPadExt"));
    ZOVITestSquare_var padSquare = pad;  // nothing for TestPad or its ancestors
    EXPECT_EQ(padSquare.get(), nullptr);
    ZOVITestNamed_var holeNamed = hole;
    EXPECT_EQ(holeNamed.get(), nullptr);
  }
  pocket->Release();
  pad->Release();
  hole->Release();
}

TEST(ObjectModel, PreconditionAnsweringZeroHidesTheInterface) {
  TestFeature* f = new TestFeature("TestPad");
  ZOVITestHidden_var hidden = f;
  EXPECT_EQ(hidden.get(), nullptr);
  f->hidden = 1;
  hidden = f;
  ASSERT_NE(hidden.get(), nullptr);
  EXPECT_EQ(hidden->Secret(), 7);
  hidden = nullptr;
  f->Release();
}

TEST(ObjectModel, QueryByNameAndUnknownInterfaces) {
  TestFeature* f = new TestFeature("TestPad");
  void* p = nullptr;
  EXPECT_EQ(f->QueryInterface("ZOVITestShape", &p), S_OK);
  ASSERT_NE(p, nullptr);
  static_cast<ZOVITestShape*>(p)->Release();
  EXPECT_EQ(f->QueryInterface("ZOVINoSuchInterface", &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(f->QueryInterface(IID::FromName("Nothing"), &p), E_NOINTERFACE);
  EXPECT_EQ(f->QueryInterface(ZOVITestShape::ClassId(), nullptr), E_INVALIDARG);
  TestFeature* untyped = new TestFeature("NoSuchType");
  ZOVITestShape_var none = untyped;
  EXPECT_EQ(none.get(), nullptr);
  untyped->Release();
  f->Release();
}

TEST(ObjectModel, EmptySmartPointerThrowsTheNullPointerError) {
  ZOVITestShape_var empty;
  bool caught = false;
  ZOVTry { empty->Area(); }
  ZOVCatch(ZOVErrNullPointer, err) {
    caught = true;
    EXPECT_TRUE(err->IsAKindOf("ZOVError"));
    err->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(caught);
  EXPECT_TRUE(empty == NULL_var);
}

TEST(ObjectModel, IdentifiersParseAndPrint) {
  IID id = IID::FromString("{5B0E4598-3DCB-11D3-A929-006094B99C4B}");
  EXPECT_EQ(id.ToString(), "{5B0E4598-3DCB-11D3-A929-006094B99C4B}");
  EXPECT_TRUE(IID::FromString("not an id").IsNull());
  EXPECT_NE(IID::FromName("A"), IID::FromName("B"));
}

}  // namespace

// An interface of no operation of its own, answered by an extension deriving from it.
#define ZOVITestMarker_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X)
ZOVDeclareInterface(ZOVITestMarker, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")
class TestMarkerExt : public virtual ZOVITestMarker {
  ZOVDeclareClass;
};
ZOVImplementClass(TestMarkerExt, BOAImplementation, ZOVBaseUnknown, "TestHole");
ZOVImplementBOA(ZOVITestMarker, TestMarkerExt);

TEST(ObjectModel, AnInterfaceWithoutOperationsIsAnsweredAndReleased) {
  TestFeature* f = new TestFeature("TestHole");
  {
    ZOVITestMarker_var marker = f;
    ASSERT_NE(marker.get(), nullptr);
    ZOVITestMarker_var again = marker;
    EXPECT_EQ(again.get(), marker.get());
  }
  f->Release();
}

// An interface published by name and identifier before its declaration is seen (as the library
// publishes foreign interfaces) answers through the declaration's cast once that is registered.
#define TstPublishedFirst_OPS(X) X(int, Answer, (), ())
#define TstPublishedFirst_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) TstPublishedFirst_OPS(X)
ZOVDeclareInterface(TstPublishedFirst, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, TstPublishedFirst_OPS,
                    "{6D1C2B8E-0F3A-4C55-9B7E-2A41D3C5E901}")

namespace {
class TstPublishedFirstImpl : public virtual TstPublishedFirst {
 public:
  int Answer() override { return 42; }
};
}  // namespace

TEST(ObjectModel, AnInterfacePublishedBeforeItsDeclarationTakesTheDeclarationsCast) {
  const IID id = IID::FromString("{6D1C2B8E-0F3A-4C55-9B7E-2A41D3C5E901}");
  ZOVMetaClass* published = new ZOVMetaClass(&id, "TstPublishedFirst", ZOVBaseUnknown::MetaObject(), nullptr,
                                             ZOVKindInterface);
  AddDictionary(id, published, "MetaObject");
  ASSERT_EQ(published, fct_LookupMetaObject("TstPublishedFirst"));
  EXPECT_EQ(nullptr, published->GetInterfaceCaster());
  EXPECT_EQ(published, TstPublishedFirst::MetaObject());
  ASSERT_NE(nullptr, published->GetInterfaceCaster());
  TstPublishedFirstImpl* impl = new TstPublishedFirstImpl;
  TstPublishedFirst_var answered(static_cast<ZOVBaseUnknown*>(static_cast<TstPublishedFirst*>(impl)));
  impl->Release();
  ASSERT_TRUE(answered != NULL_var);
  EXPECT_EQ(42, answered->Answer());
}
