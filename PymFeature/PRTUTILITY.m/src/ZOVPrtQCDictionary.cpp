/*
 * Registers a package of part query functions with the global type dictionary, so that they can be
 * called by name with typed arguments. A static table describes each function by its name, return
 * type, evaluator and arguments. Add walks that table once per call, turning each row into a
 * signature and filing it in the package. A new function therefore needs only a new row, as long
 * as its evaluator matches the declared types.
 */
#include "ZOVPrtQCDictionary.h"

#include <vector>

#include "ZOVParmDictionary.h"
#include "ZOVPrtQCFunctions.h"

ZOVImplementClass(ZOVPrtQCDictionary, Implementation, ZOVBaseUnknown, "ZOVNull");
ZOVImplementTIE(ZOVIAddTypeLibrary, ZOVPrtQCDictionary);
ZOVImplementCreationByName(ZOVPrtQCDictionary);

namespace {
// Used both to create the package and to file signatures in it, so the two uses cannot drift
// apart.
const char kPackage[] = "PrtQCPackage";

struct Argument {
  const char* name;
  // Holds a function that yields the type, not the type itself, so the type is asked for only when
  // Add registers the row.
  ZOVIVogType* (*type)();
};
struct Function {
  const char* name;
  ZOVIVogType* (*returns)();
  ZOVVogEvaluator entry;
  std::vector<Argument> arguments;
};

// The table is built on the first call and reused afterwards; the returned reference stays valid
// because the vector is static.
const std::vector<Function>& Functions() {
  using D = ZOVParmDictionary;
  // Shared by the rows below, each of which copies it; IsEqualObject, for instance, takes it twice
  // for its two features.
  const Argument part{"Part", &D::FeatureType};
  static const std::vector<Function> functions = {
      {"GetProfileCountQCC", &D::IntegerType, &ZOVPrtQCGetProfileCountQCC, {part}},
      {"GetNumberOfOtherThicknessFaces", &D::IntegerType, &ZOVPrtQCGetNumberOfOtherThicknessFaces, {part}},
      {"GetNumerOfObjectsToFillet", &D::IntegerType, &ZOVPrtQCGetNumerOfObjectsToFillet, {part}},
      {"GetNumerOfChildrenFromSolid", &D::IntegerType, &ZOVPrtQCGetNumerOfChildrenFromSolid, {part}},
      {"GetSurfaceOrientation", &D::IntegerType, &ZOVPrtQCGetSurfaceOrientation, {part}},
      {"GetThreadType", &D::StringType, &ZOVPrtQCGetThreadType, {part}},
      {"GetThreadDescription", &D::StringType, &ZOVPrtQCGetThreadDescription, {part}},
      {"GetAllChildren", &D::ListType, &ZOVPrtQCGetAllChildren, {part}},
      {"GetParentQCC", &D::IntegerType, &ZOVPrtQCGetParentQCC, {part, {"Part", &D::BooleanType}}},
      {"GetDraftControlByRef", &D::BooleanType, &ZOVPrtQCGetDraftControlByRef, {part}},
      {"GetPullingDirElemType", &D::BooleanType, &ZOVPrtQCGetPullingDirElemType, {part, {"Part", &D::StringType}}},
      {"GetFaultySketchElements", &D::BooleanType, &ZOVPrtQCGetFaultySketchElements, {part}},
      {"GetElementEligibleForConsideration", &D::BooleanType, &ZOVPrtQCGetElementEligibleForConsideration, {part}},
      {"GetObsoleteGeomElementStatus", &D::BooleanType, &ZOVPrtQCGetObsoleteGeomElementStatus, {part}},
      {"GetChamferMode", &D::IntegerType, &ZOVPrtQCGetChamferMode, {part}},
      {"GetChamferAngle", &D::RealType, &ZOVPrtQCGetChamferAngle, {part}},
      {"IsFeatureDeactivated", &D::BooleanType, &ZOVPrtQCIsFeatureDeactivated, {part}},
      {"GetThickSurfaceOffset", &D::FeatureType, &ZOVPrtQCGetThickSurfaceOffset, {part}},
      {"GetChildrenFromParentChildren", &D::ListType, &ZOVPrtQCGetChildrenFromParentChildren, {part}},
      {"IsEqualObject", &D::BooleanType, &ZOVPrtQCIsEqualObject, {part, part}},
      {"GetLineOrientation", &D::IntegerType, &ZOVPrtQCGetLineOrientation, {part}},
      {"GetPointDistanceFromSurface", &D::RealType, &ZOVPrtQCGetPointDistanceFromSurface, {part, part}},
      {"IsMTVNormalToSurface", &D::BooleanType, &ZOVPrtQCIsMTVNormalToSurface,
       {part, part, {"Tolerance", &D::RealType}}},
  };
  return functions;
}
}  // namespace

ZOVPrtQCDictionary::ZOVPrtQCDictionary() = default;
ZOVPrtQCDictionary::~ZOVPrtQCDictionary() = default;

// The dictionary passed in is ignored in favour of the global one. Without a dictionary, a created
// package or a function factory, the method returns with no function registered.
void ZOVPrtQCDictionary::Add(ZOVIVogTypeDictionary*) {
  ZOVIVogTypeDictionary* dictionary = ZOVGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return;
  if (FAILED(dictionary->CreatePackage(kPackage, ZOVListValZOVUnicodeString()))) return;
  ZOVIVogFunctionFactory* factory = ZOVVogGlobalFunctions::GetFunctionFactory();
  if (!factory) return;
  for (const Function& f : Functions()) {
    // The type getters run here, once for each row, and the evaluator is bound to the signature
    // under the row's name.
    ZOVIVogFunction_var signature = factory->CreateFunction(f.name, f.returns(), f.entry, nullptr, 1);
    if (signature)
      for (const Argument& a : f.arguments) {
        ZOVIVogArgDesc_var argument = ZOVParmDictionary::CreateArg(a.name, a.type(), 1);
        // Arguments are added in table order, which gives the order of the parameters, and before
        // the signature goes into the package.
        signature->AddArgument(argument);
      }
    dictionary->AddSignatureToPackage(signature, kPackage);
  }
}
