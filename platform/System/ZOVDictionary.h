#ifndef ZOVDictionary_h
#define ZOVDictionary_h
// The interface dictionary: which implementation class answers which interface, and how.
#include <string>
#include <vector>
#include "ZOVBaseUnknown.h"

// Makes the interface object for an implementation object (an adapter, or the object itself).
typedef ZOVBaseUnknown* (*ZOVCreator)(ZOVBaseUnknown* iImplementation);
// Answers 1 to offer the interface on that object, 0 to withhold it.
typedef int (*ZOVPrecondition)(ZOVBaseUnknown* iObject);
typedef ZOVBaseUnknown* (*ZOVCreationFunction)();

struct ZOV_EXPORT ZOVDictionaryRow {
  ZOVMetaClass* implementation = nullptr;
  ZOVMetaClass* interfaceMeta = nullptr;
  ZOVCreator creator = nullptr;
  std::string creatorName;
  int flag = 1;
};

struct ZOV_EXPORT ZOVConditionalRow {
  std::string implementationOrType;
  std::string interfaceName;
  ZOVPrecondition precondition = nullptr;
  std::string preconditionName;
};

class ZOV_EXPORT ZOVFillDictionary {
 public:
  // Plain row.
  ZOVFillDictionary(ZOVMetaClass* iImplementation, ZOVMetaClass* iInterface, ZOVCreator iCreator,
                    ZOVPrecondition iPrecondition = nullptr, int iFlag = 1, const char* iCreatorName = nullptr);
  // Conditional row: restricts the plain row of that class or type and interface.
  ZOVFillDictionary(const char* iImplementationOrType, const char* iInterfaceName, ZOVCreator iNoCreator,
                    ZOVPrecondition iPrecondition, const char* iPreconditionName = nullptr);
  // Foreign interface meta-class entered by its identifiers.
  ZOVFillDictionary(const IID& iInterfaceId, const IID& iMetaClassId);

  static void RegisterFunctionCreation(const char* iClassName, ZOVCreationFunction iFunction);
};

// Enters a meta-class built by the caller under an interface identifier.
ZOV_EXPORT void AddDictionary(const IID& iInterfaceId, ZOVMetaClass* iMeta, const char* iAccessorName);

// Derivation answer: the implementation object is itself the interface.
ZOV_EXPORT ZOVBaseUnknown* ToCreateBOA(ZOVMetaClass* iImplementation, const IID& iInterface,
                                        ZOVBaseUnknown* iObject);

class ZOV_EXPORT ZOVDictionary {
 public:
  static const std::vector<ZOVDictionaryRow>& Rows();
  static const std::vector<ZOVConditionalRow>& ConditionalRows();
  static std::vector<std::string> CreationNames();
  static std::vector<ZOVMetaClass*> ForeignMetaClasses();

  // Row answering the interface for an object of that class chain and late-type chain, most
  // specific first; null when none.
  static const ZOVDictionaryRow* FindRow(const ZOVBaseUnknown* iObject, const IID& iInterface, bool* oWithheld);
  // Interface meta-class by identifier or by name.
  static ZOVMetaClass* FindInterface(const IID& iInterface);
  static ZOVMetaClass* FindInterface(const char* iName);
  // Object created by a registered creation function, or null (new reference).
  static ZOVBaseUnknown* CreateByName(const char* iClassName);
};

#endif
