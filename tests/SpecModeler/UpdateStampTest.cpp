// Update by stamps: what an edit makes out of date, what a second update rebuilds, and the road
// from the native update to an extension's Build.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ZOVSpecContainer.h"
#include "ZOVSpecObjectExt.h"

namespace {

std::map<std::string, int>& Builds() {
  static std::map<std::string, int> b;
  return b;
}

// Extension of the test type "UpdNode": counts its builds by object name.
class UpdNodeExt : public ZOVSpecObjectExt {
  ZOVDeclareClass;

 public:
  int Build() override {
    ++Builds()[GetName().str()];
    return 0;
  }
};

ZOVImplementClass(UpdNodeExt, DataExtension, ZOVSpecObjectExt, "UpdNode");
ZOVImplementTIE(ZOVISpecObject, UpdNodeExt);

const char* const kCatalog =
    "startup UpdParm\n"
    "  attr Value real\n"
    "startup UpdNode\n"
    "  attr Size real\n"
    "  attr Input object in\n"
    "  attr Parm object in\n"
    "  attr Inputs list:object in\n"
    "  attr Result object out\n";

class UpdateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Builds().clear();
    ZOVSpecContainer::RegisterCatalogText("Upd.feat", kCatalog);
    _cont = ZOVSpecContainer::Create("Upd");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("Upd.feat", ""));
    // a <- b <- c, b also reads parameter p.
    a = Node("A");
    b = Node("B");
    c = Node("C");
    p = ZOVSpecObject::NativeOf(Keep(_cont->InstanciateStartUp("UpdParm", "")));
    b->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(a));
    c->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(b));
    b->SetSpecObject(K("Parm"), static_cast<ZOVISpecObject*>(p));
  }
  void TearDown() override { _cont->Release(); }

  ZOVISpecObject_var Keep(const ZOVISpecObject_var& o) {
    _held.push_back(o);
    return o;
  }
  ZOVSpecObject* Node(const char* iName) {
    ZOVSpecObject* n = ZOVSpecObject::NativeOf(Keep(_cont->InstanciateStartUp("UpdNode", "")));
    n->SetName(iName);
    return n;
  }
  static ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
  static int Update(ZOVSpecObject* iObject) { return ZOVSpecObject::Dispatch(iObject)->Update(NULL_var); }

  ZOVSpecContainer* _cont = nullptr;
  std::vector<ZOVISpecObject_var> _held;
  ZOVSpecObject *a = nullptr, *b = nullptr, *c = nullptr, *p = nullptr;
};

TEST_F(UpdateFixture, UpdateBuildsInputsFirstThenNothingTheSecondTime) {
  EXPECT_FALSE(c->IsUpToDate(NULL_var));
  EXPECT_EQ(0, Update(c));
  EXPECT_EQ(1, Builds()["A"]);
  EXPECT_EQ(1, Builds()["B"]);
  EXPECT_EQ(1, Builds()["C"]);
  EXPECT_TRUE(c->IsUpToDate(NULL_var));
  Builds().clear();
  EXPECT_EQ(0, Update(c));
  EXPECT_TRUE(Builds().empty());
}

TEST_F(UpdateFixture, AnEditMakesTheFeatureAndItsDependantsOutOfDate) {
  Update(c);
  Builds().clear();
  b->SetDouble(K("Size"), 12.0);
  EXPECT_TRUE(a->IsUpToDate(NULL_var));
  EXPECT_FALSE(b->IsUpToDate(NULL_var));
  EXPECT_FALSE(c->IsUpToDate(NULL_var));
  Update(c);
  EXPECT_EQ(0, Builds()["A"]);
  EXPECT_EQ(1, Builds()["B"]);
  EXPECT_EQ(1, Builds()["C"]);
}

TEST_F(UpdateFixture, AnEditOfSomethingPointedToCountsAsAnEdit) {
  Update(c);
  Builds().clear();
  p->SetDouble(K("Value"), 3.0);  // b points at p
  EXPECT_FALSE(c->IsUpToDate(NULL_var));
  Update(c);
  EXPECT_EQ(0, Builds()["A"]);
  EXPECT_EQ(1, Builds()["B"]);
  EXPECT_EQ(1, Builds()["C"]);
}

TEST_F(UpdateFixture, ALongListOfInputsCountsEachInputOnce) {
  // More inputs than a short scan handles, some listed twice.
  ZOVSpecObject* d = Node("D");
  std::vector<ZOVSpecObject*> inputs;
  for (int i = 0; i < 40; ++i) inputs.push_back(Node(("N" + std::to_string(i)).c_str()));
  for (ZOVSpecObject* n : inputs) d->SetSpecObject(K("Inputs"), static_cast<ZOVISpecObject*>(n), 0);
  for (int i = 0; i < 40; i += 7) d->SetSpecObject(K("Inputs"), static_cast<ZOVISpecObject*>(inputs[i]), 0);
  EXPECT_EQ(0, Update(d));
  for (int i = 0; i < 40; ++i) EXPECT_EQ(1, Builds()["N" + std::to_string(i)]) << i;
  EXPECT_EQ(1, Builds()["D"]);
  EXPECT_TRUE(d->IsUpToDate(NULL_var));

  Builds().clear();
  inputs[39]->SetDouble(K("Size"), 2.0);
  EXPECT_FALSE(d->IsUpToDate(NULL_var));
  EXPECT_EQ(0, Update(d));
  EXPECT_EQ(1, Builds()["N39"]);
  EXPECT_EQ(1, Builds()["D"]);
  EXPECT_EQ(2u, Builds().size());
}

TEST_F(UpdateFixture, OutputWritesDoNotMakeTheWriterOutOfDate) {
  Update(c);
  Builds().clear();
  ZOVSpecObject* holder = ZOVSpecObject::NativeOf(Keep(_cont->InstanciateStartUp("UpdParm", "")));
  a->SetSpecObject(K("Result"), static_cast<ZOVISpecObject*>(holder));
  EXPECT_TRUE(a->IsUpToDate(NULL_var));
  // ... but the writer's dependants see a new result.
  EXPECT_FALSE(b->IsUpToDate(NULL_var));
}

TEST_F(UpdateFixture, SetUpToDateAndRelinking) {
  Update(c);
  Builds().clear();
  a->SetUpToDate(0);
  Update(c);
  EXPECT_EQ(1, Builds()["A"]);
  EXPECT_EQ(1, Builds()["B"]);
  Builds().clear();
  // c now reads a directly: c only.
  c->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(a));
  Update(c);
  EXPECT_EQ(0, Builds()["A"]);
  EXPECT_EQ(0, Builds()["B"]);
  EXPECT_EQ(1, Builds()["C"]);
}

TEST_F(UpdateFixture, TheNativeUpdateReachesTheExtensionsBuild) {
  // Called on the native object itself, not on what the dictionary hands out.
  EXPECT_EQ(0, c->Update(NULL_var));
  EXPECT_EQ(1, Builds()["C"]);
  ZOVISpecObject_var handed = ZOVSpecObject::Dispatch(c);
  EXPECT_NE(static_cast<ZOVISpecObject*>(c), handed.get());  // the extension's adapter
  EXPECT_TRUE(handed == ZOVISpecObject_var(static_cast<ZOVISpecObject*>(c)));  // same object
  // Every other operation reaches the native object through the extension.
  EXPECT_EQ(ZOVUnicodeString("C"), handed->GetName());
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(handed.get()));
  EXPECT_EQ(S_OK, access->SetDouble(K("Size"), 2.0));
  EXPECT_DOUBLE_EQ(2.0, c->GetDouble(K("Size")));
}

TEST_F(UpdateFixture, DependencyCyclesEndWithoutRecursion) {
  a->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(c));  // a <- b <- c <- a
  EXPECT_EQ(0, Update(c));
  EXPECT_EQ(1, Builds()["C"]);
  a->SetSpecObject(K("Input"), nullptr);
}

}  // namespace
