// Update by stamps: what an edit makes out of date, what a second update rebuilds, and the road
// from the native update to an extension's Build.
#include <gtest/gtest.h>

#include <functional>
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
    "  attr Result object out\n"
    "  attr Products list:component out\n";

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

// Answers kept between questions follow every change upstream of them.
TEST_F(UpdateFixture, KeptAnswersFollowEditsDeepUpstreamAndRelinks) {
  // A chain of 30 after c, and a diamond: e reads the chain's end and c.
  std::vector<ZOVSpecObject*> chain{c};
  for (int i = 0; i < 30; ++i) {
    ZOVSpecObject* n = Node(("L" + std::to_string(i)).c_str());
    n->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(chain.back()));
    chain.push_back(n);
  }
  ZOVSpecObject* e = Node("E");
  e->SetSpecObject(K("Inputs"), static_cast<ZOVISpecObject*>(chain.back()), 0);
  e->SetSpecObject(K("Inputs"), static_cast<ZOVISpecObject*>(c), 0);
  auto all = [&](bool iUpToDate) {
    for (ZOVSpecObject* n : chain)
      if ((n->IsUpToDate(NULL_var) != 0) != iUpToDate) return false;
    return (e->IsUpToDate(NULL_var) != 0) == iUpToDate;
  };
  EXPECT_TRUE(all(false));
  Update(e);
  EXPECT_TRUE(all(true));
  EXPECT_EQ(1, Builds()["E"]);

  // A write of a parameter at the far end, then of the first node.
  struct Case {
    const char* what;
    std::function<void()> edit;
  };
  const Case cases[] = {{"a parameter read by b", [&] { p->SetDouble(K("Value"), 5.0); }},
                        {"the first node", [&] { a->SetDouble(K("Size"), 1.0); }},
                        {"a forced rebuild of c", [&] { c->SetUpToDate(0); }}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    ASSERT_TRUE(all(true));
    Builds().clear();
    t.edit();
    EXPECT_TRUE(all(false));
    Update(e);
    EXPECT_TRUE(all(true));
    for (ZOVSpecObject* n : chain) EXPECT_EQ(1, Builds()[n->GetNameAsChar()]) << n->GetNameAsChar();
    EXPECT_EQ(1, Builds()["E"]);
  }

  // The chain's middle now reads a node never built: what follows it is out of date, not before.
  ZOVSpecObject* fresh = Node("Fresh");
  chain[15]->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(fresh));
  EXPECT_TRUE(chain[14]->IsUpToDate(NULL_var));
  EXPECT_FALSE(chain[15]->IsUpToDate(NULL_var));
  EXPECT_FALSE(e->IsUpToDate(NULL_var));
  Builds().clear();
  Update(e);
  EXPECT_TRUE(e->IsUpToDate(NULL_var));
  EXPECT_EQ(1, Builds()["Fresh"]);
  EXPECT_EQ(0, Builds()["L13"]);
  EXPECT_EQ(1, Builds()["L14"]);  // chain[15]
}

TEST_F(UpdateFixture, KeptAnswersOfProductsFollowTheirProducer) {
  ZOVSpecObject* product = Node("Product");
  a->SetSpecObject(K("Products"), static_cast<ZOVISpecObject*>(product), 0);
  ASSERT_EQ(a, product->GetProducer());
  Update(product);
  Update(c);
  EXPECT_TRUE(product->IsUpToDate(NULL_var));
  a->SetDouble(K("Size"), 4.0);
  EXPECT_FALSE(product->IsUpToDate(NULL_var));  // its producer is out of date
  Update(product);
  EXPECT_TRUE(product->IsUpToDate(NULL_var));
  // Taken out of the producer's list: the producer's edits are no longer its own.
  a->RemoveValue(K("Products"), static_cast<ZOVISpecObject*>(product));
  EXPECT_EQ(nullptr, product->GetProducer());
  Update(product);
  EXPECT_TRUE(product->IsUpToDate(NULL_var));
  a->SetDouble(K("Size"), 5.0);
  EXPECT_TRUE(product->IsUpToDate(NULL_var));
  EXPECT_FALSE(b->IsUpToDate(NULL_var));
}

TEST_F(UpdateFixture, AFreshProductOfAProducerWithNothingToBuildFromUpdatesAlone) {
  // A producer just made, with no input yet: updating its new product builds the product only.
  ZOVSpecObject* producer = Node("Producer");
  ZOVSpecObject* product = Node("Fresh");
  producer->SetSpecObject(K("Products"), static_cast<ZOVISpecObject*>(product), 0);
  ASSERT_EQ(producer, product->GetProducer());
  EXPECT_EQ(0, Update(product));
  EXPECT_EQ(1, Builds()["Fresh"]);
  EXPECT_EQ(0, Builds()["Producer"]);
  EXPECT_FALSE(product->IsUpToDate(NULL_var));  // its producer is still to build
  // Once given an input, the producer builds first, whoever is updated.
  producer->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(a));
  EXPECT_EQ(0, Update(product));
  EXPECT_EQ(1, Builds()["Producer"]);
  EXPECT_TRUE(product->IsUpToDate(NULL_var));
  // A producer placed in the model builds at its fresh product's first update, inputs or not.
  ZOVSpecObject* placed = Node("Placed");
  ZOVSpecObject* its = Node("Its");
  placed->SetSpecObject(K("Products"), static_cast<ZOVISpecObject*>(its), 0);
  ASSERT_EQ(S_OK, a->AddChild(static_cast<ZOVISpecObject*>(placed), 0));
  Update(its);
  EXPECT_EQ(1, Builds()["Placed"]);
  // A product updated before, of a producer with no input, builds its producer as ever.
  ZOVSpecObject* lone = Node("Lone");
  ZOVSpecObject* older = Node("Older");
  lone->SetSpecObject(K("Products"), static_cast<ZOVISpecObject*>(older), 0);
  Update(older);
  EXPECT_EQ(0, Builds()["Lone"]);
  Update(older);
  EXPECT_EQ(1, Builds()["Lone"]);
  EXPECT_TRUE(older->IsUpToDate(NULL_var));
}

TEST_F(UpdateFixture, KeptAnswersInADependencyCycleAgreeWhereverTheyAreAsked) {
  Update(c);
  a->SetSpecObject(K("Input"), static_cast<ZOVISpecObject*>(c));  // a <- b <- c <- a
  Update(c);
  // Each member was built before another one it reads: none is up to date, whichever is asked first.
  for (ZOVSpecObject* n : {b, c, a, b}) EXPECT_FALSE(n->IsUpToDate(NULL_var)) << n->GetNameAsChar();
  // The cycle broken, one update settles all three.
  a->SetSpecObject(K("Input"), nullptr);
  Update(c);
  for (ZOVSpecObject* n : {a, b, c}) EXPECT_TRUE(n->IsUpToDate(NULL_var)) << n->GetNameAsChar();
}

}  // namespace
