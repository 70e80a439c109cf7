// Features as instances of knowledge types: the types of feature kinds in the dictionary, and the
// declaration the part's factory makes of the features it creates.
#include <gtest/gtest.h>

#include <string>

#include "ZOVIInstance.h"
#include "ZOVIVogFunction.h"
#include "ZOVPadFixture.h"

namespace {

std::string NameOf(const ZOVIType_var& iType) { return iType ? iType->GetName().ConvertToChar() : std::string(); }

}  // namespace

TEST(KnowledgeInstances, TheTypesOfAFeatureRunFromItsKindToTheMechanicalFeature) {
  // The kinds are placed in the tree by the part's catalog.
  padfix::PadPart part;
  ZOVIVogTypeDictionary* dictionary = ZOVGlobalFunctions::GetTypeDictionary();
  ASSERT_NE(nullptr, dictionary);
  ZOVIType_var pad = dictionary->FindType("Pad"), feature = dictionary->FindType("MechanicalFeature");
  ASSERT_TRUE(pad != NULL_var);
  ASSERT_TRUE(feature != NULL_var);
  EXPECT_TRUE(pad.get() == dictionary->FindType("Pad").get());  // one type per kind
  EXPECT_EQ(1, pad->IsSubTypeOf(feature.get()));
  EXPECT_EQ(0, feature->IsSubTypeOf(pad.get()));
  EXPECT_TRUE(dictionary->FindType("NoSuchKind") == NULL_var);
  EXPECT_TRUE(dictionary->FindType(ZOVUnicodeString()) == NULL_var);

  ZOVISpecObject_var made = part.Pad(part.RectangleSketch(0, 0, 10, 10), 5);
  ZOVIInstance_var instance(made.get());
  ASSERT_TRUE(instance != NULL_var);
  ZOVListValZOVIType_var types;
  ASSERT_EQ(S_OK, instance->GetTypes(types));
  ASSERT_GE(types.Size(), 2);
  EXPECT_EQ("Pad", NameOf(types[1]));
  EXPECT_TRUE(types[types.Size()]->GetSuperType() == NULL_var);
  bool reachesFeature = false;
  for (int i = 1; i <= types.Size(); ++i) reachesFeature = reachesFeature || types[i].get() == feature.get();
  EXPECT_TRUE(reachesFeature);

  // Only a type of its own can be declared.
  EXPECT_TRUE(instance->GetDeclaredType() == NULL_var);
  EXPECT_EQ(E_INVALIDARG, dictionary->DeclareInstance(dictionary->FindType("Pocket").get(), made.get()));
  EXPECT_EQ(E_INVALIDARG, dictionary->DeclareInstance(nullptr, made.get()));
  EXPECT_TRUE(instance->GetDeclaredType() == NULL_var);
  EXPECT_EQ(S_OK, dictionary->DeclareInstance(feature.get(), made.get()));
  EXPECT_TRUE(instance->GetDeclaredType() == feature);
}

TEST(KnowledgeInstances, TheFactoryDeclaresAShellAnInstanceOfItsOwnKind) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVISpecObject_var shell = part.PartFactory()->CreateShell(nullptr, 1.0, 0.0);
  ASSERT_TRUE(shell != NULL_var);
  ZOVIInstance_var instance(shell.get());
  ASSERT_TRUE(instance != NULL_var);
  EXPECT_EQ("Shell", NameOf(instance->GetDeclaredType()));
  // A pad is made without declaration.
  EXPECT_TRUE(ZOVIInstance_var(pad.get())->GetDeclaredType() == NULL_var);
  // Without the dictionary nothing is declared.
  ZOVGlobalFunctions::SetTypeDictionaryAvailable(0);
  ZOVISpecObject_var second = part.PartFactory()->CreateShell(nullptr, 1.0, 0.0);
  ZOVGlobalFunctions::SetTypeDictionaryAvailable(1);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_TRUE(ZOVIInstance_var(second.get())->GetDeclaredType() == NULL_var);
}
