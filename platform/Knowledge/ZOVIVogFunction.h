#ifndef ZOVIVogFunction_h
#define ZOVIVogFunction_h
// Functions of the knowledge engine, declared in packages of the type dictionary.
//
//   ZOVIVogArgDesc         an argument of a function: name, type, mode (ZOVParmDictionary::CreateArg);
//   ZOVIVogFunction        a function's signature: name, return type, arguments in order and its
//                          evaluation entry (made by the function factory);
//   ZOVIVogFunctionFactory makes signatures (ZOVVogGlobalFunctions::GetFunctionFactory);
//   ZOVIVogTypeDictionary  packages of functions (ZOVGlobalFunctions::GetTypeDictionary): creation,
//                          adding signatures, listing them in order, evaluation by name;
//   ZOVIAddTypeLibrary     what a library answers to declare its packages (created by class name).
//
// Evaluation: the engine makes a result parameter of the function's return type, without value,
// and calls the entry with the argument values (knowledge parameters, in call order) and that
// result. The entry valuates the result; one that leaves it unvaluated gives a result without
// value. An error the entry throws stops there: the evaluation answers E_FAIL.
#include "ZOVIType.h"
#include "ZOVIVogParm.h"

typedef ZOVListVal<ZOVBaseUnknown_var> ZOVListValZOVBaseUnknown_var;

// Evaluation entry: argument values (each a ZOVIVogParm) and the result parameter to valuate.
typedef void (*ZOVVogEvaluator)(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult);

#define ZOVIVogArgDesc_OPS(X)                     \
  X(ZOVUnicodeString, GetName, (), ())            \
  X(ZOVIVogType_var, GetType, (), ())             \
  X(int, GetMode, (), ())
#define ZOVIVogArgDesc_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogArgDesc_OPS(X)
ZOVDeclareInterface(ZOVIVogArgDesc, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogArgDesc_OPS, "")

#define ZOVIVogFunction_OPS(X)                                                     \
  X(ZOVUnicodeString, GetName, (), ())                                             \
  X(ZOVIVogType_var, GetReturnType, (), ())                                        \
  /* Appends an argument; E_INVALIDARG for null. */                                \
  X(HRESULT, AddArgument, (ZOVIVogArgDesc * iArgument), (iArgument))              \
  X(int, GetArgumentCount, (), ())                                                 \
  /* Argument at a 1-based position; NULL_var outside 1..GetArgumentCount. */      \
  X(ZOVIVogArgDesc_var, GetArgument, (int iPosition), (iPosition))                \
  X(ZOVVogEvaluator, GetEvaluator, (), ())
#define ZOVIVogFunction_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogFunction_OPS(X)
ZOVDeclareInterface(ZOVIVogFunction, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogFunction_OPS, "")

#define ZOVIVogFunctionFactory_OPS(X)                                                               \
  /* A signature without arguments. iData is kept for the caller; iKind 1 is a plain function.    \
     NULL_var for an empty name, a null return type or a null entry. */                           \
  X(ZOVIVogFunction_var, CreateFunction,                                                           \
    (const ZOVUnicodeString& iName, ZOVIVogType* iReturnType, ZOVVogEvaluator iEvaluator, void* iData, int iKind), \
    (iName, iReturnType, iEvaluator, iData, iKind))
#define ZOVIVogFunctionFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogFunctionFactory_OPS(X)
ZOVDeclareInterface(ZOVIVogFunctionFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogFunctionFactory_OPS, "")

#define ZOVIVogTypeDictionary_OPS(X)                                                               \
  /* Declares a package using others (each must exist). S_OK for a new package, S_FALSE when it   \
     exists already; E_INVALIDARG for an empty name or an unknown used package. */                \
  X(HRESULT, CreatePackage, (const ZOVUnicodeString& iName, const ZOVListValZOVUnicodeString& iUses), \
    (iName, iUses))                                                                               \
  X(int, HasPackage, (const ZOVUnicodeString& iName), (iName))                                    \
  /* Adds a signature at the end of the package; one of the same name is replaced in its place.   \
     E_INVALIDARG for a null signature, E_FAIL for an unknown package. */                        \
  X(HRESULT, AddSignatureToPackage, (ZOVIVogFunction * iSignature, const ZOVUnicodeString& iPackage), \
    (iSignature, iPackage))                                                                       \
  /* The package's functions in the order they were added (appended); E_FAIL for an unknown one. */ \
  X(HRESULT, ListFunctions, (const ZOVUnicodeString& iPackage, ZOVListValZOVIVogFunction_var& ioList), \
    (iPackage, ioList))                                                                           \
  X(ZOVIVogFunction_var, FindFunction, (const ZOVUnicodeString& iPackage, const ZOVUnicodeString& iName), \
    (iPackage, iName))                                                                            \
  /* Evaluates a function of the package (see above). S_OK with the result; E_INVALIDARG for an    \
     unknown package or function; E_FAIL when the entry threw (oResult is then cleared). */       \
  X(HRESULT, Evaluate,                                                                             \
    (const ZOVUnicodeString& iPackage, const ZOVUnicodeString& iName, const ZOVListValZOVBaseUnknown_var& iArguments, \
     ZOVIVogParm_var& oResult),                                                                    \
    (iPackage, iName, iArguments, oResult))                                                        \
  /* Creates the object of that class name (ZOVDictionary::CreateByName) and, when it answers     \
     ZOVIAddTypeLibrary, runs its declaration. E_FAIL otherwise. */                               \
  X(HRESULT, LoadTypeLibrary, (const char* iClassName), (iClassName))                            \
  /* The knowledge type of a feature kind (a late type name), made on first use; null for a name  \
     no class or start-up bears. */                                                               \
  X(ZOVIType_var, FindType, (const ZOVUnicodeString& iName), (iName))                             \
  /* Declares the object an instance of the type: the object must answer ZOVIInstance and have    \
     the type among its types (E_INVALIDARG otherwise, nothing declared). */                      \
  X(HRESULT, DeclareInstance, (ZOVIType * iType, ZOVBaseUnknown * iInstance), (iType, iInstance))
#define ZOVIVogTypeDictionary_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogTypeDictionary_OPS(X)
ZOVDeclareInterface(ZOVIVogTypeDictionary, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogTypeDictionary_OPS, "")

// The argument is the type dictionary the declaration may use.
#define ZOVIAddTypeLibrary_OPS(X) X(void, Add, (ZOVIVogTypeDictionary * iDictionary), (iDictionary))
#define ZOVIAddTypeLibrary_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIAddTypeLibrary_OPS(X)
ZOVDeclareInterface(ZOVIAddTypeLibrary, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIAddTypeLibrary_OPS, "")

class ZOV_EXPORT ZOVGlobalFunctions {
 public:
  // The process's type dictionary (borrowed); null while withheld for a test.
  static ZOVIVogTypeDictionary* GetTypeDictionary();
  // Test hook: 0 withholds the dictionary, 1 gives it again.
  static void SetTypeDictionaryAvailable(int iAvailable);
};

class ZOV_EXPORT ZOVVogGlobalFunctions {
 public:
  // The function factory (borrowed); null while withheld for a test.
  static ZOVIVogFunctionFactory* GetFunctionFactory();
  static void SetFunctionFactoryAvailable(int iAvailable);
  // The factory of standalone parameters and lists (ZOVParmDictionary::GetVolatileFactory).
  static ZOVIVogParmFactory* GetVolatileFactory();
};

#endif
