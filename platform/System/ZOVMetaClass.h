#ifndef ZOVMetaClass_h
#define ZOVMetaClass_h
// Meta-classes: the runtime description of classes, interfaces and late (start-up) types.
#include <string>
#include <vector>
#include "ZOVTypes.h"

class ZOVBaseUnknown;
typedef ZOVBaseUnknown* (*ZOVConstructorFunction)();
typedef void* (*ZOVInterfaceCaster)(ZOVBaseUnknown*);

// Kinds of meta-class.
enum ZOVMetaClassKind {
  ZOVKindLateType = 0,        // a start-up type of the feature modeler
  ZOVKindImplementation = 1,  // stand-alone implementation
  ZOVKindDataExtension = 2,   // extension holding instance data
  ZOVKindCodeExtension = 3,   // extension without state
  ZOVKindBOAImplementation = 4,
  ZOVKindInterface = 8
};

class ZOV_EXPORT ZOVMetaClass {
 public:
  ZOVMetaClass(const IID* iClassId, const char* iName, ZOVMetaClass* iBase, ZOVMetaClass* iSecondBase, int iKind);
  ZOVMetaClass(const char* iName, int iKind, ZOVMetaClass* iBase, const char* iLateType, const char* iFramework,
               size_t iSize);

  const char* IsA() const { return _name.c_str(); }
  const char* GetClassName() const { return _name.c_str(); }
  int GetTypeOfClass() const { return _kind; }
  ZOVMetaClass* GetBaseMetaObject() const { return _base; }
  ZOVMetaClass* GetSecondBaseMetaObject() const { return _secondBase; }
  const IID& GetClassId() const { return _iid; }
  const char* GetFWname() const { return _framework.c_str(); }
  void SetFWname(const char* iName) { _framework = iName ? iName : ""; }
  size_t GetSizeOfClass() const { return _size; }

  // Late types this class extends, the first one given at creation.
  const std::vector<ZOVMetaClass*>& GetLateTypes() const { return _lateTypes; }
  const char* GetFirstLateType() const;
  void SetExtensionOf(ZOVMetaClass* iLateType);
  // True when this class extends the late type (exactly, not by derivation).
  bool Extends(const ZOVMetaClass* iLateType) const;

  // Kind-of test along the base chain (both bases), by class name.
  int IsAKindOf(const char* iName) const;
  int IsAKindOf(const ZOVMetaClass* iMeta) const;

  void SetConstructor(ZOVConstructorFunction iCtor) { _ctor = iCtor; }
  ZOVConstructorFunction GetConstructor() const { return _ctor; }
  void SetInterfaceCaster(ZOVInterfaceCaster iCaster) { _caster = iCaster; }
  ZOVInterfaceCaster GetInterfaceCaster() const { return _caster; }

  // Late types: the parent type in the start-up type tree.
  void SetBaseMetaObject(ZOVMetaClass* iBase) { _base = iBase; }

 private:
  IID _iid;
  std::string _name;
  ZOVMetaClass* _base = nullptr;
  ZOVMetaClass* _secondBase = nullptr;
  int _kind = 0;
  std::string _framework;
  size_t _size = 0;
  std::vector<ZOVMetaClass*> _lateTypes;
  ZOVConstructorFunction _ctor = nullptr;
  ZOVInterfaceCaster _caster = nullptr;
};

// Finds the meta-class of that name or creates it with these fields; the first creation wins.
ZOV_EXPORT ZOVMetaClass* fct_RetrieveMetaObject(const char* iName, int iKind, ZOVMetaClass* iBase,
                                                const char* iLateType, const char* iFramework, size_t iSize);
// Meta-class of a class, interface or late type by name. An unknown name is taken as a late type
// that a catalog will declare later: a placeholder late-type meta-class is made for it.
ZOV_EXPORT ZOVMetaClass* fct_FindMetaObject(const char* iName);
// Same lookup without creating anything.
ZOV_EXPORT ZOVMetaClass* fct_LookupMetaObject(const char* iName);
ZOV_EXPORT ZOVMetaClass* fct_FindMetaObjectById(const IID& iId);
// Registers a meta-class built elsewhere (interfaces) and takes it over; returns the one already known
// under that name if any (the one given is then deleted).
ZOV_EXPORT ZOVMetaClass* fct_RegisterMetaObject(ZOVMetaClass* iMeta);

// Late types (start-up types of the feature modeler): declares a type and its parent type.
ZOV_EXPORT ZOVMetaClass* ZOVDeclareLateType(const char* iName, const char* iParentName);
ZOV_EXPORT bool ZOVIsLateTypeKindOf(const char* iType, const char* iAncestor);

// All meta-classes known, in creation order.
ZOV_EXPORT std::vector<ZOVMetaClass*> ZOVAllMetaObjects();

#endif
