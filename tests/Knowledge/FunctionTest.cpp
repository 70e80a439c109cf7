// Functions of the knowledge engine: packages of the type dictionary, signatures made by the
// function factory, evaluation by name, and the Feature and List values results carry.
#include <gtest/gtest.h>

#include <string>

#include "ZOVError.h"
#include "ZOVIVogFunction.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVParmDictionary.h"

namespace {

ZOVIVogParmFactory* Volatile() { return ZOVVogGlobalFunctions::GetVolatileFactory(); }

// Entries: the sum of two reals; one that throws; one that leaves its result alone; one that
// gives a list of its arguments.
void Sum(const ZOVListValZOVBaseUnknown_var& iArgs, ZOVIVogParm* oResult) {
  double total = 0;
  for (int i = 1; i <= iArgs.Size(); ++i) {
    double v = 0;
    ZOVIVogParm_var(iArgs[i].get())->GetValue(v);
    total += v;
  }
  oResult->Valuate(total);
}
void Throws(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm*) { ZOVThrow(new ZOVError("AnyError", "ZOVKnowledge")); }
void Leaves(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm*) {}
void Listed(const ZOVListValZOVBaseUnknown_var& iArgs, ZOVIVogParm* oResult) {
  ZOVIVogList_var list = Volatile()->CreateList("Listed");
  for (int i = 1; i <= iArgs.Size(); ++i) list->Add(iArgs[i].get());
  oResult->ValuateObject(list.get());
}

ZOVIVogFunction_var Make(const char* iName, ZOVIVogType* iReturns, ZOVVogEvaluator iEntry, int iArgs) {
  ZOVIVogFunction_var f = ZOVVogGlobalFunctions::GetFunctionFactory()->CreateFunction(iName, iReturns, iEntry, nullptr, 1);
  for (int i = 0; f && i < iArgs; ++i) f->AddArgument(ZOVParmDictionary::CreateArg("x", ZOVParmDictionary::RealType(), 1));
  return f;
}

}  // namespace

TEST(KnowledgeFunctions, PackagesHoldTheirSignaturesInOrder) {
  ZOVIVogTypeDictionary* d = ZOVGlobalFunctions::GetTypeDictionary();
  ASSERT_NE(nullptr, d);
  // Packages live as long as the process: each run of the test makes a package of its own.
  static int run = 0;
  const std::string packageName = "TestPackageA" + std::to_string(++run);
  const char* const package = packageName.c_str();
  ZOVListValZOVUnicodeString none, unknown;
  unknown.Append("NoSuchPackage");
  EXPECT_EQ(S_OK, d->CreatePackage(package, none));
  EXPECT_EQ(S_FALSE, d->CreatePackage(package, none));
  EXPECT_EQ(E_INVALIDARG, d->CreatePackage("", none));
  EXPECT_EQ(E_INVALIDARG, d->CreatePackage("TestPackageB", unknown));
  EXPECT_FALSE(d->HasPackage("TestPackageB"));

  EXPECT_EQ(S_OK, d->AddSignatureToPackage(Make("Sum", ZOVParmDictionary::RealType(), &Sum, 2), package));
  EXPECT_EQ(S_OK, d->AddSignatureToPackage(Make("Leaves", ZOVParmDictionary::RealType(), &Leaves, 0), package));
  EXPECT_EQ(E_INVALIDARG, d->AddSignatureToPackage(nullptr, package));
  EXPECT_EQ(E_FAIL, d->AddSignatureToPackage(Make("Sum", ZOVParmDictionary::RealType(), &Sum, 2), "NoSuchPackage"));
  // The same name again replaces the signature in its place.
  EXPECT_EQ(S_OK, d->AddSignatureToPackage(Make("Sum", ZOVParmDictionary::RealType(), &Sum, 3), package));
  ZOVListValZOVIVogFunction_var functions;
  ASSERT_EQ(S_OK, d->ListFunctions(package, functions));
  ASSERT_EQ(2, functions.Size());
  EXPECT_EQ(std::string("Sum"), functions[1]->GetName().ConvertToChar());
  EXPECT_EQ(3, functions[1]->GetArgumentCount());
  EXPECT_EQ(std::string("Leaves"), functions[2]->GetName().ConvertToChar());
  EXPECT_EQ(E_FAIL, d->ListFunctions("NoSuchPackage", functions));

  // Signatures and arguments refuse what is not there.
  ZOVIVogFunctionFactory* f = ZOVVogGlobalFunctions::GetFunctionFactory();
  EXPECT_FALSE(f->CreateFunction("", ZOVParmDictionary::RealType(), &Sum, nullptr, 1));
  EXPECT_FALSE(f->CreateFunction("F", nullptr, &Sum, nullptr, 1));
  EXPECT_FALSE(f->CreateFunction("F", ZOVParmDictionary::RealType(), nullptr, nullptr, 1));
  EXPECT_FALSE(ZOVParmDictionary::CreateArg("x", nullptr, 1));
  EXPECT_FALSE(ZOVParmDictionary::CreateArg("", ZOVParmDictionary::RealType(), 1));
  EXPECT_FALSE(functions[1]->GetArgument(0));
  EXPECT_FALSE(functions[1]->GetArgument(4));
}

TEST(KnowledgeFunctions, EvaluationByNameCatchesWhatTheEntryThrows) {
  ZOVIVogTypeDictionary* d = ZOVGlobalFunctions::GetTypeDictionary();
  ZOVListValZOVUnicodeString none;
  d->CreatePackage("TestPackageC", none);
  d->AddSignatureToPackage(Make("Sum", ZOVParmDictionary::RealType(), &Sum, 2), "TestPackageC");
  d->AddSignatureToPackage(Make("Throws", ZOVParmDictionary::IntegerType(), &Throws, 0), "TestPackageC");
  d->AddSignatureToPackage(Make("Leaves", ZOVParmDictionary::BooleanType(), &Leaves, 0), "TestPackageC");
  d->AddSignatureToPackage(Make("Listed", ZOVParmDictionary::ListType(), &Listed, 0), "TestPackageC");

  ZOVListValZOVBaseUnknown_var args;
  args.Append(ZOVBaseUnknown_var(Volatile()->CreateReal("a", 1.5).get()));
  args.Append(ZOVBaseUnknown_var(Volatile()->CreateReal("b", 2.25).get()));
  ZOVIVogParm_var result;
  ASSERT_EQ(S_OK, d->Evaluate("TestPackageC", "Sum", args, result));
  double v = 0;
  ASSERT_EQ(S_OK, result->GetValue(v));
  EXPECT_DOUBLE_EQ(3.75, v);
  EXPECT_EQ(ZOVVogKindReal, result->GetParmKind());

  EXPECT_EQ(E_FAIL, d->Evaluate("TestPackageC", "Throws", args, result));
  EXPECT_FALSE(result);
  ASSERT_EQ(S_OK, d->Evaluate("TestPackageC", "Leaves", args, result));
  EXPECT_FALSE(result->HasValue());
  EXPECT_EQ(E_INVALIDARG, d->Evaluate("TestPackageC", "Nothing", args, result));
  EXPECT_EQ(E_INVALIDARG, d->Evaluate("NoSuchPackage", "Sum", args, result));

  ASSERT_EQ(S_OK, d->Evaluate("TestPackageC", "Listed", args, result));
  ZOVIVogValue_var value = result->GetValueObject();
  ASSERT_TRUE(value != NULL_var);
  ZOVIVogList_var list(value->GetObject().get());
  ASSERT_TRUE(list != NULL_var);
  ASSERT_EQ(2, list->Size());
  EXPECT_TRUE(list->GetItem(2)->IsEqual(args[2].get()));
  EXPECT_FALSE(list->GetItem(3));

  // A library that is no type library is not loaded.
  EXPECT_EQ(E_FAIL, d->LoadTypeLibrary("NoSuchClass"));
  EXPECT_EQ(E_FAIL, d->LoadTypeLibrary(nullptr));
}

TEST(KnowledgeFunctions, FeatureAndListParametersHoldObjects) {
  ZOVIVogParm_var holder = Volatile()->CreateReal("held", 1.0);
  ZOVIVogParm_var feature = Volatile()->CreateObjectParm(ZOVParmDictionary::FeatureType(), "F", holder.get());
  ASSERT_TRUE(feature != NULL_var);
  EXPECT_EQ(ZOVVogKindFeature, feature->GetParmKind());
  ASSERT_TRUE(feature->GetValueObject() != NULL_var);
  EXPECT_TRUE(feature->GetValueObject()->GetObject()->IsEqual(holder.get()));
  EXPECT_EQ(S_OK, feature->ValuateObject(nullptr));
  EXPECT_FALSE(feature->HasValue());
  EXPECT_FALSE(feature->GetValueObject());

  // A List parameter takes lists only; other kinds take no object.
  ZOVIVogList_var list = Volatile()->CreateList("L");
  EXPECT_EQ(E_INVALIDARG, list->Add(nullptr));
  EXPECT_FALSE(Volatile()->CreateObjectParm(ZOVParmDictionary::ListType(), "L", holder.get()));
  ZOVIVogParm_var listParm = Volatile()->CreateObjectParm(ZOVParmDictionary::ListType(), "L", list.get());
  ASSERT_TRUE(listParm != NULL_var);
  EXPECT_TRUE(listParm->HasValue());
  EXPECT_EQ(E_INVALIDARG, holder->ValuateObject(list.get()));
  EXPECT_FALSE(holder->GetValueObject());
  EXPECT_FALSE(Volatile()->CreateObjectParm(ZOVParmDictionary::RealType(), "R", nullptr));
  EXPECT_EQ(S_OK, listParm->Unset());
  EXPECT_FALSE(listParm->GetValueObject());
}
